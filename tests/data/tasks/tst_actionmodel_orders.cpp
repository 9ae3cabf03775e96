// Manual sort orders written after a drop, their removal, and the kanban
// swim lanes of a project.

#include "tests/data/actionmodelfixture.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/taskmoves.h"
#include "data/values/kdhelper.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/data/sqlitehandle.h"

#include <QSqlRecord>

#include <functional>

namespace {

// The same letter serves as project uid and as the kind in aitype and ASSOC_TYPE. Expected strings
// such as "P|P|~|~||A|0" spell it out, so another value here would break them.
const QString P = QStringLiteral("P");
const QString Q = QStringLiteral("Q");

// Each result row becomes one string with its fields joined by colons and NULL written as a word,
// for example "T1:NULL". A failing statement comes back as a single "failed: ..." entry, so the
// comparison in the test shows the database's own message.
QStringList column(const TaskFixture &fx, const QString &sql, const QVariantList &values = {})
{
    QStringList result;
    QSqlQuery query(fx.db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return {QStringLiteral("failed: ") + query.lastError().text()};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        result << fields.join(QLatin1Char(':'));
    }
    return result;
}

// "task:position:parent" per stored task position.
QStringList positions(const TaskFixture &fx)
{
    // NULL and empty parents are folded together here, so a top-level task reads "B:1:" either
    // way, and X below R reads "X:0:R". Tests that must tell the two apart use storedPositions or
    // positionsByAge instead. The empty parent sorts first, which puts the top level before any
    // subtasks.
    return column(fx, QStringLiteral("select itemuid, sorting, coalesce(super_uid, '') from aiitemsorting "
                                     "order by coalesce(super_uid, ''), sorting, itemuid"));
}

// The list is taken by value, so the caller's own stays in its order. This is for results whose
// row order the test does not care about.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Duplicates are kept: a row logged twice appears twice, and a comparison with the expected uids
// then fails.
QStringList logged(const TaskFixture &fx, const QString &changetype, const QString &table)
{
    return sorted(column(fx, QStringLiteral("select uid from aisynclog where changetype=? and tablename=?"),
                         {changetype, table}));
}

// Project P: top-level A to E and R, R's children X and Y, and a completed
// task Z (shown under Recently Completed). Positions as given: the top
// level in the order of top, X and Y below R.
std::unique_ptr<ActionModel> orderedProject(TaskFixture &fx, const QStringList &top)
{
    fx.addProject(P, QStringLiteral("Garden"));
    for (const QString &uid : top)
        fx.addTask(uid, P);
    fx.addTask(QStringLiteral("X"), P, {{QStringLiteral("super_uid"), QStringLiteral("R")}});
    fx.addTask(QStringLiteral("Y"), P, {{QStringLiteral("super_uid"), QStringLiteral("R")}});
    fx.addTask(QStringLiteral("Z"), P, {{QStringLiteral("completed_dt"), localDay(-1)}});
    // This first model only writes. Its saves go through the same code as the application's, so
    // each position also gets an "INSERT" change-log row, which dropStoresGroupOrder counts on and
    // sharedPositionUIDIsLoggedAsItsRecord clears away.
    auto model = modelOf(manuallySorted(P), fx.db);
    for (int i = 0; i < top.size(); ++i)
        model->saveManualSortOrderInProject(P, P, QString(), QString(), QString(), top.at(i), i);
    model->saveManualSortOrderInProject(P, P, QString(), QString(), QStringLiteral("R"), QStringLiteral("X"), 0);
    model->saveManualSortOrderInProject(P, P, QString(), QString(), QStringLiteral("R"), QStringLiteral("Y"), 1);
    // A second model is built so that the one under test starts from the stored positions; the
    // first was built before there were any.
    return modelOf(manuallySorted(P), fx.db);
}

// The lane's name is derived from its uid, so "K1" is called "K1 lane", which the name tests
// expect. Without a colour the column is stored as NULL.
void addLane(TaskFixture &fx, const QString &uid, const QString &project, const QVariant &color = QVariant())
{
    fx.insert(QStringLiteral("aikanbanstreams"),
              {{QStringLiteral("uid"), uid}, {QStringLiteral("name"), uid + QStringLiteral(" lane")},
               {QStringLiteral("ASSOC_TYPE"), P}, {QStringLiteral("ASSOC_TARGET"), project},
               {QStringLiteral("color"), color.isValid() ? color : QVariant(QVariant::String)}});
}

// The parent may be given in two ways: a null QString is stored as NULL, an empty string as an
// empty string. Both forms mean the top level, and the removals have to find both. For the bounds,
// null and empty alike become NULL.
void addPosition(TaskFixture &fx, const QString &uid, const QString &kind, const QString &list,
                 const QString &super, const QString &item, const QString &from = QString(),
                 const QString &till = QString())
{
    const QVariant none(QVariant::String);
    fx.insert(QStringLiteral("aiitemsorting"),
              {{QStringLiteral("uid"), uid}, {QStringLiteral("AITYPE"), kind}, {QStringLiteral("aiprojects_uid"), list},
               {QStringLiteral("super_uid"), super.isNull() ? none : super}, {QStringLiteral("itemuid"), item},
               {QStringLiteral("AI_FROM"), from.isEmpty() ? none : from},
               {QStringLiteral("AI_TILL"), till.isEmpty() ? none : till}, {QStringLiteral("sorting"), 0}});
}

// The meaning of target depends on kind. For "L" it is the project in which the lane has a place,
// and for "K" it is the task that has a place in the lane.
void addLanePosition(TaskFixture &fx, const QString &uid, const QString &kind, const QString &lane,
                     const QString &target)
{
    fx.insert(QStringLiteral("aikanbanstreamsorting"),
              {{QStringLiteral("uid"), uid}, {QStringLiteral("ASSOC_TYPE"), kind},
               {QStringLiteral("aikanbanstreams_uid"), lane}, {QStringLiteral("ASSOC_TARGET"), target},
               {QStringLiteral("sorting"), 0}});
}

using Removal = std::function<void(ActionModel &)>;

// The data rows carry only the name of a removal, and the test looks up the call here. Each name
// in removals_data must therefore match a key exactly: an unknown one gives an empty
// std::function, which throws when it is called.
const QHash<QString, Removal> &removalTable()
{
    // The lambdas capture this by copy. The static table outlives the first call, so a reference
    // to this local would dangle.
    const QString none;
    static const QHash<QString, Removal> table = {
        {QStringLiteral("project top level"),
         [none](ActionModel &m) { m.removeManualSortingForTasksIn(P, P, none, none, none, none); }},
        {QStringLiteral("project top level and a task anywhere in it"),
         [none](ActionModel &m) { m.removeManualSortingForTasksIn(P, P, none, none, none, QStringLiteral("B")); }},
        {QStringLiteral("project subtasks of A"),
         [none](ActionModel &m) { m.removeManualSortingForTasksIn(P, P, none, none, QStringLiteral("A"), none); }},
        {QStringLiteral("context list whatever the parent"),
         [none](ActionModel &m) {
             // Parent A is passed, yet the expected result is that both the top-level row and the
             // row below A go. For this kind of list the parent does not narrow the removal,
             // unlike for a project.
             m.removeManualSortingForTasksIn(QStringLiteral("C"), QStringLiteral("CTX"), none, none,
                                             QStringLiteral("A"), none);
         }},
        {QStringLiteral("perspective within its bounds"),
         [none](ActionModel &m) {
             // Both bounds are part of the key here: the row for 20240101 to 20240107 goes, while
             // the following week's row of the same list stays.
             m.removeManualSortingForTasksIn(QStringLiteral("I"), SpecialLists::InternalReviewNextSteps,
                                             QStringLiteral("20240101"), QStringLiteral("20240107"), none, none);
         }},
        {QStringLiteral("every kind of a project"), [](ActionModel &m) { m.removeManualSortingForProject(P); }},
        {QStringLiteral("hostile project uid"),
         [](ActionModel &m) { m.removeManualSortingForProject(QStringLiteral("P' or '1'='1")); }},
        {QStringLiteral("all task positions"), [](ActionModel &m) { m.removeManualSortingForAllItems(); }},
        {QStringLiteral("all positions"), [](ActionModel &m) { m.removeManualSortingForAll(); }},
        {QStringLiteral("lane order of a project"),
         [](ActionModel &m) { m.removeManualSortingForSwimLanesInProject(P); }},
        {QStringLiteral("card order of a lane"),
         [](ActionModel &m) { m.removeManualSortingForSwimLane(QStringLiteral("K1")); }},
    };
    return table;
}

QStringList allPositionUIDs(const TaskFixture &fx)
{
    // Plain union would merge equal uids and hide a duplicate, so union all is used. The result
    // covers the task positions as well as the lane and card positions.
    return sorted(column(fx, QStringLiteral("select uid from aiitemsorting union all "
                                            "select uid from aikanbanstreamsorting")));
}


// Every stored position as "kind|list|from|till|parent|task|position"
// (NULL shows as "~"), in a fixed order.
QStringList storedPositions(const TaskFixture &fx)
{
    // NULL and empty fields stay distinct here, because the drop tests check whether a NULL parent
    // was replaced. Each field is read as stored, with nothing folded as in positions.
    QStringList rows;
    QSqlQuery query(fx.db);
    if (!query.exec(QStringLiteral("select aitype, aiprojects_uid, ai_from, ai_till, super_uid, itemuid, sorting "
                                   "from aiitemsorting")))
        return {QStringLiteral("failed: ") + query.lastError().text()};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 7; ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("~") : query.value(i).toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return sorted(rows);
}

// The values of each stored position by its uid (uid-less rows left out).
QMap<QString, QString> positionsByUID(const TaskFixture &fx)
{
    // The map compares rows before and after a drop by their identity. Rows without a uid cannot
    // be matched and are excluded in the query; if two rows shared a uid, the later one read would
    // win.
    QMap<QString, QString> rows;
    QSqlQuery query(fx.db);
    query.exec(QStringLiteral("select uid, aitype, aiprojects_uid, ai_from, ai_till, super_uid, itemuid, sorting "
                              "from aiitemsorting where uid is not null and uid <> ''"));
    while (query.next()) {
        QStringList fields;
        // Column 0 is the key, so the joined values start at 1. They have the same layout as in
        // storedPositions, which lets the test cut out the task or the position by section number.
        for (int i = 1; i < 8; ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("~") : query.value(i).toString());
        rows.insert(query.value(0).toString(), fields.join(QLatin1Char('|')));
    }
    return rows;
}

// The parent is a QVariant so that the caller can choose: an invalid one is stored as NULL,
// QString("") as an empty string. The lower bound follows the same rule, and the upper bound is
// NULL for every row written here.
void addPositionAt(TaskFixture &fx, const QString &uid, const QString &kind, const QString &list,
                   const QVariant &super, const QString &item, int sorting, const QVariant &from = QVariant())
{
    const QVariant none(QVariant::String);
    fx.insert(QStringLiteral("aiitemsorting"),
              {{QStringLiteral("uid"), uid}, {QStringLiteral("AITYPE"), kind}, {QStringLiteral("aiprojects_uid"), list},
               {QStringLiteral("super_uid"), super.isValid() ? super : none}, {QStringLiteral("itemuid"), item},
               {QStringLiteral("AI_FROM"), from.isValid() ? from : none}, {QStringLiteral("AI_TILL"), none},
               {QStringLiteral("sorting"), sorting}});
}

// Project P: A, B, C, D and R at the top level, R's subtasks X and Y, all
// of them in the Everything list too. The stored positions have the faults
// old data and sync leave: a NULL parent for B, C stored twice, a stale
// position of B under another parent, a uid-less row, a perspective row
// with a bound it does not need.
std::unique_ptr<ActionModel> storedDropFixture(TaskFixture &fx, const QString &list)
{
    const QString everything = SpecialLists::InternalReviewEverything;
    fx.addProject(P, QStringLiteral("Garden"));
    for (const char *uid : {"A", "B", "C", "D", "R"})
        fx.addTask(uid, P);
    fx.addTask(QStringLiteral("X"), P, {{QStringLiteral("super_uid"), QStringLiteral("R")}});
    fx.addTask(QStringLiteral("Y"), P, {{QStringLiteral("super_uid"), QStringLiteral("R")}});
    // The uids are p plus the task, so a failing comparison of log rows names the task. Positions
    // 0 to 4 give the order A, B, C, D, R.
    addPositionAt(fx, "pA", P, P, QString(""), "A", 0);
    addPositionAt(fx, "pB", P, P, QVariant(), "B", 1);
    addPositionAt(fx, "pC", P, P, QString(""), "C", 2);
    addPositionAt(fx, "pD", P, P, QString(""), "D", 3);
    addPositionAt(fx, "pR", P, P, QString(""), "R", 4);
    // This is C's second row, at position 7. A drop in P's top level has to remove it, and so does
    // moving C below R; a drop in the Everything list must leave it.
    addPositionAt(fx, "pC2", P, P, QString(""), "C", 7);
    addPositionAt(fx, "pX", P, P, QString("R"), "X", 0);
    addPositionAt(fx, "pY", P, P, QString("R"), "Y", 1);
    // This row has neither a kind nor the right parent: the null QString is stored as NULL and Q
    // is not B's parent. It belongs to no group that the tests rewrite, so it is expected to stay
    // in each case.
    addPositionAt(fx, "pB-stale", QString(), P, QString("Q"), "B", 0);
    // D's extra row has an empty uid. It shows up in storedPositions but not in positionsByUID.
    addPositionAt(fx, "", P, P, QString(""), "D", 5);
    const QStringList all{"A", "B", "C", "D", "R", "X", "Y"};
    // Subtasks X and Y are stored with an empty parent here, since this list numbers all seven
    // tasks in one run from 0 to 6. Only D, at index 3, gets a lower bound.
    for (int i = 0; i < all.size(); ++i)
        addPositionAt(fx, QStringLiteral("i") + all.at(i), "I", everything, QString(""), all.at(i), i,
                      i == 3 ? QVariant(QStringLiteral("20240101")) : QVariant());
    return modelOf(manuallySorted(list), fx.db);
}

// Every stored position as "kind|list|from|till|parent|task|position"
// (NULL shows as "~"), oldest row first.
QStringList positionsByAge(const TaskFixture &fx)
{
    // Ordering by id shows which rows survived: a row that was updated keeps its place in the
    // result, and one that was removed and added again moves to the end.
    return fx.rows(QStringLiteral("select coalesce(aitype, '~'), coalesce(aiprojects_uid, '~'), coalesce(ai_from, '~'), "
                                  "coalesce(ai_till, '~'), coalesce(super_uid, '~'), itemuid, sorting "
                                  "from aiitemsorting order by id"));
}

QString taskOfLongList(int i)
{
    // The number is padded to four digits, as in T0007, so names up to T9999 sort as text in the
    // same order as by number.
    return QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Project P with tasks T0000 … in that order, stored five places down
// (rows "old-T…"), so that any new order moves every position; the last
// task's row lacks its parent (NULL), as old data has it.
std::unique_ptr<ActionModel> longOrderedProject(TaskFixture &fx, int tasks)
{
    fx.addProject(P, QStringLiteral("Garden"));
    // One transaction holds all the inserts, so the long list costs a single commit and not one or
    // more per task.
    fx.db.transaction();
    for (int i = 0; i < tasks; ++i) {
        fx.addTask(taskOfLongList(i), P);
        addPositionAt(fx, QStringLiteral("old-") + taskOfLongList(i), P, P,
                      i == tasks - 1 ? QVariant() : QVariant(QStringLiteral("")), taskOfLongList(i), i + 5);
    }
    fx.db.commit();
    return modelOf(manuallySorted(P), fx.db);
}
} // namespace

// Most tests here follow one path: the fixture writes rows, a model or TaskMoves call changes the
// order, and the tables are read back with plain SQL. The stored positions are then compared
// together with aisynclog, since each change must be logged exactly once for sync. Tests with a
// refusing trigger check the reverse, that a failed write leaves both as they were.
class TstActionModelOrders : public QObject
{
    Q_OBJECT

private slots:
    // This runs after each data row and closes the connections before the next row opens its own.
    void cleanup() { TestDatabase::closeAll(); }

