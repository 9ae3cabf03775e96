#include "data/db/connectioncache.h"

#include "data/db/sqldialect.h"

#include <QMutex>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

#include "data/db/serverlibrary.h"

// The hook that sees each row before it is written; Debian's library has it.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

namespace {

// Far more keys than the lists of one day ask for; past it the cache starts afresh.
const int kMostValues = 64;
// Written rows a watching entry is told of; past it an import or a bulk edit
// drops what is watched.
const int kMostRowsSeen = 2000;

// Asked only with a connection's handle: by then the driver has loaded libpq.
bool serverIdle(const PGconn *handle)
{
    if (!handle)
        return false;
    const ServerLibrary &library = ServerLibrary::loaded();
    return library.isLoaded() && library.transactionStatus(handle) == PQTRANS_IDLE;
}

// Never destroyed: connections still close while the program's statics go.
QMutex &registryLock()
{
    static auto *lock = new QMutex;
    return *lock;
}

QHash<sqlite3 *, ConnectionCache *> &registry()
{
    static auto *caches = new QHash<sqlite3 *, ConnectionCache *>;
    return *caches;
}

// The engine's own handle under an open Qt connection; null for another engine.
template <typename Handle>
Handle *driverHandle(const QSqlDatabase &db, const char *typeName)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), typeName) != 0)
        return nullptr;
    return *static_cast<Handle *const *>(handle.constData());
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    return driverHandle<sqlite3>(db, "sqlite3*");
}

QHash<const QSqlDriver *, ConnectionCache *> &serverRegistry()
{
    static auto *caches = new QHash<const QSqlDriver *, ConnectionCache *>;
    return *caches;
}

PGconn *serverHandle(const QSqlDatabase &db)
{
    return driverHandle<PGconn>(db, "PGconn*");
}

// The newest finished transaction and those still running, as text; empty
// when the server cannot tell (before PostgreSQL 13).
QString serverSnapshot(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!SqlDialect::execBound(query, QStringLiteral("select pg_current_snapshot()::text")) || !query.next())
        return QString();
    return query.value(0).toString();
}

// Its only use is the destructor, which SQLite calls when the connection closes.
void markerFunction(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_null(context);
}

bool dataVersion(sqlite3 *handle, unsigned &version)
{
    return sqlite3_file_control(handle, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK;
}

}

ConnectionCache::ConnectionCache(sqlite3 *handle)
    : m_handle(handle)
{
}

// Called while the connection closes.
ConnectionCache::~ConnectionCache() = default;

void ConnectionCache::forget(void *cache)
{
    auto *gone = static_cast<ConnectionCache *>(cache);
    {
        QMutexLocker locker(&registryLock());
        if (registry().value(gone->m_handle) == gone)
            registry().remove(gone->m_handle);
    }
    delete gone;
}

ConnectionCache *ConnectionCache::of(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    unsigned version = 0;
    if (!handle || !sqlite3_get_autocommit(handle) || !dataVersion(handle, version))
        return nullptr;
    ConnectionCache *cache = nullptr;
    {
        QMutexLocker locker(&registryLock());
        cache = registry().value(handle);
    }
    if (!cache) {
        cache = new ConnectionCache(handle);
        cache->m_dataVersion = version;
        // On failure SQLite has already called forget.
        if (sqlite3_create_function_v2(handle, "tollibar_connection_cache", 0, SQLITE_UTF8, cache, markerFunction,
                                       nullptr, nullptr, &ConnectionCache::forget)
            != SQLITE_OK)
            return nullptr;
        cache->startWatching();
        QMutexLocker locker(&registryLock());
        registry().insert(handle, cache);
    }
    if (cache->m_dataVersion != version) {
        cache->m_values.clear();
        cache->passWritesToWatched();
        cache->m_dataVersion = version;
    }
    return cache;
}

