#pragma once

#include <QSqlDatabase>

#include <functional>

// Scoped transaction: rolled back unless commit() succeeded. Nested scopes on
// the same connection join the outer one, so helpers that need a
// transaction can be called from callers that already hold one. A nested
// scope that ends without commit leaves the outer one unable to commit.
class SqlTransaction
{
public:
    explicit SqlTransaction(QSqlDatabase db);
    ~SqlTransaction();

    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool isActive() const { return m_active; }
    // True when the work is committed (or, when nested, left to the outer scope).
    bool commit();
    void rollback();

    // Runs action once the work of the connection's open scopes is
    // committed, and never if it is rolled back; at once when no scope is
    // open. What others must hear of a change waits for its commit.
    static void afterCommit(const QSqlDatabase &db, std::function<void()> action);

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
    bool endOnConnection(bool commit);

    QSqlDatabase m_db;
    bool m_active = false;
    bool m_outermost = false;
    bool m_done = false;
};
