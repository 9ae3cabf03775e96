/*
 * Creates databases on the engines that TestDatabase lists and compares what their catalogs,
 * built-in rows and SQL helpers give back with expectations written down here. The expected
 * declarations are kept once, in SQLite words, and inPostgresWords turns them into what PostgreSQL
 * reports, so one list serves both engines. A function ending in _data supplies the rows for the
 * test slot of the same name; the slot fetches a row's columns, opens a database and checks what
 * it reads back. Databases opened for one row are closed by cleanup before the next row runs, so
 * no state passes between rows.
 */
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "tests/support/testdatabase.h"
#include "tests/support/tracecapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The database format, column by column: "name type[ not null][ default X]".
struct ExpectedTable
{
    // Written in lower case because postgresIndexes compares it exactly with the catalog, where
    // unquoted names are stored folded to lower case.
    const char *name;
    // Split at a comma followed by a space, so a comma inside a type must have no space after it:
    // "number(10,2)" stays in one piece, "number(10, 2)" would be cut in two. The order counts, as
    // the lists are compared position by position.
    const char *columns;
    // An empty string means the table has no index besides that of its primary key. The entries
    // may stand in any order, since both sides are sorted, but the columns within the parentheses
    // must be in index order and joined by a comma without a space.
    const char *indexes; // "name(columns)" joined by "; "
};

// Also serves as the full list of tables: newDatabaseHasOnlyTheSchemaTablesAtCurrentVersion fails
// on a table that is missing here as well as on one too many. Capitals in column and index names,
// as in AITYPE, are compared as written on SQLite and lowered for PostgreSQL.
const ExpectedTable kExpectedTables[] = {
    {"aiconfig", "id integer not null, ckey varchar(255), value varchar(255)", "aiconfig_ckey(ckey)"},
    {"aiprojects",
     "id integer not null, uid varchar(200), name varchar(255), super_uid varchar(200), type character(1), "
     "colorder integer, deleted_flag integer, viewsettings varchar(80), defaults_behaviour integer default 0, "
     "comment text, priority integer, flagged integer, category integer, delegatedto varchar(255), "
     "task_type integer, task_priority integer, task_owner varchar(255), task_protectionlevel int default NULL, "
     "informonprogress varchar(255), protectionlevel int, status integer, runstatus integer, "
     "review_dt datetime default NULL, start_dt datetime default NULL, end_dt datetime default NULL, "
     "deleted_dt datetime default NULL, publish_flag char(4), custom_icon_id integer default NULL, "
     "created_dt datetime default NULL, modified_dt datetime default NULL",
     "aiprojects_uid(uid); aiprojects_super_uid(super_uid); aiprojects_deleted_flag(deleted_flag); "
     "aiprojects_review_dt(review_dt); aiprojects_flagged(flagged)"},
    {"aiattachments",
     "id integer not null, uid varchar(200), itemuid varchar(200), link varchar(1024), rating integer, "
     "comment varchar(1024), attachment blob, updatedts datetime, att_type varchar(40), "
     "informonprogress varchar(200) default NULL, created_dt datetime default NULL, "
     "modified_dt datetime default NULL, deleted_dt datetime default NULL, deleted_flag int default NULL",
     "aiattachments_uid(uid); aiattachments_itemuid(itemuid); aiattachments_deleted_flag(deleted_flag)"},
    {"aicontexts",
     "id integer not null, uid varchar(200), super_uid varchar(200), subject varchar(255), type character(1), "
     "custom_icon_id integer default NULL, viewsettings varchar(80), status integer, deleted_flag integer, "
     "location_name varchar(400), location_altitude number(10,2), location_latitude number(10,2), "
     "location_longitude number(10,2), location_true_heading int, location_magnetic_heading int, "
     "location_street varchar(200), location_city varchar(200), location_zip varchar(10), "
     "location_country varchar(200), location_state varchar(200), adr_acronym varchar(200), "
     "adr_name varchar(100), adr_lastname varchar(100), adr_company varchar(100), adr_division varchar(100), "
     "adr_team varchar(100), adr_street varchar(200), adr_city varchar(200), adr_zip varchar(10), "
     "adr_state varchar(200), adr_country varchar(200), adr_ab_uid varchar(200), adr_ab_device varchar(200), "
     "adr_email varchar(400), adr_phone varchar(200), deleted_dt datetime default NULL, comment text, "
     "flagged integer, created_dt datetime default NULL, modified_dt datetime default NULL",
     "aicontexts_uid(uid); aicontexts_super_uid(super_uid); aicontexts_subject(subject)"},
    {"aiitemcontext",
     "id integer not null, uid varchar(200), itemuid varchar(200), contextuid varchar(200), type char(1), "
     "deleted_flag int default NULL",
     "aiitemcontext_uid(uid); aiitemcontext_itemuid(itemuid); aiitemcontext_contextuid(contextuid); "
     "aiitemcontext_type(type); aiitemcontext_deleted_flag(deleted_flag)"},
    {"aiitems",
     "id integer not null, uid varchar(200), aiprojects_uid varchar(200), name varchar(255), "
     "priority integer not null default 1, kanban_uid varchar(200) default NULL, start_dt datetime default NULL, "
     "end_dt datetime default NULL, review_dt datetime default NULL, repeat varchar(20), duration number(9,2), "
     "completed_dt datetime default NULL, flagged integer not null default 0, category integer, "
     "delegatedto varchar(255), consulted varchar(255), informonprogress varchar(255), progresspercent int, "
     "type character(1), super_uid varchar(200), location varchar(255), task_type integer, "
     "task_owner varchar(255), task text, deleted_flag integer, url varchar(1024), comment text, "
     "protectionlevel int, created_dt datetime default NULL, deleted_dt datetime default NULL, "
     "repeat_super_uid varchar(200), repeat_dt datetime default NULL",
     "aiitems_uid(uid); aiitems_aiprojects_uid(aiprojects_uid); aiitems_completed_dt(completed_dt); "
     "aiitems_deleted_flag(deleted_flag); aiitems_review_dt(review_dt); aiitems_kanban_uid(kanban_uid)"},
    {"aiitempredecessors",
     "id integer not null, uid varchar(200), itemuid varchar(200), predecessoruid varchar(200), delay varchar(20), "
     "comment varchar(1024)",
     "aiitempredecessors_uid(uid); aiitempredecessors_itemuid(itemuid); "
     "aiitempredecessors_predecessoruid(predecessoruid)"},
    {"aiitemprogress",
     "id integer not null, uid varchar(200), itemuid varchar(200), processedby varchar(200), results varchar(1024), "
     "nextsteps varchar(1024), progresspercent int, entrydts datetime, created_dt datetime default NULL, "
     "modified_dt datetime default NULL, deleted_dt datetime default NULL, deleted_flag int default NULL",
     "aiitemprogress_uid(uid); aiitemprogress_itemuid(itemuid); aiitemprogress_deleted_flag(deleted_flag)"},
    {"aiprojectcontext",
     "id integer not null, uid varchar(200), projectuid varchar(200), contextuid varchar(200), type char(1), "
     "deleted_flag int default NULL",
     "aiprojectcontext_uid(uid); aiprojectcontext_projectuid(projectuid); aiprojectcontext_contextuid(contextuid); "
     "aiprojectcontext_type(type); aiprojectcontext_deleted_flag(deleted_flag)"},
    {"aisync", "id integer not null, syncpartner varchar(200), lastsync datetime, success varchar(20)", ""},
    {"aisynclog", "id integer not null, uid varchar(200), changetype varchar(20), tablename varchar(200), dts datetime",
     "aisynclog_uid(uid); aisynclog_tablename(tablename); aisynclog_changetype(changetype); aisynclog_dts(dts)"},
    {"aireminders",
     "id integer not null, uid varchar(200), reminder_dt datetime default NULL, flagged integer, "
     "sleeptill datetime default NULL, itemuid varchar(200)",
     "aireminders_uid(uid); aireminders_reminder_dt(reminder_dt); aireminders_flagged(flagged); "
     "aireminders_sleeptill(sleeptill)"},
    {"aisyncdispatch", "id integer not null, action varchar(255), tablename varchar(255), uid varchar(255)",
     "aisyncdispatch_uid(uid)"},
    {"aisyncmembers",
     "id integer not null, uid varchar(200), accesstype varchar(20), accessuid varchar(200), name varchar(280), "
     "email varchar(400), status varchar(20), memberdbname varchar(200), deleted_flag int",
     "aisyncmembers_uid(uid)"},
    {"aiitemsorting",
     "id integer not null, uid varchar(200), AITYPE char(1) default 'P', aiprojects_uid varchar(200), "
     "AI_FROM varchar(8), AI_TILL varchar(8), super_uid varchar(200), itemuid varchar(200), sorting number(9)",
     "aiitemsorting_manualOrder(AITYPE,aiprojects_uid,super_uid,uid); aiitemsorting_aitype(AITYPE); "
     "aiitemsorting_AI_FROM(AI_FROM); aiitemsorting_AI_TILL(AI_TILL)"},
    {"aiitemdependencies",
     "id integer not null, uid varchar(200), source_uid varchar(200), dest_uid varchar(200), type character(1), "
     "delay varchar(20) default NULL, custom_icon_id integer default NULL, deleted_flag integer, "
     "deleted_dt datetime default NULL, comment text, flagged integer, created_dt datetime default NULL, "
     "modified_dt datetime default NULL",
     "aiitemdependencies_uid(uid); aiitemdependencies_source_uid(source_uid)"},
    {"aikanbanstreams",
     "id integer not null, uid varchar(200), super_uid varchar(200), ASSOC_TYPE char(1), ASSOC_TARGET varchar(200), "
     "colorder integer, name varchar(255), custom_icon_id integer default NULL, color varchar(20) default NULL, "
     "status varchar(20) default NULL, deleted_flag integer, deleted_dt datetime default NULL, comment text, "
     "flagged integer, created_dt datetime default NULL, modified_dt datetime default NULL",
     "aikanbanstreams_uid(uid); aikanbanstreams_ASSOC_TYPE(ASSOC_TYPE); aikanbanstreams_ASSOC_TARGET(ASSOC_TARGET)"},
    {"aikanbanstreamsorting",
     "id integer not null, uid varchar(200), ASSOC_TYPE char(1) default 'P', ASSOC_TARGET varchar(200), "
     "AI_FROM varchar(8), AI_TILL varchar(8), aikanbanstreams_super_uid varchar(200), "
     "aikanbanstreams_uid varchar(200), sorting number(9)",
     "aikanbanstreamsorting_manualOrder(ASSOC_TYPE,ASSOC_TARGET,aikanbanstreams_super_uid,aikanbanstreams_uid); "
     "aikanbanstreamsorting_ASSOC_TYPE(ASSOC_TYPE); aikanbanstreamsorting_AI_FROM(AI_FROM); "
     "aikanbanstreamsorting_AI_TILL(AI_TILL)"},
};

