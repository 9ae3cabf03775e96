/*
 * Keeps three list models for the sharing views in step with the selection and the sync
 * connection. The member and invitation lists are thrown away and rebuilt on a refresh, while the
 * activity list is built once and then reloaded. Members and invitations need the controller from
 * connectedController(); a refresh without it leaves their pointer null, and the slots that act on
 * a row then do nothing. Views learn of changes through the notify signals.
 */
#include "sync/aicloudlogininspectorhandler.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "sync/kdprivatecloudsynccontroller.h"

// The sharing lists: the members of the selected project, the invitations
// the service holds and the recent activity.

void AICloudLoginInspectorHandler::setCurrentSelection(const QString &uid, MemberModel::MemberOptions type)
{
    // The starting selection is an empty uid with the Project kind, so a first call with just that
    // pair also returns here and builds nothing.
    if (uid == m_selectedUID && type == m_selectedType)
        return;
    setMemberModelNeedsRefreshWithType(uid, type);
}

KDPrivateCloudSyncController *AICloudLoginInspectorHandler::connectedController() const
{
    if (!m_model)
        return nullptr;
    // The cast gives null for a controller of another kind, so callers get either a connected
    // private cloud controller or null and need no further check.
    auto *controller = dynamic_cast<KDPrivateCloudSyncController *>(m_model->privateCloudSyncController());
    return controller && controller->isSyncConnectionValid() ? controller : nullptr;
}

// The Inbox is shared like a project; the other built-in lists, contexts
// and projects joined from another account are not.
bool AICloudLoginInspectorHandler::isShareable(const QString &uid, MemberModel::MemberOptions type) const
{
    if (uid.startsWith(QLatin1String("INTERNAL")) || type == MemberModel::Context)
        return false;
    if (uid.startsWith(QLatin1String("GLOBAL")) && uid != QLatin1String("GLOBAL INBOX"))
        return false;
    // Reads m_model unchecked, so a caller must first have got a controller from
    // connectedController(), which is null without a model. "GLOBAL INBOX" passes both prefix
    // tests and, as a Project, is still refused if its type is "S".
    return !(type == MemberModel::Project && m_model->getProjectTypeForProjectUID(uid) == QLatin1String("S"));
}

void AICloudLoginInspectorHandler::dropMemberModel()
{
    // deleteLater() keeps the old list alive until control is back in the event loop, as a view
    // may still hold it when memberModelChanged goes out.
    if (m_memberModel)
        m_memberModel->deleteLater();
    m_memberModel = nullptr;
}

void AICloudLoginInspectorHandler::setMemberModelNeedsRefreshWithType(const QString &selectedUID,
                                                                      MemberModel::MemberOptions selectedType)
{
    kdDebug() << "AICloudLoginInspectorHandler::setMemberModelNeedsRefreshWithType" << selectedUID
              << int(selectedType);
    m_selectedUID = selectedUID;
    m_selectedType = selectedType;
    QString page;
    KDPrivateCloudSyncController *controller = connectedController();
    if (!controller) {
        dropMemberModel();
        page = QStringLiteral("NOT-LOGGED-IN");
    } else if (!isShareable(selectedUID, selectedType)) {
        dropMemberModel();
        page = QStringLiteral("NON-SHAREABLE");
    } else {
        dropMemberModel();
        m_memberModel = new MemberModel(KDDBHelper::masterDatabase(), selectedUID, selectedType, this);
        m_memberModel->setSyncController(controller);
        m_memberModel->setNeedsRefresh();
        page = QStringLiteral("MEMBERS");
    }
    // By now m_memberModel is the new list or null, so a slot on either signal that reads
    // memberModel() does not get the dropped one.
    emit sharePickerShowPage(page);
    emit memberModelChanged();
}

void AICloudLoginInspectorHandler::refreshSelectedMembers()
{
    // Calls the rebuild directly, since setCurrentSelection() would return early for an unchanged
    // selection.
    setMemberModelNeedsRefreshWithType(m_selectedUID, m_selectedType);
}

void AICloudLoginInspectorHandler::inviteButtonPressed(const QString &name, const QString &email, int memberType)
{
    kdDebug() << "AICloudLoginInspectorHandler::inviteButtonPressed" << email << memberType;
    if (!m_memberModel || m_selectedUID.isEmpty())
        return;
    m_memberModel->appendRowAsSibling(QModelIndex(), m_selectedUID, name, email, 0, memberType);
    refreshSelectedMembers();
}

void AICloudLoginInspectorHandler::removeMember(const QString &uid)
{
    if (!m_memberModel)
        return;
    m_memberModel->removeRow(uid);
    refreshSelectedMembers();
}

bool AICloudLoginInspectorHandler::isCurrentProjectSharedForMember(const QString &email)
{
    if (!m_memberModel || m_selectedUID.isEmpty())
        return false;
    return m_memberModel->isProjectSharedForMember(m_selectedUID, email);
}

// The new list asks the service itself; the views hear of it when its
// rows arrive.
void AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh()
{
    kdDebug() << "AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh()";
    if (m_invitationModel) {
        // The old list lives on until its deferred deletion; cut off here, a late layoutChanged
        // from it cannot be taken for news of its successor.
        m_invitationModel->disconnect(this);
        m_invitationModel->deleteLater();
        m_invitationModel = nullptr;
    }
    KDPrivateCloudSyncController *controller = connectedController();
    if (!controller)
        return;
    m_invitationModel = new InvitationModel(controller, this);
    connect(m_invitationModel, &QAbstractItemModel::layoutChanged, this,
            &AICloudLoginInspectorHandler::invitationModelLayoutChanged);
}

void AICloudLoginInspectorHandler::invitationModelLayoutChanged()
{
    emit invitationModelChanged();
}

void AICloudLoginInspectorHandler::acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (m_invitationModel)
        m_invitationModel->acceptRow(aisyncmembers_uid, targetdbname);
}

void AICloudLoginInspectorHandler::declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (m_invitationModel)
        m_invitationModel->declineRow(aisyncmembers_uid, targetdbname);
}

void AICloudLoginInspectorHandler::removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (m_invitationModel)
        m_invitationModel->removeRow(aisyncmembers_uid, targetdbname);
}

void AICloudLoginInspectorHandler::setActivityModelNeedsRefresh()
{
    kdDebug() << "AICloudLoginInspectorHandler::setActivityModelNeedsRefresh()";
    if (!m_activityModel) {
        m_activityModel = new ActivityModel(KDDBHelper::masterDatabase(), this);
        // Connected before the first reload, so a layoutChanged sent during reloadItems() is
        // heard.
        connect(m_activityModel, &QAbstractItemModel::layoutChanged, this,
                &AICloudLoginInspectorHandler::activityModelLayoutChanged);
    }
    m_activityModel->reloadItems();
}

void AICloudLoginInspectorHandler::activityModelLayoutChanged()
{
    // After the first load the pointer stays the same; the signal then tells the views that the
    // rows changed.
    emit activityModelChanged();
}
