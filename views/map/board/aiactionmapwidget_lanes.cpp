/*
 * Renaming in place, removing, completing and the options picker run in two steps: the public
 * method stores the target UID in a member, and a twin named with an underscore does the work
 * through deferToTwin. The twin reads the member when it runs, so the latest request counts.
 * Writes to lanes go ahead after boardIsWritable agrees, while moving a task asks about that task
 * instead. Removing, completing and reordering finish with a board reload, whereas creating a
 * lane, recolouring it or adding a task updates the items already on screen.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/pickers/pickeractionobject.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/kanbanlanes.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/board/swimlaneslots.h"

#include <QQuickItem>

using namespace MapDocuments;

// The lane commands of the kanban board: create, rename, recolour,
// reorder and remove lanes, complete a lane's tasks, add a task in a lane
// and move a task to another lane. A command that writes several rows
// writes them through KanbanLanes in one transaction; nothing is written
// in a read-only shared project.

namespace {
using namespace SpecialLists;

const int kTwinDelay = 1;
const int kResult_Confirm = 1;
const int kResult_Info = 2;

// These two lanes get a picker with the colour entry alone, so they can be neither renamed nor
// deleted from it.
bool isInternalLane(const QString &uid)
{
    return uid == InternalSwimlaneBacklog || uid == InternalAddList;
}
}

// A missing model counts as not writable. Callers rely on this and use _model without a further
// check once the answer is true.
bool AIActionMapWidget::boardIsWritable(const QString &projectUID) const
{
    return _model && !KDHelper::isProjectReadOnly(_model, false, projectUID);
}

// Uses _model unchecked, so boardIsWritable has to be asked first, as both callers do. Empty UIDs
// are skipped and the first hit ends the search.
bool AIActionMapWidget::hasOpenSubtasksAmong(const QStringList &uids) const
{
    for (const QString &uid : uids) {
        if (!uid.isEmpty() && _model->hasOpenSubtasks(uid))
            return true;
    }
    return false;
}

// The dialog offers nothing but Cancel and its answer is dropped. The caller has to return by
// itself afterwards.
void AIActionMapWidget::showOpenSubtasksDialog()
{
    askQuestion(tr("Open subtasks found"), tr("Open subtasks found"),
                tr("There are still open subtasks for one of the tasks you want to complete.<br><br>Complete open "
                   "subtasks first."),
                QString(), QString(), tr("Cancel"), QString(), DialogBadge::Warning);
}

// --- creating, renaming and removing lanes ---

void AIActionMapWidget::createKanbanSwimLane(const QString &swimLaneTitle, const QString &projectUID,
                                             QQuickItem *addItem, bool autoEdit)
{
    const QString project = projectUID.isEmpty() ? _currentProjectUID : projectUID;
    if (!boardIsWritable(project))
        return;
    const QString newUID = _model->addNewSwimLaneForProject(swimLaneTitle, project);
    // An empty UID means that no lane was added. Without an add-list item there is no place to
    // show the new lane, so the on-screen part is skipped.
    if (newUID.isEmpty() || !addItem)
        return;
    // The new lane takes the place of the add-list item, which moves one pitch to the right. With
    // the item at 900 and a pitch of 300, the lane lands at 900, the item at 1200, and _maxX grows
    // by 300. The lane has to read the item's x before the item moves.
    if (QQuickItem *lane = addKanbanSwimLane(newUID, _maxX)) {
        const int pitch = SwimLaneSlots::pitch({_laneWidth, _laneSpacing});
        _kanbanswimlanemap.append(lane);
        lane->setX(addItem->x());
        lane->setY(12 * m_pixelScaleFactor);
        setOnItem(lane, KanbanSwimLaneFrame::kUid, newUID);
        addItem->setX(addItem->x() + pitch);
        _maxX += pitch;
        // The height can grow but not shrink, so a short new lane does not cut off taller ones.
        _maxY = qMax(_maxY, int(lane->height()));
        if (autoEdit)
            invokeOnItem(lane, KanbanSwimLaneFrame::kEditLabel);
    }
    updateKanbanSwimLaneNavigation();
    setMapSizeByMax(_maxX, _maxY, false, false);
}

void AIActionMapWidget::renameKanbanSwimLane(const QString &swimLaneUID, const QString &swimLaneTitle)
{
    // Changes the stored name alone; the lane's item is not touched here.
    if (boardIsWritable(_currentProjectUID))
        _model->setSwimLaneFieldForSwimLaneUID(swimLaneUID, QStringLiteral("name"), swimLaneTitle);
}

void AIActionMapWidget::editKanbanSwimLaneLabel(const QString &swimLaneUID, const QString &projectUID)
{
    Q_UNUSED(projectUID)
    _kanbanEditSwimLaneUID = swimLaneUID;
    deferToTwin(kTwinDelay, &AIActionMapWidget::_editKanbanSwimLaneLabel);
}

void AIActionMapWidget::_editKanbanSwimLaneLabel()
{
    if (_kanbanEditSwimLaneUID.isEmpty())
        return;
    // The lane is looked up by UID when the twin runs. A pointer kept from the request could be
    // dangling if the board was rebuilt in between.
    if (QQuickItem *lane = kanbanSwimLaneForSwimLaneUID(_kanbanEditSwimLaneUID))
        invokeOnItem(lane, KanbanSwimLaneFrame::kEditLabel);
}

// An empty projectUID is stored as it is, and the twin turns it into the current project.
void AIActionMapWidget::removeKanbanSwimLane(const QString &swimLaneUID, const QString &projectUID)
{
    _kanbanRemoveSwimLaneUID = swimLaneUID;
    _kanbanRemoveSwimLaneProjectUID = projectUID;
    deferToTwin(kTwinDelay, &AIActionMapWidget::_removeKanbanSwimLane);
}

void AIActionMapWidget::_removeKanbanSwimLane()
{
    closeAllPickers();
    // Local copies keep lane and project fixed while the question is open, even if another request
    // overwrites the members.
    const QString lane = _kanbanRemoveSwimLaneUID;
    const QString project
        = _kanbanRemoveSwimLaneProjectUID.isEmpty() ? _currentProjectUID : _kanbanRemoveSwimLaneProjectUID;
    if (!boardIsWritable(project))
        return;
    const QStringList tasks = _model->getItemsUIDListForSwimLaneInProject(lane, project);
    // Stays 0 for a lane without tasks, which is removed without a question.
    int answer = 0;
    if (!tasks.isEmpty()) {
        // Checked before the question, so open subtasks stop the removal even if the tasks were
        // meant for the backlog.
        if (hasOpenSubtasksAmong(tasks)) {
            showOpenSubtasksDialog();
            return;
        }
        answer = askQuestion(tr("Remove Kanban List"), tr("Remove Kanban List"),
                             tr("This swimlane contains tasks. You can 'Complete' them, move them to the 'Backlog' "
                                "or cancel. This action cannot be undone."),
                             QString(), tr("Backlog"), tr("Cancel"), tr("Complete"));
        if (answer != kResult_Confirm && answer != kResult_Info)
            return;
    }
    // Answer 1 completes the tasks and answer 2 sends them to the backlog. The 0 of an empty lane
    // also ends up as ToBacklog, with no task to move.
    const KanbanLanes::LaneTasks fate
        = answer == kResult_Confirm ? KanbanLanes::LaneTasks::Complete : KanbanLanes::LaneTasks::ToBacklog;
    if (!KanbanLanes(_model).removeLane(lane, project, fate).written)
        qCDebug(lcScene) << "removeKanbanSwimLane: not written" << lane;
    // Runs after a failed write too, so the board is built again from what is stored.
    reloadKanbanBoard(true);
}

// --- the lane order ---

void AIActionMapWidget::moveKanbanSwimLaneLeft(const QString &swimLaneUID)
{
    // One pass over the lanes builds the new order and remembers the nearest lane to the left that
    // is not the backlog.
    QQuickItem *neighbour = nullptr;
    QStringList order;
    bool moved = false;
    for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
        if (!lane)
            continue;
        const QString uid = readOnItem(lane, KanbanSwimLaneFrame::kUid).toString();
        if (!moved && uid == swimLaneUID) {
            // The first project lane and the backlog have no such neighbour, so the move ends
            // before anything changes.
            if (!neighbour)
                return;
            const qreal x = lane->x();
            lane->setX(neighbour->x());
            neighbour->setX(x);
            // The neighbour is the last entry so far, so inserting before it swaps the two. Moving
            // B in backlog, A, B finds the order at backlog, A and makes it backlog, B, A. Lanes
            // further right are appended unchanged.
            order.insert(order.size() - 1, uid);
            moved = true;
            continue;
        }
        if (uid != InternalSwimlaneBacklog)
            neighbour = lane;
        order << uid;
    }
    if (!moved || !boardIsWritable(_currentProjectUID))
        return;
    if (!KanbanLanes(_model).writeLaneOrder(_currentProjectUID, order).written)
        qCDebug(lcScene) << "moveKanbanSwimLaneLeft: not written" << swimLaneUID;
    // _kanbanswimlanemap keeps its old sequence in this method. It is left to the reload to follow
    // the stored order.
    QTimer::singleShot(1, this, [this] { reloadKanbanBoard(true); });
}

// Moving a lane right is the same as moving its right neighbour left: for A, B, moving A right
// calls moveKanbanSwimLaneLeft with B and gives B, A.
void AIActionMapWidget::moveKanbanSwimLaneRight(const QString &swimLaneUID)
{
    if (swimLaneUID == InternalSwimlaneBacklog)
        return;
    // The loop stops one short of the end because the last lane has nothing to its right.
    for (int i = 0; i + 1 < _kanbanswimlanemap.size(); ++i) {
        if (readOnItem(_kanbanswimlanemap.at(i), KanbanSwimLaneFrame::kUid).toString() != swimLaneUID)
            continue;
        const QString next = readOnItem(_kanbanswimlanemap.at(i + 1), KanbanSwimLaneFrame::kUid).toString();
        // The last project lane has only the add-list lane to its right.
        if (next != InternalAddList)
            moveKanbanSwimLaneLeft(next);
        return;
    }
}

// --- completing a lane's tasks ---

void AIActionMapWidget::kanbanCompleteTasksInSwimLane(const QString &swimLaneUID)
{
    if (swimLaneUID.isEmpty())
        return;
    _kanbanCompleteSwimLaneUID = swimLaneUID;
    deferToTwin(kTwinDelay, &AIActionMapWidget::_kanbanCompleteTasksInSwimLane);
}

void AIActionMapWidget::_kanbanCompleteTasksInSwimLane()
{
    if (!boardIsWritable(_currentProjectUID))
        return;
    // The list serves the two checks below. completeLaneTasks is given the lane and not these
    // UIDs.
    const QStringList tasks = _model->getItemsUIDListForSwimLaneInProject(_kanbanCompleteSwimLaneUID,
                                                                          _currentProjectUID);
    if (tasks.isEmpty())
        return;
    // A single task with open subtasks holds back the whole lane, so no part of it is completed.
    if (hasOpenSubtasksAmong(tasks)) {
        showOpenSubtasksDialog();
        return;
    }
    if (!KanbanLanes(_model).completeLaneTasks(_kanbanCompleteSwimLaneUID, _currentProjectUID).written)
        qCDebug(lcScene) << "kanbanCompleteTasksInSwimLane: not written" << _kanbanCompleteSwimLaneUID;
    reloadKanbanBoard(true);
}

// --- the lane options picker ---

void AIActionMapWidget::kanbanShowOptionsForSwimLane(const QString &uid)
{
    _kanbanOptionsSwimLaneUID = uid;
    deferToTwin(kTwinDelay, &AIActionMapWidget::_kanbanShowOptionsForSwimLane);
}

void AIActionMapWidget::_kanbanShowOptionsForSwimLane()
{
    if (!_sceneRoot || _kanbanOptionsSwimLaneUID.isEmpty())
        return;
    QQuickItem *lane = kanbanSwimLaneForSwimLaneUID(_kanbanOptionsSwimLaneUID);
    if (!lane)
        return;
    // Turns the button's map position into view coordinates, the reverse of what a drag does: the
    // insets are added and the scroll offset is taken off. A lane at 780 with its button at 200,
    // an inset of 20 and an offset of 300 gives x 700.
    const int x = int(lane->x()) + readOnItem(lane, KanbanSwimLaneFrame::kSandwichButtonPointToX).toInt()
        + leftMapInset() - mapOffset(MapScrollView::kMapX);
    const int y = int(lane->y()) + readOnItem(lane, KanbanSwimLaneFrame::kSandwichButtonPointToY).toInt()
        + _scopeBarBottom() + topMapInset() + _topBarBottom() - mapOffset(MapScrollView::kMapY);
    invokeOnItem(_sceneRoot, MapExtContainer::kShowSwimlanePickerForSwimlaneUIDAt, {_kanbanOptionsSwimLaneUID, x, y});
}

// The second string of an entry is the action that comes back to
// kanbanShowOptionsForSwimLanePickerSelectionChanged, so the two methods have to agree on
// RENAME_LIST, COMPLETE_ALL and REMOVE_LIST. The objects are new on each call and go to the
// caller.
QList<QObject *> AIActionMapWidget::kanbanShowOptionsForSwimLanePickerList(const QString &uid)
{
    const QString colour = QStringLiteral("Background Color");
    const QString picker = QStringLiteral("COLOR_PICKER");
    if (isInternalLane(uid))
        return {new PickerActionObject(colour, picker, QString())};
    return {new PickerActionObject(tr("Rename List"), QStringLiteral("RENAME_LIST"), QString()),
            new PickerActionObject(QString(), QStringLiteral("-"), QString()),
            new PickerActionObject(colour, picker, QString::number(colorIdForSwimLane(uid))),
            new PickerActionObject(QString(), QStringLiteral("-"), QString()),
            new PickerActionObject(tr("Complete all Tasks in List"), QStringLiteral("COMPLETE_ALL"), QString()),
            new PickerActionObject(QString(), QStringLiteral("-"), QString()),
            new PickerActionObject(tr("Delete List"), QStringLiteral("REMOVE_LIST"), QString())};
}

// Other actions are ignored. A colour choice arrives through
// kanbanShowOptionsForSwimLanePickerColorSelectionChanged instead.
void AIActionMapWidget::kanbanShowOptionsForSwimLanePickerSelectionChanged(const QString &action,
                                                                           const QString &swimlaneUID)
{
    if (action == QLatin1String("COMPLETE_ALL"))
        kanbanCompleteTasksInSwimLane(swimlaneUID);
    else if (action == QLatin1String("REMOVE_LIST"))
        removeKanbanSwimLane(swimlaneUID, QString());
    else if (action == QLatin1String("RENAME_LIST"))
        editKanbanSwimLaneLabel(swimlaneUID, QString());
}

// The backlog and the add-list lane have no stored colour to change.
void AIActionMapWidget::kanbanShowOptionsForSwimLanePickerColorSelectionChanged(int index,
                                                                                const QString &swimlaneUID)
{
    if (isInternalLane(swimlaneUID) || !boardIsWritable(_currentProjectUID))
        return;
    // The item is recoloured after the model has accepted the value, so a refused colour does not
    // appear on the board.
    if (!_model->setSwimLaneColorIdForSwimLaneUID(swimlaneUID, index))
        return;
    if (QQuickItem *lane = kanbanSwimLaneForSwimLaneUID(swimlaneUID))
        setOnItem(lane, KanbanSwimLaneFrame::kBackgroundColorId, index);
}

// --- tasks in lanes ---

void AIActionMapWidget::addTaskInSwimLane(const QString &swimLaneUID, const QString &projectUID, const QString &title,
                                          QQuickItem *item, bool autoStartEdit)
{
    const QString project = projectUID.isEmpty() ? _currentProjectUID : projectUID;
    if (!boardIsWritable(project))
        return;
    QQuickItem *content = laneContent(item);
    KanbanLanes::ShowLane showLane;
    // The callback holds swimLaneUID and project by reference, so it may run during the addTask
    // call below but must not be kept beyond it. Without a lane content, showLane stays empty.
    if (content) {
        // The lane is rebuilt with the new task before its order is written.
        showLane = [this, item, content, &swimLaneUID, &project](QStringList &shown) {
            ActionModel *model = createLaneModel(item, swimLaneUID, project, true);
            // False tells addTask that the lane could not be shown, and shown is then left as it
            // was.
            if (!model)
                return false;
            setOnItem(item, KanbanSwimLaneFrame::kLabel, model->getSwimLaneNameForSwimLaneUID(swimLaneUID, true));
            buildLaneCards(model, item, content);
            if (PanelRows *lane = m_laneBands.rowsOf(content))
                m_laneBands.keep(*lane);
            layoutKanbanSwimLaneForNodeInContainer(content);
            // The UIDs are collected after the cards are rebuilt and laid out, so shown follows
            // the lane's new rows and not the earlier ones.
            if (const SceneRows *cards = panelRows(content)) {
                for (int i = 0; i < cards->count(); ++i)
                    shown << cards->at(i).uid;
            }
            return true;
        };
    }
    const KanbanLanes::Outcome added = KanbanLanes(_model).addTask(swimLaneUID, project, title, showLane);
    if (!added.written)
        return;
    const QString newUID = added.createdTask;
    emit itemCountInListChanged(project, QString());
    if (autoStartEdit) {
        // edit() takes no task, so the new one has to be selected first.
        selectItemByUID(newUID, false);
        edit();
    }
}

void AIActionMapWidget::moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                                   const QString &moveFromSwimLaneUID)
{
    Q_UNUSED(moveFromSwimLaneUID)
    if (!_model || KDHelper::isTaskReadOnly(_model, taskuid))
        return;
    // A failed write is logged, yet the views below are still refreshed.
    if (!_model->setSwimLaneForTaskUID(moveToSwimLaneUID, taskuid))
        qCDebug(lcScene) << "moveAIItemToKanbanSwimLane: not written" << taskuid;
    if (_mapStyle == ViewStyle::Kanban)
        kanbanSwimLaneAssignmentChanged(QString());
    // The inspector may be showing a different task from the moved one, so the UID to reload is
    // read from the inspector itself.
    if (QQuickItem *inspector = itemWithName(MapExtInspector::kObject))
        reloadTask(readOnItem(inspector, TaskItem::kItemUID).toString());
}

// The whole board is reloaded whatever task changed, which is why callers may pass an empty UID.
void AIActionMapWidget::kanbanSwimLaneAssignmentChanged(const QString &uid)
{
    Q_UNUSED(uid)
    reloadKanbanBoard(true);
}
