#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/changetimes.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "sync/cloudpushbody.h"
#include "sync/cloudpushscripts.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>

// The push chain: one queue row at a time, oldest first; a row leaves the
// queue only when the service confirms it, or when it cannot be sent at all.

namespace {

const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");
const QString kDelete = QStringLiteral("DELETE");

bool isInsertOrUpdate(const QString &action)
{
    return action == kInsert || action == kUpdate;
}

// Both name the same kind of change: a create and an update of a record
// are confirmed alike.
bool sameChange(const QString &confirmed, const QString &queued)
{
    return confirmed == queued || (isInsertOrUpdate(confirmed) && isInsertOrUpdate(queued));
}

}

void KDPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table,
                                                       const QString &uid)
{
    // A failed insert is not retried: the change log still holds the change.
    if (!KDDBHelper::appendDispatchRow(database(), changetype, table, uid)) {
        kdDebug() << "KDPrivateCloudSyncController: the change was not queued";
        return;
    }
    if (verifySyncConnection(true))
        schedulePushStep();
}

// The data layer has queued these changes with the write itself; a whole
// write is one call, so it starts one chain.
void KDPrivateCloudSyncController::changesQueued(const QString &changetype, const QString &table,
                                                 const QStringList &uids)
{
    Q_UNUSED(changetype)
    Q_UNUSED(table)
    Q_UNUSED(uids)
    if (verifySyncConnection(true))
        schedulePushStep();
}

// Steps asked for while one is pending are the same step: a burst of edits
// runs one chain.
void KDPrivateCloudSyncController::schedulePushStep()
{
    if (!_pushStepTimer->isActive())
        _pushStepTimer->start();
}

void KDPrivateCloudSyncController::setPushOngoing(bool ongoing)
{
    QMutexLocker lock(&_pushMutex);
    _pushOngoing = ongoing;
}

void KDPrivateCloudSyncController::dispatchProcessNextPushRequest()
{
    if (_pushOngoing)
        return;
    setPushOngoing(true);
    emit cloudSyncStatusUpdate(_pullQueue.size(), _pushQueue.count(database()));
    const PushQueue::Row row = _pushQueue.head(database());
    if (!row.isValid()) {
        finishPushRun();
        return;
    }
    if (row.id != _pushHead.id)
        _headRefusals = 0;
    _pushHead = row;
    const QString script = CloudPushScripts::scriptFor(row.table, row.action);
    if (script.isEmpty()) {
        dropChange(row);
        return;
    }
    transferRecordFromTableToCloud(row.table, row.uid, row.action, script);
}

void KDPrivateCloudSyncController::finishPushRun()
{
    setPushOngoing(false);
    _updateOngoing = false;
    if (!_autoUpdateTimer->isActive() && _resumeCheckFrequency >= 0)
        enableAutoUpdate(_resumeCheckFrequency == 0 ? 10000 : _resumeCheckFrequency);
    emit cloudSyncCompleted();
    if (_pullAfterPushes)
        QTimer::singleShot(0, this, &KDPrivateCloudSyncController::processCloudUpdateList);
}

// A change that cannot be sent (its record gone or too large, no script)
// leaves the queue with the rows of its kind, as a confirmation would take
// them; nothing is told to the user. A removal queued behind a create or an
// update of a record gone still goes: the service may hold the record from
// an earlier push.
void KDPrivateCloudSyncController::dropChange(const PushQueue::Row &row)
{
    kdDebug() << "KDPrivateCloudSyncController: dropping a change that cannot be sent, " << row.action << " "
              << row.table;
    _pushQueue.removeConfirmed(database(), row);
    setPushOngoing(false);
    schedulePushStep();
}

bool KDPrivateCloudSyncController::transferRecordFromTableToCloud(const QString &table, const QString &uid,
                                                                  const QString &changetype,
                                                                  const QString &restScript)
{
    QString body;
    if (changetype == kDelete) {
        body = CloudPushBody::forRemoval(table, uid);
    } else if (isInsertOrUpdate(changetype)) {
        const QVector<QSqlRecord> rows = PushQueue::recordRows(database(), table, uid);
        body = CloudPushBody::forRows(rows, ChangeTimes::ofRows(database(), table, uid, rows)).json;
    }
    if (body.isEmpty()) {
        PushQueue::Row change = _pushHead;
        if (change.action != changetype || change.table != table || change.uid != uid) {
            change = PushQueue::Row();
            change.action = changetype;
            change.table = table;
            change.uid = uid;
        }
        dropChange(change);
        return true;
    }
    if (!accessCloud(restScript, body)) {
        setPushOngoing(false);
        return false;
    }
    return true;
}

bool KDPrivateCloudSyncController::accessCloud(const QString &restScript, const QString &json)
{
    if (!verifySyncConnection(false))
        return false;
    const QUrl url = requestUrl(restScript, {});
    if (!url.isValid())
        return false;
    post(_pushNetworkManager, url, json.toUtf8());
    return true;
}

// Only the head row's own change confirmed: an echo naming another record
// or another kind of change removes nothing. The echo is compared, never
// used as a name.
bool KDPrivateCloudSyncController::isConfirmationOfHead(const QVariantMap &envelope) const
{
    return isSuccess(envelope) && _pushHead.isValid()
           && envelope.value(QStringLiteral("table")).toString() == _pushHead.table
           && envelope.value(QStringLiteral("uid")).toString() == _pushHead.uid
           && sameChange(envelope.value(QStringLiteral("action")).toString(), _pushHead.action);
}

void KDPrivateCloudSyncController::replyAccessCloudRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    if (pReply->error() != QNetworkReply::NoError) {
        // The row stays at the head; the next check, edit or start sends it again.
        networkReplyCleanUp(pReply);
        setPushOngoing(false);
        return;
    }
    const QVariantMap envelope = readEnvelope(pReply);
    pReply->close();
    pReply->deleteLater();
    bool goOn = true;
    if (isConfirmationOfHead(envelope)) {
        _pushQueue.removeConfirmed(database(), _pushHead);
        _headRefusals = 0;
    } else {
        goOn = noteRefusal();
    }
    setPushOngoing(false);
    if (goOn)
        schedulePushStep();
}

// A row the service keeps refusing would be sent every step and hold back
// every pull: after a few refusals in a row it waits for the next session.
// False when no more rows can be set aside: the chain then rests until the
// next check.
bool KDPrivateCloudSyncController::noteRefusal()
{
    if (++_headRefusals < kRefusalsBeforeSetAside)
        return true;
    _headRefusals = 0;
    if (!_pushQueue.setAside(_pushHead.id)) {
        kdDebug() << "KDPrivateCloudSyncController: the service refuses too many rows; the push rests";
        return false;
    }
    kdDebug() << "KDPrivateCloudSyncController: the service refused a queue row again, set aside: "
              << _pushHead.action << " " << _pushHead.table;
    return true;
}
