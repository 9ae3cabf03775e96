/*
 * Holds the rows in one vector, in display order, and answers where they stand. After reset() the
 * rows are stacked and each y follows from the rows above; after place() the given places are kept
 * and placeFrom() does nothing. Whatever changes the order or a uid rebuilds the uid index, since
 * it stores positions.
 */
#include "views/map/scenerows.h"

#include <algorithm>
#include <climits>

void SceneRows::clear()
{
    m_rows.clear();
    m_positions.clear();
    m_nextOfTask.clear();
}

void SceneRows::reset(QVector<Row> rows, int top, int spacing)
{
    // Cleared before placeFrom(), which returns at once for placed rows.
    m_placed = false;
    m_rows = std::move(rows);
    m_top = top;
    m_spacing = spacing;
    placeFrom(0);
    indexUIDs();
}

void SceneRows::place(QVector<Row> rows)
{
    m_placed = true;
    m_rows = std::move(rows);
    m_top = 0;
    m_spacing = 0;
    indexUIDs();
}

int SceneRows::positionOf(const QString &uid) const
{
    return m_positions.value(uid, -1);
}

int SceneRows::positionOf(const QString &uid, const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    // Follows the chain of the task's rows. Only row and parent are compared, so an index of any
    // column finds its row.
    for (int i = positionOf(uid); i >= 0; i = m_nextOfTask.at(i)) {
        ++m_comparedRows;
        const QModelIndex shown = m_rows.at(i).index;
        if (shown.row() == index.row() && shown.parent() == index.parent())
            return i;
    }
    return -1;
}

int SceneRows::room(int position) const
{
    const int height = m_rows.at(position).height;
    return height > 0 ? height + m_spacing : 0;
}

void SceneRows::placeFrom(int position)
{
    if (m_placed)
        return;
    // Needs the rows above position to be in place already. With top 10, spacing 4 and heights 0,
    // 30, 20, the rows stand at 10, 10 and 44, and bottom() is 68.
    int y = position > 0 ? m_rows.at(position - 1).y + room(position - 1) : m_top;
    for (int i = position; i < m_rows.size(); ++i) {
        m_rows[i].y = y;
        y += room(i);
    }
}

// The first row of a task answers for it, as a look-up over the items did;
// its other rows follow from there.
void SceneRows::indexUIDs()
{
    m_positions.clear();
    m_positions.reserve(m_rows.size());
    m_nextOfTask.fill(-1, m_rows.size());
    // Walked from the end, so that the first row is the one left in m_positions. For a task at 2,
    // 5 and 9 the chain becomes 2, 5, 9, -1.
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        const auto first = m_positions.find(m_rows.at(i).uid);
        if (first == m_positions.end()) {
            m_positions.insert(m_rows.at(i).uid, i);
            continue;
        }
        m_nextOfTask[i] = first.value();
        first.value() = i;
    }
}

SceneRows::Span SceneRows::rowsIn(int top, int bottom) const
{
    // Both searches need y to rise with the position, as it does for stacked rows; placed rows
    // have the overload for an area. A row of no height counts as one pixel. For a row from 10 to
    // 40 and the next at 44, the span of 40 to 44 is empty.
    const auto reaches = [](const Row &row, int y) { return row.y + qMax(row.height, 1) <= y; };
    const auto first = std::lower_bound(m_rows.cbegin(), m_rows.cend(), top, reaches);
    const auto beyond = [](int y, const Row &row) { return y <= row.y; };
    const auto last = std::upper_bound(first, m_rows.cend(), bottom, beyond);
    return {int(first - m_rows.cbegin()), int(last - m_rows.cbegin())};
}

QVector<int> SceneRows::rowsIn(const QRect &area) const
{
    QVector<int> found;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        const int right = row.width > 0 ? row.x + row.width : INT_MAX;
        if (row.y < area.bottom() + 1 && row.y + qMax(row.height, 1) > area.top() && row.x < area.right() + 1
            && right > area.left())
            found << i;
    }
    return found;
}

