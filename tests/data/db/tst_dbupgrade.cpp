/*
 * Puts databases into an older or broken state, runs DBHandler::fixupDB on them and checks the
 * version, schema and values that come out. A test starts from createDatabase or
 * versionOneDatabase, changes the stored version or drops a table, and inserts an item whose date
 * shows afterwards whether the date conversion ran. The expected schema is not written down here:
 * it is read from a second, newly created database that is open beside the upgraded one. The
 * helpers share the default connection name, so cleanup has to close the connections before the
 * next data row begins.
 */
#include "data/db/dbhandler.h"
#include "data/db/sqldialect.h"
#include "tests/support/testdatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The aiconfig key whose value fixupDB goes by. The row exists only where aiconfig does, so a
// version 1 database has none until it is upgraded.
const QString kVersionKey = QStringLiteral("database.tables.version");
// Connection name for the reference database. It has to differ from the default one, because both
// databases are open when their schemas are compared.
const QString kFresh = QStringLiteral("FRESH");

// What version 1 lacked, compared with a new database.
const QStringList kLaterTables = {
    QStringLiteral("aikanbanstreamsorting"), QStringLiteral("aikanbanstreams"), QStringLiteral("aiitemdependencies"),
    QStringLiteral("aiitemsorting"),         QStringLiteral("aisyncmembers"),   QStringLiteral("aisyncdispatch"),
    QStringLiteral("aiconfig"),
};
// These have to go before the columns do: SQLite refuses to drop a column that an index still
// uses.
const QStringList kLaterIndexes = {
    QStringLiteral("aiprojects_review_dt"),       QStringLiteral("aiitemcontext_deleted_flag"),
    QStringLiteral("aiprojectcontext_deleted_flag"), QStringLiteral("aiitems_kanban_uid"),
    QStringLiteral("aiattachments_deleted_flag"), QStringLiteral("aiitemprogress_itemuid"),
    QStringLiteral("aiitemprogress_deleted_flag"),
};
// Each table with the columns to take away from it. A column added by a new upgrade step belongs
// here too, otherwise the version 1 database would already have it and the step would go untested.
const QVector<QPair<QString, QStringList>> kLaterColumns = {
    {QStringLiteral("aiprojects"),
     {QStringLiteral("task_protectionlevel"), QStringLiteral("review_dt"), QStringLiteral("created_dt"),
      QStringLiteral("modified_dt"), QStringLiteral("custom_icon_id"), QStringLiteral("defaults_behaviour")}},
    {QStringLiteral("aicontexts"),
     {QStringLiteral("status"), QStringLiteral("created_dt"), QStringLiteral("modified_dt"),
      QStringLiteral("custom_icon_id")}},
    {QStringLiteral("aiitemcontext"), {QStringLiteral("deleted_flag")}},
    {QStringLiteral("aiprojectcontext"), {QStringLiteral("deleted_flag")}},
    {QStringLiteral("aiitems"),
     {QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt"), QStringLiteral("kanban_uid")}},
    {QStringLiteral("aiattachments"),
     {QStringLiteral("informonprogress"), QStringLiteral("created_dt"), QStringLiteral("modified_dt"),
      QStringLiteral("deleted_dt"), QStringLiteral("deleted_flag")}},
    {QStringLiteral("aiitemprogress"),
     {QStringLiteral("itemuid"), QStringLiteral("progresspercent"), QStringLiteral("created_dt"),
      QStringLiteral("modified_dt"), QStringLiteral("deleted_dt"), QStringLiteral("deleted_flag")}},
};

QString version(QSqlDatabase db)
{
    return DBHandler().getConfigValue(db, kVersionKey);
}

// This is a plain UPDATE, so the row must already be there. Without it the statement changes
// nothing and the test would run with no version at all.
void setVersion(QSqlDatabase db, const QString &value)
{
    TestDatabase::run(db, QStringLiteral("UPDATE aiconfig SET value = ? WHERE ckey = ?"), {value, kVersionKey});
}

bool hasTable(QSqlDatabase db, const QString &table)
{
    return SqlDialect::tableExists(db, table);
}

// Failures end the whole program through qFatal, because QVERIFY returns without a value and so
// cannot be used in a function that returns a database.
QSqlDatabase createDatabase(const QString &engine, const QString &connection = QStringLiteral("MASTER"))
{
    QSqlDatabase db = TestDatabase::openEmpty(engine, connection);
    DBHandler handler;
    // The order matters: the preloaded rows need the tables, and the short circuit skips them when
    // the tables could not be created.
    if (!handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db))
        qFatal("cannot create the %s test database", qPrintable(engine));
    return db;
}

// A new database taken back to the tables and columns of version 1: no
// configuration table, none of the tables and columns added since.
QSqlDatabase versionOneDatabase(const QString &engine)
{
    QSqlDatabase db = createDatabase(engine);
    for (const QString &index : kLaterIndexes)
        TestDatabase::run(db, QStringLiteral("DROP INDEX %1").arg(index));
    for (const auto &table : kLaterColumns) {
        // SQLite's ALTER TABLE drops one column per statement, hence a statement for each name
        // instead of one for the table.
        for (const QString &column : table.second)
            TestDatabase::run(db, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table.first, column));
    }
    // aiconfig is among these tables, so the stored version disappears with it and fixupDB finds a
    // database that does not tell its version.
    for (const QString &table : kLaterTables)
        TestDatabase::run(db, QStringLiteral("DROP TABLE %1").arg(table));
    return db;
}

