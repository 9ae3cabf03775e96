/*
 * Plans the place of every row of every panel but makes items just for the rows near the visible
 * part. All panels share the scene's one flat node list: a panel has the slots from first on, one
 * per planned row, and a null slot is a row not made yet. plan and replan lay the rows out, then
 * keepAll makes the rows of each panel's band, corrects the plan by their real heights and retires
 * rows far away. Look-ups that return an item make it on demand, while those that return a
 * position or an index read the plan alone.
 */
#include "views/map/panels/panelbands.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QSet>

#include <utility>

namespace {
// A panel's row before one was made: the dashboard's row of one line.
constexpr int kPanelRowGuess = 40;
// Items taller or lower than planned move the band: taken again until it
// holds, a few times at most.
constexpr int kPasses = 8;

// Compares row and parent, so an index in another column of the same row matches too.
bool sameRow(const SceneRows::Row &row, const QModelIndex &index)
{
    return row.index.row() == index.row() && row.index.parent() == index.parent();
}
}

PanelBands::PanelBands(Scene &scene)
    : m_scene(scene)
{
}

int PanelBands::plan(const QAbstractItemModel *model, QQuickItem *frame, QQuickItem *content,
                     const QString &panelUID, ListKind loadflag, bool whole)
{
    if (!model || !content)
        return 1;
    // For a content already known, the rows are planned anew, but frame, uid, flag and whole stay
    // as first given.
    if (PanelRows *old = rowsOf(content)) {
        replan(*old, model);
        return old->plan.bottom();
    }
    PanelRows panel;
    panel.frame = frame;
    panel.content = content;
    panel.model = model;
    panel.panelUID = panelUID;
    panel.loadflag = loadflag;
    panel.whole = whole;
    // The new panel's slots begin at the end of the node list, which keeps m_panels sorted by
    // first.
    panel.first = m_scene.panelNodes().size();
    m_panels.append(panel);
    // Must be the stored copy: replan finds the panels behind this one by its address in m_panels.
    replan(m_panels.last(), model);
    return m_panels.last().plan.bottom();
}

// A null content finds nothing. The pointer returned goes stale when a panel is appended.
PanelRows *PanelBands::rowsOf(const QQuickItem *content)
{
    for (PanelRows &panel : m_panels) {
        if (content && panel.content == content)
            return &panel;
    }
    return nullptr;
}

const PanelRows *PanelBands::rowsOf(const QQuickItem *content) const
{
    return const_cast<PanelBands *>(this)->rowsOf(content);
}

int PanelBands::plannedHeight(const SceneRows::Row &row) const
{
    Q_UNUSED(row)
    return m_rowHeight > 0 ? m_rowHeight : int(kPanelRowGuess * m_scene.panelPixelScale());
}

QVector<SceneRows::Row> PanelBands::planOf(const QAbstractItemModel *model) const
{
    QVector<SceneRows::Row> rows;
    const int count = model ? model->rowCount() : 0;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QModelIndex index = model->index(i, 0);
        // Stops at the first invalid index, so the plan can be shorter than the model's row count.
        if (!index.isValid())
            break;
        SceneRows::Row row = m_scene.panelRowOf(index);
        row.height = plannedHeight(row);
        rows << row;
    }
    return rows;
}

// The panel's rows made so far go, the node list makes room for the new
// ones.
void PanelBands::replan(PanelRows &panel, const QAbstractItemModel *model)
{
    beforePlan(model);
    QList<QQuickItem *> &nodes = m_scene.panelNodes();
    // The old count is needed after the reset, to tell how many slots to add or erase.
    const int before = panel.plan.count();
    for (int i = 0; i < before; ++i) {
        // The slot is emptied before the item is retired, so no look-up meets an item on its way
        // out.
        if (QQuickItem *node = std::exchange(nodes[panel.first + i], nullptr))
            m_scene.retirePanelItem(node);
    }
    panel.model = model;
    panel.plan.reset(planOf(model), spacing(), spacing());
    const int count = panel.plan.count();
    // With first at 10 and five old rows, eight new ones ask for 3 slots at 15, while three new
    // ones erase slots 13 and 14.
    const int moved = count - before;
    m_scene.insertUnmadePanelNodes(panel.first + before, moved);
    if (moved < 0)
        nodes.erase(nodes.begin() + panel.first + count, nodes.begin() + panel.first + before);
    // The panels behind shift by the same number, or their slots would point at other panels'
    // rows.
    for (int i = int(&panel - m_panels.data()) + 1; i < m_panels.size(); ++i)
        m_panels[i].first += moved;
    // Values no real band or count can equal, so the next keep checks for rows to release.
    panel.kept = {-1, -1};
    panel.made = -1;
    afterPlan(panel);
}

