/*
 * Runs DBHandler's maintenance calls on real databases and compares what they leave behind: the
 * repair of broken task links, the reset of the tables and the sync reset for one partner. A test
 * opens a schema, writes rows with plain SQL, makes one call and reads the tables back as string
 * lists; small task trees use one short notation for input and expected result. The large random
 * trees are repaired twice instead, on two connections, and the two outcomes compared. The engine
 * comes from the data row, init() installs a new dialog service before it, and cleanup() closes
 * the connections after it.
 */
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "platform/scripteddialogservice.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/support/testdatabase.h"

#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <random>


namespace {

// The default connection name matters: repairTaskByTask() works on KDDBHelper::masterDatabase(),
// so the database it has to repair must be the one opened without a name of its own.
QSqlDatabase openSchema(const QString &engine, const QString &connection = QStringLiteral("MASTER"))
{
    return TestDatabase::openWithTables(engine, TestDatabase::Rows::BuiltIns, connection);
}

// Gives the first column of the result as strings. A statement that fails gives an empty list, the
// same as one that finds no rows.
QStringList columnOf(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    QStringList values;
    if (!query.exec(sql))
        return values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// The table name goes into the text because SQL takes no placeholder there. A count that fails
// reads as 0, so a check for more than 0 also proves that the table still exists.
int countRows(QSqlDatabase db, const QString &table)
{
    return columnOf(db, QStringLiteral("select count(*) from %1").arg(table)).value(0).toInt();
}

// Free pages in an SQLite file, the times PostgreSQL vacuumed the task
// table: a compaction changes it.
QString compactionMark(QSqlDatabase db)
{
    // SQLite keeps the pages of deleted data on a free list inside the file until a vacuum
    // rebuilds it, so this number falls when the file is compacted.
    if (SqlDialect::engineOf(db) == SqlDialect::SQLite)
        return QStringLiteral("free pages ") + columnOf(db, QStringLiteral("pragma freelist_count")).value(0);
    // vacuum_count counts vacuums run by command; those of the autovacuum daemon have a column of
    // their own and cannot change the mark in the middle of a test.
    return QStringLiteral("vacuums ")
           + columnOf(db, QStringLiteral("select vacuum_count from pg_stat_user_tables where relname = 'aiitems'"))
                 .value(0);
}

// Leaves free pages behind in an SQLite file.
void leaveFreePages(QSqlDatabase db)
{
    // The first repairs alone might free no page at all, and then a compaction would not show in
    // the SQLite mark. The filler makes sure there is something to reclaim.
    QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("create table filler (b text)"), db));
    // 50 rows of 4000 characters are about 200,000 bytes, which spread over dozens of pages at
    // SQLite's usual page sizes.
    for (int i = 0; i < 50; ++i)
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("insert into filler (b) values (?)"), db,
                                             {QString(4000, QLatin1Char('x'))}));
    QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("drop table filler"), db));
}

// Tasks as "uid", "uid>super" or "uid!" (soft-deleted), inserted in this order.
void insertTasks(QSqlDatabase db, const QStringList &tasks)
{
    // One transaction for the whole list spares a commit for each of the several hundred tasks of
    // a random tree.
    SqlTransaction transaction(db);
    for (const QString &task : tasks) {
        // "D!>B" splits into "D!" and "B"; the mark is then taken off, which leaves uid D,
        // deleted, with supertask B. The mark belongs to the uid and so stands before the ">".
        QString uid = task.section(QLatin1Char('>'), 0, 0);
        const bool deleted = uid.endsWith(QLatin1Char('!'));
        uid.remove(QLatin1Char('!'));
        // Without a ">" this section is empty, which stands for a task with no supertask.
        const QString super = task.section(QLatin1Char('>'), 1);
        // A null QVariant stores NULL rather than an empty string. tasksOf() tells the two apart:
        // an empty string would read back as "A>" and not as "A".
        QVERIFY(KDDBHelper::runSQLOnDatabase(
            QStringLiteral("insert into aiitems (uid, name, super_uid, deleted_flag) values (?, ?, ?, ?)"), db,
            {uid, uid, super.isEmpty() ? QVariant(QVariant::String) : super, deleted ? 1 : 0}));
    }
    QVERIFY(transaction.commit());
}

