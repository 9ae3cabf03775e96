#include "tests/support/standinserver.h"

#include <QTcpSocket>

namespace {
// SOCKS5 stages: greeting, user and password, connect request, then HTTP.
enum SocksStage { Greeting, Login, Request, Tunnel };
}

StandInServer::StandInServer(QObject *parent)
    : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &StandInServer::accept);
}

// A socket still open when the server goes would report its end to
// bookkeeping already gone.
StandInServer::~StandInServer()
{
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->disconnect(this);
}

quint16 StandInServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString StandInServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void StandInServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_socksStage.remove(socket);
            socket->deleteLater();
        });
    }
}

void StandInServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (!m_socksStage.contains(socket) && !buffer.isEmpty() && buffer.at(0) == 0x05)
        m_socksStage.insert(socket, Greeting);
    if (m_socksStage.contains(socket) && m_socksStage.value(socket) != Tunnel && !handleSocks(socket, buffer))
        return;
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = buffer.left(end);
    buffer.remove(0, end + 4);
    answerHttp(socket, head);
}

// Returns true once the tunnel stands and HTTP follows.
bool StandInServer::handleSocks(QTcpSocket *socket, QByteArray &buffer)
{
    int stage = m_socksStage.value(socket);
    while (stage != Tunnel) {
        if (stage == Greeting) {
            if (buffer.size() < 2 || buffer.size() < 2 + quint8(buffer.at(1)))
                return false;
            const QByteArray methods = buffer.mid(2, quint8(buffer.at(1)));
            buffer.remove(0, 2 + methods.size());
            const bool login = methods.contains(char(0x02));
            socket->write(QByteArray::fromHex(login ? "0502" : "0500"));
            stage = login ? Login : Request;
        } else if (stage == Login) {
            if (buffer.size() < 2)
                return false;
            const int userLength = quint8(buffer.at(1));
            if (buffer.size() < 3 + userLength || buffer.size() < 3 + userLength + quint8(buffer.at(2 + userLength)))
                return false;
            const QByteArray user = buffer.mid(2, userLength);
            const QByteArray password = buffer.mid(3 + userLength, quint8(buffer.at(2 + userLength)));
            buffer.remove(0, 3 + userLength + password.size());
            log << QStringLiteral("user %1:%2").arg(QString::fromUtf8(user), QString::fromUtf8(password));
            socket->write(QByteArray::fromHex("0100"));
            stage = Request;
        } else {
            if (buffer.size() < 5)
                return false;
            const int type = buffer.at(3);
            int length = type == 0x01 ? 4 : type == 0x04 ? 16 : quint8(buffer.at(4)) + 1;
            if (buffer.size() < 4 + length + 2)
                return false;
            QString host;
            if (type == 0x03)
                host = QString::fromUtf8(buffer.mid(5, length - 1));
            else if (type == 0x01)
                host = QStringLiteral("%1.%2.%3.%4").arg(quint8(buffer.at(4))).arg(quint8(buffer.at(5)))
                           .arg(quint8(buffer.at(6))).arg(quint8(buffer.at(7)));
            const int port = (quint8(buffer.at(4 + length)) << 8) | quint8(buffer.at(5 + length));
            buffer.remove(0, 4 + length + 2);
            log << QStringLiteral("SOCKS5 %1:%2").arg(host).arg(port);
            socket->write(QByteArray::fromHex("05000001") + QByteArray(6, '\0'));
            stage = Tunnel;
        }
        m_socksStage[socket] = stage;
    }
    return true;
}

void StandInServer::answerHttp(QTcpSocket *socket, const QByteArray &head)
{
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    log << QString::fromUtf8(parts.value(0) + ' ' + parts.value(1));
    if (closeWithoutReply) {
        socket->abort();
        return;
    }
    if (holdWithoutReply)
        return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
    reply += "Content-Type: " + contentType + "\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket->write(reply);
    socket->disconnectFromHost();
}
