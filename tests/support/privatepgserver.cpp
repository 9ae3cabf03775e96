#include "tests/support/privatepgserver.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

namespace {

const int kWait = 60000;

// The first port the system hands to outgoing connections.
int firstEphemeralPort()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    const int first = range.open(QIODevice::ReadOnly) ? range.readAll().simplified().split(' ').value(0).toInt() : 0;
    return first > 10001 ? first : 32768;
}

// Free now, and below the ports of outgoing connections: a server started
// again on it, as the outage tests do, finds it free, where a port of that
// range may meanwhile be another test's connection.
int freeLoopbackPort()
{
    const int beyond = firstEphemeralPort();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int port = QRandomGenerator::global()->bounded(10000, beyond);
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, quint16(port)))
            return port;
    }
    return 0;
}

}

// In the machine's /tmp: the server's socket lives in the folder, and
// socket paths are short.
PrivatePgServer::PrivatePgServer()
    : m_folder(QStringLiteral("/tmp/tollibar-pg-XXXXXX"))
    , m_port(freeLoopbackPort())
{
}

PrivatePgServer::~PrivatePgServer()
{
    stop();
}

bool PrivatePgServer::start()
{
    return m_folder.isValid() && m_port > 0 && run(QStringLiteral("start"));
}

bool PrivatePgServer::startWithTls(const QString &certificateFile, const QString &keyFile)
{
    if (!start() || !stop())
        return false;
    const QString certificate = m_folder.filePath(QStringLiteral("server.crt"));
    const QString key = m_folder.filePath(QStringLiteral("server.key"));
    QFile::remove(certificate);
    QFile::remove(key);
    if (!QFile::copy(certificateFile, certificate) || !QFile::copy(keyFile, key)
        || !QFile::setPermissions(key, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // The server runs as the folder's owner and refuses a key others may read.
    if (QProcess::execute(QStringLiteral("chown"), {QStringLiteral("--reference=") + m_folder.path(), certificate, key}) != 0)
        return false;
    m_options = QStringLiteral("-c ssl=on -c ssl_cert_file=%1 -c ssl_key_file=%2").arg(certificate, key);
    return start();
}

bool PrivatePgServer::stop()
{
    return m_folder.isValid() && run(QStringLiteral("stop"));
}

bool PrivatePgServer::run(const QString &command)
{
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLLIBAR_TEST_PG_PORT"), QString::number(m_port));
    env.insert(QStringLiteral("TOLLIBAR_TEST_PG_OPTIONS"), m_options);
    // The server's user reads the script's password file: not from the
    // test's own temporary folder.
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral(TOLLIBAR_SOURCE_DIR "/scripts/pg-test-server"), {command, m_folder.path()});
    return script.waitForFinished(kWait) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

QSqlDatabase PrivatePgServer::connect(const QString &connectionName, const QString &database) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(host());
    db.setPort(m_port);
    db.setUserName(user());
    db.setPassword(password());
    db.setDatabaseName(database);
    return db;
}

bool PrivatePgServer::createDatabase(const QString &name)
{
    bool made = false;
    {
        QSqlDatabase admin = connect(QStringLiteral("PRIVATEPGADMIN"), QStringLiteral("postgres"));
        // The name is the test's own.
        made = admin.open() && QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE %1").arg(name));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("PRIVATEPGADMIN"));
    return made;
}

int PrivatePgServer::sessionsOf(const QString &database)
{
    return askAdmin(QStringLiteral("select count(*) from pg_stat_activity where datname = ? "
                                   "and pid <> pg_backend_pid()"),
                    database);
}

int PrivatePgServer::endSessionsOf(const QString &database)
{
    return askAdmin(QStringLiteral("select count(nullif(pg_terminate_backend(pid, 5000), false)) from pg_stat_activity "
                                   "where datname = ? and pid <> pg_backend_pid()"),
                    database);
}

int PrivatePgServer::askAdmin(const QString &sql, const QString &database)
{
    int answer = -1;
    {
        QSqlDatabase admin = connect(QStringLiteral("PRIVATEPGADMIN"), QStringLiteral("postgres"));
        QSqlQuery query(admin);
        if (admin.open() && query.prepare(sql)) {
            query.addBindValue(database);
            if (query.exec() && query.next())
                answer = query.value(0).toInt();
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("PRIVATEPGADMIN"));
    return answer;
}