    void dropStoresGroupOrder_data();
    void dropStoresGroupOrder();
    void dropWritesOnlyChangedPositions_data();
    void dropWritesOnlyChangedPositions();
    void sharedPositionUIDIsLoggedAsItsRecord_data();
    void sharedPositionUIDIsLoggedAsItsRecord();
    void longOrderIsWrittenRowForRow_data();
    void longOrderIsWrittenRowForRow();
    void dropNearTheTopOfALongOrderWritesOnlyWhatMoves_data();
    void dropNearTheTopOfALongOrderWritesOnlyWhatMoves();
    void failedDropKeepsOldOrder_data();
    void failedDropKeepsOldOrder();
    void removals_data();
    void removals();
    void laneOrder_data() { addEngineRows(); }
    void laneOrder();
    void laneNamesAndColours_data();
    void laneNamesAndColours();
    void laneEdits_data() { addEngineRows(); }
    void refusedLaneGivesNoUID_data() { addEngineRows(); }
    void refusedLaneGivesNoUID();
    void laneEdits();
    void taskLanes_data() { addEngineRows(); }
    void taskLanes();
    void taskInLane_data();
    void taskInLane();
    void cardOrderInOneGo_data();
    void cardOrderInOneGo();
};

void TstActionModelOrders::dropStoresGroupOrder_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("stored");
    // The list read back with manual sort; empty: not checked.
    QTest::addColumn<QStringList>("listed");
    // Orders at the top level must leave R's children alone, so this unchanged pair is appended to
    // most of the expected positions.
    const QStringList children{"X:0:R", "Y:1:R"};
    // In the outline a group heading stands alone and each level below is indented by two spaces.
    // Z is completed, so it is listed under the heading and has no position.
    const QStringList recent{"[completed] Recently Completed", "  Z"};
    for (const QString &engine : TestDatabase::engines()) {
        // Position 0 means before the reference. B and C are lifted out of A, B, D, C, E, R and
        // put back before D, B still ahead of C, which gives A, B, C, D, E, R numbered from 0.
        engineRow(engine, "tasks moved together keep their order")
            << QStringList{"A", "B", "D", "C", "E", "R"} << QStringList{"B", "C"} << "D" << 0
            << QStringList{"A:0:", "B:1:", "C:2:", "D:3:", "E:4:", "R:5:"} + children
            << QStringList{"A", "B", "C", "D", "E", "R", "  X", "  Y"} + recent;
        // Position 1 means after the reference: B leaves its place, D moves up to 1, and B takes
        // 2. E and R keep their numbers.
        engineRow(engine, "after the reference")
            << QStringList{"A", "B", "D", "E", "R"} << QStringList{"B"} << "D" << 1
            << QStringList{"A:0:", "D:1:", "B:2:", "E:3:", "R:4:"} + children
            << QStringList{"A", "D", "B", "E", "R", "  X", "  Y"} + recent;
        // With no place to insert at, B must not get lost from the order. The existing sequence is
        // stored again as it was.
        engineRow(engine, "reference not in the list keeps the order")
            << QStringList{"A", "B", "D", "R"} << QStringList{"B"} << "nowhere" << 0
            << QStringList{"A:0:", "B:1:", "D:2:", "R:3:"} + children
            << QStringList{"A", "B", "D", "R", "  X", "  Y"} + recent;
        // The reference X has R as its parent, so only R's group is numbered again and the top
        // level keeps 0 and 1.
        engineRow(engine, "among subtasks, under their parent")
            << QStringList{"A", "R"} << QStringList{"Y"} << "X" << 0
            << QStringList{"A:0:", "R:1:", "Y:0:R", "X:1:R"} << QStringList{"A", "R", "  Y", "  X"} + recent;
        // Position 2 means as first child of the reference. C leaves place 2 of the top level and
        // that group is not renumbered, so R stays at 3 and a gap remains. Gaps do no harm, as
        // only the sequence counts. The list is not read back because the task's own super_uid is
        // not changed by this test.
        engineRow(engine, "first child: the old top-level position goes")
            << QStringList{"A", "B", "C", "R"} << QStringList{"C"} << "R" << 2
            << QStringList{"A:0:", "B:1:", "R:3:", "C:0:R", "X:1:R", "Y:2:R"} << QStringList();
        // Without a reference A goes to the end of the open tasks. The end must be found before
        // the completed group, or Z would be given a position too.
        engineRow(engine, "last child without reference stops at Recently Completed")
            << QStringList{"A", "B", "R"} << QStringList{"A"} << "" << 0
            << QStringList{"B:0:", "R:1:", "A:2:"} + children
            << QStringList{"B", "R", "  X", "  Y", "A"} + recent;
    }
}

