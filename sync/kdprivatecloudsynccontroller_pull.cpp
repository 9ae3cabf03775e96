#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddebugstream.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QUrlQuery>

#include <limits>

// The pull: the change list after the stored change id, then one record
// read at a time, each applied in one transaction. A change id is stored
// only once its record's transaction has committed, and never past an
// entry still to apply; a failed read or write ends the run, so the next
// cycle lists again from the stored id and applies what was left.

namespace {

const QString kListScript = QStringLiteral("updatelist.php");
const QString kReadScript = QStringLiteral("readupdate.php");
const QString kVersion = QStringLiteral("7");
const QString kLastSyncIdKey = QStringLiteral("prefPrivateCloudLastSyncID");
const QString kDelete = QStringLiteral("DELETE");
const QString kUpdate = QStringLiteral("UPDATE");

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// A member as text; a nested object or array reads as the empty text.
QString textOf(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    if (value.userType() == QMetaType::QVariantMap || value.userType() == QMetaType::QVariantList)
        return QString();
    return value.toString();
}

QString tableOf(const QVariantMap &entry)
{
    return textOf(entry, QStringLiteral("tablename"));
}

QString uidOf(const QVariantMap &entry)
{
    return textOf(entry, QStringLiteral("uid"));
}

}

int KDPrivateCloudSyncController::changeIdOf(const QVariantMap &entry, bool *ok)
{
    const QVariant value = entry.value(QStringLiteral("id"));
    bool number = false;
    const double id = value.toDouble(&number);
    number = number && value.userType() != QMetaType::Bool && id >= 0 && id <= std::numeric_limits<int>::max()
             && id == double(int(id));
    if (ok)
        *ok = number;
    return number ? int(id) : 0;
}

ArrivingRows &KDPrivateCloudSyncController::arrivingRows()
{
    const QSqlDatabase db = database();
    if (!_arrivingRows || _arrivingRows->database().connectionName() != db.connectionName())
        _arrivingRows.reset(new ArrivingRows(db, ArrivingRows::cloudRules()));
    return *_arrivingRows;
}

void KDPrivateCloudSyncController::processCloudUpdateList()
{
    if (!verifySyncConnection(false) || !_pendingPullRecords.isEmpty() || !_pullQueue.isEmpty() || _pullOngoing)
        return;
    // A merge holds the flag until its pushes end; the pull follows them.
    if (_updateOngoing) {
        _pullAfterPushes = true;
        return;
    }
    QVector<CloudRequestFrame::Item> items{{QStringLiteral("VERSION"), kVersion, true}};
    const QString lastId = lastSyncIdText();
    if (!lastId.isEmpty())
        items.append({QStringLiteral("LASTID"), lastId, false});
    const QUrl url = requestUrl(kListScript, items);
    if (!url.isValid())
        return;
    _updateOngoing = true;
    _pullAfterPushes = false;
    emit cloudSyncStarted();
    _lastUpdateRequestTime = QDateTime::currentDateTime();
    post(_updateListNetworkManager, url, QByteArray());
}

void KDPrivateCloudSyncController::replyProcessCloudUpdateListRequestFinished(QNetworkReply *pReply)
{
    finishListReply(pReply, _lastUpdateRequestTime);
}

// Any reply ends the run, a failed one too, so that the next check runs; a
// listed success starts the pull.
void KDPrivateCloudSyncController::finishListReply(QNetworkReply *pReply, const QDateTime &requestTime)
{
    if (!pReply)
        return;
    _updateOngoing = false;
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        return;
    }
    const QVariantMap envelope = readEnvelope(pReply);
    pReply->close();
    pReply->deleteLater();
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefPrivateCloudLastSync"), requestTime);
    if (isSuccess(envelope))
        startPullRun(envelope.value(QStringLiteral("list")).toList());
}

// The whole change list, whatever change id is stored.
void KDPrivateCloudSyncController::processCloudMergeListPull()
{
    const QUrl url = requestUrl(kListScript, {});
    _lastMergeRequestTime = QDateTime::currentDateTime();
    if (!url.isValid())
        return;
    post(_mergeListNetworkManager, url, QByteArray());
}

