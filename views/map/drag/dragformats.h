#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QMimeData;

// The formats that tasks, contexts, links, files and outside objects carry
// between the task view, the library, the filter bar and other programs,
// and the drag data the scene controller builds from them. Every value of
// a built drop is UTF-8 text.
class DragFormats
{
public:
    static const QString TaskUID;
    static const QString SourceType;
    static const QString ContextUID;
    static const QString CalendarEntryNotes;
    static const QString UrlNameList;
    static const QString PromisedFileCount;
    static const QString PromisedFileContentType;
    static const QString PromisedFileUrls;
    static const QString Action;
    static const QString UIDCount;
    static const QString MoveTasks;

    // "kd-uid-" and i in decimal, no leading zeros.
    static QString uidKey(int i);

    // Keys in the order they were added, and their values.
    struct KeyedData
    {
        QStringList keys;
        QVariantMap data;
        void add(const QString &key, const QVariant &value);
    };
    // The drag of several selected tasks from a list of that load flag.
    static KeyedData multiSelection(int sourceType, const QStringList &uids);

    // The Outlook drag: the seven names as the toolkit's Windows clipboard
    // formats, then the same names plain.
    static QStringList outlookFormats();

    // Lines of a text/uri-list: split at each CR LF with at most one
    // following non-word character, empty parts left out, each part read
    // tolerantly.
    static QList<QUrl> linksFromUriText(const QString &uri);

    // The data of the drops the controller hands on; the caller owns it.
    static QMimeData *contextDrop(const QString &contextUID);
    static QMimeData *moveTasksDrop(const QString &count, const QStringList &uids);
    static QMimeData *linksDrop(const QString &uri, const QString &urlname, const QString &comment);
    static QMimeData *promisedFilesDrop(const QString &count, const QString &contentType, const QString &encodedUrls);
    static QMimeData *calendarEntryDrop(const QString &title, const QString &notes);
    static QMimeData *outlookDrop();
};
