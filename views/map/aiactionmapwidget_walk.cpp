#include "views/map/aiactionmapwidget.h"

#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"
#include "views/map/scenenodeculler.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QQmlEngine>
#include <QQuickItem>

using namespace MapDocuments;

// A long diagram shows its first view at once; the rest of its nodes are
// made in short slices between turns of the event loop, and anything that
// needs every node finishes them first. (A list makes only the rows near
// the view: aiactionmapwidget_band.cpp.)

namespace {
constexpr qint64 kSliceMs = 20;
// More rows than a tall window shows are made from the first view on: a
// day's 150 rows made whole took a quarter of a second.
constexpr int kRowsMadeWhole = 60;
// A build of this many rows leaves the script heap where the next few
// allocations collect it: a quarter of a second and more while thousands
// of rows stand.
constexpr int kRowsCollectedAfter = 500;
}

// Diagrams of more than a view's nodes show their first view at once.
bool AIActionMapWidget::buildsProgressively(int rows) const
{
    const bool styled = _mapStyle == ViewStyle::MindMap || _mapStyle == ViewStyle::WBS;
    return styled && rows > kRowsMadeWhole;
}

// Two views' worth past where the map opens: the first scroll steps find
// their rows made.
int AIActionMapWidget::firstViewEnd(int from, const char *viewportExtent) const
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    const int viewport = scrollView ? scrollView->property(viewportExtent).toInt() : 0;
    return from + (m_oneViewAtOnce ? 1 : 2) * qMax(viewport, int(600 * m_pixelScaleFactor));
}

int AIActionMapWidget::firstViewBottom(int scrollY) const
{
    return firstViewEnd(scrollY, MapScrollView::kViewportHeight);
}

// The work breakdown grows column by column, so its first view ends to the
// right; the list and the mind map grow downwards.
void AIActionMapWidget::buildFirstView(bool progressive, QPoint scroll, const QString &mustBuildUID)
{
    const bool across = _mapStyle == ViewStyle::WBS;
    const int end = across ? firstViewEnd(scroll.x(), MapScrollView::kViewportWidth) : firstViewBottom(scroll.y());
    bool found = mustBuildUID.isEmpty();
    m_walking = true;
    while (!m_walk.isEmpty() && !(progressive && found && (across ? _nextNodeX : _nextNodeY) > end)) {
        QQuickItem *node = walkStep(m_walk);
        if (!node)
            continue;
        countMadeRow();
        if (!found && node->objectName() == mustBuildUID)
            found = true;
    }
    m_walking = false;
}

// Rows made after the first view, for budgetMs or, with -1, to the end.
void AIActionMapWidget::makeLateRows(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    const bool wasRunning = _reloadIsRunning;
    m_walking = true;
    _reloadIsRunning = true;
    while (!m_walk.isEmpty() && (budgetMs < 0 || clock.elapsed() < budgetMs))
        finishLateNode(walkStep(m_walk));
    _reloadIsRunning = wasRunning;
    m_walking = false;
}

void AIActionMapWidget::continueTaskmapBuild()
{
    if (m_walking)
        return;
    if (m_walk.isEmpty())
        return;
    makeLateRows(kSliceMs);
    if (m_walk.isEmpty()) {
        endTaskmapBuild();
        return;
    }
    sizeMapWhileBuilding(false);
    m_walkTimer.start();
}

void AIActionMapWidget::completeBuild()
{
    if (m_walk.isEmpty() || m_walking)
        return;
    m_walkTimer.stop();
    makeLateRows(-1);
    endTaskmapBuild();
}

void AIActionMapWidget::cancelBuild()
{
    m_walkTimer.stop();
    m_walk.clear();
    m_walkRowsLeft = 0;
    endBuildLookups();
}

void AIActionMapWidget::endTaskmapBuild()
{
    endBuildLookups();
    m_walkRowsLeft = 0;
    if (_mapStyle == ViewStyle::WBS)
        centreBreakdownRoot();
    if (_mapStyle != ViewStyle::Tree)
        addMapMargins();
    _maxY += MapMeasures::wholePart(64 * m_pixelScaleFactor);
    setMapSizeByMax(_maxX, _maxY, true, true);
    m_culler->cull();
    // Collected as the build's last step, so the key or click that
    // follows the list does not wait for it.
    if (m_walkRowsMade >= kRowsCollectedAfter && _engine)
        _engine->collectGarbage();
}

void AIActionMapWidget::countMadeRow()
{
    --m_walkRowsLeft;
    ++m_walkRowsMade;
}

// A row made after the first view: the width the list has and the
// selection it may already be part of.
void AIActionMapWidget::finishLateNode(QQuickItem *node)
{
    if (!node)
        return;
    countMadeRow();
    applyRowState(node);
}

// The rows not made yet are counted at the average height of those made,
// so the scroll bar is near its final size from the start. The work
// breakdown's columns differ too much to guess: it grows as they come.
void AIActionMapWidget::sizeMapWhileBuilding(bool stretchAll)
{
    // A diagram's margins come at the end.
    const QSize margins = mapMargins();
    const int bottom = MapMeasures::wholePart(64 * m_pixelScaleFactor) + margins.height();
    const int right = _maxX + margins.width();
    if (_mapStyle == ViewStyle::WBS) {
        setMapSizeByMax(right, _maxY + bottom, stretchAll, true);
        return;
    }
    const int average = m_walkRowsMade > 0 ? (_nextNodeY - m_walkFirstY) / m_walkRowsMade : 0;
    setMapSizeByMax(right, _maxY + qMax(0, m_walkRowsLeft) * average + bottom, stretchAll, true);
}

const QList<QQuickItem *> &AIActionMapWidget::allNodes() const
{
    // Making the rest of the rows changes none the caller already sees.
    const_cast<AIActionMapWidget *>(this)->completeBuild();
    return _nodemap;
}
