/*
 * Finds a task's row again, trying the persistent index first and a search by uid second.
 */
#include "views/map/heldrow.h"

#include "data/tasks/actionmodel.h"

HeldRow::HeldRow(const QModelIndex &row)
    : m_model(qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(row.model())))
    , m_uid(row.sibling(row.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString())
    , m_row(row)
{
}

ActionModel *HeldRow::model() const
{
    return m_model.data();
}

QModelIndex HeldRow::resolve() const
{
    if (!m_model || m_uid.isEmpty())
        return QModelIndex();
    // A valid index may show another task by now, so it counts only while its uid still matches.
    if (m_row.isValid()) {
        const QModelIndex row(m_row);
        if (row.sibling(row.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString() == m_uid)
            return row;
    }
    return m_model->indexForUID(m_uid);
}