// The values of a row in aiprojects that preloading must provide. Columns without a member here
// are expected to be NULL, apart from defaults_behaviour, which builtInRowsHoldTheirValues expects
// to be 0.
struct BuiltInRow
{
    // The highest of these, 65535, is the floor that newProjectsGetIdsAboveBuiltInRows holds new
    // ids against.
    int id;
    QString uid;
    QString name;
    int colorder;
    QString viewsettings; // null: NULL
};

// The number of entries is compared with count(*) of a fresh aiprojects, so a built-in row added
// to the preloading needs an entry here too.
const QVector<BuiltInRow> kBuiltInRows = {
    {-1, QStringLiteral("GLOBAL INBOX"), QStringLiteral("Inbox"), -1, QStringLiteral("2491")},
    {65535, QStringLiteral("GLOBAL DELETED"), QStringLiteral("Trash"), 65535, QString()},
    {65534, QStringLiteral("GLOBAL COMPLETED"), QStringLiteral("Completed"), 65534, QString()},
};

// Every row as text, for before/after comparisons.
QStringList snapshot(QSqlDatabase db, const QString &sql)
{
    // The rows come in the order the statement gives, so a caller that compares two snapshots
    // needs an ORDER BY or has to sort the result.
    QSqlQuery query = TestDatabase::run(db, sql);
    QStringList rows;
    // NULL is spelled out as "<null>" because toString() would give an empty text for it, the same
    // as for a column that really holds an empty text.
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        // A row of two columns reads like "database.tables.version|7".
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Puts each column back into the form of ExpectedTable::columns, for example "priority integer not
// null default 1", in declaration order.
QStringList sqliteColumns(QSqlDatabase db, const QString &table)
{
    QSqlQuery query = TestDatabase::run(db, QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) "
                                             "ORDER BY cid"),
                          {table});
    QStringList columns;
    while (query.next()) {
        // SQLite reports the type of the row-number column in capitals.
        QString column = query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString().toLower();
        // The column holds 0 or 1, so any non-zero value means the declaration said "not null".
        if (query.value(2).toInt())
            column += QStringLiteral(" not null");
        // SQLite gives the default as the text of its expression. A declared "default NULL"
        // therefore arrives as the text NULL and is appended, while a column without a default
        // gives a real null and gets nothing; a text default keeps its quotes, as in 'P'.
        if (!query.isNull(3))
            column += QStringLiteral(" default ") + query.value(3).toString();
        columns << column;
    }
    return columns;
}

