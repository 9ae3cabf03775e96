// Transfer encodings, encoded words and the texts they give.
#include "integration/mail/emailmessage.h"

#include <QTextCodec>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Soft line breaks first; then "=XX" gives its byte and a lone "=" goes.
void decodeQuotedPrintable(QByteArray &bytes, bool headerMode)
{
    bytes.replace("=\r\n", "");
    char *data = bytes.data();
    const int size = bytes.size();
    int out = 0;
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '=') {
            const int high = i + 2 < size ? hexValue(data[i + 1]) : -1;
            const int low = i + 2 < size ? hexValue(data[i + 2]) : -1;
            if (high >= 0 && low >= 0) {
                data[out++] = char(high * 16 + low);
                i += 2;
            }
            continue;
        }
        data[out++] = (headerMode && c == '_') ? ' ' : c;
    }
    bytes.truncate(out);
}

void decodeBase64(QByteArray &bytes)
{
    char *data = bytes.data();
    const int size = bytes.size();
    int out = 0;
    quint32 bits = 0;
    int count = 0;
    for (int i = 0; i < size; ++i) {
        const int value = base64Value(data[i]);
        if (value < 0)
            continue;
        bits = (bits << 6) | quint32(value);
        if (++count == 4) {
            data[out++] = char(bits >> 16);
            data[out++] = char(bits >> 8);
            data[out++] = char(bits);
            bits = 0;
            count = 0;
        }
    }
    if (count == 2) {
        data[out++] = char(bits >> 4);
    } else if (count == 3) {
        data[out++] = char(bits >> 10);
        data[out++] = char(bits >> 2);
    }
    bytes.truncate(out);
}

}

bool EmailMessage::decodeTransferEncoding(QByteArray &bytes, const QByteArray &encoding, bool headerMode)
{
    const QByteArray name = encoding.trimmed().toLower();
    if (name == "quoted-printable") {
        decodeQuotedPrintable(bytes, headerMode);
        return false;
    }
    if (name == "base64") {
        decodeBase64(bytes);
        return false;
    }
    return true;
}

QString EmailMessage::decodeEncodedWords(const QByteArray &value)
{
    static const int kMaxCharsetName = 128;
    QByteArray result;
    QByteArray charset;
    int from = 0;
    for (int start = value.indexOf("=?"); start >= 0; start = value.indexOf("=?", from)) {
        result += value.mid(from, start - from);
        const int charsetEnd = value.indexOf('?', start + 2);
        if (charsetEnd < 0 || charsetEnd - start - 2 > kMaxCharsetName)
            return QString();
        const int letterEnd = value.indexOf('?', charsetEnd + 1);
        if (letterEnd != charsetEnd + 2)
            return QString();
        const char letter = value.at(charsetEnd + 1);
        const bool base64 = letter == 'B' || letter == 'b';
        if (!base64 && letter != 'Q' && letter != 'q')
            return QString();
        const int end = value.indexOf("?=", letterEnd + 1);
        if (end < 0)
            return QString();
        charset = value.mid(start + 2, charsetEnd - start - 2);
        QByteArray data = value.mid(letterEnd + 1, end - letterEnd - 1);
        decodeTransferEncoding(data, base64 ? QByteArrayLiteral("base64") : QByteArrayLiteral("quoted-printable"),
                               true);
        result += data;
        from = end + 2;
    }
    result += value.mid(from);
    return charset.isEmpty() ? localText(result) : toText(result, charset);
}

QByteArray EmailMessage::extensionForContentType(const QByteArray &contentType)
{
    const int semicolon = contentType.indexOf(';');
    const QByteArray type = semicolon < 0 ? contentType : contentType.left(semicolon);
    if (type == "text/plain")
        return QByteArrayLiteral("txt");
    if (type.startsWith("text/"))
        return type.mid(5);
    if (type.toLower() == "message/rfc822")
        return QByteArrayLiteral("msg");
    if (type.startsWith("image/"))
        return type.mid(6);
    return QByteArrayLiteral("txt");
}

// The codec of the charset; else the system's, else the local 8-bit one.
QString EmailMessage::toText(const QByteArray &bytes, const QByteArray &charset)
{
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    return codec ? codec->toUnicode(bytes) : localText(bytes);
}

QString EmailMessage::localText(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForLocale();
    return codec ? codec->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}
