#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

// Short-lived object for one database operation: opening MASTER, creating,
// upgrading, cleaning up and resetting a database.
class DBHandler : public QObject
{
    Q_OBJECT

public:
    static const int kCurrentSchemaVersion = 7;

    explicit DBHandler(QObject *parent = nullptr);
    ~DBHandler() override;

    // --- opening (dbhandler_open.cpp) ---
    // True when MASTER is open and ready; false when the user quit (or no
    // dialog could be shown). The dialog names the database and the error.
    bool createAndOpenMasterDBConnection();
    // The database the settings name: the file's path, or on a server the
    // server, database and user (never the password).
    static QString activeDatabaseDescription();
    bool checkTableExists(QSqlDatabase db, const QString &table);
    bool checkTableHasColumn(QSqlDatabase db, const QString &table, const QString &column);

    // --- schema and built-in rows (dbhandler_schema.cpp) ---
    // Table definitions as data, shared by creation, upgrade and template
    // export. Written in SQLite's words; SqlDialect gives the server's.
    struct SchemaIndex
    {
        QString name;
        QString columns; // "a, b"
    };
    struct SchemaTable
    {
        QString name;
        QStringList columns; // column definitions, in order
        QVector<SchemaIndex> indexes;

        QString createStatement() const;
        QString indexStatement(const SchemaIndex &index) const;
        QStringList columnNames() const;
    };
    // The tables of a new database, in order of creation.
    static const QVector<SchemaTable> &schemaTables();
    // Null for a name that is not a table of the schema.
    static const SchemaTable *schemaTable(const QString &name);
    // The table and then its indexes; false at the first failed statement.
    static bool createSchemaTable(QSqlDatabase db, const SchemaTable &table);
    // Runs one DDL statement written in SQLite's words, in the engine's.
    static bool runSchemaStatement(QSqlDatabase db, const QString &sqliteStatement);
    // setConfigValue with the outcome: false when a statement failed. Writes
    // nothing when the value is already stored.
    static bool storeConfigValue(QSqlDatabase db, const QString &value, const QString &key,
                                 QString *previous = nullptr);

    bool createSQLiteTablesOnConnection(QSqlDatabase db);
    bool preloadTablesOnConnection(QSqlDatabase db);
    // The uids of the Inbox, Trash and Completed projects every database holds.
    static const QStringList &builtInProjectUIDs();
    // Puts back the built-in projects that went missing, with their
    // change-log and push-queue rows, in the caller's transaction.
    bool restoreBuiltInRows(QSqlDatabase db);
    QString getConfigValue(QSqlDatabase db, const QString &key);
    QString setConfigValue(QSqlDatabase db, const QString &value, const QString &key);

    // Indexes the list and count statements rely on; they change no stored
    // format. Created once per database and process. Also sizes the
    // connection's page cache and file mapping for list reads.
    static void ensureHelpfulIndexes(QSqlDatabase db);

    // --- upgrade (dbhandler_upgrade.cpp) ---
    // False when a step failed; that step's version is not recorded.
    bool fixupDB(QSqlDatabase db);
    bool convertDateColumnToUTC(QSqlDatabase db, const QString &table, const QString &column);
    bool convertDurationColumnToMinutes(QSqlDatabase db, const QString &table, const QString &column);

    // --- maintenance (dbhandler_maintenance.cpp) ---
    // The clean-up and the deletes of the reset each run in one transaction:
    // false, with nothing changed, when one of their statements failed. The
    // reset is also false when the built-in rows could not be put back. Both
    // compact the file after their commit.
    bool cleanUpDatabase(QSqlDatabase db);
    // What an open repairs of what arrived from elsewhere, in one
    // transaction with change-log and push-queue rows: the missing built-in
    // projects come back and loops of task and project parents are cut.
    bool repairOnOpen(QSqlDatabase db);
    QString getCircularReferenceForUID(const QString &uid, QSqlDatabase db);
    QString getSuperUIDForUID(const QString &uid, QSqlDatabase db);
    bool resetAllTables(QSqlDatabase db);
    void resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID);

    // --- project templates (dbhandler_export.cpp, dbhandler_import.cpp) ---
    // Writes the project with its live sub-projects, their lanes, lane orders
    // and live tasks to a new template file at filename (which must not
    // exist). The file appears whole or not at all; false when it was not
    // written.
    bool exportProjectToTemplateFile(const QString &projectuid, const QString &filename);
    // Copies every project of a template file (a path or a file URL) into
    // MASTER under fresh uids, in one transaction: the template's top
    // projects go below the live project projectuid, or to the top level
    // when it is empty. False when the file or MASTER cannot be opened,
    // projectuid names no live project of the library, or a row could not be
    // written (then nothing is kept).
    bool importProjectFromTemplateFile(const QString &projectuid, const QString &filename);
    // The same for a built-in template of the current template language;
    // false for a name that is no built-in template.
    bool importProjectFromIncludedTemplateFile(const QString &projectuid, const QString &templatename);

private:
    // The clean-up's repairs with their change-log rows, in one transaction.
    bool repairTaskTree(QSqlDatabase db);

    QStringList treestack_;
};
