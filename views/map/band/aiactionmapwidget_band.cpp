#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "platform/platformos.h"
#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"
#include "views/map/nodelookupcache.h"
#include "views/map/rowheight.h"
#include "views/map/rowselection.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace MapDocuments;

// A list makes rows only for the view and a margin of about one view above
// and below it; every row's place is known without its item (SceneRows), so
// the scroll range, key moves, ranges and look-ups by uid answer for rows
// never made. Rows made on demand outside the band are let go once they
// leave it again and nothing holds them.

namespace {
// The margin's rows are made a few at a time, one frame after the other,
// so a scroll step stays within its frame; the view's own rows at once.
constexpr qint64 kMarginBudgetMs = 6;
// And their look-ups are read as a slice reaches them, as many at a time:
// a slice makes only some of the margin's rows.
constexpr int kMarginReadAhead = 8;

QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data().toString();
}
}

bool AIActionMapWidget::rowsAreBanded() const
{
    return (_mapStyle == ViewStyle::Tree || isDiagram()) && !m_rows.isEmpty() && m_rowsStyle == _mapStyle;
}

bool AIActionMapWidget::listIsBanded() const
{
    return _mapStyle == ViewStyle::Tree && rowsAreBanded();
}

// Every row the list shows, in its order, with its place: the root first.
void AIActionMapWidget::planListRows(QQuickItem *root, int rootX, int rootY)
{
    SceneRows::Row top;
    top.uid = root->objectName();
    top.x = rootX;
    top.y = rootY;
    QVector<SceneRows::Row> rows{top};
    planRowsBelow(_model.data(), QModelIndex(), 1, rootX, listRowHeights(), rows);
    m_rows.reset(std::move(rows), rootY, _listRowSpacing);
    m_rowsStyle = _mapStyle;
}

void AIActionMapWidget::planRowsBelow(const QAbstractItemModel *model, const QModelIndex &parent, int level,
                                      int rootX, const RowHeight &heights, QVector<SceneRows::Row> &rows) const
{
    const int count = model->rowCount(parent);
    for (int i = 0; i < count; ++i) {
        const QModelIndex index = model->index(i, 0, parent);
        if (!index.isValid())
            break;
        SceneRows::Row row = plannedRowOf(index, level);
        row.x = rootX + level * _listIndent;
        row.height = plannedHeight(heights, index, row);
        const bool below = row.hasChildren && childrenAreBuilt(index, row.uid, row.projectUID);
        row.collapsed = row.hasChildren && !below;
        rows << row;
        if (below)
            planRowsBelow(model, index, level + 1, rootX, heights, rows);
    }
}

// The row's task, kind and level; its place is the style's.
SceneRows::Row AIActionMapWidget::plannedRowOf(const QModelIndex &index, int level)
{
    SceneRows::Row row;
    row.index = index;
    row.uid = cell(index, ActionModel::UIDColumn);
    row.projectUID = cell(index, ActionModel::ProjectUIDColumn);
    row.type = cell(index, ActionModel::TypeColumn);
    row.level = level;
    row.hasChildren = index.model()->hasChildren(index);
    return row;
}

RowHeight AIActionMapWidget::listRowHeights() const
{
    return RowHeight(_numberOfPreviewLines, PlatformOS::name(), m_pixelScaleFactor * _scaleFactor);
}

// A header previews its project's note, a task its own; the notes are read
// only where the rows show them.
int AIActionMapWidget::plannedHeight(const RowHeight &heights, const QModelIndex &index,
                                     const SceneRows::Row &row) const
{
    if (!heights.showsNotes())
        return heights.of(false);
    QString note;
    if (row.type.isEmpty())
        note = cell(index, ActionModel::CommentColumn);
    else if (_model)
        note = _model->getProjectCommentForProjectUID(row.projectUID);
    return heights.of(!note.isEmpty() && !notePreviewOf(note).isEmpty());
}