// Tables with their columns and index names, order aside.
QStringList schemaOf(QSqlDatabase db)
{
    const bool server = SqlDialect::engineOf(db) == SqlDialect::PostgreSQL;
    // Both queries leave out the indexes the engine makes by itself. On the server these are the
    // primary keys, such as aiitems_pkey; the backslash makes the underscore a literal character
    // instead of a LIKE wildcard. In SQLite an automatic index has no SQL text, so its sql is
    // NULL.
    const QString indexes = server
        ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() AND tablename = ? "
                         "AND indexname NOT LIKE '%\\_pkey'")
        : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL");
    QStringList schema;
    // The comparison covers the tables that schemaTables() names. A table outside that list, or a
    // difference in a column's type or default, does not show in the result.
    for (const DBHandler::SchemaTable &table : DBHandler::schemaTables()) {
        QStringList columns = SqlDialect::columnsOf(db, table.name);
        QStringList names;
        QSqlQuery query = TestDatabase::run(db, indexes, {table.name});
        while (query.next())
            names << query.value(0).toString();
        // An upgrade appends columns at the end of a table where a new database declares them
        // further up, so the lists are sorted before they are compared.
        columns.sort();
        names.sort();
        // One line per table in the form "table: columns | indexes", so that a failed comparison
        // names the table that differs.
        schema << table.name + QStringLiteral(": ") + columns.join(QLatin1Char(' ')) + QStringLiteral(" | ")
                      + names.join(QLatin1Char(' '));
    }
    return schema;
}

// The uid is a QVariant so that a caller can store NULL. The column name is put into the text
// because a placeholder can stand for a value but not for a name. The new row is found as the
// highest id and not by uid, which may be NULL or shared by several rows.
qint64 insertItem(QSqlDatabase db, const QVariant &uid, const QString &column, const QVariant &value)
{
    TestDatabase::run(db, QStringLiteral("INSERT INTO aiitems (uid, name, %1) VALUES (?, ?, ?)").arg(column),
        {uid, QStringLiteral("task"), value});
    return TestDatabase::scalar(db, QStringLiteral("SELECT max(id) FROM aiitems")).toLongLong();
}

// Reads by id for the same reason that insertItem returns one: the uid need not be unique.
QVariant itemValue(QSqlDatabase db, qint64 id, const QString &column)
{
    return TestDatabase::scalar(db, QStringLiteral("SELECT %1 FROM aiitems WHERE id = ?").arg(column), {id});
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The same moment twice: 05:06:07 at two hours east is 03:06:07 in UTC. An item stored with the
// first value reads back as the second if the date conversion ran, and unchanged if it did not.
const QString kOffsetDate = QStringLiteral("2021-03-04 05:06:07 +0200");
const QString kOffsetDateInUTC = QStringLiteral("2021-03-04 03:06:07 +0000");

}

