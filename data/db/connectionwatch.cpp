#include "data/db/connectionwatch.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/serverlibrary.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QThread>

namespace {

bool sameDatabase(const QSqlDatabase &a, const QSqlDatabase &b)
{
    return a.driverName() == b.driverName() && a.databaseName() == b.databaseName() && a.hostName() == b.hostName()
        && a.port() == b.port();
}

}

ConnectionWatch::ConnectionWatch()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionWatch::retry);
}

// The connection a driver belongs to; empty for one that is not kept. A
// worker's own connection is known by its driver, and no connection of
// another thread is looked up (Qt refuses that with a warning).
QString ConnectionWatch::connectionOf(const QSqlDriver *driver) const
{
    if (!driver)
        return QString();
    QMutexLocker lock(&m_mutex);
    const auto own = m_threadConnections.constFind(driver);
    if (own != m_threadConnections.constEnd())
        return own.value();
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (isThreadConnection(name))
            continue;
        if (QSqlDatabase::database(name, false).driver() == driver)
            return name;
    }
    return QString();
}

bool ConnectionWatch::isThreadConnection(const QString &connection) const
{
    QMutexLocker lock(&m_mutex);
    for (const QString &name : m_threadConnections) {
        if (name == connection)
            return true;
    }
    return false;
}

void ConnectionWatch::tell(void (ConnectionWatch::*signal)())
{
    if (QThread::currentThread() == thread())
        (this->*signal)();
    else
        QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
}

void ConnectionWatch::startRetries(int ms)
{
    if (QThread::currentThread() == thread())
        m_timer.start(ms);
    else
        QMetaObject::invokeMethod(&m_timer, [this, ms] { m_timer.start(ms); }, Qt::QueuedConnection);
}

void ConnectionWatch::stopRetries()
{
    if (QThread::currentThread() == thread())
        m_timer.stop();
    else
        QMetaObject::invokeMethod(&m_timer, [this] { m_timer.stop(); }, Qt::QueuedConnection);
}

bool ConnectionWatch::isReachable() const
{
    QMutexLocker lock(&m_mutex);
    return m_lost.isEmpty();
}

bool ConnectionWatch::isWritable() const
{
    QMutexLocker lock(&m_mutex);
    return m_writable;
}

void ConnectionWatch::watchOnThisThread(const QSqlDatabase &db)
{
    ConnectionWatch *watch = instance();
    QMutexLocker lock(&watch->m_mutex);
    watch->m_threadConnections.insert(db.driver(), db.connectionName());
}

void ConnectionWatch::forgetThreadConnection(const QString &connectionName)
{
    ConnectionWatch *watch = instance();
    QMutexLocker lock(&watch->m_mutex);
    for (auto it = watch->m_threadConnections.begin(); it != watch->m_threadConnections.end();) {
        if (it.value() == connectionName)
            it = watch->m_threadConnections.erase(it);
        else
            ++it;
    }
    watch->m_lastFailures.remove(connectionName);
    watch->forget(connectionName);
}

ConnectionWatch *ConnectionWatch::instance()
{
    // Never destroyed: connections still close while the program's statics go.
    static auto *watch = new ConnectionWatch;
    return watch;
}

bool ConnectionWatch::isOpen(const QSqlDriver *driver)
{
    ConnectionWatch *watch = instance();
    QString name;
    {
        QMutexLocker lock(&watch->m_mutex);
        if (driver && driver->isOpen() && watch->m_lost.isEmpty()) {
            // A server that restarted, or ended the session, while the program
            // sat idle: found before the statement, so it costs no edit.
            if (!ServerLibrary::sessionEnded(driver))
                return true;
            name = watch->connectionOf(driver);
            lock.unlock();
            return watch->renew(name);
        }
        name = watch->connectionOf(driver);
        const auto lost = watch->m_lost.constFind(name);
        if (lost != watch->m_lost.constEnd() && lost.value() != driver)
            watch->forget(name);
        if (!watch->m_lost.contains(name))
            return driver && driver->isOpen();
        // A lost connection is closed from the event loop, as a statement of its
        // cache may still be running when the loss is noticed; until then, and
        // within a second of the last try, statements fail at once.
        if (driver->isOpen() || watch->m_lastTry.elapsed() < watch->m_firstDelay)
            return false;
        // A worker's connection lost stays lost: its work has failed.
        if (watch->isThreadConnection(name))
            return false;
    }
    return watch->reopen(name);
}

