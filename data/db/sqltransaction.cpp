#include "data/db/sqltransaction.h"

#include "data/db/connectionwatch.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/writequeue.h"

#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <sqlite3.h>

namespace {

// Qt's own wait for a file another connection holds, kept for reads.
const int kSqliteBusyMilliseconds = 5000;
// The longest an edit's commit waits for readers of another connection
// before its writes wait in the queue instead; short enough for a frame.
const int kCommitWaitMilliseconds = 50;
// The same bound for a server row another session holds.
const QString kServerBegin = QStringLiteral("BEGIN; SET LOCAL lock_timeout = '25ms'");

struct Action
{
    std::function<void()> run;
    // Registered by a write that ran in a try that then met another writer:
    // it registers again when it runs in its turn.
    bool ofWrite = false;
};

// Open scopes per connection name. A nested scope that rolls back leaves
// its half-done work inside the outer transaction, so the outer one must not
// commit it: the connection is then marked failed.
struct ConnectionState
{
    int depth = 0;
    bool failed = false;
    // Run after the outermost commit, dropped on a rollback.
    QVector<Action> afterCommit;
    // An edit on the connection whose edits may wait: its writes are kept
    // as they run, so that they can wait in the queue when a statement
    // meets another writer.
    bool keepsWrites = false;
    // The writes are kept and not run: they go to the queue at the commit.
    bool waiting = false;
    // An edit that waited runs its writes now.
    bool replaying = false;
    // The last failed statement met another writer.
    bool busy = false;
    int inWrite = 0;
    QVector<std::function<bool()>> writes;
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

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Runs sql with the file's wait for other connections set to ms meanwhile.
bool execWaiting(const QSqlDatabase &db, const QString &sql, int ms, QSqlError *error)
{
    sqlite3 *handle = sqliteHandle(db);
    if (handle)
        sqlite3_busy_timeout(handle, ms);
    QSqlQuery query(db);
    const bool ok = query.exec(sql);
    if (handle)
        sqlite3_busy_timeout(handle, kSqliteBusyMilliseconds);
    *error = query.lastError();
    return ok;
}

// An edit that may wait takes the file's write lock at once or learns that
// another writer holds it; on the server it waits a moment at most for a
// row another session holds.
bool beginOn(QSqlDatabase db, bool mayWait, QSqlError *error, bool *busy)
{
    bool ok = false;
    if (!mayWait) {
        ok = db.transaction();
        *error = db.lastError();
    } else if (SqlDialect::engineOf(db) == SqlDialect::SQLite) {
        ok = execWaiting(db, QStringLiteral("BEGIN IMMEDIATE"), 0, error);
    } else {
        QSqlQuery query(db);
        ok = query.exec(kServerBegin);
        *error = query.lastError();
    }
    *busy = !ok && SqlDialect::isBusy(SqlDialect::engineOf(db), *error);
    return ok;
}

bool commitOn(QSqlDatabase db, bool mayWait, QSqlError *error)
{
    if (mayWait && SqlDialect::engineOf(db) == SqlDialect::SQLite)
        return execWaiting(db, QStringLiteral("COMMIT"), kCommitWaitMilliseconds, error);
    const bool ok = db.commit();
    *error = db.lastError();
    return ok;
}

QVector<std::function<void()>> runnable(const QVector<Action> &actions, bool withThoseOfWrites)
{
    QVector<std::function<void()>> kept;
    for (const Action &action : actions) {
        if (withThoseOfWrites || !action.ofWrite)
            kept.append(action.run);
    }
    return kept;
}

void runAll(const QVector<std::function<void()>> &actions)
{
    // An action may open a transaction of its own.
    for (const auto &action : actions)
        action();
}

} // namespace

SqlTransaction::SqlTransaction(QSqlDatabase db, Kind kind)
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
    m_active = beginOutermost(kind);
}