// Qt finds a test's rows by name, in the slot called like the test with _data added, and runs the
// test once for each row. Renaming one of the two without the other leaves the test without its
// data.
class DBUpgradeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void versionOneReachesTheCurrentSchema_data();
    void versionOneReachesTheCurrentSchema();
    void versionOneValuesAreConverted_data();
    void versionOneValuesAreConverted();
    void conversionsMatchRowsById_data();
    void conversionsMatchRowsById();
    void upgradedTablesKeepTheirOwnColumnOrder_data();
    void upgradedTablesKeepTheirOwnColumnOrder();

    void versionSixGetsOnlyTheLastStep_data();
    void versionSixGetsOnlyTheLastStep();
    void currentOrLaterVersionIsLeftAlone_data();
    void currentOrLaterVersionIsLeftAlone();
    void unreadableVersionRunsEveryStep_data();
    void unreadableVersionRunsEveryStep();

    void failedStepKeepsThePreviousVersion_data();
    void failedStepKeepsThePreviousVersion();
    void failedConversionTakesBackItsWholeStep();
    void readOnlyFileIsReportedAndLaterUpgraded();
    void currentFileIsNotWritten_data();
    void currentFileIsNotWritten();

    void columnProbe_data();
    void columnProbe();
};

// Qt calls this after every data row, also after one that failed halfway, so a test may return
// early with its connections still open.
void DBUpgradeTest::cleanup()
{
    TestDatabase::closeAll();
}

void DBUpgradeTest::versionOneReachesTheCurrentSchema_data()
{
    addEngineRows();
}

void DBUpgradeTest::versionOneReachesTheCurrentSchema()
{
    QFETCH(QString, engine);
    QSqlDatabase db = versionOneDatabase(engine);
    // Checks the starting point. Had aiconfig survived, its version could make fixupDB skip steps,
    // and the comparison below would prove nothing.
    QVERIFY(!hasTable(db, QStringLiteral("aiconfig")));

    QVERIFY(DBHandler().fixupDB(db));

    QCOMPARE(version(db), QStringLiteral("7"));
    // The version number alone would not show a step that left something out, so the tables,
    // columns and indexes are compared with those of a new database.
    QCOMPARE(schemaOf(db), schemaOf(createDatabase(engine, kFresh)));
}

void DBUpgradeTest::versionOneValuesAreConverted_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        // Starts a row with its engine filled in; the caller streams the column, the stored text
        // and the expected text, in the order of the addColumn calls. The engine in the name keeps
        // the row names unique.
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s/%s", qPrintable(engine), name) << engine;
        };
        // A time without an offset is taken as UTC, so the digits stay and +0000 is added.
        row("no offset") << "start_dt" << "2021-03-04 05:06:07" << "2021-03-04 05:06:07 +0000";
        row("two hours east") << "start_dt" << kOffsetDate << kOffsetDateInUTC;
        // 01:06:07 less 5:30 falls on the day before, at 19:36:07.
        row("half hour offset") << "end_dt" << "2021-03-04 01:06:07 +0530" << "2021-03-03 19:36:07 +0000";
        // West of UTC the offset is added: 22:00 plus 3:30 is 01:30 on the next day, here also in
        // the next month and year.
        row("west into next year") << "review_dt" << "2021-12-31 22:00:00 -0330" << "2022-01-01 01:30:00 +0000";
        row("already UTC") << "end_dt" << "2021-03-04 05:06:07 +0000" << "2021-03-04 05:06:07 +0000";
        // From here on, text that is not a full date with a time has to come through unchanged; it
        // is neither cleared nor completed, and it does not make the upgrade fail.
        row("empty") << "start_dt" << "" << "";
        row("unreadable") << "review_dt" << "next tuesday" << "next tuesday";
        row("date only") << "start_dt" << "2021-03-04" << "2021-03-04";
        // Durations in days:hours:minutes only ever existed in SQLite files.
        if (TestDatabase::isPostgres(engine))
            continue;
        // The result is in minutes: 1 day is 1440, 2 hours are 120, and with the 30 that makes
        // 1590. With two parts the first is hours, so 2:30 gives 150, and a lone number is minutes
        // already.
        row("days hours minutes") << "duration" << "1:2:30" << "1590";
        row("hours minutes") << "duration" << "2:30" << "150";
        row("minutes") << "duration" << "45" << "45";
    }
}

