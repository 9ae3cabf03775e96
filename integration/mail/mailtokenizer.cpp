#include "integration/mail/mailtokenizer.h"

MailTokenizer::MailTokenizer(const QByteArray &text, const char *delimiters)
    : m_text(text)
    , m_delimiters(delimiters)
{
    m_text.detach();
}

bool MailTokenizer::isDelimiter(char c) const
{
    return m_delimiters.contains(c);
}

bool MailTokenizer::nextToken(JBufferString &token)
{
    const int size = m_text.size();
    while (m_next < size && isDelimiter(m_text.at(m_next)))
        ++m_next;
    if (m_next >= size)
        return false;
    const int start = m_next;
    while (m_next < size && !isDelimiter(m_text.at(m_next)))
        ++m_next;
    // The view starts empty, writing its NUL over the token's first byte;
    // sized, its NUL falls on the delimiter (or the array's own NUL).
    char *first = m_text.data() + start;
    const char byte = *first;
    token = JBufferString(first, m_next - start, false);
    *first = byte;
    token.setSize(m_next - start);
    if (m_next < size)
        ++m_next;
    return true;
}
