#include "sync/syncserver.h"

#include "platform/alertpresenter.h"
#include "sync/syncconnection.h"
#include "data/db/writequeue.h"
#include "sync/syncdocumentworker.h"
#include "sync/syncpushworker.h"
#include "sync/syncworkerthread.h"

#include <QPointer>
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
        m_blocks.remove(connection);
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
    } else if (connection->receiving && !receiveLine(connection, line)) {
        refusePush(connection);
        return false;
    }
    return true;
}

// Kept as the bytes that came, not as text: a block of 256 MiB takes that
// much memory instead of twice as much. False past the limit.
bool SyncServer::receiveLine(SyncConnection *connection, const QString &line)
{
    QByteArray &block = m_blocks[connection];
    const QByteArray bytes = line.toUtf8();
    if (block.size() + bytes.size() + 1 > kPushLimit)
        return false;
    if (!block.isEmpty())
        block += '\n';
    block += bytes;
    return true;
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

// Built off this thread where the database allows it, as a push is
// written; no line of the device is read until it is sent.
void SyncServer::serveDocument(SyncConnection *connection)
{
    alert().hideAlert();
    connection->exchangeTime = QDateTime::currentDateTimeUtc();
    if (!SyncWorkerThread::canRunApart(m_db)) {
        sendDocument(connection, documentToSend(m_db, connection->partner), attachmentsOf(m_db));
        return;
    }
    connection->asking = true;
    auto *worker = new SyncDocumentWorker();
    const QPointer<SyncConnection> alive = connection;
    connect(worker, &SyncDocumentWorker::done, this,
            [this, worker, alive](bool opened, const QByteArray &document, const QStringList &attachments) {
                worker->deleteLater();
                if (!alive)
                    return;
                // Without its rows the device would take an empty document
                // as having nothing to fetch; it asks again instead.
                if (!opened) {
                    dropConnection(alive);
                    return;
                }
                alive->asking = false;
                sendDocument(alive, document, attachments);
                readFrom(alive);
            });
    worker->start(m_db, connection->partner);
}

// The end line follows as a send of its own: the document is not copied
// to add it.
void SyncServer::sendDocument(SyncConnection *connection, const QByteArray &document, const QStringList &attachments)
{
    connection->attachmentQueue = attachments;
    connection->send(document);
    connection->send(QByteArrayLiteral("\n-GET SYNC\n"));
}

void SyncServer::getAttachments(SyncConnection *connection)
{
    if (connection->attachmentQueue.isEmpty()) {
        m_blocks.remove(connection);
        connection->receiving = true;
        connection->send(QByteArrayLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        return;
    }
    const QString uid = connection->attachmentQueue.takeFirst();
    connection->send(getChangedAttachment(uid).toUtf8() + QByteArrayLiteral("-GETNEXT ATTACHMENT\n"));
}

// A push is written off this thread where the database allows it; no
// line of the device is read until it is.
bool SyncServer::applyPush(SyncConnection *connection, const QByteArray &reply)
{
    const QByteArray document = m_blocks.take(connection);
    if (!SyncWorkerThread::canRunApart(m_db)) {
        QStringList listed;
        const PushOutcome outcome = applyDocument(m_db, connection->partner, document, connection->exchangeTime, &listed);
        pushApplied(connection, reply, outcome, listed);
        return outcome == PushOutcome::Applied || outcome == PushOutcome::Malformed;
    }
    connection->asking = true;
    ++m_applying;
    auto *worker = new SyncPushWorker();
    const QPointer<SyncConnection> alive = connection;
    connect(worker, &SyncPushWorker::done, this, [this, worker, alive, reply](PushOutcome outcome, const QStringList &listed) {
        worker->deleteLater();
        --m_applying;
        // The user's edits made meanwhile go in before anything else is read.
        WriteQueue::instance()->flush();
        if (!alive)
            return;
        alive->asking = false;
        pushApplied(alive, reply, outcome, listed);
        if (alive && (outcome == PushOutcome::Applied || outcome == PushOutcome::Malformed))
            readFrom(alive);
    });
    worker->start(m_db, connection->partner, document, connection->exchangeTime);
    return true;
}

void SyncServer::pushApplied(SyncConnection *connection, const QByteArray &reply, PushOutcome outcome,
                             const QStringList &listed)
{
    if (outcome == PushOutcome::TooLarge) {
        refusePush(connection);
        return;
    }
    if (outcome == PushOutcome::Failed) {
        dropConnection(connection);
        return;
    }
    dropListed(&connection->attachmentQueue, listed);
    connection->send(reply);
}

// Over the limits nothing is stored, and the device hears why before the
// connection ends.
void SyncServer::refusePush(SyncConnection *connection)
{
    m_blocks.remove(connection);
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
