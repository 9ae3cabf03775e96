#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/library/shareendremoval.h"
#include "data/values/json.h"

#include <QNetworkAccessManager>

// Invitations to shared projects, and the clean-ups of a sign-out. The
// controller keeps no invitation state: the invitation model reads the
// list and answers through these slots.

namespace {

const QString kInvitationListScript = QStringLiteral("invitationlist.php");
const QString kInvitationScript = QStringLiteral("invitation/process.php");

}

void KDPrivateCloudSyncController::checkForInvitations()
{
    if (!verifySyncConnection(true))
        return;
    const QUrl url = requestUrl(kInvitationListScript, {});
    if (url.isValid())
        post(_invitationListNetworkManager, url, QByteArray());
}

void KDPrivateCloudSyncController::replyCheckForInvitationsRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        return;
    }
    const QByteArray body = pReply->readAll();
    // The model reads the list itself; it gets the body as it came.
    if (isSuccess(decodeEnvelope(body)))
        emit invitationListUpdated(body);
    pReply->close();
    pReply->deleteLater();
}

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
    if (!verifySyncConnection(true))
        return;
    const QUrl url = requestUrl(kInvitationScript, {{QStringLiteral("ACTION"), QStringLiteral("PROCESS"), true}});
    if (!url.isValid())
        return;
    const QVariantMap answer{{QStringLiteral("actionDBName"), targetdbname},
                             {QStringLiteral("actionType"), actionType},
                             {QStringLiteral("actionUID"), aisyncmembers_uid}};
    post(_invitationNetworkManager, url, Json().encode(answer).toUtf8());
}

// Whatever the service said, the list is read again: it shows whether the
// answer was taken.
void KDPrivateCloudSyncController::replyProcessInvitationRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        return;
    }
    readEnvelope(pReply);
    emit invitationListChanged();
    pReply->close();
    pReply->deleteLater();
}

// Each project goes in a transaction of its own, with every row that names
// it or its tasks; nothing is logged or queued. A failed one is traced and
// the others still go.
void KDPrivateCloudSyncController::removeSharedProjects()
{
    m_requestedOperations << QStringLiteral("removeSharedProjects");
    const QSqlDatabase db = database();
    for (const QString &uid : ShareEndRemoval::sharedProjectUids(db)) {
        if (!ShareEndRemoval::removeSharedProject(db, uid))
            kdDebug() << "KDPrivateCloudSyncController: a shared project could not be removed";
    }
}

void KDPrivateCloudSyncController::resetSyncMember()
{
    m_requestedOperations << QStringLiteral("resetSyncMember");
    KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisyncmembers"), database(), {});
}