// PostgreSQL keeps "default NULL" on some types and not on others, and adds
// the serial's nextval: both are left out of the comparison.
QString postgresDefault(const QString &expression)
{
    // The empty case is a column without a default: the LEFT JOIN in postgresColumns finds no
    // pg_attrdef row for it, and the null expression becomes an empty string.
    if (expression.isEmpty() || expression.startsWith(QLatin1String("nextval("))
        || expression.startsWith(QLatin1String("NULL")))
        return QString();
    // PostgreSQL adds a cast to text defaults. Cutting at the first "::" turns 'P'::bpchar into
    // 'P', which is how the expected declaration spells it, while a plain 0 or 1 passes unchanged.
    return QStringLiteral(" default ") + expression.section(QStringLiteral("::"), 0, 0);
}

// The counterpart of sqliteColumns, giving the same "name type[ not null][ default X]" form but
// with the type names of PostgreSQL's catalog; inPostgresWords brings the expected side to the
// same wording.
QStringList postgresColumns(QSqlDatabase db, const QString &table)
{
    // Positive attnum values leave out the system columns that each table has, and attisdropped
    // leaves out columns whose catalog entry outlives their removal. format_type needs atttypmod
    // to include the length or precision; without it "character varying(200)" would lose its
    // "(200)".
    QSqlQuery query = TestDatabase::run(db, QStringLiteral(
        "SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, pg_get_expr(d.adbin, d.adrelid) "
        "FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "WHERE a.attrelid = CAST(? AS regclass) AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
                          {table});
    QStringList columns;
    while (query.next()) {
        QString column = query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
        if (query.value(2).toBool())
            column += QStringLiteral(" not null");
        // The type is not lowered here as it is for SQLite, since format_type already gives it in
        // lower case.
        columns << column + postgresDefault(query.value(3).toString());
    }
    return columns;
}

// The expected SQLite declaration in the words PostgreSQL's catalog reports.
QString inPostgresWords(QString column)
{
    // The rewrites run from top to bottom, each on the result of the one before. The pattern for a
    // number without scale must precede the general one: "sorting number(9)" has to become
    // "sorting numeric(9,0)", because the catalog always shows the scale, and the general pattern
    // would leave "numeric(9)". Dates become text of 25 characters, matching what
    // SqlDialect::tableDefinition declares for them.
    static const QVector<QPair<QRegularExpression, QString>> rewrites = {
        {QRegularExpression(QStringLiteral(" default NULL$")), QString()},
        {QRegularExpression(QStringLiteral("\\bvarchar\\(")), QStringLiteral("character varying(")},
        {QRegularExpression(QStringLiteral("\\bdatetime\\b")), QStringLiteral("character varying(25)")},
        {QRegularExpression(QStringLiteral("\\bnumber\\((\\d+)\\)")), QStringLiteral("numeric(\\1,0)")},
        {QRegularExpression(QStringLiteral("\\bnumber\\(")), QStringLiteral("numeric(")},
        {QRegularExpression(QStringLiteral("\\bint\\b")), QStringLiteral("integer")},
        {QRegularExpression(QStringLiteral("\\bchar\\(")), QStringLiteral("character(")},
        {QRegularExpression(QStringLiteral("\\bblob\\b")), QStringLiteral("bytea")},
    };
    // The word boundaries keep finished results from being rewritten again: "\bint\b" does not
    // match within "integer", nor "\bchar\(" within "character varying(".
    for (const auto &rewrite : rewrites)
        column.replace(rewrite.first, rewrite.second);
    // Lowers the column name alone, up to the first space. "AITYPE char(1) default 'P'" ends as
    // "aitype character(1) default 'P'"; lowering the whole string would change the default value
    // as well.
    return column.section(QLatin1Char(' '), 0, 0).toLower() + QLatin1Char(' ') + column.section(QLatin1Char(' '), 1);
}

// Lists the indexes that were created by a statement, in the "name(columns)" form of
// ExpectedTable::indexes. Indexes that SQLite makes by itself for a constraint have no SQL text in
// sqlite_master and are left out by the IS NOT NULL condition.
QStringList sqliteIndexes(QSqlDatabase db, const QString &table)
{
    QSqlQuery query = TestDatabase::run(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                             "AND sql IS NOT NULL ORDER BY name"),
                          {table});
    QStringList indexes;
    while (query.next()) {
        const QString name = query.value(0).toString();
        QStringList columns;
        // A second query object is needed, as the outer one is still being stepped through.
        // Ordering by seqno gives the columns in index order, which decides the searches an index
        // can serve.
        QSqlQuery info = TestDatabase::run(db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {name});
        while (info.next())
            columns << info.value(0).toString();
        indexes << name + QLatin1Char('(') + columns.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return indexes;
}

// The index of the primary key is left out by its name ending in "_pkey", since sqliteIndexes does
// not report one for the row number either. The backslash makes the underscore literal; it is the
// escape character of LIKE in PostgreSQL without an ESCAPE clause.
QStringList postgresIndexes(QSqlDatabase db, const QString &table)
{
    QSqlQuery query = TestDatabase::run(db, QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = "
                                             "current_schema() AND tablename = ? AND indexname NOT LIKE '%\\_pkey' "
                                             "ORDER BY indexname"),
                          {table});
    QStringList indexes;
    while (query.next()) {
        const QString definition = query.value(1).toString();
        // indexdef is a whole statement such as "CREATE INDEX ... USING btree (tablename)". The
        // part from the last opening parenthesis is the column list, which works as long as no
        // index is built on an expression with parentheses of its own.
        QString columns = definition.mid(definition.lastIndexOf(QLatin1Char('(')));
        // PostgreSQL writes ", " between columns. Removing the spaces gives "(a,b)", the way the
        // expected list joins them.
        indexes << query.value(0).toString() + columns.remove(QLatin1Char(' '));
    }
    return indexes;
}

// Works on its own copy and orders by QString comparison, so the result does not depend on how the
// collation of a database orders names. Both sides of a comparison have to go through it.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Gives an open database with the tables and the built-in rows in place, for either engine: the
// handler's createSQLiteTablesOnConnection is called for PostgreSQL too. A failure ends the whole
// test program through qFatal, because QVERIFY contains a plain return and cannot be used in a
// function that returns a value.
QSqlDatabase createDatabase(const QString &engine)
{
    QSqlDatabase db = TestDatabase::openEmpty(engine);
    DBHandler handler;
    // The tables must exist before rows can go into them; when their creation fails, the short
    // circuit skips the preloading.
    if (!handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db))
        qFatal("cannot create the %s test database", qPrintable(engine));
    return db;
}

