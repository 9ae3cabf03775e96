#include "data/db/writeback.h"

#include "data/db/sqldialect.h"
#include "platform/localfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>
#include <sqlite3.h>

namespace {

const int kWriteOutMilliseconds = 250;

// The descriptor of this process that has the file open; -1 for none.
int descriptorOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return -1;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &entry : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int fd = entry.toInt(&number);
        if (number && QFile::symLinkTarget(descriptors.filePath(entry)) == canonical)
            return fd;
    }
    return -1;
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QString mainFileOf(const QSqlDatabase &db)
{
    sqlite3 *connection = handleOf(db);
    const char *file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    return file ? QString::fromLocal8Bit(file) : QString();
}

} // namespace

WriteBack::WriteBack(const QSqlDatabase &db)
    : m_db(db)
{
    if (SqlDialect::engineOf(db) != SqlDialect::SQLite)
        return;
    const QString file = mainFileOf(db);
    if (!file.isEmpty() && LocalFileSystem::holds(file))
        m_fd = descriptorOf(file);
    if (m_fd >= 0)
        m_thread = std::thread([this] { writeOut(); });
}

WriteBack::~WriteBack()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void WriteBack::writeOut()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(kWriteOutMilliseconds), [this] { return m_ending; })) {
        lock.unlock();
        sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        ++m_writeOuts;
        lock.lock();
    }
}

void WriteBack::flushCache()
{
    if (sqlite3 *connection = m_fd >= 0 ? handleOf(m_db) : nullptr)
        sqlite3_db_cacheflush(connection);
}

void WriteBack::sync()
{
    if (m_fd >= 0)
        fdatasync(m_fd);
}
