#include "data/db/sqltransaction.h"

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
    QMutexLocker lock(&stateMutex());
    ConnectionState &state = states()[m_db.connectionName()];
    if (state.depth == 0) {
        if (!m_db.transaction()) {
            kdDebug() << "SqlTransaction: cannot begin on" << m_db.connectionName() << m_db.lastError();
            states().remove(m_db.connectionName());
            return;
        }
        m_outermost = true;
        state.failed = false;
    }
    ++state.depth;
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
    QMutexLocker lock(&stateMutex());
    ConnectionState &state = states()[m_db.connectionName()];
    --state.depth;
    if (!m_outermost)
        return !state.failed;
    const bool failed = state.failed;
    const QVector<std::function<void()>> actions = std::move(state.afterCommit);
    states().remove(m_db.connectionName());
    if (!failed && m_db.commit()) {
        // Outside the lock: an action may open a transaction of its own.
        lock.unlock();
        for (const auto &action : actions)
            action();
        return true;
    }
    if (!failed)
        kdDebug() << "SqlTransaction: commit failed on" << m_db.connectionName() << m_db.lastError();
    m_db.rollback();
    return false;
}

void SqlTransaction::rollback()
{
    if (!m_active || m_done)
        return;
    m_done = true;
    QMutexLocker lock(&stateMutex());
    ConnectionState &state = states()[m_db.connectionName()];
    --state.depth;
    if (!m_outermost) {
        state.failed = true;
        return;
    }
    states().remove(m_db.connectionName());
    if (!m_db.rollback())
        kdDebug() << "SqlTransaction: rollback failed on" << m_db.connectionName() << m_db.lastError();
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