// The ORDER BY matters for the before and after comparisons: rows that were deleted and added
// again may otherwise come back at another place even though their contents are equal.
const QString kAllProjects = QStringLiteral("SELECT * FROM aiprojects ORDER BY id");

// Leaves the id out of the INSERT so that the engine hands one out, then reads it back by uid. The
// uid must therefore be unique in the table, or the id of another row could be returned.
qint64 insertProject(QSqlDatabase db, const QString &uid)
{
    TestDatabase::run(db, QStringLiteral("INSERT INTO aiprojects (uid, name) VALUES (?, ?)"), {uid, QStringLiteral("Project")});
    return TestDatabase::scalar(db, QStringLiteral("SELECT id FROM aiprojects WHERE uid = ?"), {uid}).toLongLong();
}

}

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot is run once for each row that its _data partner adds, and the partner must
// declare all columns the slot fetches with the same types.
class DBSchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void newDatabaseHasTheTable_data();
    void newDatabaseHasTheTable();
    void newDatabaseHasOnlyTheSchemaTablesAtCurrentVersion_data();
    void newDatabaseHasOnlyTheSchemaTablesAtCurrentVersion();
    void creationFailureLeavesNothingBehind_data();
    void creationFailureLeavesNothingBehind();

    void builtInRowsHoldTheirValues_data();
    void builtInRowsHoldTheirValues();
    void preloadAddsOnlyMissingRows_data();
    void preloadAddsOnlyMissingRows();
    void newProjectsGetIdsAboveBuiltInRows_data();
    void newProjectsGetIdsAboveBuiltInRows();

    void configValuesAreStoredByKey_data();
    void configValuesAreStoredByKey();

    void serverDefinitionUsesServerTypes_data();
    void serverDefinitionUsesServerTypes();
    void sqliteDefinitionIsKept();
    void likePatternMatchesItsTextOnly_data();
    void likePatternMatchesItsTextOnly();
    void columnNamesFollowTheEngineCase_data();
    void columnNamesFollowTheEngineCase();
    void textListGivesBackEachText_data();
    void textListGivesBackEachText();
    void rowListGivesBackEachRow_data();
    void rowListGivesBackEachRow();
    void rowListLeavesOutControlCharacters_data() { addEngineRows(); }
    void rowListLeavesOutControlCharacters();
    void insertedRowsLeaveOutControlCharacters_data() { addEngineRows(); }
    void insertedRowsLeaveOutControlCharacters();

    void compactRunsOnBothEngines_data();
    void compactRunsOnBothEngines();
    void nestedTransactionsJoinTheOuterOne_data();
    void nestedTransactionsJoinTheOuterOne();

    void traceLinesAreSilentUnlessSwitchedOn_data();
    void traceLinesAreSilentUnlessSwitchedOn();
};

// Qt Test calls this slot by its name after each test function and each data row, also when a
// check has failed and returned early.
void DBSchemaTest::cleanup()
{
    TestDatabase::closeAll();
}

// Adds a row for each pair of engine and table, so a failure names both. The expected lists are
// translated here, which leaves the test itself with plain comparisons.
void DBSchemaTest::newDatabaseHasTheTable_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("indexes");
    for (const QString &engine : TestDatabase::engines()) {
        for (const ExpectedTable &table : kExpectedTables) {
            QStringList columns = QString::fromLatin1(table.columns).split(QStringLiteral(", "));
            // Without SkipEmptyParts the empty string of aisync would split into a list with one
            // empty entry, and the comparison with a table that has no indexes would fail.
            QStringList indexes = QString::fromLatin1(table.indexes).split(QStringLiteral("; "), Qt::SkipEmptyParts);
            if (TestDatabase::isPostgres(engine)) {
                for (QString &column : columns)
                    column = inPostgresWords(column);
                // Unquoted names are folded by PostgreSQL, the index name as well as its columns:
                // "aiitemsorting_AI_FROM(AI_FROM)" is reported as
                // "aiitemsorting_ai_from(ai_from)".
                for (QString &index : indexes)
                    index = index.toLower();
            }
            // Sorting comes after the lowering, because capitals sort before lower-case letters
            // and an order made earlier might no longer hold.
            QTest::addRow("%s/%s", qPrintable(engine), table.name)
                << engine << QString::fromLatin1(table.name) << columns << sorted(indexes);
        }
    }
}

void DBSchemaTest::newDatabaseHasTheTable()
{
    QFETCH(QString, engine);
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, indexes);

    // The complete schema is created anew for each table's row, so one table's result does not
    // depend on another's.
    QSqlDatabase db = createDatabase(engine);

    if (TestDatabase::isPostgres(engine)) {
        // Columns are compared unsorted, as their order is part of the format; only the indexes
        // are compared as a set.
        QCOMPARE(postgresColumns(db, table), columns);
        QCOMPARE(sorted(postgresIndexes(db, table)), indexes);
    } else {
        QCOMPARE(sqliteColumns(db, table), columns);
        QCOMPARE(sorted(sqliteIndexes(db, table)), indexes);
    }
}

void DBSchemaTest::newDatabaseHasOnlyTheSchemaTablesAtCurrentVersion_data()
{
    // Supplies the "engine" column that the slot fetches; a test that varies by engine alone needs
    // no other data.
    addEngineRows();
}

void DBSchemaTest::newDatabaseHasOnlyTheSchemaTablesAtCurrentVersion()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);

    // Each query is limited to the tables made by the schema. On SQLite, names starting with
    // "sqlite_" belong to the engine, such as the sqlite_sequence table that AUTOINCREMENT needs;
    // the escaped underscore stops the pattern from also dropping a table named, say, "sqlitex".
    const QString tables = TestDatabase::isPostgres(engine)
        ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()")
        : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                         "ESCAPE '\\'");
    QStringList expected;
    for (const ExpectedTable &table : kExpectedTables)
        expected << QString::fromLatin1(table.name);
    QCOMPARE(sorted(snapshot(db, tables)), sorted(expected));
    // The comparison covers the whole table, so a new database must hold the version and no other
    // setting. A new schema version has to be entered here and in configValuesAreStoredByKey.
    QCOMPARE(snapshot(db, QStringLiteral("SELECT ckey, value FROM aiconfig")),
             QStringList{QStringLiteral("database.tables.version|7")});
}

void DBSchemaTest::creationFailureLeavesNothingBehind_data()
{
    addEngineRows();
}