bool ConnectionWatch::isLost(const QString &connectionName)
{
    ConnectionWatch *watch = instance();
    QMutexLocker lock(&watch->m_mutex);
    return watch->m_lost.contains(connectionName);
}

bool ConnectionWatch::isLostNow(const QSqlDriver *driver)
{
    return !isOpen(driver) && isLost(instance()->connectionOf(driver));
}

void ConnectionWatch::failed(const QSqlDriver *driver, const QSqlError &error)
{
    ConnectionWatch *watch = instance();
    QMutexLocker lock(&watch->m_mutex);
    const QString name = watch->connectionOf(driver);
    if (!name.isEmpty())
        watch->m_lastFailures.insert(name, error.text());
    if (watch->m_writable && SqlDialect::isWriteRefused(SqlDialect::engineOf(QSqlDatabase::database(name, false)), error)) {
        watch->m_writable = false;
        watch->tell(&ConnectionWatch::writableChanged);
    }
    if (name.isEmpty() || watch->m_lost.contains(name))
        return;
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    const SqlDialect::Engine engine = SqlDialect::engineOf(db);
    // Another writer held the database: the edit may wait for it.
    if (SqlDialect::isBusy(engine, error))
        SqlTransaction::noteBusy(name);
    // The server driver closes itself when it finds the server gone, often
    // with an error that names no state.
    const QSqlError seen = driver->isOpen() ? error : SqlDialect::notOpenError();
    if (SqlDialect::isConnectionLost(engine, seen))
        watch->lose(db, error.type() == QSqlError::NoError ? seen : error);
    else if (engine == SqlDialect::PostgreSQL)
        SqlTransaction::restartAfterFailure(db);
}

bool ConnectionWatch::renewAfterLoss(const QSqlDriver *driver, const QSqlError &error)
{
    QString name;
    {
        QMutexLocker lock(&instance()->m_mutex);
        name = instance()->connectionOf(driver);
        if (name.isEmpty() || !instance()->isReachable() || SqlTransaction::isOpenOn(name))
            return false;
        if (SqlDialect::engineOf(QSqlDatabase::database(name, false)) != SqlDialect::PostgreSQL)
            return false;
        const QSqlError seen = driver->isOpen() ? error : SqlDialect::notOpenError();
        if (!SqlDialect::isConnectionLost(SqlDialect::PostgreSQL, seen))
            return false;
    }
    return instance()->renew(name);
}

QString ConnectionWatch::takeLastFailureText(const QString &connectionName)
{
    ConnectionWatch *watch = instance();
    QMutexLocker lock(&watch->m_mutex);
    return watch->m_lastFailures.take(connectionName);
}

void ConnectionWatch::databaseReplaced()
{
    QMutexLocker lock(&m_mutex);
    if (m_writable)
        return;
    m_writable = true;
    tell(&ConnectionWatch::writableChanged);
}

void ConnectionWatch::setRetryDelays(int first, int longest)
{
    QMutexLocker lock(&m_mutex);
    m_firstDelay = first;
    m_longestDelay = longest;
}