// "uid" for a NULL supertask, "uid>super" otherwise, in id order.
QStringList tasksOf(QSqlDatabase db)
{
    // The deleted flag is not read back, so a task inserted as "P!" is expected as "P".
    QSqlQuery query(db);
    QStringList tasks;
    query.exec(QStringLiteral("select uid, super_uid from aiitems order by id"));
    while (query.next()) {
        const QString uid = query.value(0).toString();
        // The NULL test shows that a repair wrote NULL and did not merely empty the column.
        tasks << (query.value(1).isNull() ? uid : uid + QLatin1Char('>') + query.value(1).toString());
    }
    return tasks;
}

// One text per change-log row, such as "UPDATE aiitems A". Reading by id gives the order in which
// the repairs were logged, and the tests compare that order too.
QStringList loggedRepairs(QSqlDatabase db)
{
    return columnOf(db, QStringLiteral("select changetype || ' ' || tablename || ' ' || uid from aisynclog "
                                       "order by id"));
}

QStringList queuedRepairs(QSqlDatabase db)
{
    // Same text form as loggedRepairs(), so one expected list serves for both tables.
    return columnOf(db, QStringLiteral("select action || ' ' || tablename || ' ' || uid from aisyncdispatch "
                                       "order by id"));
}

// The repairs checked task by task against the table, as a second opinion
// on DBHandler's in-memory version: the clean-up's clears links to missing
// tasks too, the open's cuts loops alone.
enum class Repairs { LoopsOnly, MissingParentsToo };

// Works in two passes: with MissingParentsToo it first clears links to tasks that do not exist,
// then it follows each remaining link upwards and cuts loops. Both passes ask the database at
// every step, which is slow but keeps no state that could go stale.
void repairTaskByTask(Repairs repairs)
{
    // The helper calls below that take no connection must act on the same database as this one.
    QSqlDatabase db = KDDBHelper::masterDatabase();
    const QString clear = QStringLiteral("update aiitems set super_uid = null where uid = ?");
    // Clears the link through the logging helper, so that this run leaves change-log rows to
    // compare with those of DBHandler.
    const auto repair = [&](const QString &uid) {
        KDDBHelper::runSQLWithSyncLog(clear, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid, {uid});
    };
    // The links are read in full before the first update, so the set of tasks to look at and their
    // order are fixed whatever the repairs change.
    QVector<QPair<QString, QString>> linked;
    QSqlQuery query(db);
    // The length of NULL is NULL, which is not greater than 0, so this leaves out both NULL and
    // empty supertasks.
    query.exec(QStringLiteral("select uid, super_uid from aiitems where length(super_uid) > 0 order by id"));
    while (query.next())
        linked.append({query.value(0).toString(), query.value(1).toString()});
    QStringList kept;
    for (const auto &link : qAsConst(linked)) {
        const QVariant parents =
            KDDBHelper::getValueForSQL(QStringLiteral("select count(*) from aiitems where uid = ?"), {link.second});
        // Repairs made here come before any loop is cut. With A>A and B>gone the order is
        // therefore B, A, although A has the lower id.
        if (repairs == Repairs::MissingParentsToo && parents.toInt() == 0)
            repair(link.first);
        else
            kept << link.first;
    }
    DBHandler handler;
    for (const QString &uid : qAsConst(kept)) {
        // Holds the uids met on this walk, beginning with the task itself, so that a task which is
        // its own supertask is found at the first step.
        QStringList stack{uid};
        QString current = uid;
        for (;;) {
            // Read from the table each time, so a link cut by an earlier walk ends this one. After
            // A>B, B>A was cut at A, the walk from B goes to A and stops there.
            const QString super = handler.getSuperUIDForUID(current, db);
            if (super.isEmpty())
                break;
            // The task that the walk comes back to is cut, not the one it started from. For C>A,
            // A>B, B>A the walk from C is C, A, B and then A again: A loses its link and C keeps
            // its own. The stack holds no uid twice, so the walk ends on any finite table.
            if (stack.contains(super)) {
                repair(super);
                break;
            }
            stack << super;
            current = super;
        }
    }
}