void DBSchemaTest::creationFailureLeavesNothingBehind()
{
    QFETCH(QString, engine);
    QSqlDatabase db = TestDatabase::openEmpty(engine);
    // A table holding the name of one of the indexes makes that index fail.
    TestDatabase::run(db, QStringLiteral("CREATE TABLE aiitems_uid (x integer)"));

    DBHandler handler;
    // Creation must report the failure through its result, as that is what createDatabase and
    // other callers can act on.
    QVERIFY(!handler.createSQLiteTablesOnConnection(db));

    // Tables and not just the failed index must be gone, which holds if creation runs as a unit
    // that is undone as a whole.
    QVERIFY(!SqlDialect::tableExists(db, QStringLiteral("aiconfig")));
    QVERIFY(!SqlDialect::tableExists(db, QStringLiteral("aiprojects")));
    // The table that was there before the call has to survive: undoing the creation may not remove
    // things that it did not make.
    QVERIFY(SqlDialect::tableExists(db, QStringLiteral("aiitems_uid")));
}

void DBSchemaTest::builtInRowsHoldTheirValues_data()
{
    addEngineRows();
}

void DBSchemaTest::builtInRowsHoldTheirValues()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);

    // The loop below looks up the expected rows only, so the count is what reveals an additional
    // one.
    QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT count(*) FROM aiprojects")).toInt(), kBuiltInRows.size());
    for (const BuiltInRow &expected : kBuiltInRows) {
        QSqlQuery query = TestDatabase::run(db, QStringLiteral("SELECT * FROM aiprojects WHERE id = ?"), {expected.id});
        QVERIFY2(query.next(), qPrintable(expected.uid));
        const QSqlRecord row = query.record();
        // Names the columns that must hold a value. For a column not listed, listed.value()
        // returns an invalid QVariant, which counts as null, so the loop demands NULL there; a new
        // column with a default would have to be added to this map.
        const QMap<QString, QVariant> listed = {
            {QStringLiteral("id"), expected.id},
            {QStringLiteral("uid"), expected.uid},
            {QStringLiteral("name"), expected.name},
            {QStringLiteral("colorder"), expected.colorder},
            {QStringLiteral("viewsettings"), expected.viewsettings},
            {QStringLiteral("defaults_behaviour"), 0},
        };
        for (int i = 0; i < row.count(); ++i) {
            const QString column = row.fieldName(i);
            const QVariant want = listed.value(column);
            const QString where = expected.uid + QLatin1Char('.') + column;
            // Being NULL is checked apart from the text, since NULL and an empty text look the
            // same after toString(). The viewsettings of Trash is a null QString and so asks for
            // NULL, not for an empty text.
            QVERIFY2(row.isNull(i) == want.isNull(), qPrintable(where));
            // Values are compared as text, so it makes no difference whether a driver returns a
            // number as int or as a longer type: 65535 gives "65535" either way.
            if (!want.isNull())
                QVERIFY2(row.value(i).toString() == want.toString(), qPrintable(where));
        }
    }
}

void DBSchemaTest::preloadAddsOnlyMissingRows_data()
{
    addEngineRows();
}

void DBSchemaTest::preloadAddsOnlyMissingRows()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);
    // Taken before any further preloading and used as the reference for all three cases: nothing
    // missing, one row missing, and the table empty.
    const QStringList original = snapshot(db, kAllProjects);
    DBHandler handler;

    // Preloading a complete table must succeed without adding duplicates; it is not an error that
    // there is nothing to do.
    QVERIFY(handler.preloadTablesOnConnection(db));
    QCOMPARE(snapshot(db, kAllProjects), original);

    // Removes one built-in row and leaves the other two, so the preloading has to decide row by
    // row and not by whether the table is empty.
    TestDatabase::run(db, QStringLiteral("DELETE FROM aiprojects WHERE id = 65535"));
    QVERIFY(handler.preloadTablesOnConnection(db));
    QCOMPARE(snapshot(db, kAllProjects), original);

    TestDatabase::run(db, QStringLiteral("DELETE FROM aiprojects"));
    QVERIFY(handler.preloadTablesOnConnection(db));
    QCOMPARE(snapshot(db, kAllProjects), original);
}

void DBSchemaTest::newProjectsGetIdsAboveBuiltInRows_data()
{
    addEngineRows();
}

void DBSchemaTest::newProjectsGetIdsAboveBuiltInRows()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);

    // SQLite's AUTOINCREMENT continues after the largest id ever stored. A PostgreSQL sequence
    // takes no notice of ids inserted explicitly, so there the result exceeds 65535 only if the
    // sequence has been moved past the built-in ids.
    const qint64 first = insertProject(db, QStringLiteral("first"));
    QVERIFY2(first > 65535, qPrintable(QString::number(first)));

    // After all rows were deleted and the built-in rows restored, ids are
    // still not handed out twice.
    TestDatabase::run(db, QStringLiteral("DELETE FROM aiprojects"));
    // Restoring the built-in rows must not set the counter back to just above 65535, or the next
    // insert would receive the id that "first" had.
    QVERIFY(DBHandler().preloadTablesOnConnection(db));
    const qint64 second = insertProject(db, QStringLiteral("second"));
    QVERIFY2(second > first, qPrintable(QString::number(second)));
}

void DBSchemaTest::configValuesAreStoredByKey_data()
{
    addEngineRows();
}

void DBSchemaTest::configValuesAreStoredByKey()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);
    DBHandler handler;
    // The quote, the semicolon and the "--" would end or cut off a statement that had the key
    // pasted into its text; the value does the same with both kinds of quotes. They come back
    // unchanged only if they are passed as data.
    const QString key = QStringLiteral("o'key; --");
    const QString value = QStringLiteral("it's \"quoted\"");

    // A key that was never stored gives an empty string. QCOMPARE treats a null and an empty
    // QString as equal, so either satisfies this.
    QCOMPARE(handler.getConfigValue(db, key), QString());
    // The value comes before the key in setConfigValue, and both are strings, so swapping them
    // would compile. The call returns what was stored before: nothing the first time, the quoted
    // value the second time.
    QCOMPARE(handler.setConfigValue(db, value, key), QString());
    QCOMPARE(handler.getConfigValue(db, key), value);
    QCOMPARE(handler.setConfigValue(db, QStringLiteral("second"), key), value);
    QCOMPARE(handler.getConfigValue(db, key), QStringLiteral("second"));
    // The second call must have replaced the row; an additional row with the same key would make
    // later reads depend on which one is found.
    QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT count(*) FROM aiconfig WHERE ckey = ?"), {key}).toInt(), 1);
    // Writing one key leaves the others as they were.
    QCOMPARE(handler.getConfigValue(db, QStringLiteral("database.tables.version")), QStringLiteral("7"));
}

