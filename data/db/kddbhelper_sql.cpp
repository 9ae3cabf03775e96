/*
 * Runs SQL for the rest of the program with every value bound, and writes the change-log and
 * push-queue rows. A single log or queue row goes through a kept statement, several go as one
 * bound list through runListed, which the listed inserts and updates share; insertRows instead
 * repeats a tuple of placeholders. Only runSQLWithSyncLog opens a transaction here, so after a
 * failed batch the rows of earlier batches stay until the caller rolls back. The value queries at
 * the end read column 0 on MASTER through firstColumn.
 */
#include "data/db/kddbhelper.h"

#include "data/db/changelog.h"
#include "data/db/kddebugstream.h"
#include "data/db/keptstatement.h"
#include "data/db/sqldialect.h"
#include "data/values/kdhelper.h"
#include "data/db/sqltransaction.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

namespace {

// Qt hands SQLite its placeholders by name, and SQLite looks each name up
// in a list: a statement's parse grows with the square of its values, so a
// few hundred values a statement cost least.
const int kValuesPerStatement = 200;

// The text count times, joined by ", ", after the start.
QString repeatJoined(const QString &text, int count, const QString &start)
{
    // The start gets no separator and nothing closes the text: "?" three times after "(" gives
    // "(?, ?, ?", and the caller adds the bracket. A count of 0 gives the start alone.
    QString joined = start;
    for (int i = 0; i < count; ++i)
        joined += (i == 0 ? QString() : QStringLiteral(", ")) + text;
    return joined;
}

// One empty part is enough for runSQLWithSyncLog to skip the log row and still commit the
// statement.
bool allGiven(const QString &changetype, const QString &table, const QString &uid)
{
    return !changetype.isEmpty() && !table.isEmpty() && !uid.isEmpty();
}

// Column 0 of up to maxRows rows (all when negative); empty when the read
// failed.
QVariantList firstColumn(QSqlQuery &query, const QString &sql, const QVariantList &values, int maxRows)
{
    // Has to be set before the statement runs; rows are read once from first to last, so the
    // driver need not keep them for going back.
    query.setForwardOnly(true);
    QVariantList rows;
    if (SqlDialect::execBound(query, sql, values)) {
        // The size is tested before next(), so a limit of 1 never fetches a second row.
        while ((maxRows < 0 || rows.size() < maxRows) && query.next())
            rows << query.value(0);
    }
    return rows;
}

// The statement once, then one list of count entries a run, made by
// listOf(first, count).
bool runListed(QSqlDatabase db, const QString &sql, const QVariantList &shared, int count,
               const std::function<bool(int, int, QVariant &)> &listOf)
{
    // The list is one bound value whatever its length, so the text stays the same and one prepare
    // serves all runs. 2500 entries make three runs, starting at 0, 1000 and 2000, the last with
    // 500 entries. With a count of 0 nothing is prepared or run and the result is true.
    QSqlQuery query(db);
    if (count > 0 && !SqlDialect::prepare(query, sql)) {
        kdDebug() << "SQL failed: " << sql << " " << query.lastError();
        return false;
    }
    for (int first = 0; first < count; first += KDDBHelper::listedRowsPerStatement) {
        QVariant list;
        if (!listOf(first, qMin(KDDBHelper::listedRowsPerStatement, count - first), list)) {
            kdDebug() << "SQL refused: a value no list carries for " << sql;
            return false;
        }
        // Binding is by position and starts over for each run: the shared values come first and
        // the list last, so in the SQL text every shared "?" has to stand before the list's
        // source.
        for (const QVariant &value : shared)
            query.addBindValue(value);
        query.addBindValue(list);
        if (!SqlDialect::exec(query)) {
            kdDebug() << "SQL failed: " << sql << " " << query.lastError();
            return false;
        }
    }
    return true;
}

bool runListedRows(QSqlDatabase db, const QString &sql, const QVariantList &shared, const QVector<QVariantList> &rows)
{
    // The rows are captured by reference, which holds because runListed calls the function only
    // before it returns.
    return runListed(db, sql, shared, rows.size(), [&rows](int first, int count, QVariant &list) {
        return SqlDialect::rowListValue(rows.mid(first, count), list);
    });
}

QString listedInsert(const QString &insertSelect, const QString &source)
{
    // The source is appended after the select's columns, so insertSelect must end there, with no
    // "from" or "where" of its own. Without the order by r.key the engine would be free to add the
    // rows in another order than the list's.
    return insertSelect + QStringLiteral(" from ") + source + QStringLiteral(" order by r.key");
}

QVariantList toVariants(const QStringList &texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values << text;
    return values;
}

// A NULL becomes an empty text rather than being dropped, so the list has one entry per row read.
QStringList toStrings(const QVariantList &values)
{
    QStringList list;
    list.reserve(values.size());
    for (const QVariant &value : values)
        list << value.toString();
    return list;
}

}

