/*
 * Fits the map container to its view, with different rules for each map style. A size change
 * enters through mapSizeChanged, which stores the wanted size in _maxX and _maxY and leaves one
 * pending fit; _adjustMapSizeToMax later takes that fit and hands the stored size to
 * setMapSizeByMax, which branches on the style. For a list, the fit also stretches the rows when
 * the usable width has changed. Restacking the rows runs the other way: it adds up their heights
 * and passes the sum to setMapSizeByMax with both force flags set.
 */
#include "views/map/aiactionmapwidget.h"

#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

using namespace MapDocuments;

// The size of the map container per style, the stretching of list rows to
// it and the insets of the map area.

namespace {
const int kRowGap = 22;

// A null item reads as 0.0, and so does a property the item doesn't have, since an invalid
// QVariant converts to zero. Callers can therefore compare sizes without checking first, but can't
// tell a missing value from a real zero.
double number(const QQuickItem *item, const char *property)
{
    return item ? item->property(property).toDouble() : 0.0;
}
}

int AIActionMapWidget::sideMargin() const
{
    return MapMeasures::wholePart((_runsOnTinyScreen ? 4 : 12) * m_pixelScaleFactor);
}

// Does nothing while the startup preparation runs or while the container or scroll view can't be
// found. What maxX and maxY mean depends on the style: the matrix ignores both and copies the
// scroll view's size, while the dashboard takes both as they are.
void AIActionMapWidget::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust)
{
    if (_startupPrepIsRunning)
        return;
    QQuickItem *container = itemWithName(MapContainer::kObject);
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!container || !scrollView)
        return;
    const int gap = MapMeasures::wholePart(32 * m_pixelScaleFactor);
    switch (_mapStyle) {
    case ViewStyle::Tree:
        sizeListMap(container, scrollView, maxX, maxY, forceXAdjust, forceYAdjust);
        return;
    case ViewStyle::Dashboard:
        // The flag stays up for as long as the container is being resized. A return added between
        // raising and lowering it would leave the scroll view marked as readjusting.
        setOnItem(scrollView, MapScrollView::kReadjustingSize, true);
        if (forceYAdjust)
            container->setHeight(maxY);
        adjustDashboardPanelSize(_panelMaxNodeHeight);
        container->setWidth(maxX);
        container->setHeight(maxY);
        setOnItem(scrollView, MapScrollView::kReadjustingSize, false);
        return;
    case ViewStyle::Eisenhower:
        container->setWidth(scrollView->width());
        container->setHeight(scrollView->height());
        adjustMatrixPanelSize(int(scrollView->width()), int(scrollView->height()));
        return;
    case ViewStyle::Kanban:
        sizeKanbanMap(container, scrollView, maxX, maxY, forceYAdjust);
        return;
    default:
        // A map smaller than the viewport grows to the viewport less the gap; a larger one keeps
        // its size and can be scrolled. With a viewport 1000 wide and a gap of 32, a maxX of 600
        // becomes 968 and a maxX of 1200 stays 1200.
        if (maxX < number(scrollView, MapScrollView::kViewportWidth))
            maxX = int(number(scrollView, MapScrollView::kViewportWidth)) - gap;
        if (maxY < number(scrollView, MapScrollView::kViewportHeight))
            maxY = int(number(scrollView, MapScrollView::kViewportHeight)) - gap;
        container->setWidth(maxX);
        container->setHeight(maxY);
        return;
    }
}

// The list fills the viewport's width and at least its height.
void AIActionMapWidget::sizeListMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY,
                                    bool forceXAdjust, bool forceYAdjust)
{
    // This exit has to come before the readjusting flag is raised, or the flag would stay set.
    if (maxY < 0 || !_sceneRoot)
        return;
    setOnItem(scrollView, MapScrollView::kReadjustingSize, true);
    if (forceYAdjust)
        container->setHeight(maxY);
    if (forceXAdjust)
        container->setWidth(maxX);
    const int width = int(number(scrollView, MapScrollView::kViewportWidth) - sideMargin());
    const int viewportHeight = int(number(scrollView, MapScrollView::kViewportHeight));
    // With a viewport 800 high and an action bar of 50, rows reaching 1200 give a height of 1200,
    // while rows reaching 300 give 750.
    const int height
        = maxY > viewportHeight ? maxY : viewportHeight - int(number(_sceneRoot, MapExtContainer::kActionBarHeight));
    if (height != viewportHeight)
        container->setHeight(height);
    container->setWidth(width - kRowGap * m_pixelScaleFactor);
    // Rows are stretched again only when the usable width differs from the stored one or the
    // caller forces it, so a change of height alone spares them. _maxX is stored first because
    // adjustNodemapToWidth falls back on it.
    if (_maxX != width || forceXAdjust) {
        _maxX = width;
        adjustNodemapToWidth(width);
    }
    setOnItem(scrollView, MapScrollView::kReadjustingSize, false);
}

