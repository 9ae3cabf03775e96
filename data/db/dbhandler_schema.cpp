/*
 * Defines the task database's tables and indexes as data, then creates, seeds and maintains a
 * database from that data. A new database passes through table creation, which stores a starting
 * version and runs the upgrade, and after that through the insertion of the built-in projects; the
 * opener wraps both in one transaction. A database already in use gets built-in projects put back
 * by uid and its missing indexes added. Every step works on the connection it is handed and
 * reports failure by its result, apart from the index upkeep and the two plain config accessors.
 * Statements are written in SQLite's form, and the table definitions are translated for the engine
 * in use.
 */
#include "data/db/dbhandler.h"

#include "data/db/changelog.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

namespace {

// The ckey of the aiconfig row that holds the schema version. Creation stores the starting version
// under it before any other table is made.
const QString kVersionKey = QStringLiteral("database.tables.version");
// Creation writes the version before the last upgrade step, which then
// raises it to the current one.
const QString kCreatedVersion = QStringLiteral("6");

using Table = DBHandler::SchemaTable;

// The order of the entries matters in one place: createSQLiteTablesOnConnection takes the first
// one as aiconfig and stores the version in it at once. A new table therefore goes anywhere but
// the front. The statements made from this list leave an existing table as it is, so a column
// added here reaches new databases alone; one already in use needs an upgrade step as well.
const QVector<Table> &definitions()
{
    // Each entry is the table's name, its columns and its indexes. A column is one text that
    // starts with its name, followed by a space and the type, because columnNames cuts at the
    // first space. Types and autoincrement are in SQLite's form and reach the database through
    // runSchemaStatement. The list is built on the first call and lives until the program ends, so
    // references and pointers into it stay valid.
    static const QVector<Table> tables = {
        {QStringLiteral("aiconfig"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("ckey varchar(255)"),
          QStringLiteral("value varchar(255)")},
         {{QStringLiteral("aiconfig_ckey"), QStringLiteral("ckey")}}},

        {QStringLiteral("aiprojects"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("name varchar(255)"),
          QStringLiteral("super_uid varchar(200)"),
          QStringLiteral("type character(1)"),
          QStringLiteral("colorder integer"),
          QStringLiteral("deleted_flag integer"),
          QStringLiteral("viewsettings varchar(80)"),
          QStringLiteral("defaults_behaviour integer default 0"),
          QStringLiteral("comment text"),
          QStringLiteral("priority integer"),
          QStringLiteral("flagged integer"),
          QStringLiteral("category integer"),
          QStringLiteral("delegatedto varchar(255)"),
          QStringLiteral("task_type integer"),
          QStringLiteral("task_priority integer"),
          QStringLiteral("task_owner varchar(255)"),
          QStringLiteral("task_protectionlevel int default NULL"),
          QStringLiteral("informonprogress varchar(255)"),
          QStringLiteral("protectionlevel int"),
          QStringLiteral("status integer"),
          QStringLiteral("runstatus integer"),
          QStringLiteral("review_dt datetime default NULL"),
          QStringLiteral("start_dt datetime default NULL"),
          QStringLiteral("end_dt datetime default NULL"),
          QStringLiteral("deleted_dt datetime default NULL"),
          QStringLiteral("publish_flag char(4)"),
          QStringLiteral("custom_icon_id integer default NULL"),
          QStringLiteral("created_dt datetime default NULL"),
          QStringLiteral("modified_dt datetime default NULL")},
         {{QStringLiteral("aiprojects_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiprojects_super_uid"), QStringLiteral("super_uid")},
          {QStringLiteral("aiprojects_deleted_flag"), QStringLiteral("deleted_flag")},
          {QStringLiteral("aiprojects_review_dt"), QStringLiteral("review_dt")},
          {QStringLiteral("aiprojects_flagged"), QStringLiteral("flagged")}}},

        {QStringLiteral("aiattachments"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("itemuid varchar(200)"),
          QStringLiteral("link varchar(1024)"),
          QStringLiteral("rating integer"),
          QStringLiteral("comment varchar(1024)"),
          QStringLiteral("attachment blob"),
          QStringLiteral("updatedts datetime"),
          QStringLiteral("att_type varchar(40)"),
          QStringLiteral("informonprogress varchar(200) default NULL"),
          QStringLiteral("created_dt datetime default NULL"),
          QStringLiteral("modified_dt datetime default NULL"),
          QStringLiteral("deleted_dt datetime default NULL"),
          QStringLiteral("deleted_flag int default NULL")},
         {{QStringLiteral("aiattachments_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiattachments_itemuid"), QStringLiteral("itemuid")},
          {QStringLiteral("aiattachments_deleted_flag"), QStringLiteral("deleted_flag")}}},

        {QStringLiteral("aicontexts"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("super_uid varchar(200)"),
          QStringLiteral("subject varchar(255)"),
          QStringLiteral("type character(1)"),
          QStringLiteral("custom_icon_id integer default NULL"),
          QStringLiteral("viewsettings varchar(80)"),
          QStringLiteral("status integer"),
          QStringLiteral("deleted_flag integer"),
          QStringLiteral("location_name varchar(400)"),
          QStringLiteral("location_altitude number(10,2)"),
          QStringLiteral("location_latitude number(10,2)"),
          QStringLiteral("location_longitude number(10,2)"),
          QStringLiteral("location_true_heading int"),
          QStringLiteral("location_magnetic_heading int"),
          QStringLiteral("location_street varchar(200)"),
          QStringLiteral("location_city varchar(200)"),
          QStringLiteral("location_zip varchar(10)"),
          QStringLiteral("location_country varchar(200)"),
          QStringLiteral("location_state varchar(200)"),
          QStringLiteral("adr_acronym varchar(200)"),
          QStringLiteral("adr_name varchar(100)"),
          QStringLiteral("adr_lastname varchar(100)"),
          QStringLiteral("adr_company varchar(100)"),
          QStringLiteral("adr_division varchar(100)"),
          QStringLiteral("adr_team varchar(100)"),
          QStringLiteral("adr_street varchar(200)"),
          QStringLiteral("adr_city varchar(200)"),
          QStringLiteral("adr_zip varchar(10)"),
          QStringLiteral("adr_state varchar(200)"),
          QStringLiteral("adr_country varchar(200)"),
          QStringLiteral("adr_ab_uid varchar(200)"),
          QStringLiteral("adr_ab_device varchar(200)"),
          QStringLiteral("adr_email varchar(400)"),
          QStringLiteral("adr_phone varchar(200)"),
          QStringLiteral("deleted_dt datetime default NULL"),
          QStringLiteral("comment text"),
          QStringLiteral("flagged integer"),
          QStringLiteral("created_dt datetime default NULL"),
          QStringLiteral("modified_dt datetime default NULL")},
         {{QStringLiteral("aicontexts_uid"), QStringLiteral("uid")},
          {QStringLiteral("aicontexts_super_uid"), QStringLiteral("super_uid")},
          {QStringLiteral("aicontexts_subject"), QStringLiteral("subject")}}},

        {QStringLiteral("aiitemcontext"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("itemuid varchar(200)"),
          QStringLiteral("contextuid varchar(200)"),
          QStringLiteral("type char(1)"),
          QStringLiteral("deleted_flag int default NULL")},
         {{QStringLiteral("aiitemcontext_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiitemcontext_itemuid"), QStringLiteral("itemuid")},
          {QStringLiteral("aiitemcontext_contextuid"), QStringLiteral("contextuid")},
          {QStringLiteral("aiitemcontext_type"), QStringLiteral("type")},
          {QStringLiteral("aiitemcontext_deleted_flag"), QStringLiteral("deleted_flag")}}},

        {QStringLiteral("aiitems"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("aiprojects_uid varchar(200)"),
          QStringLiteral("name varchar(255)"),
          QStringLiteral("priority integer not null default 1"),
          QStringLiteral("kanban_uid varchar(200) default NULL"),
          QStringLiteral("start_dt datetime default NULL"),
          QStringLiteral("end_dt datetime default NULL"),
          QStringLiteral("review_dt datetime default NULL"),
          QStringLiteral("repeat varchar(20)"),
          QStringLiteral("duration number(9,2)"),
          QStringLiteral("completed_dt datetime default NULL"),
          QStringLiteral("flagged integer not null default 0"),
          QStringLiteral("category integer"),
          QStringLiteral("delegatedto varchar(255)"),
          QStringLiteral("consulted varchar(255)"),
          QStringLiteral("informonprogress varchar(255)"),
          QStringLiteral("progresspercent int"),
          QStringLiteral("type character(1)"),
          QStringLiteral("super_uid varchar(200)"),
          QStringLiteral("location varchar(255)"),
          QStringLiteral("task_type integer"),
          QStringLiteral("task_owner varchar(255)"),
          QStringLiteral("task text"),
          QStringLiteral("deleted_flag integer"),
          QStringLiteral("url varchar(1024)"),
          QStringLiteral("comment text"),
          QStringLiteral("protectionlevel int"),
          QStringLiteral("created_dt datetime default NULL"),
          QStringLiteral("deleted_dt datetime default NULL"),
          QStringLiteral("repeat_super_uid varchar(200)"),
          QStringLiteral("repeat_dt datetime default NULL")},
         {{QStringLiteral("aiitems_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiitems_aiprojects_uid"), QStringLiteral("aiprojects_uid")},
          {QStringLiteral("aiitems_completed_dt"), QStringLiteral("completed_dt")},
          {QStringLiteral("aiitems_deleted_flag"), QStringLiteral("deleted_flag")},
          {QStringLiteral("aiitems_review_dt"), QStringLiteral("review_dt")},
          {QStringLiteral("aiitems_kanban_uid"), QStringLiteral("kanban_uid")}}},

        {QStringLiteral("aiitempredecessors"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("itemuid varchar(200)"),
          QStringLiteral("predecessoruid varchar(200)"),
          QStringLiteral("delay varchar(20)"),
          QStringLiteral("comment varchar(1024)")},
         {{QStringLiteral("aiitempredecessors_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiitempredecessors_itemuid"), QStringLiteral("itemuid")},
          {QStringLiteral("aiitempredecessors_predecessoruid"), QStringLiteral("predecessoruid")}}},

        {QStringLiteral("aiitemprogress"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("itemuid varchar(200)"),
          QStringLiteral("processedby varchar(200)"),
          QStringLiteral("results varchar(1024)"),
          QStringLiteral("nextsteps varchar(1024)"),
          QStringLiteral("progresspercent int"),
          QStringLiteral("entrydts datetime"),
          QStringLiteral("created_dt datetime default NULL"),
          QStringLiteral("modified_dt datetime default NULL"),
          QStringLiteral("deleted_dt datetime default NULL"),
          QStringLiteral("deleted_flag int default NULL")},
         {{QStringLiteral("aiitemprogress_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiitemprogress_itemuid"), QStringLiteral("itemuid")},
          {QStringLiteral("aiitemprogress_deleted_flag"), QStringLiteral("deleted_flag")}}},

        {QStringLiteral("aiprojectcontext"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("projectuid varchar(200)"),
          QStringLiteral("contextuid varchar(200)"),
          QStringLiteral("type char(1)"),
          QStringLiteral("deleted_flag int default NULL")},
         {{QStringLiteral("aiprojectcontext_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiprojectcontext_projectuid"), QStringLiteral("projectuid")},
          {QStringLiteral("aiprojectcontext_contextuid"), QStringLiteral("contextuid")},
          {QStringLiteral("aiprojectcontext_type"), QStringLiteral("type")},
          {QStringLiteral("aiprojectcontext_deleted_flag"), QStringLiteral("deleted_flag")}}},

        {QStringLiteral("aisync"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("syncpartner varchar(200)"),
          QStringLiteral("lastsync datetime"),
          QStringLiteral("success varchar(20)")},
         {}},

        {QStringLiteral("aisynclog"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("changetype varchar(20)"),
          QStringLiteral("tablename varchar(200)"),
          QStringLiteral("dts datetime")},
         {{QStringLiteral("aisynclog_uid"), QStringLiteral("uid")},
          {QStringLiteral("aisynclog_tablename"), QStringLiteral("tablename")},
          {QStringLiteral("aisynclog_changetype"), QStringLiteral("changetype")},
          {QStringLiteral("aisynclog_dts"), QStringLiteral("dts")}}},

        {QStringLiteral("aireminders"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("reminder_dt datetime default NULL"),
          QStringLiteral("flagged integer"),
          QStringLiteral("sleeptill datetime default NULL"),
          QStringLiteral("itemuid varchar(200)")},
         {{QStringLiteral("aireminders_uid"), QStringLiteral("uid")},
          {QStringLiteral("aireminders_reminder_dt"), QStringLiteral("reminder_dt")},
          {QStringLiteral("aireminders_flagged"), QStringLiteral("flagged")},
          {QStringLiteral("aireminders_sleeptill"), QStringLiteral("sleeptill")}}},

        {QStringLiteral("aisyncdispatch"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("action varchar(255)"),
          QStringLiteral("tablename varchar(255)"),
          QStringLiteral("uid varchar(255)")},
         {{QStringLiteral("aisyncdispatch_uid"), QStringLiteral("uid")}}},

        {QStringLiteral("aisyncmembers"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("accesstype varchar(20)"),
          QStringLiteral("accessuid varchar(200)"),
          QStringLiteral("name varchar(280)"),
          QStringLiteral("email varchar(400)"),
          QStringLiteral("status varchar(20)"),
          QStringLiteral("memberdbname varchar(200)"),
          QStringLiteral("deleted_flag int")},
         {{QStringLiteral("aisyncmembers_uid"), QStringLiteral("uid")}}},

        {QStringLiteral("aiitemsorting"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("AITYPE char(1) default 'P'"),
          QStringLiteral("aiprojects_uid varchar(200)"),
          QStringLiteral("AI_FROM varchar(8)"),
          QStringLiteral("AI_TILL varchar(8)"),
          QStringLiteral("super_uid varchar(200)"),
          QStringLiteral("itemuid varchar(200)"),
          QStringLiteral("sorting number(9)")},
         {{QStringLiteral("aiitemsorting_manualOrder"), QStringLiteral("aitype, aiprojects_uid, super_uid, uid")},
          {QStringLiteral("aiitemsorting_aitype"), QStringLiteral("AITYPE")},
          {QStringLiteral("aiitemsorting_AI_FROM"), QStringLiteral("AI_FROM")},
          {QStringLiteral("aiitemsorting_AI_TILL"), QStringLiteral("AI_TILL")}}},

        {QStringLiteral("aiitemdependencies"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("source_uid varchar(200)"),
          QStringLiteral("dest_uid varchar(200)"),
          QStringLiteral("type character(1)"),
          QStringLiteral("delay varchar(20) default NULL"),
          QStringLiteral("custom_icon_id integer default NULL"),
          QStringLiteral("deleted_flag integer"),
          QStringLiteral("deleted_dt datetime default NULL"),
          QStringLiteral("comment text"),
          QStringLiteral("flagged integer"),
          QStringLiteral("created_dt datetime default NULL"),
          QStringLiteral("modified_dt datetime default NULL")},
         {{QStringLiteral("aiitemdependencies_uid"), QStringLiteral("uid")},
          {QStringLiteral("aiitemdependencies_source_uid"), QStringLiteral("source_uid")}}},

        {QStringLiteral("aikanbanstreams"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("super_uid varchar(200)"),
          QStringLiteral("ASSOC_TYPE char(1)"),
          QStringLiteral("ASSOC_TARGET varchar(200)"),
          QStringLiteral("colorder integer"),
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
         {{QStringLiteral("aikanbanstreams_uid"), QStringLiteral("uid")},
          {QStringLiteral("aikanbanstreams_ASSOC_TYPE"), QStringLiteral("ASSOC_TYPE")},
          {QStringLiteral("aikanbanstreams_ASSOC_TARGET"), QStringLiteral("ASSOC_TARGET")}}},

        {QStringLiteral("aikanbanstreamsorting"),
         {QStringLiteral("id integer not null primary key autoincrement"),
          QStringLiteral("uid varchar(200)"),
          QStringLiteral("ASSOC_TYPE char(1) default 'P'"),
          QStringLiteral("ASSOC_TARGET varchar(200)"),
          QStringLiteral("AI_FROM varchar(8)"),
          QStringLiteral("AI_TILL varchar(8)"),
          QStringLiteral("aikanbanstreams_super_uid varchar(200)"),
          QStringLiteral("aikanbanstreams_uid varchar(200)"),
          QStringLiteral("sorting number(9)")},
         {{QStringLiteral("aikanbanstreamsorting_manualOrder"),
           QStringLiteral("ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_super_uid, aikanbanstreams_uid")},
          {QStringLiteral("aikanbanstreamsorting_ASSOC_TYPE"), QStringLiteral("ASSOC_TYPE")},
          {QStringLiteral("aikanbanstreamsorting_AI_FROM"), QStringLiteral("AI_FROM")},
          {QStringLiteral("aikanbanstreamsorting_AI_TILL"), QStringLiteral("AI_TILL")}}},
    };
    return tables;
}

// One row of aiprojects that the program itself supplies. insertBuiltInProject writes these five
// columns and no others, so the remaining ones take their column defaults, such as 0 for
// defaults_behaviour.
struct BuiltInProject
{
    // Written explicitly instead of being generated. As the primary key it can be held by one row
    // only, so an insert fails if some other project already has this id.
    int id;
    QString uid;
    QString name;
    // Has the same number as the id in each of the rows below. In ascending order -1 puts the
    // inbox ahead of positions from 0 up, while 65534 and 65535 put Completed and then Trash
    // behind all smaller ones.
    int colorder;
    // A QVariant and not a QString, so that a row can carry a typed null, which Qt binds as SQL
    // NULL.
    QVariant viewsettings;
};

// Fixed ids: the rest of the program finds these rows by uid, but the ids
// keep them apart from every generated one.
const QVector<BuiltInProject> &builtInProjects()
{
    // The uids are what the database is searched for and what builtInProjectUIDs hands out, so
    // changing one here would make existing databases look as if the row were missing. The names
    // are plain text stored in the row, not translated here.
    static const QVector<BuiltInProject> rows = {
        {-1, QStringLiteral("GLOBAL INBOX"), QStringLiteral("Inbox"), -1, QStringLiteral("2491")},
        {65535, QStringLiteral("GLOBAL DELETED"), QStringLiteral("Trash"), 65535, QVariant(QVariant::String)},
        {65534, QStringLiteral("GLOBAL COMPLETED"), QStringLiteral("Completed"), 65534, QVariant(QVariant::String)},
    };
    return rows;
}

// A project row whose column ("id" or "uid") holds value; *exists is set
// when the statement ran.
bool projectExists(QSqlDatabase db, const char *column, const QVariant &value, bool *exists)
{
    // The column name is pasted into the statement, since a name cannot be bound as a parameter;
    // callers pass one of two fixed literals. The value itself is bound. A count gives one row
    // even when nothing matches, so a missing row at next() means a failure and not an absent
    // project, and *exists then keeps what the caller put in it.
    QSqlQuery query(db);
    const QString sql = QStringLiteral("SELECT count(*) FROM aiprojects WHERE %1 = ?").arg(QLatin1String(column));
    if (!SqlDialect::execBound(query, sql, {value}) || !query.next())
        return false;
    *exists = query.value(0).toInt() > 0;
    return true;
}

// The first row of the key; false when the statement failed.
bool readConfigValue(QSqlDatabase db, const QString &key, QString *value, bool *found)
{
    // Nothing in the table definition makes ckey unique, so the order by id settles which row
    // counts when a key occurs twice: the oldest. With rows 3 = "5" and 8 = "6" for one key, the
    // answer is "5".
    QSqlQuery query(db);
    if (!SqlDialect::execBound(query, QStringLiteral("SELECT value FROM aiconfig WHERE ckey = ? ORDER BY id LIMIT 1"), {key}))
        return false;
    *found = query.next();
    // A key without a row is a success with *found false, and *value is left alone. A row whose
    // value is NULL is found and gives an empty text.
    if (*found)
        *value = query.value(0).toString();
    return true;
}

// Adds the row without looking for an existing one; insertMissingBuiltIns makes that check first.
// A uid that is already present would not stop the insert, because the uid index is not a unique
// one, whereas a taken id would.
bool insertBuiltInProject(QSqlDatabase db, const BuiltInProject &row)
{
    QSqlQuery query(db);
    return SqlDialect::execBound(query,
                     QStringLiteral("INSERT INTO aiprojects (id, uid, name, colorder, viewsettings) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {row.id, row.uid, row.name, row.colorder, row.viewsettings});
}

// A new database looks for the fixed ids; an open for the uids, which
// arriving rows could have taken away.
enum class BuiltInKey { Id, Uid };

// Inserts the built-in projects no row holds the key of; their uids are
// added to inserted.
bool insertMissingBuiltIns(QSqlDatabase db, BuiltInKey key, QStringList *inserted)
{
    // Goes through the rows one by one and stops at the first failure, with the earlier inserts
    // already made. Callers therefore run it inside a transaction and give up without a commit
    // when it returns false.
    for (const BuiltInProject &row : builtInProjects()) {
        // Reset for every row, because projectExists writes it only on success.
        bool exists = false;
        // The two keys can give different answers for one database. If a row has id 65535 but
        // another uid, the search by id calls Trash present and skips it; the search by uid calls
        // it missing and tries the insert, which then fails on the taken id.
        const bool read = key == BuiltInKey::Id ? projectExists(db, "id", row.id, &exists)
                                                : projectExists(db, "uid", row.uid, &exists);
        // A failed read must not pass for "missing": the insert that followed could add a second
        // row with the same uid.
        if (!read)
            return false;
        if (exists)
            continue;
        if (!insertBuiltInProject(db, row))
            return false;
        *inserted << row.uid;
    }
    return true;
}

}

// Joins the column texts unchanged. For aisync this gives "create table if not exists aisync (id
// integer not null primary key autoincrement, syncpartner varchar(200), lastsync datetime, success
// varchar(20))". The clause lets the statement succeed on a table that exists, without comparing
// its columns.
QString DBHandler::SchemaTable::createStatement() const
{
    return QStringLiteral("create table if not exists %1 (%2)").arg(name, columns.join(QStringLiteral(", ")));
}

// The columns are one text and may name several, as in "create index aiitemsorting_manualOrder on
// aiitemsorting (aitype, aiprojects_uid, super_uid, uid)". The lower-case aitype there matches the
// column AITYPE because unquoted names ignore case. Unlike the table statement this one has no "if
// not exists", so it is meant for an index that is not there yet.
QString DBHandler::SchemaTable::indexStatement(const SchemaIndex &index) const
{
    return QStringLiteral("create index %1 on %2 (%3)").arg(index.name, name, index.columns);
}

// Takes the text before the first space of each column: "priority integer not null default 1"
// gives "priority". The names come in table order and keep their spelling, as in AITYPE or
// ASSOC_TYPE. PostgreSQL folds unquoted names to lower case, so a comparison with names it reports
// has to ignore case.
QStringList DBHandler::SchemaTable::columnNames() const
{
    QStringList names;
    for (const QString &column : columns)
        names << column.section(QLatin1Char(' '), 0, 0);
    return names;
}

// Gives other code the same list that creation uses, by reference, so there is a single
// description of the layout to keep up to date.
const QVector<DBHandler::SchemaTable> &DBHandler::schemaTables()
{
    return definitions();
}

// The name must match in case too: "aiitems" is found, "AIITEMS" is not. The pointer leads into
// the static list, so the caller neither frees it nor needs to copy the table, but must test it
// for null when the name may be unknown.
const DBHandler::SchemaTable *DBHandler::schemaTable(const QString &name)
{
    for (const SchemaTable &table : definitions()) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

// Takes the statement in SQLite's form whatever the engine and passes it through
// SqlDialect::tableDefinition with the engine of this connection. That step is why the definitions
// need to be written once only. No values are bound, as the statement is complete in itself.
bool DBHandler::runSchemaStatement(QSqlDatabase db, const QString &sqliteStatement)
{
    QSqlQuery query(db);
    return SqlDialect::execBound(query, SqlDialect::tableDefinition(SqlDialect::engineOf(db), sqliteStatement), {});
}

// The table comes first because its indexes refer to it. The first failure ends the work and
// leaves what was made until then, since there is no transaction here; the caller supplies one, as
// createSQLiteTablesOnConnection does.
bool DBHandler::createSchemaTable(QSqlDatabase db, const SchemaTable &table)
{
    if (!runSchemaStatement(db, table.createStatement()))
        return false;
    for (const SchemaIndex &index : table.indexes) {
        if (!runSchemaStatement(db, table.indexStatement(index)))
            return false;
    }
    return true;
}

// Despite its name it serves both engines: prepareMaster calls it for a PostgreSQL server too, and
// each table statement is translated on the way. prepareMaster has opened its own transaction by
// then and adds the built-in rows before it commits that one, so a success here is only part of
// making a new database.
bool DBHandler::createSQLiteTablesOnConnection(QSqlDatabase db)
{
    kdDebug() << "DBHandler::createSQLiteTablesOnConnection";
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (!transaction.isActive())
        return false;
    const QVector<SchemaTable> &tables = definitions();
    // aiconfig first, so that the version is there before the other tables.
    if (!createSchemaTable(db, tables.first()) || !storeConfigValue(db, kCreatedVersion, kVersionKey))
        return false;
    // Starts at 1 because entry 0, aiconfig, has been made above together with its version row.
    for (int i = 1; i < tables.size(); ++i) {
        if (!createSchemaTable(db, tables.at(i)))
            return false;
    }
    // The upgrade runs on the new tables before the commit, so a step that fails keeps the
    // creation from being committed. It also means that the last upgrade step meets tables made
    // from the current definitions, not only old ones, and has to work on both.
    return fixupDB(db) && transaction.commit();
}

// Needs aiprojects to exist, so it follows the creation of the tables. Calling it again is
// harmless to the rows: each one is looked up by its fixed id, and those present are skipped.
// Unlike restoreBuiltInRows it writes nothing to the change log.
bool DBHandler::preloadTablesOnConnection(QSqlDatabase db)
{
    kdDebug() << "DBHandler::preloadTablesOnConnection";
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (!transaction.isActive())
        return false;
    QStringList inserted;
    if (!insertMissingBuiltIns(db, BuiltInKey::Id, &inserted))
        return false;
    // On PostgreSQL a row inserted with an explicit id does not move the sequence that generates
    // ids, so the generator is dealt with separately after such inserts. When nothing was inserted
    // there is nothing to adjust and the step is left out.
    if (!inserted.isEmpty() && !SqlDialect::continueIdsAboveExisting(db, QStringLiteral("aiprojects")))
        return false;
    return transaction.commit();
}

// Taken from builtInProjects, so a row added there appears here without further work. The order is
// that of the rows: inbox, deleted, completed.
const QStringList &DBHandler::builtInProjectUIDs()
{
    // The lambda runs on the first call only; later calls return the same list by reference.
    static const QStringList uids = [] {
        QStringList all;
        for (const BuiltInProject &row : builtInProjects())
            all << row.uid;
        return all;
    }();
    return uids;
}

// Puts back built-in projects whose uid no row holds. If only "GLOBAL DELETED" is gone, that row
// returns with id 65535 and its original name and position, and the other two are not touched,
// even if the user renamed them. False means that nothing was committed here.
bool DBHandler::restoreBuiltInRows(QSqlDatabase db)
{
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (!transaction.isActive())
        return false;
    QStringList restored;
    if (!insertMissingBuiltIns(db, BuiltInKey::Uid, &restored))
        return false;
    // The usual case: all uids are present, so the transaction ends without a write and without an
    // entry in the change log.
    if (restored.isEmpty())
        return transaction.commit();
    kdDebug() << "DBHandler: restored the built-in projects" << restored.join(QStringLiteral(", "));
    // The order of the three calls counts. The log entries are written inside the same transaction
    // as the rows they tell of, so neither is committed without the other, and the commit comes
    // last because the short-circuit skips it once a step before it has failed.
    return SqlDialect::continueIdsAboveExisting(db, QStringLiteral("aiprojects"))
        && ChangeLog::writeQueued(db, QStringLiteral("INSERT"), QStringLiteral("aiprojects"), restored)
        && transaction.commit();
}

// Gives an empty text for a key that is absent, for a NULL value and for a failed read alike. Code
// that must tell a failure from a missing value cannot do so through this call.
QString DBHandler::getConfigValue(QSqlDatabase db, const QString &key)
{
    kdDebug() << "DBHandler::getConfigValue" << key;
    QString value;
    bool found = false;
    readConfigValue(db, key, &value, &found);
    return value;
}

// Returns the value the key had before, which is empty for a new key. The outcome of the write is
// not passed on; storeConfigValue is the one to call where success matters, as the creation of the
// tables does with the version.
QString DBHandler::setConfigValue(QSqlDatabase db, const QString &value, const QString &key)
{
    kdDebug() << "DBHandler::setConfigValue" << key << value;
    QString previous;
    storeConfigValue(db, value, key, &previous);
    return previous;
}

// Reads before it writes, to choose between insert and update. *previous is set only when the key
// had a row, and before the update runs, so it can be filled in although the call then returns
// false. A new key leaves it unchanged.
bool DBHandler::storeConfigValue(QSqlDatabase db, const QString &value, const QString &key, QString *previous)
{
    // Compared below as a QString, for which null and empty are equal: storing an empty text over
    // a NULL counts as unchanged and writes nothing.
    QString stored;
    bool found = false;
    if (!readConfigValue(db, key, &stored, &found))
        return false;
    QSqlQuery query(db);
    if (!found)
        return SqlDialect::execBound(query, QStringLiteral("INSERT INTO aiconfig (ckey, value) VALUES (?, ?)"), {key, value});
    if (previous)
        *previous = stored;
    // An unchanged value is not written, so a current database stays untouched.
    if (stored == value)
        return true;
    // Reaches every row of the key, while the comparison above looked at the oldest one. With rows
    // "5" and "6" for one key, storing "7" sets both to "7".
    return SqlDialect::execBound(query, QStringLiteral("UPDATE aiconfig SET value = ? WHERE ckey = ?"), {value, key});
}

// Cheap to call before each read: once a connection is prepared, the call ends after comparing a
// few fields. It returns nothing because an index changes the speed of a query and not its result,
// so a caller can go on after a failure.
void DBHandler::ensureHelpfulIndexes(QSqlDatabase db)
{
    // Subtasks by project and parent, Recently Completed by project in
    // completion order, the date perspectives, repeating tasks and their
    // instances, manual positions by task (with the list they belong to, so
    // that a list's order is found by task and not by scanning the list's
    // positions for every task), context links read whole from the index
    // by the counts, and the dates, durations and levels of the open tasks,
    // which the filter bar's counters read from the index alone (in id order
    // after the completion date, as in the completion index, so that a list
    // read through either shows its equal rows in the same order), the
    // order of the dashboard panels, so that a panel capped at its row limit
    // reads only the rows it shows, a task's attachments by kind (the
    // kind is stored after the content: without the index, finding a card's
    // thumbnail reads every stored file of the task), and the open tasks of
    // each project with what the library's counts test, so that the counts
    // of every project come from the index alone (in id order within a
    // project, as in the project index), and what the completion charts
    // count of each task, its level too, so that a chart reads neither the rows nor the
    // flag's index, which holds almost every task (in id order after the
    // completion date too), the change log by table in time order, so
    // that the activity reads its newest task changes from the index, and
    // each date of the open tasks alone (under the very completion test the
    // date lists write), so that a date list such as Overdue looks up only
    // the open tasks inside its span instead of every task with a past date,
    // and the tasks with a parent, so that the loop check of every open
    // reads their links from the index instead of every task of the table.
    struct Index {
        // Compared, case included, with the names the database reports. All of them are lower
        // case, which is also how PostgreSQL stores an unquoted name, so an index made earlier is
        // recognised on both engines.
        const char *name;
        // Everything after "on": the table, its columns and, where wanted, a sort direction or a
        // condition. It goes to the database without the translation that table definitions get,
        // so it has to be valid on either engine as it stands.
        const char *definition;
    };
    // A condition keeps rows out of an index. A comparison such as repeat > '' is not true for
    // NULL or for an empty text, so tasks that do not repeat take no room; coalesce(completed_dt,
    // '') = '' in turn covers both ways of writing "not completed". A query can use such an index
    // only when its own condition implies the one given here.
    static const Index indexes[] = {
        {"aiitems_super_uid", "aiitems (super_uid)"},
        {"aiitems_project_super_uid", "aiitems (aiprojects_uid, super_uid)"},
        {"aiitems_project_completed_dt", "aiitems (aiprojects_uid, completed_dt)"},
        {"aiitems_start_dt", "aiitems (start_dt)"},
        {"aiitems_end_dt", "aiitems (end_dt)"},
        {"aiitems_open_dates_levels",
         "aiitems (completed_dt, id, deleted_flag, review_dt, start_dt, end_dt, duration, protectionlevel)"},
        {"aiitems_panel_order", "aiitems (completed_dt, flagged desc, priority desc, end_dt)"},
        {"aiitems_repeat", "aiitems (repeat)"},
        {"aiitems_repeat_super_uid", "aiitems (repeat_super_uid)"},
        {"aiitems_repeating_series", "aiitems (repeat, id, uid, start_dt, end_dt, review_dt, completed_dt, "
                                     "deleted_flag, protectionlevel) where repeat > ''"},
        {"aiitemsorting_itemuid", "aiitemsorting (itemuid)"},
        {"aiitemsorting_item_list", "aiitemsorting (itemuid, aitype, aiprojects_uid)"},
        {"aiitemcontext_item_context_state", "aiitemcontext (itemuid, contextuid, deleted_flag)"},
        {"aiattachments_item_kind", "aiattachments (itemuid, att_type)"},
        {"aiitems_project_counts", "aiitems (completed_dt, aiprojects_uid, id, uid, deleted_flag, protectionlevel)"},
        {"aiitems_chart_levels",
         "aiitems (completed_dt, id, deleted_flag, task_type, review_dt, end_dt, protectionlevel)"},
        {"aisynclog_table_dts", "aisynclog (tablename, dts)"},
        {"aiitems_open_review_dt", "aiitems (review_dt) where coalesce(completed_dt, '') = ''"},
        {"aiitems_open_start_dt", "aiitems (start_dt) where coalesce(completed_dt, '') = ''"},
        {"aiitems_open_end_dt", "aiitems (end_dt) where coalesce(completed_dt, '') = ''"},
        {"aiitems_linked", "aiitems (super_uid, uid) where super_uid > ''"},
    };
    // Every count and list read asks, so the connections already prepared
    // are compared field by field, without a key made per call.
    struct Prepared {
        // The connection name alone would not do: sqliteMasterConnection keeps the name when
        // another file is opened in place of the first. After a.db and then b.db on one connection
        // the database field differs, so b.db is prepared in its turn, and both entries stay in
        // the list.
        QString connection, host, database;
        int port;
        bool is(const QSqlDatabase &other) const
        {
            return port == other.port() && connection == other.connectionName() && database == other.databaseName()
                   && host == other.hostName();
        }
    };
    static QVector<Prepared> prepared;
    // Leaves before anything is remembered, so the same connection is prepared by a later call
    // once it is open.
    if (!db.isOpen())
        return;
    for (const Prepared &connection : qAsConst(prepared))
        if (connection.is(db))
            return;
    // A database whose tables are still to be made is not remembered either; the first call after
    // their creation adds the indexes.
    if (!SqlDialect::tableExists(db, QStringLiteral("aiitems")))
        return;
    // The program's own opener sets it too, on every connection it opens.
    SqlDialect::tuneForReads(db);
    // Only what is missing is made: the server would tell of every index
    // it skips.
    const QStringList existing = SqlDialect::indexesOf(db);
    // Gathers the outcome of every statement below. In each assignment the call stands to the left
    // of "&& done", so it runs even after an earlier failure: one index that cannot be made does
    // not hold back the others.
    bool done = true;
    // Made by earlier versions, before the counts left out protected
    // tasks: the same columns without the level, which the indexes above
    // now hold as well.
    for (const char *retired : {"aiitems_open_dates", "aiitems_chart_counts"}) {
        // Most databases have neither of these names, and the test spares them the statement.
        if (!existing.contains(QLatin1String(retired)))
            continue;
        QSqlQuery query(db);
        done = SqlDialect::execBound(query, QStringLiteral("drop index if exists %1").arg(QLatin1String(retired)))
            && done;
    }
    for (const Index &index : indexes) {
        if (existing.contains(QLatin1String(index.name)))
            continue;
        QSqlQuery query(db);
        const QString statement = QStringLiteral("create index if not exists %1 on %2")
                                      .arg(QLatin1String(index.name), QLatin1String(index.definition));
        done = SqlDialect::execBound(query, statement) && done;
    }
    // Remembered only after full success. Otherwise the next call reads the list of indexes afresh
    // and tries those still missing, while the ones made this time are skipped.
    if (done)
        prepared.append({db.connectionName(), db.hostName(), db.databaseName(), db.port()});
}
