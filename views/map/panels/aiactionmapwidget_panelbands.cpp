#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/board/cardheight.h"
#include "views/map/board/cardreach.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"

#include <QItemSelectionModel>
#include <QQuickItem>

using namespace MapDocuments;

// The lanes of the board, the quadrants of the matrix and the dashboard's
// panels make their rows only near the view, as a list does: each has a
// plan (SceneRows) that places every row without its item, so a lane's
// height, its scroll range, a drop among cards never made and the look-ups
// by uid answer for all of them. A lane far to the side of the view makes
// none; rows beyond a second margin are let go unless the selection, the
// keyboard, the mouse or a drag holds them. A dashboard panel with a row
// limit makes all of its few rows.

namespace {
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data().toString();
}

// A panel's row before one was made: the dashboard's row of one line.
constexpr int kPanelRowGuess = 40;
}

bool AIActionMapWidget::panelsAreBanded() const
{
    const bool panels = _mapStyle == ViewStyle::Kanban || _mapStyle == ViewStyle::Dashboard
        || _mapStyle == ViewStyle::Eisenhower;
    return panels && !m_panelRows.isEmpty();
}

PanelRows *AIActionMapWidget::panelRowsOf(const QQuickItem *content)
{
    for (PanelRows &panel : m_panelRows) {
        if (content && panel.content == content)
            return &panel;
    }
    return nullptr;
}

const PanelRows *AIActionMapWidget::panelRowsOf(const QQuickItem *content) const
{
    return const_cast<AIActionMapWidget *>(this)->panelRowsOf(content);
}

const SceneRows *AIActionMapWidget::laneRows(const QString &laneUID) const
{
    for (const PanelRows &panel : m_panelRows) {
        if (_mapStyle == ViewStyle::Kanban && panel.panelUID == laneUID)
            return &panel.plan;
    }
    return nullptr;
}

const SceneRows *AIActionMapWidget::panelRows(const QQuickItem *content) const
{
    const PanelRows *panel = panelRowsOf(content);
    return panel ? &panel->plan : nullptr;
}

// A card is as tall as its document makes it; a panel's rows are one line,
// as tall as the first one made.
QVector<SceneRows::Row> AIActionMapWidget::panelPlanOf(const QAbstractItemModel *model) const
{
    QVector<SceneRows::Row> rows;
    const int count = model ? model->rowCount() : 0;
    rows.reserve(count);
    const bool board = _mapStyle == ViewStyle::Kanban;
    const CardHeight cards(m_pixelScaleFactor * _scaleFactor);
    for (int i = 0; i < count; ++i) {
        const QModelIndex index = model->index(i, 0);
        if (!index.isValid())
            break;
        SceneRows::Row row = plannedRowOf(index, 1);
        if (board)
            row.height = cards.of(m_buildLookups && m_buildLookups->thumbnailRow(row.uid).id > 0);
        else
            row.height = m_panelRowHeight > 0 ? m_panelRowHeight : int(kPanelRowGuess * m_pixelScaleFactor);
        rows << row;
    }
    return rows;
}

// The plan of the panel's rows, their places in the node list, and with
// whole the rows themselves; the content's height.
int AIActionMapWidget::planPanel(const QAbstractItemModel *model, QQuickItem *frame, QQuickItem *content,
                                 const QString &panelUID, ListKind loadflag, bool whole)
{
    if (!model || !content)
        return 1;
    if (PanelRows *old = panelRowsOf(content)) {
        replanPanel(*old, model);
        return old->plan.bottom();
    }
    PanelRows panel;
    panel.frame = frame;
    panel.content = content;
    panel.model = model;
    panel.panelUID = panelUID;
    panel.loadflag = loadflag;
    panel.whole = whole;
    panel.first = _nodemap.size();
    m_panelRows.append(panel);
    replanPanel(m_panelRows.last(), model);
    return m_panelRows.last().plan.bottom();
}