void KDPrivateCloudSyncController::replyProcessCloudMergeListRequestFinished(QNetworkReply *pReply)
{
    finishListReply(pReply, _lastMergeRequestTime);
}

void KDPrivateCloudSyncController::startPullRun(const QVariantList &list)
{
    _pullQueue = list;
    _pullIdsToDo.clear();
    _pullIdsDone.clear();
    _pullApplied = 0;
    for (const QVariant &entry : list) {
        bool ok = false;
        const int id = changeIdOf(entry.toMap(), &ok);
        if (ok)
            ++_pullIdsToDo[id];
    }
    QTimer::singleShot(_pace.stepMs, this, &KDPrivateCloudSyncController::dispatchProcessNextPullRequest);
}

// Entries that need no request (this device's own, unusable ones, listed
// removals) are taken at once, a bounded number a pass; the pace is kept
// between record reads only.
void KDPrivateCloudSyncController::dispatchProcessNextPullRequest()
{
    if (_pullOngoing)
        return;
    {
        QMutexLocker lock(&_pullMutex);
        if (_pullQueue.isEmpty()) {
            _pullOngoing = false;
            return;
        }
        _pullOngoing = true;
    }
    Step step = Step::Taken;
    for (int taken = 0; step == Step::Taken && !_pullQueue.isEmpty(); ++taken) {
        if (taken == kEntriesTakenAtOnce) {
            step = Step::PassOver;
            break;
        }
        step = takePullEntry(_pullQueue.takeFirst().toMap());
    }
    storeFinishedIds();
    emit cloudSyncStatusUpdate(_pullQueue.size(), syncBacklogCount());
    if (step == Step::Taken || step == Step::PassOver)
        finishPullStep(step == Step::PassOver ? 0 : _pace.stepMs);
}

KDPrivateCloudSyncController::Step KDPrivateCloudSyncController::takePullEntry(const QVariantMap &entry)
{
    const QString table = tableOf(entry);
    const QString uid = uidOf(entry);
    const QString partner = textOf(entry, QStringLiteral("syncpartner"));
    bool numbered = false;
    const int id = changeIdOf(entry, &numbered);
    const bool own = partner == _accessUID;
    if (!numbered || own || !arrivingRows().takesTable(table) || uid.isEmpty()) {
        kdDebug() << (own ? "OWN SYNC UID - Skipping record" : "NO SYNC ID - Skipping record");
        if (numbered && own)
            dropToDo(id);
        else
            markFinished(entry);
        return Step::Taken;
    }
    if (textOf(entry, QStringLiteral("changetype")) != kDelete) {
        kdDebug() << table << uid << partner << _accessUID << "UPDATES: " << id << textOf(entry, QStringLiteral("changetype"));
        _pendingPullRecords.append(entry);
        processCloudPullRecord(table, uid, textOf(entry, QStringLiteral("ownerdbname")));
        return Step::Requested;
    }
    kdDebug() << "DELETE" << table << uid << "SYNC: " << partner << "LOCAL: " << _accessUID;
    // Only sorting rows are removed by a listed removal; another record's
    // removal comes as its read.
    if (table != QLatin1String("aiitemsorting")) {
        markFinished(entry);
        return Step::Taken;
    }
    if (arrivingRows().remove(table, uid, [this, entry] { finishEntry(entry); }) == ArrivingRows::Result::Failed) {
        endPullRun();
        return Step::Ended;
    }
    return Step::Taken;
}

void KDPrivateCloudSyncController::processCloudPullRecord(const QString &table, const QString &uid,
                                                          const QString &userdbname)
{
    QVector<CloudRequestFrame::Item> items{{QStringLiteral("TABLE"), table, false},
                                           {QStringLiteral("UID"), uid, false},
                                           {QStringLiteral("VERSION"), kVersion, true}};
    if (!userdbname.isEmpty())
        items.append({QStringLiteral("shareddbname"), userdbname, false});
    const QUrl url = verifySyncConnection(false) ? requestUrl(kReadScript, items) : QUrl();
    if (!url.isValid()) {
        networkReplyCleanUp(nullptr);
        failPendingEntry();
        return;
    }
    post(_pullRecordNetworkManager, url, QByteArray());
}