void TstActionModelOrders::dropStoresGroupOrder()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, top);
    QFETCH(QStringList, moved);
    QFETCH(QString, reference);
    QFETCH(int, position);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    TaskFixture fx(engine);
    auto model = orderedProject(fx, top);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    model->saveManualSortOrderForTasksIn(P, P, QString(), QString(), moved, reference, position);

    QCOMPARE(positions(fx), stored);
    // Every row written came with its change-log row, every removed one too.
    QStringList live = logged(fx, QStringLiteral("INSERT"), QStringLiteral("aiitemsorting"));
    // The setup logged its own inserts, so the check is made on the balance: uids logged as
    // inserted, less those logged as deleted, must be the uids now in the table. A row written or
    // removed without a log entry breaks it.
    for (const QString &uid : logged(fx, QStringLiteral("DELETE"), QStringLiteral("aiitemsorting")))
        live.removeOne(uid);
    QCOMPARE(live, sorted(column(fx, QStringLiteral("select uid from aiitemsorting"))));
    // The outline comes from a newly built model, so it shows the order as it is read from the
    // database, not what the first model holds in memory.
    if (!listed.isEmpty())
        QCOMPARE(outline(*modelOf(manuallySorted(P), fx.db)), listed);
}

void TstActionModelOrders::dropWritesOnlyChangedPositions_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("position");
    // All stored positions afterwards, as the whole group rewritten left them.
    QTest::addColumn<QStringList>("stored");
    // The tasks whose positions were written again.
    QTest::addColumn<QStringList>("written");
    const QString everything = SpecialLists::InternalReviewEverything;
    const QStringList subtasks{"P|P|~|~|R|X|0", "P|P|~|~|R|Y|1"};
    // These two rows, D's without a uid and B's below the wrong parent, are part of the expected
    // result in each case below.
    const QStringList kept{"P|P|~|~||D|5", "~|P|~|~|Q|B|0"};
    QStringList perspective;
    const QStringList all{"A", "B", "C", "D", "R", "X", "Y"};
    for (int i = 0; i < all.size(); ++i)
        perspective << QStringLiteral("I|%1|%2|~||%3|%4").arg(everything, i == 3 ? "20240101" : "~", all.at(i)).arg(i);
    // Builds the expected top-level rows from the task letters: "ADBCR" gives A at 0, D at 1, B at
    // 2 and so on. The parent is empty in all of them, so B's NULL parent counts as replaced.
    const auto top = [](const char *order) {
        QStringList rows;
        const QString tasks = QLatin1String(order);
        for (int i = 0; i < tasks.size(); ++i)
            rows << QStringLiteral("P|P|~|~||%1|%2").arg(tasks.at(i)).arg(i);
        return rows;
    };
    for (const QString &engine : TestDatabase::engines()) {
        // The new order is A, D, B, C, R. A stays at 0 and R at 4, so only the three positions
        // between are written.
        engineRow(engine, "before a task: the tasks between move")
            << P << "" << QStringList{"D"} << "B" << 0 << top("ADBCR") + subtasks + kept + perspective
            << QStringList{"B", "C", "D"};
        // The first task goes last, which shifts all five: A goes from 0 to 4 and each of the
        // others one place up.
        engineRow(engine, "after the last task")
            << P << "" << QStringList{"A"} << "R" << 1 << top("BCDRA") + subtasks + kept + perspective
            << QStringList{"A", "B", "C", "D", "R"};
        // C already stands after B, so no position number changes. B is written because its parent
        // was NULL, and C's second row is removed without anything being written for C.
        engineRow(engine, "where it was: only the faulty positions")
            << P << "" << QStringList{"C"} << "B" << 1 << top("ABCDR") + subtasks + kept + perspective
            << QStringList{"B"};
        // Both of C's top-level rows go and R's group becomes C, X, Y. The top level itself is not
        // rewritten: B keeps its NULL parent and place 2 stays free.
        engineRow(engine, "first child: the parent's group and the moved task's old positions")
            << P << "R" << QStringList{"C"} << "R" << 2
            << QStringList{"P|P|~|~||A|0", "P|P|~|~|~|B|1", "P|P|~|~||D|3", "P|P|~|~||R|4", "P|P|~|~|R|C|0",
                           "P|P|~|~|R|X|1", "P|P|~|~|R|Y|2"}
                   + kept + perspective
            << QStringList{"C", "X", "Y"};
        // storeManualOrder removes the top-level rows and writes none when the reference is
        // unknown. That differs from saveManualSortOrderForTasksIn, which keeps the order in the
        // same situation in dropStoresGroupOrder.
        engineRow(engine, "reference gone: the group is only cleared")
            << P << "" << QStringList{"A"} << "nowhere" << 0 << subtasks + kept + perspective << QStringList();
        // B goes after C, so the two swap 1 and 2. D stays at 3 but loses its lower bound, and
        // that alone makes it a written row.
        QStringList moved = perspective;
        moved.replace(1, QStringLiteral("I|%1|~|~||B|2").arg(everything));
        moved.replace(2, QStringLiteral("I|%1|~|~||C|1").arg(everything));
        moved.replace(3, QStringLiteral("I|%1|~|~||D|3").arg(everything));
        // The drop is in the Everything list, so project P's own rows stay exactly as the fixture
        // stored them, with B's NULL parent and C's second row.
        engineRow(engine, "perspective: a stray bound is written again")
            << everything << "" << QStringList{"B"} << "C" << 1
            << top("ABCDR").mid(0, 1) + QStringList{"P|P|~|~|~|B|1", "P|P|~|~||C|2", "P|P|~|~||C|7",
                                                    "P|P|~|~||D|3", "P|P|~|~||R|4"}
                   + subtasks + kept + moved
            << QStringList{"B", "C", "D"};
    }
}

