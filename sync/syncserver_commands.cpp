#include "sync/syncserver.h"

#include "data/db/kddebugstream.h"
#include "data/db/syncpartners.h"
#include "data/values/kdhelper.h"
#include "platform/alertpresenter.h"
#include "platform/dialogservice.h"
#include "sync/syncconnection.h"
#include "sync/syncpeercheck.h"

#include <QRandomGenerator>
#include <QTcpSocket>

namespace {

const QString kFirstSync = QStringLiteral("+FIRST SYNC");
const QString kGetSync = QStringLiteral("+GET SYNC");
const QString kPushSync = QStringLiteral("+PUSH SYNC");
const QString kPushSyncEnd = QStringLiteral("-PUSH SYNC");
const QString kGetAttachments = QStringLiteral("+GET ATTACHMENTS");
const QString kPushNext = QStringLiteral("-PUSHNEXT ATTACHMENT");
const QString kPushAttachmentsEnd = QStringLiteral("-PUSH ATTACHMENTS");

} // namespace

bool SyncServer::handleLine(SyncConnection *connection, const QString &line)
{
    if (line == kFirstSync) {
        firstSync(connection);
        return true;
    }
    if (line.startsWith(kGetSync))
        return getSync(connection, line);
    if (!connection->paired) {
        dropConnection(connection);
        return false;
    }
    return handlePaired(connection, line);
}

bool SyncServer::handlePaired(SyncConnection *connection, const QString &line)
{
    if (line == kPushSync) {
        connection->receiving = true;
        connection->transferBuffer.clear();
    } else if (line == kPushSyncEnd) {
        connection->receiving = false;
        return applyPush(connection, QByteArrayLiteral("-REQUEST ATTACHMENTS\n"));
    } else if (line == kGetAttachments) {
        getAttachments(connection);
    } else if (line.endsWith(kPushNext)) {
        return applyPush(connection, QByteArrayLiteral("+PUSH ATTACHMENTS\n"));
    } else if (line.endsWith(kPushAttachmentsEnd)) {
        endExchange(connection);
        return false;
    } else if (connection->receiving) {
        if (connection->transferBuffer.size() + line.size() + 1 > kPushLimit) {
            dropConnection(connection);
            return false;
        }
        if (!connection->transferBuffer.isEmpty())
            connection->transferBuffer += QLatin1Char('\n');
        connection->transferBuffer += line;
    }
    return true;
}

void SyncServer::firstSync(SyncConnection *connection)
{
    const int code = int(QRandomGenerator::system()->bounded(10000));
    m_pairingCode = QString::asprintf("%04d", code);
    m_pairingAddress = SyncPeerCheck::plain(connection->socket()->peerAddress());
    m_pairingDeadline = QDeadlineTimer(m_pairingWindowMs);
    m_alert->showAlertWithMessage(
        tr("New Sync Partner"),
        QStringLiteral("To authorize the new sync partner enter the confirmation code: %1").arg(m_pairingCode));
    connection->send(QStringLiteral("\n-FIRST SYNC %1\n").arg(m_pairingCode).toUtf8());
}

bool SyncServer::getSync(SyncConnection *connection, const QString &line)
{
    m_alert->hideAlert();
    const QString partner = line.size() > 10 ? line.mid(10) : connection->partner;
    const bool known = connection->paired && partner == connection->partner;
    const QPointer<SyncConnection> alive = connection;
    if (partner.isEmpty() || (!known && !SyncPartners::isPaired(m_db, partner) && !allowPairing(connection, partner))) {
        if (alive && alive == m_current)
            dropConnection(connection);
        return false;
    }
    connection->partner = partner;
    connection->paired = true;
    connection->exchangeTime = QDateTime::currentDateTimeUtc();
    const QString document = getChangesForSyncPartner(partner);
    connection->attachmentQueue = getAttachmentListForSyncPartner(partner);
    connection->send(document.toUtf8() + QByteArrayLiteral("\n-GET SYNC\n"));
    return true;
}

bool SyncServer::allowPairing(SyncConnection *connection, const QString &partner)
{
    const QHostAddress peer = SyncPeerCheck::plain(connection->socket()->peerAddress());
    if (m_pairingCode.isEmpty() || m_pairingDeadline.hasExpired() || peer != m_pairingAddress)
        return false;
    const QString code = m_pairingCode;
    m_pairingCode.clear();
    MessageDialogRequest request;
    request.windowTitle = tr("New Sync Partner");
    request.text = request.windowTitle;
    request.informativeText = tr("Allow the device %1 at %2 to synchronise with this database? Code: %3")
                                  .arg(KDHelper::htmlEscaped(partner), peer.toString(), code);
    request.confirmButton = tr("Allow");
    request.cancelButton = tr("Cancel");
    const QPointer<SyncConnection> alive = connection;
    connection->asking = true;
    const int answer = DialogService::instance()->execMessageDialog(request);
    if (!alive || alive != m_current)
        return false;
    connection->asking = false;
    return answer == DialogService::Confirm && SyncPartners::pair(m_db, partner);
}

void SyncServer::getAttachments(SyncConnection *connection)
{
    if (connection->attachmentQueue.isEmpty()) {
        connection->transferBuffer.clear();
        connection->receiving = true;
        connection->send(QByteArrayLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        return;
    }
    const QString uid = connection->attachmentQueue.takeFirst();
    connection->send(getChangedAttachment(uid).toUtf8() + QByteArrayLiteral("-GETNEXT ATTACHMENT\n"));
}

bool SyncServer::applyPush(SyncConnection *connection, const QByteArray &reply)
{
    const QString document = connection->transferBuffer;
    connection->transferBuffer.clear();
    const PushOutcome outcome = processPushedSyncDocument(connection->partner, document,
                                                          &connection->attachmentQueue, connection->exchangeTime);
    if (outcome == PushOutcome::Failed) {
        dropConnection(connection);
        return false;
    }
    connection->send(reply);
    return true;
}

void SyncServer::endExchange(SyncConnection *connection)
{
    connection->receiving = false;
    if (connection == m_current)
        m_current = nullptr;
    connection->finish();
    emit closeConnection();
}