void DBUpgradeTest::versionOneValuesAreConverted()
{
    QFETCH(QString, engine);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QSqlDatabase db = versionOneDatabase(engine);
    const qint64 id = insertItem(db, QStringLiteral("uid-1"), column, stored);

    QVERIFY(DBHandler().fixupDB(db));

    QCOMPARE(itemValue(db, id, column).toString(), expected);
    // Rewriting stored values is not an edit by the user, so it must leave nothing to be
    // synchronised. aisyncdispatch can be read only after the upgrade, which creates it.
    QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT count(*) FROM aisynclog")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT count(*) FROM aisyncdispatch")).toInt(), 0);
}

void DBUpgradeTest::conversionsMatchRowsById_data()
{
    addEngineRows();
}

// Four rows that cannot be told apart by uid: one has NULL, which equals nothing in SQL, and three
// share a value. An update by uid would miss the first row and give the other three a single date.
void DBUpgradeTest::conversionsMatchRowsById()
{
    QFETCH(QString, engine);
    QSqlDatabase db = versionOneDatabase(engine);
    const QString utc = QStringLiteral("2021-06-01 10:00:00 +0000");
    const QString same = QStringLiteral("same");
    // A null QVariant of type String is bound as NULL, which is not the same as an empty text.
    const qint64 withoutUid = insertItem(db, QVariant(QVariant::String), QStringLiteral("start_dt"), kOffsetDate);
    const qint64 first = insertItem(db, same, QStringLiteral("start_dt"), kOffsetDate);
    const qint64 second = insertItem(db, same, QStringLiteral("start_dt"), utc);
    const qint64 third = insertItem(db, same, QStringLiteral("start_dt"), QStringLiteral("2021-06-01 10:00:00"));

    QVERIFY(DBHandler().fixupDB(db));

    QCOMPARE(itemValue(db, withoutUid, QStringLiteral("start_dt")).toString(), kOffsetDateInUTC);
    QCOMPARE(itemValue(db, first, QStringLiteral("start_dt")).toString(), kOffsetDateInUTC);
    QCOMPARE(itemValue(db, second, QStringLiteral("start_dt")).toString(), utc);
    // The third row had no offset and gains +0000, which makes it equal to the second row, where
    // nothing had to change.
    QCOMPARE(itemValue(db, third, QStringLiteral("start_dt")).toString(), utc);
}

void DBUpgradeTest::upgradedTablesKeepTheirOwnColumnOrder_data()
{
    addEngineRows();
}

void DBUpgradeTest::upgradedTablesKeepTheirOwnColumnOrder()
{
    QFETCH(QString, engine);
    QSqlDatabase upgraded = versionOneDatabase(engine);
    QVERIFY(DBHandler().fixupDB(upgraded));
    QSqlDatabase created = createDatabase(engine, kFresh);
    // indexOf compares with case. SQLite reports the name as it was declared, while the server
    // folded the unquoted name to lower case.
    const QString aitype = TestDatabase::isPostgres(engine) ? QStringLiteral("aitype") : QStringLiteral("AITYPE");

    // Positions count from 0, so AITYPE is the seventh column after an upgrade and the third in a
    // new database. An INSERT without column names would therefore fill different columns in the
    // two.
    QCOMPARE(SqlDialect::columnsOf(upgraded, QStringLiteral("aiitemsorting")).indexOf(aitype), 6);
    QCOMPARE(SqlDialect::columnsOf(created, QStringLiteral("aiitemsorting")).indexOf(aitype), 2);

    // Statements that name their columns work on both; only the lane's
    // ASSOC_TYPE default tells them apart.
    const QString addLane = QStringLiteral("INSERT INTO aikanbanstreams (uid, name) VALUES (?, ?)");
    const QString addSorting = QStringLiteral("INSERT INTO aiitemsorting (uid, aiprojects_uid, sorting) VALUES (?, ?, ?)");
    // QSqlDatabase is a handle, so the copies in this list work on the same two connections.
    for (QSqlDatabase db : {upgraded, created}) {
        TestDatabase::run(db, addLane, {QStringLiteral("lane"), QStringLiteral("Lane")});
        TestDatabase::run(db, addSorting, {QStringLiteral("sort"), QStringLiteral("project"), 1});
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT AITYPE FROM aiitemsorting WHERE uid = 'sort'")).toString(),
                 QStringLiteral("P"));
    }
    const QString laneType = QStringLiteral("SELECT ASSOC_TYPE FROM aikanbanstreams WHERE uid = 'lane'");
    // A lane added without a type reads as P in an upgraded database and as NULL in a new one, so
    // the two kinds stay distinguishable after the upgrade.
    QCOMPARE(TestDatabase::scalar(upgraded, laneType).toString(), QStringLiteral("P"));
    QVERIFY(TestDatabase::scalar(created, laneType).isNull());
}

