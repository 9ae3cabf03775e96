/*
 * Keeps the account's connection cached and gives the engine's flows their shared way to send and
 * read. verifySyncConnection() fills the connection members, requestUrl() builds on those cached
 * values, and post() sends. A reply comes back through the manager that sent it; readEnvelope()
 * decodes it, or networkReplyCleanUp() ends it as a failure. So the connection has to be verified
 * before a URL is built, and the URL checked before it is posted.
 */
#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "sync/cloudaccount.h"
#include "sync/cloudreply.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>

// Construction, the account's connection and the request frame every flow
// shares.

KDPrivateCloudSyncController::KDPrivateCloudSyncController(QObject *parent)
    : QObject(parent)
    , _checkNetworkManager(new QNetworkAccessManager(this))
    , _updateListNetworkManager(new QNetworkAccessManager(this))
    , _mergeListNetworkManager(new QNetworkAccessManager(this))
    , _invitationListNetworkManager(new QNetworkAccessManager(this))
    , _invitationNetworkManager(new QNetworkAccessManager(this))
    , _autoUpdateTimer(new QTimer(this))
    , _pushNetworkManager(new QNetworkAccessManager(this))
    , _pushStepTimer(new QTimer(this))
{
    using C = KDPrivateCloudSyncController;
    using M = QNetworkAccessManager;
    // The manager decides which slot gets the reply, so a request posted through another manager
    // ends in the wrong handler.
    connect(_checkNetworkManager, &M::finished, this, &C::replyCheckCloudForUpdatesRequestFinished);
    connect(_checkNetworkManager, &M::sslErrors, this, &C::replyCheckCloudForUpdatesRequestSslErrors);
    connect(_updateListNetworkManager, &M::finished, this, &C::replyProcessCloudUpdateListRequestFinished);
    connect(_mergeListNetworkManager, &M::finished, this, &C::replyProcessCloudMergeListRequestFinished);
    _pullRecordNetworkManager = new QNetworkAccessManager(this);
    connect(_pullRecordNetworkManager, &M::finished, this, &C::replyprocessCloudPullRecordRequestFinished);
    connect(_pullRecordNetworkManager, &M::sslErrors, this, &C::replyprocessCloudPullRecordSslErrors);
    connect(_invitationListNetworkManager, &M::finished, this, &C::replyCheckForInvitationsRequestFinished);
    connect(_invitationNetworkManager, &M::finished, this, &C::replyProcessInvitationRequestFinished);
    connect(_pushNetworkManager, &M::finished, this, &C::replyAccessCloudRequestFinished);
    connect(_autoUpdateTimer, &QTimer::timeout, this, &C::checkCloudForUpdates);
    // The next push step needs a new start of the timer; starting it while it runs only moves the
    // one pending step.
    _pushStepTimer->setSingleShot(true);
    _pushStepTimer->setInterval(_pace.stepMs);
    connect(_pushStepTimer, &QTimer::timeout, this, &C::dispatchProcessNextPushRequest);
}

KDPrivateCloudSyncController::~KDPrivateCloudSyncController() = default;

void KDPrivateCloudSyncController::setDatabase(QSqlDatabase db)
{
    m_db = db;
    _arrivingRows.reset();
}

QSqlDatabase KDPrivateCloudSyncController::database() const
{
    // isValid() tells that a driver is set, not that the connection is open: a closed one is still
    // returned rather than MASTER.
    return m_db.isValid() ? m_db : KDDBHelper::masterDatabase();
}

void KDPrivateCloudSyncController::setPace(const CloudPace &pace)
{
    _pace = pace;
    _pushStepTimer->setInterval(pace.stepMs);
}

// The trace only says whether the token changed; it never shows it.
bool KDPrivateCloudSyncController::verifySyncConnection(bool autoOpenConnection)
{
    Q_UNUSED(autoOpenConnection)
    const QString before = _token;
    bool valid = false;
    {
        QMutexLocker lock(&_connectionMutex);
        // The settings are read only while no token is held, so a changed server goes unnoticed
        // until reloadSyncConnection() clears the token; without a stored token, each call reads
        // them again.
        if (_token.isEmpty()) {
            const CloudAccount account = CloudAccount::read();
            _token = account.token;
            _server = account.server;
            _accessUID = account.accessUID;
            _useSSL = account.useSSL;
        }
        valid = CloudAccount{_token, _server, _accessUID, _useSSL}.isValid();
    }
    // Emitted after the lock is gone: a directly connected slot may call back into this method,
    // and the mutex is not recursive.
    if (_token != before) {
        kdDebug() << "KDPrivateCloudSyncController: the account's token changed";
        emit cloudSyncConnectionStatusChanged();
    }
    return valid;
}

