#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "platform/platformos.h"
#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"
#include "views/map/nodelookupcache.h"
#include "views/map/band/rowheight.h"
#include "views/map/rowselection.h"

#include <QItemSelectionModel>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <memory>

using namespace MapDocuments;

// A list makes rows only for the view and a margin of about one view above
// and below it; every row's place is known without its item (SceneRows), so
// the scroll range, key moves, ranges and look-ups by uid answer for rows
// never made. Rows made on demand outside the band are let go once they
// leave it again and nothing holds them.

namespace {
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data().toString();
}
}

bool AIActionMapWidget::rowsAreBanded() const
{
    return (_mapStyle == ViewStyle::Tree || isDiagram()) && m_listBand.isPlannedFor(_mapStyle);
}

bool AIActionMapWidget::listIsBanded() const
{
    return _mapStyle == ViewStyle::Tree && rowsAreBanded();
}

bool AIActionMapWidget::showsChildren(const QModelIndex &index, const SceneRows::Row &row) const
{
    return childrenAreBuilt(index, row.uid, row.projectUID);
}

RowHeight AIActionMapWidget::listRowHeights() const
{
    return RowHeight(_numberOfPreviewLines, PlatformOS::name(), m_pixelScaleFactor * _scaleFactor);
}

// A header previews its project's note, a task its own.
bool AIActionMapWidget::previewsNote(const QModelIndex &index, const SceneRows::Row &row) const
{
    QString note;
    if (row.type.isEmpty())
        note = cell(index, ActionModel::CommentColumn);
    else if (_model)
        note = _model->getProjectCommentForProjectUID(row.projectUID);
    return !note.isEmpty() && !notePreviewOf(note).isEmpty();
}

// The list's rows go into the scene as items only near the view.
void AIActionMapWidget::buildListRows(QQuickItem *root, int rootX, int rootY)
{
    m_listBand.planList(_model.data(), root->objectName(), QPoint(rootX, rootY), _listIndent, _listRowSpacing,
                        listRowHeights());
    const SceneRows &rows = m_listBand.plan();
    int deepest = 0;
    for (int i = 1; i < rows.count(); ++i)
        deepest = qMax(deepest, rows.at(i).level);
    // The rows themselves are made once the build has set the view up.
    _nextNodeX = rootX + deepest * _listIndent + _itemWidth + _listIndent;
    _nextNodeY = rows.bottom();
    _maxX = qMax(_maxX, _nextNodeX);
    _maxY = qMax(_maxY, _nextNodeY);
}

// At least 600 px: the band of a view not yet laid out.
int AIActionMapWidget::bandViewHeight() const
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    const int viewport = scrollView ? scrollView->property(MapScrollView::kViewportHeight).toInt() : 0;
    return qMax(viewport, int(600 * m_pixelScaleFactor));
}

// Where the view's top left stands in the scene, as the frame shows it.
QPoint AIActionMapWidget::shownScroll() const
{
    QQuickItem *container = itemWithName(MapContainer::kObject);
    QQuickItem *viewport = itemWithName(MapScrollView::kObject);
    if (container && viewport && viewport->height() > 0)
        return container->mapFromItem(viewport, QPointF(0, 0)).toPoint();
    if (!viewport)
        return QPoint();
    return QPoint(int(invokeOnItem(viewport, MapScrollView::kMapX).toDouble()),
                  int(invokeOnItem(viewport, MapScrollView::kMapY).toDouble()));
}

std::unique_ptr<NodeLookupCache> AIActionMapWidget::makeLookups()
{
    return std::make_unique<NodeLookupCache>(_model);
}

// The row's item with its values; a pass's look-ups answer for it.
QQuickItem *AIActionMapWidget::makeRow(const SceneRows::Row &row, NodeLookupCache *lookups)
{
    NodeLookupCache *const before = m_buildLookups;
    if (lookups)
        m_buildLookups = lookups;
    const QModelIndex index = row.index;
    QQuickItem *node = createMapNode(index, row.uid, row.projectUID, row.type, cell(index, ActionModel::NameColumn),
                                     row.x, row.y);
    if (node)
        loadRowState(node, row, false);
    m_buildLookups = before;
    return node;
}