void DBSchemaTest::serverDefinitionUsesServerTypes_data()
{
    QTest::addColumn<QString>("sqlite");
    QTest::addColumn<QString>("server");
    // "not null" disappears together with "autoincrement", as a primary key implies it and serial
    // supplies the numbers.
    QTest::newRow("row number") << "create table t (id integer not null primary key autoincrement, a int)"
                                << "create table t (id serial primary key, a int)";
    // Types are recognised in either case, and text around them is kept as it was: CREATE TABLE
    // stays in capitals while the row number becomes lower case.
    QTest::newRow("upper case") << "CREATE TABLE t (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT)"
                                << "CREATE TABLE t (id serial primary key)";
    QTest::newRow("date with default") << "alter table t add created_dt datetime default NULL"
                                       << "alter table t add created_dt varchar(25) default NULL";
    // Only the word is exchanged, the parentheses are copied as they are; the second column checks
    // that a space after the comma is accepted and kept.
    QTest::newRow("number with scale") << "a number(9,2), b number(10, 2)" << "a numeric(9,2), b numeric(10, 2)";
    QTest::newRow("number without scale") << "sorting number(9)" << "sorting numeric(9)";
    QTest::newRow("blob") << "attachment blob" << "attachment bytea";
    QTest::newRow("kept types") << "a integer, b int, c char(4), d character(1), e varchar(200), f text"
                                << "a integer, b int, c char(4), d character(1), e varchar(200), f text";
    QTest::newRow("defaults kept") << "t char(1) default 'P', d integer default 0"
                                   << "t char(1) default 'P', d integer default 0";
    // These names start with a type word or contain one, and must not be touched: only whole words
    // count as types.
    QTest::newRow("names containing type words") << "datetime_x int, blobs int, number_of int"
                                                  << "datetime_x int, blobs int, number_of int";
}

void DBSchemaTest::serverDefinitionUsesServerTypes()
{
    QFETCH(QString, sqlite);
    QFETCH(QString, server);
    // Works on text alone, so no database is opened and the data rows have no engine column.
    QCOMPARE(SqlDialect::tableDefinition(SqlDialect::PostgreSQL, sqlite), server);
}

void DBSchemaTest::sqliteDefinitionIsKept()
{
    // Holds each kind of type that the PostgreSQL branch would rewrite, so a rewrite applied to
    // the wrong dialect shows up.
    const QString definition = QStringLiteral("create table t (id integer not null primary key autoincrement, "
                                              "d datetime, n number(9,2), b blob)");
    QCOMPARE(SqlDialect::tableDefinition(SqlDialect::SQLite, definition), definition);
}

void DBSchemaTest::likePatternMatchesItsTextOnly_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QStringList>("matches");
    for (const QString &engine : TestDatabase::engines()) {
        // Each special character has a value in the test table that it would wrongly match if left
        // unescaped: "50%" would also find "500 off", and "a_b" would also find "axb".
        QTest::addRow("%s/percent", qPrintable(engine)) << engine << "50%" << "50\\%" << QStringList{"50% off"};
        QTest::addRow("%s/underscore", qPrintable(engine)) << engine << "a_b" << "a\\_b" << QStringList{"a_b"};
        // In C++ source each backslash is doubled, so the text is c:\temp and its escaped form
        // c:\\temp. Undoubled in the pattern, the backslash would make the "t" literal and match
        // "c:temp" instead.
        QTest::addRow("%s/backslash", qPrintable(engine))
            << engine << "c:\\temp" << "c:\\\\temp" << QStringList{"c:\\temp"};
        QTest::addRow("%s/plain", qPrintable(engine)) << engine << "off" << "off"
                                                      << QStringList{"50% off", "500 off"};
    }
}

void DBSchemaTest::likePatternMatchesItsTextOnly()
{
    QFETCH(QString, engine);
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QFETCH(QStringList, matches);
    QCOMPARE(SqlDialect::escapeLikePattern(text), escaped);

    QSqlDatabase db = TestDatabase::openEmpty(engine);
    TestDatabase::run(db, QStringLiteral("CREATE TABLE t (v varchar(40))"));
    for (const char *value : {"50% off", "500 off", "a_b", "axb", "c:\\temp", "c:temp"})
        TestDatabase::run(db, QStringLiteral("INSERT INTO t (v) VALUES (?)"), {QString::fromLatin1(value)});
    // SQLite has no escape character for LIKE unless the statement names one, so the escaped
    // pattern works only together with this clause.
    const QString sql = QStringLiteral("SELECT v FROM t WHERE v LIKE ? %1 ORDER BY v").arg(SqlDialect::likeEscapeClause());
    // The outer percent signs are added after the escaping, as they are meant as wildcards. For
    // "50%" the bound pattern is %50\%%.
    QSqlQuery query = TestDatabase::run(db, sql, {QLatin1Char('%') + SqlDialect::escapeLikePattern(text) + QLatin1Char('%')});
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    QCOMPARE(found, matches);
}

void DBSchemaTest::textListGivesBackEachText_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("texts");
    // The cases are characters that JSON has to escape, those that take several bytes in UTF-8,
    // and texts that are easily lost, such as the empty one. U+1F600 lies outside the basic plane
    // and takes two QChars.
    const struct
    {
        const char *name;
        QStringList texts;
    } cases[] = {
        {"uids", {"{4F2A-11}", "INTERNAL REVIEW TODAY", "a-b_c.d"}},
        {"empty text", {"", "x"}},
        {"quote and backslash", {"say \"hi\"", "c:\\temp"}},
        {"control characters", {"tab\there", "line\nbreak", QString(QChar(1))}},
        {"beyond ASCII", {QStringLiteral("caf\u00e9"), QStringLiteral("\u4efb\u52a1"), QStringLiteral("\U0001F600")}},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &list : cases)
            QTest::addRow("%s/%s", qPrintable(engine), list.name) << engine << list.texts;
    }
}

// The list is what the JSON writer gives, and the engine reads every text
// back as it was.
void DBSchemaTest::textListGivesBackEachText()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, texts);
    const QVariant value = SqlDialect::textListValue(texts);
    QCOMPARE(value.toString(),
             QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact)));

    QSqlDatabase db = TestDatabase::openEmpty(engine);
    // The subquery is run here as a statement of its own; its single placeholder takes the whole
    // list, however many texts it has.
    QSqlQuery query = TestDatabase::run(db, SqlDialect::textListSubquery(SqlDialect::engineOf(db)), {value});
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    // Compared as a list, so order and number of texts count as well as their contents.
    QCOMPARE(found, texts);
}

void DBSchemaTest::columnNamesFollowTheEngineCase_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("found");
    for (const QString &engine : TestDatabase::engines()) {
        // AITYPE is declared without quotes, so PostgreSQL stores it as "aitype". hasColumn must
        // find the declared spelling on both engines, but the lower-case one on PostgreSQL only,
        // as SQLite keeps the capitals and the lookup there is exact.
        QTest::addRow("%s/as declared", qPrintable(engine)) << engine << "AITYPE" << true;
        QTest::addRow("%s/lower case", qPrintable(engine)) << engine << "aitype" << TestDatabase::isPostgres(engine);
        QTest::addRow("%s/missing", qPrintable(engine)) << engine << "AITYPES" << false;
    }
}

