/*
 * Reads and empties aisyncdispatch for the push chain: head yields the oldest row, removeConfirmed
 * deletes what that row's push covered, and setAside makes head and count pass over a row. The ids
 * set aside live in the object alone; the static functions work on the table and take no notice of
 * them. Values are bound, while table names, which cannot be, enter a statement only after
 * isPushedTable accepts them.
 */
#include "data/db/pushqueue.h"

#include "data/db/kddbhelper.h"
#include "data/db/paddedcolumns.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");

bool isInsertOrUpdate(const QString &action)
{
    return action == kInsert || action == kUpdate;
}

}

const QStringList &PushQueue::pushedTables()
{
    static const QStringList tables = {
        QStringLiteral("aiprojects"),        QStringLiteral("aicontexts"),       QStringLiteral("aiitemcontext"),
        QStringLiteral("aiprojectcontext"),  QStringLiteral("aiattachments"),    QStringLiteral("aiitems"),
        QStringLiteral("aiitemsorting"),     QStringLiteral("aiitemprogress"),   QStringLiteral("aiitemdependencies"),
        QStringLiteral("aikanbanstreams"),   QStringLiteral("aikanbanstreamsorting"), QStringLiteral("aisyncmembers"),
    };
    return tables;
}

// Adds one value per placeholder, so ids 7 and 9 give "(?, ?)" and two values. The clause brings
// its own "where", so the statement before it must have none. An empty set yields no clause, as
// PostgreSQL rejects "in ()". setAside caps the list at 500.
QString PushQueue::asideClause(QVariantList &values) const
{
    if (m_aside.isEmpty())
        return QString();
    QStringList marks;
    for (qint64 id : m_aside) {
        marks << QStringLiteral("?");
        values << id;
    }
    return QStringLiteral(" where id not in (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

PushQueue::Row PushQueue::head(QSqlDatabase db) const
{
    QVariantList values;
    // The subquery takes max(id) over the whole table, rows set aside included, in the same
    // statement as the row: with a second query, a change queued in between would count as already
    // sent.
    const QString sql =
        QStringLiteral("select id, action, tablename, uid, (select max(id) from aisyncdispatch) from aisyncdispatch")
        + asideClause(values) + QStringLiteral(" order by id asc limit 1");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Row row;
    if (SqlDialect::execBound(query, sql, values) && query.next()) {
        row.id = query.value(0).toLongLong();
        row.action = query.value(1).toString();
        row.table = query.value(2).toString();
        row.uid = query.value(3).toString();
        row.lastQueuedId = query.value(4).toLongLong();
    }
    return row;
}

int PushQueue::count(QSqlDatabase db) const
{
    QVariantList values;
    const QString sql = QStringLiteral("select count(*) from aisyncdispatch") + asideClause(values);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (SqlDialect::execBound(query, sql, values) && query.next())
        return query.value(0).toInt();
    return 0;
}

bool PushQueue::removeConfirmed(QSqlDatabase db, const Row &row) const
{
    QString sql = QStringLiteral("delete from aisyncdispatch where tablename = ? and uid = ?");
    QVariantList values{row.table, row.uid};
    // A queue row names a record but holds none of its columns, so one push of the record's
    // present state covers its inserts and updates alike. A DELETE queued for the same uid stays.
    if (isInsertOrUpdate(row.action)) {
        sql += QStringLiteral(" and action in (?, ?)");
        values << kInsert << kUpdate;
    } else {
        sql += QStringLiteral(" and action = ?");
        values << row.action;
    }
    // With lastQueuedId 6, rows 4 and 6 of the record go and an update queued as 7 during the push
    // stays. At -1 there is no upper bound.
    if (row.lastQueuedId >= 0) {
        sql += QStringLiteral(" and id <= ?");
        values << row.lastQueuedId;
    }
    return KDDBHelper::runSQLOnDatabase(sql, db, values);
}

bool PushQueue::dropChanges(QSqlDatabase db, const QString &table, const QString &uid)
{
    // lastQueuedId stays -1, so the record's inserts and updates go whatever their id, those set
    // aside elsewhere too.
    Row change;
    change.action = kUpdate;
    change.table = table;
    change.uid = uid;
    return PushQueue().removeConfirmed(db, change);
}

bool PushQueue::setAside(qint64 id)
{
    // An id already held is accepted even at the limit, as the set does not grow. A refused id is
    // not stored, so head returns that row again.
    if (m_aside.size() >= kMaxAside && !m_aside.contains(id))
        return false;
    m_aside.insert(id);
    return true;
}

bool PushQueue::isPushedTable(const QString &table)
{
    return pushedTables().contains(table);
}

QVector<QSqlRecord> PushQueue::recordRows(QSqlDatabase db, const QString &table, const QString &uid)
{
    QVector<QSqlRecord> rows;
    if (!isPushedTable(table))
        return rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed read gives the same empty list as a missing record.
    if (!SqlDialect::execBound(query, QStringLiteral("select * from %1 where uid = ?").arg(table), {uid}))
        return rows;
    while (query.next()) {
        QSqlRecord row = query.record();
        PaddedColumns::unpad(table, row);
        rows << row;
    }
    return rows;
}

bool PushQueue::isQueued(QSqlDatabase db, const QString &table, const QString &uid)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("select count(*) from aisyncdispatch where tablename = ? and uid = ?");
    if (!SqlDialect::execBound(query, sql, {table, uid}) || !query.next())
        return true;
    return query.value(0).toInt() > 0;
}

bool PushQueue::queueAllRecords(QSqlDatabase db, const QStringList &tables, const std::function<void()> &ended)
{
    // The transaction lives inside the helper, so its scope is over before ended is registered,
    // which happens after a failure too.
    const bool queued = queueAllRecordsOf(db, tables);
    if (ended)
        SqlTransaction::afterCommit(db, ended);
    return queued;
}

bool PushQueue::queueAllRecordsOf(QSqlDatabase db, const QStringList &tables)
{
    // Every name is checked before the first write.
    for (const QString &table : tables) {
        if (!isPushedTable(table))
            return false;
    }
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (!transaction.isActive())
        return false;
    const QString sql =
        QStringLiteral("insert into aisyncdispatch (action, tablename, uid) select ?, ?, uid from %1 order by id");
    for (const QString &table : tables) {
        if (!KDDBHelper::runSQLOnDatabase(sql.arg(table), db, {kInsert, table}))
            return false;
    }
    return transaction.commit();
}

bool PushQueue::clear(QSqlDatabase db)
{
    return KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisyncdispatch"), db);
}