// The drop's order write compared with rewriting the whole group: the same
// positions stored; a position that stays keeps its row and is not logged;
// a row of the group that moves keeps its uid, and every row moved,
// removed or added is logged as such.
void TstActionModelOrders::dropWritesOnlyChangedPositions()
{
    QFETCH(QString, engine);
    QFETCH(QString, list);
    QFETCH(QString, parent);
    QFETCH(QStringList, moved);
    QFETCH(QString, reference);
    QFETCH(int, position);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, written);
    TaskFixture fx(engine);
    auto model = storedDropFixture(fx, list);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // The snapshot is taken before the drop, keyed by uid, so that each row can be sorted into
    // kept, moved, removed or added afterwards.
    const QMap<QString, QString> before = positionsByUID(fx);

    // The call goes to TaskMoves directly, with the order key worked out from the model's list and
    // the project. A drop in a perspective thus gets a different key from one in the project.
    TaskMoves(model.get()).storeManualOrder(KDHelper::manualOrderKey(model.get(), P), parent, moved, reference,
                                            position);

    QCOMPARE(storedPositions(fx), sorted(stored));
    const QMap<QString, QString> after = positionsByUID(fx);
    QStringList removed;
    QStringList moves;
    QStringList added;
    QStringList writtenTasks;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // A uid that is gone yields a null string, which stored values never do, since they
        // contain separators.
        const QString now = after.value(it.key());
        if (now.isNull()) {
            // A row with a wrong parent or bound ends up here: as a moved row may change nothing
            // but its position, such a row has to be removed and its position added under a new
            // uid.
            removed << it.key();
        } else if (now != it.value()) {
            // A row that moves changes its position alone.
            QCOMPARE(now.section(QLatin1Char('|'), 0, 5), it.value().section(QLatin1Char('|'), 0, 5));
            moves << it.key();
            // Field 5 of the joined values is the task and field 6 the position. The task is
            // collected from moved and added rows alike, because both count as written.
            writtenTasks << now.section(QLatin1Char('|'), 5, 5);
        }
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key())) {
            added << it.key();
            writtenTasks << it.value().section(QLatin1Char('|'), 5, 5);
        }
    }
    QCOMPARE(logged(fx, QStringLiteral("DELETE"), QStringLiteral("aiitemsorting")), sorted(removed));
    QCOMPARE(logged(fx, QStringLiteral("UPDATE"), QStringLiteral("aiitemsorting")), sorted(moves));
    QCOMPARE(logged(fx, QStringLiteral("INSERT"), QStringLiteral("aiitemsorting")), sorted(added));
    // Removed rows are not part of this list. If a position that did not change were written
    // again, its task would be one too many here.
    QCOMPARE(sorted(writtenTasks), sorted(written));
}

void TstActionModelOrders::sharedPositionUIDIsLoggedAsItsRecord_data()
{
    QTest::addColumn<QString>("engine");
    // The uid of from's position row is given to another row of to: a new
    // row at position copied, or to's own row when copied is -1.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("copied");
    // The tasks whose first position row's uid is logged as an update.
    QTest::addColumn<QStringList>("updated");
    for (const QString &engine : TestDatabase::engines()) {
        // A gets a second row at position 7 with the uid of its first. The second row goes, but
        // the uid lives on in the first, so no "DELETE" may be logged for it.
        engineRow(engine, "a second row of a kept position goes") << "A" << "A" << 7 << QStringList{"B", "C"};
        // Here A's second row, at 9, carries the uid of B's row. That row is removed while B's own
        // row moves, and the shared uid must be logged as an update only.
        engineRow(engine, "a row going shares a moved row's uid") << "B" << "A" << 9 << QStringList{"B", "C"};
        // No row is copied; C's row takes over B's uid. Both rows move, yet the log gets a single
        // entry because the uid stands for one record.
        engineRow(engine, "two moved rows share a uid") << "B" << "C" << -1 << QStringList{"B"};
    }
}