void PanelBands::afterPlan(PanelRows &panel)
{
    if (panel.plan.isEmpty() || m_rowHeight > 0)
        return;
    // Makes the first row as a sample while no row height is known. Its height is read from the
    // plan afterwards, because makeRow records the real one there.
    const int sampled = makeRow(panel, 0) ? panel.plan.at(0).height : 0;
    if (sampled <= 0)
        return;
    m_rowHeight = sampled;
    // Planned again, as the other rows were still laid out with the guess.
    panel.plan.reset(planOf(panel.model), spacing(), spacing());
}

// Looks without making: null for a row not made or outside the plan.
QQuickItem *PanelBands::madeRow(const PanelRows &panel, int row) const
{
    return row >= 0 && row < panel.plan.count() ? m_scene.panelNodes().value(panel.first + row) : nullptr;
}

QQuickItem *PanelBands::makeRow(PanelRows &panel, int row)
{
    if (row < 0 || row >= panel.plan.count() || !panel.content)
        return nullptr;
    if (QQuickItem *node = m_scene.panelNodes().at(panel.first + row))
        return node;
    // A copy, because its y is still needed after the scene has made the item.
    const SceneRows::Row planned = panel.plan.at(row);
    if (!planned.index.isValid())
        return nullptr;
    // Keeps keepAll from starting while an item is being made. The former value is put back at the
    // end, since makeRow also runs inside a pass.
    const bool wasRunning = std::exchange(m_passRunning, true);
    QQuickItem *node = m_scene.makePanelItem(panel, planned);
    if (node) {
        QList<QQuickItem *> &nodes = m_scene.panelNodes();
        nodes[panel.first + row] = node;
        placeRow(panel, node);
        node->setY(planned.y);
        // The items stand in the content in the order of the rows.
        for (int next = row + 1; next < panel.plan.count(); ++next) {
            // Stacking before the nearest made row below is enough; rows not made have nothing to
            // stack against.
            if (QQuickItem *after = nodes.at(panel.first + next)) {
                node->stackBefore(after);
                break;
            }
        }
        if (rowIsCurrent(panel, row))
            m_scene.showPanelItemSelected(node);
        const int height = int(node->height());
        // Corrects the plan alone: made rows below keep their old y until settle moves them.
        if (height != panel.plan.at(row).height)
            panel.plan.setHeight(row, height);
    }
    m_passRunning = wasRunning;
    return node;
}

void PanelBands::placeRow(const PanelRows &panel, QQuickItem *node) const
{
    Q_UNUSED(panel)
    if (m_rowWidth > 0)
        node->setWidth(m_rowWidth);
}

bool PanelBands::rowIsCurrent(const PanelRows &panel, int row) const
{
    return panel.frame && m_scene.isCurrentPanelRow(panel.frame, panel.plan.at(row).index);
}

bool PanelBands::rowIsHeld(const PanelRows &panel, int row, QQuickItem *node) const
{
    return rowIsCurrent(panel, row) || m_scene.panelItemIsHeld(node);
}

// A quadrant scrolls its own content; a dashboard panel shows all of its
// frame.
bool PanelBands::shownPart(const PanelRows &panel, int &top, int &height) const
{
    // Without a frame there is no visible part, and bandOf then plans no rows to make or keep.
    if (!panel.frame)
        return false;
    if (m_scene.quadrantView(panel.frame, top, height))
        return true;
    top = 0;
    height = int(panel.frame->height());
    return true;
}

