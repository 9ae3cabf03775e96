#pragma once

#include "sync/sharing/cloudlistmodel.h"

#include <QByteArray>
#include <QPointer>

class KDPrivateCloudSyncController;

// The invitations to shared projects that the service holds for the
// account, in the order it lists them. The user's answers go to the
// controller; the rows change when the controller reports that the list
// changed.
class InvitationModel : public CloudListModel
{
    Q_OBJECT

public:
    enum Column {
        InvitedByColumn,
        NameColumn,
        InvitedColumn,
        StatusColumn,
        AccessUIDColumn,
        TargetDBNameColumn,
        MemberUIDColumn,
        MemberTypeColumn
    };

    explicit InvitationModel(KDPrivateCloudSyncController *controller, QObject *parent = nullptr);

    // Asks the controller for the list; it arrives through its signal.
    void setupModelFromCloud(KDPrivateCloudSyncController *controller);

    // Each hands the answer to the controller and returns false: the rows
    // change only when the service has answered.
    Q_INVOKABLE bool acceptRow(const QString &aisyncmembers_uid, const QString &targetdbname);
    Q_INVOKABLE bool declineRow(const QString &aisyncmembers_uid, const QString &targetdbname);
    Q_INVOKABLE bool removeRow(const QString &aisyncmembers_uid, const QString &targetdbname);

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

public slots:
    // Appends the invitations of a list reply to those the model holds.
    void _setupModelFromCloud(const QByteArray &json);
    // Empties the list and asks again.
    void reloadItems();

private:
    void setSyncController(KDPrivateCloudSyncController *controller);

    QPointer<KDPrivateCloudSyncController> m_controller;
};