ConnectionCache *ConnectionCache::ofDataAsTheyAre(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return ofServer(db);
    // A statement's read lock is where SQLite notices another connection's
    // commit and moves the data version on.
    if (sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    return of(db);
}

ConnectionCache *ConnectionCache::ofServer(const QSqlDatabase &db)
{
    PGconn *handle = serverHandle(db);
    if (!serverIdle(handle))
        return nullptr;
    const QString snapshot = serverSnapshot(db);
    if (snapshot.isEmpty())
        return nullptr;
    ConnectionCache *cache = serverCacheOf(db.driver());
    // The driver opened again: another server process, perhaps another database.
    const int process = ServerLibrary::loaded().backendProcess(handle);
    if (cache->m_serverHandle != handle || cache->m_serverProcess != process) {
        cache->m_values.clear();
        cache->m_serverHandle = handle;
        cache->m_serverProcess = process;
        cache->m_connectionName = db.connectionName();
    }
    if (cache->m_serverSnapshot != snapshot) {
        cache->m_values.clear();
        cache->m_serverSnapshot = snapshot;
    }
    return cache;
}

// Kept as long as the driver; a connection opened again on it starts afresh.
ConnectionCache *ConnectionCache::serverCacheOf(const QSqlDriver *driver)
{
    QMutexLocker locker(&registryLock());
    ConnectionCache *&cache = serverRegistry()[driver];
    if (!cache) {
        cache = new ConnectionCache(nullptr);
        QObject::connect(driver, &QObject::destroyed, [driver] {
            QMutexLocker gone(&registryLock());
            delete serverRegistry().take(driver);
        });
    }
    return cache;
}

// True while the data are those of the snapshot; a later one empties the cache.
bool ConnectionCache::serverSnapshotIs(const QSqlDatabase &db, const QString &snapshot)
{
    PGconn *handle = serverHandle(db);
    if (handle != m_serverHandle || !serverIdle(handle))
        return false;
    const QString now = serverSnapshot(db);
    if (now == snapshot)
        return true;
    m_values.clear();
    m_serverSnapshot = now;
    return false;
}

std::any ConnectionCache::value(const QString &key) const
{
    return m_values.value(key);
}

void ConnectionCache::insert(const QString &key, std::any value)
{
    // Data read while another connection's commit came in may mix both
    // states: kept by no one, and the next look starts afresh.
    if (!m_handle) {
        if (!serverSnapshotIs(QSqlDatabase::database(m_connectionName, false), m_serverSnapshot))
            return;
    } else {
        unsigned version = 0;
        if (!sqlite3_get_autocommit(m_handle) || !dataVersion(m_handle, version) || version != m_dataVersion)
            return;
    }
    if (m_values.size() >= kMostValues)
        m_values.clear();
    m_values.insert(key, std::move(value));
}

void ConnectionCache::insertWatching(const QString &key, std::any value, const QString &table,
                                     const QStringList &columns)
{
    // The server shows no row written: nothing is watched there.
    unsigned version = 0;
    if (!m_handle || !sqlite3_get_autocommit(m_handle) || !dataVersion(m_handle, version) || version != m_dataVersion)
        return;
    if (m_fileVersions.others < 0)
        m_fileVersions = fileVersions();
    if (!columns.isEmpty() && !watchColumnsBefore(table, columns))
        return;
    if (m_watched.size() >= kMostValues)
        m_watched.clear();
    m_watched.insert(key, {table, {std::move(value), {}, {}}});
}

// The table's columns are looked up once; a name it lacks keeps nothing.
bool ConnectionCache::watchColumnsBefore(const QString &table, const QStringList &columns)
{
    QVector<QPair<QString, int>> &known = m_columnsBefore[table];
    QStringList missing;
    for (const QString &column : columns) {
        const bool found = std::any_of(known.cbegin(), known.cend(),
                                       [&column](const QPair<QString, int> &c) { return c.first == column; });
        if (!found)
            missing << column;
    }
    if (missing.isEmpty())
        return true;
    sqlite3_stmt *statement = nullptr;
    const QByteArray name = table.toUtf8();
    QHash<QString, int> indexes;
    if (sqlite3_prepare_v2(m_handle, "select cid, name from pragma_table_info(?)", -1, &statement, nullptr)
        == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
            indexes.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1))),
                           sqlite3_column_int(statement, 0));
    }
    sqlite3_finalize(statement);
    for (const QString &column : qAsConst(missing)) {
        if (!indexes.contains(column))
            return false;
        known.append({column, indexes.value(column)});
    }
    // Rows written before these columns were asked for are not told.
    m_rowsBefore.remove(table);
    return true;
}

namespace {

QVariant variantOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                          sqlite3_value_bytes(value)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
    default:
        return QVariant();
    }
}

}

