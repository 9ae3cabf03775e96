#include "views/map/diagram/diagramband.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/items/sceneitems.h"

#include <QQuickItem>

#include <utility>

namespace {
constexpr int kPasses = 3;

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
    int rootNodeY = 0;
    int lastHeight = 0;
    DiagramBand::Extent extent;
};

DiagramBand::DiagramBand(Scene &scene, ListBand &rows, SceneItems &items)
    : m_scene(scene)
    , m_rows(rows)
    , m_items(items)
{
}

void DiagramBand::plan(QQuickItem *root, const QString &rootType, QPoint rootPlace)
{
    m_rootPlace = rootPlace;
    m_rootType = rootType;
    m_scene.diagramPlanned(planFrom(root), false);
}

bool DiagramBand::replan()
{
    QQuickItem *root = m_rows.itemAt(0);
    if (!root)
        return false;
    const Extent extent = planFrom(root);
    QList<QQuickItem *> lines = m_lines.values();
    m_lines.clear();
    m_scene.linesReleased(lines);
    m_items.retireInSlices(lines);
    m_scene.diagramPlanned(extent, true);
    return true;
}

void DiagramBand::clear()
{
    m_lines.clear();
}

// Every node of the diagram with its place and its line from the parent;
// the root is the made item at the top. The measured heights stand in for
// the planned ones.
DiagramBand::Extent DiagramBand::planFrom(QQuickItem *root)
{
    m_measures = m_scene.diagramMeasures();
    const Measures &m = m_measures;
    const int rootX = m_rootPlace.x();
    const int rootY = m_rootPlace.y();
    const int rootHeight = int(root->height());
    SceneRows::Row top;
    top.uid = root->objectName();
    top.type = m_rootType;
    top.x = rootX;
    top.y = int(root->y());
    top.height = rootHeight;
    top.width = m.itemWidth;
    QVector<SceneRows::Row> rows{top};
    DiagramCursor cursor;
    const int task = measuredHeight(m.taskKind);
    const int header = measuredHeight(m.headerKind);
    cursor.taskHeight = task >= 0 ? task : m.taskHeight;
    cursor.headerHeight = header >= 0 ? header : m.headerHeight;
    cursor.extent.nextX = rootX;
    cursor.extent.nextY = rootY;
    cursor.rootNodeY = rootY + m.spacingY + rootHeight;
    cursor.lastHeight = rootHeight;
    const QPoint dock = m.style == ViewStyle::MindMap ? QPoint(rootX + m.itemWidth, rootY + rootHeight / 2)
                                                      : QPoint(rootX + m.itemWidth / 2, rootY + rootHeight);
    if (m.style != ViewStyle::Gantt)
        planBelow(m_scene.diagramModel(), QModelIndex(), 1, 0, dock, cursor, rows);
    if (m.style == ViewStyle::WBS)
        centreBreakdown(rows, cursor.extent.maxX);
    m_rows.placeRows(std::move(rows), m.style);
    m_rows.setNodeFit(this);
    return cursor.extent;
}

void DiagramBand::planBelow(const QAbstractItemModel *model, const QModelIndex &parent, int level, int parentAt,
                            QPoint dock, DiagramCursor &cursor, QVector<SceneRows::Row> &rows) const
{
    const int count = model ? model->rowCount(parent) : 0;
    for (int i = 0; i < count; ++i) {
        const QModelIndex index = model->index(i, 0, parent);
        if (!index.isValid())
            break;
        if (cell(index, ActionModel::UIDColumn) == SpecialLists::InternalRecentlyCompleted)
            continue;
        SceneRows::Row row = ListBand::plannedRowOf(index, level);
        row.width = m_measures.itemWidth;
        row.height = row.type.isEmpty() ? cursor.taskHeight : cursor.headerHeight;
        const bool below = row.hasChildren && m_scene.showsChildren(index, row);
        row.collapsed = row.hasChildren && !below;
        row.lineFrom = dock;
        const QPoint childDock = m_measures.style == ViewStyle::MindMap
                                     ? placeInMindMap(row, level, below, cursor)
                                     : placeInBreakdown(row, level, rows.at(parentAt).x, cursor);
        cursor.lastHeight = row.height;
        const int at = rows.size();
        rows << row;
        if (below)
            planBelow(model, index, level + 1, at, childDock, cursor, rows);
    }
}

// A level a column to the right; a leaf moves the next row down.
QPoint DiagramBand::placeInMindMap(SceneRows::Row &row, int level, bool below, DiagramCursor &cursor) const
{
    const Measures &m = m_measures;
    Extent &extent = cursor.extent;
    const int h = row.height;
    row.x = (m.spacingX + m.itemWidth) * level;
    row.y = extent.nextY;
    row.lineTo = QPoint(row.x, row.y + h / 2);
    row.lineStyle = 0;
    extent.maxY = qMax(extent.maxY, extent.nextY);
    extent.maxX = qMax(extent.maxX, row.x);
    if (!below)
        extent.nextY += h + int(m.pixelScale * m.spacingY);
    return QPoint(row.x + m.itemWidth, row.y + h / 2);
}