void PanelBands::bandOf(const PanelRows &panel, SceneRows::Span &made, SceneRows::Span &kept) const
{
    const int count = panel.plan.count();
    int top = 0;
    int height = 0;
    // Whole panels, and all panels while the view is not up, get every row.
    if (panel.whole || !m_scene.panelViewIsUp()) {
        made = kept = {0, count};
    } else if (!shownPart(panel, top, height)) {
        made = kept = {0, 0};
    } else {
        // With top 1000, height 700 and scale 1, view is 700: rows from 300 to 2400 are made, rows
        // from -400 to 3800 are kept. The wider kept range stops small scrolls from releasing and
        // remaking the same rows.
        const int view = qMax(height, int(600 * m_scene.panelPixelScale()));
        made = panel.plan.rowsIn(top - view, top + height + view);
        kept = panel.plan.rowsIn(top - 2 * view, top + height + 3 * view);
    }
}

bool PanelBands::keepAll()
{
    // False tells the caller that nothing was done because a pass or the making of a row is under
    // way.
    if (m_passRunning)
        return false;
    m_passRunning = true;
    for (int i = 0; i < m_panels.size(); ++i)
        keep(m_panels[i]);
    m_passRunning = false;
    return true;
}

void PanelBands::keep(PanelRows &panel)
{
    if (!panel.content)
        return;
    SceneRows::Span made;
    SceneRows::Span kept;
    bool moved = false;
    // Rows planned 40 high that turn out 20 high fill half the band, so the next pass takes the
    // band again and makes more.
    for (int pass = 0; pass < kPasses; ++pass) {
        bandOf(panel, made, kept);
        if (!makeBandRows(panel, made))
            break;
        moved = true;
    }
    if (moved)
        settle(panel);
    // Rows are let go only once the band moved or rows were made since.
    const int rowsMadeNow = rowsMade();
    const QPoint span(kept.first, kept.last);
    if (std::exchange(panel.kept, span) != span || std::exchange(panel.made, rowsMadeNow) != rowsMadeNow)
        releaseOutside(panel, kept);
    // Counted after the release, so the rows just let go do not look like a change at the next
    // call.
    panel.made = rowsMade();
}

// The rows of the span not made yet, with their look-ups read together;
// whether a made row's height moved the rows below.
bool PanelBands::makeBandRows(PanelRows &panel, const SceneRows::Span &span)
{
    QStringList uids;
    QSet<QString> projects;
    for (int i = span.first; i < span.last; ++i) {
        if (madeRow(panel, i))
            continue;
        const SceneRows::Row &row = panel.plan.at(i);
        // Rows without a type have their own uid looked up; the project is gathered for all rows
        // not made.
        if (row.type.isEmpty())
            uids << row.uid;
        projects.insert(row.projectUID);
    }
    if (uids.isEmpty() && projects.isEmpty())
        return false;
    const int bottom = panel.plan.bottom();
    // The callback captures by reference and the bottom is compared right after, so it has to run
    // before this call returns. Its bound is checked against the plan again at each step.
    m_scene.readPanelRowsTogether(uids, projects.values(), readsPictures(), [this, &panel, &span] {
        for (int i = span.first; i < span.last && i < panel.plan.count(); ++i)
            makeRow(panel, i);
    });
    return panel.plan.bottom() != bottom;
}

void PanelBands::releaseOutside(PanelRows &panel, const SceneRows::Span &kept)
{
    QList<QQuickItem *> &nodes = m_scene.panelNodes();
    for (int i = 0; i < panel.plan.count(); ++i) {
        QQuickItem *node = nodes.at(panel.first + i);
        // The current row and held items stay, however far outside the band they lie.
        if (!node || kept.contains(i) || rowIsHeld(panel, i, node))
            continue;
        nodes[panel.first + i] = nullptr;
        m_scene.retirePanelItem(node);
    }
}

void PanelBands::settle(PanelRows &panel)
{
    if (!panel.content)
        return;
    for (int i = 0; i < panel.plan.count(); ++i) {
        // Brings made items to their planned y after heights have changed; rows not made get
        // theirs in makeRow.
        if (QQuickItem *node = madeRow(panel, i))
            node->setY(panel.plan.at(i).y);
    }
    if (m_quadrants)
        panel.content->setHeight(panel.plan.bottom());
}