// Lanes are clipped to the usable height and scroll inside; a change of
// width alone leaves their heights.
void AIActionMapWidget::sizeKanbanMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY,
                                      bool forceYAdjust)
{
    const int gap = MapMeasures::wholePart(32 * m_pixelScaleFactor);
    if (maxX < number(scrollView, MapScrollView::kViewportWidth))
        maxX = int(number(scrollView, MapScrollView::kViewportWidth)) - gap;
    if (maxY < number(scrollView, MapScrollView::kViewportHeight))
        maxY = int(number(scrollView, MapScrollView::kViewportHeight)) - gap;
    const int outer = int(scrollView->height());
    const int usable = outer - gap;
    // In this style _maxY remembers the scroll view's outer height rather than the content's,
    // which is how a change of width alone is recognised.
    if (outer != _maxY || forceYAdjust) {
        _maxY = outer;
        for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
            if (!lane)
                continue;
            // The larger of the two lane heights counts, capped at the usable height. With 768
            // usable, a lane reporting 500 and 600 becomes 600 high, and one reporting 900 becomes
            // 768.
            const double content = qMax(number(lane, KanbanSwimLaneFrame::kLaneContentHeight),
                                        number(lane, KanbanSwimLaneFrame::kLaneMaxHeight));
            lane->setHeight(qMin(content, double(usable)));
        }
    }
    container->setWidth(maxX);
    container->setHeight(qMin(usable, maxY));
}

// A negative override keeps the stored value. Overrides are stored before the pending check, so
// several calls before the fit runs still end in one fit that uses the latest numbers.
void AIActionMapWidget::mapSizeChanged(int maxXOverride, int maxYOverride)
{
    if (_startupPrepIsRunning)
        return;
    closeAllPickers(nullptr, false);
    if (maxXOverride >= 0)
        _maxX = maxXOverride;
    if (maxYOverride >= 0)
        _maxY = maxYOverride;
    if (std::exchange(m_mapFitPending, true))
        return;
    // The width and height of one change come in one pass and are fitted
    // together, before the frame that shows the new view size: a frame
    // starts on the next pass, so a timer would leave it showing the old
    // fit and draw a second one. A window drawing no frame is fitted a
    // moment later.
    QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    // A direct connection runs the fit inside the signal itself; a queued one would run it only
    // after the frame had gone on with the old size.
    if (window && window->isExposed() && !m_mapFitBeforeFrame)
        m_mapFitBeforeFrame = connect(window, &QQuickWindow::afterAnimating, this,
                                      &AIActionMapWidget::_adjustMapSizeToMax, Qt::DirectConnection);
    // The timer is started even when the frame signal is connected. Whichever comes first does the
    // fit, and the other finds nothing pending.
    QTimer::singleShot(1, this, &AIActionMapWidget::_adjustMapSizeToMax);
}

void AIActionMapWidget::_adjustMapSizeToMax()
{
    // The connection is dropped and reset on each run, so the fit doesn't repeat with every frame
    // and the next size change can connect again.
    QObject::disconnect(m_mapFitBeforeFrame);
    m_mapFitBeforeFrame = {};
    if (!std::exchange(m_mapFitPending, false))
        return;
    setMapSizeByMax(_maxX, _maxY, false, false);
}

void AIActionMapWidget::stretchNode(QQuickItem *node, int width, double containerWidth)
{
    if (!node)
        return;
    // The width given is the right edge shared by the rows, so an indented row becomes narrower:
    // at x 40 with a width of 900 it gets 860.
    const double stretched = width - node->x();
    if (node->width() != stretched)
        node->setWidth(stretched);
    setOnItem(node, TaskNode::kItemContainerWidth, containerWidth);
}

void AIActionMapWidget::adjustNodemapToWidth(int width)
{
    if (width == -1)
        width = _maxX;
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    const double containerWidth = scrollView ? scrollView->width() : _maxX + kRowGap;
    if (_calendarPreviewItem)
        _calendarPreviewItem->setWidth(containerWidth);
    // Only the rows near the view are made: a resize step lays out those.
    for (QQuickItem *node : qAsConst(_nodemap))
        stretchNode(node, width, containerWidth);
}

// Diagram nodes and kanban cards keep their own width.
void AIActionMapWidget::adjustNodeToWidth(QQuickItem *nod, int width)
{
    if (!nod || _mapStyle == ViewStyle::MindMap || _mapStyle == ViewStyle::WBS || _mapStyle == ViewStyle::Kanban)
        return;
    if (width == -1)
        width = _maxX;
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    stretchNode(nod, width, scrollView ? scrollView->width() : _maxX + kRowGap);
}

void AIActionMapWidget::adjustNodemapByImplicitHeight()
{
    if (_mapStyle != ViewStyle::Tree)
        return;
    if (rowsAreBanded()) {
        restackMadeRows();
        return;
    }
    // Rows are stacked from entry 1 on; entry 0 is not moved. With a calendar preview 60 high, a
    // scale of 1, a row spacing of 4 and two rows of 40, the rows land at 72 and 116, and 160 is
    // passed on as the list's height.
    int y = int((_calendarPreviewItem ? _calendarPreviewItem->height() : 0) + 12 * m_pixelScaleFactor);
    for (int i = 1; i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node)
            continue;
        node->setY(y);
        y += int(node->height()) + _listRowSpacing;
    }
    setMapSizeByMax(_maxX, y, true, true);
}

void AIActionMapWidget::scrollBarMoved(int value)
{
    Q_UNUSED(value)
    closeAllPickers(nullptr, true);
    hideContextMenu();
    followPanelViews();
}

void AIActionMapWidget::addPinchAction(int pinchCenterX, int pinchCenterY)
{
    Q_UNUSED(pinchCenterX)
    Q_UNUSED(pinchCenterY)
}

int AIActionMapWidget::leftMapInset() const
{
    const QQuickItem *background = itemWithName(TaskArea::kObject);
    return background ? int(background->x()) : 0;
}

int AIActionMapWidget::topMapInset() const
{
    // A hidden ribbon counts as no inset, even though its item still has a height.
    const QQuickItem *ribbon = itemWithName(BarStack::kRibbonBar);
    return ribbon && ribbon->isVisible() ? int(ribbon->height()) : 0;
}
