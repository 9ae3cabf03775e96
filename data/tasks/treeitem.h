#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// The row node of every item model: one value per column, the children in
// row order, and the parent. A node owns its children; the parent is set
// when the node is made and is not owned. The constructor does not append
// the node to its parent: the builder calls appendChild.
class TreeItem
{
public:
    // Values are kept in one block: a model of 50,000 rows holds 1.4 million.
    TreeItem(QVector<QVariant> data, TreeItem *parent);
    TreeItem(const QList<QVariant> &data, TreeItem *parent);
    ~TreeItem();

    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    // Takes ownership.
    void appendChild(TreeItem *item);
    // Takes ownership; a row out of range appends.
    void insertChild(int row, TreeItem *item);
    // Takes the first occurrence out of the child list without destroying
    // it; the caller owns it from then on. False when it was not a child.
    bool removeChild(TreeItem *item);

    // Null when row is out of range.
    TreeItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    // Invalid when column is out of range.
    QVariant data(int column) const;
    // Out-of-range columns are ignored: nothing adds a column.
    void setData(int column, const QVariant &value);
    // Position in the parent's child list; 0 without parent, -1 when the
    // parent does not hold this node.
    int row() const;
    TreeItem *parentItem() const;

private:
    QVector<TreeItem *> m_childItems;
    QVector<QVariant> m_itemData;
    TreeItem *m_parentItem;
    // Last known position; row() checks it before searching.
    mutable int m_rowHint = 0;
};

// The models name the node after their rows; all are the same node.
using ActionItem = TreeItem;
using ProjectItem = TreeItem;
using ActivityItem = TreeItem;
using TemplateItem = TreeItem;
using CalendarItem = TreeItem;
