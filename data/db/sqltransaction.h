#pragma once

#include <QSqlDatabase>
#include <QVector>

#include <functional>

// Scoped transaction: rolled back unless commit() succeeded. Nested scopes on
// the same connection join the outer one, so helpers that need a
// transaction can be called from callers that already hold one. A nested
// scope that ends without commit leaves the outer one unable to commit.
//
// On the connection whose edits may wait (WriteQueue::queues) a user's
// edit never waits in the window for another writer: when another
// connection or program holds the database, or edits wait already, the
// scope keeps its writes (write() and the row statements run in it) and
// hands them to the write queue at its commit, which writes them in order
// once the database takes them. The caller goes on as if they were stored.
// Bulk work (an import, a schema change) runs now or not at all.
class SqlTransaction
{
public:
    enum Kind { Edit, Bulk };
    enum Replay { Written, StillBusy, Refused };

    explicit SqlTransaction(QSqlDatabase db, Kind kind = Edit);
    ~SqlTransaction();

    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool isActive() const { return m_active; }
    // True when the work is committed (or, when nested, left to the outer
    // scope, or kept for the write queue).
    bool commit();
    void rollback();

    // Runs action once the work of the connection's open scopes is
    // committed, and never if it is rolled back; at once when no scope is
    // open. What others must hear of a change waits for its commit, also
    // when the change waits for the database.
    static void afterCommit(const QSqlDatabase &db, std::function<void()> action);

    // A write of the open scope that reads what it changes: run now, or
    // kept and run in its turn when the scope's writes wait. It must read
    // and write through the connection alone, touching no object that may
    // be gone by then. Without an open scope it runs now.
    static bool write(const QSqlDatabase &db, const std::function<bool()> &work);
    // The same where the write runs now on objects of its caller (now)
    // and in its turn on its own (later).
    static bool write(const QSqlDatabase &db, const std::function<bool()> &now, const std::function<bool()> &later);
    // True while the connection's open scope keeps its writes for later.
    static bool isWaiting(const QString &connectionName);
    // A statement failed because another writer held what it needed.
    static void noteBusy(const QString &connectionName);
    // One edit that waited, in a transaction of its own: its writes in
    // order, then its actions.
    static Replay replay(const QSqlDatabase &db, const QVector<std::function<bool()>> &writes,
                         const QVector<std::function<void()>> &actions);

    // True while a scope is open on the connection.
    static bool isOpenOn(const QString &connectionName);
    // The open scopes of the connection end without a commit.
    static void markFailed(const QString &connectionName);
    // After a failed statement inside a server transaction: its scopes end
    // without a commit, and the transaction is rolled back and begun again
    // at once, so that the rest of the scope runs in a transaction the
    // server still takes statements in (freeing a prepared statement among
    // them) and that is rolled back at its end.
    static void restartAfterFailure(QSqlDatabase db);

private:
    bool beginOutermost(Kind kind);
    void beginWaiting();
    bool endOnConnection(bool commit, bool *busy = nullptr);

    QSqlDatabase m_db;
    bool m_active = false;
    bool m_outermost = false;
    bool m_done = false;
};