// The handle can be closed, or invalid when no connection has that name; callers then notice it by
// their statement failing.
QSqlDatabase KDDBHelper::masterDatabase()
{
    // Not opened here: a lost connection comes back through the connection
    // watch, at most once a second, rather than at every look-up.
    return QSqlDatabase::database(masterConnectionName(), false);
}

bool KDDBHelper::runSQLNoLog(const QString &sql, const QVariantList &values)
{
    return runSQLOnDatabase(sql, masterDatabase(), values);
}

// The query ends with this call, so rows a select would return are lost; it suits statements where
// only success counts. The database parameter is a handle, and its copies share one connection.
bool KDDBHelper::runSQLOnDatabase(const QString &sql, QSqlDatabase db, const QVariantList &values)
{
    QSqlQuery query(db);
    return SqlDialect::execBound(query, sql, values);
}

bool KDDBHelper::runSQLWithSyncLog(const QString &sql, const QString &changetype, const QString &table,
                                   const QString &uid, const QVariantList &values)
{
    QSqlDatabase db = masterDatabase();
    SqlTransaction transaction(db);
    if (!transaction.isActive() || !runSQLOnDatabase(sql, db, values))
        return false;
    // A change without its log row would never reach a sync partner, so the
    // change is only kept together with its row.
    if (allGiven(changetype, table, uid) && !appendSyncLogRow(db, changetype, table, uid))
        return false;
    return transaction.commit();
}

bool KDDBHelper::addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                  const QString &UID, QSqlDatabase db)
{
    return ChangeLog::writeQueued(db, changetype, table, {UID});
}

// The values follow the column order, uid before changetype, which is not the order of the
// parameters.
bool KDDBHelper::appendSyncLogRow(QSqlDatabase db, const QString &changetype, const QString &table,
                                  const QString &uid, const QString &dts)
{
    return KeptStatement::run(
        db, QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) values (?, ?, ?, ?)"),
        {uid, changetype, table, dts.isEmpty() ? currentSyncLogTimestamp() : dts});
}

QVariant KDDBHelper::parentLinkValue(const QString &parentUID)
{
    // A null QString would be bound as NULL.
    return parentUID.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(parentUID);
}

bool KDDBHelper::appendSyncLogRows(QSqlDatabase db, const QString &changetype, const QString &table,
                                   const QStringList &uids, const QString &dts)
{
    // Empty uids are dropped, repeated ones are kept: "a", "", "b", "a" gives three rows. When
    // none is left, the list insert below has nothing to run and returns true.
    QStringList given;
    for (const QString &uid : uids) {
        if (!uid.isEmpty())
            given << uid;
    }
    if (given.size() == 1)
        return appendSyncLogRow(db, changetype, table, given.constFirst(), dts);
    // Taken once before the insert, so all rows of the call carry the same stamp.
    const QString stamp = dts.isEmpty() ? currentSyncLogTimestamp() : dts;
    const QString insert
        = QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) select r.value, ?, ?, ?");
    return insertListedValues(db, insert, {changetype, table, stamp}, toVariants(given));
}

bool KDDBHelper::insertRows(QSqlDatabase db, const QString &insertHead, const QVector<QVariantList> &rows)
{
    QSqlQuery query(db);
    return insertRows(query, insertHead, rows);
}

