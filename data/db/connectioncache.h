#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <any>
#include <memory>

class QSqlQuery;
struct sqlite3;

// Values worked out from what one connection reads, kept while the data stays
// as it was: every entry is dropped at the first change of the database file,
// whether written on this connection or committed by another, and the whole
// cache goes with the connection. Lists rebuilt without a write in between
// (dashboard panels, counts) then skip the work. A watching entry outlives
// this connection's writes, which are seen row by row: it learns which rows
// of its table were written and judges itself; any change not seen that way
// (another connection's commit, a schema change, too many rows) drops it.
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

    struct Watched
    {
        std::any value;
        // Row ids of the table written on this connection since the insert.
        QSet<qint64> writtenRows;
    };
    // A value that depends on the rows of one table of the main database alone.
    void insertWatching(const QString &key, std::any value, const QString &table);
    // An empty value when nothing is kept under the key.
    Watched watched(const QString &key) const;

    // The text prepared once for the connection, forward only, kept while it
    // is open (SQLite prepares it again itself after a schema change); null
    // when it does not prepare. Bind and run it to its end before the next use.
    QSqlQuery *preparedStatement(const QSqlDatabase &db, const QString &sql);

private:
    explicit ConnectionCache(sqlite3 *handle);
    ~ConnectionCache();
    static void forget(void *cache);
    static void rowWritten(void *cache, sqlite3 *, int, const char *database, const char *table, qint64 oldRow,
                           qint64 newRow);
    struct FileVersions
    {
        qint64 others = -1;
        qint64 schema = -1;
        bool operator==(const FileVersions &o) const { return others == o.others && schema == o.schema; }
    };
    FileVersions fileVersions() const;
    void startWatching();
    bool onlyOwnRowWritesSince() const;
    void passWritesToWatched();

    struct WatchedEntry
    {
        QString table;
        Watched kept;
    };

    sqlite3 *m_handle;
    unsigned m_dataVersion = 0;
    QHash<QString, std::any> m_values;
    QHash<QString, WatchedEntry> m_watched;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    // This connection's writes since the last change was taken in.
    QHash<QString, QSet<qint64>> m_writtenRows;
    qint64 m_rowsSeen = 0;
    bool m_rowsLost = false;
    qint64 m_totalChanges = 0;
    FileVersions m_fileVersions;
};