// The panel's rows planned again from model: its rows made so far go, the
// node list makes room for the new ones.
void AIActionMapWidget::replanPanel(PanelRows &panel, const QAbstractItemModel *model)
{
    const bool board = _mapStyle == ViewStyle::Kanban;
    if (board && m_buildLookups) {
        QStringList uids;
        for (int i = 0; i < model->rowCount(); ++i)
            uids << cell(model->index(i, 0), ActionModel::UIDColumn);
        m_buildLookups->prefetchThumbnailRows(uids);
    }
    const int before = panel.plan.count();
    for (int i = 0; i < before; ++i)
        m_items.retireItem(std::exchange(_nodemap[panel.first + i], nullptr));
    panel.model = model;
    const int spacing = board ? _laneInnerSpacing : 1;
    panel.plan.reset(panelPlanOf(model), spacing, spacing);
    const int count = panel.plan.count();
    const int moved = count - before;
    insertUnmadeRows(panel.first + before, moved);
    if (moved < 0)
        _nodemap.erase(_nodemap.begin() + panel.first + count, _nodemap.begin() + panel.first + before);
    for (int i = int(&panel - m_panelRows.data()) + 1; i < m_panelRows.size(); ++i)
        m_panelRows[i].first += moved;
    panel.kept = {-1, -1};
    panel.made = -1;
    if (board || count == 0 || m_panelRowHeight > 0)
        return;
    // The first row made tells the height of all of them.
    const int sampled = makePanelRow(panel, 0) ? panel.plan.at(0).height : 0;
    if (sampled <= 0)
        return;
    m_panelRowHeight = sampled;
    panel.plan.reset(panelPlanOf(model), spacing, spacing);
}

QQuickItem *AIActionMapWidget::madePanelRow(const PanelRows &panel, int row) const
{
    return row >= 0 && row < panel.plan.count() ? _nodemap.value(panel.first + row) : nullptr;
}

// The row's item, made now where it is not yet; its place from the plan,
// the plan's height from the item.
QQuickItem *AIActionMapWidget::makePanelRow(PanelRows &panel, int row)
{
    if (row < 0 || row >= panel.plan.count() || !panel.content)
        return nullptr;
    if (QQuickItem *node = _nodemap.at(panel.first + row))
        return node;
    const SceneRows::Row &planned = panel.plan.at(row);
    const QModelIndex index = planned.index;
    if (!index.isValid())
        return nullptr;
    const bool wasMaking = std::exchange(m_makingPanelRows, true);
    QQuickItem *node = createMapNode(index, planned.uid, planned.projectUID, planned.type,
                                     cell(index, ActionModel::NameColumn), 0, planned.y);
    if (node) {
        _nodemap[panel.first + row] = node;
        loadOnItem(node, TaskNode::kItemIsSectionHeader, !planned.type.isEmpty());
        loadOnItem(node, TaskNode::kItemLevel, 1);
        placePanelNode(node, panel.content, panel.panelUID, panel.loadflag);
        if (_mapStyle == ViewStyle::Kanban) {
            node->setWidth(panel.content->width() - 2 * _laneCardInset);
            node->setX(_laneCardInset);
        } else if (m_panelNodeWidth > 0) {
            node->setWidth(m_panelNodeWidth);
        }
        node->setY(planned.y);
        // The items stand in the content in the order of the rows.
        for (int next = row + 1; next < panel.plan.count(); ++next) {
            if (QQuickItem *after = _nodemap.at(panel.first + next)) {
                node->stackBefore(after);
                break;
            }
        }
        showPanelRowState(panel, row, node);
        const int height = int(node->height());
        if (height != panel.plan.at(row).height)
            panel.plan.setHeight(row, height);
    }
    m_makingPanelRows = wasMaking;
    return node;
}

// The card or row of the current task shows itself selected.
void AIActionMapWidget::showPanelRowState(const PanelRows &panel, int row, QQuickItem *node)
{
    if (!panelRowIsCurrent(panel, row))
        return;
    if (_mapStyle == ViewStyle::Kanban)
        _kanbanLastSelectionIndex = modelIndexOf(node);
    invokeOnItem(node, TaskNode::kSelect, {false});
}

bool AIActionMapWidget::panelRowIsCurrent(const PanelRows &panel, int row) const
{
    const SceneRows::Row &planned = panel.plan.at(row);
    if (_mapStyle == ViewStyle::Kanban)
        return !planned.uid.isEmpty() && planned.uid == _kanbanLastSelectionUID
            && panel.panelUID == _kanbanLastSelectionSwimLaneUID;
    if (!panel.frame || currentPanel() != panel.frame)
        return false;
    const QItemSelectionModel *selection = selectionModelForCurrentPanel();
    const QModelIndex current = selection ? selection->currentIndex() : QModelIndex();
    return current.isValid() && current.row() == planned.index.row() && current.parent() == planned.index.parent();
}

// The selection, the keyboard, the mouse and a drag keep their row.
bool AIActionMapWidget::panelRowIsHeld(const PanelRows &panel, int row, QQuickItem *node) const
{
    if (panelRowIsCurrent(panel, row) || holdsInput(node) || readOnItem(node, TaskNode::kInDragOperation).toBool())
        return true;
    return _mapStyle == ViewStyle::Kanban && !_kanbanDragNodeUID.isEmpty()
        && panel.plan.at(row).uid == _kanbanDragNodeUID;
}

