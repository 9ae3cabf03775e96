#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/platformos.h"
#include "views/kdgraphicslineitem.h"
#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"
#include "views/map/nodelookupcache.h"
#include "views/map/rowheight.h"

#include <QQuickItem>

using namespace MapDocuments;

// The mind map and the work breakdown place every node and line from the
// model, as a walk that made them would, before any is made; the nodes and
// lines near the view are made (a two-dimensional band), those far from it
// let go. A node's height follows from the preview setting and whether it
// is a task, so the places hold without the nodes.

namespace {
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data().toString();
}
}

// Where the walk's cursor stands while the diagram is planned.
struct DiagramCursor
{
    // A task's and a header's node, the same for every node of the walk.
    int taskHeight = 0;
    int headerHeight = 0;
    int nextX = 0;
    int nextY = 0;
    int rootNodeY = 0;
    int lastHeight = 0;
    int maxX = 0;
    int maxY = 0;
};

bool AIActionMapWidget::isDiagram() const
{
    return _mapStyle == ViewStyle::MindMap || _mapStyle == ViewStyle::WBS;
}

// The measured heights hold for the setting and scale they were made at.
QString AIActionMapWidget::diagramHeightKey(bool task) const
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(task)
        .arg(_numberOfPreviewLines)
        .arg(m_pixelScaleFactor * _scaleFactor)
        .arg(_nodeUIStyle);
}

int AIActionMapWidget::diagramNodeHeight(const RowHeight &heights, bool task) const
{
    const int measured = m_diagramBand.measuredHeight(diagramHeightKey(task));
    return measured >= 0 ? measured : heights.ofDiagramNode(task);
}

// Every node of the diagram with its place and its line from the parent;
// the root is the made item at the top.
void AIActionMapWidget::planDiagramRows(QQuickItem *root, int rootX, int rootY)
{
    const int rootHeight = int(root->height());
    SceneRows::Row top;
    top.uid = root->objectName();
    top.type = readOnItem(root, TaskItem::kItemType).toString();
    top.x = rootX;
    top.y = int(root->y());
    top.height = rootHeight;
    top.width = _itemWidth;
    QVector<SceneRows::Row> rows{top};
    const double p = m_pixelScaleFactor;
    const RowHeight heights(_numberOfPreviewLines, PlatformOS::name(), p * _scaleFactor);
    DiagramCursor cursor;
    cursor.taskHeight = diagramNodeHeight(heights, true);
    cursor.headerHeight = diagramNodeHeight(heights, false);
    cursor.nextX = rootX;
    cursor.nextY = rootY;
    cursor.rootNodeY = rootY + _itemSpacingY + rootHeight;
    cursor.lastHeight = rootHeight;
    const QPoint dock = _mapStyle == ViewStyle::MindMap ? QPoint(rootX + _itemWidth, rootY + rootHeight / 2)
                                                        : QPoint(rootX + _itemWidth / 2, rootY + rootHeight);
    if (_mapStyle != ViewStyle::Gantt)
        planDiagramBelow(_model.data(), QModelIndex(), 1, 0, dock, cursor, rows);
    if (_mapStyle == ViewStyle::WBS)
        centreBreakdownPlan(rows, cursor.maxX);
    m_rows.place(std::move(rows));
    m_rowsStyle = _mapStyle;
    _nextNodeX = cursor.nextX;
    _nextNodeY = cursor.nextY;
    _maxX = qMax(_maxX, cursor.maxX);
    _maxY = qMax(_maxY, cursor.maxY);
}

void AIActionMapWidget::planDiagramBelow(const QAbstractItemModel *model, const QModelIndex &parent, int level,
                                         int parentAt, QPoint dock, DiagramCursor &cursor,
                                         QVector<SceneRows::Row> &rows) const
{
    const double p = m_pixelScaleFactor;
    const int count = model->rowCount(parent);
    for (int i = 0; i < count; ++i) {
        const QModelIndex index = model->index(i, 0, parent);
        if (!index.isValid())
            break;
        if (cell(index, ActionModel::UIDColumn) == SpecialLists::InternalRecentlyCompleted)
            continue;
        SceneRows::Row row = plannedRowOf(index, level);
        row.width = _itemWidth;
        const int h = row.type.isEmpty() ? cursor.taskHeight : cursor.headerHeight;
        row.height = h;
        const bool below = row.hasChildren && childrenAreBuilt(index, row.uid, row.projectUID);
        row.collapsed = row.hasChildren && !below;
        QPoint childDock;
        row.lineFrom = dock;
        if (_mapStyle == ViewStyle::MindMap) {
            row.x = (_itemSpacingX + _itemWidth) * level;
            row.y = cursor.nextY;
            row.lineTo = QPoint(row.x, row.y + h / 2);
            row.lineStyle = 0;
            cursor.maxY = qMax(cursor.maxY, cursor.nextY);
            cursor.maxX = qMax(cursor.maxX, row.x);
            childDock = QPoint(row.x + _itemWidth, row.y + h / 2);
            if (!below)
                cursor.nextY += h + int(p * _itemSpacingY);
        } else {
            if (level == 1) {
                cursor.nextY = int((cursor.rootNodeY - cursor.lastHeight) * (p - 1) + cursor.rootNodeY);
                row.x = cursor.nextX;
                row.lineTo = QPoint(row.x + _itemWidth / 2, cursor.nextY);
                row.lineStyle = 1;
            } else {
                row.x = rows.at(parentAt).x + _wbsIndent;
                row.lineTo = QPoint(row.x, cursor.nextY + h / 2);
                row.lineStyle = 2;
            }
            row.y = cursor.nextY;
            // A child ends exactly where its parent's column would end: the
            // next column still keeps its distance.
            cursor.nextX = qMax(cursor.nextX, row.x + _itemWidth + _wbsIndent);
            cursor.nextY += h + int(p * _wbsRowSpacing);
            cursor.maxY = qMax(cursor.maxY, cursor.nextY);
            cursor.maxX = qMax(cursor.maxX, cursor.nextX);
            childDock = QPoint(row.x + int(16 * p), row.y + h);
        }
        cursor.lastHeight = h;
        const int at = rows.size();
        rows << row;
        if (below)
            planDiagramBelow(model, index, level + 1, at, childDock, cursor, rows);
    }
}

