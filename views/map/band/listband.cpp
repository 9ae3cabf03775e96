#include "views/map/band/listband.h"

#include "data/tasks/actionmodel.h"
#include "views/map/band/rowheight.h"
#include "views/map/items/sceneitems.h"
#include "views/map/nodelookupcache.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {
// A pass that made rows taller or lower than planned takes the band again.
constexpr int kPasses = 3;
// The margin's rows are made a few at a time, one frame after the other,
// so a scroll step stays within its frame; the view's own rows at once.
constexpr qint64 kMarginBudgetMs = 6;
// And their look-ups are read as a slice reaches them, as many at a time:
// a slice makes only some of the margin's rows.
constexpr int kMarginReadAhead = 8;
// Items kept for the next rows: more than a step of a view lets go.
constexpr int kSpareRows = 48;

QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data().toString();
}
}

ListBand::ListBand(Scene &scene, SceneItems &items)
    : m_scene(scene)
    , m_items(items)
{
}

ListBand::~ListBand()
{
    for (const QPointer<QQuickItem> &item : qAsConst(m_spare)) {
        if (item)
            SceneItems::freeContextsWithin(item);
        delete item;
    }
}

int ListBand::positionOf(const QQuickItem *item) const
{
    return item ? m_made.indexOf(const_cast<QQuickItem *>(item)) : -1;
}

void ListBand::clear()
{
    m_made.clear();
    m_plan.clear();
    retireSpares();
}

void ListBand::planList(const QAbstractItemModel *model, const QString &rootUID, QPoint root, int indent,
                        int spacing, const RowHeight &heights)
{
    SceneRows::Row top;
    top.uid = rootUID;
    top.x = root.x();
    top.y = root.y();
    QVector<SceneRows::Row> rows{top};
    m_indent = indent;
    planBelow(model, QModelIndex(), 1, root.x(), heights, rows);
    m_plan.reset(std::move(rows), root.y(), spacing);
    // Another list's items show other values and styles.
    retireSpares();
    m_style = ViewStyle::Tree;
    m_fit = nullptr;
    insertUnmade(m_made.size(), m_plan.count() - m_made.size());
}

void ListBand::placeRows(QVector<SceneRows::Row> rows, ViewStyle style)
{
    m_plan.place(std::move(rows));
    retireSpares();
    m_style = style;
    insertUnmade(m_made.size(), m_plan.count() - m_made.size());
    if (QQuickItem *root = m_made.value(0))
        root->setX(m_plan.at(0).x);
    for (int i = 1; i < m_made.size() && i < m_plan.count(); ++i) {
        if (QQuickItem *item = m_made.at(i))
            item->setPosition(QPointF(m_plan.at(i).x, m_plan.at(i).y));
    }
}

void ListBand::planBelow(const QAbstractItemModel *model, const QModelIndex &parent, int level, int rootX,
                         const RowHeight &heights, QVector<SceneRows::Row> &rows) const
{
    const int count = model ? model->rowCount(parent) : 0;
    for (int i = 0; i < count; ++i) {
        const QModelIndex index = model->index(i, 0, parent);
        if (!index.isValid())
            break;
        SceneRows::Row row = plannedRowOf(index, level);
        row.x = rootX + level * m_indent;
        row.height = plannedHeight(heights, index, row);
        const bool below = row.hasChildren && m_scene.showsChildren(index, row);
        row.collapsed = row.hasChildren && !below;
        rows << row;
        if (below)
            planBelow(model, index, level + 1, rootX, heights, rows);
    }
}

// The row's task, kind and level; its place is the style's.
SceneRows::Row ListBand::plannedRowOf(const QModelIndex &index, int level)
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

// The notes are read only where the rows show them.
int ListBand::plannedHeight(const RowHeight &heights, const QModelIndex &index, const SceneRows::Row &row) const
{
    return heights.of(heights.showsNotes() && m_scene.previewsNote(index, row));
}

ListBand::Spans ListBand::spansAround(int scrollY, int viewHeight) const
{
    const int margin = m_oneViewAtOnce ? 0 : viewHeight;
    Spans spans;
    spans.shown = m_plan.rowsIn(scrollY, scrollY + viewHeight);
    spans.made = m_plan.rowsIn(scrollY - margin, scrollY + viewHeight + margin);
    spans.kept = m_plan.rowsIn(scrollY - 2 * viewHeight, scrollY + 3 * viewHeight);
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
        const int made = makeBand(spans, whole, !moved);
        if (made <= 0 || !m_sizePending)
            break;
    }
    // Rows are let go only once the band moved or rows were made since.
    const QPoint kept(spans.kept.first, spans.kept.last);
    const int made = madeCount();
    if (std::exchange(m_kept, kept) != kept || std::exchange(m_rowsMade, made) != made)
        releaseOutside(spans.kept);
    // Once the view rests with its band made, no row is to take the
    // spares over: they are freed.
    if (!moved && !isMissing(spans.made))
        retireSpares();
    if (takeSizePending())
        m_scene.sizeToRows();
    // Answers are read afresh for the next rows: the data may change.
    m_lookups.reset();
}

