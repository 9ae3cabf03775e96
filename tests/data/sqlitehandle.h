#pragma once

// The engine connection under a Qt one, for tests that watch what it runs.

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

struct pg_conn;

// The engine's handle of the type named; null for a closed connection or
// another engine.
template <typename Handle>
Handle *driverHandleOf(const QSqlDatabase &db, const char *typeName)
{
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), typeName) != 0)
        return nullptr;
    return *static_cast<Handle *const *>(handle.constData());
}

inline sqlite3 *sqliteHandleOf(const QSqlDatabase &db)
{
    return driverHandleOf<sqlite3>(db, "sqlite3*");
}

// libpq's, for a PostgreSQL connection.
inline pg_conn *serverHandleOf(const QSqlDatabase &db)
{
    return driverHandleOf<pg_conn>(db, "PGconn*");
}

#include <functional>

namespace SqliteStatements {

inline qint64 &counted()
{
    static qint64 total = 0;
    return total;
}

inline int countStatement(unsigned, void *, void *, void *)
{
    ++counted();
    return 0;
}

// A finished statement's steps of SQLite's virtual machine.
inline int countSteps(unsigned, void *, void *statement, void *)
{
    counted() += sqlite3_stmt_status(static_cast<sqlite3_stmt *>(statement), SQLITE_STMTSTATUS_VM_STEP, 0);
    return 0;
}

// What the callback counts on the connection while work runs; -1 on another
// engine (work runs all the same).
inline qint64 tracedWhile(const QSqlDatabase &db, unsigned events, int (*callback)(unsigned, void *, void *, void *),
                          const std::function<void()> &work)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle) {
        work();
        return -1;
    }
    counted() = 0;
    sqlite3_trace_v2(handle, events, callback, nullptr);
    work();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return counted();
}

}

// The statements SQLite runs on the connection while work runs, traced
// through SQLite itself; -1 on another engine.
inline int statementsRunBy(const QSqlDatabase &db, const std::function<void()> &work)
{
    return int(SqliteStatements::tracedWhile(db, SQLITE_TRACE_STMT, SqliteStatements::countStatement, work));
}

// The steps SQLite's virtual machine takes for the statements work runs to
// their end: they grow with the rows a statement walks, so a plan that
// reads a whole table shows; -1 on another engine.
inline qint64 stepsRunBy(const QSqlDatabase &db, const std::function<void()> &work)
{
    return SqliteStatements::tracedWhile(db, SQLITE_TRACE_PROFILE, SqliteStatements::countSteps, work);
}
