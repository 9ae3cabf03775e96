// Attachments of a task: local files, links and pictures stored as Base64 in
// aiattachments, the task's thumbnail, and writing attachments back to disk.

#include "data/tasks/actionmodel.h"

#include "data/values/base64.h"
#include "data/values/dataobject.h"
#include "data/values/filelimits.h"
#include "data/db/kddbhelper.h"
#include "data/values/kdhelper.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "platform/temporarycopyfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

const QString kAttachments = QStringLiteral("aiattachments");
const QString kInsert = QStringLiteral("INSERT");
const QString kDelete = QStringLiteral("DELETE");
const QString kFile = QStringLiteral("FILE");
const QString kURL = QStringLiteral("URL");
const QString kThumbnail = QStringLiteral("Thumbnail");
const QString kNotThumbnail = QStringLiteral("coalesce(att_type, '') <> '") + kThumbnail + QStringLiteral("'");
const QString kPictureMemo = QStringLiteral("PictureMemo");
const QString kVoiceMemo = QStringLiteral("VoiceMemo");

const qint64 kAttachmentSizeLimit = FileLimits::kMostAttachmentBytes;

const int kThumbnailSide = 512;
// A thumbnail covers the square; for pictures of extreme proportions the long
// side is cut to this around the centre instead of growing without bound.
const int kThumbnailMaxSide = FileLimits::kMostThumbnailSide;
// Declared sizes beyond these are not decoded: a few bytes can claim a
// picture that needs gigabytes. The larger bound holds for pictures decoded
// straight to the thumbnail size.
const qint64 kMaxDecodedPixels = 24LL * 1000 * 1000;
const qint64 kMaxScaledPixels = 256LL * 1000 * 1000;
const int kMaxPictureSide = 65535;

// Longest file name written, in UTF-8 bytes, room left for " (n)".
const int kMaxFileNameBytes = 200;

QVariant storedContent(const QByteArray &bytes)
{
    // Bound as bytes: SQLite's blob and PostgreSQL's bytea both take them.
    return bytes.toBase64();
}

QVariant noContent()
{
    return QVariant(QVariant::ByteArray);
}

QString databaseError(const QSqlQuery &query, const QSqlDatabase &db)
{
    const QString text = query.lastError().text();
    return text.trimmed().isEmpty() ? db.lastError().text() : text;
}

// --- pictures ---

// Vector formats are left out: rendering them can pull in other files.
bool isRasterFormat(const QByteArray &format)
{
    static const QSet<QByteArray> formats = {"png", "jpeg", "jpg", "gif", "bmp", "webp", "tif", "tiff"};
    return formats.contains(format.toLower());
}

// JPEG decodes straight to a smaller size, clipped or not; PNG only when the
// whole picture is scaled. Other formats decode at full size first.
bool decodesScaled(const QByteArray &format, bool clipped)
{
    const QByteArray name = format.toLower();
    return name == "jpeg" || name == "jpg" || (name == "png" && !clipped);
}

bool fitsDecodeLimit(const QSize &size, qint64 maxPixels)
{
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return false;
    return qint64(size.width()) * size.height() <= maxPixels;
}

struct ThumbnailGeometry
{
    QRect clip; // in the picture; null for the whole picture
    QSize size;
};

ThumbnailGeometry thumbnailGeometry(const QSize &picture)
{
    const QSize cover = picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatioByExpanding);
    const QSize size(qMin(cover.width(), kThumbnailMaxSide), qMin(cover.height(), kThumbnailMaxSide));
    if (size == cover)
        return {QRect(), size};
    const int width = qBound(1, qRound(double(size.width()) * picture.width() / cover.width()), picture.width());
    const int height =
        qBound(1, qRound(double(size.height()) * picture.height() / cover.height()), picture.height());
    const QRect clip((picture.width() - width) / 2, (picture.height() - height) / 2, width, height);
    return {clip, size};
}