// C is dropped before B. A uid on two rows names one record: it is not
// logged as removed while one of its rows stays, and it is logged once.
void TstActionModelOrders::sharedPositionUIDIsLoggedAsItsRecord()
{
    QFETCH(QString, engine);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, copied);
    QFETCH(QStringList, updated);
    TaskFixture fx(engine);
    auto model = orderedProject(fx, {"A", "B", "C", "R"});
    const auto uidOf = [&fx](const QString &task) {
        // Ordering by id picks the oldest row of the task, not the copy added later.
        return column(fx, QStringLiteral("select uid from aiitemsorting where itemuid = ? order by id"), {task}).value(0);
    };
    const QString shared = uidOf(from);
    if (copied < 0) {
        // From here on two rows have the same uid, which the table accepts.
        TestDatabase::run(fx.db, QStringLiteral("update aiitemsorting set uid = ? where itemuid = ?"), {shared, to});
    } else {
        TestDatabase::run(fx.db, QStringLiteral("insert into aiitemsorting (uid, aitype, aiprojects_uid, ai_from, ai_till, super_uid, "
                               "itemuid, sorting) select uid, aitype, aiprojects_uid, ai_from, ai_till, super_uid, ?, ? "
                               "from aiitemsorting where uid = ?"),
                {to, copied, shared});
    }
    // The uids are read after the sharing, so a task whose row was given another uid is looked up
    // with the one it now has.
    QStringList updatedUIDs;
    for (const QString &task : updated)
        updatedUIDs << uidOf(task);
    // Building the fixture logged an insert for each position. Without clearing them the check for
    // no "INSERT" rows at the end would fail.
    TestDatabase::run(fx.db, QStringLiteral("delete from aisynclog"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    model->saveManualSortOrderForTasksIn(P, P, QString(), QString(), {"C"}, "B", 0);

    QCOMPARE(positions(fx), (QStringList{"A:0:", "C:1:", "B:2:", "R:3:", "X:0:R", "Y:1:R"}));
    QCOMPARE(logged(fx, QStringLiteral("DELETE"), QStringLiteral("aiitemsorting")), QStringList());
    // Unlike the sorted checks around it, this one also fixes the sequence: the updates are logged
    // in the order of the expected tasks.
    QCOMPARE(column(fx, QStringLiteral("select uid from aisynclog where changetype = 'UPDATE' order by id")),
             updatedUIDs);
    QCOMPARE(logged(fx, QStringLiteral("INSERT"), QStringLiteral("aiitemsorting")), QStringList());
}

void TstActionModelOrders::longOrderIsWrittenRowForRow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("tasks");
    // The kind of statement ("update", "insert") a trigger refuses for
    // refusedTask's row; empty for none.
    QTest::addColumn<QString>("refusedKind");
    QTest::addColumn<int>("refusedTask");
    // Lists around the rows one statement carries.
    const int chunk = KDDBHelper::listedRowsPerStatement;
    for (const QString &engine : TestDatabase::engines()) {
        // The last task's row is replaced, so n tasks give n - 1 moves. With chunk + 1 tasks the
        // moves fill one statement exactly, and with chunk + 2 one row is left for a second. The
        // lists of one and two tasks cover no moves and a single one.
        for (int tasks : {1, 2, chunk - 1, chunk, chunk + 1, chunk + 2, 2 * chunk})
            QTest::newRow(qPrintable(QStringLiteral("%1: %2 tasks").arg(engine).arg(tasks)))
                << engine << tasks << QString() << -1;
        // Index chunk is the first row that does not fit in the first statement of moves. The rows
        // before it have been updated by then and have to be undone.
        QTest::newRow(qPrintable(engine + QStringLiteral(": a move refused in a later statement")))
            << engine << chunk + 2 << QStringLiteral("update") << chunk;
        // With chunk + 2 tasks, index chunk + 1 is the last task, the only one that gets a new
        // row. All moves are done when it is refused.
        QTest::newRow(qPrintable(engine + QStringLiteral(": the added row refused after the moves")))
            << engine << chunk + 2 << QStringLiteral("insert") << chunk + 1;
    }
}

// The last task goes first. Every other task's row keeps its uid and moves
// one place down, with one "UPDATE" change-log and push-queue row each, in
// the order of the rows; the last task's row, stored without its parent,
// is removed and its position added in a new row: removals first, then the
// moves, then the additions. Sync hears of the same rows after the commit.
// A refused row leaves the old order and nothing logged.
void TstActionModelOrders::longOrderIsWrittenRowForRow()
{
    QFETCH(QString, engine);
    QFETCH(int, tasks);
    QFETCH(QString, refusedKind);
    QFETCH(int, refusedTask);
    TaskFixture fx(engine);
    auto model = longOrderedProject(fx, tasks);
    RecordingDispatcher sync;
    // The recorder takes the place of the sync controller and keeps the requests as text, so they
    // can be compared with the log and queue rows.
    model->setPrivateCloudSyncController(&sync);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    QCOMPARE(model->rowCount(), tasks);
    const QStringList before = positionsByAge(fx);
    const QString last = taskOfLongList(tasks - 1);
    if (!refusedKind.isEmpty())
        QVERIFY(fx.refuseRows(refusedKind, QStringLiteral("aiitemsorting"),
                              QStringLiteral("new.itemuid = '%1'").arg(taskOfLongList(refusedTask))));

    // The last task is dropped before T0000. That shifts all the others, which makes it the case
    // with the most rows to write.
    model->saveManualSortOrderForTasksIn(P, P, QString(), QString(), {last}, taskOfLongList(0), 0);

    if (!refusedKind.isEmpty()) {
        // The fixture wrote its rows with plain inserts, so log and queue were empty before. They
        // must still be empty, and sync must not have been told of a change that was rolled back.
        QCOMPARE(positionsByAge(fx), before);
        QCOMPARE(fx.logRows(), QStringList());
        QCOMPARE(fx.queueRows(), QStringList());
        QCOMPARE(sync.requests, QStringList());
        return;
    }
    QStringList stored;
    // The removal of the last task's old row heads the expected sequence. Its NULL parent means it
    // cannot simply move.
    QStringList changes{QStringLiteral("DELETE|aiitemsorting|old-") + last};
    for (int i = 0; i < tasks - 1; ++i) {
        // Task i was stored at i + 5 and ends at i + 1, for example T0000 goes from 5 to 1,
        // because the dropped task takes 0.
        stored << QStringLiteral("P|P|~|~||%1|%2").arg(taskOfLongList(i)).arg(i + 1);
        changes << QStringLiteral("UPDATE|aiitemsorting|old-") + taskOfLongList(i);
    }
    // The dropped task has the lowest position but the youngest row, so it comes last in the order
    // by age.
    stored << QStringLiteral("P|P|~|~||%1|0").arg(last);
    QCOMPARE(positionsByAge(fx), stored);
    const QStringList uids = column(fx, QStringLiteral("select uid from aiitemsorting order by id"));
    for (int i = 0; i < tasks - 1; ++i)
        QCOMPARE(uids.at(i), QStringLiteral("old-") + taskOfLongList(i));
    // The added row must have a uid of its own. Reusing the "old-" one would clash with the
    // removal logged for it.
    QVERIFY(!uids.last().isEmpty() && !uids.last().startsWith(QLatin1String("old-")));
    changes << QStringLiteral("INSERT|aiitemsorting|") + uids.last();
    // Log, queue and sync requests are all compared with the same list, so a difference in
    // contents or in order between any two of them fails.
    QCOMPARE(fx.logRows(), changes);
    QCOMPARE(fx.queueRows(), changes);
    QCOMPARE(sync.requests, changes);
    // Rows written many at a time still need their time stamp, so none may be missing it.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where dts is null or dts = ''")), 0);
}

void TstActionModelOrders::dropNearTheTopOfALongOrderWritesOnlyWhatMoves_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("reference");
    for (const QString &engine : TestDatabase::engines()) {
        // The task at 10 goes before the one at 2. Positions 2 to 10 change, nine in all, and the
        // other 1,991 must stay untouched.
        QTest::newRow(qPrintable(engine + QStringLiteral(": from a little below"))) << engine << 10 << 2;
        // The long way up: 1990 goes before 3, so the 1,988 positions from 3 to 1990 change.
        QTest::newRow(qPrintable(engine + QStringLiteral(": from near the end"))) << engine << 1990 << 3;
        // Going down, the task ends just before the reference: 4 moves to 39, and positions 4 to
        // 39 change, 36 of them.
        QTest::newRow(qPrintable(engine + QStringLiteral(": down past a few"))) << engine << 4 << 40;
    }
}

