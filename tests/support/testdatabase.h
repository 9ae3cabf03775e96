#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QStringList>

class QTestData;

// Fresh, empty databases for data tests on every engine the run offers:
// SQLite always, PostgreSQL when the test script started a server
// (TOLLIBAR_TEST_PG_* in the environment). With TOLLIBAR_REQUIRE_PG set, a
// missing server fails the test instead of skipping the engine.
class TestDatabase
{
public:
    static QString sqlite() { return QStringLiteral("sqlite"); }
    static QString postgresql() { return QStringLiteral("postgresql"); }

    static QStringList engines();
    static bool postgresConfigured();

    // Opens a new empty database of the engine under connectionName
    // (replacing an earlier connection of that name). For SQLite the file
    // lives in a folder of the process's own in TMPDIR; its path is the database name.
    static QSqlDatabase openEmpty(const QString &engine,
                                  const QString &connectionName = QStringLiteral("MASTER"));

    // What a new database holds besides the program's tables.
    enum class Rows { None, BuiltIns };
    // Opens a new database of the engine, as openEmpty does, holding the
    // tables DBHandler::createSQLiteTablesOnConnection makes and, with
    // Rows::BuiltIns, the rows DBHandler::preloadTablesOnConnection adds.
    // Every call gets a database of its own: a copy of one made once per
    // process and kind (a template database on the server, a file for
    // SQLite), so a case pays for a copy instead of the whole schema.
    static QSqlDatabase openWithTables(const QString &engine, Rows rows,
                                       const QString &connectionName = QStringLiteral("MASTER"));

    // Points the settings at the same database the way a user would, so
    // that DBHandler::createAndOpenMasterDBConnection() opens it.
    static void writeSettingsFor(const QString &engine, const QSqlDatabase &db);

    // Closes and removes every connection opened here.
    static void closeAll();

    static bool isPostgres(const QString &engine) { return engine == postgresql(); }
    // Closes and forgets one connection, if it exists.
    static void dropConnection(const QString &name);
    // Runs a fixture statement with bound values; a failure ends the test
    // program, since nothing after it would mean anything.
    static QSqlQuery run(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
    // The statement of that kind ("insert", "update") on the table fails
    // on either engine where the condition holds on the new row.
    static bool refuseRows(QSqlDatabase db, const QString &kind, const QString &table, const QString &condition);
    static QVariant scalar(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
};

// Adds an "engine" column with one row per available engine.
void addEngineRows();
// Adds a row named "engine: name" and puts engine in its first column.
QTestData &engineRow(const QString &engine, const char *name);
