/*
 * Adapts a tree of TreeItem nodes to Qt's item-model interface. Each index carries a raw node
 * pointer, which itemAt turns back into the node, and an invalid index stands for the hidden root.
 * The root's values serve as the column titles and set the number of top-level columns. appendRow
 * and clearRows change the tree without emitting row signals, so the code that calls them has to
 * tell the views.
 */
#include "data/tasks/treelistmodel.h"

TreeListModel::TreeListModel(const QVector<QVariant> &columnTitles, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<TreeItem>(columnTitles, nullptr))
{
}

TreeListModel::~TreeListModel() = default;

TreeItem *TreeListModel::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<TreeItem *>(index.internalPointer()) : m_root.get();
}

QModelIndex TreeListModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks row and column against rowCount and columnCount of the same parent, so an
    // out-of-range request ends here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem *child = itemAt(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem *parentItem = itemAt(index)->parentItem();
    // The root is not exposed, so a top-level row reports an invalid parent.
    if (!parentItem || parentItem == m_root.get())
        return QModelIndex();
    // Parent indexes use column 0, the only column under which rowCount reports children.
    return createIndex(parentItem->row(), 0, parentItem);
}

int TreeListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemAt(parent)->childCount();
}

int TreeListModel::columnCount(const QModelIndex &parent) const
{
    // The count comes from the parent node's own values, so rows nested under a row have as many
    // columns as that row has values.
    return itemAt(parent)->columnCount();
}

QVariant TreeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_root->data(section);
    return QVariant();
}

Qt::ItemFlags TreeListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

Qt::ItemFlags TreeListModel::editableRowFlags(const QModelIndex &index)
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void TreeListModel::setNeedsRefresh()
{
    emit layoutChanged();
    const int rows = m_root->childCount();
    // Made directly: a root without columns makes index() refuse them.
    if (rows > 0)
        emit dataChanged(createIndex(0, 0, m_root->child(0)), createIndex(rows - 1, 0, m_root->child(rows - 1)), {});
}

TreeItem *TreeListModel::appendRow(const QVector<QVariant> &values)
{
    // The parent is given here and the list entry is made on the next line; row() and parent()
    // need both.
    auto *item = new TreeItem(values, m_root.get());
    m_root->appendChild(item);
    return item;
}

void TreeListModel::clearRows()
{
    while (TreeItem *item = m_root->child(0)) {
        // The node leaves the list before it is deleted, because its destructor does not detach it
        // and child(0) would return a dangling pointer. Indexes made earlier still hold the old
        // pointers and must not be used afterwards.
        m_root->removeChild(item);
        delete item;
    }
}
