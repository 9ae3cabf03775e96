#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <any>

class QSqlDriver;
struct pg_conn;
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
// On SQLite its data version tells a change without a statement. A change
// by another connection shows once this connection has read a table again,
// so look there after the build's first statement.
//
// On PostgreSQL one statement tells it: the server's current snapshot
// (pg_current_snapshot) names the newest finished transaction and those
// still running, so any commit since the last look, by this connection or
// another, gives another text, and reads alone (which get no transaction
// id) leave it as it was. A commit in another database of the same server
// moves it too: the cache then starts afresh for nothing, but never keeps a
// value too long. It needs nothing set on the server and adds nothing to
// the schema. Only values kept through the look below are kept there: no
// watching entries.
class ConnectionCache
{
public:
    // The cache of the connection, emptied if the data changed since the last
    // look; null where no change can be told without a statement: another
    // engine than SQLite, a closed connection, or an open transaction (its
    // writes show only at the commit).
    static ConnectionCache *of(const QSqlDatabase &db);
    // The same after a look at the data as they are, for a first statement:
    // a commit of another connection since this one last read then counts
    // too. Also on PostgreSQL, with one statement.
    static ConnectionCache *ofDataAsTheyAre(const QSqlDatabase &db);

    // An empty value when nothing is kept under the key.
    std::any value(const QString &key) const;
    // Read after the look that gave this cache; kept only while no commit
    // came in since.
    void insert(const QString &key, std::any value);

    struct Watched
    {
        std::any value;
        // Row ids of the table written on this connection since the insert.
        QSet<qint64> writtenRows;
        // The columns asked for of each written row as it was before its
        // first write since the insert; empty for a row that was not there.
        QHash<qint64, QVariantMap> rowsBefore;
    };
    // A value that depends on the rows of one table of the main database
    // alone; with columns, the rows written are told with those columns as
    // they were before, so the value can follow the writes itself.
    void insertWatching(const QString &key, std::any value, const QString &table,
                        const QStringList &columns = QStringList());
    // An empty value when nothing is kept under the key.
    Watched watched(const QString &key) const;

private:
    explicit ConnectionCache(sqlite3 *handle);
    ~ConnectionCache();
    static void forget(void *cache);
    static ConnectionCache *ofServer(const QSqlDatabase &db);
    static ConnectionCache *serverCacheOf(const QSqlDriver *driver);
    bool serverSnapshotIs(const QSqlDatabase &db, const QString &snapshot);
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
    // On PostgreSQL: the connection's libpq handle and server process (a
    // reopened connection starts afresh), its name, and the last snapshot.
    pg_conn *m_serverHandle = nullptr;
    int m_serverProcess = 0;
    QString m_connectionName;
    QString m_serverSnapshot;
    QHash<QString, std::any> m_values;
    QHash<QString, WatchedEntry> m_watched;
    // This connection's writes since the last change was taken in.
    QHash<QString, QSet<qint64>> m_writtenRows;
    // Per table the columns whose values before a write are kept (name and
    // index), and those values of the rows written since the last change.
    QHash<QString, QVector<QPair<QString, int>>> m_columnsBefore;
    QHash<QString, QHash<qint64, QVariantMap>> m_rowsBefore;
    bool watchColumnsBefore(const QString &table, const QStringList &columns);
    void keepRowBefore(sqlite3 *handle, const QString &table, int operation, qint64 oldRow, qint64 newRow);
    qint64 m_rowsSeen = 0;
    bool m_rowsLost = false;
    qint64 m_totalChanges = 0;
    FileVersions m_fileVersions;
};
