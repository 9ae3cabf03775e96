#pragma once

// The SQLite connection under a Qt one, for tests that watch what it runs.

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

// Null for a closed connection or another engine.
inline sqlite3 *sqliteHandleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

#include <functional>

namespace SqliteStatements {

inline int &counted()
{
    static int statements = 0;
    return statements;
}

inline int count(unsigned, void *, void *, void *)
{
    ++counted();
    return 0;
}

}

// The statements SQLite runs on the connection while work runs, traced
// through SQLite itself; -1 on another engine (work runs all the same).
inline int statementsRunBy(const QSqlDatabase &db, const std::function<void()> &work)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle) {
        work();
        return -1;
    }
    SqliteStatements::counted() = 0;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, SqliteStatements::count, nullptr);
    work();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return SqliteStatements::counted();
}
