#include "platform/qtlocalpeer.h"

#include "platform/privatefiles.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kAck("ack");
// A message larger than this is no argument: the sender is not one of us.
const quint32 kMaxMessageSize = 1024 * 1024;
const int kProbeTimeout = 1000;
const int kLockTimeout = 10000;

int remaining(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

// The user that listens behind a connected socket, as the system knows it.
bool listensAsThisUser(const QLocalSocket &socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::geteuid();
}

// A socket that does not accept is judged by the owner of its file.
bool socketFileIsThisUsers(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == ::geteuid();
}

void warnOtherUser(const QString &path)
{
    qWarning("single instance: %s belongs to another user; nothing is handed over", qPrintable(path));
}
}

QtLocalPeer::QtLocalPeer(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath.isEmpty() ? defaultSocketPath(QStringLiteral("kandrovell-TollibarMe")) : socketPath)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection);
}

QString QtLocalPeer::defaultSocketPath(const QString &appId)
{
    const QString folder = PrivateFiles::runtimeFolder(appId + QLatin1Char('-') + QString::number(getuid()));
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + appId + QStringLiteral(".socket");
}

bool QtLocalPeer::isClient()
{
    if (!m_decided) {
        m_isClient = decide();
        m_decided = true;
    }
    return m_isClient;
}

bool QtLocalPeer::decide()
{
    if (m_socketPath.isEmpty()) {
        qWarning("single instance: no private folder for the socket; this start runs on its own");
        return false;
    }
    // Check and listen under one lock; the lock of a start that was killed
    // meanwhile is stale and taken over.
    const QString lockPath = m_socketPath + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockTimeout))
        qWarning("single instance: could not lock %s", qPrintable(lockPath));
    switch (probe(kProbeTimeout)) {
    case Probe::Answered:
    case Probe::Busy:
        return true;
    case Probe::OtherUser:
        // Never this user's instance: ignored, and its file taken over.
        warnOtherUser(m_socketPath);
        break;
    case Probe::NoServer:
        break;
    }
    // The first instance; one that cannot listen still runs, on its own.
    listen();
    return false;
}

QtLocalPeer::Probe QtLocalPeer::probe(int timeout) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (socket.waitForConnected(timeout))
        return listensAsThisUser(socket) ? Probe::Answered : Probe::OtherUser;
    switch (socket.error()) {
    case QLocalSocket::ServerNotFoundError:
    case QLocalSocket::ConnectionRefusedError:
        // No socket, or one left behind by an instance that died.
        return Probe::NoServer;
    default:
        // Something holds the socket but does not accept in time.
        return socketFileIsThisUsers(m_socketPath) ? Probe::Busy : Probe::OtherUser;
    }
}

bool QtLocalPeer::listen()
{
    QLocalServer::removeServer(m_socketPath);
    if (m_server.listen(m_socketPath))
        return true;
    qWarning("single instance: cannot listen on %s: %s", qPrintable(m_socketPath),
             qPrintable(m_server.errorString()));
    return false;
}

bool QtLocalPeer::sendMessage(const QString &message, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    if (m_socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(remaining(deadline)))
        return false;
    if (!listensAsThisUser(socket)) {
        warnOtherUser(m_socketPath);
        return false;
    }
    const QByteArray bytes = message.toUtf8();
    QDataStream stream(&socket);
    stream.writeBytes(bytes.constData(), uint(bytes.size()));
    if (!socket.waitForBytesWritten(remaining(deadline)))
        return false;
    while (socket.bytesAvailable() < kAck.size()) {
        if (!socket.waitForReadyRead(remaining(deadline)))
            return false;
    }
    return socket.read(kAck.size()) == kAck;
}

void QtLocalPeer::receiveConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readMessage(socket);
    }
}

// A message is a 32-bit length and that many UTF-8 bytes; it may arrive in
// pieces, so nothing is taken before all of it is there.
void QtLocalPeer::readMessage(QLocalSocket *socket)
{
    if (socket->property("done").toBool() || socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 size = 0;
    socket->peek(reinterpret_cast<char *>(&size), sizeof size);
    size = qFromBigEndian(size);
    if (size > kMaxMessageSize) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + size))
        return;
    socket->read(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(size));
    socket->setProperty("done", true);
    socket->write(kAck);
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(message);
}