// Links point at most reach tasks away, so a small reach makes long chains.
QStringList randomTasks(quint32 seed, int count, int reach)
{
    // The standard fixes the number sequence of mt19937 for a seed, so a seed gives the same tree
    // on every platform. The standard distributions carry no such promise, hence the plain
    // remainder in draw().
    std::mt19937 random(seed);
    // Both ends are included: draw(0, 99) has 100 possible values and draw(-3, 3) has 7.
    const auto draw = [&](int low, int high) { return low + int(random() % quint32(high - low + 1)); };
    QStringList tasks;
    for (int i = 0; i < count; ++i) {
        const QString uid = QStringLiteral("T%1").arg(i);
        const int kind = draw(0, 99);
        // Of 100 values, 20 give a task without supertask, 4 a link to a task that does not exist
        // and 76 a link to a neighbour. The neighbour's number is clamped to the list: T1 with an
        // offset of -3 would be T-2 and becomes T0. An offset of 0 links a task to itself.
        if (kind < 20)
            tasks << uid;
        else if (kind < 24)
            tasks << uid + QStringLiteral(">missing%1").arg(i);
        else
            tasks << uid + QStringLiteral(">T%1").arg(qBound(0, i + draw(-reach, reach), count - 1));
    }
    return tasks;
}

// The row's tasks before, repaired by repair: the tasks left and the
// change-log and push-queue rows, one task update each, in the order
// repaired.
void checkRepair(const std::function<bool(QSqlDatabase)> &repair)
{
    // The columns are fetched by name, so the _data function of each caller must declare engine,
    // before, after and repaired with these types.
    QFETCH(QString, engine);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, repaired);
    QSqlDatabase db = openSchema(engine);
    DBHandler::ensureHelpfulIndexes(db);
    insertTasks(db, before);

    // A failed check in a helper returns from the helper alone, but the test row still counts as
    // failed.
    QVERIFY(repair(db));
    QCOMPARE(tasksOf(db), after);
    QStringList logged;
    // The expected rows follow the order of repaired, so a right set of repairs in the wrong order
    // fails as well.
    for (const QString &uid : repaired)
        logged << QStringLiteral("UPDATE aiitems ") + uid;
    QCOMPARE(loggedRepairs(db), logged);
    // Each repair reaches the cloud as well.
    QCOMPARE(queuedRepairs(db), logged);
}

// Rows of named random task fixtures on every engine.
void addTaskFixtureRows(const QVector<QPair<const char *, QStringList>> &fixtures)
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("tasks");
    // The engine is part of the row name, so equal fixtures on two engines stay apart in the
    // report.
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &fixture : fixtures)
            QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(fixture.first))) << engine
                                                                                               << fixture.second;
    }
}

// DBHandler's repair against the task-by-task check on the row's tasks:
// the clean-up's for MissingParentsToo, the open's for LoopsOnly.
void compareWithTaskByTaskCheck(Repairs repairs)
{
    QFETCH(QString, engine);
    QFETCH(QStringList, tasks);
    // This one is opened as MASTER because repairTaskByTask() works there. The other needs a
    // second name to be open at the same time.
    QSqlDatabase expected = openSchema(engine);
    QSqlDatabase actual = openSchema(engine, QStringLiteral("ACTUAL"));
    insertTasks(expected, tasks);
    insertTasks(actual, tasks);
    DBHandler::ensureHelpfulIndexes(actual);

    repairTaskByTask(repairs);
    // Without this, two runs that both repair nothing would agree and prove nothing.
    QVERIFY2(loggedRepairs(expected).size() > 10, "the fixture should need repairs");
    DBHandler handler;
    QVERIFY(repairs == Repairs::LoopsOnly ? handler.repairOnOpen(actual) : handler.cleanUpDatabase(actual));
    QCOMPARE(tasksOf(actual), tasksOf(expected));
    // Equal trees are not enough: the same tasks must also have been logged in the same order.
    QCOMPARE(loggedRepairs(actual), loggedRepairs(expected));
}