// The part of the content the view shows, in the content's coordinates;
// false for a lane far to the side of the view.
bool AIActionMapWidget::shownPartOf(const PanelRows &panel, int &top, int &height) const
{
    if (!panel.frame)
        return false;
    if (_mapStyle == ViewStyle::Kanban) {
        if (!itemWithName(MapScrollView::kObject))
            return false;
        const CardReach::View view = boardView();
        const CardReach::Lane lane{panel.frame->x(), panel.frame->width(),
                                   panel.frame->y() + 48 * m_pixelScaleFactor,
                                   readOnItem(panel.content, SwimLaneContent::kKanbanSwimLaneContentY).toDouble()};
        if (!CardReach::laneIsNear(view, lane))
            return false;
        top = int(view.y - lane.top + lane.contentY);
        height = int(view.height);
        return true;
    }
    // A quadrant scrolls its own content.
    if (const QQuickItem *flickable = panel.frame->findChild<QQuickItem *>(MatrixContentFlickable::kObject)) {
        top = int(readOnItem(flickable, MatrixContentFlickable::kContentY).toDouble());
        height = int(flickable->height());
        return true;
    }
    top = 0;
    height = int(panel.frame->height());
    return true;
}

// The rows to make: the view and one view above and below; those to keep:
// two views above and three below.
void AIActionMapWidget::panelBand(const PanelRows &panel, SceneRows::Span &made, SceneRows::Span &kept) const
{
    const int count = panel.plan.count();
    int top = 0;
    int height = 0;
    if (panel.whole || !itemWithName(MapScrollView::kObject)) {
        made = kept = {0, count};
    } else if (!shownPartOf(panel, top, height)) {
        made = kept = {0, 0};
    } else {
        const int view = qMax(height, int(600 * m_pixelScaleFactor));
        made = panel.plan.rowsIn(top - view, top + height + view);
        kept = panel.plan.rowsIn(top - 2 * view, top + height + 3 * view);
    }
}

// Before every frame and after every scroll: each panel's band made, the
// rows far from it let go.
void AIActionMapWidget::keepPanelBands()
{
    if (!panelsAreBanded() || _reloadIsRunning || m_makingPanelRows)
        return;
    // A lane laid out again inside moves the view: no pass within a pass.
    m_makingPanelRows = true;
    for (int i = 0; i < m_panelRows.size(); ++i)
        keepPanelBand(m_panelRows[i]);
    m_makingPanelRows = false;
    // Cards just made near the view get their pictures.
    showThumbnailsNearView();
}

void AIActionMapWidget::keepPanelBand(PanelRows &panel)
{
    if (!panel.content)
        return;
    SceneRows::Span made;
    SceneRows::Span kept;
    bool moved = false;
    // Items taller or lower than planned move the band: taken again until
    // it holds, a few times at most.
    for (int pass = 0; pass < 8; ++pass) {
        panelBand(panel, made, kept);
        if (!makePanelBandRows(panel, made))
            break;
        moved = true;
    }
    if (moved)
        settlePanel(panel);
    const int rowsMade = rowsMadeSoFar();
    const QPoint span(kept.first, kept.last);
    if (std::exchange(panel.kept, span) != span || std::exchange(panel.made, rowsMade) != rowsMade)
        releasePanelRows(panel, kept);
    panel.made = rowsMadeSoFar();
}

// The rows of the span not made yet, with their look-ups read together;
// whether a made row's height moved the rows below.
bool AIActionMapWidget::makePanelBandRows(PanelRows &panel, const SceneRows::Span &span)
{
    QStringList uids;
    QSet<QString> projects;
    for (int i = span.first; i < span.last; ++i) {
        if (madePanelRow(panel, i))
            continue;
        const SceneRows::Row &row = panel.plan.at(i);
        if (row.type.isEmpty())
            uids << row.uid;
        projects.insert(row.projectUID);
    }
    if (uids.isEmpty() && projects.isEmpty())
        return false;
    NodeLookupCache band(_model);
    NodeLookupCache *const before = m_buildLookups;
    NodeLookupCache *lookups = before ? before : &band;
    lookups->prefetchTasks(uids);
    lookups->prefetchProjects(projects.values());
    if (_mapStyle == ViewStyle::Kanban)
        lookups->prefetchThumbnailRows(uids);
    m_buildLookups = lookups;
    const int bottom = panel.plan.bottom();
    for (int i = span.first; i < span.last && i < panel.plan.count(); ++i)
        makePanelRow(panel, i);
    m_buildLookups = before;
    return panel.plan.bottom() != bottom;
}

