/*
 * Tree nodes for the item models, where each node holds column values, a list of children and a
 * link up to its parent. The two links are set separately: the constructor records the parent,
 * while appendChild or insertChild enters the node in that parent's list, and row() needs both to
 * agree. Deleting a node deletes its whole subtree but does not take the node out of its parent's
 * list, so removeChild has to come before deleting a single node.
 */
#include "data/tasks/treeitem.h"

TreeItem::TreeItem(QVector<QVariant> data, TreeItem *parent)
    : m_itemData(std::move(data))
    , m_parentItem(parent)
{
}

TreeItem::TreeItem(const QList<QVariant> &data, TreeItem *parent)
    : TreeItem(data.toVector(), parent)
{
}

TreeItem::~TreeItem()
{
    qDeleteAll(m_childItems);
}

void TreeItem::appendChild(TreeItem *item)
{
    m_childItems.append(item);
}

void TreeItem::insertChild(int row, TreeItem *item)
{
    // A row equal to the size is already a valid append position. With three children, rows 3, 7
    // and -1 all put the item last.
    if (row < 0 || row > m_childItems.size())
        row = m_childItems.size();
    m_childItems.insert(row, item);
}

bool TreeItem::removeChild(TreeItem *item)
{
    const int position = m_childItems.indexOf(item);
    if (position < 0)
        return false;
    // The removed item keeps its parent pointer, so its row() gives -1 from here on. Later
    // siblings move up by one and correct their hints when next asked.
    m_childItems.remove(position);
    return true;
}

TreeItem *TreeItem::child(int row) const
{
    return row >= 0 && row < m_childItems.size() ? m_childItems.at(row) : nullptr;
}

int TreeItem::childCount() const
{
    return m_childItems.size();
}

int TreeItem::columnCount() const
{
    return m_itemData.size();
}

QVariant TreeItem::data(int column) const
{
    return column >= 0 && column < m_itemData.size() ? m_itemData.at(column) : QVariant();
}

void TreeItem::setData(int column, const QVariant &value)
{
    if (column >= 0 && column < m_itemData.size())
        m_itemData[column] = value;
}

int TreeItem::row() const
{
    if (!m_parentItem)
        return 0;
    // Views ask for the row of every parent they meet; a search through a
    // long sibling list each time would make walks quadratic.
    if (m_parentItem->child(m_rowHint) == this)
        return m_rowHint;
    // The hint went stale because siblings were added or removed before this node: with hint 4 and
    // one earlier row gone, the search finds 3 and stores it.
    m_rowHint = m_parentItem->m_childItems.indexOf(const_cast<TreeItem *>(this));
    if (m_rowHint < 0) {
        // The hint goes back to a usable index, so the -1 is returned but not remembered.
        m_rowHint = 0;
        return -1;
    }
    return m_rowHint;
}

TreeItem *TreeItem::parentItem() const
{
    return m_parentItem;
}