// A 2,000-task order stored as 0 to 1999 and a task dropped before another:
// only the positions between its two places change, each written once with
// one log row, and the list reads the order of the drop.
void TstActionModelOrders::dropNearTheTopOfALongOrderWritesOnlyWhatMoves()
{
    QFETCH(QString, engine);
    QFETCH(int, moved);
    QFETCH(int, reference);
    const int tasks = 2000;
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    fx.db.transaction();
    for (int i = 0; i < tasks; ++i) {
        fx.addTask(taskOfLongList(i), P);
        // All rows are stored without faults and already in sequence, so no row has another reason
        // to be written than the drop itself.
        addPositionAt(fx, QStringLiteral("row-") + taskOfLongList(i), P, P, QStringLiteral(""), taskOfLongList(i), i);
    }
    fx.db.commit();
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(manuallySorted(P), fx.db);
    QCOMPARE(model->rowCount(), tasks);
    QStringList order;
    for (int i = 0; i < tasks; ++i)
        order << taskOfLongList(i);
    const QStringList before = positionsByAge(fx);
    // The moved task is taken out before the reference is looked up. For 4 before 40 the reference
    // has then slipped to index 39, which is where the task belongs.
    order.removeAt(moved);
    order.insert(order.indexOf(taskOfLongList(reference)), taskOfLongList(moved));

    // The handle is null when the database is not reached through SQLite. The count of written
    // rows is then skipped and the other checks still apply.
    sqlite3 *handle = sqliteHandleOf(fx.db);
    // SQLite counts the rows inserted, updated and deleted since the connection was opened, so the
    // difference across the drop shows writes that left the values the same.
    const qint64 changesBefore = handle ? sqlite3_total_changes64(handle) : 0;
    model->saveManualSortOrderForTasksIn(P, P, QString(), QString(), {taskOfLongList(moved)},
                                         taskOfLongList(reference), 0);
    const qint64 written = handle ? sqlite3_total_changes64(handle) - changesBefore : -1;

    // The positions that change: the moved task's and each one it passed.
    const QStringList after = positionsByAge(fx);
    QCOMPARE(after.size(), tasks);
    QStringList changed;
    for (int i = 0; i < tasks; ++i) {
        // Row i is still the row of task i. A row that was removed and added again would have gone
        // to the end and broken this.
        QCOMPARE(after.at(i).section(QLatin1Char('|'), 5, 5), taskOfLongList(i));
        QCOMPARE(after.at(i).section(QLatin1Char('|'), 6, 6).toInt(), int(order.indexOf(taskOfLongList(i))));
        if (after.at(i) != before.at(i))
            changed << QStringLiteral("UPDATE|aiitemsorting|row-") + taskOfLongList(i);
    }
    // Moving up counts the passed tasks and the moved one, 10 - 2 + 1 = 9. Moving down, the
    // reference itself is not passed, so 40 - 4 = 36 already includes the moved task.
    QCOMPARE(changed.size(), std::abs(moved - reference) + (moved > reference ? 1 : 0));
    QCOMPARE(sorted(fx.logRows()), sorted(changed));
    // Each changed position and its log and queue rows, nothing more.
    if (written >= 0)
        QCOMPARE(written, qint64(changed.size() + fx.logRows().size() + fx.queueRows().size()));
    // Reading the list with a new model shows that the stored numbers lead to the expected order
    // of all 2,000 tasks.
    QCOMPARE(uidsOf(*modelOf(manuallySorted(P), fx.db)), order);
}

void TstActionModelOrders::failedDropKeepsOldOrder_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("refusedKind");
    QTest::addColumn<QString>("refusedTask");
    for (const QString &engine : TestDatabase::engines()) {
        // D's row moves after B and C.
        QTest::newRow(qPrintable(engine + QStringLiteral(": a moved position")))
            << engine << QStringList{"B", "C"} << QStringLiteral("update") << QStringLiteral("D");
        // X leaves R's children: its row goes, a new one comes.
        QTest::newRow(qPrintable(engine + QStringLiteral(": an added position")))
            << engine << QStringList{"X"} << QStringLiteral("insert") << QStringLiteral("X");
    }
}

void TstActionModelOrders::failedDropKeepsOldOrder()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, moved);
    QFETCH(QString, refusedKind);
    QFETCH(QString, refusedTask);
    TaskFixture fx(engine);
    // From this order a drop of B and C before D leaves B at 1 and swaps the places of C and D, so
    // D's row has to be updated and the trigger is hit.
    auto model = orderedProject(fx, {"A", "B", "D", "C", "E", "R"});
    const QStringList before = positions(fx);
    // The setup wrote through a model and has logged its inserts, so the log is compared with this
    // copy and not with an empty list.
    const QStringList logBefore = column(fx, QStringLiteral("select uid from aisynclog order by id"));
    QVERIFY(fx.refuseRows(refusedKind, QStringLiteral("aiitemsorting"),
                          QStringLiteral("new.itemuid = '%1'").arg(refusedTask)));

    model->saveManualSortOrderForTasksIn(P, P, QString(), QString(), moved, "D", 0);

    QCOMPARE(positions(fx), before);
    // Log rows written before the refused one must be gone as well, or sync would send a move that
    // never took place.
    QCOMPARE(column(fx, QStringLiteral("select uid from aisynclog order by id")), logBefore);
}

void TstActionModelOrders::removals_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("removal");
    QTest::addColumn<QStringList>("removed");
    // The uids start with a letter for their kind of list, and each removal is expected to take
    // exactly the ones named and no others.
    const QStringList items{"c-sub", "c-top", "i-day", "i-week", "p-old", "p-sub", "p-top", "p-top2", "psort"};
    const QStringList lanes{"k-1", "k-2", "l-p", "l-q"};
    // The names are the keys of removalTable. The uid with a quote in it matches no project, so
    // its list is empty; treated as SQL, it would have matched each row.
    const QList<QPair<QString, QStringList>> cases = {
        {"project top level", {"p-top", "p-top2"}},
        {"project top level and a task anywhere in it", {"p-old", "p-top", "p-top2"}},
        {"project subtasks of A", {"p-sub"}},
        {"context list whatever the parent", {"c-sub", "c-top"}},
        {"perspective within its bounds", {"i-day"}},
        {"every kind of a project", {"p-old", "p-sub", "p-top", "p-top2"}},
        {"hostile project uid", {}},
        {"all task positions", items},
        {"all positions", items + lanes},
        {"lane order of a project", {"l-p"}},
        {"card order of a lane", {"k-1"}},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &c : cases)
            QTest::newRow(qPrintable(engine + QStringLiteral(": ") + c.first)) << engine << c.first << c.second;
    }
}

void TstActionModelOrders::removals()
{
    QFETCH(QString, engine);
    QFETCH(QString, removal);
    QFETCH(QStringList, removed);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    // This row's parent is stored as NULL and the next one's as an empty string. Both are top
    // level, and the first removal has to take both.
    addPosition(fx, "p-top", P, P, QString(), "A");
    addPosition(fx, "p-top2", P, P, "", "B");
    addPosition(fx, "p-sub", P, P, "A", "C");
    // The row has an empty kind and a parent of its own. Only a removal that names task B, or one
    // for the whole project, reaches it.
    addPosition(fx, "p-old", "", P, "X", "B");
    addPosition(fx, "c-top", "C", "CTX", "", "A");
    addPosition(fx, "c-sub", "C", "CTX", "A", "C");
    addPosition(fx, "i-day", "I", SpecialLists::InternalReviewNextSteps, "", "A", "20240101", "20240107");
    addPosition(fx, "i-week", "I", SpecialLists::InternalReviewNextSteps, "", "A", "20240108", "20240114");
    // Its list is "PSORT P" and not P, so removing the project's positions leaves it. Clearing all
    // task positions takes it too.
    addPosition(fx, "psort", "P", "PSORT P", "", "");
    // The same lane has a place in two projects. Removing the lane order of P may take only the
    // first of these rows.
    addLanePosition(fx, "l-p", "L", "K1", P);
    addLanePosition(fx, "l-q", "L", "K1", Q);
    // The cards are told from the lanes by their kind: removing the card order of K1 must leave
    // both "L" rows, although they name K1 as well.
    addLanePosition(fx, "k-1", "K", "K1", "A");
    addLanePosition(fx, "k-2", "K", "K2", "B");
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // The list is sorted, and taking single entries out keeps it so. It can therefore be compared
    // directly with what is stored after the removal.
    QStringList kept = allPositionUIDs(fx);
    for (const QString &uid : removed)
        kept.removeOne(uid);
    auto model = modelOf(listOf(P), fx.db);

    removalTable().value(removal)(*model);

    QCOMPARE(allPositionUIDs(fx), kept);
    // The two lists are each sorted, but joined they are not, hence the second sort.
    QStringList deleted = logged(fx, QStringLiteral("DELETE"), QStringLiteral("aiitemsorting"))
        + logged(fx, QStringLiteral("DELETE"), QStringLiteral("aikanbanstreamsorting"));
    deleted.sort();
    QCOMPARE(deleted, sorted(removed));
}