void ConnectionWatch::lose(const QSqlDatabase &db, const QSqlError &error)
{
    kdDebug() << "database connection lost:" << db.connectionName() << error;
    QMutexLocker lock(&m_mutex);
    const bool wasReachable = isReachable();
    // A worker's connection is lost alone: the others belong to other
    // threads and find the loss on their next statement.
    const bool worker = isThreadConnection(db.connectionName());
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name != db.connectionName() && (worker || isThreadConnection(name)))
            continue;
        const QSqlDatabase other = name == db.connectionName() ? db : QSqlDatabase::database(name, false);
        if (name != db.connectionName() && !(other.isOpen() && sameDatabase(other, db)))
            continue;
        SqlTransaction::markFailed(name);
        m_lost.insert(name, other.driver());
    }
    m_lastTry.start();
    QMetaObject::invokeMethod(this, &ConnectionWatch::closeLost, Qt::QueuedConnection);
    if (!wasReachable)
        return;
    m_delay = m_firstDelay;
    startRetries(m_delay);
    tell(&ConnectionWatch::reachableChanged);
}

// On the GUI thread; a worker closes its own connection when its work ends.
void ConnectionWatch::closeLost()
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_lost.cbegin(); it != m_lost.cend(); ++it) {
        if (isThreadConnection(it.key()))
            continue;
        QSqlDatabase db = QSqlDatabase::database(it.key(), false);
        if (db.driver() == it.value())
            db.close();
    }
}

// The open itself runs outside the lock: a server that does not answer
// keeps it waiting up to its time-out, and no other thread, nor the
// window, waits on the watch meanwhile.
bool ConnectionWatch::reopen(const QString &connection)
{
    QSqlDatabase db;
    {
        QMutexLocker lock(&m_mutex);
        m_lastTry.start();
        db = QSqlDatabase::database(connection, false);
        if (!db.isValid() || db.driver() != m_lost.value(connection)) {
            forget(connection);
            return db.isOpen();
        }
        if (SqlTransaction::isOpenOn(connection) || db.isOpen() || m_opening.contains(connection))
            return false;
        // A file that is gone or no database any more is not replaced by
        // the new empty one the driver would make.
        if (SqlDialect::engineOf(db) == SqlDialect::SQLite && !KDDBHelper::isDatabaseFile(db.databaseName()))
            return false;
        m_opening.insert(connection);
    }
    const bool opened = db.open();
    if (opened)
        SqlDialect::tuneForReads(db);
    QMutexLocker lock(&m_mutex);
    m_opening.remove(connection);
    if (!opened) {
        kdDebug() << "database connection" << connection << "not back yet";
        return false;
    }
    forget(connection);
    return true;
}

// Once, at once; when the server does not take the connection again, the
// loss is told and the timer tries on.
bool ConnectionWatch::renew(const QString &connection)
{
    QSqlDatabase db;
    {
        QMutexLocker lock(&m_mutex);
        db = QSqlDatabase::database(connection, false);
        if (!db.isValid() || m_opening.contains(connection))
            return false;
        if (SqlTransaction::isOpenOn(connection)) {
            failed(db.driver(), SqlDialect::notOpenError());
            return false;
        }
        m_opening.insert(connection);
    }
    kdDebug() << "database session ended; opening" << connection << "again";
    db.close();
    const bool opened = db.open();
    if (opened)
        SqlDialect::tuneForReads(db);
    {
        QMutexLocker lock(&m_mutex);
        m_opening.remove(connection);
    }
    if (!opened)
        lose(db, db.lastError());
    return opened;
}

void ConnectionWatch::forget(const QString &connection)
{
    QMutexLocker lock(&m_mutex);
    if (!m_lost.remove(connection) || !isReachable())
        return;
    kdDebug() << "database connection back";
    stopRetries();
    tell(&ConnectionWatch::reachableChanged);
    QMetaObject::invokeMethod(this, &ConnectionWatch::reconnected, Qt::QueuedConnection);
}

void ConnectionWatch::retry()
{
    QStringList lost;
    {
        QMutexLocker lock(&m_mutex);
        closeLost();
        for (const QString &name : m_lost.keys()) {
            if (!isThreadConnection(name))
                lost << name;
        }
    }
    for (const QString &name : qAsConst(lost))
        reopen(name);
    QMutexLocker lock(&m_mutex);
    if (isReachable())
        return;
    m_delay = qMin(m_delay * 2, m_longestDelay);
    m_timer.start(m_delay);
}
