#pragma once

#include "sync/sharing/cloudlistmodel.h"

#include <QPointer>
#include <QSqlDatabase>

class KDPrivateCloudSyncController;

// The members of one shared project or context, by name, for the sharing
// view. Invitations, removals and edits go to the data layer in one write
// each, with their change-log row and, with a controller, their push row.
class MemberModel : public CloudListModel
{
    Q_OBJECT

public:
    enum MemberOptions { Project = 0, Context = 1 };
    enum Column { AccessTypeColumn, AccessUIDColumn, UIDColumn, NameColumn, EmailColumn, StatusColumn, MemberTypeColumn };

    MemberModel(QSqlDatabase db, const QString &selectedUid, MemberOptions options, QObject *parent = nullptr);

    void setupModelDataFromDatabase(QSqlDatabase db, TreeItem *parent, const QString &selectedUid,
                                    MemberOptions options);
    void setSyncController(KDPrivateCloudSyncController *controller);

    // Invites a member; the new member's uid, also when the write failed.
    Q_INVOKABLE QString appendRowAsSibling(const QModelIndex &index, const QString &sharedUid, const QString &name,
                                           const QString &email, int kind, int memberType);
    Q_INVOKABLE bool isProjectSharedForMember(const QString &sharedUid, const QString &email) const;
    // Marks the member removed in storage only; the rows stay.
    Q_INVOKABLE bool removeRow(const QString &memberUid);

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    // Looked up at each use: the model outlives a database switch, and a
    // kept handle would hold the old connection open.
    QSqlDatabase database() const { return QSqlDatabase::database(m_connection, false); }
    QString m_connection;
    QPointer<KDPrivateCloudSyncController> m_controller;
    QString m_selectedUid;
    MemberOptions m_options = Project;
};