// Shared by fillEveryTable() and both reset tests. A table added here must accept a row that sets
// nothing but uid, or get a column of its own in fillEveryTable().
const QStringList kAllTables = {
    QStringLiteral("aiitemsorting"),  QStringLiteral("aiitemdependencies"), QStringLiteral("aikanbanstreams"),
    QStringLiteral("aikanbanstreamsorting"), QStringLiteral("aiitempredecessors"), QStringLiteral("aiitemprogress"),
    QStringLiteral("aiprojectcontext"), QStringLiteral("aiitemcontext"), QStringLiteral("aiattachments"),
    QStringLiteral("aireminders"), QStringLiteral("aicontexts"), QStringLiteral("aiitems"),
    QStringLiteral("aiprojects"), QStringLiteral("aisynclog"), QStringLiteral("aisync"),
    QStringLiteral("aisyncdispatch"), QStringLiteral("aisyncmembers"),
};

void fillEveryTable(QSqlDatabase db)
{
    for (const QString &table : kAllTables) {
        // The row in aisync is filled through syncpartner; the other tables of the list are filled
        // through uid.
        const QString column = table == QLatin1String("aisync") ? QStringLiteral("syncpartner") : QStringLiteral("uid");
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column), db,
                                             {QStringLiteral("row of ") + table}));
    }
}

}

// Qt Test runs each test slot once per row of the slot with the same name and _data at its end,
// with init() before and cleanup() after each row.
class TstDbMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cleanUpRepairsTheTaskTree_data();
    void cleanUpRepairsTheTaskTree();
    void cleanUpMatchesTaskByTaskCheck_data();
    void cleanUpMatchesTaskByTaskCheck();
    void cleanUpKeepsNoRepairWithoutItsLogRow_data();
    void cleanUpKeepsNoRepairWithoutItsLogRow();
    void cleanUpCompactsAfterItsRepairs_data() { addEngineRows(); }
    void cleanUpCompactsAfterItsRepairs();

    void openRepairCutsLoopsAlone_data();
    void openRepairCutsLoopsAlone();
    void openRepairMatchesTaskByTaskCheck_data();
    void openRepairMatchesTaskByTaskCheck();

    void resetAllTablesLeavesBuiltInRows_data() { addEngineRows(); }
    void resetAllTablesLeavesBuiltInRows();
    void resetAllTablesIsAllOrNothing_data() { addEngineRows(); }
    void resetAllTablesIsAllOrNothing();

    void resetSyncWithPartner_data();
    void resetSyncWithPartner();

private:
    // Replaced by init() for each row, so shownMessages holds only the dialogs of the row that is
    // running.
    ScriptedDialogService *m_dialogs = nullptr;
};

void TstDbMaintenance::init()
{
    m_dialogs = new ScriptedDialogService;
    DialogService::setInstance(m_dialogs);
}

void TstDbMaintenance::cleanup()
{
    // Taken out before the connections close, so the next row starts with neither this row's
    // dialogs nor its databases.
    DialogService::setInstance(nullptr);
    TestDatabase::closeAll();
}

