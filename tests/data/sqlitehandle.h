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