// Only the first write of a row since the last change shows it as it was.
void ConnectionCache::keepRowBefore(sqlite3 *handle, const QString &table, int operation, qint64 oldRow,
                                    qint64 newRow)
{
    const auto columns = m_columnsBefore.constFind(table);
    if (columns == m_columnsBefore.constEnd() || columns->isEmpty())
        return;
    QHash<qint64, QVariantMap> &rows = m_rowsBefore[table];
    if (operation != SQLITE_INSERT && !rows.contains(oldRow)) {
        QVariantMap before;
        for (const QPair<QString, int> &column : *columns) {
            sqlite3_value *value = nullptr;
            if (sqlite3_preupdate_old(handle, column.second, &value) == SQLITE_OK && value)
                before.insert(column.first, variantOf(value));
            else
                before.insert(column.first, QVariant());
        }
        rows.insert(oldRow, before);
    }
    if (operation != SQLITE_DELETE && !rows.contains(newRow))
        rows.insert(newRow, QVariantMap());
}

ConnectionCache::Watched ConnectionCache::watched(const QString &key) const
{
    return m_watched.value(key).kept;
}

// Before each row is inserted, updated or deleted: with this hook set SQLite
// deletes a whole table row by row too, so none goes unseen.
void ConnectionCache::rowWritten(void *cache, sqlite3 *handle, int operation, const char *database,
                                 const char *table, qint64 oldRow, qint64 newRow)
{
    auto *self = static_cast<ConnectionCache *>(cache);
    ++self->m_rowsSeen;
    if (self->m_rowsLost || qstrcmp(database, "main") != 0)
        return;
    const QString name = QString::fromUtf8(table);
    self->keepRowBefore(handle, name, operation, oldRow, newRow);
    QSet<qint64> &rows = self->m_writtenRows[name];
    // An insert has no old row id, a delete no new one.
    if (operation != SQLITE_INSERT)
        rows.insert(oldRow);
    if (operation != SQLITE_DELETE)
        rows.insert(newRow);
    if (rows.size() > kMostRowsSeen) {
        self->m_rowsLost = true;
        self->m_writtenRows.clear();
        self->m_rowsBefore.clear();
    }
}

// Another connection's commits move the data version, schema changes the
// schema version; neither is seen row by row.
ConnectionCache::FileVersions ConnectionCache::fileVersions() const
{
    FileVersions versions;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, "select * from pragma_data_version(), pragma_schema_version()", -1,
                           &statement, nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        versions.others = sqlite3_column_int64(statement, 0);
        versions.schema = sqlite3_column_int64(statement, 1);
    }
    sqlite3_finalize(statement);
    return versions;
}

void ConnectionCache::startWatching()
{
    sqlite3_preupdate_hook(m_handle, &ConnectionCache::rowWritten, this);
    m_totalChanges = sqlite3_total_changes64(m_handle);
}

bool ConnectionCache::onlyOwnRowWritesSince() const
{
    if (m_rowsLost || m_fileVersions.others < 0)
        return false;
    // Set again each time: a hook put in our place would have hidden writes.
    if (sqlite3_preupdate_hook(m_handle, &ConnectionCache::rowWritten, const_cast<ConnectionCache *>(this)) != this)
        return false;
    // Every row a statement changed passed the hook.
    if (m_rowsSeen < sqlite3_total_changes64(m_handle) - m_totalChanges)
        return false;
    return fileVersions() == m_fileVersions;
}

void ConnectionCache::passWritesToWatched()
{
    const bool seen = !m_watched.isEmpty() && onlyOwnRowWritesSince();
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        const auto rows = m_writtenRows.constFind(it->table);
        if (seen && rows != m_writtenRows.constEnd()) {
            it->kept.writtenRows.unite(*rows);
            // The first state seen of a row since the insert stays.
            const QHash<qint64, QVariantMap> before = m_rowsBefore.value(it->table);
            for (auto row = before.cbegin(); row != before.cend(); ++row) {
                if (!it->kept.rowsBefore.contains(row.key()))
                    it->kept.rowsBefore.insert(row.key(), row.value());
            }
        }
        if (!seen || it->kept.writtenRows.size() > kMostRowsSeen)
            it = m_watched.erase(it);
        else
            ++it;
    }
    m_writtenRows.clear();
    m_rowsBefore.clear();
    m_rowsSeen = 0;
    m_rowsLost = false;
    m_totalChanges = sqlite3_total_changes64(m_handle);
    // Read again once something is watched.
    if (!seen)
        m_fileVersions = FileVersions();
}
