#include "data/db/sqltransaction.h"

#include "data/db/connectionwatch.h"
#include "data/db/kddebugstream.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QVector>

namespace {

// Open scopes per connection name. A nested scope that rolls back leaves
// its half-done work inside the outer transaction, so the outer one must not
// commit it: the connection is then marked failed.
struct ConnectionState
{
    int depth = 0;
    bool failed = false;
    // Run after the outermost commit, dropped on a rollback.
    QVector<std::function<void()>> afterCommit;
};

QMutex &stateMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, ConnectionState> &states()
{
    static QHash<QString, ConnectionState> map;
    return map;
}

}

SqlTransaction::SqlTransaction(QSqlDatabase db)
    : m_db(db)
{
    const QString name = m_db.connectionName();
    {
        QMutexLocker lock(&stateMutex());
        const auto open = states().find(name);
        if (open != states().end() && open->depth > 0) {
            ++open->depth;
            m_active = true;
            return;
        }
    }
    // A connection that was lost is opened again here, if it can be.
    if (!ConnectionWatch::isOpen(m_db.driver())) {
        kdDebug() << "SqlTransaction: cannot begin on" << name << ": the connection is closed";
        return;
    }
    // Nothing of the work reached the server yet: a session that ended is
    // opened again once before the work is given up.
    if (!m_db.transaction() && !(ConnectionWatch::renewAfterLoss(m_db.driver(), m_db.lastError()) && m_db.transaction())) {
        kdDebug() << "SqlTransaction: cannot begin on" << name << m_db.lastError();
        ConnectionWatch::failed(m_db.driver(), m_db.lastError());
        return;
    }
    QMutexLocker lock(&stateMutex());
    ConnectionState &state = states()[name];
    state = ConnectionState();
    state.depth = 1;
    m_outermost = true;
    m_active = true;
}

SqlTransaction::~SqlTransaction()
{
    rollback();
}

bool SqlTransaction::commit()
{
    if (!m_active || m_done)
        return false;
    m_done = true;
    bool failed = false;
    QVector<std::function<void()>> actions;
    {
        QMutexLocker lock(&stateMutex());
        ConnectionState &state = states()[m_db.connectionName()];
        --state.depth;
        if (!m_outermost)
            return !state.failed;
        failed = state.failed;
        actions = std::move(state.afterCommit);
        states().remove(m_db.connectionName());
    }
    if (!failed && endOnConnection(true)) {
        // An action may open a transaction of its own.
        for (const auto &action : actions)
            action();
        return true;
    }
    endOnConnection(false);
    return false;
}

void SqlTransaction::rollback()
{
    if (!m_active || m_done)
        return;
    m_done = true;
    {
        QMutexLocker lock(&stateMutex());
        ConnectionState &state = states()[m_db.connectionName()];
        --state.depth;
        if (!m_outermost) {
            state.failed = true;
            return;
        }
        states().remove(m_db.connectionName());
    }
    endOnConnection(false);
}

// A lost connection has no transaction left to end, and a closed one
// would only be warned about.
bool SqlTransaction::endOnConnection(bool commit)
{
    if (!m_db.isOpen()
        || (!ConnectionWatch::instance()->isReachable() && ConnectionWatch::isLost(m_db.connectionName())))
        return false;
    if (commit ? m_db.commit() : m_db.rollback())
        return true;
    const QSqlError error = m_db.lastError();
    kdDebug() << (commit ? "SqlTransaction: commit failed on" : "SqlTransaction: rollback failed on")
              << m_db.connectionName() << error;
    ConnectionWatch::failed(m_db.driver(), error);
    return false;
}

bool SqlTransaction::isOpenOn(const QString &connectionName)
{
    QMutexLocker lock(&stateMutex());
    const auto it = states().constFind(connectionName);
    return it != states().constEnd() && it->depth > 0;
}

void SqlTransaction::markFailed(const QString &connectionName)
{
    QMutexLocker lock(&stateMutex());
    const auto it = states().find(connectionName);
    if (it != states().end() && it->depth > 0)
        it->failed = true;
}

void SqlTransaction::restartAfterFailure(QSqlDatabase db)
{
    if (!isOpenOn(db.connectionName()))
        return;
    markFailed(db.connectionName());
    if (!db.rollback() || !db.transaction())
        kdDebug() << "SqlTransaction: cannot begin again on" << db.connectionName() << db.lastError();
}

void SqlTransaction::afterCommit(const QSqlDatabase &db, std::function<void()> action)
{
    {
        QMutexLocker lock(&stateMutex());
        const auto it = states().find(db.connectionName());
        if (it != states().end() && it->depth > 0) {
            it->afterCommit.append(std::move(action));
            return;
        }
    }
    action();
}