void DBSchemaTest::columnNamesFollowTheEngineCase()
{
    QFETCH(QString, engine);
    QFETCH(QString, column);
    QFETCH(bool, found);
    QSqlDatabase db = createDatabase(engine);
    QCOMPARE(SqlDialect::hasColumn(db, QStringLiteral("aiitemsorting"), column), found);
    // Nine is the number of columns listed for aiitemsorting in kExpectedTables; a column added
    // there changes it. An unknown table gives an empty result and not an error.
    QCOMPARE(SqlDialect::columnsOf(db, QStringLiteral("aiitemsorting")).size(), 9);
    QVERIFY(SqlDialect::columnsOf(db, QStringLiteral("nosuchtable")).isEmpty());
}

void DBSchemaTest::rowListGivesBackEachRow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVariantList>("texts");
    QTest::addColumn<QVariantList>("numbers");
    // A null that still has the type of text, so it stands for a NULL in a text column.
    // QVariant(QVariant::Int) below does the same for numbers.
    const QVariant none(QVariant::String);
    const struct
    {
        const char *name;
        QVariantList texts;
        // Must be as long as texts: row i is built from texts[i] and numbers[i]. The values cover
        // int up to its maximum 2147483647, a 64-bit and an unsigned type, all of which the lists
        // have to accept.
        QVariantList numbers;
    } cases[] = {
        {"one row", {"{4F2A-11}"}, {0}},
        {"empty text and NULL", {"", none}, {7, QVariant(QVariant::Int)}},
        {"quote, backslash, tab and line ends", {"say \"hi\"", "c:\\temp", "tab\there\nline", "cr\rhere"},
         {-1, 2147483647, qlonglong(12), uint(3)}},
        {"beyond ASCII", {QStringLiteral("caf\u00e9"), QStringLiteral("\u4efb\u52a1"), QStringLiteral("\U0001F600")},
         {1, 2, 3}},
        {"a number as text stays text", {"0012"}, {5}},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &list : cases)
            QTest::addRow("%s/%s", qPrintable(engine), list.name) << engine << list.texts << list.numbers;
    }
}

// NUL and the other control characters but tab and line ends never reach
// a statement: a row list carries its texts without them.
void DBSchemaTest::rowListLeavesOutControlCharacters()
{
    QFETCH(QString, engine);
    QVariant value;
    QVERIFY(SqlDialect::rowListValue({{QStringLiteral("a\u0001b\u001b"), 1}, {QString(QChar(0)), 2}}, value));
    QSqlDatabase db = TestDatabase::openEmpty(engine);
    // The list is bound as one value and unfolded by the row source under the alias r. Its key is
    // the position in the list, so ordering by it restores the order of the rows; rowListText(0)
    // picks the first value of each row.
    QSqlQuery query = TestDatabase::run(
        db,
        QStringLiteral("select %1 from %2 order by r.key")
            .arg(SqlDialect::rowListText(0), SqlDialect::rowListSource(SqlDialect::engineOf(db))),
        {value});
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    QCOMPARE(found, (QStringList{QStringLiteral("ab"), QString()}));
}

// Rows written many a statement keep NULL as NULL and lose the control
// characters of their texts in every statement, the last and shorter one
// too.
void DBSchemaTest::insertedRowsLeaveOutControlCharacters()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);
    QVector<QVariantList> rows;
    // The number in the uid is padded to three digits, "ctl-007", because the query orders by uid
    // as text; unpadded, "ctl-10" would come before "ctl-2". The number in the name is not padded,
    // so row 7 is read back as "ab7".
    for (int i = 0; i < 130; ++i)
        rows << QVariantList{QStringLiteral("ctl-%1").arg(i, 3, 10, QLatin1Char('0')),
                             QStringLiteral("a\u0001b\u001b%1").arg(i), QVariant(QVariant::String)};
    // The statement ends after "values", and insertRows adds the groups of values. The order
    // within each row must follow the column list: uid, name, comment.
    QVERIFY(KDDBHelper::insertRows(db, QStringLiteral("insert into aiprojects (uid, name, comment) values "), rows));
    // The prefix keeps out the built-in rows that createDatabase has already put into the table.
    QSqlQuery query = TestDatabase::run(
        db, QStringLiteral("select name, comment from aiprojects where uid like 'ctl-%' order by uid"));
    // Serves as the row's expected number and as the count. The final comparison is needed because
    // a query without rows would never enter the loop and pass.
    int read = 0;
    while (query.next()) {
        QCOMPARE(query.value(0).toString(), QStringLiteral("ab%1").arg(read));
        QVERIFY(query.value(1).isNull());
        ++read;
    }
    QCOMPARE(read, rows.size());
}

// Each row comes back in its place with its text, NULL and number as
// given, from a list of rows and from lists of single values; a value the
// lists cannot carry as the driver would bind it is refused.
void DBSchemaTest::rowListGivesBackEachRow()
{
    QFETCH(QString, engine);
    QFETCH(QVariantList, texts);
    QFETCH(QVariantList, numbers);
    QVector<QVariantList> rows;
    QStringList expected;
    for (int i = 0; i < texts.size(); ++i) {
        rows << QVariantList{texts.at(i), numbers.at(i)};
        // Writes NULL as a word, so that it differs from an empty text. The rows of "empty text
        // and NULL" become "|7" and "NULL|NULL".
        const auto shown = [](const QVariant &value) { return value.isNull() ? QStringLiteral("NULL") : value.toString(); };
        expected << shown(texts.at(i)) + QLatin1Char('|') + shown(numbers.at(i));
    }
    QVariant value;
    QVERIFY(SqlDialect::rowListValue(rows, value));
    QVariant refused;
    // A fraction and a byte array are refused through the return value; the caller learns of it
    // there and must not go on to use the list.
    QVERIFY(!SqlDialect::rowListValue({{QStringLiteral("a"), 1.5}}, refused));
    QVERIFY(!SqlDialect::rowListValue({{QByteArray("a")}}, refused));

    QSqlDatabase db = TestDatabase::openEmpty(engine);
    // The three-argument form of arg() replaces all places in one pass, so a percent sign and
    // digit within an inserted piece of SQL would not be replaced in turn.
    const QString sql = QStringLiteral("select %1, %2 from %3 order by r.key")
                            .arg(SqlDialect::rowListText(0), SqlDialect::rowListInteger(1),
                                 SqlDialect::rowListSource(SqlDialect::engineOf(db)));
    QSqlQuery query = TestDatabase::run(db, sql, {value});
    QStringList found;
    while (query.next()) {
        // found.size() is the index of the current row, as the row is appended only afterwards.
        // Testing it against texts.size() first keeps at() in range if the query returns more rows
        // than were given.
        QCOMPARE(query.value(0).isNull(), found.size() < texts.size() && texts.at(found.size()).isNull());
        found << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString()) + QLatin1Char('|')
                + (query.value(1).isNull() ? QStringLiteral("NULL") : query.value(1).toString());
    }
    QCOMPARE(found, expected);

    // One value a row: the texts, then the numbers.
    QVariant textList;
    QVariant numberList;
    // Here each list holds single values, so texts and numbers go into two lists and are read by
    // two statements.
    QVERIFY(SqlDialect::valueListValue(texts, textList) && SqlDialect::valueListValue(numbers, numberList));
    QVERIFY(!SqlDialect::valueListValue({1.5}, refused));
    const QString source = SqlDialect::valueListSource(SqlDialect::engineOf(db));
    QStringList values;
    // Text is read directly from r.value, whereas the numbers below go through valueListInteger().
    query = TestDatabase::run(db, QStringLiteral("select r.value from %1 order by r.key").arg(source), {textList});
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
    query = TestDatabase::run(
        db, QStringLiteral("select %1 from %2 order by r.key").arg(SqlDialect::valueListInteger(), source), {numberList});
    // Appends each number to the text read at the same position, which needs both queries to be in
    // key order. The result has the form of expected, so both kinds of list are held to the same
    // outcome.
    for (int i = 0; query.next(); ++i)
        values[i] += QLatin1Char('|') + (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
    QCOMPARE(values, expected);
}

