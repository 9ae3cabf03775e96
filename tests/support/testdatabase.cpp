#include "tests/support/testdatabase.h"

#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString env(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QStringList &openedConnections()
{
    static QStringList names;
    return names;
}

int nextSerial()
{
    static int serial = 0;
    return ++serial;
}

// A folder of this process's own in TMPDIR, gone at exit: a run outside
// the test script shares TMPDIR with other runs, and a file of the same
// serial left by one of them would hand a case another run's rows.
const QTemporaryDir &sqliteFileDir()
{
    static const QTemporaryDir dir(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                       .filePath(QStringLiteral("tollibar-test-XXXXXX")));
    if (!dir.isValid())
        qFatal("cannot make the test database folder: %s", qPrintable(dir.errorString()));
    return dir;
}

QSqlDatabase addPostgres(const QString &connectionName, const QString &databaseName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(env("TOLLIBAR_TEST_PG_HOST"));
    db.setPort(env("TOLLIBAR_TEST_PG_PORT").toInt());
    db.setUserName(env("TOLLIBAR_TEST_PG_USER"));
    db.setPassword(env("TOLLIBAR_TEST_PG_PASSWORD"));
    db.setDatabaseName(databaseName);
    return db;
}

QStringList &createdDatabases()
{
    static QStringList names;
    return names;
}

// The server outlives the test process: without this every case would
// leave its database behind and a long run would fill the disk.
void dropCreatedDatabases()
{
    QStringList &names = createdDatabases();
    if (names.isEmpty())
        return;
    for (const QString &connection : QSqlDatabase::connectionNames())
        QSqlDatabase::database(connection, false).close();
    {
        QSqlDatabase admin = addPostgres(QStringLiteral("TESTADMIN"), QStringLiteral("postgres"));
        if (admin.open()) {
            QSqlQuery query(admin);
            for (const QString &name : qAsConst(names))
                query.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            admin.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("TESTADMIN"));
    names.clear();
}

QString createPostgresDatabase()
{
    const QString name = QStringLiteral("tst_%1_%2").arg(QCoreApplication::applicationPid()).arg(nextSerial());
    if (createdDatabases().isEmpty())
        qAddPostRoutine(dropCreatedDatabases);
    createdDatabases() << name;
    {
        QSqlDatabase admin = addPostgres(QStringLiteral("TESTADMIN"), QStringLiteral("postgres"));
        if (!admin.open())
            qFatal("cannot reach the test PostgreSQL server: %s", qPrintable(admin.lastError().text()));
        QSqlQuery query(admin);
        // The name is ours (pid and serial), never outside input.
        if (!query.exec(QStringLiteral("CREATE DATABASE %1").arg(name)))
            qFatal("cannot create test database: %s", qPrintable(query.lastError().text()));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("TESTADMIN"));
    return name;
}

}

bool TestDatabase::postgresConfigured()
{
    return !env("TOLLIBAR_TEST_PG_HOST").isEmpty();
}

QStringList TestDatabase::engines()
{
    if (postgresConfigured())
        return {sqlite(), postgresql()};
    if (!env("TOLLIBAR_REQUIRE_PG").isEmpty())
        qFatal("TOLLIBAR_REQUIRE_PG is set but no test PostgreSQL server is configured");
    return {sqlite()};
}

QSqlDatabase TestDatabase::openEmpty(const QString &engine, const QString &connectionName)
{
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    QSqlDatabase db;
    if (engine == postgresql()) {
        db = addPostgres(connectionName, createPostgresDatabase());
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(sqliteFileDir().filePath(QStringLiteral("test-%1.tdb").arg(nextSerial())));
    }
    if (!db.open())
        qFatal("cannot open %s test database: %s", qPrintable(engine), qPrintable(db.lastError().text()));
    if (!openedConnections().contains(connectionName))
        openedConnections() << connectionName;
    return db;
}

void TestDatabase::writeSettingsFor(const QString &engine, const QSqlDatabase &db)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    if (engine == postgresql()) {
        settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
        settings.setValue(QStringLiteral("prefDBServerAddress"),
                          QStringLiteral("%1:%2").arg(db.hostName()).arg(db.port()));
        settings.setValue(QStringLiteral("prefDBDatabaseName"), db.databaseName());
        settings.setValue(QStringLiteral("prefDBLoginUser"), db.userName());
        SecretStore::instance()->write(QStringLiteral("prefDBLoginPassword"), db.password());
    } else {
        settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
        settings.setValue(QStringLiteral("prefDBDatabaseName"), db.databaseName());
    }
    settings.sync();
}

void TestDatabase::closeAll()
{
    for (const QString &name : openedConnections()) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    openedConnections().clear();
}

void TestDatabase::dropConnection(const QString &name)
{
    if (!QSqlDatabase::contains(name))
        return;
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery TestDatabase::run(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    // The server prepares no DDL: statements without values run as they are.
    QSqlQuery query(db);
    bool ok = values.isEmpty() ? query.exec(sql) : query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!ok || (!values.isEmpty() && !query.exec()))
        qFatal("statement failed: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query;
}

QVariant TestDatabase::scalar(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

void addEngineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString &engine : TestDatabase::engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

QTestData &engineRow(const QString &engine, const char *name)
{
    return QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(name))) << engine;
}
