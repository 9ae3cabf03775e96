#pragma once

#include "sync/sharing/cloudlistmodel.h"

#include <QSqlDatabase>

// The 40 newest local changes of tasks in the change log, newest first,
// each with the task's current name (empty once the task is gone) and the
// local time of the change.
class ActivityModel : public CloudListModel
{
    Q_OBJECT

public:
    enum Column { UIDColumn, ChangeTypeColumn, TableNameColumn, DtsColumn, EmailColumn, TaskNameColumn };
    static const int kShownChanges = 40;

    // Empty until reloadItems.
    explicit ActivityModel(QSqlDatabase db, QObject *parent = nullptr);

    // Appends the newest changes under the parent node.
    void setupModelDataFromDatabase(QSqlDatabase db, ActivityItem *parent);

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

public slots:
    void reloadItems();

private:
    void loadRows(QSqlDatabase db, ActivityItem *parent);

    // Looked up at each use: the model outlives a database switch, and a
    // kept handle would hold the old connection open.
    QSqlDatabase database() const { return QSqlDatabase::database(m_connection, false); }
    QString m_connection;
};
