#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskmoves.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/drag/dragformats.h"
#include "views/map/drag/dropsegment.h"
#include "views/undoredoobject.h"

#include <QQuickItem>
#include <QTimer>

using namespace MapDocuments;

// Moving tasks by drop: onto, next to or below a row, to the top level of
// a list or a library project, a diagram node onto another, and a project
// onto the dashboard. The task-moves service writes each drop, and only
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
    TaskDrop drop;
    drop.uid = itemUID;
    drop.parent = newParent;
    drop.project = dropProject;
    drop.reference = dropUID;
    drop.orderPosition = DropSegment::manualOrderPosition(segment, !dropUID.isEmpty());
    drop.moves = !(model->currentLoadflag() == ListKind::Context
                   || (isInternal(list) && !list.startsWith(QLatin1String("INTERNAL REVIEW"))));
    drop.subtasksFollow = projectUID != dropProject || !onNode;
    const TaskMoveOutcome moved = TaskMoves(model).dropTask(drop);
    if (!moved.written)
        return;
    if (drop.moves)
        recordMove(itemUID, moved);
    emit itemCountInListChanged(QString(), dropProject);
    if (projectUID != dropProject)
        emit itemCountInListChanged(QString(), projectUID);
    finishDrop(moved.modelReloaded);
}

void AIActionMapWidget::recordMove(const QString &uid, const TaskMoveOutcome &moved)
{
    auto *record = new UndoRedoObject(UndoRecordKind::Parent, uid, kParentField, moved.oldParents.value(0),
                                      moved.newParents.value(0), this);
    record->setProjectUIDs(moved.oldProjects, moved.newProjects);
    emit undoableActionTriggered(record);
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
    const TaskMoveOutcome moved = TaskMoves(model).moveTasksToProject(uids, projectUID);
    if (!moved.written)
        return;
    // Each list the tasks left is recounted once, the destination last.
    QStringList left = moved.oldProjects;
    left.removeDuplicates();
    left.removeAll(projectUID);
    for (const QString &project : qAsConst(left))
        emit itemCountInListChanged(QString(), project);
    auto *record = new UndoRedoObject(UndoRecordKind::Parents, projectUID, kParentField, moved.oldParents,
                                      moved.uids, this, moved.newParents);
    record->setProjectUIDs(moved.oldProjects, moved.newProjects);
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
// top level of its project. As a drop on a row of the list, it makes an
// undo record, recounts the projects it touched and reads the moved rows
// again before the view is rebuilt.
void AIActionMapWidget::reparentDroppedNode(QQuickItem *node, const QString &targetUID, const QString &targetProject)
{
    const QString uid = textOf(node, TaskItem::kItemUID);
    if (!_model || targetUID.isEmpty())
        return;
    const QString parent = isInternal(targetUID) ? QString() : targetUID;
    const QString sourceProject = textOf(node, TaskItem::kItemProjectUID);
    const bool subtasksFollow = sourceProject != targetProject;
    const TaskMoveOutcome moved = TaskMoves(_model).reparentTask(uid, parent, targetProject, subtasksFollow);
    if (!moved.written)
        return;
    recordMove(uid, moved);
    emit itemCountInListChanged(QString(), targetProject);
    if (subtasksFollow)
        emit itemCountInListChanged(QString(), sourceProject);
    finishDrop(moved.modelReloaded);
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
    m_dragOver.setTarget(nullptr);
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