void ListBand::drawOnlyWithin(int top, int bottom)
{
    const SceneRows::Span drawn = m_plan.rowsIn(top, bottom);
    // Items stand within the kept span, but for the current row and one
    // holding input far away, where no one sees them either way.
    const int from = qMax(1, qMin(drawn.first, m_kept.x()));
    const int to = qMin(int(m_made.size()), qMax(drawn.last, m_kept.y()));
    for (int i = from; i < to; ++i) {
        if (QQuickItem *item = m_made.at(i))
            QQuickItemPrivate::get(item)->setCulled(!drawn.contains(i) && !m_scene.holdsInput(item));
    }
}

// How many were made, -1 when some were left unmade.
int ListBand::makeBand(const Spans &spans, bool whole, bool margin)
{
    if (!isMissing(spans.made))
        return 0;
    // The look-ups of the rows to make, and of as many again below: items
    // lower than planned bring more rows into the band.
    const int reach = qMin(m_plan.count(), spans.made.last + (spans.made.last - spans.made.first) / 2);
    QVector<int> inBand;
    QVector<int> ahead;
    for (int i = spans.made.first; i < reach; ++i)
        (spans.made.contains(i) ? inBand : ahead) << i;
    QVector<int> shown;
    for (int i = spans.shown.first; i < spans.shown.last; ++i)
        shown << i;
    // A pass reads for the rows it makes: the shown ones at once, the
    // margin's as its slice reaches them; a whole band at once.
    if (whole)
        readAhead(inBand, ahead);
    else
        readAhead(shown, {});
    const int made = madeCount();
    return makeRows(shown, inBand, whole, margin) ? madeCount() - made : -1;
}

bool ListBand::isMissing(const SceneRows::Span &span) const
{
    for (int i = span.first; i < span.last; ++i) {
        if (!m_made.at(i))
            return true;
    }
    return false;
}

bool ListBand::makeMissing(const QVector<int> &shown, const QVector<int> &made, bool whole, bool margin)
{
    QVector<int> missing;
    for (int i : made) {
        if (!m_made.at(i))
            missing << i;
    }
    if (missing.isEmpty())
        return true;
    readAhead(missing, {});
    const bool complete = makeRows(shown, missing, whole, margin);
    m_lookups.reset();
    return complete;
}

// The rest waits for the next frame.
bool ListBand::makeRows(const QVector<int> &shown, const QVector<int> &made, bool whole, bool margin)
{
    QElapsedTimer clock;
    clock.start();
    bool complete = true;
    m_making = true;
    for (int i : shown)
        makeRowAt(i);
    for (int k = 0; k < made.size(); ++k) {
        const int i = made.at(k);
        if (!whole && !m_made.at(i) && (!margin || clock.elapsed() >= kMarginBudgetMs)) {
            complete = false;
            break;
        }
        if (!m_made.at(i))
            readAhead(made.mid(k, kMarginReadAhead), {});
        makeRowAt(i);
    }
    m_making = false;
    if (!complete)
        m_scene.frameLeftUnmade();
    return complete;
}

// The tasks and projects of the unmade rows of band, and of those ahead of
// it, read in a few statements for the pass; nothing while band's are read.
void ListBand::readAhead(const QVector<int> &band, const QVector<int> &ahead)
{
    if (!m_lookups)
        m_lookups = m_scene.makeLookups();
    if (!m_lookups)
        return;
    const auto unread = [this](int i) {
        const SceneRows::Row &row = m_plan.at(i);
        return !m_made.at(i) && row.type.isEmpty() && !m_lookups->holdsTask(row.uid);
    };
    if (std::none_of(band.cbegin(), band.cend(), unread))
        return;
    QStringList uids;
    QSet<QString> projects;
    for (const QVector<int> *positions : {&band, &ahead}) {
        for (int i : *positions) {
            if (unread(i))
                uids << m_plan.at(i).uid;
            if (!m_made.at(i))
                projects.insert(m_plan.at(i).projectUID);
        }
    }
    m_lookups->prefetchTasks(uids);
    m_lookups->prefetchProjects(projects.values());
}

// Rows made on their own (a look-up far down) read their own.
QQuickItem *ListBand::makeRowAt(int position)
{
    if (position <= 0 || position >= m_made.size() || position >= m_plan.count())
        return m_made.value(position);
    if (QQuickItem *item = m_made.at(position))
        return item;
    const SceneRows::Row &row = m_plan.at(position);
    if (!row.index.isValid())
        return nullptr;
    QQuickItem *item = reuseSpare(row);
    if (!item)
        item = m_scene.makeRow(row, m_making ? m_lookups.get() : nullptr);
    if (!item)
        return nullptr;
    m_made[position] = item;
    fitToPlan(position);
    m_scene.showRowState(item);
    if (!m_making && takeSizePending())
        m_scene.sizeToRows();
    return item;
}