// The list's rows go into the scene as items only near the view.
void AIActionMapWidget::buildListRows(QQuickItem *root, int rootX, int rootY)
{
    planListRows(root, rootX, rootY);
    _nodemap.reserve(m_rows.count());
    for (int i = 1; i < m_rows.count(); ++i)
        _nodemap.append(nullptr);
    int deepest = 0;
    for (int i = 1; i < m_rows.count(); ++i)
        deepest = qMax(deepest, m_rows.at(i).level);
    // The rows themselves are made once the build has set the view up.
    _nextNodeX = rootX + deepest * _listIndent + _itemWidth + _listIndent;
    _nextNodeY = m_rows.bottom();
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

// The shown rows at once, the margin's within budget (all of it when
// whole, none when margin is false); how many were made, -1 when some
// were left unmade.
int AIActionMapWidget::makeBandRows(const ListBand::Spans &band, bool whole, bool margin)
{
    bool missing = false;
    for (int i = band.made.first; i < band.made.last && !missing; ++i)
        missing = !_nodemap.at(i);
    if (!missing)
        return 0;
    // The look-ups of the rows to make, and of as many again below: items
    // lower than planned bring more rows into the band.
    const int reach = qMin(m_rows.count(), band.made.last + (band.made.last - band.made.first) / 2);
    QVector<int> inBand;
    QVector<int> ahead;
    for (int i = band.made.first; i < reach; ++i)
        (band.made.contains(i) ? inBand : ahead) << i;
    QVector<int> shown;
    for (int i = band.shown.first; i < band.shown.last; ++i)
        shown << i;
    // A pass reads for the rows it makes: the shown ones at once, the
    // margin's as its slice reaches them; a whole band at once.
    if (whole)
        prefetchBandLookups(inBand, ahead);
    else
        prefetchBandLookups(shown, {});
    const int made = rowsMadeSoFar();
    return makeRowsOf(shown, inBand, whole, margin) ? rowsMadeSoFar() - made : -1;
}

// The shown rows at once, then the others of made within the margin's
// budget (all of them when whole, none without margin), with the pass's
// look-ups; whether every row was made. The rest waits for the next frame.
bool AIActionMapWidget::makeRowsOf(const QVector<int> &shown, const QVector<int> &made, bool whole, bool margin)
{
    // Rows made on their own (a look-up far down) read their own.
    NodeLookupCache *const before = m_buildLookups;
    m_buildLookups = m_bandLookups.get();
    QElapsedTimer clock;
    clock.start();
    bool complete = true;
    m_makingBand = true;
    for (int i : shown)
        makeRowAt(i);
    for (int k = 0; k < made.size(); ++k) {
        const int i = made.at(k);
        if (!whole && !_nodemap.at(i) && (!margin || clock.elapsed() >= kMarginBudgetMs)) {
            complete = false;
            break;
        }
        if (!_nodemap.at(i))
            prefetchBandLookups(made.mid(k, kMarginReadAhead), {});
        makeRowAt(i);
    }
    m_makingBand = false;
    m_buildLookups = before;
    if (!complete) {
        if (QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr)
            window->update();
    }
    return complete;
}

// Room in the node list for count rows not made, from at on.
void AIActionMapWidget::insertUnmadeRows(int at, int count)
{
    if (count <= 0)
        return;
    const QList<QQuickItem *> after = _nodemap.mid(at);
    _nodemap.erase(_nodemap.begin() + at, _nodemap.end());
    _nodemap.reserve(at + count + after.size());
    for (int i = 0; i < count; ++i)
        _nodemap.append(nullptr);
    _nodemap.append(after);
}

// The tasks and projects of the unmade rows of band, and of those ahead of
// it, read in a few statements for the pass; nothing while band's are read.
void AIActionMapWidget::prefetchBandLookups(const QVector<int> &band, const QVector<int> &ahead)
{
    if (!m_bandLookups)
        m_bandLookups = std::make_unique<NodeLookupCache>(_model);
    const auto unread = [this](int i) {
        const SceneRows::Row &row = m_rows.at(i);
        return !_nodemap.at(i) && row.type.isEmpty() && !m_bandLookups->holdsTask(row.uid);
    };
    if (std::none_of(band.cbegin(), band.cend(), unread))
        return;
    QStringList uids;
    QSet<QString> projects;
    for (const QVector<int> *positions : {&band, &ahead}) {
        for (int i : *positions) {
            if (unread(i))
                uids << m_rows.at(i).uid;
            if (!_nodemap.at(i))
                projects.insert(m_rows.at(i).projectUID);
        }
    }
    m_bandLookups->prefetchTasks(uids);
    m_bandLookups->prefetchProjects(projects.values());
}

// The row's item, made now where it is not yet.
QQuickItem *AIActionMapWidget::makeRowAt(int position)
{
    if (position <= 0 || position >= _nodemap.size())
        return _nodemap.value(position);
    if (QQuickItem *node = _nodemap.at(position))
        return node;
    const SceneRows::Row &row = m_rows.at(position);
    const QModelIndex index = row.index;
    if (!index.isValid())
        return nullptr;
    QQuickItem *node = createMapNode(index, row.uid, row.projectUID, row.type, cell(index, ActionModel::NameColumn),
                                     row.x, row.y);
    if (!node)
        return nullptr;
    _nodemap[position] = node;
    loadOnItem(node, TaskNode::kItemIsSectionHeader, !row.type.isEmpty());
    loadOnItem(node, TaskNode::kItemLevel, row.level);
    if (!isDiagram())
        reloadContextsForNode(node, TaskNode::kContextPills, QStringLiteral("ALL"));
    if (row.hasChildren) {
        loadOnItem(node, TaskItem::kItemHasChildren, true);
        loadOnItem(node, TaskNode::kItemIsCollapsed, row.collapsed);
    }
    if (isDiagram())
        fitNodeToPlan(position);
    else
        fitRowToItem(position);
    applyRowState(node);
    if (!m_makingBand && m_listBand.takeSizePending())
        sizeListToRows();
    return node;
}

// Where the item's height differs from the planned one, the rows below
// move by the difference.
void AIActionMapWidget::fitRowToItem(int position)
{
    QQuickItem *node = _nodemap.at(position);
    const int height = node ? int(node->height()) : 0;
    if (!node || height == m_rows.at(position).height)
        return;
    m_listBand.fitRow(position, height);
}

void AIActionMapWidget::placeBandRowsFrom(int position)
{
    for (int i = qMax(position, 1); i < _nodemap.size(); ++i) {
        if (QQuickItem *node = _nodemap.at(i))
            node->setY(m_rows.at(i).y);
    }
    _nextNodeY = m_rows.bottom();
    _maxY = _nextNodeY;
}

// The width the list has, and the selection the row may be part of.
void AIActionMapWidget::applyRowState(QQuickItem *node)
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
    // Answers are read afresh for the next rows: the data may change.
    m_bandLookups.reset();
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

void AIActionMapWidget::releaseBandRows(const QVector<int> &positions)
{
    QList<QQuickItem *> released;
    for (int i : positions)
        released << std::exchange(_nodemap[i], nullptr);
    m_items.retireInSlices(released);
}

void AIActionMapWidget::sizeListToRows()
{
    _maxY = m_rows.bottom() + MapMeasures::wholePart(64 * m_pixelScaleFactor);
    setMapSizeByMax(_maxX, _maxY, false, true);
}

int AIActionMapWidget::rowPositionOf(const QQuickItem *node) const
{
    return node ? _nodemap.indexOf(const_cast<QQuickItem *>(node)) : -1;
}

// The row's index without its item.
QModelIndex AIActionMapWidget::rowIndexAt(int position) const
{
    if (panelsAreBanded())
        return panelIndexAt(position);
    if (rowsAreBanded())
        return position >= 0 && position < m_rows.count() ? QModelIndex(m_rows.at(position).index) : QModelIndex();
    const QQuickItem *node = _nodemap.value(position);
    return node ? modelIndexOf(node) : QModelIndex();
}

QVector<QModelIndex> AIActionMapWidget::rowIndexes() const
{
    QVector<QModelIndex> indexes;
    const int count = rowsAreBanded() ? m_rows.count() : allNodes().size();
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
    if (position <= 0 || _nodemap.at(position))
        return false;
    if (m_rows.setHeight(position, plannedHeight(listRowHeights(), index, m_rows.at(position))) != 0) {
        m_listBand.rowsMoved(position + 1);
        sizeListToRows();
    }
    return true;
}

// The made rows' heights as their items have them now.
void AIActionMapWidget::restackMadeRows()
{
    for (int i = 1; i < _nodemap.size(); ++i) {
        if (QQuickItem *node = _nodemap.at(i))
            m_rows.setHeight(i, int(node->height()));
    }
    m_listBand.rowsMoved(1);
    sizeListToRows();
}

// Beside the previous sibling's subtree, else above the next sibling.
bool AIActionMapWidget::newRowPlace(const QModelIndex &index, int &at, int &level) const
{
    const QModelIndex above = index.sibling(index.row() - 1, 0);
    const int abovePosition = above.isValid() ? listPositionOf(above) : -1;
    if (abovePosition > 0) {
        at = m_rows.subtreeEnd(abovePosition);
        level = m_rows.at(abovePosition).level;
        return true;
    }
    const QModelIndex below = index.sibling(index.row() + 1, 0);
    const int belowPosition = below.isValid() && !above.isValid() ? listPositionOf(below) : -1;
    if (belowPosition <= 0)
        return false;
    at = belowPosition;
    level = m_rows.at(belowPosition).level;
    return true;
}

bool AIActionMapWidget::insertNewRowInPlace(const QModelIndex &index, int ticket)
{
    if (!listIsBanded() || !index.isValid() || index.model() != _model.data()
        || _model->rowCount(index) > 0 || m_rows.positionOf(uidOf(index)) >= 0
        || m_rows.count() != _nodemap.size())
        return false;
    int at = 0;
    int level = 0;
    if (!newRowPlace(index, at, level))
        return false;
    SceneRows::Row row = plannedRowOf(index.sibling(index.row(), 0), level);
    row.x = m_rows.at(0).x + level * _listIndent;
    row.height = plannedHeight(listRowHeights(), index, row);
    insertUnmadeRows(at, 1);
    m_rows.insert(at, {row});
    placeRowsAfterFold(at + 1);
    m_answeredTicketsAfter = ticket;
    m_answeredTicketsUpTo = m_reloadTickets;
    return true;
}