// No certificate error is accepted: the read is aborted and ends as a
// network failure.
void KDPrivateCloudSyncController::replyprocessCloudPullRecordSslErrors(QNetworkReply *reply,
                                                                        const QList<QSslError> &errors)
{
    Q_UNUSED(errors)
    if (reply && reply->error() == QNetworkReply::NoError)
        reply->abort();
}

void KDPrivateCloudSyncController::replyprocessCloudPullRecordRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    // Only the read of the pending entry is answered; a reply of a run
    // that already ended is released unread.
    const QUrlQuery query(pReply->url());
    if (_pendingPullRecords.isEmpty()
        || query.queryItemValue(QStringLiteral("TABLE"), QUrl::FullyDecoded) != tableOf(_pendingPullRecords.first().toMap())
        || query.queryItemValue(QStringLiteral("UID"), QUrl::FullyDecoded) != uidOf(_pendingPullRecords.first().toMap())) {
        pReply->close();
        pReply->deleteLater();
        return;
    }
    if (pReply->error() != QNetworkReply::NoError) {
        kdDebug() << "FAILED TO GET: " << query.queryItemValue(QStringLiteral("TABLE"), QUrl::FullyDecoded) << " "
                  << query.queryItemValue(QStringLiteral("UID"), QUrl::FullyDecoded);
        networkReplyCleanUp(pReply);
        failPendingEntry();
        return;
    }
    const QVariantMap envelope = readEnvelope(pReply);
    pReply->close();
    pReply->deleteLater();
    if (!isSuccess(envelope)) {
        refusePendingEntry();
        return;
    }
    applyRecordReply(envelope);
}

void KDPrivateCloudSyncController::applyRecordReply(const QVariantMap &envelope)
{
    const QString action = textOf(envelope, QStringLiteral("ACTION"));
    const QString table = textOf(envelope, QStringLiteral("ACTIONTABLE"));
    const QString uid = textOf(envelope, QStringLiteral("ACTIONUID"));
    kdDebug() << "SUCCESS: " << "true" << action << table << uid;
    const QVariantMap entry = _pendingPullRecords.first().toMap();
    // The reply answers the read that was sent, or it is no answer.
    if (table != tableOf(entry) || uid != uidOf(entry) || (action != kDelete && action != kUpdate)) {
        refusePendingEntry();
        return;
    }
    const auto committed = [this, table, uid] { finalizeProcessOngoing(table, uid); };
    const ArrivingRows::Result result =
        action == kDelete ? arrivingRows().remove(table, uid, committed)
                          : arrivingRows().write(table, envelope.value(QStringLiteral("record")).toList(), committed);
    if (result == ArrivingRows::Result::Failed) {
        kdDebug() << "KDPrivateCloudSyncController: the database refused the record" << table << uid;
        failPendingEntry();
        return;
    }
    kdDebug() << "APPLIED:" << table << uid << "REFUSED ROWS:" << arrivingRows().refusedCount();
    ++_pullApplied;
    _pullResent = _pullResent || arrivingRows().resentCount() > 0;
    finalizeProcessNextPullRequest();
}

void KDPrivateCloudSyncController::refusePendingEntry()
{
    const QVariantMap entry = _pendingPullRecords.first().toMap();
    const int id = changeIdOf(entry);
    if (++_pullRefusals[id] < kRefusalsBeforeGivingUp) {
        kdDebug() << "KDPrivateCloudSyncController: the service refused the record" << tableOf(entry) << uidOf(entry);
        endPullRun();
        return;
    }
    kdDebug() << "SYNC FAILED FOR: " << tableOf(entry) << " - " << uidOf(entry);
    _pendingPullRecords.removeFirst();
    finishEntry(entry);
    finalizeProcessNextPullRequest();
}

void KDPrivateCloudSyncController::failPendingEntry()
{
    endPullRun();
}

