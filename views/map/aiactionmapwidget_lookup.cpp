/*
 * Turns points, model rows and uids into node items, and moves the map's view. A point lookup may
 * first add the scroll offset; then scannedBoxes gives one box per position, NodeScan picks a
 * position, and nodeAtPosition turns it into an item. Positions are what the steps share, so the
 * boxes must keep the order of _nodemap. Index and uid lookups ask the panel bands or the planned
 * list rows where those are in use, and otherwise walk _nodemap. A const lookup can still make the
 * row it finds.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/documentnames.h"
#include "views/map/nodescan.h"

#include <QQuickItem>

using namespace MapDocuments;

// Finding node items by place, row or uid, and scrolling the map (and a
// kanban lane) so that a node shows.

namespace {

int numberOf(const QVariant &value)
{
    return int(value.toDouble());
}

// Null and ignored nodes still get a box, marked skip, so that box i always belongs to node i and
// a scan's result can be used as a position.
QVector<NodeScan::Box> boxesOf(const QList<QQuickItem *> &nodes, const QQuickItem *ignoreNode)
{
    QVector<NodeScan::Box> boxes;
    boxes.reserve(nodes.size());
    for (const QQuickItem *node : nodes) {
        NodeScan::Box box;
        box.skip = !node || node == ignoreNode;
        if (node) {
            box.x = node->x();
            box.y = node->y();
            box.width = node->width();
            box.height = node->height();
        }
        boxes << box;
    }
    return boxes;
}

// The column is not compared, so indexes of two cells in one row match. Without the validity test
// two invalid indexes would match too, since both have row -1 and no parent.
bool sameRow(const QModelIndex &a, const QModelIndex &b)
{
    return a.isValid() && a.parent() == b.parent() && a.row() == b.row();
}
}

// Turns a point of the visible area into a point of the map: with the map scrolled to 300, 40 the
// point 10, 20 becomes 310, 60. Without a scroll view the point comes back unchanged.
QPoint AIActionMapWidget::adjustPointByScrollPosition(QPoint pos) const
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView)
        return pos;
    return pos
        + QPoint(numberOf(invokeOnItem(scrollView, MapScrollView::kMapX)),
                 numberOf(invokeOnItem(scrollView, MapScrollView::kMapY)));
}

QPoint AIActionMapWidget::displaced(QPoint pos, bool adjustScrollViewDisplacement) const
{
    return adjustScrollViewDisplacement ? adjustPointByScrollPosition(pos) : pos;
}

// The hidden root of the list is no answer.
int AIActionMapWidget::firstScannedNode() const
{
    return _mapStyle == ViewStyle::Tree ? 1 : 0;
}

void AIActionMapWidget::centerOn(int x, int y)
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView || !_sceneRoot)
        return;
    const int mapWidth = numberOf(invokeOnItem(scrollView, MapScrollView::kMapWidth));
    const int mapHeight = numberOf(invokeOnItem(scrollView, MapScrollView::kMapHeight));
    // The scene root's size stands for the visible area, and the map's own size goes along as the
    // third value.
    invokeOnItem(scrollView, MapScrollView::kMapSetX, {NodeScan::centred(x, int(_sceneRoot->width()), mapWidth)});
    invokeOnItem(scrollView, MapScrollView::kMapSetY, {NodeScan::centred(y, int(_sceneRoot->height()), mapHeight)});
}

void AIActionMapWidget::scrollToTopCorner()
{
    invokeOnItem(MapScrollView::kObject, MapScrollView::kMapGoToTopCorner);
}

// Unlike centerOn, the point itself becomes the scroll offset, with no calculation or limit
// applied here.
void AIActionMapWidget::cornerOn(int x, int y)
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView)
        return;
    invokeOnItem(scrollView, MapScrollView::kMapSetX, {x});
    invokeOnItem(scrollView, MapScrollView::kMapSetY, {y});
}

void AIActionMapWidget::ensureVisible(QQuickItem *node)
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!node || !scrollView)
        return;
    int x = int(node->x());
    int y = int(node->y());
    const int w = int(node->width());
    const int h = int(node->height());
    // A card scrolls inside its lane; the map only has to show the lane.
    QObject *lane = _mapStyle == ViewStyle::Kanban ? node->parent() : nullptr;
    // The lane is scrolled first, then replaces the card's position for the map's scroll below.
    if (lane) {
        const int laneY = numberOf(lane->property(SwimLaneContent::kKanbanSwimLaneContentY));
        const int visible = numberOf(lane->property(SwimLaneContent::kKanbanSwimLaneContentVisibleHeight));
        // Compares the card's lower edge with the lane's. With y 500, h 80, laneY 0 and visible
        // 400, 580 lies past 400, so the lane moves to 580 - 400 + 100 = 280 and the card ends 100
        // above the lane's lower edge.
        if (y + h > laneY + visible)
            lane->setProperty(SwimLaneContent::kKanbanSwimLaneContentY, y + h - visible + 100);
        // From here x is the lane's place on the map and y its top; w and h remain the card's.
        x = numberOf(lane->property(SwimLaneContent::kKanbanSwimLaneX));
        y = 0;
    }
    const int mapX = numberOf(invokeOnItem(scrollView, MapScrollView::kMapX));
    const int mapY = numberOf(invokeOnItem(scrollView, MapScrollView::kMapY));
    const int mapWidth = numberOf(invokeOnItem(scrollView, MapScrollView::kMapWidth));
    const int mapHeight = numberOf(invokeOnItem(scrollView, MapScrollView::kMapHeight));
    const int viewWidth = numberOf(scrollView->property(MapScrollView::kViewportWidth));
    const int viewHeight = numberOf(scrollView->property(MapScrollView::kViewportHeight));
    // Filled in by scrollTarget and used only when that returns true, so one variable serves both
    // directions. A tree is not scrolled sideways.
    int target = 0;
    if (_mapStyle != ViewStyle::Tree && NodeScan::scrollTarget(x, w, mapX, viewWidth, mapWidth, target))
        invokeOnItem(scrollView, MapScrollView::kMapSetX, {target});
    if (NodeScan::scrollTarget(y, h, mapY, viewHeight, mapHeight, target))
        invokeOnItem(scrollView, MapScrollView::kMapSetY, {target});
}

// A list answers from its rows' places, made or not; the row found is
// made.
QVector<NodeScan::Box> AIActionMapWidget::scannedBoxes(const QQuickItem *ignoreNode) const
{
    if (!rowsAreBanded())
        return boxesOf(allNodes(), ignoreNode);
    // A made row answers with its item's place, as in the other styles.
    QVector<NodeScan::Box> boxes = boxesOf(_nodemap, ignoreNode);
    // The plan and _nodemap run in step: row i of the plan, _nodemap.at(i) and boxes[i] must be
    // the same row, so _nodemap may not be shorter than the plan.
    for (int i = 0; i < rows().count(); ++i) {
        const SceneRows::Row &row = rows().at(i);
        NodeScan::Box &box = boxes[i];
        // A row without height and without an item keeps the skip mark boxesOf gave it.
        if (_nodemap.at(i) || row.height <= 0)
            continue;
        // boxesOf marked this row as skipped because it has no item yet; clearing the mark lets a
        // point find it.
        box.skip = false;
        box.x = row.x;
        box.y = row.y;
        // The row reaches from its own x to _maxX: 800 and 40 give 760. The lower bound keeps the
        // width from going negative.
        box.width = qMax(0, _maxX - row.x);
        box.height = row.height;
    }
    return boxes;
}

// Lookups that find nothing pass -1, which ends here as null, so callers need not test the
// position first.
QQuickItem *AIActionMapWidget::nodeAtPosition(int position) const
{
    if (position < 0)
        return nullptr;
    // The bands may have to make the item, which changes the widget; hence the const_cast here and
    // for list rows.
    if (panelsAreBanded())
        return const_cast<AIActionMapWidget *>(this)->shownPanelBands()->nodeAt(position);
    if (rowsAreBanded())
        return const_cast<AIActionMapWidget *>(this)->m_listBand.makeRowAt(position);
    // value() gives null for a position past the end, where at() would not allow it.
    return _nodemap.value(position);
}

QQuickItem *AIActionMapWidget::nodeAtPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode) const
{
    return nodeAtPosition(NodeScan::at(scannedBoxes(ignoreNode), firstScannedNode(),
                                       displaced(pos, adjustScrollViewDisplacement)));
}

QQuickItem *AIActionMapWidget::nodeAbovePos(QPoint pos, bool adjustScrollViewDisplacement,
                                            QQuickItem *ignoreNode) const
{
    return nodeAtPosition(NodeScan::above(scannedBoxes(ignoreNode), firstScannedNode(),
                                          displaced(pos, adjustScrollViewDisplacement), _listRowSpacing));
}

QQuickItem *AIActionMapWidget::nodeBelowPos(QPoint pos, bool adjustScrollViewDisplacement,
                                            QQuickItem *ignoreNode) const
{
    return nodeAtPosition(NodeScan::below(scannedBoxes(ignoreNode), firstScannedNode(),
                                          displaced(pos, adjustScrollViewDisplacement), _listRowSpacing));
}

QList<QQuickItem *> AIActionMapWidget::nodesBetween(QPoint topPos, QPoint bottomPos,
                                                    bool adjustScrollViewDisplacement) const
{
    QList<QQuickItem *> nodes;
    // The scan finishes before the loop asks for items, so making a row cannot disturb the boxes
    // being scanned.
    const QVector<int> found = NodeScan::between(scannedBoxes(nullptr), firstScannedNode(),
                                                 displaced(topPos, adjustScrollViewDisplacement),
                                                 displaced(bottomPos, adjustScrollViewDisplacement));
    for (int i : found) {
        // Positions without an item are dropped, so the result can be shorter than found.
        if (QQuickItem *node = nodeAtPosition(i))
            nodes << node;
    }
    return nodes;
}

// liveIndexOf turns the node's kept index into an invalid one once the current model has been
// reset and the rows are older than that. Such a node then matches no index.
QModelIndex AIActionMapWidget::modelIndexOf(const QObject *node) const
{
    return liveIndexOf(readOnItem(node, TaskItem::kItemModelIndex).value<QModelIndex>());
}

QQuickItem *AIActionMapWidget::nodeForIndex(const QModelIndex &index, const QString &panelUID, ListKind loadflag) const
{
    if (!index.isValid())
        return nullptr;
    return nodeAtPosition(nodePositionForIndex(index, panelUID, loadflag, {}));
}

int AIActionMapWidget::nodePositionForIndex(const QModelIndex &index, const QString &panelUID, ListKind loadflag,
                                            const QVector<QModelIndex> &shown) const
{
    // Bands and list plan answer from their own records; only the remaining styles compare the
    // nodes one by one.
    if (!index.isValid())
        return -1;
    // A lane's card by its lane's model; a panel's row by its panel.
    if (panelsAreBanded())
        return shownPanelBands()->positionOf(index, panelUID, loadflag);
    if (rowsAreBanded())
        return listPositionOf(index);
    const int found = nodePositionIn(index, panelUID, loadflag, shown);
    // A caller's shown list matches the nodes as they stood when it was gathered, so a miss with
    // it is final.
    if (found >= 0 || !shown.isEmpty() || !buildIsPending())
        return found;
    allNodes();
    return nodePositionIn(index, panelUID, loadflag, shown);
}

int AIActionMapWidget::nodePositionIn(const QModelIndex &index, const QString &panelUID, ListKind loadflag,
                                      const QVector<QModelIndex> &shown) const
{
    // In these styles a node counts only if its panel and load flag match as well; elsewhere both
    // arguments are ignored.
    const bool panels = _mapStyle == ViewStyle::Dashboard || _mapStyle == ViewStyle::Eisenhower;
    for (int i = 0; i < _nodemap.size(); ++i) {
        const QQuickItem *node = _nodemap.at(i);
        if (!node)
            continue;
        if (panels
            && (node->property(TaskNode::kPanelUID).toString() != panelUID
                || ListKind(node->property(TaskNode::kLoadflag).toInt()) != loadflag))
            continue;
        // shown, when given, must hold an index for each position of _nodemap. It spares reading
        // the property from each node.
        if (sameRow(shown.isEmpty() ? modelIndexOf(node) : shown.at(i), index))
            return i;
    }
    return -1;
}

// A list's row by its task, among the task's own rows; an occurrence that
// has just become a task of its own is still planned under its series.
int AIActionMapWidget::listPositionOf(const QModelIndex &index) const
{
    const int own = rows().positionOf(uidOf(index), index);
    if (own >= 0)
        return own;
    const QString series = cellText(index, ActionModel::RepeatSuperUIDColumn);
    // A task without a series has no second name to be planned under, so the search ends with -1.
    return series.isEmpty() ? -1 : rows().positionOf(series, index);
}

// The plan's row of the index takes the task the row shows now.
void AIActionMapWidget::followTaskOfRow(const QModelIndex &index)
{
    const int position = rowsAreBanded() ? listPositionOf(index) : -1;
    const QString uid = uidOf(index);
    // If row 5 is planned under series S and its index now shows task T, listPositionOf misses T,
    // finds 5 through S, and the row is renamed to T. The next lookup hits at once. Position 0 and
    // a miss are left alone.
    if (position > 0 && rows().at(position).uid != uid)
        m_listBand.setRowUID(position, uid);
}

QQuickItem *AIActionMapWidget::nodeForUID(const QString &uid) const
{
    if (panelsAreBanded())
        return const_cast<AIActionMapWidget *>(this)->shownPanelBands()->nodeForUID(uid);
    if (_mapStyle == ViewStyle::Kanban)
        return nullptr;
    if (rowsAreBanded())
        return nodeAtPosition(rows().positionOf(uid));
    // The rows made so far first: the rest are made only for a task not
    // among them.
    QQuickItem *node = nodeForUIDIn(_nodemap, uid);
    if (!node && buildIsPending())
        node = nodeForUIDIn(allNodes(), uid);
    return node;
}

// The first pass reads the uid only where the name matches, to confirm it. The second covers nodes
// whose name differs from the task they show now, and skips those the first pass already refused.
// A uid that is nowhere in the list therefore costs a property read for each node.
QQuickItem *AIActionMapWidget::nodeForUIDIn(const QList<QQuickItem *> &nodes, const QString &uid) const
{
    // A node is named after its task when it is made: comparing names
    // spares reading a property of every node of a long list.
    for (QQuickItem *node : nodes) {
        if (node && node->objectName() == uid && readOnItem(node, TaskItem::kItemUID).toString() == uid)
            return node;
    }
    for (QQuickItem *node : nodes) {
        if (node && node->objectName() != uid && readOnItem(node, TaskItem::kItemUID).toString() == uid)
            return node;
    }
    return nullptr;
}

// Asks the model by uid and project uid instead of using the index kept in the node, so the answer
// does not depend on an index from before a reset. The point is taken as map coordinates, with no
// scroll offset added.
QModelIndex AIActionMapWidget::indexAt(QPoint pos) const
{
    const QQuickItem *node = nodeAtPos(pos, false, nullptr);
    if (!node || !_model)
        return QModelIndex();
    return _model->indexForUID(node->property(TaskItem::kItemUID).toString(),
                               node->property(TaskItem::kItemProjectUID).toString());
}

// Every node made; a list's, a diagram's or a panel's rows not made are
// null.
const QList<QQuickItem *> &AIActionMapWidget::allNodes() const
{
    return _nodemap;
}