// Takes over the real heights of made rows into the plan; moving the items is left to settle.
void PanelBands::fitMadeRows(PanelRows &panel)
{
    for (int i = 0; i < panel.plan.count(); ++i) {
        const QQuickItem *node = madeRow(panel, i);
        if (node && int(node->height()) != panel.plan.at(i).height)
            panel.plan.setHeight(i, int(node->height()));
    }
}

// Counts over the whole node list, so a row made in one panel changes the number for all of them.
int PanelBands::rowsMade() const
{
    const QList<QQuickItem *> &nodes = m_scene.panelNodes();
    return int(nodes.size() - nodes.count(nullptr));
}

// --- look-ups over every panel's rows, made or not ---

PanelRows *PanelBands::panelAt(int position, int &row)
{
    for (PanelRows &panel : m_panels) {
        // The end is exclusive, so a panel without rows holds no position. When no panel matches,
        // row stays untouched.
        if (position >= panel.first && position < panel.first + panel.plan.count()) {
            row = position - panel.first;
            return &panel;
        }
    }
    return nullptr;
}

const PanelRows *PanelBands::panelAt(int position, int &row) const
{
    return const_cast<PanelBands *>(this)->panelAt(position, row);
}

// Makes the row if needed, so asking for a position far outside the band creates its item.
QQuickItem *PanelBands::nodeAt(int position)
{
    int row = -1;
    PanelRows *panel = panelAt(position, row);
    return panel ? makeRow(*panel, row) : nullptr;
}

QQuickItem *PanelBands::nodeForUID(const QString &uid, const QString &panelUID)
{
    if (uid.isEmpty())
        return nullptr;
    for (PanelRows &panel : m_panels) {
        // A null panelUID means any panel, whereas an empty but non-null one is compared like any
        // other.
        if (!panelUID.isNull() && panel.panelUID != panelUID)
            continue;
        const int row = panel.plan.positionOf(uid);
        if (row >= 0)
            return makeRow(panel, row);
    }
    return nullptr;
}

bool PanelBands::holds(const PanelRows &panel, const QModelIndex &index, const QString &panelUID,
                       ListKind loadflag) const
{
    Q_UNUSED(index)
    return panel.panelUID == panelUID && panel.loadflag == loadflag;
}

int PanelBands::guessedRow(const PanelRows &panel, const QModelIndex &index) const
{
    Q_UNUSED(panel)
    return index.row();
}

int PanelBands::positionOf(const QModelIndex &index, const QString &panelUID, ListKind loadflag) const
{
    for (const PanelRows &panel : m_panels) {
        if (!holds(panel, index, panelUID, loadflag))
            continue;
        const int guess = guessedRow(panel, index);
        // The guess is checked against the plan and, if it fails, every row is searched. The
        // result counts in the shared node list: row 2 of a panel with first 10 is 12.
        if (guess >= 0 && guess < panel.plan.count() && sameRow(panel.plan.at(guess), index))
            return panel.first + guess;
        for (int i = 0; i < panel.plan.count(); ++i) {
            if (sameRow(panel.plan.at(i), index))
                return panel.first + i;
        }
    }
    return -1;
}

QVector<TaskSearch::Entry> PanelBands::keyEntries(int nodeCount) const
{
    // nodeCount must reach past the last slot of every panel, since entries are written at first +
    // i. Slots of no panel keep a default entry.
    QVector<TaskSearch::Entry> entries(nodeCount);
    for (const PanelRows &panel : m_panels) {
        for (int i = 0; i < panel.plan.count(); ++i) {
            TaskSearch::Entry &entry = entries[panel.first + i];
            entry.uid = panel.plan.at(i).uid;
            entry.panelUID = panel.panelUID;
            entry.loadflag = panel.loadflag;
        }
    }
    return entries;
}

QModelIndex PanelBands::indexAt(int position) const
{
    int row = -1;
    const PanelRows *panel = panelAt(position, row);
    // Answers from the plan without making the row, and gives an invalid index outside all panels.
    return panel ? QModelIndex(panel->plan.at(row).index) : QModelIndex();
}