void DBUpgradeTest::versionSixGetsOnlyTheLastStep_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("hasLaneSorting");
    for (const QString &engine : TestDatabase::engines()) {
        // With the table present, the last step meets what it would otherwise create and has to
        // succeed all the same.
        QTest::addRow("%s/lane sorting present", qPrintable(engine)) << engine << true;
        QTest::addRow("%s/lane sorting missing", qPrintable(engine)) << engine << false;
    }
}

void DBUpgradeTest::versionSixGetsOnlyTheLastStep()
{
    QFETCH(QString, engine);
    QFETCH(bool, hasLaneSorting);
    QSqlDatabase db = createDatabase(engine);
    // Only the number goes back to 6; the schema stays current, apart from the table dropped below
    // in one of the rows.
    setVersion(db, QStringLiteral("6"));
    if (!hasLaneSorting)
        TestDatabase::run(db, QStringLiteral("DROP TABLE aikanbanstreamsorting"));
    // Only the version-2 step converts dates: this one must stay as it is.
    const qint64 id = insertItem(db, QStringLiteral("uid-1"), QStringLiteral("start_dt"), kOffsetDate);

    QVERIFY(DBHandler().fixupDB(db));

    QCOMPARE(version(db), QStringLiteral("7"));
    QCOMPARE(schemaOf(db), schemaOf(createDatabase(engine, kFresh)));
    QCOMPARE(itemValue(db, id, QStringLiteral("start_dt")).toString(), kOffsetDate);
}

void DBUpgradeTest::currentOrLaterVersionIsLeftAlone_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("stored");
    for (const QString &engine : TestDatabase::engines()) {
        // 12 is here because as text it sorts before 7. The versions have to be compared as
        // numbers, or such a database would be upgraded again.
        for (const char *stored : {"7", "8", "12"})
            QTest::addRow("%s/version %s", qPrintable(engine), stored) << engine << stored;
    }
}

void DBUpgradeTest::currentOrLaterVersionIsLeftAlone()
{
    QFETCH(QString, engine);
    QFETCH(QString, stored);
    QSqlDatabase db = createDatabase(engine);
    setVersion(db, stored);
    // The missing table is a marker: the last step would bring it back, as the version 6 test
    // shows. The date of the item below does the same for the version-2 step.
    TestDatabase::run(db, QStringLiteral("DROP TABLE aikanbanstreamsorting"));
    const qint64 id = insertItem(db, QStringLiteral("uid-1"), QStringLiteral("start_dt"), kOffsetDate);

    QVERIFY(DBHandler().fixupDB(db));

    // A later version is not an error, and it is not lowered to 7 either.
    QCOMPARE(version(db), stored);
    QVERIFY(!hasTable(db, QStringLiteral("aikanbanstreamsorting")));
    QCOMPARE(itemValue(db, id, QStringLiteral("start_dt")).toString(), kOffsetDate);
}

void DBUpgradeTest::unreadableVersionRunsEveryStep_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("stored"); // null: no version row
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s/no version row", qPrintable(engine)) << engine << QString();
        QTest::addRow("%s/not a number", qPrintable(engine)) << engine << QStringLiteral("seven");
    }
}

