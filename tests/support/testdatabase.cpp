#include "tests/support/testdatabase.h"

#include "data/db/dbhandler.h"
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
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

const QString kAdminConnection = QStringLiteral("TESTADMIN");
const QString kTemplateConnection = QStringLiteral("TESTTEMPLATE");

QStringList &createdDatabases()
{
    static QStringList names;
    return names;
}

void closeAdmin()
{
    if (!QSqlDatabase::contains(kAdminConnection))
        return;
    QSqlDatabase::database(kAdminConnection, false).close();
    QSqlDatabase::removeDatabase(kAdminConnection);
}

// One connection to the server's own database for every database the
// process makes or drops: a login per case would cost more than the copy.
QSqlDatabase adminConnection()
{
    if (QSqlDatabase::contains(kAdminConnection)) {
        QSqlDatabase admin = QSqlDatabase::database(kAdminConnection, false);
        if (admin.isOpen())
            return admin;
        closeAdmin();
    }
    QSqlDatabase admin = addPostgres(kAdminConnection, QStringLiteral("postgres"));
    if (!admin.open())
        qFatal("cannot reach the test PostgreSQL server: %s", qPrintable(admin.lastError().text()));
    return admin;
}

// Runs a statement of the admin connection; a connection the server ended
// meanwhile is opened again once.
bool runAdmin(const QString &sql, QString *error = nullptr)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery query(adminConnection());
        if (query.exec(sql))
            return true;
        if (error)
            *error = query.lastError().text();
        query.clear();
        closeAdmin();
    }
    return false;
}

// The server outlives the test process: without this every case would
// leave its database behind and a long run would fill the disk.
void dropCreatedDatabases()
{
    QStringList &names = createdDatabases();
    if (names.isEmpty())
        return;
    for (const QString &connection : QSqlDatabase::connectionNames()) {
        if (connection != kAdminConnection)
            QSqlDatabase::database(connection, false).close();
    }
    for (const QString &name : qAsConst(names))
        runAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    closeAdmin();
    names.clear();
}

void rememberCreated(const QString &name)
{
    if (createdDatabases().isEmpty())
        qAddPostRoutine(dropCreatedDatabases);
    createdDatabases() << name;
}

// A copy of the template when one is named, otherwise of the server's
// default template.
QString createPostgresDatabase(const QString &templateName = QString())
{
    const QString name = QStringLiteral("tst_%1_%2").arg(QCoreApplication::applicationPid()).arg(nextSerial());
    rememberCreated(name);
    // The names are ours (pid and serial), never outside input.
    QString sql = QStringLiteral("CREATE DATABASE %1").arg(name);
    // A copy of the files costs the server less than writing every page
    // of a small database to its log, the default.
    if (!templateName.isEmpty())
        sql += QStringLiteral(" TEMPLATE %1 STRATEGY FILE_COPY").arg(templateName);
    QString error;
    if (!runAdmin(sql, &error))
        qFatal("cannot create test database: %s", qPrintable(error));
    return name;
}

void fillWithTables(QSqlDatabase db, TestDatabase::Rows rows)
{
    DBHandler handler;
    if (!handler.createSQLiteTablesOnConnection(db)
        || (rows == TestDatabase::Rows::BuiltIns && !handler.preloadTablesOnConnection(db)))
        qFatal("cannot make the tables of the test database template: %s", qPrintable(db.lastError().text()));
}

QString templateSuffix(TestDatabase::Rows rows)
{
    return rows == TestDatabase::Rows::BuiltIns ? QStringLiteral("builtins") : QStringLiteral("tables");
}

// The server refuses to copy a database while a session is connected to it,
// and a closed connection's session ends a moment after the client let go.
void waitUntilUnused(const QString &name)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QSqlQuery query(adminConnection());
        query.prepare(QStringLiteral("select count(*) from pg_stat_activity where datname = ?"));
        query.addBindValue(name);
        if (!query.exec() || !query.next())
            qFatal("cannot read the sessions of the test server: %s", qPrintable(query.lastError().text()));
        if (query.value(0).toInt() == 0 || waited.elapsed() > 10000)
            return;
        QThread::yieldCurrentThread();
    }
}

