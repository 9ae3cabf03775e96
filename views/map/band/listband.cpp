#include "views/map/band/listband.h"

#include <utility>

namespace {
// A pass that made rows taller or lower than planned takes the band again.
constexpr int kPasses = 3;
}

ListBand::ListBand(Scene &scene)
    : m_scene(scene)
{
}

ListBand::Spans ListBand::spansAround(int scrollY, int viewHeight) const
{
    const SceneRows &plan = m_scene.bandPlan();
    const int margin = m_oneViewAtOnce ? 0 : viewHeight;
    Spans spans;
    spans.shown = plan.rowsIn(scrollY, scrollY + viewHeight);
    spans.made = plan.rowsIn(scrollY - margin, scrollY + viewHeight + margin);
    spans.kept = plan.rowsIn(scrollY - 2 * viewHeight, scrollY + 3 * viewHeight);
    // The root is never let go.
    spans.shown.first = qMax(spans.shown.first, 1);
    spans.made.first = qMax(spans.made.first, 1);
    return spans;
}

// A frame that moves the view makes only the rows it shows; the margin
// follows in the frames after it.
void ListBand::keep(int scrollY, int viewHeight, bool whole)
{
    const bool moved = std::exchange(m_scrollY, scrollY) != scrollY;
    Spans spans;
    for (int pass = 0; pass < kPasses; ++pass) {
        spans = spansAround(scrollY, viewHeight);
        const int made = m_scene.makeBandRows(spans, whole, !moved);
        if (made <= 0 || !m_sizePending)
            break;
    }
    // Rows are let go only once the band moved or rows were made since.
    const QPoint kept(spans.kept.first, spans.kept.last);
    const int made = m_scene.bandRowsMade();
    if (std::exchange(m_kept, kept) != kept || std::exchange(m_rowsMade, made) != made)
        releaseOutside(spans.kept);
    if (takeSizePending())
        m_scene.sizeToBand();
}

void ListBand::fitRow(int position, int height)
{
    if (m_scene.bandPlan().setHeight(position, height) != 0)
        rowsMoved(position + 1);
}

void ListBand::rowsMoved(int position)
{
    m_scene.placeBandRowsFrom(position);
    m_sizePending = true;
}

bool ListBand::takeSizePending()
{
    return std::exchange(m_sizePending, false);
}

// The current task's row stays, and a row that holds the focus or the
// pointer.
void ListBand::releaseOutside(const SceneRows::Span &kept)
{
    const int current = m_scene.bandCurrentRow();
    const int count = m_scene.bandPlan().count();
    QVector<int> released;
    for (int i = 1; i < count; ++i) {
        if (!m_scene.bandRowAt(i) || kept.contains(i) || i == current || m_scene.bandRowHoldsInput(i))
            continue;
        released << i;
    }
    if (!released.isEmpty())
        m_scene.releaseBandRows(released);
    m_rowsMade = m_scene.bandRowsMade();
}
