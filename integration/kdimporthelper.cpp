#include "integration/kdimporthelper.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>

namespace {

// More than any mail or card a user drops; a larger file is not read.
const qint64 kMaxReadBytes = 16 * 1024 * 1024;
const int kMaxMimeDepth = 5;

struct MimePart
{
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

MimePart splitPart(const QByteArray &raw)
{
    MimePart part;
    int end = raw.indexOf("\r\n\r\n");
    int skip = 4;
    const int lfEnd = raw.indexOf("\n\n");
    if (end < 0 || (lfEnd >= 0 && lfEnd < end)) {
        end = lfEnd;
        skip = 2;
    }
    const QByteArray head = end < 0 ? raw : raw.left(end);
    part.body = end < 0 ? QByteArray() : raw.mid(end + skip);
    QByteArray name;
    for (QByteArray line : head.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t')) {
            if (!name.isEmpty())
                part.headers[name] += ' ' + line.trimmed();
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        name = line.left(colon).trimmed().toLower();
        if (!part.headers.contains(name))
            part.headers.insert(name, line.mid(colon + 1).trimmed());
    }
    return part;
}

QByteArray headerParameter(const QByteArray &value, const QByteArray &parameter)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|;)\\s*%1\\s*=\\s*(\"([^\"]*)\"|[^;\\s]+)")
                                         .arg(QRegularExpression::escape(QString::fromLatin1(parameter))),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(value));
    if (!match.hasMatch())
        return QByteArray();
    const QString quoted = match.captured(2);
    return (quoted.isEmpty() ? match.captured(1) : quoted).toLatin1();
}

QByteArray mediaType(const MimePart &part)
{
    const QByteArray type = part.headers.value("content-type");
    const int semicolon = type.indexOf(';');
    return (semicolon < 0 ? type : type.left(semicolon)).trimmed().toLower();
}

QByteArray decodeQuotedPrintable(const QByteArray &data, bool underscoreIsSpace)
{
    QByteArray out;
    out.reserve(data.size());
    for (int i = 0; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c == '_' && underscoreIsSpace) {
            out += ' ';
        } else if (c == '=' && i + 1 < data.size() && (data.at(i + 1) == '\n' || data.at(i + 1) == '\r')) {
            // Soft line break.
            i += (data.at(i + 1) == '\r' && i + 2 < data.size() && data.at(i + 2) == '\n') ? 2 : 1;
        } else if (c == '=' && i + 2 < data.size()) {
            bool ok = false;
            const int value = data.mid(i + 1, 2).toInt(&ok, 16);
            out += ok ? char(value) : c;
            if (ok)
                i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QString toUnicode(const QByteArray &data, const QByteArray &charset)
{
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    return codec ? codec->toUnicode(data) : QString::fromUtf8(data);
}

// RFC 2047 encoded words in a header; blanks between two of them drop.
QString decodeHeader(const QByteArray &value)
{
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?=(\\s+(?==\\?))?"));
    const QString text = QString::fromLatin1(value);
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = word.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += text.mid(last, m.capturedStart() - last);
        const QByteArray payload = m.captured(3).toLatin1();
        const bool base64 = m.captured(2).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
        result += toUnicode(base64 ? QByteArray::fromBase64(payload) : decodeQuotedPrintable(payload, true),
                            m.captured(1).toLatin1());
        last = m.capturedEnd();
    }
    return result + text.mid(last);
}

QString decodeBody(const MimePart &part)
{
    const QByteArray encoding = part.headers.value("content-transfer-encoding").trimmed().toLower();
    QByteArray data = part.body;
    if (encoding == "base64")
        data = QByteArray::fromBase64(data);
    else if (encoding == "quoted-printable")
        data = decodeQuotedPrintable(data, false);
    QString text = toUnicode(data, headerParameter(part.headers.value("content-type"), "charset"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.trimmed();
}

// The first plain text part, depth first.
QString plainTextOf(const MimePart &part, int depth)
{
    const QByteArray type = mediaType(part);
    if (type.isEmpty() || type == "text/plain")
        return decodeBody(part);
    if (!type.startsWith("multipart/") || depth >= kMaxMimeDepth)
        return QString();
    const QByteArray boundary = headerParameter(part.headers.value("content-type"), "boundary");
    if (boundary.isEmpty())
        return QString();
    const QList<QByteArray> pieces = part.body.split('\n');
    QByteArray current;
    bool inside = false;
    for (const QByteArray &rawLine : pieces) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.left(rawLine.size() - 1) : rawLine;
        if (line.startsWith("--" + boundary)) {
            if (inside) {
                const QString text = plainTextOf(splitPart(current), depth + 1);
                if (!text.isEmpty())
                    return text;
            }
            if (line.startsWith("--" + boundary + "--"))
                return QString();
            current.clear();
            inside = true;
            continue;
        }
        if (inside)
            current += rawLine + '\n';
    }
    return QString();
}

} // namespace

KDImportHelper::KDImportHelper(const QString &urlText)
    : m_title(urlText)
{
    const QString path = localPathFor(urlText);
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile()) {
        readLocalFile(info.absoluteFilePath());
        return;
    }
    const QString suffix = info.suffix().toLower();
    if (!path.isEmpty() && suffix == QLatin1String("eml"))
        m_title = QStringLiteral("MAIL: ") + info.fileName();
    else if (!path.isEmpty() && suffix == QLatin1String("vcf"))
        m_title = QStringLiteral("VCF: ") + info.fileName();
    else if (isWebAddress(urlText))
        m_title = QStringLiteral("WEB: ") + urlText;
}

