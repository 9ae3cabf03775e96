#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"


// The full merge with the backlog reset, and the invitations.
// Not built yet: the merge only records that it was asked for, the backlog
// reset empties the queue at once, and no invitation is listed or answered.
// Replies that reach these slots are released unread.

namespace {
void release(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->close();
    reply->deleteLater();
}
}

void KDPrivateCloudSyncController::processCloudMergeList()
{
    m_requestedOperations << QStringLiteral("processCloudMergeList");
}

void KDPrivateCloudSyncController::_processCloudMergeListForTable(const QString &table)
{
    Q_UNUSED(table)
}

void KDPrivateCloudSyncController::processCloudMergeListPull() {}

void KDPrivateCloudSyncController::replyProcessCloudMergeListRequestFinished(QNetworkReply *pReply)
{
    release(pReply);
}

// The push queue is emptied; the change log keeps every change.
void KDPrivateCloudSyncController::clearSyncBacklog()
{
    m_requestedOperations << QStringLiteral("clearSyncBacklog");
    KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisyncdispatch"), database(), {});
}

void KDPrivateCloudSyncController::_clearSyncBacklogCompleted() {}

void KDPrivateCloudSyncController::resetSyncMember()
{
    m_requestedOperations << QStringLiteral("resetSyncMember");
    KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisyncmembers"), database(), {});
}

void KDPrivateCloudSyncController::removeSharedProjects()
{
    m_requestedOperations << QStringLiteral("removeSharedProjects");
}

void KDPrivateCloudSyncController::checkForInvitations() {}

void KDPrivateCloudSyncController::acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _processInvitation(QStringLiteral("ACCEPT"), aisyncmembers_uid, targetdbname);
}

void KDPrivateCloudSyncController::declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _processInvitation(QStringLiteral("DECLINE"), aisyncmembers_uid, targetdbname);
}

void KDPrivateCloudSyncController::removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _processInvitation(QStringLiteral("REMOVE"), aisyncmembers_uid, targetdbname);
}

void KDPrivateCloudSyncController::_processInvitation(const QString &actionType, const QString &aisyncmembers_uid,
                                                      const QString &targetdbname)
{
    Q_UNUSED(aisyncmembers_uid)
    Q_UNUSED(targetdbname)
    kdDebug() << "KDPrivateCloudSyncController::_processInvitation " << actionType;
}

void KDPrivateCloudSyncController::replyCheckForInvitationsRequestFinished(QNetworkReply *pReply)
{
    release(pReply);
}

void KDPrivateCloudSyncController::replyProcessInvitationRequestFinished(QNetworkReply *pReply)
{
    release(pReply);
}
