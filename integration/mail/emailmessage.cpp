// The message's top-level header and its fields.
#include "integration/mail/emailmessage.h"

#include "integration/mail/emailmessagebuffers.h"
#include "integration/mail/mailtokenizer.h"

#include <QDateTime>
#include <QLocale>

namespace {

QByteArray bytesOf(const JBufferString &text)
{
    return QByteArray(text.data(), int(text.size()));
}

QByteArray unquoted(const QByteArray &value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

// "a <b>": the name before the "<" and the address inside; false when
// there is no "<" before a later ">".
bool splitAddress(const QByteArray &value, QByteArray *name, QByteArray *address)
{
    const int open = value.indexOf('<');
    const int close = open < 0 ? -1 : value.indexOf('>', open + 1);
    if (close < 0)
        return false;
    *address = value.mid(open + 1, close - open - 1);
    *name = value.left(open).trimmed();
    if (!name->isEmpty())
        *name = unquoted(*name);
    return true;
}

}

EmailMessage::EmailMessage()
{
    resetMessage();
}

EmailMessage::~EmailMessage() = default;

void EmailMessage::resetMessage()
{
    MailHeader::reset();
    m_boundary.clear();
    m_transferEncoding.clear();
    m_contentType.clear();
    m_bodyContentType.clear();
    m_charset = QByteArrayLiteral("us-ascii");
    m_contentKind = ContentKind::Text;
    m_bodyText.clear();
    m_attachments.clear();
    m_bodyStart = 0;
}

bool EmailMessage::open(const QString &fileName)
{
    return parse(new JFileStream(fileName, QIODevice::ReadOnly));
}

qint64 EmailMessage::readLine(JBufferString &line)
{
    line.clear();
    const qint64 n = m_input.readLine(line.buffer(), line.capacity() + 1);
    line.setSize(long(qMax<qint64>(n, 0)));
    return n;
}

bool EmailMessage::parse(JFileStream *stream)
{
    resetMessage();
    if (!stream)
        return false;
    m_stream.reset(stream);
    stream->reset();
    m_input.setSource(stream);
    Buffers buffers;
    JBufferString &line = buffers.headerLine;
    readLine(line);
    line.trim();
    buffers.headerText.assign(line);
    if (m_input.atEnd())
        return false;
    readHeader(buffers);
    return parseBody(buffers);
}

void EmailMessage::readHeader(Buffers &buffers)
{
    JBufferString &line = buffers.headerLine;
    JBufferString &text = buffers.headerText;
    qint64 headerBytes = line.endOffset();
    while (!m_input.atEnd()) {
        const qint64 position = m_input.pos();
        const qint64 n = readLine(line);
        if (n <= 0)
            break;
        headerBytes += n;
        const bool continued = line.endOffset() > 0 && (line.buffer()[0] == ' ' || line.buffer()[0] == '\t');
        line.trim();
        if (line.isEqual(m_boundary.constData(), m_boundary.size()) || headerBytes > kMaxHeaderBytes) {
            m_bodyStart = position;
            parseHeaderLine(text);
            return;
        }
        if (continued) {
            // One that does not fit is left out whole.
            text.add(line);
            continue;
        }
        parseHeaderLine(text);
        text.assign(line);
    }
    parseHeaderLine(text);
}

void EmailMessage::parseHeaderLine(const JBufferString &text)
{
    const long colon = text.indexOf(':');
    if (colon < 0)
        return;
    const QByteArray name = QByteArray(text.data(), int(colon)).trimmed().toLower();
    const QByteArray value = QByteArray(text.data() + colon + 1, int(text.size() - colon - 1)).trimmed();
    if (name == "content-type")
        parseContentType(value);
    else if (name == "from")
        parseFromAddress(value);
    else if (name == "to")
        parseAddressList(value, m_to);
    else if (name == "cc")
        parseAddressList(value, m_cc);
    else if (name == "bcc")
        parseAddressList(value, m_bcc);
    else if (name == "message-id")
        m_messageId = localText(value.startsWith('<') && value.endsWith('>') && value.size() >= 2
                                    ? value.mid(1, value.size() - 2)
                                    : value);
    else if (name == "subject")
        m_subject = decodeEncodedWords(value);
    else if (name == "content-transfer-encoding")
        m_transferEncoding = value;
    else if (name == "x-priority")
        parsePriority(value);
    else if (name == "date")
        parseDate(value);
}

void EmailMessage::parseContentType(const QByteArray &value)
{
    MailTokenizer tokens(value, ";");
    JBufferString token;
    m_charset = QByteArrayLiteral("us-ascii");
    if (!tokens.nextToken(token))
        return;
    m_contentType = bytesOf(token);
    const int slash = m_contentType.indexOf('/');
    const QByteArray lower = m_contentType.toLower();
    if (slash < 0 || lower == "text/plain" || lower == "text/html" || lower == "message/rfc822")
        m_contentKind = ContentKind::Text;
    else if (lower.left(slash) == "multipart")
        m_contentKind = ContentKind::Multipart;
    else
        m_contentKind = ContentKind::Other;
    while (tokens.nextToken(token)) {
        const long equals = token.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = QByteArray(token.data(), int(equals)).trimmed().toLower();
        const QByteArray parameter
            = unquoted(QByteArray(token.data() + equals + 1, int(token.size() - equals - 1)).trimmed());
        if (key == "boundary" && m_contentKind == ContentKind::Multipart)
            m_boundary = QByteArrayLiteral("--") + parameter;
        else if (key == "charset")
            m_charset = parameter;
    }
}

void EmailMessage::parseFromAddress(const QByteArray &value)
{
    QByteArray name;
    QByteArray address;
    if (!splitAddress(value, &name, &address)) {
        m_from = localText(value);
        return;
    }
    m_from = decodeEncodedWords(name) + QLatin1String(" <") + localText(address) + QLatin1Char('>');
}

void EmailMessage::parseAddressList(const QByteArray &value, QStringList &list)
{
    MailTokenizer tokens(value, ",");
    JBufferString token;
    while (tokens.nextToken(token)) {
        const QByteArray entry = bytesOf(token);
        QByteArray name;
        QByteArray address;
        if (splitAddress(entry, &name, &address)) {
            list << (name.isEmpty() ? localText(address)
                                    : decodeEncodedWords(name) + QLatin1String(" <") + localText(address)
                                          + QLatin1Char('>'));
        } else if (entry.contains('@')) {
            list << localText(entry);
        } else if (!entry.trimmed().isEmpty()) {
            list << decodeEncodedWords(entry.trimmed());
        }
    }
}

// The weekday and the zone are dropped: the time reads as local time.
void EmailMessage::parseDate(const QByteArray &value)
{
    QByteArray text = value.mid(value.indexOf(',') + 1);
    const int lastColon = text.lastIndexOf(':');
    const int blank = text.indexOf(' ', qMax(lastColon, 0));
    if (lastColon >= 0 && blank >= 0)
        text.truncate(blank);
    const QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()),
                                                   QStringLiteral("d MMM yyyy hh:mm:ss"));
    const qint64 seconds = date.isValid() ? date.toSecsSinceEpoch() : -1;
    m_date = (seconds < 0 || seconds >= qint64(kNoDate)) ? kNoDate : quint32(seconds);
}

void EmailMessage::parsePriority(const QByteArray &value)
{
    int digits = 0;
    while (digits < value.size() && digits < 9 && JBufferString::isDigit(value.at(digits)))
        ++digits;
    m_priority = value.left(digits).toInt();
}

void EmailMessage::resetPartHeader()
{
    m_boundary.clear();
    m_transferEncoding.clear();
    m_contentType.clear();
    m_charset = QByteArrayLiteral("us-ascii");
    m_contentKind = ContentKind::Text;
}
