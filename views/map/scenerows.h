#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QRect>
#include <QString>
#include <QVector>

// The rows of a list or a diagram in the order it shows them, each with its
// place: the scene's geometry (scroll range, where a task stands, which rows
// a view shows) without an item per row. The controller makes items only for
// the rows near the view and asks here for the rest. A list's rows stack
// down; a diagram's stand where they were placed, each with the line from
// its parent.
class SceneRows
{
public:
    struct Row
    {
        QPersistentModelIndex index;
        QString uid;
        QString projectUID;
        QString type;
        int level = 0;
        int x = 0;
        int y = 0;
        // A row of no height (the list's hidden root) takes no room.
        int height = 0;
        // None: the row reaches to the scene's right edge.
        int width = 0;
        // A diagram's line from the parent's dock to the row; a style below
        // zero for none.
        QPoint lineFrom;
        QPoint lineTo;
        int lineStyle = -1;
        bool hasChildren = false;
        bool collapsed = false;
    };

    // Rows from first up to, not including, last.
    struct Span
    {
        int first = 0;
        int last = 0;
        bool contains(int position) const { return position >= first && position < last; }
    };

    void clear();
    // The rows stack down from top, spacing apart.
    void reset(QVector<Row> rows, int top, int spacing);
    // The rows stand where they are: a height changes no other row's place.
    void place(QVector<Row> rows);
    bool isPlaced() const { return m_placed; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int count() const { return m_rows.size(); }
    const Row &at(int position) const { return m_rows.at(position); }
    // The first row of the task, -1 for none.
    int positionOf(const QString &uid) const;
    // The task's row that shows the model's row of index, compared with
    // the task's own rows only; -1 for none.
    int positionOf(const QString &uid, const QModelIndex &index) const;
    // How many rows the look-ups by index compared so far.
    int comparedRows() const { return m_comparedRows; }
    // The rows that reach into [top, bottom).
    Span rowsIn(int top, int bottom) const;
    // The rows that reach into area, in their order.
    QVector<int> rowsIn(const QRect &area) const;
    // The lines that show inside area, in their rows' order: those of the
    // rows there, and of the lines passing through from one dock only as
    // many as draw the same.
    QVector<int> linesIn(const QRect &area) const;
    static QRect lineArea(const Row &row);
    // Where the row below the last one would stand.
    int bottom() const;
    // The row after the last one of the row's subtree.
    int subtreeEnd(int position) const;
    void insert(int position, const QVector<Row> &rows);
    void remove(int position, int count);
    // By how much the rows below moved.
    int setHeight(int position, int height);
    void setCollapsed(int position, bool collapsed);
    // The row shows another task now.
    void setUID(int position, const QString &uid);

private:
    int room(int position) const;
    void placeFrom(int position);
    void indexUIDs();

    QVector<Row> m_rows;
    // Each task's first row, and for every row the task's next one (-1
    // after its last).
    QHash<QString, int> m_positions;
    QVector<int> m_nextOfTask;
    mutable int m_comparedRows = 0;
    int m_top = 0;
    int m_spacing = 0;
    bool m_placed = false;
};
