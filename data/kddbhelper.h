#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QWidget;

// Static database helpers: SQL runners and the change-log writer on MASTER,
// database file locations, backups and small note helpers. Every runner
// takes its values as bound parameters ("?" placeholders in order); no value
// is ever pasted into SQL text.
class KDDBHelper
{
public:
    KDDBHelper() = delete;

    // --- connection and runners (kddbhelper_sql.cpp) ---
    static QString masterConnectionName() { return QStringLiteral("MASTER"); }
    static QSqlDatabase masterDatabase();
    static bool runSQLNoLog(const QString &sql, const QVariantList &values = {});
    static bool runSQLOnDatabase(const QString &sql, QSqlDatabase db, const QVariantList &values = {});
    // Runs the statement and, when it succeeded and changetype, table and uid
    // are all given, its change-log row, in one transaction.
    static bool runSQLWithSyncLog(const QString &sql, const QString &changetype, const QString &table,
                                  const QString &uid, const QVariantList &values = {});
    // Change-log row and push-queue row for a uid; nothing for an empty uid.
    static bool addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                 const QString &UID, QSqlDatabase db);
    // The one writer of change-log rows ("INSERT" / "UPDATE" / "DELETE").
    static bool appendSyncLogRow(QSqlDatabase db, const QString &changetype, const QString &table,
                                 const QString &uid);
    // The one writer of push-queue rows.
    static bool appendDispatchRow(QSqlDatabase db, const QString &action, const QString &table,
                                  const QString &uid);
    static QString currentSyncLogTimestamp();

    // --- value queries on MASTER (kddbhelper_sql.cpp) ---
    static QVariant getValueForSQL(const QString &sql, const QVariantList &values = {});
    static QStringList getSQLListNoLog(const QString &sql, const QVariantList &values = {});
    static QStringList getSQLStringList(const QString &sql, const QVariantList &values = {});

    // --- files, locations and backups (kddbhelper_files.cpp) ---
    static QString baseName();
    static QString documentsFolderPath();
    static QString defaultDatabaseFilePath(bool createIfNotExists);
    static QString defaultBackupPath(bool createIfNotExists);
    static QString activeBackupPath(bool createIfNotExists);
    static QString pathForActiveDatabaseFile(bool createIfNotExists);
    static QString selectDatabaseFile(QWidget *parent = nullptr);
    static QString createDatabaseFile(QWidget *parent = nullptr);
    // True when the copy was made.
    static bool backupDatabase();
    static QString currentTemplateLanguage();
    static QString flattenHTML(const QString &html, bool removeLineBreaks);
    static QString textToHTML(const QString &text);
    static bool addWebAttachmentToUID(const QString &weburl, const QString &uid);
};