// The first level side by side below the root, the others indented below
// their parent.
QPoint DiagramBand::placeInBreakdown(SceneRows::Row &row, int level, int parentX, DiagramCursor &cursor) const
{
    const Measures &m = m_measures;
    const double p = m.pixelScale;
    Extent &extent = cursor.extent;
    const int h = row.height;
    if (level == 1) {
        extent.nextY = int((cursor.rootNodeY - cursor.lastHeight) * (p - 1) + cursor.rootNodeY);
        row.x = extent.nextX;
        row.lineTo = QPoint(row.x + m.itemWidth / 2, extent.nextY);
        row.lineStyle = 1;
    } else {
        row.x = parentX + m.wbsIndent;
        row.lineTo = QPoint(row.x, extent.nextY + h / 2);
        row.lineStyle = 2;
    }
    row.y = extent.nextY;
    // A child ends exactly where its parent's column would end: the next
    // column still keeps its distance.
    extent.nextX = qMax(extent.nextX, row.x + m.itemWidth + m.wbsIndent);
    extent.nextY += h + int(p * m.wbsRowSpacing);
    extent.maxY = qMax(extent.maxY, extent.nextY);
    extent.maxX = qMax(extent.maxX, extent.nextX);
    return QPoint(row.x + int(16 * p), row.y + h);
}

// The work breakdown's root ends centred over the map, and the lines to
// the first level start there.
void DiagramBand::centreBreakdown(QVector<SceneRows::Row> &rows, int maxX) const
{
    const int centre = maxX / 2;
    rows[0].x = centre - m_measures.itemWidth / 2;
    for (SceneRows::Row &row : rows) {
        if (row.lineStyle == 1)
            row.lineFrom.setX(centre);
    }
}

DiagramBand::Areas DiagramBand::areasAround(QPoint scroll, QSize view) const
{
    const int w = view.width();
    const int h = view.height();
    const QRect shown(scroll, view);
    Areas areas;
    areas.shown = shown;
    areas.made = m_oneViewAtOnce ? shown : shown.adjusted(-w, -h, w, h);
    areas.kept = shown.adjusted(-2 * w, -2 * h, 3 * w, 3 * h);
    return areas;
}

// The margin's nodes within a budget, none in a frame that moved the view.
void DiagramBand::keep(QPoint scroll, QSize view, bool whole)
{
    const bool moved = std::exchange(m_scroll, scroll) != scroll;
    const Areas areas = areasAround(scroll, view);
    if (!moved && !whole && areas.made == m_made && m_complete)
        return;
    const SceneRows &plan = m_rows.plan();
    bool complete = true;
    for (int pass = 0; pass < kPasses; ++pass) {
        m_replanned = false;
        complete = m_rows.makeMissing(plan.rowsIn(areas.shown), plan.rowsIn(areas.made), whole, !moved);
        if (!m_replanned)
            break;
    }
    makeLines(plan.linesIn(areas.made));
    m_made = areas.made;
    m_complete = complete;
    if (std::exchange(m_kept, areas.kept) != areas.kept || moved)
        releaseOutside(areas.kept);
}

void DiagramBand::makeLines(const QVector<int> &positions)
{
    for (int i : positions) {
        if (m_lines.contains(i))
            continue;
        if (QQuickItem *line = m_scene.makeLine(m_rows.plan().at(i)))
            m_lines.insert(i, line);
    }
}

// A node whose item is not as high as planned: the plan takes the item's
// height for every node of its kind, and the made nodes move to their new
// places; the lines are made again.
void DiagramBand::fitMade(int position, int height)
{
    const SceneRows::Row &row = m_rows.plan().at(position);
    fitNode(row.type.isEmpty() ? m_measures.taskKind : m_measures.headerKind, row.height, height);
}

void DiagramBand::fitNode(const QString &kind, int planned, int height)
{
    if (height == planned || measuredHeight(kind) == height)
        return;
    m_heights.insert(kind, height);
    if (!replan())
        return;
    m_complete = false;
    m_replanned = true;
}

// The current task's node stays, and a node that holds the focus or the
// mouse; the lines outside kept go.
void DiagramBand::releaseOutside(const QRect &kept)
{
    const SceneRows &plan = m_rows.plan();
    const int current = m_scene.currentRow();
    QVector<int> released;
    for (int i = 1; i < plan.count(); ++i) {
        QQuickItem *item = m_rows.itemAt(i);
        if (!item || i == current || m_scene.holdsInput(item))
            continue;
        const SceneRows::Row &row = plan.at(i);
        if (QRect(row.x, row.y, qMax(row.width, 1), qMax(row.height, 1)).intersects(kept))
            continue;
        released << i;
    }
    QList<QQuickItem *> lines;
    for (auto line = m_lines.begin(); line != m_lines.end();) {
        if (SceneRows::lineArea(plan.at(line.key())).intersects(kept)) {
            ++line;
            continue;
        }
        lines << line.value();
        line = m_lines.erase(line);
    }
    m_rows.release(released);
    m_rows.noteRowsMade(m_rows.madeCount());
    if (!lines.isEmpty()) {
        m_scene.linesReleased(lines);
        m_items.retireInSlices(lines);
    }
}
