#include "sync/syncserver.h"

#include "platform/alertpresenter.h"
#include "sync/syncconnection.h"

#include <QSslSocket>

namespace {

const QString kFirstSync = QStringLiteral("+FIRST SYNC");
const QString kPair = QStringLiteral("+PAIR ");
const QString kGetSync = QStringLiteral("+GET SYNC");
const QString kProof = QStringLiteral("+PROOF ");
const QString kPushSync = QStringLiteral("+PUSH SYNC");
const QString kPushSyncEnd = QStringLiteral("-PUSH SYNC");
const QString kGetAttachments = QStringLiteral("+GET ATTACHMENTS");
const QString kPushNext = QStringLiteral("-PUSHNEXT ATTACHMENT");
const QString kPushAttachmentsEnd = QStringLiteral("-PUSH ATTACHMENTS");

} // namespace

// Before its proof a connection may only pair or prove; any other line
// ends it with nothing sent.
bool SyncServer::handleLine(SyncConnection *connection, const QString &line)
{
    if (connection->paired)
        return handlePaired(connection, line);
    if (line == kFirstSync) {
        firstSync(connection);
        return true;
    }
    if (line.startsWith(kPair))
        return pairDevice(connection, line);
    if (line.startsWith(kGetSync))
        return getSync(connection, line);
    if (line.startsWith(kProof))
        return proveSecret(connection, line);
    dropConnection(connection);
    return false;
}

bool SyncServer::handlePaired(SyncConnection *connection, const QString &line)
{
    if (line.startsWith(kGetSync) && !connection->receiving)
        return getSync(connection, line);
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
            refusePush(connection);
            return false;
        }
        receiveLine(connection, line);
    }
    return true;
}

void SyncServer::receiveLine(SyncConnection *connection, const QString &line)
{
    if (!connection->transferBuffer.isEmpty())
        connection->transferBuffer += QLatin1Char('\n');
    connection->transferBuffer += line;
}

// Unproved, the name is held and a nonce sent; proved, the partner's
// document is built again on the same connection.
bool SyncServer::getSync(SyncConnection *connection, const QString &line)
{
    const QString partner = line.size() > 10 ? line.mid(10) : connection->partner;
    if (connection->paired) {
        if (partner != connection->partner) {
            dropConnection(connection);
            return false;
        }
        serveDocument(connection);
        return true;
    }
    if (partner.isEmpty() || !connection->nonce.isEmpty()) {
        dropConnection(connection);
        return false;
    }
    connection->claimed = partner;
    sendNonce(connection);
    return true;
}

void SyncServer::serveDocument(SyncConnection *connection)
{
    m_alert->hideAlert();
    connection->exchangeTime = QDateTime::currentDateTimeUtc();
    const QString document = getChangesForSyncPartner(connection->partner);
    connection->attachmentQueue = getAttachmentListForSyncPartner(connection->partner);
    connection->send(document.toUtf8() + QByteArrayLiteral("\n-GET SYNC\n"));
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
    if (outcome == PushOutcome::TooLarge) {
        refusePush(connection);
        return false;
    }
    if (outcome == PushOutcome::Failed) {
        dropConnection(connection);
        return false;
    }
    connection->send(reply);
    return true;
}

// Over the limits nothing is stored, and the device hears why before the
// connection ends.
void SyncServer::refusePush(SyncConnection *connection)
{
    connection->transferBuffer.clear();
    connection->receiving = false;
    forget(connection);
    connection->disconnect(this);
    connection->socket()->disconnect(this);
    connect(connection->socket(), &QAbstractSocket::disconnected, connection, &QObject::deleteLater);
    connection->send(QByteArrayLiteral("-PUSH REFUSED\n"));
    connection->finish();
}

void SyncServer::endExchange(SyncConnection *connection)
{
    connection->receiving = false;
    forget(connection);
    connection->finish();
    emit closeConnection();
}
