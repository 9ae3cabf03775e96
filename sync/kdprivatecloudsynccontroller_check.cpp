#include "sync/kdprivatecloudsynccontroller.h"

#include "data/db/kddebugstream.h"
#include "platform/onlinestate.h"
#include "sync/cloudrequestframe.h"

#include <QNetworkAccessManager>
#include <QSettings>
#include <QUrl>

#include <cmath>
#include <limits>

// The periodic check: is there anything new on the service? Local changes
// go first, so a check waits while the push queue holds rows.

namespace {

const QString kCheckScript = QStringLiteral("updatecheck.php");
const QString kVersion = QStringLiteral("7");

// A count from the reply: a whole number that fits, else 0.
int countOf(const QVariant &value)
{
    bool number = false;
    const double count = value.toDouble(&number);
    if (!number || !std::isfinite(count) || count < 0)
        return 0;
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(count);
}

}

QString KDPrivateCloudSyncController::lastSyncIdText() const
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    return settings.value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toString();
}

void KDPrivateCloudSyncController::checkCloudForUpdates()
{
    if (!verifySyncConnection(false)) {
        kdDebug() << "no valid connection - bailing out.";
        return;
    }
    if (!_pendingPullRecords.isEmpty() || !_pullQueue.isEmpty()) {
        kdDebug() << "still processing - bailing out. (" << int(_pendingPullRecords.size()) << " "
                  << int(_pullQueue.size()) << ")";
        return;
    }
    if (_checkOngoing || _updateOngoing || _pushOngoing || _pullOngoing) {
        kdDebug() << "update or check ongoing - bailing out." << int(_checkOngoing) << int(_updateOngoing)
                  << int(_pushOngoing) << int(_pullOngoing);
        return;
    }
    QUrl server;
    server.setAuthority(_server);
    if (!OnlineState::isOnlineFor(server.host())) {
        kdDebug() << "network not accessible - bailing out.";
        return;
    }
    if (syncBacklogCount() > 0) {
        schedulePushStep();
        return;
    }
    QVector<CloudRequestFrame::Item> items{{QStringLiteral("VERSION"), kVersion, true}};
    const QString lastId = lastSyncIdText();
    if (!lastId.isEmpty())
        items.append({QStringLiteral("LASTID"), lastId, false});
    const QUrl url = requestUrl(kCheckScript, items);
    if (!url.isValid())
        return;
    _checkOngoing = true;
    post(_checkNetworkManager, url, QByteArray());
}

void KDPrivateCloudSyncController::replyCheckCloudForUpdatesRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        _checkOngoing = false;
        return;
    }
    const QVariantMap envelope = readEnvelope(pReply);
    _checkOngoing = false;
    if (isSuccess(envelope)) {
        const int updates = countOf(envelope.value(QStringLiteral("updates")));
        const int shared = countOf(envelope.value(QStringLiteral("sharedupdates")));
        kdDebug() << "UPDATES: " << updates << " " << shared;
        if (qint64(updates) + shared > 0)
            QTimer::singleShot(0, this, &KDPrivateCloudSyncController::processCloudUpdateList);
        if (!_initialPushDispatched) {
            _initialPushDispatched = true;
            schedulePushStep();
        }
    } else {
        _initialPushDispatched = false;
    }
    pReply->close();
    pReply->deleteLater();
}

// No certificate error is accepted: the reply is aborted and ends through
// the network-error branch of its reply.
void KDPrivateCloudSyncController::replyCheckCloudForUpdatesRequestSslErrors(QNetworkReply *reply,
                                                                             const QList<QSslError> &errors)
{
    Q_UNUSED(errors)
    if (!reply)
        return;
    if (reply->error() == QNetworkReply::NoError) {
        reply->abort();
        return;
    }
    kdDebug() << "NETWORK SSL ACCESS ERROR" << CloudRequestFrame::tracedFailure(*reply);
    networkReplyCleanUp(reply);
    _checkOngoing = false;
}
