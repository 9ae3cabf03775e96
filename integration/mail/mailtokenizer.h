#pragma once

#include "integration/mail/jbufferstring.h"

#include <QByteArray>

// Splits a copy of a text at any of a set of delimiters, the way the C
// library's token splitting does: runs of delimiters give no empty token.
class MailTokenizer
{
public:
    MailTokenizer(const QByteArray &text, const char *delimiters);

    // The next token as a view into the tokenizer's copy; false when none
    // is left. The view stays valid while the tokenizer lives.
    bool nextToken(JBufferString &token);

private:
    bool isDelimiter(char c) const;

    QByteArray m_text;
    QByteArray m_delimiters;
    int m_next = 0;
};