// Only a task's node of the list shows another task: a header's and a
// diagram's nodes hold other values.
bool AIActionMapWidget::reuseRow(QQuickItem *item, const SceneRows::Row &row, NodeLookupCache *lookups)
{
    if (isDiagram() || !row.type.isEmpty() || !row.index.isValid() || !item)
        return false;
    NodeLookupCache *const before = m_buildLookups;
    if (lookups)
        m_buildLookups = lookups;
    reuseMapNode(item, row.index, row.uid, row.projectUID, cell(row.index, ActionModel::NameColumn), row.x, row.y);
    loadRowState(item, row, true);
    m_buildLookups = before;
    return true;
}

// The row's place in the tree, its fold and its pills.
void AIActionMapWidget::loadRowState(QQuickItem *node, const SceneRows::Row &row, bool reused)
{
    loadOnItem(node, TaskNode::kItemIsSectionHeader, !row.type.isEmpty());
    loadOnItem(node, TaskNode::kItemLevel, row.level);
    if (!isDiagram())
        reloadContextsForNode(node, TaskNode::kContextPills, QStringLiteral("ALL"), reused);
    if (row.hasChildren)
        loadOnItem(node, TaskItem::kItemHasChildren, true);
    loadOnItem(node, TaskNode::kItemIsCollapsed, row.hasChildren && row.collapsed);
}

void AIActionMapWidget::frameLeftUnmade()
{
    if (QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr)
        window->update();
}

void AIActionMapWidget::rowsEndAt(int bottom)
{
    _nextNodeY = bottom;
    _maxY = _nextNodeY;
}

// The width the list has, and the selection the row may be part of.
void AIActionMapWidget::showRowState(QQuickItem *node)
{
    adjustNodeToWidth(node, _maxX);
    if (!_selectionModel || !_selectionModel->hasSelection() || usesPanelSelection())
        return;
    if (_selectionModel->isSelected(modelIndexOf(node)))
        invokeOnItem(node, TaskNode::kSelect, {RowSelection::moreThanOne(_selectionModel)});
}

void AIActionMapWidget::watchBand()
{
    disconnect(m_bandWatch);
    QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    if (window)
        m_bandWatch = connect(window, &QQuickWindow::afterAnimating, this, [this] { keepBand(false); });
}

// Before every frame: the rows the view reaches are made, the rows far
// from it let go. Rows whose items are taller or lower than planned move
// the band: it is taken again, a few times at most.
void AIActionMapWidget::keepBand(bool whole)
{
    if (panelsAreBanded())
        keepPanelBands();
    if (isDiagram()) {
        keepDiagramBand(whole);
        return;
    }
    if (!listIsBanded() || _reloadIsRunning)
        return;
    m_listBand.keep(shownScroll().y(), bandViewHeight(), whole);
    drawRowsInWindowOnly();
}

// The margin's rows beyond the window are not drawn. The window's whole
// height counts, not the view's: the glass over the bars shows the rows
// scrolled under them.
void AIActionMapWidget::drawRowsInWindowOnly()
{
    QQuickItem *container = itemWithName(MapContainer::kObject);
    const QQuickWindow *window = container ? container->window() : nullptr;
    if (!window)
        return;
    const int top = int(std::floor(container->mapFromScene(QPointF(0, 0)).y()));
    const int bottom = int(std::ceil(container->mapFromScene(QPointF(0, window->height())).y()));
    m_listBand.drawOnlyWithin(top, bottom);
}

bool AIActionMapWidget::holdsInput(QQuickItem *node) const
{
    const QQuickWindow *window = node->window();
    if (!window)
        return false;
    for (QQuickItem *used : {window->activeFocusItem(), window->mouseGrabberItem()}) {
        if (used && (used == node || node->isAncestorOf(used)))
            return true;
    }
    return false;
}

