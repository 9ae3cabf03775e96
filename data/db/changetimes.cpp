/*
 * Finds when the database's version of a record was made, from the change log and the time its row
 * carries. ofRecord() queries the row while ofRows() takes rows already read; both end in later(),
 * which compares instants but returns the stored text.
 */
#include "data/db/changetimes.h"

#include "data/db/pushqueue.h"
#include "data/db/sqldialect.h"
#include "data/values/kdhelper.h"

#include <QSqlQuery>

namespace {

// The first value of a statement's first row; ok false when it failed.
QString firstValue(QSqlDatabase db, const QString &sql, const QVariantList &values, bool *ok)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool ran = SqlDialect::execBound(query, sql, values);
    if (ok)
        *ok = ran;
    // No row, a NULL (max() over no rows) and a failed statement all read as empty; only ok tells
    // the failure apart.
    return ran && query.next() ? query.value(0).toString() : QString();
}

}

const QString &ChangeTimes::member()
{
    static const QString name = QStringLiteral("modified_dt");
    return name;
}

QString ChangeTimes::logged(QSqlDatabase db, const QString &table, const QString &uid, bool *ok)
{
    return firstValue(db, QStringLiteral("select max(dts) from aisynclog where uid = ? and tablename = ?"),
                      {uid, table}, ok);
}

QString ChangeTimes::ofRecord(QSqlDatabase db, const QString &table, const QString &uid, bool rowKeepsTime, bool *ok)
{
    bool read = true;
    const QString edited = logged(db, table, uid, &read);
    QString arrived;
    // Only a table the cloud keeps is named in a statement.
    if (read && rowKeepsTime && PushQueue::isPushedTable(table))
        arrived = firstValue(db, QStringLiteral("select %1 from %2 where uid = ? order by id desc").arg(member(), table),
                             {uid}, &read);
    // A failed log read skips the row's query, so read stays false. A failed row query still
    // returns the logged time, so ok has to be checked first.
    if (ok)
        *ok = read;
    return later(edited, arrived);
}

QString ChangeTimes::ofRows(QSqlDatabase db, const QString &table, const QString &uid,
                            const QVector<QSqlRecord> &rows)
{
    // The last row counts, and one without the column gives an empty text.
    const QString arrived = rows.isEmpty() ? QString() : rows.constLast().value(member()).toString();
    return later(logged(db, table, uid), arrived);
}

QString ChangeTimes::later(const QString &one, const QString &other)
{
    const QDateTime first = timeOf(one);
    const QDateTime second = timeOf(other);
    if (!second.isValid())
        return first.isValid() ? one : QString();
    // On a tie the first text is returned. If only the second names a time, that one is.
    return first.isValid() && first >= second ? one : other;
}

QDateTime ChangeTimes::timeOf(const QString &stored)
{
    return KDHelper::sqlStringToUTCDateTime(stored);
}
