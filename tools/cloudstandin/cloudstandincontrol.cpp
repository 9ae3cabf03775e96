/*
 * Turns each method into one JSON command with an "op" name, sends it as a line over a blocking
 * socket and reads one line back. Everything passes through call(), which connects on first use
 * and keeps the connection for later calls. Commands that only need a yes or no go through ok();
 * the others pick their field out of the reply. A failed call gives an empty object, so those
 * methods then return an empty string, array or object.
 */
#include "tools/cloudstandin/cloudstandincontrol.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>

CloudStandInControl::CloudStandInControl(quint16 port)
    : m_port(port)
{
}

// Defaulted here, where QTcpSocket is a complete type; the header only declares it, and unique_ptr
// can't delete it there.
CloudStandInControl::~CloudStandInControl() = default;

void CloudStandInControl::setPort(quint16 port)
{
    m_port = port;
    // Without this, call() would go on using a connection that is still open to the old port.
    m_socket.reset();
}

QJsonObject CloudStandInControl::call(const QJsonObject &command)
{
    // One deadline covers connecting and reading: if connecting takes 3000 of the 10000 ms, 7000
    // are left for the answer.
    const QDeadlineTimer deadline(kWaitMs);
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        // Also the way back after the other side closed: the old socket is dropped and a new one
        // made.
        m_socket.reset(new QTcpSocket);
        m_socket->connectToHost(QHostAddress::LocalHost, m_port);
        if (!m_socket->waitForConnected(int(deadline.remainingTime())))
            return {};
    }
    // Compact JSON escapes line breaks within strings, so the only raw '\n' is the one that ends
    // the command.
    m_socket->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    QByteArray line;
    // An answer may come in several pieces, so reading goes on until the closing '\n' is there.
    while (!line.endsWith('\n')) {
        // Waits only when nothing is buffered yet. The lower bound of 1 ms gives the socket a last
        // look when the time has just run out.
        if (!m_socket->bytesAvailable() && !m_socket->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return {};
        line += m_socket->readAll();
        if (deadline.hasExpired() && !line.endsWith('\n'))
            return {};
    }
    // Text that isn't a JSON object becomes an empty object, which ok() reads as false.
    return QJsonDocument::fromJson(line).object();
}

bool CloudStandInControl::addAccount(const QString &token)
{
    return ok({{QStringLiteral("op"), QStringLiteral("account")}, {QStringLiteral("token"), token}});
}

QString CloudStandInControl::addAccount(const QString &token, const QString &email)
{
    // The reply's "dbname" is the result; the overload above sends no address and looks at "ok"
    // alone.
    return call({{QStringLiteral("op"), QStringLiteral("account")},
                 {QStringLiteral("token"), token},
                 {QStringLiteral("email"), email}})
        .value(QStringLiteral("dbname"))
        .toString();
}

bool CloudStandInControl::addUser(const QString &email, const QString &password, const QString &token,
                                  bool deactivated)
{
    return ok({{QStringLiteral("op"), QStringLiteral("user")},
               {QStringLiteral("email"), email},
               {QStringLiteral("password"), password},
               {QStringLiteral("token"), token},
               {QStringLiteral("deactivated"), deactivated}});
}

bool CloudStandInControl::addFault(const QString &route, const QString &kind, int times, int delayMs,
                                   const QByteArray &body)
{
    // JSON strings can't carry arbitrary bytes, so the body travels as Base64, "{}" as "e30=", and
    // ControlServer::run() decodes it.
    return ok({{QStringLiteral("op"), QStringLiteral("fault")},
               {QStringLiteral("route"), route},
               {QStringLiteral("kind"), kind},
               {QStringLiteral("times"), times},
               {QStringLiteral("delayMs"), delayMs},
               {QStringLiteral("body"), QString::fromLatin1(body.toBase64())}});
}

bool CloudStandInControl::clearFaults()
{
    return ok({{QStringLiteral("op"), QStringLiteral("clearFaults")}});
}

bool CloudStandInControl::putRecord(const QString &token, const QString &table, const QString &uid,
                                    const QJsonObject &record, const QString &syncPartner)
{
    // False also when the service itself turned the record down, as the server passes its result
    // on in "ok"; invite() works the same way.
    return ok({{QStringLiteral("op"), QStringLiteral("put")},
               {QStringLiteral("token"), token},
               {QStringLiteral("table"), table},
               {QStringLiteral("uid"), uid},
               {QStringLiteral("record"), record},
               {QStringLiteral("syncpartner"), syncPartner}});
}

bool CloudStandInControl::invite(const QString &ownerToken, const QString &email, const QString &project,
                                 const QString &projectName, int count)
{
    return ok({{QStringLiteral("op"), QStringLiteral("invite")},
               {QStringLiteral("token"), ownerToken},
               {QStringLiteral("email"), email},
               {QStringLiteral("project"), project},
               {QStringLiteral("name"), projectName},
               {QStringLiteral("count"), count}});
}

QJsonArray CloudStandInControl::log()
{
    // An empty array means either an empty log or a failed call.
    return call({{QStringLiteral("op"), QStringLiteral("log")}}).value(QStringLiteral("log")).toArray();
}

bool CloudStandInControl::clearLog()
{
    return ok({{QStringLiteral("op"), QStringLiteral("clearLog")}});
}

QJsonObject CloudStandInControl::store(const QString &token)
{
    return call({{QStringLiteral("op"), QStringLiteral("store")}, {QStringLiteral("token"), token}})
        .value(QStringLiteral("store"))
        .toObject();
}

QJsonArray CloudStandInControl::changes(const QString &token)
{
    return call({{QStringLiteral("op"), QStringLiteral("changes")}, {QStringLiteral("token"), token}})
        .value(QStringLiteral("changes"))
        .toArray();
}

bool CloudStandInControl::quit()
{
    return ok({{QStringLiteral("op"), QStringLiteral("quit")}});
}

bool CloudStandInControl::googleSetUp(const QJsonObject &setup)
{
    // The set-up travels as one nested object, handed to GoogleService::setUp() as it is.
    return ok({{QStringLiteral("op"), QStringLiteral("google")}, {QStringLiteral("setup"), setup}});
}

bool CloudStandInControl::googleFault(const QString &route, const QString &kind, int times, int delayMs)
{
    // Unlike addFault() there is no body to send: this fault has only a route, a kind, a count and
    // a delay.
    return ok({{QStringLiteral("op"), QStringLiteral("googleFault")},
               {QStringLiteral("route"), route},
               {QStringLiteral("kind"), kind},
               {QStringLiteral("times"), times},
               {QStringLiteral("delayMs"), delayMs}});
}

bool CloudStandInControl::googleExpire()
{
    return ok({{QStringLiteral("op"), QStringLiteral("googleExpire")}});
}

QJsonArray CloudStandInControl::googleLog()
{
    return call({{QStringLiteral("op"), QStringLiteral("googleLog")}}).value(QStringLiteral("log")).toArray();
}
