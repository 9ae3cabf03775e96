/*
 * Brings an existing database up to the current schema by running numbered steps, each in its own
 * transaction. fixupDB makes sure the configuration table exists, reads the stored version from
 * it, and runs the steps with a higher number in ascending order. A step is a list of guarded
 * changes: applyChange asks whether the column or table is missing and runs the DDL if so, or
 * hands a column to one of the two conversions. Both conversions go through rewriteColumn, which
 * selects the values still in the old form and updates them by row id. Later steps build on tables
 * and columns from earlier ones, so their order matters.
 */
#include "data/db/dbhandler.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlError>
#include <QSqlQuery>

#include <functional>

namespace {

// Key of the version entry in the configuration table: fixupDB reads it once, and runStep writes
// it at the end of a step.
const QString kVersionKey = QStringLiteral("database.tables.version");

using Table = DBHandler::SchemaTable;

// One guarded change of an upgrade step. Statements are DDL in SQLite's words.
struct Change
{
    // The two Missing kinds are guards for the DDL in statements. The two Convert kinds have no
    // guard, because the conversion's own WHERE condition picks the rows that still need work.
    enum Kind { ColumnMissing, TableMissing, ConvertDates, ConvertDurations };
    Kind kind;
    QString table;
    QString column; // the guard's column, or the column to convert
    // Run in list order, so a column must be added before the index that uses it. Stays empty for
    // the Convert kinds.
    QStringList statements;
};

struct Step
{
    // The version the database has once all the changes are in, not the one it starts from.
    int version;
    QVector<Change> changes;
};

// The name must be one that schemaTable knows. The pointer is dereferenced right after the assert,
// and release builds drop the assert.
const Table &schema(const QString &name)
{
    const Table *table = DBHandler::schemaTable(name);
    Q_ASSERT(table);
    return *table;
}

// The create statement comes first because the index statements refer to the table.
QStringList tableStatements(const Table &table)
{
    QStringList statements{table.createStatement()};
    for (const DBHandler::SchemaIndex &index : table.indexes)
        statements << table.indexStatement(index);
    return statements;
}

// Takes the index from the current schema table by exact, case-sensitive name. Renaming or
// removing an index there therefore means adapting the steps that ask for it here.
QString indexStatement(const QString &tableName, const QString &indexName)
{
    const Table &table = schema(tableName);
    for (const DBHandler::SchemaIndex &index : table.indexes) {
        if (index.name == indexName)
            return table.indexStatement(index);
    }
    Q_ASSERT_X(false, "indexStatement", qPrintable(indexName));
    return QString();
}

// Both parts go into one arg() call, which replaces in a single pass, so a percent sign in the
// definition is not taken for a placeholder.
QString addColumn(const QString &table, const QString &definition)
{
    return QStringLiteral("alter table %1 add %2").arg(table, definition);
}

// One guard column decides over the whole statement list. Where a change adds several columns,
// finding the guard column skips the others too.
Change columnMissing(const QString &table, const QString &column, const QStringList &statements)
{
    return {Change::ColumnMissing, table, column, statements};
}

Change tableMissing(const Table &table)
{
    return {Change::TableMissing, table.name, QString(), tableStatements(table)};
}

// The forms in which version 2 and version 4 first created these tables;
// later steps add the remaining columns at the end.
const Table &itemSortingVersion2()
{
    static const Table table = {
        QStringLiteral("aiitemsorting"),
        {QStringLiteral("id integer not null primary key autoincrement"),
         QStringLiteral("uid varchar(200)"),
         QStringLiteral("aiprojects_uid varchar(200)"),
         QStringLiteral("super_uid varchar(200)"),
         QStringLiteral("itemuid varchar(200)"),
         QStringLiteral("sorting number(9)")},
        {{QStringLiteral("aiitemsorting_manualOrder"), QStringLiteral("aiprojects_uid, super_uid, uid")}}};
    return table;
}

// Must stay without colorder: step 6 is guarded by that column and adds it together with the ASSOC
// columns and their indexes. If colorder were listed here, a database passing through step 4 would
// skip that whole change.
const Table &kanbanStreamsVersion4()
{
    static const Table table = {
        QStringLiteral("aikanbanstreams"),
        {QStringLiteral("id integer not null primary key autoincrement"),
         QStringLiteral("uid varchar(200)"),
         QStringLiteral("super_uid varchar(200)"),
         QStringLiteral("name varchar(255)"),
         QStringLiteral("custom_icon_id integer default NULL"),
         QStringLiteral("color varchar(20) default NULL"),
         QStringLiteral("status varchar(20) default NULL"),
         QStringLiteral("deleted_flag integer"),
         QStringLiteral("deleted_dt datetime default NULL"),
         QStringLiteral("comment text"),
         QStringLiteral("flagged integer"),
         QStringLiteral("created_dt datetime default NULL"),
         QStringLiteral("modified_dt datetime default NULL")},
        {{QStringLiteral("aikanbanstreams_uid"), QStringLiteral("uid")}}};
    return table;
}

// Order matters inside this list as well, since a guard is checked just before its change is
// applied and sees what the earlier changes did.
QVector<Change> changesToVersion2()
{
    const QString projects = QStringLiteral("aiprojects");
    const QString contexts = QStringLiteral("aicontexts");
    const QString items = QStringLiteral("aiitems");
    QVector<Change> changes = {
        columnMissing(projects, QStringLiteral("task_protectionlevel"),
                      {addColumn(projects, QStringLiteral("task_protectionlevel int default NULL"))}),
        columnMissing(projects, QStringLiteral("review_dt"),
                      {addColumn(projects, QStringLiteral("review_dt datetime default NULL")),
                       indexStatement(projects, QStringLiteral("aiprojects_review_dt"))}),
        columnMissing(projects, QStringLiteral("created_dt"),
                      {addColumn(projects, QStringLiteral("created_dt datetime default NULL"))}),
        columnMissing(projects, QStringLiteral("modified_dt"),
                      {addColumn(projects, QStringLiteral("modified_dt datetime default NULL"))}),
        columnMissing(projects, QStringLiteral("custom_icon_id"),
                      {addColumn(projects, QStringLiteral("custom_icon_id integer default NULL"))}),
        columnMissing(projects, QStringLiteral("defaults_behaviour"),
                      {addColumn(projects, QStringLiteral("defaults_behaviour integer default 0"))}),
        columnMissing(contexts, QStringLiteral("status"), {addColumn(contexts, QStringLiteral("status integer"))}),
        columnMissing(contexts, QStringLiteral("created_dt"),
                      {addColumn(contexts, QStringLiteral("created_dt datetime default NULL"))}),
        columnMissing(contexts, QStringLiteral("modified_dt"),
                      {addColumn(contexts, QStringLiteral("modified_dt datetime default NULL"))}),
    };
    // Index names are built from the table name, for example aiitemcontext_deleted_flag, and must
    // exist under that name in the schema.
    for (const QString &links : {QStringLiteral("aiitemcontext"), QStringLiteral("aiprojectcontext")}) {
        changes << columnMissing(links, QStringLiteral("deleted_flag"),
                                 {addColumn(links, QStringLiteral("deleted_flag int default NULL")),
                                  indexStatement(links, links + QStringLiteral("_deleted_flag"))});
    }
    // repeat_dt has to be added before the date conversion below, whose SELECT names that column
    // and would fail without it. In a column just added, the values are all NULL, so the
    // conversion finds nothing to do.
    changes << columnMissing(items, QStringLiteral("repeat_super_uid"),
                             {addColumn(items, QStringLiteral("repeat_super_uid varchar(200)"))})
            << columnMissing(items, QStringLiteral("repeat_dt"),
                             {addColumn(items, QStringLiteral("repeat_dt datetime default NULL"))});
    // Of these four only repeat_dt is added by this step; the other three must already be in the
    // table.
    for (const QString &column : {QStringLiteral("review_dt"), QStringLiteral("repeat_dt"), QStringLiteral("start_dt"),
                                  QStringLiteral("end_dt")})
        changes << Change{Change::ConvertDates, items, column, {}};
    // For aisyncdispatch and aisyncmembers the guard is the id column, although the statements
    // create the whole table; a table that has id is left as it is. The sorting table is created
    // in its version 2 form, which step 5 then extends.
    changes << Change{Change::ConvertDurations, items, QStringLiteral("duration"), {}}
            << columnMissing(QStringLiteral("aisyncdispatch"), QStringLiteral("id"),
                             tableStatements(schema(QStringLiteral("aisyncdispatch"))))
            << columnMissing(QStringLiteral("aiattachments"), QStringLiteral("informonprogress"),
                             {addColumn(QStringLiteral("aiattachments"),
                                        QStringLiteral("informonprogress varchar(200) default NULL"))})
            << columnMissing(QStringLiteral("aisyncmembers"), QStringLiteral("id"),
                             tableStatements(schema(QStringLiteral("aisyncmembers"))))
            << tableMissing(itemSortingVersion2());
    return changes;
}

// Progress entries, attachments: the same four columns and a deleted_flag index.
Change recordDatesMissing(const QString &table)
{
    return columnMissing(table, QStringLiteral("created_dt"),
                         {addColumn(table, QStringLiteral("created_dt datetime default NULL")),
                          addColumn(table, QStringLiteral("modified_dt datetime default NULL")),
                          addColumn(table, QStringLiteral("deleted_dt datetime default NULL")),
                          addColumn(table, QStringLiteral("deleted_flag int default NULL")),
                          indexStatement(table, table + QStringLiteral("_deleted_flag"))});
}

// Keep the versions ascending and append new steps at the end. fixupDB walks the list in order and
// each step overwrites the stored version, so a lower number placed later would leave the database
// marked too old. Step 5 extends the table created in step 2, and step 6 the one from step 4.
// Tables that no later step extends are taken straight from the current schema.
QVector<Step> buildUpgradeSteps()
{
    const QString progress = QStringLiteral("aiitemprogress");
    const QString sorting = QStringLiteral("aiitemsorting");
    const QString streams = QStringLiteral("aikanbanstreams");
    return {
        {2, changesToVersion2()},
        {3,
         {columnMissing(progress, QStringLiteral("itemuid"),
                        {addColumn(progress, QStringLiteral("itemuid varchar(200) default NULL")),
                         addColumn(progress, QStringLiteral("progresspercent int")),
                         indexStatement(progress, QStringLiteral("aiitemprogress_itemuid"))})}},
        {4,
         {columnMissing(QStringLiteral("aicontexts"), QStringLiteral("custom_icon_id"),
                        {addColumn(QStringLiteral("aicontexts"), QStringLiteral("custom_icon_id integer default NULL"))}),
          columnMissing(QStringLiteral("aiitems"), QStringLiteral("kanban_uid"),
                        {addColumn(QStringLiteral("aiitems"), QStringLiteral("kanban_uid varchar(200) default NULL")),
                         indexStatement(QStringLiteral("aiitems"), QStringLiteral("aiitems_kanban_uid"))}),
          recordDatesMissing(progress),
          recordDatesMissing(QStringLiteral("aiattachments")),
          tableMissing(schema(QStringLiteral("aiitemdependencies"))),
          tableMissing(kanbanStreamsVersion4())}},
        {5,
         {columnMissing(sorting, QStringLiteral("AITYPE"),
                        {addColumn(sorting, QStringLiteral("AITYPE char(1) default 'P'")),
                         addColumn(sorting, QStringLiteral("AI_FROM varchar(8)")),
                         addColumn(sorting, QStringLiteral("AI_TILL varchar(8)")),
                         indexStatement(sorting, QStringLiteral("aiitemsorting_aitype")),
                         indexStatement(sorting, QStringLiteral("aiitemsorting_AI_FROM")),
                         indexStatement(sorting, QStringLiteral("aiitemsorting_AI_TILL"))})}},
        {6,
         {columnMissing(streams, QStringLiteral("colorder"),
                        {addColumn(streams, QStringLiteral("colorder integer")),
                         addColumn(streams, QStringLiteral("ASSOC_TYPE char(1) default 'P'")),
                         addColumn(streams, QStringLiteral("ASSOC_TARGET varchar(200)")),
                         indexStatement(streams, QStringLiteral("aikanbanstreams_ASSOC_TYPE")),
                         indexStatement(streams, QStringLiteral("aikanbanstreams_ASSOC_TARGET"))})}},
        {7, {tableMissing(schema(QStringLiteral("aikanbanstreamsorting")))}},
    };
}

// Built at the first call and kept for the life of the program, so the schema is not looked up
// during static initialisation.
const QVector<Step> &upgradeSteps()
{
    static const QVector<Step> steps = buildUpgradeSteps();
    return steps;
}

// A database older than the configuration table gets it at version 1.
const Step &configStep()
{
    static const Step step = {1, {tableMissing(schema(QStringLiteral("aiconfig")))}};
    return step;
}

// The column guard also reports a table outside the schema as lacking the column, so a misspelt
// table name in a step makes the change look needed.
bool isNeeded(DBHandler &handler, QSqlDatabase db, const Change &change)
{
    switch (change.kind) {
    case Change::ColumnMissing:
        return !handler.checkTableHasColumn(db, change.table, change.column);
    case Change::TableMissing:
        return !handler.checkTableExists(db, change.table);
    case Change::ConvertDates:
    case Change::ConvertDurations:
        break;
    }
    return true;
}

// A change that is already in place counts as success. After a failing statement the rest are not
// run, and undoing the earlier ones is left to the transaction in runStep.
bool applyChange(DBHandler &handler, QSqlDatabase db, const Change &change)
{
    if (change.kind == Change::ConvertDates)
        return handler.convertDateColumnToUTC(db, change.table, change.column);
    if (change.kind == Change::ConvertDurations)
        return handler.convertDurationColumnToMinutes(db, change.table, change.column);
    if (!isNeeded(handler, db, change))
        return true;
    for (const QString &statement : change.statements) {
        if (!DBHandler::runSchemaStatement(db, statement))
            return false;
    }
    return true;
}

// All of a step or nothing: its version is recorded only with its changes.
bool runStep(DBHandler &handler, QSqlDatabase db, const Step &step)
{
    kdDebug() << "DBHandler::fixupDB: upgrading to version" << step.version;
    // Copies of a QSqlDatabase share one connection, so the work done through db below falls
    // inside this transaction. The early returns leave without commit().
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (!transaction.isActive())
        return false;
    for (const Change &change : step.changes) {
        if (!applyChange(handler, db, change)) {
            kdDebug() << "DBHandler::fixupDB: step to version" << step.version << "failed";
            return false;
        }
    }
    // The version is written before the commit, so that it belongs to the same transaction as the
    // changes. If storing it fails, commit() is not reached.
    return DBHandler::storeConfigValue(db, QString::number(step.version), kVersionKey) && transaction.commit();
}

// False for an unknown table as well as an unknown column. The comparison is case-sensitive, so
// the column must be spelt as in the schema: AITYPE, not aitype.
bool isSchemaColumn(const QString &table, const QString &column)
{
    const Table *definition = DBHandler::schemaTable(table);
    return definition && definition->columnNames().contains(column);
}

// Rewrites the selected values of one column, matched by row id, in one
// transaction. A null result leaves the value as it is. Writes no change log:
// the records do not change, only the form they are stored in.
bool rewriteColumn(QSqlDatabase db, const QString &table, const QString &column, const QString &condition,
                   const QString &pattern, const std::function<QVariant(const QString &)> &convert)
{
    // Table and column names cannot be bound as parameters and go into the SQL text, so they must
    // first be found in the schema. The pattern and the new values are bound.
    if (!isSchemaColumn(table, column)) {
        kdDebug() << "refused to rewrite" << table << column;
        return false;
    }
    // During an upgrade this opens while the transaction of runStep is still open on the same
    // connection, so SqlTransaction has to cope with nesting.
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    QSqlQuery select(db);
    select.setForwardOnly(true);
    // The inner arg() fills in each %1 of the condition, giving for example "repeat_dt IS NOT NULL
    // AND repeat_dt <> '' AND repeat_dt NOT LIKE ?". The question mark stays for the bound
    // pattern, whose percent signs thus never pass through arg().
    const QString sql = QStringLiteral("SELECT id, %1 FROM %2 WHERE %3").arg(column, table, condition.arg(column));
    kdDebug() << sql;
    if (!SqlDialect::execBound(select, sql, {pattern})) {
        kdDebug() << "failed:" << sql;
        return false;
    }
    // The new values are collected first and written after the select has been read to its end.
    // Updating rows of a table while a select on it is still stepping can make SQLite return a
    // changed row again.
    QVector<QPair<QVariant, QVariant>> rewrites;
    while (select.next()) {
        const QVariant converted = convert(select.value(1).toString());
        if (!converted.isNull())
            rewrites.append({select.value(0), converted});
    }
    const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column);
    // The values are bound in the order of the placeholders, new value first and id second, the
    // reverse of how the pair is stored. With no rows selected the loop is skipped and the empty
    // transaction is committed.
    for (const auto &rewrite : rewrites) {
        if (!KDDBHelper::runSQLOnDatabase(update, db, {rewrite.second, rewrite.first}))
            return false;
    }
    return transaction.commit();
}

}