bool KDPrivateCloudSyncController::isSyncConnectionValid()
{
    return verifySyncConnection(false);
}

bool KDPrivateCloudSyncController::reloadSyncConnection()
{
    const QString before = _token;
    {
        QMutexLocker lock(&_connectionMutex);
        _token.clear();
    }
    const bool valid = verifySyncConnection(false);
    // Covers a sign-out: when token "A" gives way to an empty one, verifySyncConnection() compares
    // empty with empty and stays silent, so the signal comes from here.
    if (_token != before)
        emit cloudSyncConnectionStatusChanged();
    return valid;
}

void KDPrivateCloudSyncController::enableAutoUpdate(int checkFrequency)
{
    // In milliseconds, and set even without a connection; 60000 puts the first check a minute
    // after the start, while a push step is asked for at once.
    _autoUpdateTimer->setInterval(checkFrequency);
    if (!verifySyncConnection(false))
        return;
    _autoUpdateTimer->start();
    schedulePushStep();
}

void KDPrivateCloudSyncController::disableAutoUpdate()
{
    // Ends the periodic checks alone; the push timer and requests in flight go on.
    _autoUpdateTimer->stop();
}

int KDPrivateCloudSyncController::syncBacklogCount()
{
    return _pushQueue.count(database());
}

QUrl KDPrivateCloudSyncController::requestUrl(const QString &script,
                                              const QVector<CloudRequestFrame::Item> &items) const
{
    const QUrl url = CloudRequestFrame::url(CloudAccount{_token, _server, _accessUID, _useSSL}, script, items);
    if (!CloudRequestFrame::isSafeToSend(url)) {
        kdDebug() << "KDPrivateCloudSyncController: the account names no server to send to";
        return QUrl();
    }
    return url;
}

QNetworkReply *KDPrivateCloudSyncController::post(QNetworkAccessManager *manager, const QUrl &url,
                                                  const QByteArray &body)
{
    // The URL is not checked here: an invalid one from requestUrl() has to be caught by the
    // caller. The size limit is attached before the event loop can deliver data.
    QNetworkReply *reply = manager->post(CloudRequestFrame::request(url, _pace.transferTimeoutMs), body);
    limitReplySize(reply);
    kdDebug() << "RETRIEVING: " << CloudRequestFrame::traced(url);
    return reply;
}

void KDPrivateCloudSyncController::limitReplySize(QNetworkReply *reply)
{
    CloudReply::limitSize(reply);
}

QVariantMap KDPrivateCloudSyncController::readEnvelope(QNetworkReply *reply)
{
    // readAll() empties the reply, so a second call decodes an empty body and finds no success.
    return decodeEnvelope(reply->readAll());
}

QVariantMap KDPrivateCloudSyncController::decodeEnvelope(const QByteArray &body)
{
    // Replies hold task contents: only their size is traced.
    kdDebug() << "REPLY BYTES:" << body.size();
    const QVariantMap envelope = CloudReply::decode(body);
    kdDebug() << "SUCCESS: " << (isSuccess(envelope) ? "true" : "false");
    return envelope;
}

bool KDPrivateCloudSyncController::isSuccess(const QVariantMap &envelope)
{
    return CloudReply::isSuccess(envelope);
}

void KDPrivateCloudSyncController::networkReplyCleanUp(QNetworkReply *pReply)
{
    // Without a reply the signal carries 0. The reply is deleted later because Qt may still be
    // inside one of its signals; the ongoing flags stay as they are and are the caller's to clear.
    const int code = pReply ? int(pReply->error()) : 0;
    if (pReply) {
        kdDebug() << "NETWORK ACCESS ERROR" << CloudRequestFrame::tracedFailure(*pReply);
        pReply->close();
        pReply->deleteLater();
    }
    emit cloudSyncFailed(code);
}

void KDPrivateCloudSyncController::networkAccessibleChanged(int accessible)
{
    kdDebug() << "KDPrivateCloudSyncController::networkAccessibleChanged " << accessible;
}

void KDPrivateCloudSyncController::onlineStateChanged(bool online)
{
    kdDebug() << "KDPrivateCloudSyncController::onlineStateChanged " << (online ? "online" : "offline");
}

void KDPrivateCloudSyncController::networkConfigurationUpdateCompleted()
{
    kdDebug() << "KDPrivateCloudSyncController::networkConfigurationUpdateCompleted";
}

void KDPrivateCloudSyncController::replyCheckCloudForUpdatesRequestError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError)
        return;
    kdDebug() << "NETWORK ACCESS ERROR " << int(error);
    // Without this, a failed check would leave isCheckOngoing() true.
    _checkOngoing = false;
}