// Decodes a raster picture within the limits; a thumbnail is decoded straight
// to its size, so the full-size picture is never held when the format allows.
QImage decodePicture(const QByteArray &bytes, bool asThumbnail)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (!isRasterFormat(format))
        return QImage();
    const QSize size = reader.size();
    if (!fitsDecodeLimit(size, kMaxScaledPixels))
        return QImage();
    if (!asThumbnail)
        return fitsDecodeLimit(size, kMaxDecodedPixels) ? reader.read() : QImage();
    const ThumbnailGeometry geometry = thumbnailGeometry(size);
    if (!decodesScaled(format, !geometry.clip.isNull()) && !fitsDecodeLimit(size, kMaxDecodedPixels))
        return QImage();
    if (!geometry.clip.isNull())
        reader.setClipRect(geometry.clip);
    reader.setScaledSize(geometry.size);
    return reader.read();
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

// --- names and files ---

bool isUnsafeNameCharacter(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f
           || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

// A name part as it may appear in a file name in the target folder.
QString cleanNamePart(const QString &text)
{
    QString clean;
    for (const QChar c : text) {
        if (!isUnsafeNameCharacter(c))
            clean += c;
    }
    return clean;
}

bool isOnlyDots(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char('.'))
            return false;
    }
    return true;
}

struct FileName
{
    QString base;
    QString extension; // with its dot, or empty
};

QString afterLastDot(const QString &text)
{
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? text : text.mid(dot + 1);
}

FileName storedFileName(const QString &link, const QString &stamp)
{
    QString path = link;
    if (path.startsWith(QLatin1String("FILE:///"), Qt::CaseInsensitive))
        path = path.mid(7);
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return {QStringLiteral("AI_") + stamp, QLatin1Char('.') + afterLastDot(link)};
    const QFileInfo last(parts.last());
    const QString suffix = last.suffix();
    return {last.completeBaseName(), suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix};
}

FileName fileNameFor(const QString &kind, const QString &link, const QString &stamp)
{
    if (kind == kPictureMemo)
        return {QStringLiteral("Picture_") + stamp, QStringLiteral(".png")};
    if (kind == kThumbnail)
        return {QStringLiteral("Thumbnail_") + stamp, QStringLiteral(".png")};
    if (kind == kVoiceMemo)
        return {QStringLiteral("Voice_") + stamp, QStringLiteral(".caf")};
    if (kind == kURL)
        return {QStringLiteral("URL_") + stamp, QStringLiteral(".webloc")};
    if (kind == kFile)
        return storedFileName(link, stamp);
    return {QStringLiteral("AI_") + stamp, QStringLiteral(".txt")};
}

// Names from synced data may hold folders, "..", separators or control
// characters; what is left is a plain name of bounded length.
FileName safeFileName(const FileName &name, const QString &stamp)
{
    FileName safe{cleanNamePart(name.base), cleanNamePart(name.extension)};
    if (safe.extension == QLatin1String("."))
        safe.extension.clear();
    if (safe.base.isEmpty() || isOnlyDots(safe.base))
        safe.base = QStringLiteral("AI_") + stamp;
    while (safe.extension.toUtf8().size() > kMaxFileNameBytes / 4)
        safe.extension.chop(1);
    while ((safe.base + safe.extension).toUtf8().size() > kMaxFileNameBytes)
        safe.base.chop(1);
    return safe;
}

QString currentStamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
}

QString escapedLink(const QString &link)
{
    QString text;
    for (const QChar c : link) {
        if (c == QLatin1Char(' '))
            text += QStringLiteral("%20");
        else if (c == QLatin1Char('&'))
            text += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            text += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            text += QStringLiteral("&gt;");
        else if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            // Not allowed in XML at all; kept as a URL escape.
            text += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            text += c;
    }
    return text;
}

QByteArray weblocFor(const QString &link)
{
    const QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
        QStringLiteral("\t<key>URL</key>"),
        QStringLiteral("\t<string>") + escapedLink(link) + QStringLiteral("</string>"),
        QStringLiteral("</dict>"),
        QStringLiteral("</plist>"),
    };
    return (lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")).toUtf8();
}

