#include "views/map/aiactionmapwidget.h"

#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/dragformats.h"
#include "views/map/dropsegment.h"
#include "views/undoredoobject.h"

#include <QQuickItem>
#include <QTimer>

using namespace MapDocuments;

// Moving tasks by drop: onto, next to or below a row, to the top level of
// a list or a library project, a diagram node onto another, and a project
// onto the dashboard. Each drop is written in one transaction, and only
// for tasks whose own project and destination may be written.

namespace {
using namespace SpecialLists;

const int kReloadDelay = 50;
const int kHandOffDelay = 50;
const QString kParentField = QStringLiteral("super_uid");

QString textOf(const QQuickItem *node, const char *property)
{
    return node ? node->property(property).toString() : QString();
}

// The same rows, whatever their order, leaving out the moved task.
bool sameRowsBesides(QStringList rows, QStringList others, const QString &moved)
{
    rows.removeAll(moved);
    others.removeAll(moved);
    rows.sort();
    others.sort();
    return rows == others;
}
}

// The guard of every drop that writes: none into a read-only shared
// project, none of a task out of one.
QStringList AIActionMapWidget::droppableTasks(ActionModel *model, const QStringList &uids,
                                              const QString &destinationProject) const
{
    if (!model || KDHelper::isProjectReadOnly(model, false, destinationProject))
        return {};
    return KDHelper::tasksOfWritableProjects(model, uids);
}

// The task under parent in project (none: it keeps its project); with
// subtasksFollow its subtasks go to project too, and the model reloads
// when reloadModel is set. Part of the caller's transaction.
bool AIActionMapWidget::writeDroppedTask(ActionModel *model, const QString &uid, const QString &parent,
                                         const QString &project, bool subtasksFollow, bool reloadModel)
{
    if (!model->setSuperUIDForUID(parent, uid, project, true))
        return false;
    if (!subtasksFollow || project.isEmpty())
        return true;
    const QStringList subtasks = model->getSubtasksUIDListForTaskUID(uid, QString());
    if (subtasks.isEmpty())
        return true;
    return reloadModel ? model->setProjectUIDForUIDList(project, subtasks, false)
                       : model->writeProjectUIDForUIDList(project, subtasks);
}

void AIActionMapWidget::dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID,
                                      const QString &projectUID, int modelType)
{
    Q_UNUSED(dragNode)
    if (_readOnly)
        return;
    if (_mapStyle == ViewStyle::Kanban) {
        emit itemCountInListChanged(QString(), projectUID);
        reloadAfterDrag();
        return;
    }
    if ((modelType != 0 && modelType != 1) || itemUID.isEmpty() || !_model)
        return;
    ActionModel *model = _model;
    const QString list = model->currentProjectUID();
    const bool flatList = isInternal(list) || model->currentLoadflag() == ListKind::Context;

    QQuickItem *node = nodeAtPos(QPoint(x, y), false, nullptr);
    const bool onNode = node && (x >= 0 || y >= 0);
    int segment = DropSegment::None;
    QString dropUID;
    QString dropProject = projectUID;
    QString newParent;
    if (onNode) {
        segment = getDropSegmentForNode(node, x, y);
        dropUID = textOf(node, TaskItem::kItemUID);
        dropProject = textOf(node, TaskItem::kItemProjectUID);
        // No task becomes a child in a perspective or a context list.
        if (flatList && segment == ActionModel::DroppedOnNodeSegmentBelow)
            segment = ActionModel::DroppedOnNodeSegmentOnTop;
        if (dropUID != itemUID) {
            if (dropUID == InternalRecentlyCompleted)
                dropProject = projectUID;
            if (isInternal(dropUID))
                dropUID.clear();
        }
        if (dropProject.isEmpty())
            dropProject = GlobalInbox;
        // Onto itself or below itself; the walk survives parent loops.
        if (KDHelper::isTaskOrAncestorOf(model, itemUID, dropUID))
            return;
        if (segment == ActionModel::DroppedOnNodeSegmentBelow)
            newParent = dropUID;
        else if (!dropUID.isEmpty())
            newParent = model->getSuperUIDForUID(dropUID);
    }
    if (droppableTasks(model, {itemUID}, dropProject).isEmpty())
        return;

    const bool moves = !(model->currentLoadflag() == ListKind::Context
                         || (isInternal(list) && !list.startsWith(QLatin1String("INTERNAL REVIEW"))));
    const QString oldParent = model->getSuperUIDForUID(itemUID);
    const QString oldProject = model->getProjectUIDForUID(itemUID);
    const bool subtasksFollow = projectUID != dropProject || !onNode;
    const bool sorted = KDHelper::isManuallySorted(model);
    const int position = DropSegment::manualOrderPosition(segment, !dropUID.isEmpty());
    // The order is built from the rows as shown. Subtasks that change
    // project may change the rows of a flat list; then it is built from the
    // rows after the move, which costs a second reload.
    const bool subtreeMoves = sorted && moves && subtasksFollow && model->hasSubtasks(itemUID);
    bool orderFromMovedRows = subtreeMoves && model->isGroupedByProject();
    const QStringList shownRows = subtreeMoves ? model->manualOrderRowUIDs(dropUID, position) : QStringList();
    bool modelReloaded = false;
    for (;;) {
        SqlTransaction transaction(model->database());
        if (moves && !writeDroppedTask(model, itemUID, newParent, dropProject, subtasksFollow, false))
            return;
        if (orderFromMovedRows)
            model->reloadItems();
        if (sorted)
            KDHelper::storeManualOrder(model, KDHelper::manualOrderKey(model, dropProject), newParent, {itemUID},
                                       dropUID, position);
        if (subtreeMoves) {
            model->reloadItems();
            modelReloaded = true;
            if (!orderFromMovedRows
                && !sameRowsBesides(model->manualOrderRowUIDs(dropUID, position), shownRows, itemUID)) {
                transaction.rollback();
                orderFromMovedRows = true;
                continue;
            }
        }
        if (!transaction.commit())
            return;
        break;
    }
    if (moves) {
        auto *record = new UndoRedoObject(UndoRecordKind::Parent, itemUID, kParentField, oldParent,
                                          model->getSuperUIDForUID(itemUID), this);
        record->setProjectUIDs({oldProject}, {model->getProjectUIDForUID(itemUID)});
        emit undoableActionTriggered(record);
    }
    emit itemCountInListChanged(QString(), dropProject);
    if (projectUID != dropProject)
        emit itemCountInListChanged(QString(), projectUID);
    finishDrop(modelReloaded);
}

