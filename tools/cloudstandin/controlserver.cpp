/*
 * Accepts connections on the loopback address, cuts the incoming bytes into lines and runs each
 * line as a JSON command on CloudService or GoogleService. Each socket has its own buffer in
 * m_buffers, made on its first read and removed when it disconnects. readFrom() writes one reply
 * for each complete line, in the order of the lines. run() handles the cloud commands and passes
 * names that start with "google" to runGoogle().
 */
#include "tools/cloudstandin/controlserver.h"

#include "tools/cloudstandin/cloudservice.h"
#include "tools/cloudstandin/googleservice.h"

#include <QJsonDocument>
#include <QTcpSocket>

// The two services are only pointed to, not owned, so they have to outlive the commands that
// arrive here.
ControlServer::ControlServer(CloudService *service, GoogleService *google, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_google(google)
{
    // Port 0 lets the system pick a free port, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &ControlServer::accept);
}

// A connection still open when the server goes would report its end to
// bookkeeping already gone.
ControlServer::~ControlServer()
{
    // Accepted sockets are children of m_server, which is why they can be found here. m_buffers is
    // declared after m_server and so is destroyed before it and its sockets.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->disconnect(this);
}

void ControlServer::accept()
{
    // Takes all pending connections, as more than one may be waiting by the time this runs.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // Deleted later because the socket is still emitting its own signal here.
            socket->deleteLater();
        });
    }
}

void ControlServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    int end;
    // One read may hold half a command or several. From {"op":"log"}, a line break and {"op": the
    // first is answered and the last 6 bytes wait for more.
    while ((end = buffer.indexOf('\n')) >= 0) {
        // A line that isn't a JSON object gives an empty command, which run() answers with "ok"
        // false, so the client still gets its line.
        const QJsonObject command = QJsonDocument::fromJson(buffer.left(end)).object();
        buffer.remove(0, end + 1);
        socket->write(QJsonDocument(run(command)).toJson(QJsonDocument::Compact) + '\n');
    }
}

QJsonObject ControlServer::run(const QJsonObject &command)
{
    const QString op = command.value(QStringLiteral("op")).toString();
    const QString token = command.value(QStringLiteral("token")).toString();
    // Success is the starting point; a branch that can fail overwrites "ok".
    QJsonObject reply{{QStringLiteral("ok"), true}};
    if (op.startsWith(QLatin1String("google"))) {
        // runGoogle() may add fields to the reply itself; its result then becomes "ok".
        reply.insert(QStringLiteral("ok"), runGoogle(op, command, reply));
    } else if (op == QLatin1String("account")) {
        m_service->addAccount(token, command.value(QStringLiteral("email")).toString());
        // Read after addAccount(), so that the account is there to have a name.
        reply.insert(QStringLiteral("dbname"), m_service->databaseName(token));
    } else if (op == QLatin1String("user")) {
        m_service->addUser(command.value(QStringLiteral("email")).toString(),
                           command.value(QStringLiteral("password")).toString(), token,
                           command.value(QStringLiteral("deactivated")).toBool());
    } else if (op == QLatin1String("fault")) {
        CloudService::Fault fault;
        // A missing route means every route and a missing count -1, so a command with a kind alone
        // sets a lasting fault.
        fault.route = command.value(QStringLiteral("route")).toString(QStringLiteral("*"));
        fault.kind = command.value(QStringLiteral("kind")).toString();
        fault.times = command.value(QStringLiteral("times")).toInt(-1);
        fault.delayMs = command.value(QStringLiteral("delayMs")).toInt();
        fault.body = QByteArray::fromBase64(command.value(QStringLiteral("body")).toString().toLatin1());
        m_service->addFault(fault);
    } else if (op == QLatin1String("clearFaults")) {
        m_service->clearFaults();
    } else if (op == QLatin1String("put")) {
        reply.insert(QStringLiteral("ok"),
                     m_service->putRecord(token, command.value(QStringLiteral("table")).toString(),
                                          command.value(QStringLiteral("uid")).toString(),
                                          command.value(QStringLiteral("record")).toObject(),
                                          command.value(QStringLiteral("syncpartner")).toString()));
    } else if (op == QLatin1String("invite")) {
        // Without a count, one invitation is made.
        reply.insert(QStringLiteral("ok"),
                     m_service->addInvitations(token, command.value(QStringLiteral("email")).toString(),
                                               command.value(QStringLiteral("project")).toString(),
                                               command.value(QStringLiteral("name")).toString(),
                                               command.value(QStringLiteral("count")).toInt(1)));
    } else if (op == QLatin1String("log")) {
        reply.insert(QStringLiteral("log"), m_service->log());
    } else if (op == QLatin1String("clearLog")) {
        m_service->clearLog();
    } else if (op == QLatin1String("store")) {
        reply.insert(QStringLiteral("store"), m_service->store(token));
    } else if (op == QLatin1String("changes")) {
        reply.insert(QStringLiteral("changes"), m_service->changes(token));
    } else if (op == QLatin1String("quit")) {
        // The reply is written only after this returns, so a directly connected slot runs before
        // the client has its answer.
        emit quitRequested();
    } else {
        reply.insert(QStringLiteral("ok"), false);
    }
    return reply;
}

// Returns false for a name it doesn't know, which the client sees as "ok" false; only "googleLog"
// adds a field to the reply.
bool ControlServer::runGoogle(const QString &op, const QJsonObject &command, QJsonObject &reply)
{
    if (op == QLatin1String("google")) {
        m_google->setUp(command.value(QStringLiteral("setup")).toObject());
    } else if (op == QLatin1String("googleFault")) {
        GoogleService::Fault fault;
        fault.route = command.value(QStringLiteral("route")).toString(QStringLiteral("*"));
        fault.kind = command.value(QStringLiteral("kind")).toString();
        fault.times = command.value(QStringLiteral("times")).toInt(-1);
        fault.delayMs = command.value(QStringLiteral("delayMs")).toInt();
        m_google->addFault(fault);
    } else if (op == QLatin1String("googleClearFaults")) {
        m_google->clearFaults();
    } else if (op == QLatin1String("googleExpire")) {
        m_google->expireTokens();
    } else if (op == QLatin1String("googleLog")) {
        reply.insert(QStringLiteral("log"), m_google->log());
    } else if (op == QLatin1String("googleClearLog")) {
        m_google->clearLog();
    } else {
        return false;
    }
    return true;
}