QByteArray fileContent(const QString &kind, const QString &link, const QByteArray &content)
{
    return kind == kURL ? weblocFor(link) : content;
}

// A write that did not reach the disk is a failure, not a saved file.
bool writeAndClose(QFile &file, const QByteArray &bytes)
{
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Creates a new file in the folder: the name, else the name with " (n)"
// before the extension. Never opens an existing file or a link.
bool createNewFile(const QString &folder, const FileName &name, QFile &file)
{
    const QString stem = folder + QDir::separator() + name.base;
    file.setFileName(stem + name.extension);
    for (int n = 0;; ++n) {
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!isTaken(file.fileName()) || n == 100000)
            return false;
        file.setFileName(stem + QStringLiteral(" (%1)").arg(n) + name.extension);
    }
}

// --- listing ---

struct ListEntry
{
    QString name;
    QString icon;
};

ListEntry urlEntry(const QString &link)
{
    static const QString icon = QStringLiteral("qrc:/Elements/png/1195-file-type-html");
    if (link.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
        return {ActionModel::tr("Web Link"), icon};
    if (link.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
        return {ActionModel::tr("SSL Link"), icon};
    if (link.startsWith(QLatin1String("message:"), Qt::CaseInsensitive))
        return {ActionModel::tr("Mail Link"), icon};
    if (link.startsWith(QLatin1String("ical:"), Qt::CaseInsensitive))
        return {ActionModel::tr("iCal Link"), icon};
    return {ActionModel::tr("URL"), icon};
}

ListEntry fileEntry(const QString &link)
{
    static const QStringList pictures = {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("gif"),
                                         QStringLiteral("jpeg")};
    const QString extension = afterLastDot(link);
    if (pictures.contains(extension))
        return {ActionModel::tr("Image"), QStringLiteral("qrc:/Elements/png/1191-file-type-image")};
    if (extension == QLatin1String("eml"))
        return {ActionModel::tr("Mail"), QStringLiteral("qrc:/Elements/png/730-envelope20px")};
    return {ActionModel::tr("File"), QStringLiteral("qrc:/Elements/png/770-paperclip20px")};
}

ListEntry listEntry(const QString &kind, const QString &link)
{
    if (kind == kPictureMemo)
        return {ActionModel::tr("Image"), QStringLiteral("qrc:/Elements/png/1191-file-type-image")};
    if (kind == kVoiceMemo)
        return {ActionModel::tr("Audio"), QStringLiteral("qrc:/Elements/png/1194-file-type-sound-recording")};
    if (kind == kURL)
        return urlEntry(link);
    if (kind == kFile)
        return fileEntry(link);
    return {ActionModel::tr("Attachment"), QStringLiteral("qrc:/Elements/png/770-paperclip20px")};
}

bool isPictureFileName(const QString &name)
{
    const QString upper = name.toUpper();
    return upper.endsWith(QLatin1String(".JPG")) || upper.endsWith(QLatin1String(".JPEG"))
           || upper.endsWith(QLatin1String(".PNG"));
}

// The stored content as bytes: SQLite hands a value stored as text to the
// driver as UTF-16, which would be made for the Base64 text (twice its
// size) and turned back into bytes again.
QString contentAsBytes(const QSqlDatabase &db)
{
    return SqlDialect::engineOf(db) == SqlDialect::SQLite ? QStringLiteral("cast(attachment as blob)")
                                                          : QStringLiteral("attachment");
}

} // namespace

// --- writers ---

bool ActionModel::insertAttachment(const QString &taskUID, const QString &link, const QString &kind,
                                   const QVariant &content, QString *errorText)
{
    const QString uid = KDHelper::createUID(QString());
    SqlTransaction transaction(m_db);
    QSqlQuery query(m_db);
    const bool ok = transaction.isActive()
                    && SqlDialect::execBound(query,
                                             QStringLiteral("insert into aiattachments (uid, itemuid, link, "
                                                            "att_type, attachment) values (?, ?, ?, ?, ?)"),
                                             {uid, taskUID, link, kind, content})
                    && logChanges(kInsert, kAttachments, {uid}) && transaction.commit();
    if (!ok && errorText)
        *errorText = databaseError(query, m_db);
    return ok;
}

bool ActionModel::addAttachmentToUID(const QString &file, const QString &toUID)
{
    m_lastErrorText.clear();
    if (!file.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return insertAttachment(toUID, file, kURL, noContent(), &m_lastErrorText);
    // Local files are addressed as URLs here; the path is the URL's own.
    return attachLocalFile(QUrl(file).toLocalFile(), toUID);
}

QString ActionModel::attachmentSizeMessage()
{
    return tr("File size for attachment exceeds file size limit of ")
        + QString::number(kAttachmentSizeLimit / 1024 / 1024) + tr(" MB");
}

QString ActionModel::localFileRefusal(const QString &url)
{
    if (!url.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return QString();
    const QFileInfo info(QUrl(url).toLocalFile());
    if (!info.exists() || info.size() == 0)
        return QString();
    if (info.size() < 0)
        return tr("open input file failed.");
    return info.size() > kAttachmentSizeLimit ? attachmentSizeMessage() : QString();
}

bool ActionModel::refusesAttachment(const QString &url)
{
    m_lastErrorText = localFileRefusal(url);
    return !m_lastErrorText.isEmpty();
}

bool ActionModel::attachLocalFile(const QString &path, const QString &toUID)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.size() == 0)
        return false;
    const QString sizeMessage = attachmentSizeMessage();
    if (refusesAttachment(QUrl::fromLocalFile(path).toString()))
        return false;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        m_lastErrorText = tr("could not open input file: ") + input.errorString();
        return false;
    }
    // Read one byte past the limit: the file may have grown since it was
    // measured.
    const QByteArray bytes = input.read(kAttachmentSizeLimit + 1);
    if (input.error() != QFileDevice::NoError) {
        m_lastErrorText = tr("could not open input file: ") + input.errorString();
        return false;
    }
    if (bytes.size() > kAttachmentSizeLimit) {
        m_lastErrorText = sizeMessage;
        return false;
    }
    if (bytes.isEmpty())
        return false;
    if (!insertAttachment(toUID, info.fileName(), kFile, storedContent(bytes), &m_lastErrorText))
        return false;
    if (!isThumbnailSetForTaskUID(toUID) && isPictureFileName(info.fileName()))
        setThumbnailFromImageForUID(bytes, toUID);
    return true;
}

