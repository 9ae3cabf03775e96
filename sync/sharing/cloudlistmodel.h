#pragma once

#include "data/tasks/treelistmodel.h"

#include <QHash>
#include <QVector>

// A list model of the cloud views: every row a node under the root, named
// roles from 17 upwards, each standing for one column. The display role
// gives one chosen column, the edit role the index's own column.
class CloudListModel : public TreeListModel
{
    Q_OBJECT

public:
    static const int kFirstRole = 17;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override { return editableRowFlags(index); }

    struct Role
    {
        QByteArray name;
        int column;
    };

protected:
    // roles[i] is role kFirstRole + i.
    CloudListModel(const QVector<QVariant> &columnTitles, const QVector<Role> &roles, int displayColumn,
                   QObject *parent);
    // Appends one top-level row and announces it.
    void appendAnnouncedRow(const QVector<QVariant> &values);

private:
    QVector<Role> m_roles;
    int m_displayColumn;
};
