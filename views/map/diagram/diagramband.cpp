#include "views/map/diagram/diagramband.h"

#include <utility>

namespace {
constexpr int kPasses = 3;
}

DiagramBand::DiagramBand(Scene &scene)
    : m_scene(scene)
{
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
    SceneRows &plan = m_scene.bandPlan();
    bool complete = true;
    for (int pass = 0; pass < kPasses; ++pass) {
        m_replanned = false;
        complete = m_scene.makeDiagramNodes(plan.rowsIn(areas.shown), plan.rowsIn(areas.made), whole, !moved);
        if (!m_replanned)
            break;
    }
    m_scene.makeDiagramLines(plan.linesIn(areas.made));
    m_made = areas.made;
    m_complete = complete;
    if (std::exchange(m_kept, areas.kept) != areas.kept || moved)
        releaseOutside(areas.kept);
}

void DiagramBand::fitNode(const QString &kind, int planned, int height)
{
    if (height == planned || measuredHeight(kind) == height)
        return;
    m_heights.insert(kind, height);
    if (!m_scene.replanDiagram())
        return;
    m_complete = false;
    m_replanned = true;
}

// The current task's node stays, and a node that holds the focus or the
// mouse.
void DiagramBand::releaseOutside(const QRect &kept)
{
    SceneRows &plan = m_scene.bandPlan();
    const int current = m_scene.bandCurrentRow();
    QVector<int> released;
    for (int i = 1; i < plan.count(); ++i) {
        if (!m_scene.bandRowAt(i) || i == current || m_scene.bandRowHoldsInput(i))
            continue;
        const SceneRows::Row &row = plan.at(i);
        if (QRect(row.x, row.y, qMax(row.width, 1), qMax(row.height, 1)).intersects(kept))
            continue;
        released << i;
    }
    m_scene.releaseDiagramItems(released, kept);
}
