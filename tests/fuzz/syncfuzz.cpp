/*
 * Runs plain SQL on the caller's connection over one fixed list of tables, either adding up their
 * row counts or emptying them in the listed order.
 */
#include "tests/fuzz/syncfuzz.h"

#include <QSqlQuery>
#include <QVariant>

namespace SyncFuzz {

namespace {
const char *const kTables[] = {"aicontexts",    "aiprojects",     "aiitems",       "aiprojectcontext",
                               "aiitemcontext", "aiitemprogress", "aiattachments", "aisync",
                               "aisynclog",     "aisyncdispatch"};
}

int rowsOf(QSqlDatabase db, const char *table)
{
    QSqlQuery query(db);
    // The query starts before its first row, so next() has to succeed before value(0) is read; -1
    // is a result no real count can give.
    if (!query.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))) || !query.next())
        return -1;
    return query.value(0).toInt();
}

int reachableRows(QSqlDatabase db)
{
    int rows = 0;
    for (const char *table : kTables)
        rows += rowsOf(db, table);
    return rows;
}

void clearReachable(QSqlDatabase db)
{
    for (const char *table : kTables)
        QSqlQuery(db).exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
}

}