void DBSchemaTest::compactRunsOnBothEngines_data()
{
    addEngineRows();
}

void DBSchemaTest::compactRunsOnBothEngines()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);
    // Deleting the rows first leaves space behind for the compacting to reclaim. Only its success
    // is checked, not the size.
    TestDatabase::run(db, QStringLiteral("DELETE FROM aiprojects"));
    QVERIFY(SqlDialect::compact(db));
}

void DBSchemaTest::nestedTransactionsJoinTheOuterOne_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("innerCommits");
    QTest::addColumn<bool>("outerCommits");
    // What outer.commit() has to return; it stays false where the outer transaction never tries to
    // commit. rowsKept counts the two inserted rows, which are either both kept or both gone.
    QTest::addColumn<bool>("outerResult");
    QTest::addColumn<int>("rowsKept");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s/both commit", qPrintable(engine)) << engine << true << true << true << 2;
        QTest::addRow("%s/outer rolls back", qPrintable(engine)) << engine << true << false << false << 0;
        // The inner work cannot be taken back on its own, so the outer
        // transaction must not commit it.
        QTest::addRow("%s/inner rolls back", qPrintable(engine)) << engine << false << true << false << 0;
    }
}

void DBSchemaTest::nestedTransactionsJoinTheOuterOne()
{
    QFETCH(QString, engine);
    QFETCH(bool, innerCommits);
    QFETCH(bool, outerCommits);
    QFETCH(bool, outerResult);
    QFETCH(int, rowsKept);
    QSqlDatabase db = TestDatabase::openEmpty(engine);
    TestDatabase::run(db, QStringLiteral("CREATE TABLE t (v integer)"));
    bool committed = false;
    {
        // The blocks decide the order of events: a SqlTransaction left without commit() counts as
        // rolled back when it goes out of scope, and inner has to end before outer commits.
        SqlTransaction outer(db);
        QVERIFY(outer.isActive());
        TestDatabase::run(db, QStringLiteral("INSERT INTO t (v) VALUES (1)"));
        {
            SqlTransaction inner(db);
            QVERIFY(inner.isActive());
            TestDatabase::run(db, QStringLiteral("INSERT INTO t (v) VALUES (2)"));
            // A commit of the inner transaction reports success although nothing is final yet:
            // with "outer rolls back" its row disappears again.
            if (innerCommits)
                QVERIFY(inner.commit());
        }
        // After an inner rollback this commit must return false, so that the caller does not take
        // the work for stored.
        if (outerCommits)
            committed = outer.commit();
    }
    QCOMPARE(committed, outerResult);
    // Read after outer has ended, so the count shows what was really kept and not what an open
    // transaction sees.
    QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), rowsKept);

    // The connection is free for a new transaction afterwards.
    SqlTransaction next(db);
    // Commits one more row, giving 3 or 1 in total. A transaction left open, or a remembered inner
    // rollback, would make this commit fail or lose the row.
    TestDatabase::run(db, QStringLiteral("INSERT INTO t (v) VALUES (3)"));
    QVERIFY(next.commit());
    QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), rowsKept + 1);
}

void DBSchemaTest::traceLinesAreSilentUnlessSwitchedOn_data()
{
    QTest::addColumn<bool>("traceOn");
    QTest::addColumn<QStringList>("expected");
    // The error is expected in both cases: the switch silences ordinary trace lines, not the
    // report of a failed statement.
    QTest::newRow("off") << false << QStringList{QStringLiteral("no such table: nosuchtable")};
    QTest::newRow("on") << true
                        << QStringList{QStringLiteral("statement 42"), QStringLiteral("no such table: nosuchtable")};
}

void DBSchemaTest::traceLinesAreSilentUnlessSwitchedOn()
{
    QFETCH(bool, traceOn);
    QFETCH(QStringList, expected);
    // Runs on SQLite alone, as the expected message is SQLite's wording for an unknown table.
    QSqlDatabase db = TestDatabase::openEmpty(TestDatabase::sqlite());
    QSqlQuery failing(db);
    // The statement has to fail, as it provides the error that is traced below.
    QVERIFY(!failing.exec(QStringLiteral("SELECT * FROM nosuchtable")));

    QStringList captured;
    {
        // Capturing is tied to the lifetime of this object, so the messages are copied into
        // captured before the block ends.
        TraceCapture trace(traceOn);
        // The stream separates its parts by a space, which gives "statement 42".
        kdDebug() << "statement" << 42;
        kdDebug() << failing.lastError();
        captured = TraceCapture::messages();
    }

    // The count shows that the switched-off line is really absent, and it keeps captured.at(i)
    // within range in the loop.
    QCOMPARE(captured.size(), expected.size());
    // Only the given part has to occur, because a driver's error carries more text than the
    // message itself.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(captured.at(i).contains(expected.at(i)), qPrintable(captured.at(i)));
}

// Runs the tests without a GUI application object, so no display is needed. The include after it
// brings in the meta-object code, which has to be compiled here because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_GUILESS_MAIN(DBSchemaTest)
#include "tst_dbschema.moc"
