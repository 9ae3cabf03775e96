/*
 * Answers a view's reads by turning the requested role into a column of the row's node, through
 * the role table given at construction, and announces appended rows to the views.
 */
#include "sync/sharing/cloudlistmodel.h"

CloudListModel::CloudListModel(const QVector<QVariant> &columnTitles, const QVector<Role> &roles, int displayColumn,
                               QObject *parent)
    : TreeListModel(columnTitles, parent)
    , m_roles(roles)
    , m_displayColumn(displayColumn)
{
}

QVariant CloudListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem *item = itemAt(index);
    if (role == Qt::DisplayRole)
        return item->data(m_displayColumn);
    if (role == Qt::EditRole)
        return item->data(index.column());
    // Role 17 gives 0, the first table entry; with six entries, role 23 gives 6 and reads as an
    // invalid value.
    const int named = role - kFirstRole;
    if (named < 0 || named >= m_roles.size())
        return QVariant();
    return item->data(m_roles.at(named).column);
}

QHash<int, QByteArray> CloudListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(kFirstRole + i, m_roles.at(i).name);
    return names;
}

void CloudListModel::appendAnnouncedRow(const QVector<QVariant> &values)
{
    // Taken before the append: with three rows held, the new one is announced as row 3.
    const int row = rootItem()->childCount();
    beginInsertRows(QModelIndex(), row, row);
    appendRow(values);
    endInsertRows();
}