// The template of this process for the kind, made at its first use and
// dropped at exit with the databases copied from it. Its name holds the
// process id, so processes running at once never share one; a template of
// an earlier process of the same id that ended without dropping it is
// replaced, never reused, since it may hold an older schema.
QString postgresTemplate(TestDatabase::Rows rows)
{
    static QHash<int, QString> made;
    const int kind = static_cast<int>(rows);
    if (made.contains(kind))
        return made.value(kind);
    const QString name =
        QStringLiteral("tst_%1_template_%2").arg(QCoreApplication::applicationPid()).arg(templateSuffix(rows));
    rememberCreated(name);
    QString error;
    if (!runAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name), &error)
        || !runAdmin(QStringLiteral("CREATE DATABASE %1").arg(name), &error))
        qFatal("cannot create the test database template: %s", qPrintable(error));
    {
        QSqlDatabase db = addPostgres(kTemplateConnection, name);
        if (!db.open())
            qFatal("cannot open the test database template: %s", qPrintable(db.lastError().text()));
        fillWithTables(db, rows);
        db.close();
    }
    QSqlDatabase::removeDatabase(kTemplateConnection);
    waitUntilUnused(name);
    made.insert(kind, name);
    return name;
}

// The file of this process for the kind, made at its first use; it goes
// with the folder at exit.
QString sqliteTemplate(TestDatabase::Rows rows)
{
    static QHash<int, QString> made;
    const int kind = static_cast<int>(rows);
    if (made.contains(kind))
        return made.value(kind);
    const QString path = sqliteFileDir().filePath(QStringLiteral("template-%1.tdb").arg(templateSuffix(rows)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kTemplateConnection);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open the test database template: %s", qPrintable(db.lastError().text()));
        fillWithTables(db, rows);
        db.close();
    }
    QSqlDatabase::removeDatabase(kTemplateConnection);
    made.insert(kind, path);
    return path;
}

void replaceConnection(const QString &connectionName)
{
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

QSqlDatabase openAdded(QSqlDatabase db, const QString &engine, const QString &connectionName)
{
    if (!db.open())
        qFatal("cannot open %s test database: %s", qPrintable(engine), qPrintable(db.lastError().text()));
    if (!openedConnections().contains(connectionName))
        openedConnections() << connectionName;
    return db;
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
    replaceConnection(connectionName);
    QSqlDatabase db;
    if (engine == postgresql()) {
        db = addPostgres(connectionName, createPostgresDatabase());
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(sqliteFileDir().filePath(QStringLiteral("test-%1.tdb").arg(nextSerial())));
    }
    return openAdded(db, engine, connectionName);
}

QSqlDatabase TestDatabase::openWithTables(const QString &engine, Rows rows, const QString &connectionName)
{
    replaceConnection(connectionName);
    QSqlDatabase db;
    if (engine == postgresql()) {
        const QString copied = createPostgresDatabase(postgresTemplate(rows));
        db = addPostgres(connectionName, copied);
    } else {
        const QString source = sqliteTemplate(rows);
        const QString path = sqliteFileDir().filePath(QStringLiteral("test-%1.tdb").arg(nextSerial()));
        if (!QFile::copy(source, path))
            qFatal("cannot copy the test database template to %s", qPrintable(path));
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
    }
    return openAdded(db, engine, connectionName);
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

bool TestDatabase::refuseRows(QSqlDatabase db, const QString &kind, const QString &table, const QString &condition)
{
    QSqlQuery query(db);
    if (db.driverName() == QLatin1String("QPSQL"))
        return query.exec(QStringLiteral("create function refuse_rows() returns trigger as $$ begin if %1 then "
                                         "raise exception 'refused'; end if; return new; end $$ language plpgsql")
                              .arg(condition))
            && query.exec(QStringLiteral("create trigger refuse_rows before %1 on %2 "
                                         "for each row execute procedure refuse_rows()")
                              .arg(kind, table));
    return query.exec(QStringLiteral("create trigger refuse_rows before %1 on %2 when %3 "
                                     "begin select raise(abort, 'refused'); end")
                          .arg(kind, table, condition));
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