// The current task's row stays: the inspector, the keys and an edit work
// on it.
int AIActionMapWidget::currentRowPosition() const
{
    const QModelIndex current = _selectionModel ? _selectionModel->currentIndex() : QModelIndex();
    return current.isValid() ? listPositionOf(current) : -1;
}

void AIActionMapWidget::sizeListToRows()
{
    _maxY = m_listBand.plan().bottom() + MapMeasures::wholePart(64 * m_pixelScaleFactor);
    setMapSizeByMax(_maxX, _maxY, false, true);
}

// The row's index without its item.
QModelIndex AIActionMapWidget::rowIndexAt(int position) const
{
    if (panelsAreBanded())
        return panelIndexAt(position);
    if (rowsAreBanded())
        return position >= 0 && position < rows().count() ? QModelIndex(rows().at(position).index) : QModelIndex();
    const QQuickItem *node = _nodemap.value(position);
    return node ? modelIndexOf(node) : QModelIndex();
}

QVector<QModelIndex> AIActionMapWidget::rowIndexes() const
{
    QVector<QModelIndex> indexes;
    const int count = rowsAreBanded() ? rows().count() : allNodes().size();
    indexes.reserve(count);
    for (int i = 0; i < count; ++i)
        indexes << rowIndexAt(i);
    return indexes;
}

QList<QQuickItem *> AIActionMapWidget::madeNodes() const
{
    QList<QQuickItem *> made;
    for (QQuickItem *node : allNodes()) {
        if (node)
            made << node;
    }
    return made;
}

// A task whose row is not made and not selected only takes its new height:
// its item reads the rest when it is made.
bool AIActionMapWidget::replanUnmadeRow(const QModelIndex &index)
{
    if (!listIsBanded() || (_selectionModel && _selectionModel->isSelected(index)))
        return false;
    const int position = listPositionOf(index);
    if (position <= 0 || m_listBand.itemAt(position))
        return false;
    const int height = m_listBand.plannedHeight(listRowHeights(), index, rows().at(position));
    if (m_listBand.replanUnmade(position, height))
        sizeListToRows();
    return true;
}

// The made rows' heights as their items have them now.
void AIActionMapWidget::restackMadeRows()
{
    m_listBand.restack();
    sizeListToRows();
}

// Beside the previous sibling's subtree, else above the next sibling.
bool AIActionMapWidget::newRowPlace(const QModelIndex &index, int &at, int &level) const
{
    const QModelIndex above = index.sibling(index.row() - 1, 0);
    const int abovePosition = above.isValid() ? listPositionOf(above) : -1;
    if (abovePosition > 0) {
        at = rows().subtreeEnd(abovePosition);
        level = rows().at(abovePosition).level;
        return true;
    }
    const QModelIndex below = index.sibling(index.row() + 1, 0);
    const int belowPosition = below.isValid() && !above.isValid() ? listPositionOf(below) : -1;
    if (belowPosition <= 0)
        return false;
    at = belowPosition;
    level = rows().at(belowPosition).level;
    return true;
}

bool AIActionMapWidget::insertNewRowInPlace(const QModelIndex &index, int ticket)
{
    if (!listIsBanded() || !index.isValid() || index.model() != _model.data()
        || _model->rowCount(index) > 0 || rows().positionOf(uidOf(index)) >= 0
        || rows().count() != m_listBand.madeRows().size())
        return false;
    int at = 0;
    int level = 0;
    if (!newRowPlace(index, at, level))
        return false;
    SceneRows::Row row = ListBand::plannedRowOf(index.sibling(index.row(), 0), level);
    row.x = rows().at(0).x + level * _listIndent;
    row.height = m_listBand.plannedHeight(listRowHeights(), index, row);
    m_listBand.insertRow(at, row);
    placeRowsAfterFold(at + 1);
    m_answeredTicketsAfter = ticket;
    m_answeredTicketsUpTo = m_reloadTickets;
    return true;
}