bool ActionModel::addURLAttachmentToUID(const QString &url, const QString &uid)
{
    return insertAttachment(uid, url, kURL, noContent());
}

bool ActionModel::addImageToUID(const QByteArray &image, const QString &toUID, const QString &kind,
                                const QString &link)
{
    if (image.isEmpty() || !insertAttachment(toUID, link, kind, storedContent(image)))
        return false;
    if (kind == kPictureMemo && !isThumbnailSetForTaskUID(toUID))
        setThumbnailFromImageForUID(image, toUID);
    return true;
}

bool ActionModel::setThumbnailFromImageForUID(const QByteArray &image, const QString &uid)
{
    const QImage thumbnail = decodePicture(image, true);
    if (!thumbnail.isNull())
        addImageToUID(pngBytes(thumbnail), uid, kThumbnail, kThumbnail);
    return false;
}

bool ActionModel::replaceThumbnailForUID(const QByteArray &image, const QString &uid)
{
    const QImage thumbnail = decodePicture(image, true);
    const QByteArray png = thumbnail.isNull() ? QByteArray() : pngBytes(thumbnail);
    if (png.isEmpty())
        return false;
    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    removeThumbnailForTaskUID(uid);
    return insertAttachment(uid, kThumbnail, kThumbnail, storedContent(png)) && transaction.commit();
}