bool KDDBHelper::insertRows(QSqlQuery &query, const QString &insertHead, const QVector<QVariantList> &rows)
{
    if (rows.isEmpty())
        return true;
    // The first row sets the width for all, so a row of another width would not fit the
    // placeholders. The lower bound of 1 keeps the division below from dividing by zero.
    const int width = qMax(1, int(rows.constFirst().size()));
    // Whole rows only: a width of 7 gives 28 rows and 196 values a statement, and a width above
    // 200 still gives one row. 70 such rows go as 28, 28 and 14, with a prepare for the first and
    // the last batch.
    const int rowsPerStatement = qMax(1, kValuesPerStatement / width);
    const QString tuple = repeatJoined(QStringLiteral("?"), width, QStringLiteral("(")) + QLatin1Char(')');
    int prepared = 0;
    for (int first = 0; first < rows.size(); first += rowsPerStatement) {
        const int count = qMin(rowsPerStatement, rows.size() - first);
        if (count != prepared) {
            const QString sql = insertHead + repeatJoined(tuple, count, QString());
            // Compares with what the query held before this call, so a caller that passes 28 rows
            // of the same width each time prepares once.
            if (query.lastQuery() != sql && !SqlDialect::prepare(query, sql)) {
                kdDebug() << "SQL failed: " << insertHead << " " << query.lastError();
                return false;
            }
            prepared = count;
        }
        for (int row = first; row < first + count; ++row) {
            for (const QVariant &value : rows.at(row))
                query.addBindValue(SqlDialect::storedValue(value));
        }
        if (!SqlDialect::execStored(query)) {
            kdDebug() << "SQL failed: " << insertHead << " " << query.lastError();
            return false;
        }
    }
    return true;
}

bool KDDBHelper::insertListedRows(QSqlDatabase db, const QString &insertSelect, const QVariantList &shared,
                                  const QVector<QVariantList> &rows)
{
    const QString sql = listedInsert(insertSelect, SqlDialect::rowListSource(SqlDialect::engineOf(db)));
    return runListedRows(db, sql, shared, rows);
}

bool KDDBHelper::insertListedValues(QSqlDatabase db, const QString &insertSelect, const QVariantList &shared,
                                    const QVariantList &values)
{
    const QString sql = listedInsert(insertSelect, SqlDialect::valueListSource(SqlDialect::engineOf(db)));
    return runListed(db, sql, shared, values.size(), [&values](int first, int count, QVariant &list) {
        return SqlDialect::valueListValue(values.mid(first, count), list);
    });
}

// The list's source replaces "%1", and since the list is bound last, the "?" of the shared values
// belong before "%1" in the text.
bool KDDBHelper::updateListedRows(QSqlDatabase db, const QString &update, const QVariantList &shared,
                                  const QVector<QVariantList> &rows)
{
    return runListedRows(db, update.arg(SqlDialect::rowListSource(SqlDialect::engineOf(db))), shared, rows);
}

bool KDDBHelper::appendDispatchRow(QSqlDatabase db, const QString &action, const QString &table,
                                   const QString &uid)
{
    const QString insert = QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)");
    return KeptStatement::run(db, insert, {action, table, uid});
}

// Unlike appendSyncLogRows, this keeps empty uids, so each entry gets a row. An empty list writes
// nothing and returns true.
bool KDDBHelper::appendDispatchRows(QSqlDatabase db, const QString &action, const QString &table,
                                    const QStringList &uids)
{
    if (uids.size() == 1)
        return appendDispatchRow(db, action, table, uids.constFirst());
    const QString insert = QStringLiteral("insert into aisyncdispatch (action, tablename, uid) select ?, ?, r.value");
    return insertListedValues(db, insert, {action, table}, toVariants(uids));
}

// In UTC, so stamps taken under different local time zones can be compared.
QString KDDBHelper::currentSyncLogTimestamp()
{
    return KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
}

// An invalid QVariant means no row or a failed read, which look alike here; a NULL in the row
// comes back as a valid but null value.
QVariant KDDBHelper::getValueForSQL(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(masterDatabase());
    const QVariantList rows = firstColumn(query, sql, values, 1);
    return rows.isEmpty() ? QVariant() : rows.constFirst();
}

QStringList KDDBHelper::getSQLListNoLog(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(masterDatabase());
    return toStrings(firstColumn(query, sql, values, -1));
}

QStringList KDDBHelper::getSQLStringList(const QString &sql, const QVariantList &values)
{
    // Declared here rather than inside firstColumn so that its state and last error can still be
    // read after the rows are taken.
    QSqlQuery query(masterDatabase());
    const QStringList list = toStrings(firstColumn(query, sql, values, -1));
    kdDebug() << "getSQLStringList: " << sql << " active: " << (query.isActive() ? "yes" : "no")
              << " rows affected: " << query.numRowsAffected();
    if (!query.lastError().driverText().isEmpty())
        kdDebug() << "driver error: " << query.lastError().driverText()
                  << " database error: " << query.lastError().databaseText();
    return list;
}