// A "file:" address is decoded by QUrl once; a path must be absolute.
QString KDImportHelper::localPathFor(const QString &text)
{
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(text).toLocalFile();
    return QFileInfo(text).isAbsolute() && !text.contains(QLatin1Char('\n')) ? text : QString();
}

bool KDImportHelper::isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return true;
    return text.startsWith(QLatin1String("www."), Qt::CaseInsensitive) && !text.contains(QLatin1Char(' '));
}

void KDImportHelper::readLocalFile(const QString &path)
{
    m_localFileExists = true;
    m_localFilePath = path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("eml")) {
        if (!readMail(path))
            m_title = QStringLiteral("MAIL: ") + info.fileName();
    } else if (suffix == QLatin1String("vcf")) {
        if (!readCard(path))
            m_title = QStringLiteral("VCF: ") + info.fileName();
    } else {
        m_title = QStringLiteral("FILE: ") + info.fileName();
    }
}

QByteArray KDImportHelper::readHead(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly) && file.size() <= kMaxReadBytes;
    return *ok ? file.read(kMaxReadBytes) : QByteArray();
}

bool KDImportHelper::readMail(const QString &path)
{
    bool ok = false;
    const QByteArray raw = readHead(path, &ok);
    if (!ok)
        return false;
    const MimePart message = splitPart(raw);
    const QString subject = decodeHeader(message.headers.value("subject")).trimmed();
    if (subject.isEmpty() && !message.headers.contains("from"))
        return false;
    m_title = QStringLiteral("MAIL: ") + (subject.isEmpty() ? QFileInfo(path).fileName() : subject);
    m_plainText = plainTextOf(message, 0);
    return true;
}

bool KDImportHelper::readCard(const QString &path)
{
    bool ok = false;
    const QByteArray raw = readHead(path, &ok);
    if (!ok)
        return false;
    static const QRegularExpression fullName(QStringLiteral("^FN(?:;[^:\\r\\n]*)?:(.*)$"),
                                             QRegularExpression::MultilineOption
                                                 | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = fullName.match(QString::fromUtf8(raw));
    const QString name = match.hasMatch() ? match.captured(1).trimmed() : QString();
    if (name.isEmpty())
        return false;
    m_title = QStringLiteral("VCF: ") + name;
    return true;
}
