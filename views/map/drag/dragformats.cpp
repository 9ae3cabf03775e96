/*
 * Names the drag formats and packs drops into mime data. multiSelection describes an outgoing drag
 * as ordered keys and values, and moveTasksDrop writes the same action, count and uid keys, so
 * both sides must use the same constants. The builders return a new QMimeData without a parent,
 * which the caller has to pass on or delete.
 */
#include "views/map/drag/dragformats.h"

#include <QMimeData>
#include <QRegularExpression>

const QString DragFormats::TaskUID = QStringLiteral("vantorelle/aiitems_id");
const QString DragFormats::SourceType = QStringLiteral("vantorelle/drag/source/type");
const QString DragFormats::ContextUID = QStringLiteral("vantorelle/aicontexts_uid");
const QString DragFormats::CalendarEntryNotes = QStringLiteral("vantorelle/aicalendar_entry_notes");
const QString DragFormats::UrlNameList = QStringLiteral("application/x-kandrovell-url-name-list");
const QString DragFormats::PromisedFileCount = QStringLiteral("application/x-kandrovell-promised-file-url-count");
const QString DragFormats::PromisedFileContentType
    = QStringLiteral("application/x-kandrovell-promised-file-content-type");
const QString DragFormats::PromisedFileUrls = QStringLiteral("application/x-kandrovell-promised-file-urls");
const QString DragFormats::Action = QStringLiteral("kd-action");
const QString DragFormats::UIDCount = QStringLiteral("kd-uidcount");
const QString DragFormats::MoveTasks = QStringLiteral("MOVE TASKS");

namespace {
// The receiver only looks for the formats and asks Outlook itself.
const QByteArray kOutlookPlaceholder = QByteArrayLiteral("Outlook");

// Custom formats carry UTF-8 bytes, so a reader has to decode them as UTF-8.
void setText(QMimeData *data, const QString &format, const QString &text)
{
    data->setData(format, text.toUtf8());
}
}

// Keeps the order of the keys beside their values. A key is appended on every call, so add each
// one only once.
void DragFormats::KeyedData::add(const QString &key, const QVariant &value)
{
    keys << key;
    data.insert(key, value);
}

// Counts from 0: three tasks use kd-uid-0 to kd-uid-2 with a count of 3.
QString DragFormats::uidKey(int i)
{
    return QStringLiteral("kd-uid-") + QString::number(i);
}

DragFormats::KeyedData DragFormats::multiSelection(int sourceType, const QStringList &uids)
{
    KeyedData drag;
    drag.add(SourceType, sourceType);
    drag.add(Action, MoveTasks);
    // The count comes from the list itself, so an empty list gives 0 and no uid keys.
    drag.add(UIDCount, uids.size());
    for (int i = 0; i < uids.size(); ++i)
        drag.add(uidKey(i), uids.at(i));
    return drag;
}

// Gives each name twice, first in the form Qt uses for native Windows formats and then plain:
// seven names make 14 formats.
QStringList DragFormats::outlookFormats()
{
    const QStringList names = {QStringLiteral("RenPrivateSourceFolder"), QStringLiteral("RenPrivateMessages"),
                               QStringLiteral("RenPrivateItem"),         QStringLiteral("FileGroupDescriptor"),
                               QStringLiteral("FileGroupDescriptorW"),   QStringLiteral("FileContents"),
                               QStringLiteral("Object Descriptor")};
    QStringList formats;
    for (const QString &name : names)
        formats << QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(name);
    return formats + names;
}

QList<QUrl> DragFormats::linksFromUriText(const QString &uri)
{
    // Splits at CR LF and swallows one non-word character after it, such as a leading space.
    // "one\r\n two\r\n" gives "one" and "two", and the empty rest is skipped. A lone line feed
    // does not split.
    static const QRegularExpression separator(QStringLiteral("\r\n\\W?"));
    QList<QUrl> links;
    for (const QString &part : uri.split(separator, Qt::SkipEmptyParts))
        links << QUrl(part, QUrl::TolerantMode);
    return links;
}

QMimeData *DragFormats::contextDrop(const QString &contextUID)
{
    auto *data = new QMimeData;
    setText(data, ContextUID, contextUID);
    return data;
}

// The count is written as the caller gives it and is not compared with uids, so the two have to
// agree.
QMimeData *DragFormats::moveTasksDrop(const QString &count, const QStringList &uids)
{
    auto *data = new QMimeData;
    setText(data, Action, MoveTasks);
    setText(data, UIDCount, count);
    for (int i = 0; i < uids.size(); ++i)
        setText(data, uidKey(i), uids.at(i));
    return data;
}

// The names travel beside the links as one unsplit text, and the comment takes the plain text
// slot.
QMimeData *DragFormats::linksDrop(const QString &uri, const QString &urlname, const QString &comment)
{
    auto *data = new QMimeData;
    setText(data, UrlNameList, urlname);
    data->setText(comment);
    data->setUrls(linksFromUriText(uri));
    return data;
}

QMimeData *DragFormats::promisedFilesDrop(const QString &count, const QString &contentType,
                                          const QString &encodedUrls)
{
    auto *data = new QMimeData;
    setText(data, PromisedFileCount, count);
    setText(data, PromisedFileContentType, contentType);
    setText(data, PromisedFileUrls, encodedUrls);
    return data;
}

QMimeData *DragFormats::calendarEntryDrop(const QString &title, const QString &notes)
{
    auto *data = new QMimeData;
    data->setText(title);
    setText(data, CalendarEntryNotes, notes);
    // The title is sent twice, as plain text and as the url name, while the notes have a format of
    // their own.
    setText(data, UrlNameList, title);
    return data;
}

QMimeData *DragFormats::outlookDrop()
{
    auto *data = new QMimeData;
    for (const QString &format : outlookFormats())
        data->setData(format, kOutlookPlaceholder);
    return data;
}
