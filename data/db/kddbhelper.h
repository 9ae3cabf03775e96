#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class QSqlQuery;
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
    // Change-log row and push-queue row for a uid, both or neither; true
    // with nothing written for an empty uid.
    static bool addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                 const QString &UID, QSqlDatabase db);
    // The one writer of change-log rows ("INSERT" / "UPDATE" / "DELETE");
    // dts empty stamps it with the current time.
    static bool appendSyncLogRow(QSqlDatabase db, const QString &changetype, const QString &table,
                                 const QString &uid, const QString &dts = QString());
    // One change-log row per non-empty uid, in the order given, with
    // statements prepared once per batch rather than once per row; dts
    // empty stamps them with the current time.
    static bool appendSyncLogRows(QSqlDatabase db, const QString &changetype, const QString &table,
                                  const QStringList &uids, const QString &dts = QString());
    // Rows of values (all of one width) for insertHead ("insert into …
    // values "), a few hundred values a statement, each statement prepared
    // once per batch size; in the caller's transaction, false at the first
    // statement that fails.
    static bool insertRows(QSqlDatabase db, const QString &insertHead, const QVector<QVariantList> &rows);
    // The same on a query the caller keeps from batch to batch: a statement
    // it was prepared with last time is not prepared again.
    static bool insertRows(QSqlQuery &query, const QString &insertHead, const QVector<QVariantList> &rows);
    // Rows written through one bound list (SqlDialect's row lists) per
    // listedRowsPerStatement rows: insertSelect ("insert into … select …")
    // reads a row's own values as the list's columns and takes shared for
    // its "?", alike for every row. The rows are added in the order given;
    // in the caller's transaction, false at the first statement that fails.
    static bool insertListedRows(QSqlDatabase db, const QString &insertSelect, const QVariantList &shared,
                                 const QVector<QVariantList> &rows);
    // The same for rows that have one value of their own, read as "r.value".
    static bool insertListedValues(QSqlDatabase db, const QString &insertSelect, const QVariantList &shared,
                                   const QVariantList &values);
    // Rows changed through one bound list per listedRowsPerStatement rows:
    // update ("update … set … from %1 where …") reads the list as the
    // table "r" put for "%1" and a row's values as its columns; shared are
    // bound before the list. In the caller's transaction, false at the
    // first statement that fails.
    static bool updateListedRows(QSqlDatabase db, const QString &update, const QVariantList &shared,
                                 const QVector<QVariantList> &rows);
    static constexpr int listedRowsPerStatement = 1000;
    // The one writer of push-queue rows.
    static bool appendDispatchRow(QSqlDatabase db, const QString &action, const QString &table,
                                  const QString &uid);
    // One push-queue row per uid, in the order given, in the caller's
    // transaction.
    static bool appendDispatchRows(QSqlDatabase db, const QString &action, const QString &table,
                                   const QStringList &uids);
    static QString currentSyncLogTimestamp();
    // The parent link a library record (project, context, lane) is written
    // with: the parent's uid, or the empty text at the top level. NULL, which
    // older rows and other programs hold there, reads as the top level too.
    static QVariant parentLinkValue(const QString &parentUID);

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
    // True for a file that starts with SQLite's 16-byte header.
    static bool isDatabaseFile(const QString &path);
    // False for a file that is neither empty nor an SQLite database: SQLite
    // would take a short one for an empty database and write over it.
    static bool isDatabaseFileOrEmpty(const QString &path);
    // What choosing a file does to the server's address, user and password.
    enum ServerSettings { ClearServerSettings, KeepServerSettings };
    static QString selectDatabaseFile(QWidget *parent = nullptr, ServerSettings server = ClearServerSettings);
    // The path switched to; empty when cancelled or when the file cannot be made a database.
    static QString createDatabaseFile(QWidget *parent = nullptr, ServerSettings server = ClearServerSettings);
    // True when the copy was made.
    static bool backupDatabase();
    static QString currentTemplateLanguage();
    static QString flattenHTML(const QString &html, bool removeLineBreaks);
    static QString textToHTML(const QString &text);
    static bool addWebAttachmentToUID(const QString &weburl, const QString &uid);

    // --- templates (kddbhelper_templates.cpp) ---
    // Built-in template resources of the current template language.
    static QString getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle);
    static QString getPathFromExportTemplateFolder(const QString &filename);
    static QString getPathFromImportTemplateFolder(const QString &filename);
    // The user's own templates; not created here.
    static QString getUDFTemplatePath();
    // Whole texts; on failure an error dialog and the empty text.
    static QString getFileFromProjectTemplateFolder(const QString &filename);
    static QString getContentsOfExportTemplate(const QString &filename);
    static QString getContentsOfUDTFile(const QString &path);
    // The text with separators, control characters and the characters file
    // systems reserve replaced by "_".
    static QString fileNameSafeText(const QString &text);
    // A template name as typed by the user, made a plain file name with the
    // template extension: no folders, no control characters, never "." or "..".
    static QString templateFileNameForName(const QString &name);
    // A path in the user template folder that does not exist yet, for a
    // template of that name: name.ttb, else the first free of name_0.ttb …
    // name_4999.ttb; the empty text when none is free.
    static QString newUserTemplateFilePath(const QString &name);
};
