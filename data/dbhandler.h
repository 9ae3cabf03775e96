#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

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
    // dialog could be shown, as at start-up).
    bool createAndOpenMasterDBConnection();
    bool checkTableExists(QSqlDatabase db, const QString &table);
    bool checkTableHasColumn(QSqlDatabase db, const QString &table, const QString &column);

    // --- schema and built-in rows (dbhandler_schema.cpp) ---
    bool createSQLiteTablesOnConnection(QSqlDatabase db);
    bool preloadTablesOnConnection(QSqlDatabase db);
    QString getConfigValue(QSqlDatabase db, const QString &key);
    QString setConfigValue(QSqlDatabase db, const QString &value, const QString &key);

    // --- upgrade (dbhandler_upgrade.cpp) ---
    // False when a step failed; that step's version is not recorded.
    bool fixupDB(QSqlDatabase db);
    bool convertDateColumnToUTC(QSqlDatabase db, const QString &table, const QString &column);
    bool convertDurationColumnToMinutes(QSqlDatabase db, const QString &table, const QString &column);

    // --- maintenance (dbhandler_maintenance.cpp) ---
    bool cleanUpDatabase(QSqlDatabase db);
    QString getCircularReferenceForUID(const QString &uid, QSqlDatabase db);
    QString getSuperUIDForUID(const QString &uid, QSqlDatabase db);
    bool resetAllTables(QSqlDatabase db);
    void resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID);

private:
    QStringList treestack_;
};