bool SqlTransaction::beginOutermost(Kind kind)
{
    const QString name = m_db.connectionName();
    const bool queued = WriteQueue::queues(m_db);
    // Edits are written in the order made: nothing goes before those that wait.
    if (queued && !WriteQueue::isEmpty() && !WriteQueue::instance()->flush()) {
        if (kind == Bulk) {
            kdDebug() << "SqlTransaction: cannot begin on" << name << ": edits wait for the database";
            return false;
        }
        beginWaiting();
        return true;
    }
    // A connection that was lost is opened again here, if it can be.
    if (!ConnectionWatch::isOpen(m_db.driver())) {
        kdDebug() << "SqlTransaction: cannot begin on" << name << ": the connection is closed";
        return false;
    }
    const bool mayWait = queued && kind == Edit;
    QSqlError error;
    bool busy = false;
    // Nothing of the work reached the server yet: a session that ended is
    // opened again once before the work is given up.
    if (!beginOn(m_db, mayWait, &error, &busy)
        && !(!busy && ConnectionWatch::renewAfterLoss(m_db.driver(), error) && beginOn(m_db, mayWait, &error, &busy))) {
        if (busy && mayWait) {
            beginWaiting();
            return true;
        }
        kdDebug() << "SqlTransaction: cannot begin on" << name << error;
        ConnectionWatch::failed(m_db.driver(), error);
        return false;
    }
    {
        QMutexLocker lock(&stateMutex());
        ConnectionState &state = states()[name];
        state = ConnectionState();
        state.depth = 1;
        state.keepsWrites = mayWait;
    }
    if (mayWait)
        WriteQueue::instance()->openEdit();
    m_outermost = true;
    return true;
}

// Another writer holds the database, or edits wait already: this one waits too.
void SqlTransaction::beginWaiting()
{
    kdDebug() << "SqlTransaction: the edit on" << m_db.connectionName() << "waits for the database";
    {
        QMutexLocker lock(&stateMutex());
        ConnectionState &state = states()[m_db.connectionName()];
        state = ConnectionState();
        state.depth = 1;
        state.keepsWrites = true;
        state.waiting = true;
    }
    WriteQueue::instance()->openEdit();
    m_outermost = true;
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
    ConnectionState state;
    {
        QMutexLocker lock(&stateMutex());
        ConnectionState &open = states()[m_db.connectionName()];
        --open.depth;
        if (!m_outermost)
            return !open.failed;
        state = std::move(open);
        states().remove(m_db.connectionName());
    }
    if (state.waiting) {
        if (state.failed) {
            WriteQueue::instance()->closeEdit(false);
            return false;
        }
        WriteQueue::instance()->append(m_db.connectionName(), state.writes, runnable(state.afterCommit, false));
        return true;
    }
    bool busy = false;
    if (!state.failed && endOnConnection(true, &busy)) {
        if (state.keepsWrites)
            WriteQueue::instance()->closeEdit(true);
        runAll(runnable(state.afterCommit, true));
        return true;
    }
    endOnConnection(false);
    // A commit that found readers of another connection in its way: the
    // writes wait, to run again in their turn.
    if (state.keepsWrites && busy) {
        WriteQueue::instance()->append(m_db.connectionName(), state.writes, runnable(state.afterCommit, false));
        return true;
    }
    if (state.keepsWrites)
        WriteQueue::instance()->closeEdit(false);
    return false;
}

void SqlTransaction::rollback()
{
    if (!m_active || m_done)
        return;
    m_done = true;
    bool waiting = false;
    bool keepsWrites = false;
    {
        QMutexLocker lock(&stateMutex());
        ConnectionState &state = states()[m_db.connectionName()];
        --state.depth;
        if (!m_outermost) {
            state.failed = true;
            return;
        }
        waiting = state.waiting;
        keepsWrites = state.keepsWrites;
        states().remove(m_db.connectionName());
    }
    if (keepsWrites)
        WriteQueue::instance()->closeEdit(false);
    if (!waiting)
        endOnConnection(false);
}

// A lost connection has no transaction left to end, and a closed one
// would only be warned about. A commit that met another writer is no
// failure of the connection: busy says so.
bool SqlTransaction::endOnConnection(bool commit, bool *busy)
{
    if (!m_db.isOpen()
        || (!ConnectionWatch::instance()->isReachable() && ConnectionWatch::isLost(m_db.connectionName())))
        return false;
    QSqlError error;
    if (commit ? commitOn(m_db, WriteQueue::queues(m_db), &error) : m_db.rollback())
        return true;
    if (!commit)
        error = m_db.lastError();
    kdDebug() << (commit ? "SqlTransaction: commit failed on" : "SqlTransaction: rollback failed on")
              << m_db.connectionName() << error;
    if (busy && SqlDialect::isBusy(SqlDialect::engineOf(m_db), error)) {
        *busy = true;
        return false;
    }
    ConnectionWatch::failed(m_db.driver(), error);
    return false;
}

