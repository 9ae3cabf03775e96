/*
 * Declares a list model that fills itself from the database on construction and overrides the
 * editing calls so that they store and remove nothing.
 */
#pragma once

#include "data/tasks/treelistmodel.h"

#include <QSqlDatabase>

// The progress entries of one task, newest first; read-only, loaded once.
class ProgressModel : public TreeListModel
{
    Q_OBJECT

public:
    // Must match the order of the select list, which is copied into the row by position.
    enum Column { UIDColumn, ItemUIDColumn, ProcessedByColumn, ResultsColumn, NextStepsColumn, PercentColumn, EntryColumn };
    // Follows the order of Column, since data() subtracts UidRole to find the column; EntryDTSRole
    // stays last because it ends that range.
    enum Roles { UidRole = Qt::UserRole + 1, ItemUIDRole, ProcessedByRole, ResultsRole, NextStepsRole,
                 ProgressPercentRole, EntryDTSRole };

    ProgressModel(const QSqlDatabase &db, const QString &taskUID, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void setupModelDataFromDatabase();

    QSqlDatabase m_db;
    QString selectedItemUID;
};
