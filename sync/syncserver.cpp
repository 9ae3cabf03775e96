#include "sync/syncserver.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "platform/alertpresenter.h"
#include "sync/syncconnection.h"
#include "sync/syncpeercheck.h"

#include <QNetworkProxy>
#include <QTcpSocket>

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
    , m_alert(AlertPresenter::create())
{
    setProxy(QNetworkProxy::NoProxy);
}

SyncServer::~SyncServer() = default;

void SyncServer::setDatabase(QSqlDatabase db)
{
    m_db = db;
}

void SyncServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket();
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        kdDebug() << "SyncServer Connection error: " + socket->errorString();
        delete socket;
        return;
    }
    if (!SyncPeerCheck::isNearby(socket->peerAddress())) {
        kdDebug() << "SyncServer: a peer outside the local networks was turned away";
        socket->abort();
        delete socket;
        return;
    }
    const QSqlDatabase master = KDDBHelper::masterDatabase();
    if (master.isValid())
        m_db = master;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    if (m_current)
        dropConnection(m_current);
    auto *connection = new SyncConnection(socket, m_silenceLimitMs, this);
    m_current = connection;
    connect(socket, &QTcpSocket::readyRead, this, &SyncServer::readFortune);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SyncServer::displayError);
    connect(socket, &QAbstractSocket::disconnected, this, [this, connection] { connectionEnded(connection); });
    connect(connection, &SyncConnection::silent, this, [this, connection] { dropConnection(connection); });
    readFortune();
}

void SyncServer::readFortune()
{
    SyncConnection *connection = m_current;
    if (!connection || connection->asking)
        return;
    const QPointer<SyncConnection> alive = connection;
    const int limit = connection->paired ? kPushLimit : kUnpairedLineLimit;
    if (!connection->readArrived(limit)) {
        dropConnection(connection);
        return;
    }
    QString line;
    int bytes = 0;
    while (alive && !connection->asking && connection->takeLine(&line, &bytes)) {
        if (!connection->paired && bytes > kUnpairedLineLimit) {
            dropConnection(connection);
            return;
        }
        if (!handleLine(connection, line))
            return;
        // Lines that came in while the user was asked.
        if (alive && connection == m_current && !connection->readArrived(connection->paired ? kPushLimit
                                                                                              : kUnpairedLineLimit)) {
            dropConnection(connection);
            return;
        }
    }
}

void SyncServer::connectionEnded(SyncConnection *connection)
{
    QString line;
    if (connection == m_current && !connection->asking && connection->readArrived(kPushLimit)
        && connection->takeRemainder(&line)
        && (connection->paired || line.toUtf8().size() <= kUnpairedLineLimit))
        handleLine(connection, line);
    if (connection == m_current)
        m_current = nullptr;
    connection->deleteLater();
}

void SyncServer::dropConnection(SyncConnection *connection)
{
    if (connection == m_current)
        m_current = nullptr;
    connection->disconnect(this);
    connection->socket()->disconnect(this);
    connection->drop();
    connection->deleteLater();
}

void SyncServer::displayError(QAbstractSocket::SocketError socketError)
{
    switch (socketError) {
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
