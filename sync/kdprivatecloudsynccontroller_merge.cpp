#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"

#include <QMutexLocker>
#include <QSqlQuery>

// The full merge and the backlog reset.

const QStringList &KDPrivateCloudSyncController::mergeTables()
{
    static const QStringList tables = {
        QStringLiteral("aicontexts"), QStringLiteral("aiprojects"),    QStringLiteral("aiprojectcontext"),
        QStringLiteral("aiitems"),    QStringLiteral("aiitemcontext"), QStringLiteral("aiattachments"),
    };
    return tables;
}

// Every record of the merge tables is queued in one data-layer call, so a
// large database is queued in a few statements instead of one per record;
// the push chain starts once they are committed.
void KDPrivateCloudSyncController::processCloudMergeList()
{
    m_requestedOperations << QStringLiteral("processCloudMergeList");
    if (!verifySyncConnection(true))
        return;
    _updateOngoing = true;
    emit cloudSyncStarted();
    _resumeCheckFrequency = 0;
    const bool queued = PushQueue::queueAllRecords(database(), mergeTables(), [this] {
        if (verifySyncConnection(true))
            QTimer::singleShot(_pace.stepMs, this, &KDPrivateCloudSyncController::dispatchProcessNextPushRequest);
    });
    if (!queued)
        kdDebug() << "MERGE: the records could not be queued";
}

void KDPrivateCloudSyncController::_processCloudMergeListForTable(const QString &table)
{
    if (!mergeTables().contains(table))
        return;
    if (!PushQueue::queueAllRecords(database(), {table}))
        kdDebug() << "MERGE: the records of" << table << "could not be queued";
}

QStringList KDPrivateCloudSyncController::uidListForTable(const QString &table)
{
    QStringList uids;
    if (!mergeTables().contains(table))
        return uids;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select uid from %1").arg(table)))
        return uids;
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

// Queued changes are dropped unsent; the change log keeps every change.
void KDPrivateCloudSyncController::clearSyncBacklog()
{
    m_requestedOperations << QStringLiteral("clearSyncBacklog");
    if (!PushQueue::clear(database()))
        kdDebug() << "RESET: the push queue could not be emptied";
    QTimer::singleShot(kBacklogResetDelayMs, this, &KDPrivateCloudSyncController::_clearSyncBacklogCompleted);
}

void KDPrivateCloudSyncController::_clearSyncBacklogCompleted()
{
    _pendingPullRecords.clear();
    _pullQueue.clear();
    setPushOngoing(false);
    {
        QMutexLocker lock(&_pullMutex);
        _pullOngoing = false;
    }
    emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
}
