#pragma once

#include <QByteArray>

// Stored attachments are Base64 text of up to 20 MB; Qt's decoder reads it
// a character at a time.
class Base64
{
public:
    Base64() = delete;

    // The bytes of standard Base64 text (padded, no line breaks), four
    // characters at a time; any other text is decoded as
    // QByteArray::fromBase64 does, with the same result.
    static QByteArray decode(const QByteArray &text);
};