void TstActionModelOrders::laneOrder()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    for (const char *lane : {"K1", "K2", "K3"})
        addLane(fx, lane, P);
    addLane(fx, "other", Q);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    // K3 is placed before K1, against the order in which they were added, so the result cannot
    // come from the order of the rows.
    model->saveSwimLaneSortOrderInProject("K3", "", P, 0);
    model->saveSwimLaneSortOrderInProject("K1", "", P, 1);
    // A position in another project does not count here.
    model->saveSwimLaneSortOrderInProject("K2", "", Q, 0);

    // The quotes in the name have to be stored as they are, both the single and the double ones.
    const QString added = model->addNewSwimLaneForProject(QStringLiteral("Bob's \"lane\""), P);

    const QString backlog = SpecialLists::InternalSwimlaneBacklog;
    // The backlog comes first although no row was added for it. K3 and K1 follow by position, then
    // the lanes without one in P: K2 and the new lane.
    QCOMPARE(model->getSwimLaneUIDListForProjectUID(P), (QStringList{backlog, "K3", "K1", "K2", added}));
    QCOMPARE(model->getSwimLaneNameForSwimLaneUID(added, false), QStringLiteral("Bob's \"lane\""));
    QCOMPARE(column(fx, QStringLiteral("select ASSOC_TYPE, ASSOC_TARGET from aikanbanstreams where uid=?"), {added}),
             QStringList{"P:P"});
    QCOMPARE(logged(fx, QStringLiteral("INSERT"), QStringLiteral("aikanbanstreams")), QStringList{added});

    QVERIFY(model->removeSwimLaneForSwimLaneUID("K1"));

    QCOMPARE(model->getSwimLaneUIDListForProjectUID(P), (QStringList{backlog, "K3", "K2", added}));
    // Removing a lane keeps its row, so its name can still be looked up. The list of lanes above
    // leaves it out.
    QCOMPARE(model->getSwimLaneNameForSwimLaneUID("K1", true), QStringLiteral("K1 lane"));
    const QStringList removedLane
        = column(fx, QStringLiteral("select deleted_flag, deleted_dt from aikanbanstreams where uid='K1'"));
    // The two columns are joined by a colon, so "1:" is the set flag and the text from index 2 on
    // is the time of removal, which must be readable as a date.
    QVERIFY2(removedLane.value(0).startsWith(QStringLiteral("1:")), qPrintable(removedLane.value(0)));
    QVERIFY(KDHelper::sqlStringToDateTime(removedLane.value(0).mid(2)).isValid());
    // A removed lane is logged as an update, not as a deletion, since its row still exists.
    QCOMPARE(logged(fx, QStringLiteral("UPDATE"), QStringLiteral("aikanbanstreams")), QStringList{"K1"});
    QCOMPARE(model->getSwimLaneUIDListForProjectUID(Q), (QStringList{backlog, "other"}));
}

// A lane whose row cannot be written is not handed back as created.
void TstActionModelOrders::refusedLaneGivesNoUID()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    auto model = modelOf(listOf(P), fx.db);
    // The condition true matches each new row, so no lane at all can be inserted.
    QVERIFY(fx.refuseInserts(QStringLiteral("aikanbanstreams"), QStringLiteral("true")));

    // The caller takes an empty uid as a failure. A uid without a row behind it could be given to
    // tasks, which would then be in no lane.
    QCOMPARE(model->addNewSwimLaneForProject(QStringLiteral("Doing"), P), QString());

    QCOMPARE(column(fx, QStringLiteral("select uid from aikanbanstreams")), QStringList());
    QCOMPARE(logged(fx, QStringLiteral("INSERT"), QStringLiteral("aikanbanstreams")), QStringList());
}

void TstActionModelOrders::laneNamesAndColours_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colour");
    for (const QString &engine : TestDatabase::engines()) {
        // Lanes that are built in or unknown answer with colour 9. An existing lane without a
        // usable number answers with 0, so the two situations stay apart.
        engineRow(engine, "empty uid is the backlog") << "" << "Backlog" << 9;
        engineRow(engine, "backlog") << SpecialLists::InternalSwimlaneBacklog << "Backlog" << 9;
        engineRow(engine, "add list") << SpecialLists::InternalAddList << "Add List" << 9;
        engineRow(engine, "lane with colour") << "K1" << "K1 lane" << 4;
        engineRow(engine, "lane without colour") << "K2" << "K2 lane" << 0;
        engineRow(engine, "colour that is no number") << "K3" << "K3 lane" << 0;
        // An unknown uid has no name, whereas an empty one is taken for the backlog.
        engineRow(engine, "no such lane") << "K9" << "" << 9;
    }
}

void TstActionModelOrders::laneNamesAndColours()
{
    QFETCH(QString, engine);
    QFETCH(QString, uid);
    QFETCH(QString, name);
    QFETCH(int, colour);
    TaskFixture fx(engine);
    addLane(fx, "K1", P, QStringLiteral("4"));
    addLane(fx, "K2", P);
    // The colour column accepts text, so a value that is no number can be stored and has to be
    // read without failing.
    addLane(fx, "K3", P, QStringLiteral("teal"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);

    QCOMPARE(model->getSwimLaneNameForSwimLaneUID(uid, false), name);
    QCOMPARE(model->getSwimLaneColorIdForSwimLaneUID(uid), colour);
}

void TstActionModelOrders::laneEdits()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLane(fx, "K1", P);
    auto model = modelOf(listOf(P), fx.db);

    QVERIFY(model->setSwimLaneFieldForSwimLaneUID("K1", "name", QStringLiteral("It's done")));
    QVERIFY(model->setSwimLaneColorIdForSwimLaneUID("K1", 7));
    // Only the lane's own columns, by their exact names.
    QVERIFY(!model->setSwimLaneFieldForSwimLaneUID("K1", "uid", "K2"));
    // A field name that starts with an allowed column but goes on with more SQL is refused.
    // Otherwise this one would change the uid as well.
    QVERIFY(!model->setSwimLaneFieldForSwimLaneUID("K1", "name=name, uid", "K2"));

    QCOMPARE(column(fx, QStringLiteral("select uid, name, color from aikanbanstreams")),
             QStringList{"K1:It's done:7"});
    QCOMPARE(model->getSwimLaneColorIdForSwimLaneUID("K1"), 7);
    // There is one log row for each of the two accepted edits and none for the refused ones.
    QCOMPARE(column(fx, QStringLiteral("select uid from aisynclog where tablename='aikanbanstreams'")),
             (QStringList{"K1", "K1"}));
}

