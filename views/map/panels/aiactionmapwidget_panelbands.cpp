#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"

#include <QItemSelectionModel>
#include <QQuickItem>

using namespace MapDocuments;

// The controller's side of the panels' bands (panels/panelbands.h): the
// lanes of the board, the quadrants of the matrix and the dashboard's
// panels make their rows only near the view, as a list does. The bands own
// their plans and which rows are made; the controller makes, places and
// lets go one row's item, and answers for the selection and the view.

namespace {
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data().toString();
}
}

PanelBands *AIActionMapWidget::shownPanelBands()
{
    switch (_mapStyle) {
    case ViewStyle::Kanban:
        return &m_laneBands;
    case ViewStyle::Dashboard:
    case ViewStyle::Eisenhower:
        return &m_panelBands;
    default:
        return nullptr;
    }
}

const PanelBands *AIActionMapWidget::shownPanelBands() const
{
    return const_cast<AIActionMapWidget *>(this)->shownPanelBands();
}

bool AIActionMapWidget::panelsAreBanded() const
{
    const PanelBands *bands = shownPanelBands();
    return bands && !bands->isEmpty();
}

const SceneRows *AIActionMapWidget::laneRows(const QString &laneUID) const
{
    return _mapStyle == ViewStyle::Kanban ? m_laneBands.laneRows(laneUID) : nullptr;
}

const SceneRows *AIActionMapWidget::panelRows(const QQuickItem *content) const
{
    const PanelRows *panel = m_laneBands.rowsOf(content);
    if (!panel)
        panel = m_panelBands.rowsOf(content);
    return panel ? &panel->plan : nullptr;
}

// Before every frame and after every scroll: each panel's band made, the
// rows far from it let go.
void AIActionMapWidget::keepPanelBands()
{
    if (!panelsAreBanded() || _reloadIsRunning)
        return;
    // Cards just made near the view get their pictures.
    if (shownPanelBands()->keepAll())
        showThumbnailsNearView();
}

void AIActionMapWidget::followPanelViews()
{
    if (panelsAreBanded())
        keepPanelBands();
    else
        showThumbnailsNearView();
}

QModelIndex AIActionMapWidget::panelIndexAt(int position) const
{
    return shownPanelBands()->indexAt(position);
}

// --- what the bands ask of the scene ---

QList<QQuickItem *> &AIActionMapWidget::panelNodes()
{
    return _nodemap;
}

void AIActionMapWidget::insertUnmadePanelNodes(int at, int count)
{
    insertUnmadeRows(at, count);
}

SceneRows::Row AIActionMapWidget::panelRowOf(const QModelIndex &index) const
{
    return plannedRowOf(index, 1);
}

QQuickItem *AIActionMapWidget::makePanelItem(const PanelRows &panel, const SceneRows::Row &row)
{
    QQuickItem *node = createMapNode(row.index, row.uid, row.projectUID, row.type,
                                     cell(row.index, ActionModel::NameColumn), 0, row.y);
    if (!node)
        return nullptr;
    loadOnItem(node, TaskNode::kItemIsSectionHeader, !row.type.isEmpty());
    loadOnItem(node, TaskNode::kItemLevel, 1);
    placePanelNode(node, panel.content, panel.panelUID, panel.loadflag);
    return node;
}

void AIActionMapWidget::retirePanelItem(QQuickItem *item)
{
    m_items.retireItem(item);
}

void AIActionMapWidget::readPanelRowsTogether(const QStringList &uids, const QStringList &projects, bool pictures,
                                              const std::function<void()> &make)
{
    NodeLookupCache band(_model);
    NodeLookupCache *const before = m_buildLookups;
    NodeLookupCache *lookups = before ? before : &band;
    lookups->prefetchTasks(uids);
    lookups->prefetchProjects(projects);
    if (pictures)
        lookups->prefetchThumbnailRows(uids);
    m_buildLookups = lookups;
    make();
    m_buildLookups = before;
}

// The keyboard, the mouse and a drag keep their row.
bool AIActionMapWidget::panelItemIsHeld(QQuickItem *item) const
{
    return holdsInput(item) || readOnItem(item, TaskNode::kInDragOperation).toBool();
}

// The card or row of the current task shows itself selected.
void AIActionMapWidget::showPanelItemSelected(QQuickItem *item)
{
    if (_mapStyle == ViewStyle::Kanban)
        _kanbanLastSelectionIndex = modelIndexOf(item);
    invokeOnItem(item, TaskNode::kSelect, {false});
}

bool AIActionMapWidget::panelViewIsUp() const
{
    return itemWithName(MapScrollView::kObject) != nullptr;
}

double AIActionMapWidget::panelPixelScale() const
{
    return m_pixelScaleFactor;
}

bool AIActionMapWidget::isCurrentPanelRow(const QQuickItem *frame, const QModelIndex &index) const
{
    if (currentPanel() != frame)
        return false;
    const QItemSelectionModel *selection = selectionModelForCurrentPanel();
    const QModelIndex current = selection ? selection->currentIndex() : QModelIndex();
    return current.isValid() && current.row() == index.row() && current.parent() == index.parent();
}

// A quadrant scrolls its own content.
bool AIActionMapWidget::quadrantView(const QQuickItem *frame, int &top, int &height) const
{
    const auto *flickable = frame->findChild<QQuickItem *>(MatrixContentFlickable::kObject);
    if (!flickable)
        return false;
    top = int(readOnItem(flickable, MatrixContentFlickable::kContentY).toDouble());
    height = int(flickable->height());
    return true;
}