void TstDbMaintenance::cleanUpRepairsTheTaskTree_data()
{
    // checkRepair() fetches these four columns by name, here and for the repair on open.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("repaired");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name))) << engine;
        };
        // A tree in order must come back as it was, with no log row at all.
        row("sound tree") << QStringList{"R", "A>R", "B>A"} << QStringList{"R", "A>R", "B>A"} << QStringList();
        row("missing supertask") << QStringList{"A>gone", "B"} << QStringList{"A", "B"} << QStringList{"A"};
        // The quote would end a string literal if the uid were pasted into the SQL text.
        row("quote in uid") << QStringList{"it's>gone", "B>it's"} << QStringList{"it's", "B>it's"}
                            << QStringList{"it's"};
        // A soft-deleted supertask still has its row, so it does not count as missing.
        row("soft-deleted supertask") << QStringList{"P!", "A>P"} << QStringList{"P", "A>P"} << QStringList();
        row("own supertask") << QStringList{"A>A"} << QStringList{"A"} << QStringList{"A"};
        // Which link of a pair goes is decided by id order alone. Here A was inserted first and is
        // cut; in the next row it is B.
        row("pair") << QStringList{"A>B", "B>A"} << QStringList{"A", "B>A"} << QStringList{"A"};
        row("pair selected the other way") << QStringList{"B>A", "A>B"} << QStringList{"B", "A>B"}
                                           << QStringList{"B"};
        row("task below a pair") << QStringList{"A>B", "B>A", "C>A"} << QStringList{"A", "B>A", "C>A"}
                                 << QStringList{"A"};
        // C comes first in the table but lies outside the loop, so it keeps its link.
        row("walk entering from below") << QStringList{"C>A", "A>B", "B>A"} << QStringList{"C>A", "A", "B>A"}
                                        << QStringList{"A"};
        // The walk is A, B, C and back to A, so one cut is enough for three links.
        row("ring of three") << QStringList{"A>B", "B>C", "C>A"} << QStringList{"A", "B>C", "C>A"}
                             << QStringList{"A"};
        // B is repaired before A: links to missing tasks are cleared first, then loops are cut. C
        // then ends at B and stays.
        row("orphan and loop") << QStringList{"A>A", "B>gone", "C>B"} << QStringList{"A", "B", "C>B"}
                               << QStringList{"B", "A"};
    }
}

void TstDbMaintenance::cleanUpRepairsTheTaskTree()
{
    checkRepair([](QSqlDatabase db) { return DBHandler().cleanUpDatabase(db); });
}

void TstDbMaintenance::cleanUpMatchesTaskByTaskCheck_data()
{
    // In the first tree the offset reaches as far as the list is long, so about half of the links
    // are clamped to T0 or T299. The other two keep links short, which gives long chains and
    // loops.
    addTaskFixtureRows({{"scattered links", randomTasks(1, 300, 300)},
                        {"short hops", randomTasks(7, 400, 3)},
                        {"long chains", randomTasks(2024, 400, 12)}});
}

void TstDbMaintenance::cleanUpMatchesTaskByTaskCheck()
{
    compareWithTaskByTaskCheck(Repairs::MissingParentsToo);
}

void TstDbMaintenance::cleanUpKeepsNoRepairWithoutItsLogRow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("refusedByTrigger");
    for (const QString &engine : TestDatabase::engines()) {
        // Without the table no repair can be logged; in the other case only the log row of B is
        // refused, so the repair of A could be logged on its own.
        QTest::newRow(qPrintable(engine + QStringLiteral("/no log table"))) << engine << false;
        QTest::newRow(qPrintable(engine + QStringLiteral("/log row refused"))) << engine << true;
    }
}

void TstDbMaintenance::cleanUpKeepsNoRepairWithoutItsLogRow()
{
    QFETCH(QString, engine);
    QFETCH(bool, refusedByTrigger);
    TaskFixture fixture(engine);
    QSqlDatabase db = fixture.db;
    // One loop and one missing supertask, so both kinds of repair are there to be undone.
    insertTasks(db, {"A>A", "B>gone"});
    if (refusedByTrigger)
        QVERIFY(fixture.refuseInserts(QStringLiteral("aisynclog"), QStringLiteral("new.uid = 'B'")));
    else
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("drop table aisynclog"), db));
    leaveFreePages(db);
    // Taken last, because dropping the log table and the filler both change the free pages.
    const QString mark = compactionMark(db);

    QVERIFY(!DBHandler().cleanUpDatabase(db));
    // Both links are back as inserted: a repair and its log row stand or fall together, and one
    // refused row undoes the other repair too.
    QCOMPARE(tasksOf(db), (QStringList{"A>A", "B>gone"}));
    // A clean-up that failed must not go on to compact the database.
    QCOMPARE(compactionMark(db), mark);
}

