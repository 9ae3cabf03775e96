#pragma once

#include "data/db/arrivingrows.h"
#include "data/db/pushqueue.h"
#include "data/db/syncdispatcher.h"
#include "sync/cloudpace.h"
#include "sync/cloudreply.h"
#include "sync/cloudrequestframe.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QSqlDatabase>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <memory>
#include <set>

class QNetworkAccessManager;

// The cloud synchronisation engine: it keeps the account's connection, asks
// the service every check interval whether changes were made elsewhere, and
// pushes the push queue (aisyncdispatch) row by row, oldest first, removing
// rows only when the service confirms them. Steps follow one another through
// single-shot timers on the GUI thread; at most one request of a kind is in
// flight. A check that reports changes pulls them: the change list, then
// one record read and apply at a time; a failed read or write ends the run
// and the next cycle lists again from the stored change id.
// Invitations to shared projects are listed and answered here; the list
// itself lives in the invitation model.
// The full merge queues every record of the merge tables behind what is
// queued; the backlog reset drops the queue and, 200 ms later, the pull
// state.
class KDPrivateCloudSyncController : public QObject, public SyncDispatcher
{
    Q_OBJECT

public:
    explicit KDPrivateCloudSyncController(QObject *parent = nullptr);
    ~KDPrivateCloudSyncController() override;

    // The connection the queue lives on; MASTER when none was set.
    void setDatabase(QSqlDatabase db);
    // The chain's pace and the transfer timeout; tests and benchmarks
    // shorten them.
    void setPace(const CloudPace &pace);
    CloudPace pace() const { return _pace; }

    // Loads the account settings once and tells whether they make a
    // connection; the argument has no effect.
    bool verifySyncConnection(bool autoOpenConnection);
    bool isSyncConnectionValid();
    // Forgets the cached account and reads it again.
    bool reloadSyncConnection();
    void enableAutoUpdate(int checkFrequency);
    void disableAutoUpdate();
    // Posts a push: false, with nothing sent, without a valid connection.
    bool accessCloud(const QString &restScript, const QString &json);
    // Rows still to push in this session.
    int syncBacklogCount();

    // Queues on the controller's connection a change that no data-layer
    // write queued, and starts the push.
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid);
    void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) override;
    // True when a request went out or the record's rows were dropped.
    bool transferRecordFromTableToCloud(const QString &table, const QString &uid, const QString &changetype,
                                        const QString &restScript);

    void clearSyncBacklog();
    // Every uid of a merge table, in the order the query delivers them;
    // none for another table.
    QStringList uidListForTable(const QString &table);
    // The tables the full merge queues, in the order it queues them.
    static const QStringList &mergeTables();
    // At a sign-out: the projects shared with this account leave with every
    // row that names them, and the member lists are dropped; neither is
    // logged or queued.
    void removeSharedProjects();
    void resetSyncMember();
    void resetLastSyncId();
    // Writes the stored change id, never lower than it is.
    void storeLastSyncId(int lid);
    // One arriving row of the table; its uid, or empty when it was not usable.
    QString processInsertOrUpdateOnTable(const QString &table, const QVariantMap &recordmap);
    bool uidExistsInTable(const QString &uid, const QString &table);

    // The merge and clean-up operations asked for, in order.
    QStringList requestedOperations() const { return m_requestedOperations; }
    int autoUpdateInterval() const { return _autoUpdateTimer->interval(); }
    bool isAutoUpdateActive() const { return _autoUpdateTimer->isActive(); }
    bool isPushOngoing() const { return _pushOngoing; }
    bool isCheckOngoing() const { return _checkOngoing; }
    bool isUpdateOngoing() const { return _updateOngoing; }
    bool isPullOngoing() const { return _pullOngoing; }
    int pullQueueCount() const { return _pullQueue.size(); }
    int pendingPullCount() const { return _pendingPullRecords.size(); }
    // Rows set aside in this session after the service refused them.
    int pushRowsSetAside() const { return _pushQueue.asideCount(); }

    // Refusals in a row after which a queue row is set aside.
    static const int kRefusalsBeforeSetAside = 3;
    // A reply larger than this is dropped as a network failure.
    static const qint64 kReplyLimit = CloudReply::kLimit;
    // Cycles in a row in which the service refuses an entry's record before
    // the entry is given up.
    static const int kRefusalsBeforeGivingUp = 3;
    // The pause between the backlog reset's two halves.
    static const int kBacklogResetDelayMs = 200;
    // Entries that need no request taken in one pass of the event loop.
    static const int kEntriesTakenAtOnce = 1000;

signals:
    void cloudSyncConnectionStatusChanged();
    void cloudSyncStarted();
    void cloudSyncStatusUpdate(int pull, int push);
    void cloudSyncFailed(int errorCode);
    void cloudSyncCompleted();
    void reloadAfterSyncCompleted();
    void invitationListUpdated(const QByteArray &json);
    void invitationListChanged();

