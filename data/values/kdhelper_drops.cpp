// Text, links and files dropped on a task list become new tasks: on a row
// they go next to or below it, on empty space by the kind of list.

#include "data/values/kdhelper.h"

#include "data/tasks/actionmodel.h"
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

QString tr(const char *text)
{
    return QCoreApplication::translate("KDHelper", text);
}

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

// The fixed lists and the Inbox stand where a uid would; none is a context.
bool isSpecialList(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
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
    KDHelper::showAndClearModelError(model, tr("Error Processing Drop"));
}

void acceptCopy(QDropEvent *event)
{
    if (!event)
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Through the model's edit of the row, so the view follows; a task the
// view does not hold is written directly.
void setTaskField(ActionModel *model, const QString &uid, const QString &field, const QVariant &value)
{
    const QModelIndex row = model->indexForUID(uid);
    if (row.isValid())
        model->setData(row.sibling(row.row(), ActionModel::getColumnIndexForField(field)), value, Qt::EditRole);
    else
        model->setValueForUID(uid, field, value);
}

// The new task's place in the list's manual order, next to or first under
// the target, in the group the task really went into.
void writeOrderOfNewTask(ActionModel *model, const QString &uid, const QString &target, int segment)
{
    if (uid.isEmpty() || !KDHelper::isTaskUID(target))
        return;
    const QString project = model->getProjectUIDForUID(uid);
    const QString parent = model->getSuperUIDForUID(uid);
    const int position = KDHelper::manualOrderPositionForSegment(segment);
    if (project.isEmpty() || (position == 2) != (parent == target))
        return;
    KDHelper::storeManualOrder(model, KDHelper::manualOrderKey(model, project), parent, {uid}, target, position);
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

QString inboxTask(const EmptySpaceDrop &drop, const NewTask &task, const QString &review)
{
    const QString uid
        = drop.model->appendRowAsSibling(-1, QModelIndex(), -1, task.name, task.link, review, GlobalInbox, true);
    if (!uid.isEmpty() && !task.note.isEmpty())
        drop.model->setCommentForUID(uid, task.note);
    return uid;
}

// The new task's uid, or the empty text when the list takes no tasks.
QString dropOnEmptySpace(const EmptySpaceDrop &drop, const NewTask &task)
{
    ActionModel *model = drop.model;
    const QString review = reviewText(drop.reviewDropDate);
    const QString inboxReview = drop.urlDrop ? review : QString();
    // A dropped file is attached through its link ("file:" address).
    if (drop.list == InternalReviewNextSteps)
        return inboxTask(drop, task, review);
    if (drop.list == InternalReviewDuration) {
        const QString uid = inboxTask(drop, task, inboxReview);
        if (!drop.reviewDuration.isEmpty())
            setTaskField(model, uid, QStringLiteral("duration"), drop.reviewDuration);
        return uid;
    }
    const KDHelper::ListPreset marking = KDHelper::markingPresetForList(drop.list);
    if (!marking.field.isEmpty()) {
        const QString uid = inboxTask(drop, task, inboxReview);
        setTaskField(model, uid, marking.field, marking.value);
        return uid;
    }
    if (drop.list == InternalReviewEverything || drop.list == InternalReviewRepeating)
        return inboxTask(drop, task, inboxReview);
    const bool takesTasks = drop.loadflag == ListKind::Project
        || drop.loadflag == ListKind::Context || drop.loadflag == ListKind::SharedProject;
    if (!takesTasks)
        return QString();
    const QString uid = KDHelper::addNewDropItemWithURL(QModelIndex(), drop.segment, model, drop.list, drop.loadflag,
                                                        task.name, task.link, drop.reviewDropDate);
    if (uid.isEmpty())
        return uid;
    if (!task.note.isEmpty())
        model->setCommentForUID(uid, task.note);
    if (drop.urlDrop && !drop.reviewDuration.isEmpty())
        setTaskField(model, uid, QStringLiteral("duration"), drop.reviewDuration);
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
    request.detailedText = error;
    request.confirmButton = tr("Close");
    DialogService::instance()->execMessageDialog(request);
    model->setLastErrorText(QString());
}

QString KDHelper::addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                        const QString &lastSelectionUID, ListKind loadflag, const QString &title,
                                        const QString &urlstring, const QDateTime &reviewDropDate)
{
    if (!actionmodel)
        return QString();
    const QString review = reviewText(reviewDropDate);
    if (loadflag == ListKind::Context) {
        // The model links the context shown; a drop on the window names the
        // Inbox here, which is no context.
        const QString uid
            = actionmodel->appendRowAsSibling(-1, index, -1, title, urlstring, review, GlobalInbox, true);
        if (!uid.isEmpty() && !isSpecialList(lastSelectionUID))
            actionmodel->addContextToItemUID(lastSelectionUID, uid, QString());
        showAndClearError(actionmodel);
        return uid;
    }
    if (loadflag != ListKind::Project && loadflag != ListKind::SharedProject)
        return QString();
    // The new task goes into lastSelectionUID: its own project decides.
    if (isProjectReadOnly(actionmodel, true, lastSelectionUID))
        return QString();
    const QString target = index.isValid() ? valueAt(index, ActionModel::UIDColumn) : QString();
    QString uid;
    if (dropInSegment == ActionModel::DroppedOnNodeSegmentBelow)
        uid = actionmodel->appendRowAsChild(0, index, -1, title, urlstring, review, lastSelectionUID, true);
    else if (dropInSegment == ActionModel::DroppedOnNodeSegmentAbove)
        uid = actionmodel->appendRowAsSibling(index.row(), index, -1, title, urlstring, review, lastSelectionUID,
                                              true);
    else
        uid = actionmodel->appendRowAsSibling(index.row() + 1, index, -1, title, urlstring, review,
                                              lastSelectionUID, true);
    showAndClearError(actionmodel);
    if (isManuallySorted(actionmodel))
        writeOrderOfNewTask(actionmodel, uid, target, dropInSegment);
    return uid;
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
            const QString uid = addNewDropItemWithURL(target, dropInSegment, actionmodel, lastSelectionUID, loadflag,
                                                      task.name, task.link, reviewDropDate);
            if (uid.isEmpty())
                continue;
            ++count;
            if (!task.note.isEmpty())
                actionmodel->setCommentForUID(uid, task.note);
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
