/*
 * Builds four panels for the current list, one per combination of the two flags, and places them
 * in the view. Each panel is a frame with its own unlimited task model, and its rows are planned
 * first and made only near the visible part. The frames share the list used by the dashboard, so
 * the generic panel code places them by position in that list.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/documentnames.h"
#include "views/map/panels/quadrantlayout.h"

#include <QCoreApplication>
#include <QQuickItem>

using namespace MapDocuments;

// The Eisenhower matrix: four quadrants of the shown list's open tasks by
// their important and urgent flags, each a panel with its own models.

void AIActionMapWidget::reloadEisenhowerMatrix(bool restore)
{
    Q_UNUSED(restore)
    prepareForPanels(ViewStyle::Eisenhower);
    beginPanelBuild();
    // All four panels use this same uid; only the load flag tells their rows apart.
    const QString uid = _model ? _model->currentProjectUID() : QString();
    // This order decides where each quadrant lands, because placePanels() gives the first frame
    // the first place and so on.
    for (ListKind loadflag : {ListKind::MatrixUrgentAndImportant, ListKind::MatrixImportant, ListKind::MatrixUrgent,
                              ListKind::MatrixNeither})
        addMatrixPanel(uid, loadflag, _maxY);
    // The flag set by beginPanelBuild() must be down before keepPanelBands() runs, since that
    // returns at once while a reload is running and no rows would be made near the view.
    _reloadIsRunning = false;
    if (_sceneRoot) {
        _sceneRoot->update();
        _sceneRoot->polish();
    }
    setMapSizeByMax(_maxX, _maxY, false, false);
    keepPanelBands();
    watchBand();
}

QQuickItem *AIActionMapWidget::addMatrixPanel(const QString &paneluid, ListKind loadflag, int top)
{
    // The position comes later from adjustMatrixPanelSize(), through placePanels().
    Q_UNUSED(top)
    auto *frame = m_items.makeItem<QQuickItem>(_matrixFrameQML);
    if (!frame)
        return nullptr;
    _dashboardframemap.append(frame);
    SceneItems::placeInContainer(frame, itemWithName(MapContainer::kObject));
    setOnItem(frame, ListPanel::kPixelScaleFactor, m_pixelScaleFactor);
    setOnItem(frame, ListPanel::kUid, paneluid);
    setOnItem(frame, ListPanel::kLoadflag, int(loadflag));
    // The -1 means no row limit. The model becomes a child of the frame, so it lives as long as
    // the frame does.
    ActionModel *model = createPanelModel(frame, paneluid, loadflag, -1);
    setOnItem(frame, MatrixFrame::kSublabel, eisenhowerQuadrantLabel(loadflag));
    // A quadrant scrolls its own content; its rows are made near its view.
    if (auto *content = frame->findChild<QQuickItem *>(MatrixContent::kObject))
        content->setHeight(buildPanelNodes(model, frame, content, paneluid, loadflag, false));
    // quadrantView() reads the same scroll position as the top of the visible part, so its changes
    // have to be followed for new rows to appear.
    if (auto *flickable = frame->findChild<QQuickItem *>(MatrixContentFlickable::kObject))
        followViewWhenChanged(flickable, MatrixContentFlickable::kContentY);
    return frame;
}

void AIActionMapWidget::adjustMatrixPanelSize(int width, int height)
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView)
        return;
    // A width or height of 0 stands for the scroll view's own size, each taken separately.
    const QuadrantLayout layout = QuadrantLayout::compute(width == 0 ? int(scrollView->width()) : width,
                                                          height == 0 ? int(scrollView->height()) : height,
                                                          m_pixelScaleFactor);
    placePanels(layout.quadrants, layout.quadrantWidth - 4 * m_pixelScaleFactor);
    _maxY = layout.mapHeight;
}

QString AIActionMapWidget::eisenhowerQuadrantLabel(ListKind loadflag)
{
    switch (loadflag) {
    case ListKind::MatrixUrgentAndImportant:
        return tr("Urgent and Important");
    case ListKind::MatrixImportant:
        return tr("Important");
    case ListKind::MatrixUrgent:
        return tr("Urgent");
    // The quadrant with neither flag ends up here and has no sublabel.
    default:
        return QString();
    }
}
