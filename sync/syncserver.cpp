/*
 * Accepts devices on the local network, starts TLS with them and feeds their lines to
 * handleLine(). A socket passes accepts(), is wrapped in a SyncConnection and is read only once
 * encrypted. A connection leaves by one of two ways: connectionEnded() handles a last unfinished
 * line after the peer closed, while dropConnection() cuts it off unread. Both go through forget(),
 * which keeps the connection list and the active and pairing pointers free of connections that are
 * gone.
 */
#include "sync/syncserver.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "platform/alertpresenter.h"
#include "sync/syncattempts.h"
#include "sync/synccertificate.h"
#include "sync/syncconnection.h"
#include "sync/syncpartnerkeys.h"
#include "sync/syncpeercheck.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
    , m_attempts(std::make_unique<SyncAttempts>())
    , m_certificateFolder(SyncCertificate::defaultFolder())
{
    setProxy(QNetworkProxy::NoProxy);
}

SyncServer::~SyncServer() = default;

AlertPresenter &SyncServer::alert()
{
    if (!m_alert)
        m_alert = AlertPresenter::create();
    return *m_alert;
}

void SyncServer::setDatabase(QSqlDatabase db)
{
    m_db = db;
}

void SyncServer::setCertificateFolder(const QString &folder)
{
    m_certificateFolder = folder;
    // The next certificateFingerprint() then loads or makes the pair of the new folder.
    m_certificate.reset();
}

QByteArray SyncServer::certificateFingerprint()
{
    if (!m_certificate)
        m_certificate = std::make_unique<SyncCertificate>(SyncCertificate::loadOrMake(m_certificateFolder));
    return m_certificate->fingerprint();
}

void SyncServer::remakeCertificate()
{
    // Connections already encrypted keep the pair they started with; later handshakes use the new
    // one.
    m_certificate = std::make_unique<SyncCertificate>(SyncCertificate::remake(m_certificateFolder));
}

void SyncServer::stop()
{
    // Listening ends first, so no new connection joins while the open ones are dropped.
    close();
    endPairing();
    // A copy, because dropConnection() takes entries out of m_connections during the loop.
    const QList<QPointer<SyncConnection>> open = m_connections;
    for (const QPointer<SyncConnection> &connection : open) {
        if (connection)
            dropConnection(connection);
    }
}

bool SyncServer::removePartner(const QString &partner)
{
    for (const QPointer<SyncConnection> &connection : qAsConst(m_connections)) {
        if (connection && connection->paired && connection->partner == partner)
            dropConnection(connection);
    }
    // Done before the return expression, so the partner's row is deleted even when its key could
    // not be removed; true needs both.
    const bool removed = SyncPartnerKeys::remove(partner);
    return KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisync where syncpartner = ?"), m_db, {partner})
        && removed;
}

// Only nearby peers, no address that failed too often, and nobody while
// an exchange runs or too many are still proving themselves.
bool SyncServer::accepts(const QHostAddress &peer) const
{
    if (!SyncPeerCheck::isNearby(peer)) {
        kdDebug() << "SyncServer: a peer outside the local networks was turned away";
        return false;
    }
    return !m_attempts->isBlocked(peer) && !m_active && m_connections.size() < kWaitingLimit;
}

void SyncServer::incomingConnection(qintptr socketDescriptor)
{
    // Has no parent until a SyncConnection takes it over, so the early returns delete it
    // themselves.
    auto *socket = new QSslSocket();
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        kdDebug() << "SyncServer Connection error: " + socket->errorString();
        delete socket;
        return;
    }
    // The fingerprint call also fills m_certificate, which startEncryption() uses without a check
    // of its own.
    if (!accepts(socket->peerAddress()) || certificateFingerprint().isEmpty()) {
        socket->abort();
        delete socket;
        return;
    }
    // Looked up again for each accepted connection, so a master database opened since then
    // replaces the one held.
    const QSqlDatabase master = KDDBHelper::masterDatabase();
    if (master.isValid())
        m_db = master;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    auto *connection = new SyncConnection(socket, m_unprovedSilenceLimitMs, this);
    m_connections.append(connection);
    // Bytes that arrive before the handshake is complete are left alone by readFrom(), so its end
    // triggers a read as well.
    connect(socket, &QSslSocket::encrypted, this, [this, connection] { readFrom(connection); });
    connect(socket, &QSslSocket::readyRead, this, [this, connection] { readFrom(connection); });
    connect(socket, &QAbstractSocket::errorOccurred, this, &SyncServer::displayError);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, connection](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::SslHandshakeFailedError)
            dropConnection(connection);
    });
    connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
            [this, connection] { dropConnection(connection); });
    connect(socket, &QAbstractSocket::disconnected, this, [this, connection] { connectionEnded(connection); });
    connect(connection, &SyncConnection::silent, this, [this, connection] { dropConnection(connection); });
    // Comes last, so that no signal of the handshake is missed by the connections made above.
    startEncryption(connection);
}