void TstDbMaintenance::cleanUpCompactsAfterItsRepairs()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    insertTasks(db, {"A>A", "B>gone", "C>B"});
    leaveFreePages(db);
    const QString mark = compactionMark(db);

    QVERIFY(DBHandler().cleanUpDatabase(db));
    QCOMPARE(tasksOf(db), (QStringList{"A", "B", "C>B"}));
    QCOMPARE(loggedRepairs(db), (QStringList{"UPDATE aiitems B", "UPDATE aiitems A"}));
    // Only a change can be asked for on both engines, since PostgreSQL's mark is a running count.
    QVERIFY2(compactionMark(db) != mark, qPrintable(mark));
    // A vacuumed SQLite file has no free pages, so here the exact value is known.
    if (engine == TestDatabase::sqlite())
        QCOMPARE(compactionMark(db), QStringLiteral("free pages 0"));
}

// The open's repair keeps links to missing tasks (they may still arrive)
// and cuts each loop where the walk from its first row in id order comes
// back to it, whatever leads into the loop and whatever is soft-deleted.
void TstDbMaintenance::openRepairCutsLoopsAlone_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("repaired");

    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name))) << engine;
        };
        // The clean-up would clear A here; the repair on open leaves the link and logs nothing.
        row("missing supertask kept") << QStringList{"A>gone", "B>A"} << QStringList{"A>gone", "B>A"}
                                      << QStringList();
        // Each loop is cut at its own first task in id order.
        row("two loops") << QStringList{"A>B", "B>A", "C>D", "D>C"} << QStringList{"A", "B>A", "C", "D>C"}
                         << QStringList{"A", "C"};
        // The walk from X is X, Y, A, B and back to A. A is cut, and the tasks that lead there
        // keep their links.
        row("loop reached from a chain") << QStringList{"X>Y", "Y>A", "A>B", "B>A"}
                                         << QStringList{"X>Y", "Y>A", "A", "B>A"} << QStringList{"A"};
        row("own supertask below a chain") << QStringList{"X>Y", "Y>T", "T>T"} << QStringList{"X>Y", "Y>T", "T"}
                                           << QStringList{"T"};
        row("soft-deleted task in the loop") << QStringList{"A>D", "D!>B", "B>A"} << QStringList{"A", "D>B", "B>A"}
                                             << QStringList{"A"};
        // Once the walk from A has cut A>B, the walks from C and E run through B to A and end
        // there.
        row("chains into a cut loop") << QStringList{"A>B", "B>A", "C>B", "E>C"} << QStringList{"A", "B>A", "C>B", "E>C"}
                                      << QStringList{"A"};
        // The update goes by uid, so it clears both rows of A, yet it is logged once.
        row("uid on two rows") << QStringList{"A>B", "B>A", "A>B"} << QStringList{"A", "B>A", "A"}
                               << QStringList{"A"};
    }
}

void TstDbMaintenance::openRepairCutsLoopsAlone()
{
    checkRepair([](QSqlDatabase db) { return DBHandler().repairOnOpen(db); });
}

void TstDbMaintenance::openRepairMatchesTaskByTaskCheck_data()
{
    // The first two trees are the same as in the clean-up's test, so the two modes can be compared
    // on equal input.
    addTaskFixtureRows({{"short hops", randomTasks(7, 400, 3)},
                        {"long chains", randomTasks(2024, 400, 12)},
                        {"wide reach", randomTasks(11, 600, 40)}});
}

void TstDbMaintenance::openRepairMatchesTaskByTaskCheck()
{
    compareWithTaskByTaskCheck(Repairs::LoopsOnly);
}

void TstDbMaintenance::resetAllTablesLeavesBuiltInRows()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    fillEveryTable(db);
    DBHandler handler;
    // Read before the reset, to check afterwards that the configuration survived it.
    const QString version = handler.getConfigValue(db, QStringLiteral("database.tables.version"));

    QVERIFY(handler.resetAllTables(db));
    for (const QString &table : kAllTables) {
        // The projects table keeps its built-in rows and is compared by uid below.
        if (table != QLatin1String("aiprojects"))
            QVERIFY2(countRows(db, table) == 0, qPrintable(table));
    }
    // An exact list, so the row that fillEveryTable() added must be gone as well.
    QCOMPARE(columnOf(db, QStringLiteral("select uid from aiprojects order by id")),
             (QStringList{"GLOBAL INBOX", "GLOBAL COMPLETED", "GLOBAL DELETED"}));
    QCOMPARE(handler.getConfigValue(db, QStringLiteral("database.tables.version")), version);
    // Two empty strings would also compare equal, so the version must really have been there.
    QVERIFY(!version.isEmpty());
}

