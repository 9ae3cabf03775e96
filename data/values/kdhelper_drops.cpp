// Text, links and files dropped on a task list become new tasks: on a row
// they go next to or below it, on empty space by the kind of list. What
// the drop reads is here; its writes are the task-moves service's.

#include "data/values/kdhelper.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/taskmoves.h"
#include "data/values/dropimporter.h"
#include "data/tasks/speciallists.h"
#include "platform/dialogservice.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace {

using namespace SpecialLists;

QString valueAt(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// A line feed and at most one following non-word character.
const QRegularExpression &lineBreak()
{
    static const QRegularExpression pattern(QStringLiteral("\n\\W?"));
    return pattern;
}

bool isSectionHeader(const QModelIndex &index)
{
    return index.isValid() && valueAt(index, ActionModel::UIDColumn) == InternalSectionHeader;
}

// The target row again: an insert may have moved it.
QModelIndex refreshed(const ActionModel *model, const QModelIndex &target, const QString &uid,
                      const QString &project)
{
    const QModelIndex found = model->indexForUID(uid, uid == InternalSectionHeader ? project : QString());
    return found.isValid() ? found : target;
}

QString reviewText(const QDateTime &date)
{
    return date.isNull() ? QString() : KDHelper::dateTimeToSQLString(date);
}

void showAndClearError(ActionModel *model)
{
    KDHelper::showAndClearModelError(model, QCoreApplication::translate("KDHelper", "Error Processing Drop"));
}

void acceptCopy(QDropEvent *event)
{
    if (!event)
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// What a drop on empty space needs besides the new task's own values.
struct EmptySpaceDrop
{
    int segment;
    ActionModel *model;
    QString list;
    ListKind loadflag;
    QDateTime reviewDropDate;
    QString reviewDuration;
    bool urlDrop;
};

// What a drop on empty space makes.
struct NewTask
{
    QString name;
    QString link;
    QString note;
    DropImport import;
};

// The new task's uid, or the empty text when the list takes no tasks.
QString dropOnEmptySpace(const EmptySpaceDrop &drop, const NewTask &task)
{
    const DroppedTask dropped{task.name, task.link, task.note, reviewText(drop.reviewDropDate)};
    return TaskMoves(drop.model)
        .addDroppedTaskToList(drop.segment, drop.list, drop.loadflag, dropped, drop.reviewDuration, drop.urlDrop);
}

// A task made by the drop on or next to index, and the model's error, if
// any, shown once it is written.
QString addDroppedTask(ActionModel *model, const QModelIndex &index, int segment, const QString &list,
                       ListKind loadflag, const DroppedTask &task)
{
    const QString uid = TaskMoves(model).addDroppedTask(index, segment, list, loadflag, task);
    showAndClearError(model);
    return uid;
}

// Accepts the event for a new task and gives its row.
QModelIndex finishEmptySpaceDrop(QDropEvent *event, const ActionModel *model, const QString &uid)
{
    if (uid.isEmpty()) {
        if (event)
            event->setDropAction(Qt::CopyAction);
        return QModelIndex();
    }
    acceptCopy(event);
    return model->indexForUID(uid);
}

// One place a dropped address names: its text decoded once (a local file
// by QUrl, any other address by the escapes a link may carry) and the link
// the new task keeps (a local file as a "file:" address again).
struct Location
{
    QString decoded;
    QString link;
};

QList<Location> locationsOf(const QUrl &url)
{
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        return {{path, QUrl::fromLocalFile(path).toString()}};
    }
    QList<Location> locations;
    for (const QString &part : url.toString().split(lineBreak(), Qt::SkipEmptyParts)) {
        const QString decoded = KDHelper::decodeURLEscapes(part);
        locations.append({decoded, decoded});
    }
    return locations;
}

// The drag source's own text. QMimeData::text() would make one up from the
// URLs, and every task would be named after the first of them.
QString ownText(const QMimeData *mime)
{
    const bool hasText = mime->hasFormat(QStringLiteral("text/plain"))
        || mime->hasFormat(QStringLiteral("text/plain;charset=utf-8"));
    return hasText ? mime->text() : QString();
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// What the import helper makes of the title. A local file that only the
// text beside the address names is not what the user dropped: its
// contents are not read.
DropImport importFor(const QString &title, const QUrl &url)
{
    const DropImport import = DropImporter::read(title);
    if (!import.localFileExists || (url.isLocalFile() && isSameFile(import.localFilePath, url.toLocalFile())))
        return import;
    DropImport plain;
    plain.name = title;
    return plain;
}

QString titleOf(const QUrl &url, const QString &plainText)
{
    const QString urlText = url.toString();
    if (plainText.isEmpty())
        return urlText;
    const QStringList lines = plainText.split(lineBreak(), Qt::SkipEmptyParts);
    const QString title = lines.isEmpty() ? urlText : lines.first();
    return urlText.startsWith(QLatin1String("message:"), Qt::CaseInsensitive) ? QStringLiteral("MAIL: ") + title
                                                                                : title;
}

} // namespace

bool KDHelper::isRepeatOccurrence(const QModelIndex &index)
{
    const QString uid = valueAt(index, ActionModel::UIDColumn);
    if (uid == QLatin1String("REPEAT????"))
        return true;
    return isTaskUID(uid) && !valueAt(index, ActionModel::RepeatColumn).isEmpty()
        && !valueAt(index, ActionModel::RepeatDateColumn).isEmpty();
}

KDHelper::ListPreset KDHelper::markingPresetForList(const QString &listUID)
{
    static const QHash<QString, ListPreset> lists = {
        {InternalReviewFlagged, {QStringLiteral("flagged"), 1}},
        {InternalReviewImportant, {QStringLiteral("flagged"), 1}},
        {InternalReviewUrgent, {QStringLiteral("flagged"), 2}},
        {InternalReviewUrgentAndImportant, {QStringLiteral("flagged"), 3}},
        {InternalReviewPriority, {QStringLiteral("priority"), 3}},
    };
    return lists.value(listUID);
}

void KDHelper::showAndClearModelError(ActionModel *model, const QString &title)
{
    const QString error = model ? model->lastErrorText() : QString();
    if (error.isEmpty())
        return;
    MessageDialogRequest request;
    request.windowTitle = title;
    request.text = title;
    // The main window's dialog shows no detailed text, and its texts as
    // styled text.
    request.informativeText = KDHelper::htmlEscaped(error);
    request.badge = DialogBadge::Warning;
    request.confirmButton = QCoreApplication::translate("KDHelper", "Close");
    DialogService::instance()->execMessageDialog(request);
    model->setLastErrorText(QString());
}

QString KDHelper::addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                        const QString &lastSelectionUID, ListKind loadflag, const QString &title,
                                        const QString &urlstring, const QDateTime &reviewDropDate)
{
    return addDroppedTask(actionmodel, index, dropInSegment, lastSelectionUID, loadflag,
                          {title, urlstring, QString(), reviewText(reviewDropDate)});
}