// Where the item's height differs from the planned one, the rows below
// move by the difference; a diagram measures its own way.
void ListBand::fitToPlan(int position)
{
    const int height = int(m_made.at(position)->height());
    if (m_fit)
        m_fit->fitMade(position, height);
    else if (height != m_plan.at(position).height)
        fitRow(position, height);
}

void ListBand::fitRow(int position, int height)
{
    if (m_plan.setHeight(position, height) != 0)
        rowsMoved(position + 1);
}

void ListBand::rowsMoved(int position)
{
    placeFrom(position);
    m_sizePending = true;
}

void ListBand::placeFrom(int position)
{
    for (int i = qMax(position, 1); i < m_made.size() && i < m_plan.count(); ++i) {
        if (QQuickItem *item = m_made.at(i))
            item->setY(m_plan.at(i).y);
    }
    m_scene.rowsEndAt(m_plan.bottom());
}

bool ListBand::takeSizePending()
{
    return std::exchange(m_sizePending, false);
}

// A task's item waits out of the window and the object tree, as a retired
// item does, so look-ups by name no longer find it; a header's holds other
// values and goes.
void ListBand::release(const QVector<int> &positions)
{
    QList<QQuickItem *> released;
    for (int i : positions) {
        QQuickItem *item = std::exchange(m_made[i], nullptr);
        if (!item || !m_plan.at(i).type.isEmpty() || m_style != ViewStyle::Tree || m_fit
            || m_spare.size() >= kSpareRows) {
            released << item;
            continue;
        }
        item->setParentItem(nullptr);
        item->setParent(nullptr);
        m_spare << item;
    }
    if (!released.isEmpty())
        m_items.retireInSlices(released);
}

// A spare the scene made show the row; null when none can.
QQuickItem *ListBand::reuseSpare(const SceneRows::Row &row)
{
    while (!m_spare.isEmpty()) {
        QQuickItem *item = m_spare.takeLast();
        if (!item)
            continue;
        if (m_scene.reuseRow(item, row, m_making ? m_lookups.get() : nullptr)) {
            ++m_takenOver;
            return item;
        }
        m_spare << item;
        return nullptr;
    }
    return nullptr;
}

void ListBand::retireSpares()
{
    if (m_spare.isEmpty())
        return;
    QList<QQuickItem *> spares;
    for (const QPointer<QQuickItem> &item : qAsConst(m_spare))
        spares << item.data();
    m_spare.clear();
    m_items.retireInSlices(spares);
}

// The current task's row stays, and a row that holds the focus or the
// pointer.
void ListBand::releaseOutside(const SceneRows::Span &kept)
{
    const int current = m_scene.currentRow();
    const int count = qMin(m_plan.count(), m_made.size());
    QVector<int> released;
    for (int i = 1; i < count; ++i) {
        QQuickItem *item = m_made.at(i);
        if (!item || kept.contains(i) || i == current || m_scene.holdsInput(item))
            continue;
        released << i;
    }
    release(released);
    m_rowsMade = madeCount();
}

// Room for count rows not made, from at on.
void ListBand::insertUnmade(int at, int count)
{
    if (count <= 0)
        return;
    const QList<QQuickItem *> after = m_made.mid(at);
    m_made.erase(m_made.begin() + at, m_made.end());
    m_made.reserve(at + count + after.size());
    for (int i = 0; i < count; ++i)
        m_made.append(nullptr);
    m_made.append(after);
}

// Freed after the frame that shows the fold.
void ListBand::foldBelow(int at)
{
    const int end = m_plan.subtreeEnd(at);
    QList<QQuickItem *> made;
    for (int i = at + 1; i < end; ++i) {
        if (QQuickItem *item = m_made.at(i))
            made << item;
    }
    m_made.erase(m_made.begin() + at + 1, m_made.begin() + end);
    m_plan.remove(at + 1, end - at - 1);
    m_plan.setCollapsed(at, true);
    m_items.retireInSlices(made);
}

int ListBand::unfoldBelow(int at, const RowHeight &heights)
{
    const SceneRows::Row &row = m_plan.at(at);
    QVector<SceneRows::Row> below;
    planBelow(row.index.model(), row.index, row.level + 1, m_plan.at(0).x, heights, below);
    insertUnmade(at + 1, below.size());
    m_plan.insert(at + 1, below);
    m_plan.setCollapsed(at, false);
    return below.size();
}

void ListBand::insertRow(int position, const SceneRows::Row &row)
{
    insertUnmade(position, 1);
    m_plan.insert(position, {row});
}

bool ListBand::replanUnmade(int position, int height)
{
    if (m_plan.setHeight(position, height) == 0)
        return false;
    rowsMoved(position + 1);
    return true;
}

void ListBand::restack()
{
    for (int i = 1; i < m_made.size() && i < m_plan.count(); ++i) {
        if (QQuickItem *item = m_made.at(i))
            m_plan.setHeight(i, int(item->height()));
    }
    rowsMoved(1);
}