// Accepts any table name, unlike checkTableHasColumn, which refuses names outside the schema.
bool DBHandler::checkTableExists(QSqlDatabase db, const QString &table)
{
    return SqlDialect::tableExists(db, table);
}

// False has two meanings: the column is missing, or the table is not part of the schema. Only the
// debug output tells them apart.
bool DBHandler::checkTableHasColumn(QSqlDatabase db, const QString &table, const QString &column)
{
    // Only the schema's own tables are looked into.
    if (!schemaTable(table)) {
        kdDebug() << "DBHandler::checkTableHasColumn: refused table" << table;
        return false;
    }
    return SqlDialect::hasColumn(db, table, column);
}

// Stops at the first failing step and returns false. Steps finished before it keep their recorded
// version: if a database at version 3 passes step 4 and fails in step 5, it stays at 4 and the
// next call resumes with step 5.
bool DBHandler::fixupDB(QSqlDatabase db)
{
    kdDebug() << "DBHandler::fixupDB";
    // Must come before the version is read, as that value lives in this table. A newly created
    // table records version 1, so the steps from 2 on follow.
    if (!checkTableExists(db, QStringLiteral("aiconfig")) && !runStep(*this, db, configStep()))
        return false;
    // Read once: every step compares against the version found at the start.
    const int version = getConfigValue(db, kVersionKey).toInt();
    // A version of 3 skips steps 2 and 3 and runs 4 to 7. A value that toInt() cannot read counts
    // as 0, so all steps run and their guards skip what is already there.
    for (const Step &step : upgradeSteps()) {
        if (version < step.version && !runStep(*this, db, step))
            return false;
    }
    return true;
}

