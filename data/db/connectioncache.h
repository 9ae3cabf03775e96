#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <any>

struct sqlite3;

// Values worked out from what one connection reads, kept while the data stays
// as it was: every entry is dropped at the first change of the database file,
// whether written on this connection or committed by another, and the whole
// cache goes with the connection. Lists rebuilt without a write in between
// (dashboard panels, counts) then skip the work.
//
// SQLite only: its data version tells a change without a statement. A change
// by another connection shows once this connection has read a table again,
// so look here after the build's first statement.
class ConnectionCache
{
public:
    // The cache of the connection, emptied if the data changed since the last
    // look; null where no change can be told: another engine, a closed
    // connection, or an open transaction (its writes show only at the commit).
    static ConnectionCache *of(const QSqlDatabase &db);
    // The same after a read of the file's header, for a first statement: a
    // commit of another connection since this one last read then counts too.
    static ConnectionCache *ofFileAsItIs(const QSqlDatabase &db);

    // An empty value when nothing is kept under the key.
    std::any value(const QString &key) const;
    void insert(const QString &key, std::any value);

private:
    explicit ConnectionCache(sqlite3 *handle);
    ~ConnectionCache() = default;
    static void forget(void *cache);

    sqlite3 *m_handle;
    unsigned m_dataVersion = 0;
    QHash<QString, std::any> m_values;
};
