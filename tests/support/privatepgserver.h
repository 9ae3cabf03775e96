#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of the test's own, on a free loopback port and in a
// data folder of its own, started and stopped by the test with
// scripts/pg-test-server, so that it can go away while the program runs.
// Stopped and removed with the object.
class PrivatePgServer
{
public:
    PrivatePgServer();
    ~PrivatePgServer();

    PrivatePgServer(const PrivatePgServer &) = delete;
    PrivatePgServer &operator=(const PrivatePgServer &) = delete;

    // Made on the first start; later starts keep the data.
    bool start();
    // Started again, made first if need be, offering TLS with the
    // certificate and key given (copied into its own folder).
    bool startWithTls(const QString &certificateFile, const QString &keyFile);
    bool stop();

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    QString user() const { return QStringLiteral("tollibar"); }
    QString password() const { return QStringLiteral("tollibar-test"); }

    // A new, empty database on the running server.
    bool createDatabase(const QString &name);
    // The server's sessions of that database other than the asking one.
    int sessionsOf(const QString &database);
    // Ends those sessions as an administrator would; how many were ended.
    int endSessionsOf(const QString &database);
    // A connection to the database that the server sees as another client.
    QSqlDatabase connect(const QString &connectionName, const QString &database) const;

private:
    bool run(const QString &command);
    int askAdmin(const QString &sql, const QString &database);

    QTemporaryDir m_folder;
    int m_port = 0;
    QString m_options;
};