void SyncServer::startEncryption(SyncConnection *connection)
{
    QSslSocket *socket = connection->socket();
    QSslConfiguration configuration = socket->sslConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setLocalCertificate(m_certificate->certificate());
    configuration.setPrivateKey(m_certificate->key());
    // No certificate is asked of the device; it identifies itself later by its proof.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(configuration);
    socket->startServerEncryption();
}

// Nothing is read before the handshake completes. Lines that came in
// while the user was asked are read once the answer is in.
void SyncServer::readFrom(SyncConnection *connection)
{
    if (!connection->socket()->isEncrypted())
        return;
    // Turns null if handling a line destroys the connection, which ends the loop before it is
    // touched again.
    const QPointer<SyncConnection> alive = connection;
    QString line;
    int bytes = 0;
    while (alive && !connection->asking) {
        // Lines already buffered go first, and the socket is read only when none is left. This
        // also picks up lines that waited while asking was set, without new bytes having to
        // arrive.
        if (!connection->takeLine(&line, &bytes)) {
            if (!connection->readArrived(connection->paired ? kPushLimit : kUnpairedLineLimit)) {
                connection->receiving ? refusePush(connection) : dropConnection(connection);
                return;
            }
            if (!connection->takeLine(&line, &bytes))
                return;
        }
        // readArrived() measures only the unfinished tail, so a whole line that came in one piece
        // needs its own check.
        if (!connection->paired && bytes > kUnpairedLineLimit) {
            dropConnection(connection);
            return;
        }
        if (!handleLine(connection, line))
            return;
    }
}

void SyncServer::connectionEnded(SyncConnection *connection)
{
    QString line;
    // The closing peer may have left out the last line end, so what remains counts as a line,
    // within the same limit for an unpaired device.
    if (!connection->asking && connection->readArrived(kPushLimit) && connection->takeRemainder(&line)
        && (connection->paired || line.toUtf8().size() <= kUnpairedLineLimit))
        handleLine(connection, line);
    forget(connection);
    connection->deleteLater();
}

void SyncServer::forget(SyncConnection *connection)
{
    m_blocks.remove(connection);
    m_connections.removeAll(connection);
    // Also clears out pointers whose connection was destroyed elsewhere, which would otherwise
    // count towards kWaitingLimit.
    m_connections.removeAll(nullptr);
    // While m_active is set accepts() turns everyone away, so it must not outlive its connection.
    if (connection == m_active)
        m_active = nullptr;
    if (connection == m_pairing)
        endPairing();
}

void SyncServer::dropConnection(SyncConnection *connection)
{
    forget(connection);
    // Signals are cut before drop(), because aborting the socket emits disconnected and would run
    // connectionEnded() on a connection being thrown away.
    connection->disconnect(this);
    connection->socket()->disconnect(this);
    connection->drop();
    // Deferred, since this often runs inside a signal of the same connection or its socket.
    connection->deleteLater();
}

void SyncServer::displayError(QAbstractSocket::SocketError socketError)
{
    switch (socketError) {
    // A peer closing its side is the usual end of an exchange, so nothing is logged.
    case QAbstractSocket::RemoteHostClosedError:
        break;
    case QAbstractSocket::HostNotFoundError:
        kdDebug() << "The host was not found. Please check the host name and port settings.";
        break;
    case QAbstractSocket::ConnectionRefusedError:
        kdDebug() << "The connection was refused by the peer. ";
        break;
    default: {
        auto *socket = qobject_cast<QTcpSocket *>(sender());
        kdDebug() << QStringLiteral("The following error occurred: %1.").arg(socket ? socket->errorString() : QString());
    }
    }
}