void AIActionMapWidget::releasePanelRows(PanelRows &panel, const SceneRows::Span &kept)
{
    for (int i = 0; i < panel.plan.count(); ++i) {
        QQuickItem *node = _nodemap.at(panel.first + i);
        if (!node || kept.contains(i) || panelRowIsHeld(panel, i, node))
            continue;
        _nodemap[panel.first + i] = nullptr;
        m_items.retireItem(node);
    }
}

// The made rows where the plan has them now, and the content's height.
void AIActionMapWidget::settlePanel(PanelRows &panel)
{
    if (!panel.content)
        return;
    if (_mapStyle == ViewStyle::Kanban) {
        layoutKanbanSwimLaneForNodeInContainer(panel.content);
        return;
    }
    for (int i = 0; i < panel.plan.count(); ++i) {
        if (QQuickItem *node = madePanelRow(panel, i))
            node->setY(panel.plan.at(i).y);
    }
    if (_mapStyle == ViewStyle::Eisenhower)
        panel.content->setHeight(panel.plan.bottom());
}

// The made rows' heights as their items have them now.
void AIActionMapWidget::fitMadePanelRows(PanelRows &panel)
{
    for (int i = 0; i < panel.plan.count(); ++i) {
        const QQuickItem *node = madePanelRow(panel, i);
        if (node && int(node->height()) != panel.plan.at(i).height)
            panel.plan.setHeight(i, int(node->height()));
    }
}

void AIActionMapWidget::followPanelViews()
{
    if (panelsAreBanded())
        keepPanelBands();
    else
        showThumbnailsNearView();
}

// --- look-ups over every panel's rows, made or not ---

// The panel holding the scene's node position, and the row in it.
PanelRows *AIActionMapWidget::panelAtPosition(int position, int &row)
{
    for (PanelRows &panel : m_panelRows) {
        if (position >= panel.first && position < panel.first + panel.plan.count()) {
            row = position - panel.first;
            return &panel;
        }
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::panelNodeAt(int position)
{
    int row = -1;
    PanelRows *panel = panelAtPosition(position, row);
    return panel ? makePanelRow(*panel, row) : nullptr;
}

// The first row of the task in the panels' order, made; laneUID limits
// the search to that lane.
QQuickItem *AIActionMapWidget::panelNodeForUID(const QString &uid, const QString &laneUID)
{
    if (uid.isEmpty())
        return nullptr;
    for (PanelRows &panel : m_panelRows) {
        if (!laneUID.isNull() && panel.panelUID != laneUID)
            continue;
        const int row = panel.plan.positionOf(uid);
        if (row >= 0)
            return makePanelRow(panel, row);
    }
    return nullptr;
}

// The row of that place in its model among the panel's rows (of the
// panel's list and quadrant, or of the lane whose model it is).
int AIActionMapWidget::panelPositionOf(const QModelIndex &index, const QString &panelUID, ListKind loadflag) const
{
    const auto sameRow = [&index](const SceneRows::Row &row) {
        return row.index.row() == index.row() && row.index.parent() == index.parent();
    };
    for (const PanelRows &panel : m_panelRows) {
        const bool board = _mapStyle == ViewStyle::Kanban;
        if (board ? panel.model != index.model() : (panel.panelUID != panelUID || panel.loadflag != loadflag))
            continue;
        const int guess = board ? panel.plan.positionOf(uidOf(index)) : index.row();
        if (guess >= 0 && guess < panel.plan.count() && sameRow(panel.plan.at(guess)))
            return panel.first + guess;
        for (int i = 0; i < panel.plan.count(); ++i) {
            if (sameRow(panel.plan.at(i)))
                return panel.first + i;
        }
    }
    return -1;
}

// Every panel's rows in order, for the keys.
QVector<TaskSearch::Entry> AIActionMapWidget::panelKeyEntries() const
{
    QVector<TaskSearch::Entry> entries(_nodemap.size());
    for (const PanelRows &panel : m_panelRows) {
        for (int i = 0; i < panel.plan.count(); ++i) {
            TaskSearch::Entry &entry = entries[panel.first + i];
            entry.uid = panel.plan.at(i).uid;
            entry.panelUID = panel.panelUID;
            entry.loadflag = panel.loadflag;
        }
    }
    return entries;
}

QModelIndex AIActionMapWidget::panelIndexAt(int position) const
{
    int row = -1;
    const PanelRows *panel = const_cast<AIActionMapWidget *>(this)->panelAtPosition(position, row);
    return panel ? QModelIndex(panel->plan.at(row).index) : QModelIndex();
}