bool SqlTransaction::write(const QSqlDatabase &db, const std::function<bool()> &work)
{
    return write(db, work, work);
}

bool SqlTransaction::write(const QSqlDatabase &db, const std::function<bool()> &now, const std::function<bool()> &later)
{
    const QString name = db.connectionName();
    {
        QMutexLocker lock(&stateMutex());
        const auto it = states().find(name);
        const bool direct = it == states().end() || it->depth == 0 || !it->keepsWrites || it->replaying
            || it->inWrite > 0;
        if (!direct) {
            it->writes.append(later);
            if (it->waiting)
                return true;
            it->busy = false;
            ++it->inWrite;
        }
        if (direct) {
            lock.unlock();
            return now();
        }
    }
    const bool ok = now();
    bool wait = false;
    {
        QMutexLocker lock(&stateMutex());
        const auto it = states().find(name);
        if (it == states().end())
            return ok;
        --it->inWrite;
        wait = !ok && it->busy && it->depth > 0;
        if (wait) {
            it->waiting = true;
            it->failed = false;
            it->busy = false;
        }
    }
    if (!wait)
        return ok;
    kdDebug() << "SqlTransaction: another writer holds the database; the edit on" << name << "waits";
    QSqlDatabase(db).rollback();
    return true;
}

bool SqlTransaction::isWaiting(const QString &connectionName)
{
    QMutexLocker lock(&stateMutex());
    const auto it = states().constFind(connectionName);
    return it != states().constEnd() && it->depth > 0 && it->waiting;
}

void SqlTransaction::noteBusy(const QString &connectionName)
{
    QMutexLocker lock(&stateMutex());
    const auto it = states().find(connectionName);
    if (it != states().end() && it->depth > 0)
        it->busy = true;
}

SqlTransaction::Replay SqlTransaction::replay(const QSqlDatabase &db, const QVector<std::function<bool()>> &writes,
                                              const QVector<std::function<void()>> &actions)
{
    const QString name = db.connectionName();
    if (isOpenOn(name) || !ConnectionWatch::isOpen(db.driver()))
        return StillBusy;
    QSqlError error;
    bool busy = false;
    if (!beginOn(db, true, &error, &busy))
        return busy || ConnectionWatch::isLost(name) ? StillBusy : Refused;
    {
        QMutexLocker lock(&stateMutex());
        ConnectionState &state = states()[name];
        state = ConnectionState();
        state.depth = 1;
        state.replaying = true;
    }
    bool ok = true;
    for (const auto &write : writes) {
        ok = write();
        if (!ok)
            break;
    }
    ConnectionState state;
    {
        QMutexLocker lock(&stateMutex());
        state = states().take(name);
    }
    if (ok && !state.failed) {
        if (commitOn(db, true, &error)) {
            runAll(runnable(state.afterCommit, true));
            runAll(actions);
            return Written;
        }
        state.busy = SqlDialect::isBusy(SqlDialect::engineOf(db), error);
    }
    QSqlDatabase(db).rollback();
    return state.busy || ConnectionWatch::isLost(name) ? StillBusy : Refused;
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
    if (!isOpenOn(db.connectionName()) || isWaiting(db.connectionName()))
        return;
    markFailed(db.connectionName());
    bool mayWait = false;
    {
        QMutexLocker lock(&stateMutex());
        mayWait = states().value(db.connectionName()).keepsWrites;
    }
    QSqlError error;
    bool busy = false;
    // As the scope began: an edit's statements wait no longer for a row now.
    if (!db.rollback() || !beginOn(db, mayWait, &error, &busy))
        kdDebug() << "SqlTransaction: cannot begin again on" << db.connectionName() << error;
}

void SqlTransaction::afterCommit(const QSqlDatabase &db, std::function<void()> action)
{
    {
        QMutexLocker lock(&stateMutex());
        const auto it = states().find(db.connectionName());
        if (it != states().end() && it->depth > 0) {
            it->afterCommit.append({std::move(action), it->inWrite > 0 && !it->replaying});
            return;
        }
    }
    action();
}
