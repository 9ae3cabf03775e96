#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class QSqlError;
class QSqlQuery;

// The one place that knows how SQLite and PostgreSQL differ. Everything else
// writes portable SQL with bound values and asks here for the rest.
class SqlDialect
{
public:
    enum Engine { SQLite, PostgreSQL };

    static Engine engineOf(const QSqlDatabase &db);

    // Runs sql on query with the values bound in order; traces the statement
    // (never its values) and the error. Statements without values run
    // unprepared, since PostgreSQL prepares no DDL or VACUUM.
    static bool execBound(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
    // The two steps of a statement for a caller that keeps its query: on a
    // connection lost and not yet back they fail at once, with nothing
    // printed; a failure is handed to the connection watch.
    static bool prepare(QSqlQuery &query, const QString &sql);
    static bool exec(QSqlQuery &query);
    // exec() for a statement whose values were all bound as storedValue()
    // gives them: a statement of many values is not read back value by
    // value (Qt hands its bound values out only as a map of their names).
    static bool execStored(QSqlQuery &query);
    // A value as a write binds it: a text as storedText() gives it.
    static QVariant storedValue(const QVariant &value);
    // A text as it is written: NUL and the other control characters but
    // tab, line feed and carriage return are left out. A NUL would cut the
    // value where the server driver formats it into the statement, and
    // neither engine's text keeps them well. Every bound text of a write
    // passes here.
    static QString storedText(const QString &text);

    // True when a failed statement's error says the connection is gone
    // (the server or the file cannot be reached), not that the statement
    // was wrong: Qt's connection error type and the server's states of
    // class 08 and 57P01-57P03, SQLite's input/output, cannot-open and
    // not-a-database codes, and notOpenError(). Qt reports SQLite's failed
    // steps, broken constraints among them, as connection errors, so that
    // type alone counts on the server only.
    static bool isConnectionLost(Engine engine, const QSqlError &error);
    // The database refused a write for the user's rights, a read-only
    // transaction or a read-only file.
    static bool isWriteRefused(Engine engine, const QSqlError &error);
    // Another writer holds what the statement needs: SQLite's busy and
    // locked codes, the server's lock that was not granted in time, a
    // deadlock or a serialization failure. The work may run again later.
    static bool isBusy(Engine engine, const QSqlError &error);
    // The error of a statement that found its connection closed.
    static QSqlError notOpenError();

    // A statement that changes rows (insert, update, delete, replace).
    static bool isRowWrite(const QString &sql);

    // A table definition written in SQLite's words, in the other engine's.
    static QString tableDefinition(Engine engine, const QString &sqliteDefinition);

    static bool tableExists(const QSqlDatabase &db, const QString &table);
    // Column names as the engine stores them (PostgreSQL folds unquoted names).
    static QStringList columnsOf(const QSqlDatabase &db, const QString &table);
    // Exact match on SQLite; on PostgreSQL against the folded name.
    static bool hasColumn(const QSqlDatabase &db, const QString &table, const QString &column);
    // The names of the database's indexes, as the engine stores them.
    static QStringList indexesOf(const QSqlDatabase &db);

    // A local file read through a memory mapping of what the list reads
    // need rather than copied page by page out of the file, and SQLite's
    // page cache large enough for what one list build reads past it (its
    // default, 2 MB, is refilled from the file on every build); the server
    // keeps its own cache.
    static void tuneForReads(const QSqlDatabase &db);
    // A connection that writes much in one transaction keeps it in memory
    // until the commit, however much it is: a file's writer that spills its
    // cache into the file takes the file from every reader until its commit.
    static void tuneForLongWrites(const QSqlDatabase &db);
    // The mapping for a database file: the same bound whatever its size;
    // 0 (no mapping) for a file that is missing or not on a local disk.
    static qint64 mappedReadBytes(const QString &path);

    // Another connection, on any thread, reads the same data: an open
    // server database, or an open SQLite file (not one in memory).
    static bool seenByAnotherConnection(const QSqlDatabase &db);

    // Gives free pages back to the file system where the engine needs asking.
    static bool compact(const QSqlDatabase &db);

    // After rows were inserted with explicit ids, makes the ids the engine
    // hands out next continue above every id in the table (SQLite's
    // autoincrement does this by itself).
    static bool continueIdsAboveExisting(const QSqlDatabase &db, const QString &table);

    // A subquery giving the texts of one bound value, for "in (…)" over
    // thousands of texts: SQLite compiles each placeholder of a long list
    // with a search through the ones before it. Bind textListValue(texts).
    static QString textListSubquery(Engine engine);
    static QVariant textListValue(const QStringList &texts);

    // A bound list of rows (rowListValue) as the table "r" of a statement,
    // in the list's order by r.key: thousands of rows take one bound value,
    // where a placeholder per value would cost SQLite that search for each.
    // Column i of a row reads as rowListText(i) or rowListInteger(i).
    static QString rowListSource(Engine engine);
    static QString rowListText(int column);
    static QString rowListInteger(int column);
    // The rows as that value; false when a value is neither NULL, a text
    // nor a whole number.
    static bool rowListValue(const QVector<QVariantList> &rows, QVariant &value);
    // The same for rows of one value each (valueListValue), which read
    // faster: r.value is the value, valueListInteger() the number.
    static QString valueListSource(Engine engine);
    static QString valueListInteger();
    static bool valueListValue(const QVariantList &values, QVariant &value);

    // An order term for a text column that sorts by the text's bytes on
    // both engines, as SQLite does; PostgreSQL would follow the collation
    // the server database was made with.
    static QString byteOrder(Engine engine, const QString &column);
    // An order term for a name that ignores the case of A-Z alone and then
    // sorts by bytes, alike on both engines: SQLite's upper() folds no other
    // letter, PostgreSQL's does under any collation but "C".
    static QString caselessByteOrder(Engine engine, const QString &column);

    // Text compared with LIKE matches itself: %, _ and the escape character
    // are escaped with '\'; use with likeEscapeClause().
    static QString escapeLikePattern(const QString &text);
    static QString likeEscapeClause();
    // "column like ?" with that escape, letters A-Z matching either case.
    // SQLite's LIKE already does so and its upper() changes no other
    // letter, so there the column is compared as stored, without an
    // upper-cased copy of every row's text; PostgreSQL upper-cases both.
    static QString likeIgnoringCase(Engine engine, const QString &column);
};