void ActionModel::removeAttachment(const QString &uid)
{
    SqlStatement statement;
    statement.add(QStringLiteral("delete from aiattachments where uid=?"), {uid});
    runWithChangeLog(statement, kDelete, kAttachments, uid.isEmpty() ? QStringList() : QStringList{uid});
}

void ActionModel::removeThumbnailForTaskUID(const QString &uid)
{
    SqlStatement statement;
    statement.add(QStringLiteral("select uid from aiattachments where itemuid=? and att_type=? order by id"),
                  {uid, kThumbnail});
    QStringList uids;
    readColumn(statement, uids);
    for (const QString &attachment : qAsConst(uids)) {
        if (!attachment.isEmpty())
            removeAttachment(attachment);
    }
}

// --- readers ---

// The thumbnail made from a picture or a page is the task's picture, not
// one more attachment: the counts leave it out.
int ActionModel::getAttachmentCountForUID(const QString &uid) const
{
    return getValueForSQL(QStringLiteral("select count(*) from aiattachments where itemuid=? and ") + kNotThumbnail,
                          {uid})
        .toInt();
}

QHash<QString, int> ActionModel::getAttachmentCountsForUIDs(const QStringList &uids) const
{
    QHash<QString, int> counts;
    readForUIDs(uids,
                QStringLiteral("select itemuid, count(*) from aiattachments where itemuid in (%1) and ")
                    + kNotThumbnail + QStringLiteral(" group by itemuid"),
                [&](const QSqlQuery &query) { counts.insert(query.value(0).toString(), query.value(1).toInt()); });
    return counts;
}

QVariant ActionModel::getAttachmentForUID(const QString &uid) const
{
    const QVariant value = readField(kAttachments, QStringLiteral("attachment"), uid);
    // Text on either engine, whether the row holds text or bytes.
    return value.isNull() ? QVariant() : QVariant(QString::fromLatin1(value.toByteArray()));
}

QString ActionModel::getAttachmentLinkForAttachmentUID(const QString &uid) const
{
    return readField(kAttachments, QStringLiteral("link"), uid).toString();
}

QString ActionModel::getAttachmentLinkForUID(const QString &uid) const
{
    return getAttachmentLinkForAttachmentUID(uid);
}

QString ActionModel::getAttachmentTypeForAttachmentUID(const QString &uid) const
{
    return readField(kAttachments, QStringLiteral("att_type"), uid).toString();
}

QStringList ActionModel::getAttachmentListForUID(const QString &uid, bool filesOnly) const
{
    SqlStatement statement;
    statement.add(QStringLiteral("select uid from aiattachments where itemuid=?"), {uid});
    if (filesOnly)
        statement.add(QStringLiteral(" and (att_type is null or att_type<>?)"), {kURL});
    QStringList uids;
    readColumn(statement, uids);
    return uids;
}

QList<QObject *> ActionModel::getAttachmentNameListForUID(const QString &uid) const
{
    SqlStatement statement;
    statement.add(QStringLiteral("select uid, link, att_type from aiattachments where itemuid=? order by link"),
                  {uid});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QList<QObject *> records;
    if (!runStatement(query, statement))
        return records;
    const QString suffix = KDHelper::pixelScaleFactor() >= 2 ? QStringLiteral("@2x") : QString();
    while (query.next()) {
        const QString link = query.value(1).toString();
        const QString kind = query.value(2).toString();
        const ListEntry entry = listEntry(kind, link);
        records << new DataObject(entry.name, link, entry.icon + suffix + QStringLiteral(".png"),
                                  query.value(0).toString(), kind);
    }
    return records;
}

QByteArray ActionModel::getThumbnailBase64ForTaskUID(const QString &uid) const
{
    return getThumbnailBase64ForRowID(getThumbnailRowForTaskUID(uid).id);
}