// The work breakdown's root ends centred over the map, and the lines to
// the first level start there.
void AIActionMapWidget::centreBreakdownPlan(QVector<SceneRows::Row> &rows, int maxX) const
{
    const int centre = maxX / 2;
    rows[0].x = centre - _itemWidth / 2;
    for (SceneRows::Row &row : rows) {
        if (row.lineStyle == 1)
            row.lineFrom.setX(centre);
    }
}

void AIActionMapWidget::buildDiagramRows(QQuickItem *root, int rootX, int rootY)
{
    m_diagramRoot = QPoint(rootX, rootY);
    planDiagramRows(root, rootX, rootY);
    root->setX(m_rows.at(0).x);
    _nodemap.reserve(m_rows.count());
    for (int i = 1; i < m_rows.count(); ++i)
        _nodemap.append(nullptr);
}

// A node whose item is not as high as planned: the plan takes the item's
// height for every node of its kind, and the made nodes move to their new
// places; the lines are made again.
void AIActionMapWidget::fitNodeToPlan(int position)
{
    QQuickItem *node = _nodemap.at(position);
    const SceneRows::Row &row = m_rows.at(position);
    const int height = node ? int(node->height()) : row.height;
    m_diagramBand.fitNode(diagramHeightKey(row.type.isEmpty()), row.height, height);
}

bool AIActionMapWidget::replanDiagram()
{
    QQuickItem *root = _nodemap.value(0);
    if (!root)
        return false;
    _maxX = 0;
    _maxY = 0;
    planDiagramRows(root, m_diagramRoot.x(), m_diagramRoot.y());
    root->setX(m_rows.at(0).x);
    for (int i = 1; i < _nodemap.size(); ++i) {
        if (QQuickItem *node = _nodemap.at(i))
            node->setPosition(QPointF(m_rows.at(i).x, m_rows.at(i).y));
    }
    QList<QQuickItem *> lines = m_rowLines.values();
    for (QQuickItem *line : qAsConst(lines))
        _connectionmap.removeOne(line);
    m_rowLines.clear();
    m_items.retireInSlices(lines);
    sizeMapToRows();
    return true;
}

// At least 800 by 600 px: the band of a view not yet laid out.
QSize AIActionMapWidget::diagramViewSize() const
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    const int viewWidth = scrollView ? scrollView->property(MapScrollView::kViewportWidth).toInt() : 0;
    const int viewHeight = scrollView ? scrollView->property(MapScrollView::kViewportHeight).toInt() : 0;
    return QSize(qMax(viewWidth, int(800 * m_pixelScaleFactor)), qMax(viewHeight, int(600 * m_pixelScaleFactor)));
}

void AIActionMapWidget::keepDiagramBand(bool whole)
{
    if (!isDiagram() || !rowsAreBanded() || _reloadIsRunning)
        return;
    m_diagramBand.keep(shownScroll(), diagramViewSize(), whole);
}

// Whether every node of made was made.
bool AIActionMapWidget::makeDiagramNodes(const QVector<int> &shown, const QVector<int> &made, bool whole,
                                         bool margin)
{
    QVector<int> missing;
    for (int i : made) {
        if (!_nodemap.at(i))
            missing << i;
    }
    if (missing.isEmpty())
        return true;
    prefetchBandLookups(missing, {});
    const bool complete = makeRowsOf(shown, missing, whole, margin);
    m_bandLookups.reset();
    return complete;
}

void AIActionMapWidget::makeDiagramLines(const QVector<int> &positions)
{
    for (int i : positions) {
        if (m_rowLines.contains(i))
            continue;
        const SceneRows::Row &row = m_rows.at(i);
        QQuickItem *line = createMapConnection(row.lineFrom.x(), row.lineFrom.y(), row.lineTo.x(), row.lineTo.y(),
                                               row.lineStyle);
        if (!line)
            continue;
        m_rowLines.insert(i, line);
        _connectionmap.append(line);
    }
}

void AIActionMapWidget::releaseDiagramItems(const QVector<int> &positions, const QRect &kept)
{
    QList<QQuickItem *> released;
    for (int i : positions)
        released << std::exchange(_nodemap[i], nullptr);
    for (auto line = m_rowLines.begin(); line != m_rowLines.end();) {
        if (SceneRows::lineArea(m_rows.at(line.key())).intersects(kept)) {
            ++line;
            continue;
        }
        _connectionmap.removeOne(line.value());
        released << line.value();
        line = m_rowLines.erase(line);
    }
    m_listBand.noteRowsMade(rowsMadeSoFar());
    if (!released.isEmpty())
        m_items.retireInSlices(released);
}
