#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"


// The full merge with the backlog reset.
// Not built yet: the merge only records that it was asked for, and the
// backlog reset empties the queue at once. Replies that reach these slots
// are released unread.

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