void KDPrivateCloudSyncController::endPullRun()
{
    _pullQueue.clear();
    _pendingPullRecords.clear();
    _pullIdsToDo.clear();
    _pullIdsDone.clear();
    {
        QMutexLocker lock(&_pullMutex);
        _pullOngoing = false;
    }
    _updateOngoing = false;
    if (_pullApplied > 0)
        emit reloadAfterSyncCompleted();
    _pullApplied = 0;
    sendResentVersions();
}

// A newer local version queued again over what arrived goes out once the
// run is over.
void KDPrivateCloudSyncController::sendResentVersions()
{
    if (_pullResent)
        schedulePushStep();
    _pullResent = false;
}

void KDPrivateCloudSyncController::finalizeProcessOngoing(const QString &actiontable, const QString &processedUID)
{
    if (processedUID.isEmpty())
        return;
    for (int i = 0; i < _pendingPullRecords.size(); ++i) {
        const QVariantMap entry = _pendingPullRecords.at(i).toMap();
        if (tableOf(entry) == actiontable && uidOf(entry) == processedUID) {
            _pendingPullRecords.removeAt(i);
            finishEntry(entry);
            return;
        }
    }
}

void KDPrivateCloudSyncController::finishEntry(const QVariantMap &entry)
{
    markFinished(entry);
    storeFinishedIds();
}

void KDPrivateCloudSyncController::markFinished(const QVariantMap &entry)
{
    bool ok = false;
    const int id = changeIdOf(entry, &ok);
    if (!ok)
        return;
    _pullRefusals.remove(id);
    dropToDo(id);
    _pullIdsDone.insert(id);
}

void KDPrivateCloudSyncController::dropToDo(int id)
{
    const auto found = _pullIdsToDo.find(id);
    if (found != _pullIdsToDo.end() && --found->second <= 0)
        _pullIdsToDo.erase(found);
}

void KDPrivateCloudSyncController::storeFinishedIds()
{
    const int limit = _pullIdsToDo.empty() ? std::numeric_limits<int>::max() : _pullIdsToDo.begin()->first;
    auto below = _pullIdsDone.lower_bound(limit);
    if (below == _pullIdsDone.begin())
        return;
    --below;
    storeLastSyncId(*below);
    _pullIdsDone.erase(_pullIdsDone.begin(), below);
}

void KDPrivateCloudSyncController::finalizeProcessNextPullRequest()
{
    finishPullStep(_pace.stepMs);
}

// The step is over: the next one after the pause, or the run's end.
void KDPrivateCloudSyncController::finishPullStep(int pauseMs)
{
    {
        QMutexLocker lock(&_pullMutex);
        _pullOngoing = false;
    }
    if (!_pullQueue.isEmpty()) {
        QTimer::singleShot(pauseMs, this, &KDPrivateCloudSyncController::dispatchProcessNextPullRequest);
        return;
    }
    emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
    for (const QVariant &pending : qAsConst(_pendingPullRecords))
        kdDebug() << "SYNC FAILED FOR: " << tableOf(pending.toMap()) << " - " << uidOf(pending.toMap());
    _pullApplied = 0;
    sendResentVersions();
}

void KDPrivateCloudSyncController::storeLastSyncId(int lid)
{
    QSettings settings = appSettings();
    if (lid <= settings.value(kLastSyncIdKey, 0).toInt())
        return;
    settings.setValue(kLastSyncIdKey, lid);
    settings.sync();
    kdDebug() << "SAVING NIMBA4 SYNC ID:" << lid;
}

// The next pull starts from the beginning.
void KDPrivateCloudSyncController::resetLastSyncId()
{
    m_requestedOperations << QStringLiteral("resetLastSyncId");
    QSettings settings = appSettings();
    settings.remove(kLastSyncIdKey);
    settings.sync();
}

QString KDPrivateCloudSyncController::processInsertOrUpdateOnTable(const QString &table, const QVariantMap &recordmap)
{
    const QString uid = textOf(recordmap, QStringLiteral("uid"));
    if (recordmap.size() < 3 || uid.isEmpty())
        return QString();
    arrivingRows().write(table, {recordmap});
    return uid;
}

bool KDPrivateCloudSyncController::uidExistsInTable(const QString &uid, const QString &table)
{
    return arrivingRows().uidExists(table, uid);
}