// The database has its full schema except for one table, so the steps run over columns that exist
// already and must not fail on them.
void DBUpgradeTest::unreadableVersionRunsEveryStep()
{
    QFETCH(QString, engine);
    QFETCH(QString, stored);
    QSqlDatabase db = createDatabase(engine);
    // isNull and not isEmpty, because the row without a version is marked by a null QString.
    if (stored.isNull())
        TestDatabase::run(db, QStringLiteral("DELETE FROM aiconfig WHERE ckey = ?"), {kVersionKey});
    else
        setVersion(db, stored);
    TestDatabase::run(db, QStringLiteral("DROP TABLE aikanbanstreamsorting"));
    const qint64 id = insertItem(db, QStringLiteral("uid-1"), QStringLiteral("start_dt"), kOffsetDate);

    QVERIFY(DBHandler().fixupDB(db));

    QCOMPARE(version(db), QStringLiteral("7"));
    QVERIFY(hasTable(db, QStringLiteral("aikanbanstreamsorting")));
    QCOMPARE(itemValue(db, id, QStringLiteral("start_dt")).toString(), kOffsetDateInUTC);
    // The version may have to be inserted in one case and updated in the other; either way there
    // must be a single row for the key afterwards.
    QCOMPARE(TestDatabase::scalar(db, QStringLiteral("SELECT count(*) FROM aiconfig WHERE ckey = ?"), {kVersionKey}).toInt(), 1);
}

void DBUpgradeTest::failedStepKeepsThePreviousVersion_data()
{
    addEngineRows();
}

void DBUpgradeTest::failedStepKeepsThePreviousVersion()
{
    QFETCH(QString, engine);
    QSqlDatabase db = createDatabase(engine);
    // Version 2 without the progress entry's itemuid but with the column the
    // same step adds next: its second ALTER fails.
    setVersion(db, QStringLiteral("2"));
    TestDatabase::run(db, QStringLiteral("DROP INDEX aiitemprogress_itemuid"));
    TestDatabase::run(db, QStringLiteral("ALTER TABLE aiitemprogress DROP COLUMN itemuid"));
    // Once more a marker: if the table is back after the failure, fixupDB went on to later steps.
    TestDatabase::run(db, QStringLiteral("DROP TABLE aikanbanstreamsorting"));
    DBHandler handler;

    QVERIFY(!handler.fixupDB(db));

    QCOMPARE(version(db), QStringLiteral("2"));
    // The first ALTER had added itemuid before the second one failed. Its absence shows that the
    // step was rolled back as a whole.
    QVERIFY(!SqlDialect::hasColumn(db, QStringLiteral("aiitemprogress"), QStringLiteral("itemuid")));
    QVERIFY(!hasTable(db, QStringLiteral("aikanbanstreamsorting")));

    // Removes the obstacle. The stored version is still 2, so the same handler takes up the failed
    // step again and goes on from there to 7.
    TestDatabase::run(db, QStringLiteral("ALTER TABLE aiitemprogress DROP COLUMN progresspercent"));
    QVERIFY(handler.fixupDB(db));

    QCOMPARE(version(db), QStringLiteral("7"));
    QVERIFY(SqlDialect::hasColumn(db, QStringLiteral("aiitemprogress"), QStringLiteral("itemuid")));
    QVERIFY(SqlDialect::hasColumn(db, QStringLiteral("aiitemprogress"), QStringLiteral("progresspercent")));
    QVERIFY(hasTable(db, QStringLiteral("aikanbanstreamsorting")));
}

