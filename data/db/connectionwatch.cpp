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

namespace {

// The connection a driver belongs to; empty for one that is not kept.
QString connectionOf(const QSqlDriver *driver)
{
    if (!driver)
        return QString();
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (QSqlDatabase::database(name, false).driver() == driver)
            return name;
    }
    return QString();
}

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

ConnectionWatch *ConnectionWatch::instance()
{
    // Never destroyed: connections still close while the program's statics go.
    static auto *watch = new ConnectionWatch;
    return watch;
}

bool ConnectionWatch::isOpen(const QSqlDriver *driver)
{
    ConnectionWatch *watch = instance();
    if (driver && driver->isOpen() && watch->m_lost.isEmpty()) {
        // A server that restarted, or ended the session, while the program
        // sat idle: found before the statement, so it costs no edit.
        if (!ServerLibrary::sessionEnded(driver))
            return true;
        return watch->renew(connectionOf(driver));
    }
    const QString name = connectionOf(driver);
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
    return watch->reopen(name);
}

bool ConnectionWatch::isLost(const QString &connectionName)
{
    return instance()->m_lost.contains(connectionName);
}

bool ConnectionWatch::isLostNow(const QSqlDriver *driver)
{
    return !isOpen(driver) && isLost(connectionOf(driver));
}

void ConnectionWatch::failed(const QSqlDriver *driver, const QSqlError &error)
{
    const QString name = connectionOf(driver);
    ConnectionWatch *watch = instance();
    if (!name.isEmpty())
        watch->m_lastFailures.insert(name, error.text());
    if (watch->m_writable && SqlDialect::isWriteRefused(SqlDialect::engineOf(QSqlDatabase::database(name, false)), error)) {
        watch->m_writable = false;
        emit watch->writableChanged();
    }
    if (name.isEmpty() || watch->m_lost.contains(name))
        return;
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    const SqlDialect::Engine engine = SqlDialect::engineOf(db);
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
    const QString name = connectionOf(driver);
    if (name.isEmpty() || !instance()->isReachable() || SqlTransaction::isOpenOn(name))
        return false;
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    if (SqlDialect::engineOf(db) != SqlDialect::PostgreSQL)
        return false;
    const QSqlError seen = driver->isOpen() ? error : SqlDialect::notOpenError();
    return SqlDialect::isConnectionLost(SqlDialect::PostgreSQL, seen) && instance()->renew(name);
}

QString ConnectionWatch::takeLastFailureText(const QString &connectionName)
{
    return instance()->m_lastFailures.take(connectionName);
}

void ConnectionWatch::databaseReplaced()
{
    if (m_writable)
        return;
    m_writable = true;
    emit writableChanged();
}

void ConnectionWatch::setRetryDelays(int first, int longest)
{
    m_firstDelay = first;
    m_longestDelay = longest;
}

void ConnectionWatch::lose(const QSqlDatabase &db, const QSqlError &error)
{
    kdDebug() << "database connection lost:" << db.connectionName() << error;
    const bool wasReachable = isReachable();
    for (const QString &name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase other = QSqlDatabase::database(name, false);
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
    m_timer.start(m_delay);
    emit reachableChanged();
}

void ConnectionWatch::closeLost()
{
    for (auto it = m_lost.cbegin(); it != m_lost.cend(); ++it) {
        QSqlDatabase db = QSqlDatabase::database(it.key(), false);
        if (db.driver() == it.value())
            db.close();
    }
}

bool ConnectionWatch::reopen(const QString &connection)
{
    m_lastTry.start();
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (db.isValid() && db.driver() == m_lost.value(connection)) {
        if (SqlTransaction::isOpenOn(connection) || db.isOpen())
            return false;
        // A file that is gone or no database any more is not replaced by
        // the new empty one the driver would make.
        if (SqlDialect::engineOf(db) == SqlDialect::SQLite && !KDDBHelper::isDatabaseFile(db.databaseName()))
            return false;
        if (!db.open()) {
            kdDebug() << "database connection" << connection << "not back yet";
            return false;
        }
        SqlDialect::tuneForReads(db);
    }
    forget(connection);
    return db.isOpen();
}

// Once, at once; when the server does not take the connection again, the
// loss is told and the timer tries on.
bool ConnectionWatch::renew(const QString &connection)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isValid())
        return false;
    if (SqlTransaction::isOpenOn(connection)) {
        failed(db.driver(), SqlDialect::notOpenError());
        return false;
    }
    kdDebug() << "database session ended; opening" << connection << "again";
    db.close();
    if (db.open()) {
        SqlDialect::tuneForReads(db);
        return true;
    }
    lose(db, db.lastError());
    return false;
}

void ConnectionWatch::forget(const QString &connection)
{
    if (!m_lost.remove(connection) || !isReachable())
        return;
    kdDebug() << "database connection back";
    m_timer.stop();
    emit reachableChanged();
    QMetaObject::invokeMethod(this, &ConnectionWatch::reconnected, Qt::QueuedConnection);
}

void ConnectionWatch::retry()
{
    closeLost();
    const QStringList lost = m_lost.keys();
    for (const QString &name : lost)
        reopen(name);
    if (isReachable())
        return;
    m_delay = qMin(m_delay * 2, m_longestDelay);
    m_timer.start(m_delay);
}
