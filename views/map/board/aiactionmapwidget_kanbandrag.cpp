/*
 * Card and lane drags follow one pattern: start and stop handlers keep the dragged UID and lock
 * the list scroll, move handlers shift items on screen without writing, and drop handlers work out
 * the arrangement again from the final pointer position before storing it. laneSlotsFor gives that
 * arrangement for lanes, and stackOf gives it for cards. _dragOverSwimLaneContent carries the last
 * hovered lane from one card move to the next, until a layout call outside the drag clears it. The
 * reload after a drop does not depend on a successful write.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/documentnames.h"
#include "views/map/board/lanedragslots.h"
#include "views/map/board/swimlaneslots.h"
#include "views/undoredoobject.h"

#include <QQuickItem>

using namespace MapDocuments;

// Dragging cards and lanes on the kanban board: the lanes make room while
// the pointer moves, and a drop writes the new lane of the card with the
// task orders of the lanes it touched, or the project's lane order, through
// KanbanLanes; the board is rebuilt 1 ms later. A card that changed lanes
// stacks an undo record of its lane.

namespace {
using namespace SpecialLists;

const int kRebuildDelay = 1;
const double kEdgeZone = 42;

// Null goes in and comes out as null, so calls can be chained and checked once at the end. The
// QObject parent is used, not the visual parentItem(), and a parent that is no QQuickItem also
// gives null.
QQuickItem *parentItemOf(const QObject *object)
{
    return object ? qobject_cast<QQuickItem *>(object->parent()) : nullptr;
}
}

// The UID kept here is what draggedCardUID reports to the lanes' bands. dragStopForKanbanNode has
// to follow, or the UID and the scroll lock outlive the drag.
void AIActionMapWidget::dragStartForKanbanNode(const QString &nodeUID)
{
    _kanbanDragNodeUID = nodeUID;
    lockScrollInList();
}

void AIActionMapWidget::dragStopForKanbanNode()
{
    _kanbanDragNodeUID.clear();
    unlockScrollInList();
}

void AIActionMapWidget::dragStartForKanbanSwimLane(const QString &swimLaneUID)
{
    _kanbanDragSwimLaneUID = swimLaneUID;
    lockScrollInList();
}

void AIActionMapWidget::dragStopForKanbanSwimLane()
{
    _kanbanDragSwimLaneUID.clear();
    unlockScrollInList();
}

// --- layout while dragging ---

LaneDragSlots AIActionMapWidget::laneSlotsFor(QQuickItem *swimLaneView, int dragX, bool inDrag) const
{
    LaneDragSlots::Drag drag;
    // value(0) gives null on a board without lanes, and the first slot then starts at 0.
    const QQuickItem *backlog = _kanbanswimlanemap.value(0);
    drag.firstX = backlog ? int(backlog->x()) : 0;
    drag.count = _kanbanswimlanemap.size();
    // A view that is not one of the board's lanes gives -1 here.
    drag.dragged = _kanbanswimlanemap.indexOf(swimLaneView);
    // The pointer comes in view coordinates, while lanes are placed in map coordinates without the
    // inset. With dragX 500, an inset of 20 and a scroll offset of 300, dropX is 780.
    drag.dropX = dragX - leftMapInset() + mapOffset(MapScrollView::kMapX);
    drag.inDrag = inDrag;
    drag.pitch = SwimLaneSlots::pitch({_laneWidth, _laneSpacing});
    return LaneDragSlots::arrange(drag);
}

// One move can lay out three lanes: the card's own lane, the lane the pointer has just left and
// the lane now under it.
void AIActionMapWidget::layoutKanbanSwimLaneForNode(QQuickItem *itemView, bool inDragOperation, int dragX, int dragY)
{
    QQuickItem *container = parentItemOf(itemView);
    // A card being made takes its height into the plan itself.
    if (m_laneBands.passRunning() || !container || readOnItem(container, SwimLaneContent::kUid).toString().isEmpty())
        return;
    // These positions still include the insets, as the card layout takes them. The insets and the
    // top bar come off just for the lane lookup below.
    const int x = dragX + mapOffset(MapScrollView::kMapX);
    const int y = dragY + mapOffset(MapScrollView::kMapY);
    layoutKanbanSwimLaneForNodeInContainer(container, itemView, inDragOperation, x, y);
    if (!inDragOperation) {
        // The drag is over, so the hovered lane is laid out without a gap and then forgotten. A
        // pointer kept here would make the next drag start with a stale lane.
        if (_dragOverSwimLaneContent) {
            layoutKanbanSwimLaneForNodeInContainer(_dragOverSwimLaneContent, itemView, false, x, y);
            _dragOverSwimLaneContent = nullptr;
        }
        return;
    }
    QQuickItem *lane = kanbanSwimLaneAtPos(x - leftMapInset(), y - _topBarBottom() - topMapInset());
    // Between lanes the method stops, and the last hovered lane stays remembered so that it can be
    // closed later.
    if (!lane)
        return;
    QQuickItem *content = laneContent(lane);
    // The lane the pointer left closes its gap.
    if (_dragOverSwimLaneContent && _dragOverSwimLaneContent != content)
        layoutKanbanSwimLaneForNodeInContainer(_dragOverSwimLaneContent, itemView, true, x, y);
    if (content) {
        layoutKanbanSwimLaneForNodeInContainer(content, itemView, true, x, y);
        _dragOverSwimLaneContent = content;
    }
}

void AIActionMapWidget::layoutKanbanSwimLaneForSwimLane(QQuickItem *swimLaneView, bool inDragOperation, int dragX,
                                                        int dragY)
{
    Q_UNUSED(dragY)
    if (_kanbanSwimLaneLayoutRunning || !swimLaneView || _kanbanswimlanemap.size() < 2
        || readOnItem(swimLaneView, KanbanSwimLaneFrame::kUid).toString().isEmpty())
        return;
    // Moving a lane can set off handlers that ask for this layout again. The flag makes such a
    // nested call return at once.
    _kanbanSwimLaneLayoutRunning = true;
    const LaneDragSlots arranged = laneSlotsFor(swimLaneView, dragX, inDragOperation);
    // xs runs parallel to _kanbanswimlanemap, and a negative entry leaves its lane where it is.
    for (int i = 0; i < arranged.xs.size(); ++i) {
        QQuickItem *lane = _kanbanswimlanemap.at(i);
        if (lane && arranged.xs.at(i) >= 0)
            lane->setX(arranged.xs.at(i));
    }
    _kanbanSwimLaneLayoutRunning = false;
}

void AIActionMapWidget::dragScrollKanbanSwimLaneTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode,
                                                        bool adjustX, bool adjustY, bool useRelativePositionInMap)
{
    // The node itself must report a drag, so other position changes do not scroll the map.
    if (!node || !readOnItem(node, TaskNode::kInDragOperation).toBool())
        return;
    DragScrollStep::NodeDrag drag;
    dragScrollMove(node, x, y, adjustDragNode, adjustX, adjustY, useRelativePositionInMap, kEdgeZone, drag);
}

// --- drops ---

// The card drop on one lane as the lane showed it: the lane's cards, made
// or not, with the dropped one in the gap. The add-list lane takes no card.
KanbanLanes::LaneCards AIActionMapWidget::dropInLane(QQuickItem *container, QQuickItem *itemView, int dragX,
                                                     int dragY, bool *placed) const
{
    *placed = false;
    KanbanLanes::LaneCards lane;
    lane.laneUID = readOnItem(container, SwimLaneContent::kUid).toString();
    // The empty result still goes into the caller's list, so callers have to judge by placed.
    if (lane.laneUID.isEmpty() || lane.laneUID == InternalAddList)
        return {};
    QVector<CardStack::Card> cards;
    const CardStack stack = stackOf(container, itemView, true, dragX, dragY, cards);
    const QString uid = readOnItem(itemView, TaskItem::kItemUID).toString();
    *placed = stack.placesDragged() && !uid.isEmpty();
    // shown keeps the sequence stackOf filled in, while order below is the sequence with the
    // dropped card in its gap.
    for (const CardStack::Card &card : qAsConst(cards))
        lane.shown << card.uid;
    lane.placed = *placed ? uid : QString();
    lane.order = stack.order(cards, lane.placed);
    return lane;
}

// Takes coordinates that already include the scroll offset, since none is added here.
void AIActionMapWidget::dropItemOnKanbanSaveSwimLaneSortOrder(QQuickItem *container, QQuickItem *itemView, int dragX,
                                                              int dragY)
{
    if (!container || !itemView || !boardIsWritable(_currentProjectUID))
        return;
    bool placed = false;
    const KanbanLanes::LaneCards lane = dropInLane(container, itemView, dragX, dragY, &placed);
    if (!KanbanLanes(_model).dropCards(_currentProjectUID, {lane}).written)
        qCDebug(lcScene) << "dropItemOnKanbanSaveSwimLaneSortOrder: not written";
}

void AIActionMapWidget::dropItemOnKanban(int x, int y, QQuickItem *dropSource, const QString &itemUID,
                                         const QString &projectUID)
{
    Q_UNUSED(itemUID)
    Q_UNUSED(projectUID)
    QQuickItem *itemView = parentItemOf(dropSource);
    // The drop source sits in the card and the card in the lane's content. This one check covers a
    // break anywhere in that chain.
    QQuickItem *source = parentItemOf(itemView);
    if (!source)
        return;
    x += mapOffset(MapScrollView::kMapX);
    y += mapOffset(MapScrollView::kMapY);
    QQuickItem *lane = kanbanSwimLaneAtPos(x - leftMapInset(), y - _topBarBottom() - topMapInset());
    QQuickItem *target = laneContent(lane);
    // A drop in the card's own lane must not enter the same lane twice.
    if (target == source)
        target = nullptr;
    if (boardIsWritable(_currentProjectUID)) {
        // A card that lands in no lane keeps its place: nothing is written.
        bool inSource = false;
        bool inTarget = false;
        // The source lane comes along even when the card has left it, so both lanes' orders go
        // into one write.
        QVector<KanbanLanes::LaneCards> lanes{dropInLane(source, itemView, x, y, &inSource)};
        if (target)
            lanes << dropInLane(target, itemView, x, y, &inTarget);
        if (inSource || inTarget) {
            const KanbanLanes::Outcome dropped = KanbanLanes(_model).dropCards(_currentProjectUID, lanes);
            if (!dropped.written)
                qCDebug(lcScene) << "dropItemOnKanban: not written";
            // The old lane comes from the outcome and the new one is read back from the model, so
            // this has to run after dropCards.
            for (int i = 0; i < dropped.tasks.size(); ++i)
                emit undoableActionTriggered(new UndoRedoObject(UndoRecordKind::Lane, dropped.tasks.at(i),
                                                                QStringLiteral("kanban_uid"),
                                                                dropped.fromLanes.value(i),
                                                                _model->getSwimLaneUIDForTaskUID(dropped.tasks.at(i)),
                                                                this));
        }
    }
    // The timer fires from the event loop, so the drop handler returns and the selection is
    // cleared before the items are rebuilt.
    QTimer::singleShot(kRebuildDelay, this, [this] { reloadKanbanBoard(true); });
    deselectAll();
}

void AIActionMapWidget::dropSwimLaneOnKanban(int dragX, int dragY, QQuickItem *dropSource,
                                             const QString &swimLaneUID)
{
    Q_UNUSED(dragY)
    QQuickItem *laneView = parentItemOf(dropSource);
    if (!laneView || swimLaneUID.isEmpty())
        return;
    const LaneDragSlots arranged = laneSlotsFor(laneView, dragX, true);
    const int dragged = _kanbanswimlanemap.indexOf(laneView);
    QStringList order;
    // With arranged.order 0, 2, 1 and lane 2 dragged, the list becomes the UID of lane 0,
    // swimLaneUID, then the UID of lane 1. The dragged lane's item is not moved here.
    for (int index : arranged.order) {
        QQuickItem *lane = index == dragged ? nullptr : _kanbanswimlanemap.value(index);
        order << (index == dragged ? swimLaneUID : readOnItem(lane, KanbanSwimLaneFrame::kUid).toString());
        if (lane && arranged.xs.value(index, -1) >= 0)
            lane->setX(arranged.xs.at(index));
    }
    // A read-only project skips the write without a log line. The reload below still follows.
    if (boardIsWritable(_currentProjectUID) && !KanbanLanes(_model).writeLaneOrder(_currentProjectUID, order).written)
        qCDebug(lcScene) << "dropSwimLaneOnKanban: not written" << swimLaneUID;
    QTimer::singleShot(kRebuildDelay, this, [this] { reloadKanbanBoard(true); });
}
