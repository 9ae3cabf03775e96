/*
 * Shows the invitations that the controller fetches and passes the user's answers back to it.
 * Construction connects the two signals and then asks for the list; the reply comes later as JSON
 * and is turned into rows. An answer changes no row here: when the controller reports a changed
 * list, the model empties itself and asks again.
 */
#include "sync/sharing/invitationmodel.h"

#include "data/values/json.h"
#include "sync/kdprivatecloudsynccontroller.h"

namespace {

// The order must match the Column enum in the header: titles, roles and row values are each built
// by walking this array, and membertype follows as column 7.
const char *const kMembers[] = {"invitedby", "name", "invited", "status", "accessuid", "targetdbname",
                                "aisyncmembers_uid"};

QVector<QVariant> titles()
{
    QVector<QVariant> titles;
    for (const char *member : kMembers)
        titles << QString::fromLatin1(member);
    return titles << QStringLiteral("membertype");
}

QVector<CloudListModel::Role> roles()
{
    QVector<CloudListModel::Role> roles;
    int column = 0;
    for (const char *member : kMembers)
        roles.append({QByteArray(member), column++});
    // The loop has left column at 7, which is MemberTypeColumn.
    roles.append({QByteArrayLiteral("membertype"), column});
    return roles;
}

}

InvitationModel::InvitationModel(KDPrivateCloudSyncController *controller, QObject *parent)
    : CloudListModel(titles(), roles(), NameColumn, parent)
{
    // Connected before the request goes out, so that the slot is in place when the reply is
    // signalled.
    setSyncController(controller);
    setupModelFromCloud(controller);
}

void InvitationModel::setSyncController(KDPrivateCloudSyncController *controller)
{
    // A weak pointer: it turns null when the controller is destroyed, hence the checks before each
    // answer.
    m_controller = controller;
    if (!controller)
        return;
    connect(controller, &KDPrivateCloudSyncController::invitationListUpdated, this,
            &InvitationModel::_setupModelFromCloud);
    connect(controller, &KDPrivateCloudSyncController::invitationListChanged, this, &InvitationModel::reloadItems);
}

void InvitationModel::setupModelFromCloud(KDPrivateCloudSyncController *controller)
{
    if (controller)
        controller->checkForInvitations();
}

// An entry that is not an object is skipped; a missing member reads empty.
// Every value stays text.
void InvitationModel::_setupModelFromCloud(const QByteArray &json)
{
    const QVariantMap reply = Json().rawdecode(QString::fromUtf8(json));
    // A reply without a true success value adds no rows.
    if (reply.value(QStringLiteral("success")).toBool()) {
        const QVariantList list = reply.value(QStringLiteral("list")).toList();
        for (const QVariant &entry : list) {
            if (entry.userType() != QMetaType::QVariantMap)
                continue;
            const QVariantMap invitation = entry.toMap();
            QVector<QVariant> values;
            for (const char *member : kMembers)
                values << invitation.value(QLatin1String(member)).toString();
            // The member type is not read from the reply; each row gets the text -1 there, which
            // keeps the row as long as the titles.
            appendAnnouncedRow(values << QStringLiteral("-1"));
        }
    }
    emit layoutChanged();
}

void InvitationModel::reloadItems()
{
    beginResetModel();
    clearRows();
    endResetModel();
    // The request only starts here, so the model stays empty until a list reply arrives, or for
    // good when the controller is gone.
    setupModelFromCloud(m_controller.data());
    emit layoutChanged();
}

bool InvitationModel::acceptRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (m_controller)
        m_controller->acceptInvitation(aisyncmembers_uid, targetdbname);
    return false;
}

bool InvitationModel::declineRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (m_controller)
        m_controller->declineInvitation(aisyncmembers_uid, targetdbname);
    return false;
}

bool InvitationModel::removeRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (m_controller)
        m_controller->removeInvitation(aisyncmembers_uid, targetdbname);
    return false;
}

bool InvitationModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

bool InvitationModel::setData(const QModelIndex &, const QVariant &, int)
{
    return true;
}