public slots:
    // Qt's accessibility value, traced only; nothing connects it.
    void networkAccessibleChanged(int accessible);
    void networkReplyCleanUp(QNetworkReply *pReply);
    void onlineStateChanged(bool online);
    void networkConfigurationUpdateCompleted();
    void dispatchProcessNextPushRequest();
    void checkCloudForUpdates();
    void dispatchProcessNextPullRequest();
    void processCloudMergeList();
    void checkForInvitations();
    void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void _clearSyncBacklogCompleted();
    void replyAccessCloudRequestFinished(QNetworkReply *pReply);
    void replyCheckCloudForUpdatesRequestFinished(QNetworkReply *pReply);
    void replyCheckCloudForUpdatesRequestError(QNetworkReply::NetworkError error);
    void replyCheckCloudForUpdatesRequestSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void processCloudUpdateList();
    void replyProcessCloudUpdateListRequestFinished(QNetworkReply *pReply);
    void _processCloudMergeListForTable(const QString &table);
    void processCloudMergeListPull();
    void replyProcessCloudMergeListRequestFinished(QNetworkReply *pReply);
    void processCloudPullRecord(const QString &table, const QString &uid, const QString &userdbname = QString());
    void replyprocessCloudPullRecordRequestFinished(QNetworkReply *pReply);
    void replyprocessCloudPullRecordSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void finalizeProcessOngoing(const QString &actiontable, const QString &processedUID);
    void finalizeProcessNextPullRequest();
    void replyCheckForInvitationsRequestFinished(QNetworkReply *pReply);
    void _processInvitation(const QString &actionType, const QString &aisyncmembers_uid,
                            const QString &targetdbname);
    void replyProcessInvitationRequestFinished(QNetworkReply *pReply);

private:
    QSqlDatabase database() const;
    // The request frame on the cached account; invalid when the account's
    // server is not one the token may travel to.
    QUrl requestUrl(const QString &script, const QVector<CloudRequestFrame::Item> &items) const;
    QNetworkReply *post(QNetworkAccessManager *manager, const QUrl &url, const QByteArray &body);
    // Aborts a reply that grows over kReplyLimit, which then ends as a
    // network failure.
    void limitReplySize(QNetworkReply *reply);
    // The reply envelope: the body's JSON object; success only for a JSON
    // true.
    static QVariantMap readEnvelope(QNetworkReply *reply);
    static QVariantMap decodeEnvelope(const QByteArray &body);
    static bool isSuccess(const QVariantMap &envelope);
    void setPushOngoing(bool ongoing);
    void schedulePushStep();
    void finishPushRun();
    void dropChange(const PushQueue::Row &row);
    bool isConfirmationOfHead(const QVariantMap &envelope) const;
    bool noteRefusal();
    QString lastSyncIdText() const;
    ArrivingRows &arrivingRows();
    void finishListReply(QNetworkReply *pReply, const QDateTime &requestTime);
    void startPullRun(const QVariantList &list);
    // The run ends: both lists emptied, the flags cleared.
    void endPullRun();
    // The service refused the head entry's record: the run ends, unless
    // the entry was refused often enough to be given up.
    void refusePendingEntry();
    // A read or write failed: the run ends; the entry is tried again.
    void failPendingEntry();
    void applyRecordReply(const QVariantMap &envelope);
    // What taking one entry of the pull queue came to.
    enum class Step {
        // Finished at once, without a request.
        Taken,
        // Its record is being read.
        Requested,
        // The run ended.
        Ended,
        // Enough taken for one pass of the event loop; the rest follow.
        PassOver,
    };
    Step takePullEntry(const QVariantMap &entry);
    void finishPullStep(int pauseMs);
    void sendResentVersions();
    // The entry's change id finished, stored with the next
    // storeFinishedIds(); finishEntry() stores at once.
    void markFinished(const QVariantMap &entry);
    void finishEntry(const QVariantMap &entry);
    void dropToDo(int id);
    // Stores the highest finished change id below every entry still to do.
    void storeFinishedIds();
    static int changeIdOf(const QVariantMap &entry, bool *ok = nullptr);

    QMutex _connectionMutex;
    QString _token;
    QString _server;
    QString _accessUID;
    int _useSSL = 0;
    QNetworkAccessManager *_checkNetworkManager = nullptr;
    QNetworkAccessManager *_updateListNetworkManager = nullptr;
    QNetworkAccessManager *_mergeListNetworkManager = nullptr;
    QVariantList _pullQueue;
    QVariantList _pendingPullRecords;
    // The run's change ids not finished yet (with their counts) and those
    // finished, so that the stored id passes no entry still to apply.
    std::map<int, int> _pullIdsToDo;
    std::set<int> _pullIdsDone;
    // Refusals of a change id's record in cycles running.
    QHash<int, int> _pullRefusals;
    int _pullApplied = 0;
    // A record of this run queued its newer local version to go out again.
    bool _pullResent = false;
    std::unique_ptr<ArrivingRows> _arrivingRows;
    // Record reads share a manager of their own, so that they share its
    // connection: a new one per read costs a TLS handshake each.
    QNetworkAccessManager *_pullRecordNetworkManager = nullptr;
    QNetworkAccessManager *_invitationListNetworkManager = nullptr;
    QNetworkAccessManager *_invitationNetworkManager = nullptr;
    int _resumeCheckFrequency = -1;
    QTimer *_autoUpdateTimer = nullptr;
    bool _checkOngoing = false;
    bool _updateOngoing = false;
    // A pull asked for while a merge's pushes held it back.
    bool _pullAfterPushes = false;
    bool _initialPushDispatched = false;
    QDateTime _lastUpdateRequestTime;
    QDateTime _lastMergeRequestTime;
    QMutex _pushMutex;
    bool _pushOngoing = false;
    QMutex _pullMutex;
    bool _pullOngoing = false;

    // Pushes share one manager, so that they share its connections.
    QNetworkAccessManager *_pushNetworkManager = nullptr;
    QTimer *_pushStepTimer = nullptr;
    PushQueue _pushQueue;
    // The row whose push is in flight, and the refusals it met in a row.
    PushQueue::Row _pushHead;
    int _headRefusals = 0;
    CloudPace _pace;
    QSqlDatabase m_db;
    QStringList m_requestedOperations;
};