// Values ending in +0000 count as converted and are not selected; NULL and empty ones are left out
// as well. Running it again is harmless to converted values as long as dateTimeToSQLString writes
// that ending.
bool DBHandler::convertDateColumnToUTC(QSqlDatabase db, const QString &table, const QString &column)
{
    kdDebug() << "DBHandler::convertDateColumnToUTC" << table << column;
    return rewriteColumn(db, table, column, QStringLiteral("%1 IS NOT NULL AND %1 <> '' AND %1 NOT LIKE ?"),
                         QStringLiteral("%+0000"), [](const QString &stored) {
                             // An empty result becomes a null QVariant, which tells rewriteColumn
                             // to keep the stored text instead of overwriting it with nothing.
                             const QString utc = KDHelper::dateTimeToSQLString(KDHelper::sqlStringToDateTime(stored));
                             return utc.isEmpty() ? QVariant() : QVariant(utc);
                         });
}

// A colon marks the old form: '1:30' is selected, while a plain '90' is not, so values already in
// minutes are not converted twice. Unlike the date conversion, the lambda has no branch that keeps
// the stored value.
bool DBHandler::convertDurationColumnToMinutes(QSqlDatabase db, const QString &table, const QString &column)
{
    kdDebug() << "DBHandler::convertDurationColumnToMinutes" << table << column;
    // The cast lets the server compare a numeric column with a text pattern.
    return rewriteColumn(db, table, column, QStringLiteral("CAST(%1 AS text) LIKE ?"), QStringLiteral("%:%"),
                         [](const QString &stored) { return QVariant(KDHelper::durationStringToMinutes(stored)); });
}
