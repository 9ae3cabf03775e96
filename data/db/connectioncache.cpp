#include "data/db/connectioncache.h"

#include <QMutex>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

// Far more keys than the lists of one day ask for; past it the cache starts afresh.
const int kMostValues = 64;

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

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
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
        QMutexLocker locker(&registryLock());
        registry().insert(handle, cache);
    }
    if (cache->m_dataVersion != version) {
        cache->m_values.clear();
        cache->m_dataVersion = version;
    }
    return cache;
}

ConnectionCache *ConnectionCache::ofFileAsItIs(const QSqlDatabase &db)
{
    // A statement's read lock is where SQLite notices another connection's
    // commit and moves the data version on.
    sqlite3 *handle = sqliteHandle(db);
    if (handle && sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    return of(db);
}

std::any ConnectionCache::value(const QString &key) const
{
    return m_values.value(key);
}

void ConnectionCache::insert(const QString &key, std::any value)
{
    // Data read while another connection's commit came in may mix both
    // states: kept by no one, and the next look starts afresh.
    unsigned version = 0;
    if (!sqlite3_get_autocommit(m_handle) || !dataVersion(m_handle, version) || version != m_dataVersion)
        return;
    if (m_values.size() >= kMostValues)
        m_values.clear();
    m_values.insert(key, std::move(value));
}