void TstDbMaintenance::resetAllTablesIsAllOrNothing()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    fillEveryTable(db);
    // With one table gone the reset has to fail, and the rows in the remaining tables must all
    // stay.
    QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("drop table aisyncmembers"), db));

    QVERIFY(!DBHandler().resetAllTables(db));
    for (const QString &table : kAllTables) {
        if (table != QLatin1String("aisyncmembers"))
            QVERIFY2(countRows(db, table) > 0, qPrintable(table));
    }
}

void TstDbMaintenance::resetSyncWithPartner_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<bool>("dropTable");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    const QString completed = QStringLiteral("Application Sync Reset Completed");
    const QString completedText = QStringLiteral(
        "Your Application's sync status has been successfully reset. Please keep in mind that the next sync with "
        "this Application will re-transfer all data to the Cloud.");
    const QString failed = QStringLiteral("Application Sync Reset Failed");
    const QString failedText = QStringLiteral("There has been an error resetting your Application's Cloud sync "
                                              "data. Please check your provided credentials.");
    // Names close to the partner's: its parts around the quotes, and the form with doubled quotes.
    // Wrong quoting would delete one of them.
    const QStringList others{"O", "Brien's Mac", "O''Brien''s Mac"};
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name))) << engine;
        };
        row("quote in partner") << QStringLiteral("O'Brien's Mac") << false << others << completed << completedText;
        row("partner without rows") << QStringLiteral("Nobody") << false << (others + QStringList{"O'Brien's Mac"})
                                    << completed << completedText;
        // The list of remaining names is not compared in this row, as there is no table left to
        // read.
        row("no sync table") << QStringLiteral("O") << true << QStringList() << failed << failedText;
    }
}

void TstDbMaintenance::resetSyncWithPartner()
{
    QFETCH(QString, engine);
    QFETCH(QString, partner);
    QFETCH(bool, dropTable);
    QFETCH(QStringList, remaining);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QSqlDatabase db = openSchema(engine);
    // The partner's name is inserted twice, so a reset that deletes a single row is noticed.
    for (const QString name : {"O", "O'Brien's Mac", "Brien's Mac", "O''Brien''s Mac", "O'Brien's Mac"}) {
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("insert into aisync (syncpartner, success) values (?, ?)"),
                                             db, {name, QStringLiteral("YES")}));
    }
    if (dropTable)
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("drop table aisync"), db));

    DBHandler().resetSyncWithPartner(db, partner);
    if (!dropTable) {
        // Distinct, because a partner without rows leaves both "O'Brien's Mac" rows in place while
        // the expected list names it once.
        QStringList names = columnOf(db, QStringLiteral("select distinct syncpartner from aisync"));
        // Sorted here and not in SQL, since the two engines may collate quotes and capitals
        // differently.
        names.sort();
        remaining.sort();
        QCOMPARE(names, remaining);
    }
    // One dialog for success as for failure; the call's result is visible to the user through this
    // alone.
    QCOMPARE(m_dialogs->shownMessages.size(), 1);
    const MessageDialogRequest shown = m_dialogs->shownMessages.constFirst();
    QCOMPARE(shown.windowTitle, title);
    QCOMPARE(shown.text, title);
    QCOMPARE(shown.informativeText, message);
    QCOMPARE(shown.detailedText, QString());
    QCOMPARE(shown.confirmButton, QStringLiteral("Close"));
    QCOMPARE(shown.cancelButton, QString());
    QCOMPARE(shown.infoButton, QString());
}

QTEST_MAIN(TstDbMaintenance)
#include "tst_dbmaintenance.moc"
