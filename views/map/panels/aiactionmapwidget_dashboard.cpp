#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/panels/completionchartspan.h"
#include "views/map/panels/dashboardgrid.h"
#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"

#include <QItemSelectionModel>
#include <QQuickItem>
#include <QSettings>

using namespace MapDocuments;

// The dashboard: one panel per tile, each with a task model and selection
// model of its own that its frame owns, laid out in a grid of columns.
// The panel styles' shared set-up is here too.

namespace {
// Rows of a list panel: its model's row limit and the frame's maxEntries.
int previewRows()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
        .value(QStringLiteral("dashboardPreviewItems"), 6)
        .toInt();
}
}

// What the dashboard and the matrix do before their panels are made.
void AIActionMapWidget::prepareForPanels(ViewStyle style)
{
    if (_selectionModel)
        _selectionModel->clear();
    _mapStyle = style;
    m_panelBands.setQuadrants(style == ViewStyle::Eisenhower);
    setDocumentLocations();
    if (style == ViewStyle::Dashboard)
        setupFlickableForDashboard();
    else
        setupFlickableForMatrix();
    resetSceneView();
    m_dragOver.setTarget(nullptr);
    initScopeBar(_model ? _model->searchString() : QString());
    initTopBar(true);
    invokeOnItem(MapFilterBar::kObject, MapFilterBar::kHideFilterBar);
}

void AIActionMapWidget::beginPanelBuild()
{
    _reloadIsRunning = true;
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    _maxX = scrollView ? int(scrollView->width()) : MapMeasures::wholePart(320 * m_pixelScaleFactor);
    _maxY = 0;
    _dashboardPanelHeaderHeight = MapMeasures::wholePart(48 * m_pixelScaleFactor);
    _panelMaxNodeHeight = 0;
    m_panelBands.forgetRowHeight();
}

void AIActionMapWidget::reloadDashboard()
{
    if (_currentProjectUID != SpecialLists::InternalProjectDashboard)
        return;
    prepareForPanels(ViewStyle::Dashboard);
    beginPanelBuild();
    loadDashboardTilesFromSettings();
    for (const QString &tile : qAsConst(_dashboardTiles))
        addDashboardPanel(tile, _maxY);
    _reloadIsRunning = false;
    if (_sceneRoot) {
        _sceneRoot->update();
        _sceneRoot->polish();
    }
    keepPanelBands();
    adjustDashboardPanelSize(_panelMaxNodeHeight);
    setMapSizeByMax(_maxX, _maxY, false, false);
    watchBand();
}

// The panel's rows as the list itself selects them, completed ones last,
// at most limitRows (-1: all); the model and its selection model go with
// the frame.
ActionModel *AIActionMapWidget::createPanelModel(QQuickItem *frame, const QString &listUID, ListKind loadflag,
                                                 int limitRows)
{
    ListModelRequest request;
    request.list = listUID;
    request.loadflag = loadflag;
    request.limitRows = limitRows;
    ActionModel *model = request.build(KDDBHelper::masterDatabase());
    model->setParent(frame);
    const QString name = model->getProjectNameForProjectUID(listUID, true);
    setOnItem(frame, DashboardFrame::kLabel, name);
    setOnItem(frame, DashboardFrame::kShortLabel, name);
    setOnItem(frame, ListPanel::kModel, QVariant::fromValue<QObject *>(model));
    setOnItem(frame, ListPanel::kSelectionModel, QVariant::fromValue<QObject *>(new QItemSelectionModel(model, model)));
    return model;
}

// The panel's rows planned, all of them made when whole; the content's
// height.
int AIActionMapWidget::buildPanelNodes(ActionModel *model, QQuickItem *frame, QQuickItem *content,
                                       const QString &panelUID, ListKind loadflag, bool whole)
{
    const int height = m_panelBands.plan(model, frame, content, panelUID, loadflag, whole);
    PanelRows *panel = m_panelBands.rowsOf(content);
    if (!panel)
        return height;
    m_panelBands.keep(*panel);
    return panel->plan.bottom();
}

QQuickItem *AIActionMapWidget::addDashboardPanel(const QString &paneluid, int top)
{
    auto *frame = m_items.makeItem<QQuickItem>(_dashboardFrameQML);
    if (!frame)
        return nullptr;
    const double p = m_pixelScaleFactor;
    _dashboardframemap.append(frame);
    SceneItems::placeInContainer(frame, itemWithName(MapContainer::kObject));
    setOnItem(frame, ListPanel::kPixelScaleFactor, p);
    frame->setX(12 * p);
    frame->setY(12 * p + top);
    frame->setWidth(_dashboardPanelSize - 24 * p);
    frame->setHeight(321 * p);
    setOnItem(frame, ListPanel::kUid, paneluid);
    if (CompletionChartSpan::isChartTile(paneluid)) {
        addCompletionChart(frame, paneluid);
        return frame;
    }
    const int rows = previewRows();
    ActionModel *model = createPanelModel(frame, paneluid, ListKind::DashboardPanel, rows);
    setOnItem(frame, DashboardFrame::kMaxEntries, rows);
    // A panel without a row limit makes its rows near the view only.
    if (auto *content = frame->findChild<QQuickItem *>(DashboardContent::kObject))
        buildPanelNodes(model, frame, content, paneluid, ListKind::Project, rows >= 0);
    return frame;
}

void AIActionMapWidget::adjustDashboardPanelSize(int lineHeight)
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView)
        return;
    const DashboardGrid grid = DashboardGrid::compute(
        readOnItem(scrollView, MapScrollView::kViewportWidth).toInt(), _dashboardColumnStyle, m_pixelScaleFactor,
        lineHeight, previewRows(), _dashboardPanelHeaderHeight, _dashboardframemap.size());
    _dashboardPanelSize = grid.columnWidth;
    QVector<QRect> places;
    for (const QPoint &corner : grid.positions)
        places << QRect(corner, QSize(grid.panelWidth, grid.panelHeight));
    placePanels(places, grid.panelWidth - 4 * m_pixelScaleFactor);
    _maxY = grid.mapHeight;
}

// The panels in order take the places in order; every node gets the width
// of a panel's rows.
void AIActionMapWidget::placePanels(const QVector<QRect> &places, double nodeWidth)
{
    for (int i = 0; i < _dashboardframemap.size() && i < places.size(); ++i) {
        QQuickItem *frame = _dashboardframemap.at(i);
        if (!frame)
            continue;
        const QRect &place = places.at(i);
        frame->setY(place.y());
        frame->setHeight(place.height());
        frame->setWidth(place.width());
        frame->setX(place.x());
    }
    m_panelBands.setRowWidth(nodeWidth);
    for (QQuickItem *node : qAsConst(_nodemap)) {
        if (node)
            node->setWidth(nodeWidth);
    }
}

void AIActionMapWidget::setDashboardPreviewItems(int items)
{
    setSettingValue(QStringLiteral("dashboardPreviewItems"), items);
    reloadDashboard();
}

// The panels show what they showed when they were built.
void AIActionMapWidget::refreshItemOnDashboards(const QString &itemUID)
{
    Q_UNUSED(itemUID)
}

void AIActionMapWidget::refeshCurrentItemOnDashboards()
{
    if (_currentProjectUID != SpecialLists::InternalProjectDashboard)
        return;
    const QString uid = readOnItem(itemWithName(MapExtInspector::kObject), TaskItem::kItemUID).toString();
    if (!uid.isEmpty())
        refreshItemOnDashboards(uid);
}
