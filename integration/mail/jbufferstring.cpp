/*
 * Edits bytes in place in memory the caller owns. Two marks bound the content: a data pointer,
 * which mid() and trim() move forward, and an end offset counted from the buffer's start, so the
 * size is the end less the data start. Adding writes at the end offset, while assign(), clear()
 * and reset() bring the data pointer back to the front. Copies of a view share their bytes but not
 * their marks.
 */
#include "integration/mail/jbufferstring.h"

#include <algorithm>
#include <cstring>

namespace {

// The empty view's buffer: it is only ever read, or given its NUL again.
thread_local char emptyText[1] = {'\0'};

// Bytes outside A to Z pass unchanged whatever the locale, so UTF-8 sequences survive.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

}

JBufferString::JBufferString()
    : m_buffer(emptyText)
    , m_data(emptyText)
    , m_end(0)
    , m_capacity(0)
{
}

JBufferString::JBufferString(char *buffer, long capacity, bool full)
    : m_buffer(buffer)
    , m_data(buffer)
    , m_end(0)
    , m_capacity(std::max(capacity, 0L))
{
    // A capacity of 10 opened full gives 9 bytes of content. Otherwise the NUL written next
    // replaces the buffer's first byte.
    if (full && m_capacity > 0)
        m_end = m_capacity - 1;
    terminate();
}

bool JBufferString::isEqual(const JBufferString &other) const
{
    return isEqual(other.data(), other.size());
}

bool JBufferString::isEqual(const char *text, long n) const
{
    // The test for 0 comes before memcmp, so two empty texts are equal without their pointers
    // being read.
    return n == size() && (n == 0 || std::memcmp(m_data, text, size_t(n)) == 0);
}

bool JBufferString::operator<(const JBufferString &other) const
{
    const long common = std::min(size(), other.size());
    // Bytes compare as unsigned values. When the common part is equal the shorter text comes
    // first: "ab" sorts before "abc".
    const int order = common > 0 ? std::memcmp(m_data, other.m_data, size_t(common)) : 0;
    return order != 0 ? order < 0 : size() < other.size();
}

void JBufferString::add(const JBufferString &other)
{
    add(other.data(), other.size());
}

void JBufferString::add(const char *text, long n)
{
    // Comparing with the room left avoids a sum that could overflow. With capacity 10 and end 7, 3
    // bytes fit; 4 change nothing, as no part is added.
    if (!text || n < 0 || n > m_capacity - m_end)
        return;
    std::memmove(m_buffer + m_end, text, size_t(n));
    m_end += n;
    terminate();
}

void JBufferString::add(char byte)
{
    if (m_end >= m_capacity)
        return;
    m_buffer[m_end++] = byte;
    terminate();
}

void JBufferString::assign(const JBufferString &other)
{
    assign(other.data(), other.size());
}

void JBufferString::assign(const char *text, long n)
{
    if (!text || n < 0 || n > m_capacity)
        return;
    // The source may be a slice of this same buffer, for example the view itself after mid(), so
    // the ranges can overlap.
    std::memmove(m_buffer, text, size_t(n));
    m_data = m_buffer;
    m_end = n;
    terminate();
}

char JBufferString::at(long i) const
{
    return (i >= 0 && i < size()) ? m_data[i] : '\0';
}

// The bytes stay as they are.
void JBufferString::clear()
{
    // No NUL is written, so data() read as a C string still shows the old text; only the size
    // tells that it is gone.
    m_end = 0;
    m_data = m_buffer;
}

// Brings back what was cut from the front. The end offset stays, so a cut tail does not return.
void JBufferString::reset()
{
    m_data = m_buffer;
}

void JBufferString::setSize(long n)
{
    if (n < 0 || n > m_capacity)
        return;
    // The new size counts from the buffer's start, not from the data start. With the data start at
    // 5, setSize(8) leaves 3 bytes in view, and setSize(3) moves the start back to 0.
    m_end = n;
    if (start() > m_end)
        m_data = m_buffer;
    terminate();
}

void JBufferString::mid(long pos, long n)
{
    if (pos < 0 || n < 0)
        return;
    // The position is clamped first so that the room after it cannot be negative: on 5 bytes,
    // mid(3, 10) keeps 2. The NUL then overwrites the first byte of a cut tail.
    pos = std::min(pos, size());
    n = std::min(n, size() - pos);
    m_data += pos;
    m_end = start() + n;
    terminate();
}

void JBufferString::remove(long pos, long n)
{
    if (pos < 0 || n < 0 || pos >= size())
        return;
    n = std::min(n, size() - pos);
    // The tail closes the gap: "abcdef" after remove(1, 2) is "adef".
    std::memmove(m_data + pos, m_data + pos + n, size_t(size() - pos - n));
    m_end -= n;
    terminate();
}

void JBufferString::toLower()
{
    for (long i = 0; i < size(); ++i)
        m_data[i] = lowerAscii(m_data[i]);
}

// White space only: the data start reaches the end, the end offset stays,
// so the bytes seen through buffer() keep their line end.
void JBufferString::trim()
{
    while (m_data < m_buffer + m_end && isWhiteSpace(*m_data))
        ++m_data;
    // isEmpty() looks at the end offset, so it stays false for such a line although size() is 0.
    if (m_data == m_buffer + m_end)
        return;
    while (m_end > start() && isWhiteSpace(m_buffer[m_end - 1]))
        --m_end;
    terminate();
}

bool JBufferString::compareNoCase(const char *text) const
{
    return text && compareNoCase(text, long(std::strlen(text)));
}

bool JBufferString::compareNoCase(const char *text, long n) const
{
    // An end offset of 0 matches nothing, not even an empty text.
    if (m_end == 0 || !text || n != size())
        return false;
    for (long i = 0; i < n; ++i) {
        if (lowerAscii(m_data[i]) != lowerAscii(text[i]))
            return false;
    }
    return true;
}

bool JBufferString::startsWith(char byte) const
{
    return size() > 0 && m_data[0] == byte;
}

bool JBufferString::startsWith(const char *text) const
{
    if (m_end == 0 || !text)
        return false;
    const long n = long(std::strlen(text));
    return n <= size() && std::memcmp(m_data, text, size_t(n)) == 0;
}

bool JBufferString::endsWith(char byte) const
{
    // Reads the byte before the end offset without asking size(), so a line of only CR LF still
    // ends with LF after trim().
    return m_end > 0 && m_buffer[m_end - 1] == byte;
}

long JBufferString::indexOf(char byte, long from) const
{
    if (m_end == 0 || from >= size())
        return -1;
    // Both the start and the result count from the data start, not from the buffer's.
    from = std::max(from, 0L);
    const void *found = std::memchr(m_data + from, byte, size_t(size() - from));
    return found ? long(static_cast<const char *>(found) - m_data) : -1;
}

long JBufferString::indexOf(const char *text) const
{
    if (m_end == 0 || !text)
        return -1;
    const char *begin = m_data;
    const char *end = m_data + size();
    const char *found = std::search(begin, end, text, text + std::strlen(text));
    // An empty text is found at 0, also where size() is 0 and the match equals the end.
    return (found == end && *text) ? -1 : long(found - m_data);
}

long JBufferString::lastIndexOf(char byte) const
{
    if (m_end == 0)
        return -1;
    for (long i = size() - 1; i >= 0; --i) {
        if (m_data[i] == byte)
            return i;
    }
    return -1;
}

bool JBufferString::isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool JBufferString::isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool JBufferString::isWhiteSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}