// The length of a stored blob is read from its header: the picture itself
// is not read.
ActionModel::ThumbnailRow ActionModel::getThumbnailRowForTaskUID(const QString &uid) const
{
    SqlStatement statement;
    statement.add(QStringLiteral("select id, length(attachment) from aiattachments where itemuid=? and att_type=? "
                                 "and attachment is not null order by id"),
                  {uid, kThumbnail});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, statement) || !query.next())
        return {};
    return {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

QHash<QString, ActionModel::ThumbnailRow> ActionModel::getThumbnailRowsForUIDs(const QStringList &uids) const
{
    QHash<QString, ThumbnailRow> rows;
    readForUIDs(uids,
                QStringLiteral("select itemuid, id, length(attachment) from aiattachments where id in (select min(id) "
                               "from aiattachments where itemuid in (%1) and att_type='")
                    + kThumbnail + QStringLiteral("' and attachment is not null group by itemuid)"),
                [&](const QSqlQuery &query) {
                    rows.insert(query.value(0).toString(), {query.value(1).toLongLong(), query.value(2).toLongLong()});
                });
    return rows;
}

QByteArray ActionModel::getThumbnailBase64ForRowID(qint64 id) const
{
    if (id <= 0)
        return QByteArray();
    SqlStatement statement;
    statement.add(QStringLiteral("select %1 from aiattachments where id=?").arg(contentAsBytes(m_db)), {id});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, statement) || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

QImage ActionModel::getThumbnailForTaskUID(const QString &uid) const
{
    SqlStatement statement;
    statement.add(QStringLiteral("select attachment from aiattachments where itemuid=? and att_type=? order by id"),
                  {uid, kThumbnail});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, statement))
        return QImage();
    while (query.next()) {
        if (query.value(0).isNull())
            continue;
        const QImage picture = decodePicture(QByteArray::fromBase64(query.value(0).toByteArray()), false);
        if (!picture.isNull())
            return picture;
    }
    return QImage();
}

bool ActionModel::isThumbnailSetForTaskUID(const QString &uid) const
{
    return getValueForSQL(QStringLiteral("select count(*) from aiattachments where itemuid=? and att_type=?"),
                          {uid, kThumbnail})
               .toInt()
           > 0;
}

// --- writing to disk ---

// The newest row of the uid. Its contents are read by id, so a large
// column is never carried through a sort.
bool ActionModel::readAttachment(const QString &uid, StoredAttachment &row) const
{
    const QVariant id = getValueForSQL(QStringLiteral("select max(id) from aiattachments where uid=?"), {uid});
    if (id.isNull())
        return false;
    SqlStatement statement;
    statement.add(QStringLiteral("select %1, link, att_type from aiattachments where id=?").arg(contentAsBytes(m_db)),
                  {id});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, statement) || !query.next())
        return false;
    row = {Base64::decode(query.value(0).toByteArray()), query.value(1).toString(), query.value(2).toString()};
    return true;
}

QString ActionModel::saveAttachmentToFolderForUID(const QString &uid, const QString &folder, bool ownerOnly)
{
    StoredAttachment row;
    if (!readAttachment(uid, row))
        return QString();
    const QString stamp = currentStamp();
    QFile file;
    if (!createNewFile(folder, safeFileName(fileNameFor(row.kind, row.link, stamp), stamp), file))
        return QString();
    // Before a byte of the attachment is in it.
    if (ownerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        file.remove();
        return QString();
    }
    return writeAndClose(file, fileContent(row.kind, row.link, row.content)) ? file.fileName() : QString();
}

QString ActionModel::saveAttachmentToTempForUID(const QString &uid)
{
    const QString folder = TemporaryCopyFolder::path();
    return folder.isEmpty() ? QString() : saveAttachmentToFolderForUID(uid, folder, true);
}

bool ActionModel::saveAttachmentToPathForUID(const QString &uid, const QString &path)
{
    StoredAttachment row;
    if (!readAttachment(uid, row))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return writeAndClose(file, fileContent(row.kind, row.link, row.content));
}