// Here the columns are added without trouble and it is the conversion of the dates that fails. The
// new columns have to go as well, or the next attempt would start from a half-changed table.
void DBUpgradeTest::failedConversionTakesBackItsWholeStep()
{
    QSqlDatabase db = versionOneDatabase(TestDatabase::sqlite());
    const qint64 id = insertItem(db, QStringLiteral("uid-1"), QStringLiteral("start_dt"), kOffsetDate);
    // A trigger fires for the rows that an UPDATE touches, so the item above is needed: without a
    // date to convert nothing would be refused. RAISE belongs to SQLite, which is why this test
    // has no rows for engines.
    TestDatabase::run(db, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON aiitems BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    DBHandler handler;

    QVERIFY(!handler.fixupDB(db));

    // The database began without aiconfig and reads as version 1 after the failure, so the next
    // attempt begins with the same step.
    QCOMPARE(version(db), QStringLiteral("1"));
    QVERIFY(!SqlDialect::hasColumn(db, QStringLiteral("aiprojects"), QStringLiteral("task_protectionlevel")));
    QVERIFY(!SqlDialect::hasColumn(db, QStringLiteral("aiitems"), QStringLiteral("repeat_dt")));
    QCOMPARE(itemValue(db, id, QStringLiteral("start_dt")).toString(), kOffsetDate);

    TestDatabase::run(db, QStringLiteral("DROP TRIGGER refuse"));
    QVERIFY(handler.fixupDB(db));

    QCOMPARE(version(db), QStringLiteral("7"));
    QCOMPARE(itemValue(db, id, QStringLiteral("start_dt")).toString(), kOffsetDateInUTC);
}

void DBUpgradeTest::readOnlyFileIsReportedAndLaterUpgraded()
{
    QSqlDatabase db = createDatabase(TestDatabase::sqlite());
    setVersion(db, QStringLiteral("6"));
    db.close();
    // Connect options take effect when the connection is opened, so it is closed before they are
    // set and opened again after.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(db.open());
    DBHandler handler;

    // The last step cannot write to the file, and fixupDB has to say so instead of passing the
    // database off as current.
    QVERIFY(!handler.fixupDB(db));
    QCOMPARE(version(db), QStringLiteral("6"));

    db.close();
    db.setConnectOptions(QString());
    QVERIFY(db.open());
    QVERIFY(handler.fixupDB(db));
    QCOMPARE(version(db), QStringLiteral("7"));
}

void DBUpgradeTest::currentFileIsNotWritten_data()
{
    QTest::addColumn<bool>("fromVersionOne");
    QTest::newRow("created new") << false;
    QTest::newRow("upgraded from version 1") << true;
}

void DBUpgradeTest::currentFileIsNotWritten()
{
    QFETCH(bool, fromVersionOne);
    QSqlDatabase db = fromVersionOne ? versionOneDatabase(TestDatabase::sqlite())
                                     : createDatabase(TestDatabase::sqlite());
    if (fromVersionOne)
        insertItem(db, QStringLiteral("uid-1"), QStringLiteral("start_dt"), kOffsetDate);
    DBHandler handler;
    // This first run may write, as it does the whole upgrade in one of the rows. The bytes are
    // taken after it, with the connection closed, so that they are the finished file.
    QVERIFY(handler.fixupDB(db));
    db.close();
    const QString path = db.databaseName();
    const QByteArray before = fileBytes(path);

    // Two rounds, because a write could also depend on something that the first opening left
    // behind.
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(db.open());
        QVERIFY(handler.fixupDB(db));
        db.close();
    }

    QVERIFY(fileBytes(path) == before);
    // SQLite keeps its rollback journal beside the file while it writes; one found here would
    // point to a transaction that was not finished.
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

void DBUpgradeTest::columnProbe_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("found");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) -> QTestData & {
            return QTest::addRow("%s/%s", qPrintable(engine), name) << engine;
        };
        row("declared") << "aiitemsorting" << "AITYPE" << true;
        // Unquoted names fold to lower case on the server.
        row("other case") << "aiitemsorting" << "aitype" << TestDatabase::isPostgres(engine);
        row("missing column") << "aiitems" << "nosuchcolumn" << false;
        row("missing table") << "aiitemsorting2" << "id" << false;
        // scratch exists in the database and has an id column, but it is not a table of the
        // schema, so the column probe still answers no.
        row("table outside the schema") << "scratch" << "id" << false;
    }
}

void DBUpgradeTest::columnProbe()
{
    QFETCH(QString, engine);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, found);
    QSqlDatabase db = createDatabase(engine);
    TestDatabase::run(db, QStringLiteral("CREATE TABLE scratch (id integer)"));
    DBHandler handler;

    QCOMPARE(handler.checkTableHasColumn(db, table, column), found);
    // The table probe is wider than the column probe: it finds scratch as well, so aiitemsorting2
    // is the one table expected to be missing.
    QCOMPARE(handler.checkTableExists(db, table), table != QLatin1String("aiitemsorting2"));
}

QTEST_GUILESS_MAIN(DBUpgradeTest)
#include "tst_dbupgrade.moc"
