#include "views/dock/aiactiondockwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskmoves.h"
#include "data/values/kdhelper.h"
#include "integration/kdwinsupport.h"
#include "views/dock/taskdragdata.h"
#include "views/undoredoobject.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSet>
#include <QTimer>

#include <algorithm>

// Drops the scene controller hands on: mail items of Outlook, a context
// onto a task, calendar-entry notes, the program's multi-task drags, links
// and text; and tasks dropped on the date and duration bars.

namespace {

using namespace SpecialLists;

const QString kContextFormat = QStringLiteral("vantorelle/aicontexts_uid");
const QString kCalendarNotesFormat = QStringLiteral("vantorelle/aicalendar_entry_notes");
const QStringList kOutlookFormats = {QStringLiteral("RenPrivateSourceFolder"), QStringLiteral("RenPrivateMessages"),
                                     QStringLiteral("RenPrivateItem"),         QStringLiteral("FileGroupDescriptor"),
                                     QStringLiteral("FileGroupDescriptorW"),   QStringLiteral("FileContents"),
                                     QStringLiteral("Object Descriptor")};
// A link dropped on a row's indentation lands in the list.
const int kIndentPerLevel = 14;
const int kIndentSlack = 5;
const int kBarReloadDelay = 10;

bool isOutlookDrop(const QMimeData *mime)
{
    for (const QString &format : kOutlookFormats) {
        if (!mime->hasFormat(format))
            return false;
    }
    return true;
}

QString uidOf(const QModelIndex &row)
{
    return row.isValid() ? row.sibling(row.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString() : QString();
}

void acceptAsCopy(QDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
}

// Where a drop goes and what new tasks take there.
struct AIActionDockWidget::DropPlace
{
    QString project;
    QModelIndex target;
    int segment = 0;
    QDateTime date;
    QString duration;
    // The scene's rebuilds asked for before the drop's writes.
    int reloadTicket = 0;
};

// The field a bar drop changes, in the perspective that shows the bars.
struct AIActionDockWidget::BarDrop
{
    QString perspective;
    QString field;
    bool dates;
};

// --- drops on the list ---

int AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                                       const QDateTime &overrideReview, const QString &overrideDuration)
{
    if (!event || !event->mimeData())
        return 0;
    const QMimeData *mime = event->mimeData();
    const DropPlace place = dropPlaceFor(event, dropOnTopView, overrideProject, overrideReview, overrideDuration);
    if (isOutlookDrop(mime))
        return dropOutlookItems(event, place);
    int made = 0;
    if (mime->hasFormat(kContextFormat)) {
        made = dropContextOnTask(event, place);
    } else if (TaskDragData::carriesTask(mime)) {
        // Task rows are the scene controller's.
    } else if (mime->hasFormat(kCalendarNotesFormat)) {
        made = dropCalendarNotes(event, place);
    } else if (TaskDragData::isMultiTaskDrag(mime)) {
        made = moveDraggedTasks(event, place);
        if (made < 0)
            return 0;
    } else if (mime->hasUrls()) {
        made = dropURLs(event, place);
    } else if (mime->hasText()) {
        made = dropText(event, place);
    }
    emit deactivateFirstRun();
    return made;
}

AIActionDockWidget::DropPlace AIActionDockWidget::dropPlaceFor(QDropEvent *event, bool dropOnTopView,
                                                               const QString &overrideProject,
                                                               const QDateTime &overrideReview,
                                                               const QString &overrideDuration) const
{
    DropPlace place;
    place.reloadTicket = m_mapWidget->reloadTicket();
    place.project = overrideProject.isEmpty() ? m_lastSelectionUID : overrideProject;
    const QPoint pos = event->pos();
    if (!dropOnTopView)
        place.target = m_mapWidget->indexAt(pos);
    if (place.target.isValid()) {
        // The recently completed group takes no drops: the list does.
        if (uidOf(place.target) == InternalRecentlyCompleted)
            place.target = QModelIndex();
        else if (QQuickItem *node = m_mapWidget->nodeForIndex(place.target))
            place.segment = m_mapWidget->getDropSegmentForNode(node, pos.x(), pos.y());
    }
    if (overrideReview.isValid())
        place.date = overrideReview;
    else if (place.project == InternalReviewNextSteps)
        place.date = dropDateForCurrentView();
    if (!overrideDuration.isEmpty())
        place.duration = overrideDuration;
    else if (place.project == InternalReviewDuration)
        place.duration = dropDurationForCurrentView();
    return place;
}

// One Information task per item selected in Outlook, whatever was dragged.
int AIActionDockWidget::dropOutlookItems(QDropEvent *event, const DropPlace &place)
{
    if (!m_winSupport) {
        event->ignore();
        return 0;
    }
    const QString review =
        place.project == InternalReviewNextSteps && place.date.isValid() ? KDHelper::dateTimeToSQLString(place.date)
                                                                          : QString();
    int added = 0;
    for (const OutlookItem &item : KDWinSupport::currentOutlookSelection()) {
        TaskMoves(m_model).addMailItem(place.target, item.subject, item.body, review);
        ++added;
        if (place.project == InternalReviewNextSteps || place.project == InternalReviewDuration)
            emit itemCountInListChanged(QString(), GlobalInbox);
    }
    acceptAsCopy(event);
    emit itemCountInListChanged(QString(), QString());
    emit deactivateFirstRun();
    emit actionModelInvalidated();
    if (added > 0)
        m_mapWidget->reload(true);
    return added;
}

// Shift alone links the context as responsible.
int AIActionDockWidget::dropContextOnTask(QDropEvent *event, const DropPlace &place)
{
    if (!place.target.internalPointer())
        return 0;
    const QString context = QString::fromUtf8(event->mimeData()->data(kContextFormat));
    const QString role = event->keyboardModifiers() == Qt::ShiftModifier ? QStringLiteral("R") : QString();
    if (!m_model->addContextToItemUID(context, uidOf(place.target), role))
        return 0;
    update(place.target);
    acceptAsCopy(event);
    emit itemCountForContextUIDChanged(context);
    return 1;
}

int AIActionDockWidget::dropCalendarNotes(QDropEvent *event, const DropPlace &place)
{
    const QModelIndex index = KDHelper::processTextDropOnIndex(event, place.target, place.segment, m_model,
                                                               place.project, m_loadflag, place.date,
                                                               place.duration);
    if (m_lastSelectionUID == InternalReviewNextSteps && place.date.isValid())
        m_model->reloadItems();
    else if (index.isValid())
        afterNewDroppedTask(index, place);
    else
        m_mapWidget->reload(true);
    emit itemCountInListChanged(QString(), QString());
    emit actionModelInvalidated();
    return index.isValid() ? 1 : 0;
}

// Only the top-most dragged tasks move; their subtasks follow them.
int AIActionDockWidget::moveDraggedTasks(QDropEvent *event, const DropPlace &place)
{
    int moved = 0;
    QStringList uids = TaskDragData::multiTaskUIDs(event->mimeData());
    QSet<QString> below;
    for (const QString &uid : m_model->getUIDsWithSubtasks(uids)) {
        const QStringList subtasks = m_model->getSubtasksUIDListForTaskUID(uid, QString());
        below.unite(QSet<QString>(subtasks.cbegin(), subtasks.cend()));
    }
    uids.erase(std::remove_if(uids.begin(), uids.end(), [&below](const QString &uid) { return below.contains(uid); }),
               uids.end());
    if (!uids.isEmpty()) {
        const QString targetUID = uidOf(place.target);
        if (!targetUID.isEmpty() && below.contains(targetUID)) {
            event->ignore();
            return -1;
        }
        const QStringList oldParents = KDHelper::valuesInOrder(uids, m_model->getSuperUIDsForUIDs(uids));
        if (TaskMoves(m_model).moveToIndex(uids, place.target, place.segment).written) {
            moved = uids.size();
            event->accept();
            const QStringList newParents = KDHelper::valuesInOrder(uids, m_model->getSuperUIDsForUIDs(uids));
            emit undoableActionTriggered(new UndoRedoObject(
                UndoRecordKind::Parents, targetUID, QStringLiteral("super_uid"), oldParents, uids, this, newParents));
        }
        // Tasks from other lists join the rows only when they are read again.
        m_mapWidget->reloadAfterDrag();
    }
    emit itemCountInListChanged(QString(), QString());
    emit actionModelInvalidated();
    return moved;
}

int AIActionDockWidget::dropURLs(QDropEvent *event, DropPlace place)
{
    int made = 0;
    if (place.target.isValid()
        && event->pos().x() <= kIndentPerLevel * KDHelper::getDepthOfIndex(place.target) + kIndentSlack)
        place.target = QModelIndex();
    const QModelIndex index = KDHelper::processURLDropOnIndex(event, place.target, place.segment, m_model,
                                                              place.project, m_loadflag, place.date,
                                                              place.duration, &made);
    if (index.isValid()) {
        afterNewDroppedTask(index, place);
    } else {
        m_mapWidget->reloadAfterDrag();
        emit itemCountInListChanged(QString(), place.project);
    }
    emit itemCountInListChanged(QString(), QString());
    emit actionModelInvalidated();
    return made;
}

int AIActionDockWidget::dropText(QDropEvent *event, const DropPlace &place)
{
    const QModelIndex index = KDHelper::processTextDropOnIndex(event, place.target, place.segment, m_model,
                                                               place.project, m_loadflag, place.date,
                                                               place.duration);
    if (index.isValid())
        afterNewDroppedTask(index, place);
    else
        m_mapWidget->reloadAfterDrag();
    emit itemCountInListChanged(QString(), QString());
    emit actionModelInvalidated();
    return index.isValid() ? 1 : 0;
}

// A new row beside rows the list has comes in in place: the rest of a
// long list is neither rebuilt nor made again.
void AIActionDockWidget::afterNewDroppedTask(const QModelIndex &index, const DropPlace &place)
{
    if (m_mapWidget->insertNewRowInPlace(index, place.reloadTicket)) {
        clearSceneSelection();
        m_mapWidget->selectItemByUID(uidOf(index), false);
    } else {
        updateAndSelect(index, false);
    }
    if (m_loadflag == ListKind::Context)
        emit itemCountForContextUIDChanged(place.project);
}

// --- Outlook items dropped on a project of the library ---

void AIActionDockWidget::addOutlookItemsDroppedOnProject(QDropEvent *event, const QString &uid,
                                                         const QString &nextReview, const QString &addContextUID)
{
    if (!event || !event->mimeData() || !isOutlookDrop(event->mimeData()))
        return;
    if (!m_winSupport) {
        event->ignore();
        return;
    }
    for (const OutlookItem &item : KDWinSupport::currentOutlookSelection()) {
        const bool shown = uid == m_lastSelectionUID;
        const QString added
            = TaskMoves(m_model).addMailItemToProject(uid, shown, item.subject, item.body, nextReview, addContextUID);
        if (shown) {
            updateAndSelect(m_model->indexForUID(added), false);
            continue;
        }
        emit itemCountForContextUIDChanged(uid);
        if (!addContextUID.isEmpty())
            emit itemCountForContextUIDChanged(addContextUID);
    }
}

// Outlook for the Mac has no place on this platform.
void AIActionDockWidget::addMacOutlookItemsDroppedOnProject(QDropEvent *event, const QString &uid,
                                                            const QString &nextReview, const QString &addContextUID)
{
    Q_UNUSED(event)
    Q_UNUSED(uid)
    Q_UNUSED(nextReview)
    Q_UNUSED(addContextUID)
}

// --- tasks dropped on the date and duration bars ---

void AIActionDockWidget::moveDropItemToDateSegment(QDropEvent *event, int segment)
{
    moveDropItemToBar(event, segment, {InternalReviewNextSteps, QStringLiteral("review_dt"), true});
}

void AIActionDockWidget::moveDropItemToDurationSegment(QDropEvent *event, int segment)
{
    moveDropItemToBar(event, segment, {InternalReviewDuration, QStringLiteral("duration"), false});
}

// Every task takes the value of the selected bar, whichever bar it was
// dropped on; one undo record per task, in the order of the drag.
void AIActionDockWidget::moveDropItemToBar(QDropEvent *event, int segment, const BarDrop &bar)
{
    if (!event || !event->mimeData() || m_lastSelectionUID != bar.perspective)
        return;
    const QMimeData *mime = event->mimeData();
    const bool single = segment >= 0 && TaskDragData::carriesTask(mime);
    if (!single && !TaskDragData::isMultiTaskDrag(mime)) {
        event->ignore();
        return;
    }
    if (single) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    const QStringList dragged = single ? QStringList{TaskDragData::taskUID(mime)} : TaskDragData::multiTaskUIDs(mime);
    const QDateTime date = dropDateForCurrentView();
    const QString value = bar.dates ? KDHelper::dateTimeToSQLString(date) : dropDurationForCurrentView();
    bool warned = false;
    QStringList uids;
    for (const QString &uid : dragged) {
        const QString writable = writableDroppedTask(uid, warned);
        if (!writable.isEmpty())
            uids << writable;
    }
    QStringList oldValues;
    for (const QString &uid : uids)
        oldValues << (bar.dates ? m_model->getReviewDateForUID(uid) : m_model->getDurationForUID(uid));
    m_mapWidget->prepareModelChange();
    m_mapWidget->deselectAll(QString());
    writeBarValue(uids, single, bar.dates, date, value);
    for (int i = 0; i < uids.size(); ++i)
        emit undoableActionTriggered(
            new UndoRedoObject(UndoRecordKind::DateOrDuration, uids.at(i), bar.field, oldValues.at(i), value, this));
    if (!single) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    composeAndSetLayout();
    if (!single)
        QTimer::singleShot(kBarReloadDelay, this, &AIActionDockWidget::reloadWithFilterAppliedSavePosition);
    if (bar.dates || !single)
        emit itemDateChanged();
}

// A single task through its row, so the view follows; many in one write
// with one change-log row each, for the reload that follows.
void AIActionDockWidget::writeBarValue(const QStringList &uids, bool single, bool dates, const QDateTime &date,
                                       const QString &duration)
{
    if (uids.isEmpty())
        return;
    if (single && dates)
        m_model->setReviewDateForUID(date, uids.first());
    else if (single)
        m_model->setDurationForUID(duration, uids.first());
    else if (dates)
        m_model->setReviewDateForUIDList(date, uids);
    else
        m_model->setDurationForUIDList(duration, uids);
}

// The uid to write, or the empty text when the task stays as it is: a uid
// that names no stored task, or a task of a read-only project (one warning
// per drop). A repeat occurrence first becomes a task of its own.
QString AIActionDockWidget::writableDroppedTask(const QString &uid, bool &warned) const
{
    QString writable = uid;
    const QModelIndex row = m_model->indexForUID(uid);
    if (row.isValid() && m_mapWidget->makeEditable(row))
        writable = uidOf(row);
    const QString project = m_model->getProjectUIDForUID(writable);
    if (project.isEmpty() && m_model->loadItemByUID(writable).isEmpty())
        return QString();
    if (KDHelper::isProjectReadOnly(m_model, !warned, project)) {
        warned = true;
        return QString();
    }
    return writable;
}