void AIActionMapWidget::dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                                    const QString &projectUID, int modelType)
{
    if (projectUID.isEmpty()) {
        if (_readOnly)
            return;
        deselectAll(QString());
        queueDropHandOff(DragFormats::moveTasksDrop(count, uids), QPointF(x, y), Qt::MoveAction, kHandOffDelay,
                         DropOverrides());
        return;
    }
    if ((modelType != 0 && modelType != 1) || !_model)
        return;
    ActionModel *model = _model;
    const QStringList moving = droppableTasks(model, uids, projectUID);
    if (moving.isEmpty())
        return;
    const QStringList oldParents = KDHelper::valuesInOrder(moving, model->getSuperUIDsForUIDs(moving));
    const QStringList oldProjects = KDHelper::valuesInOrder(moving, model->getProjectUIDsForUIDs(moving));
    {
        SqlTransaction transaction(model->database());
        if (!KDHelper::writeTaskMoves(model, moving, QString(), projectUID) || !transaction.commit())
            return;
    }
    const QStringList newParents = KDHelper::valuesInOrder(moving, model->getSuperUIDsForUIDs(moving));
    const QStringList newProjects = KDHelper::valuesInOrder(moving, model->getProjectUIDsForUIDs(moving));
    // Each list the tasks left is recounted once, the destination last.
    QStringList left = oldProjects;
    left.removeDuplicates();
    left.removeAll(projectUID);
    for (const QString &project : qAsConst(left))
        emit itemCountInListChanged(QString(), project);
    auto *record
        = new UndoRedoObject(UndoRecordKind::Parents, projectUID, kParentField, oldParents, moving, this, newParents);
    record->setProjectUIDs(oldProjects, newProjects);
    emit undoableActionTriggered(record);
    emit itemCountInListChanged(QString(), projectUID);
    reloadAfterDrag();
}

void AIActionMapWidget::dropNodeAt(QQuickItem *node, int x, int y, bool adjustNodeDelta)
{
    if (_readOnly || !node || textOf(node, TaskItem::kItemUID).isEmpty())
        return;
    const QPoint point = adjustNodeDelta ? QPoint(x + int(node->x()), y + int(node->y())) : QPoint(x, y);
    QQuickItem *target = nodeAtPos(point, false, nullptr);
    if (!target)
        return;
    reparentDroppedNode(node, textOf(target, TaskItem::kItemUID), textOf(target, TaskItem::kItemProjectUID));
}

void AIActionMapWidget::dropNodeOnNode(QQuickItem *node, const QString &droponuid, const QString &droponprojectuid)
{
    if (_readOnly || !node)
        return;
    reparentDroppedNode(node, droponuid, droponprojectuid);
}

// The dragged node's task goes below the target's; a header stands for the
// top level of its project.
void AIActionMapWidget::reparentDroppedNode(QQuickItem *node, const QString &targetUID, const QString &targetProject)
{
    const QString uid = textOf(node, TaskItem::kItemUID);
    ActionModel *model = _model;
    if (!model || uid.isEmpty() || targetUID.isEmpty() || targetUID == uid
        || KDHelper::isTaskOrAncestorOf(model, uid, targetUID)
        || droppableTasks(model, {uid}, targetProject).isEmpty())
        return;
    const QString parent = isInternal(targetUID) ? QString() : targetUID;
    {
        SqlTransaction transaction(model->database());
        if (!writeDroppedTask(model, uid, parent, targetProject,
                              textOf(node, TaskItem::kItemProjectUID) != targetProject)
            || !transaction.commit())
            return;
    }
    scheduleDropReload();
}

void AIActionMapWidget::dropProjectOnMap(int x, int y, const QString &uri)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (_model && _model->currentProjectUID() == InternalProjectDashboard)
        addProjectToDashboard(uri, 0);
}

void AIActionMapWidget::reloadAfterDrag()
{
    finishDrop(false);
}

// The scene follows the reloaded model; a drop's own writes may have
// reloaded the shown list's model already.
void AIActionMapWidget::finishDrop(bool listModelReloaded)
{
    const bool dashboard = _currentProjectUID == InternalProjectDashboard;
    ActionModel *model = dashboard ? modelForCurrentPanel() : _model.data();
    if (model && (dashboard || !listModelReloaded))
        model->reloadItems();
    _dropTargetNode = nullptr;
    scheduleDropReload();
}

void AIActionMapWidget::scheduleDropReload()
{
    QTimer::singleShot(kReloadDelay, this, &AIActionMapWidget::reloadOneViewFirst);
}

// The rebuild after a drop makes one view's worth of rows for the frame
// that shows the drop; the margin follows in the frames after it.
void AIActionMapWidget::reloadOneViewFirst()
{
    makeOneViewAtOnce(true);
    reload();
    makeOneViewAtOnce(false);
}
