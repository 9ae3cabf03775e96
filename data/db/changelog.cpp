/*
 * Writes a change's log rows and, if it is queued, its push-queue rows as one unit. Both public
 * functions meet in writeRows(), which drops empty uids and hands the work to
 * SqlTransaction::write(); writeNow() then runs the statements and commits.
 */
#include "data/db/changelog.h"

#include "data/db/kddbhelper.h"
#include "data/db/sqltransaction.h"
#include "data/db/syncdispatcher.h"

bool ChangeLog::write(QSqlDatabase db, const QString &changetype, const QString &table, const QStringList &uids,
                      SyncDispatcher *dispatcher, const QString &dts)
{
    // Having a dispatcher is what makes the change queued here; writeQueued() queues without one,
    // so nobody is notified.
    return writeRows(db, changetype, table, uids, dispatcher != nullptr, dispatcher, dts);
}

bool ChangeLog::writeQueued(QSqlDatabase db, const QString &changetype, const QString &table,
                            const QStringList &uids)
{
    return writeRows(db, changetype, table, uids, true, nullptr, QString());
}

bool ChangeLog::writeRows(QSqlDatabase db, const QString &changetype, const QString &table,
                          const QStringList &uids, bool queued, SyncDispatcher *dispatcher, const QString &dts)
{
    QStringList given;
    for (const QString &uid : uids) {
        if (!uid.isEmpty())
            given << uid;
    }
    if (given.isEmpty())
        return true;
    // Stamped when written, also after waiting: an exchange with a device
    // recorded meanwhile sends it the next time.
    const QString name = db.connectionName();
    // Everything is captured by value except the dispatcher, a bare pointer that must still be
    // alive when the work runs. The connection is looked up by name then, and false keeps the
    // lookup from opening it.
    return SqlTransaction::write(db, [name, changetype, table, given, queued, dispatcher, dts] {
        return writeNow(QSqlDatabase::database(name, false), changetype, table, given, queued, dispatcher, dts);
    });
}

bool ChangeLog::writeNow(QSqlDatabase db, const QString &changetype, const QString &table, const QStringList &given,
                         bool queued, SyncDispatcher *dispatcher, const QString &dts)
{
    SqlTransaction transaction(db);
    if (!transaction.isActive() || !KDDBHelper::appendSyncLogRows(db, changetype, table, given, dts))
        return false;
    // Returning before commit() leaves the log rows just appended uncommitted too.
    if (queued && !KDDBHelper::appendDispatchRows(db, changetype, table, given))
        return false;
    if (dispatcher) {
        SqlTransaction::afterCommit(
            db, [dispatcher, changetype, table, given] { dispatcher->changesQueued(changetype, table, given); });
    }
    return transaction.commit();
}
