#include "tools/cloudstandin/standinserver.h"

#include "tools/cloudstandin/tlstcpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {
// SOCKS5 stages: greeting, user and password, connect request, then HTTP.
enum SocksStage { Greeting, Login, Request, Tunnel };

// A head larger than this is no request of ours.
const int kMaxHead = 64 * 1024;

// Qt 5's HTTP client sends a POST's body in a segment after its head, which
// Nagle holds until the head is acknowledged: a server that delays its ACK
// stalls every push 40 ms. The stand-in acknowledges at once (Linux turns
// that off again by itself, so after every read).
void acknowledgeAtOnce(QTcpSocket *socket)
{
    const int on = 1;
    ::setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

QByteArray reasonFor(int status)
{
    return status == 200 ? "OK" : "Error";
}
}

StandInServer::StandInServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer)
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server.get(), &QTcpServer::newConnection, this, &StandInServer::accept);
}

StandInServer::StandInServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QObject(parent)
    , m_server(new TlsTcpServer(certificate, key))
    , m_tls(true)
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server.get(), &QTcpServer::newConnection, this, &StandInServer::accept);
}

// A socket still open when the server goes would report its end to
// bookkeeping already gone.
StandInServer::~StandInServer()
{
    for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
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
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

void StandInServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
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
    acknowledgeAtOnce(socket);
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (!m_tls && !m_socksStage.contains(socket) && !buffer.isEmpty() && buffer.at(0) == 0x05)
        m_socksStage.insert(socket, Greeting);
    if (m_socksStage.contains(socket) && m_socksStage.value(socket) != Tunnel && !handleSocks(socket, buffer))
        return;
    // An answer still being written (a delayed one) keeps the next request waiting.
    if (socket->property("answering").toBool())
        return;
    StandInRequest request;
    if (takeRequest(socket, buffer, request))
        answerHttp(socket, request);
}

bool StandInServer::takeRequest(QTcpSocket *socket, QByteArray &buffer, StandInRequest &request)
{
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer.size() > kMaxHead)
            socket->abort();
        return false;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> parts = lines.value(0).trimmed().split(' ');
    request.method = parts.value(0);
    const QByteArray target = parts.value(1);
    const int mark = target.indexOf('?');
    request.path = mark < 0 ? target : target.left(mark);
    request.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.append({lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed()});
    }
    const qint64 length = request.header("Content-Length").toLongLong();
    if (length < 0 || length > kMaxRequestBody) {
        socket->abort();
        return false;
    }
    if (buffer.size() < end + 4 + length)
        return false;
    request.body = buffer.mid(end + 4, int(length));
    buffer.remove(0, end + 4 + int(length));
    socket->setProperty("http11", parts.value(2).trimmed() == "HTTP/1.1");
    return true;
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

StandInAnswer StandInServer::fixedAnswer() const
{
    StandInAnswer answer;
    answer.status = status;
    answer.contentType = contentType;
    answer.body = body;
    answer.closeWithoutReply = closeWithoutReply;
    answer.holdWithoutReply = holdWithoutReply;
    return answer;
}

void StandInServer::answerHttp(QTcpSocket *socket, const StandInRequest &request)
{
    QByteArray target = request.path;
    if (!request.query.isNull())
        target += '?' + request.query;
    log << QString::fromUtf8(request.method + ' ' + target);
    const StandInAnswer answer = m_router ? m_router(request) : fixedAnswer();
    if (answer.closeWithoutReply) {
        socket->abort();
        return;
    }
    if (answer.holdWithoutReply)
        return;
    const bool keepOpen = keepAlive && socket->property("http11").toBool()
                          && request.header("Connection").compare("close", Qt::CaseInsensitive) != 0;
    if (answer.delayMs <= 0) {
        writeAnswer(socket, answer, keepOpen);
        return;
    }
    socket->setProperty("answering", true);
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(answer.delayMs, this, [this, guarded, answer, keepOpen] {
        if (!guarded)
            return;
        guarded->setProperty("answering", false);
        writeAnswer(guarded, answer, keepOpen);
    });
}

void StandInServer::writeAnswer(QTcpSocket *socket, const StandInAnswer &answer, bool keepOpen)
{
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonFor(answer.status) + "\r\n";
    reply += "Content-Type: " + answer.contentType + "\r\nConnection: " + (keepOpen ? "keep-alive" : "close")
             + "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
    socket->write(reply);
    socket->write(answer.body);
    if (!keepOpen) {
        socket->disconnectFromHost();
        return;
    }
    // Requests that came while this one was answered.
    if (!m_buffers.value(socket).isEmpty())
        QTimer::singleShot(0, socket, [this, socket] { readFrom(socket); });
}