QModelIndex KDHelper::processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                             int dropInSegment, ActionModel *actionmodel,
                                             const QString &lastSelectionUID, ListKind loadflag,
                                             const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    if (!actionmodel)
        return QModelIndex();
    const QString text = event && event->mimeData() ? event->mimeData()->text() : QString();
    if (droptargetIndex.isValid()) {
        if (isRepeatOccurrence(droptargetIndex))
            return QModelIndex();
        // A section header takes the text as the task's link as well.
        const QString link = isSectionHeader(droptargetIndex) ? text : QString();
        const QString uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID,
                                                  loadflag, text, link, QDateTime());
        if (uid.isEmpty())
            return QModelIndex();
        acceptCopy(event);
        return actionmodel->indexForUID(uid);
    }
    const EmptySpaceDrop drop{dropInSegment, actionmodel,    lastSelectionUID, loadflag,
                              reviewDropDate, reviewDuration, false};
    NewTask task;
    task.name = text;
    const QString uid = dropOnEmptySpace(drop, task);
    showAndClearError(actionmodel);
    return finishEmptySpaceDrop(event, actionmodel, uid);
}

QModelIndex KDHelper::processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                            int dropInSegment, ActionModel *actionmodel,
                                            const QString &lastSelectionUID, ListKind loadflag,
                                            const QDateTime &reviewDropDate, const QString &reviewDuration,
                                            int *made)
{
    int count = 0;
    if (made)
        *made = 0;
    if (!actionmodel || !event || !event->mimeData())
        return QModelIndex();
    const QMimeData *mime = event->mimeData();
    const QString plainText = ownText(mime);
    const bool onRow = droptargetIndex.isValid();
    if (onRow && isRepeatOccurrence(droptargetIndex))
        return QModelIndex();
    const bool onSection = isSectionHeader(droptargetIndex);
    const QString targetUID = onRow ? valueAt(droptargetIndex, ActionModel::UIDColumn) : QString();
    const QString targetProject = onRow ? valueAt(droptargetIndex, ActionModel::ProjectUIDColumn) : QString();
    const EmptySpaceDrop drop{dropInSegment, actionmodel,    lastSelectionUID, loadflag,
                              reviewDropDate, reviewDuration, true};
    QModelIndex result;
    for (const QUrl &url : mime->urls()) {
        const QString title = titleOf(url, plainText);
        QString lastUID;
        for (const Location &location : locationsOf(url)) {
            NewTask task;
            task.import = importFor(title, url);
            task.name = task.import.name;
            task.link = location.link;
            task.note = location.decoded.endsWith(QLatin1String(".textClipping")) ? plainText : task.import.text;
            if (!onRow) {
                const QString uid = dropOnEmptySpace(drop, task);
                showAndClearError(actionmodel);
                const QModelIndex row = finishEmptySpaceDrop(event, actionmodel, uid);
                if (!uid.isEmpty()) {
                    result = row;
                    ++count;
                }
                continue;
            }
            const QModelIndex target = refreshed(actionmodel, droptargetIndex, targetUID, targetProject);
            const QString uid = addDroppedTask(actionmodel, target, dropInSegment, lastSelectionUID, loadflag,
                                               {task.name, task.link, task.note, reviewText(reviewDropDate)});
            if (uid.isEmpty())
                continue;
            ++count;
            lastUID = uid;
            if (!onSection) {
                acceptCopy(event);
                result = actionmodel->indexForUID(uid);
            }
        }
        if (onSection && !lastUID.isEmpty()) {
            acceptCopy(event);
            result = actionmodel->indexForUID(lastUID);
        }
    }
    if (made)
        *made = count;
    return result;
}