// A line's area grows by a pixel each way: a straight line has no width.
QRect SceneRows::lineArea(const Row &row)
{
    return QRect(row.lineFrom, row.lineTo).normalized().adjusted(-1, -1, 1, 1);
}

// The lines from one dock share their way there and differ where they
// turn to their rows: of those whose rows lie outside area, the ones
// reaching farthest each way draw what all of them show inside it.
QVector<int> SceneRows::linesIn(const QRect &area) const
{
    struct Farthest
    {
        int up = -1;
        int down = -1;
        int left = -1;
        int right = -1;
    };
    QVector<int> found;
    QHash<QPair<quint64, int>, Farthest> passing;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        if (row.lineStyle < 0 || !lineArea(row).intersects(area))
            continue;
        // A row that is itself in the area keeps its own line, whatever other lines share its
        // dock.
        const QRect node(row.x, row.y, qMax(row.width, 1), qMax(row.height, 1));
        if (node.intersects(area)) {
            found << i;
            continue;
        }
        // Both coordinates in one key, x in the upper half. The cast to quint32 keeps a negative y
        // from spilling into x.
        const quint64 dock = (quint64(quint32(row.lineFrom.x())) << 32) | quint32(row.lineFrom.y());
        Farthest &farthest = passing[qMakePair(dock, row.lineStyle)];
        const auto take = [i](int &kept, bool farther) {
            if (kept < 0 || farther)
                kept = i;
        };
        // The first line of a dock takes all four places, so no -1 is left for the loop below. Of
        // lines ending at y 500, 700 and 900 with the same x, the 700 one is dropped.
        take(farthest.up, farthest.up >= 0 && row.lineTo.y() < m_rows.at(farthest.up).lineTo.y());
        take(farthest.down, farthest.down >= 0 && row.lineTo.y() > m_rows.at(farthest.down).lineTo.y());
        take(farthest.left, farthest.left >= 0 && row.lineTo.x() < m_rows.at(farthest.left).lineTo.x());
        take(farthest.right, farthest.right >= 0 && row.lineTo.x() > m_rows.at(farthest.right).lineTo.x());
    }
    for (const Farthest &farthest : qAsConst(passing)) {
        for (int i : {farthest.up, farthest.down, farthest.left, farthest.right})
            found << i;
    }
    // One row can be farthest in several ways, and the hash has no order: sorting brings equal
    // positions together for unique() and restores the rows' order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

int SceneRows::bottom() const
{
    if (m_placed) {
        // The last placed row need not be the lowest, so all are compared.
        int bottom = 0;
        for (const Row &row : m_rows)
            bottom = qMax(bottom, row.y + row.height);
        return bottom;
    }
    return m_rows.isEmpty() ? m_top : m_rows.last().y + room(m_rows.size() - 1);
}

int SceneRows::subtreeEnd(int position) const
{
    const int level = m_rows.at(position).level;
    // Relies on a row's descendants following it directly: from the first of levels 1, 2, 3, 2, 1
    // the end is 4.
    int end = position + 1;
    while (end < m_rows.size() && m_rows.at(end).level > level)
        ++end;
    return end;
}

void SceneRows::insert(int position, const QVector<Row> &rows)
{
    // Room is made in one go, so the rows behind move once rather than once per new row.
    m_rows.insert(position, rows.size(), Row());
    std::copy(rows.cbegin(), rows.cend(), m_rows.begin() + position);
    placeFrom(position);
    indexUIDs();
}

void SceneRows::remove(int position, int count)
{
    m_rows.remove(position, count);
    placeFrom(position);
    indexUIDs();
}

int SceneRows::setHeight(int position, int height)
{
    const int before = room(position);
    m_rows[position].height = height;
    if (m_placed)
        return 0;
    // Compares room, not height: with spacing 4, going from 0 to 30 moves the rows below by 34.
    const int moved = room(position) - before;
    if (moved != 0)
        placeFrom(position + 1);
    return moved;
}

void SceneRows::setCollapsed(int position, bool collapsed)
{
    m_rows[position].collapsed = collapsed;
}

void SceneRows::setUID(int position, const QString &uid)
{
    m_rows[position].uid = uid;
    indexUIDs();
}
