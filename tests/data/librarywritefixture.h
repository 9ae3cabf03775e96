/*
 * Runs a select with bound values and hands back its first column as strings, so a test can
 * compare a whole result in one step. The table lookup and the change-log mark both go through
 * that one helper, so a failed query turns up as an "<error>" text in the comparison and not as an
 * empty list.
 */
#pragma once

// Reading back what the library model wrote: column values and the
// change-log rows added since a mark.

#include "tests/data/projectlistfixture.h"

inline QStringList columnValues(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QStringList result;
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return {QStringLiteral("<error> ") + query.lastError().text()};
    // A null column gets its own text, since toString() alone would make it look like an empty
    // string.
    while (query.next())
        result << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
    return result;
}

inline QString valueOf(QSqlDatabase db, const QString &table, const QString &column, const QString &uid)
{
    const QStringList values
        = columnValues(db, QStringLiteral("select %1 from %2 where uid=?").arg(column, table), {uid});
    return values.value(0, QStringLiteral("<none>"));
}

// Change-log rows as "changetype table uid", in writing order.
class SyncLogMark
{
public:
    explicit SyncLogMark(QSqlDatabase db)
        : m_db(db)
        , m_before(rows().size())
    {
    }

    QStringList rows() const
    {
        return columnValues(m_db, QStringLiteral("select changetype || ' ' || tablename || ' ' || uid "
                                                 "from aisynclog order by id"));
    }

    QStringList added() const { return rows().mid(m_before); }

private:
    // Must stay declared before m_before: members are initialised in this order, and m_before is
    // computed by rows(), which reads m_db.
    QSqlDatabase m_db;
    int m_before;
};