void TstActionModelOrders::taskLanes()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    addLane(fx, "K1", P);
    addLane(fx, "K2", P);
    fx.addTask("T1", P, {{QStringLiteral("kanban_uid"), QStringLiteral("K1")}});
    fx.addTask("T2", P,
               {{QStringLiteral("kanban_uid"), QStringLiteral("K1")}, {QStringLiteral("completed_dt"), localDay(-1)}});
    // T3 has an empty lane, the second way of being in none besides NULL.
    fx.addTask("T3", P, {{QStringLiteral("kanban_uid"), QStringLiteral("")}});
    fx.addTask("T4", Q, {{QStringLiteral("kanban_uid"), QStringLiteral("K1")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    const QString backlog = SpecialLists::InternalSwimlaneBacklog;

    // Completed T2 counts as being in the lane. T4 names the same lane but is in another project
    // and is left out.
    QStringList inLane = model->getItemsUIDListForSwimLaneInProject("K1", P);
    inLane.sort();
    QCOMPARE(inLane, (QStringList{"T1", "T2"}));
    // Neither the backlog's uid nor an empty one finds T3, although it is in no lane. Callers that
    // need the tasks of the backlog cannot get them from here.
    QCOMPARE(model->getItemsUIDListForSwimLaneInProject(backlog, P), QStringList());
    QCOMPARE(model->getItemsUIDListForSwimLaneInProject("", P), QStringList());

    // The backlog is not stored by its uid: T1's kanban_uid becomes NULL, and asking for its lane
    // then gives an empty string.
    QVERIFY(model->setSwimLaneForTaskUID(backlog, "T1"));
    QVERIFY(model->setSwimLaneForTaskUID("K2", "T3"));

    QCOMPARE(column(fx, QStringLiteral("select uid, kanban_uid from aiitems where uid in ('T1', 'T3') order by uid")),
             (QStringList{"T1:NULL", "T3:K2"}));
    QCOMPARE(model->getSwimLaneUIDForTaskUID("T1"), QString());
    QCOMPARE(model->getSwimLaneUIDForTaskUID("T3"), QStringLiteral("K2"));
    QCOMPARE(model->getSwimLaneUIDForTaskUID(""), QString());
    QCOMPARE(model->getSwimLaneUIDForTaskUID("nowhere"), QString());
    // Each of the two changed tasks is logged once. The look-ups with an empty or unknown uid add
    // nothing.
    QCOMPARE(logged(fx, QStringLiteral("UPDATE"), QStringLiteral("aiitems")), (QStringList{"T1", "T3"}));
}

void TstActionModelOrders::taskInLane_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QString>("lane");
    QTest::addColumn<QString>("parent");
    // kanban_uid:super_uid:task_type:priority:protectionlevel:flagged
    QTest::addColumn<QString>("stored");
    for (const QString &engine : TestDatabase::engines()) {
        // With behaviour 0 the project's type 2, priority 3 and protection level 1 are not taken
        // over, although they are set. The empty parent is stored as NULL.
        engineRow(engine, "without project defaults") << 0 << "K1" << "" << "K1:NULL:0:0:0:0";
        // Behaviour 2 is the one that passes on the project's values, hence 2, 3 and 1 in the
        // stored row. The backlog again becomes a NULL lane, and the parent is stored as given.
        engineRow(engine, "project defaults, in the backlog") << 2 << SpecialLists::InternalSwimlaneBacklog << "T0"
                                                << "NULL:T0:2:3:1:0";
        engineRow(engine, "other behaviour ignores the defaults") << 1 << "" << "" << "NULL:NULL:0:0:0:0";
    }
}

void TstActionModelOrders::taskInLane()
{
    QFETCH(QString, engine);
    QFETCH(int, behaviour);
    QFETCH(QString, lane);
    QFETCH(QString, parent);
    QFETCH(QString, stored);
    TaskFixture fx(engine);
    // The project is inserted column by column because the test needs its default values, which
    // the other tests leave out.
    fx.insert(QStringLiteral("aiprojects"),
              {{QStringLiteral("uid"), P}, {QStringLiteral("name"), QStringLiteral("Garden")},
               {QStringLiteral("defaults_behaviour"), behaviour}, {QStringLiteral("task_type"), QStringLiteral("2")},
               {QStringLiteral("task_priority"), QStringLiteral("3")},
               {QStringLiteral("protectionlevel"), QStringLiteral("1")}});
    addLane(fx, "K1", P);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);

    const QString uid = model->addTaskInSwimLane(lane, P, QStringLiteral("Bob's card"), parent);

    QCOMPARE(column(fx,
                    QStringLiteral("select kanban_uid, super_uid, task_type, priority, protectionlevel, flagged "
                                   "from aiitems where uid=?"),
                    {uid}),
             QStringList{stored});
    QCOMPARE(model->getItemNameForUID(uid), QStringLiteral("Bob's card"));
    QCOMPARE(model->getProjectUIDForUID(uid), P);
    // The stored time is read back and compared with the clock. An hour is wide enough for a slow
    // run, yet a time off by a whole zone would fail.
    const QDateTime created = KDHelper::sqlStringToDateTime(model->getCreatedDTSForUID(uid));
    QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTime())) < 3600);
    QCOMPARE(logged(fx, QStringLiteral("INSERT"), QStringLiteral("aiitems")), QStringList{uid});
}

void TstActionModelOrders::cardOrderInOneGo_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("cards");
    // The card whose row a trigger refuses; -1 for none.
    QTest::addColumn<int>("refused");
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "no cards") << 0 << -1;
        engineRow(engine, "one card") << 1 << -1;
        // More rows than one statement carries.
        engineRow(engine, "a long lane") << 130 << -1;
        // The refused card has index 101 of 130, so a statement with earlier cards has succeeded
        // before it. The lane must not be left half ordered.
        engineRow(engine, "a long lane, a row refused in a later statement") << 130 << 101;
    }
}

// The order of a whole lane written at once stores the rows and change-log
// rows that writing each card's position alone stores.
void TstActionModelOrders::cardOrderInOneGo()
{
    QFETCH(QString, engine);
    QFETCH(int, cards);
    QFETCH(int, refused);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    addLane(fx, "K1", P);
    // This card belongs to another lane. It shows that writing K1's order does not touch the rest
    // of the table.
    addLanePosition(fx, "kept", "K", "K2", "T0");
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    QStringList order;
    // The step of 37 mixes the cards without repeating one, since 37 and 130 have no common
    // factor: T0, T37, T74, T111, T18 and so on. The order of the names thus differs from the
    // order of the positions. With no cards the loop does not run.
    for (int i = 0; i < cards; ++i)
        order << QStringLiteral("T%1").arg((i * 37) % qMax(cards, 1));
    // The uid is not selected, because each way of writing makes new ones and they could not be
    // compared.
    const QString rows = QStringLiteral("select ASSOC_TYPE, aikanbanstreams_uid, aikanbanstreams_super_uid, "
                                        "ASSOC_TARGET, sorting from aikanbanstreamsorting order by sorting, id");
    // The log is tied to the cards through the uid, so each entry is shown by its card. The left
    // join keeps an entry whose position row does not exist; it would appear with NULL and fail
    // the comparison.
    const QString logRows = QStringLiteral("select l.changetype, s.ASSOC_TARGET from aisynclog l left join "
                                           "aikanbanstreamsorting s on s.uid = l.uid order by l.id");

    QSqlQuery setup(fx.db);
    // First the positions are saved one by one. What this leaves in both tables is the measure for
    // the single call later.
    for (int i = 0; i < cards; ++i)
        QVERIFY(model->saveManualSortOrderInSwimLane("K1", QString(), order.at(i), i));
    const QStringList singleRows = column(fx, rows);
    const QStringList singleLog = column(fx, logRows);
    // The rows are cleared with plain SQL, past the model, so the second way of writing starts
    // from the same state. The other lane's card stays.
    QVERIFY(setup.exec(QStringLiteral("delete from aikanbanstreamsorting where uid <> 'kept'")));
    QVERIFY(setup.exec(QStringLiteral("delete from aisynclog")));
    if (refused >= 0)
        QVERIFY(fx.refuseInserts(QStringLiteral("aikanbanstreamsorting"),
                                 QStringLiteral("new.ASSOC_TARGET = '%1'").arg(order.at(refused))));
    const QStringList rowsBefore = column(fx, rows);

    const bool written = model->saveManualSortOrderInSwimLane(QStringLiteral("K1"), order);

    // The result tells the caller whether the order was stored, so it has to be false as soon as
    // one row was refused.
    QCOMPARE(written, refused < 0);
    if (refused >= 0) {
        // After a refusal only the other lane's row is left and nothing is logged, not even for
        // the cards before the refused one.
        QCOMPARE(column(fx, rows), rowsBefore);
        QCOMPARE(column(fx, logRows), QStringList());
        return;
    }
    QCOMPARE(column(fx, rows), singleRows);
    QCOMPARE(column(fx, logRows), singleLog);
    // Each card needs a uid of its own, also when many are written in one statement. The
    // additional one belongs to the card in the other lane.
    QCOMPARE(column(fx, QStringLiteral("select count(distinct uid) from aikanbanstreamsorting")),
             QStringList{QString::number(cards + 1)});
}

QTEST_GUILESS_MAIN(TstActionModelOrders)
#include "tst_actionmodel_orders.moc"
