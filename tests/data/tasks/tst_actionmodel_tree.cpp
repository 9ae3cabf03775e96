// The tree of a task list: subtasks below their parents, each level in the
// list's order, sub-folder sections, project headings, Recently Completed,
// parent loops, the texts of durations, and the number of statements a
// build runs.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/sqlitehandle.h"

using namespace SpecialLists;

namespace {

// The number is padded to two places, so 7 gives "07" and 20 gives "20". Insertion and expectation
// both build their uids with it, so the texts match.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A project with three levels of subtasks and one completed subtask; two
// tasks carry the context C.
void addStructuredProject(TaskFixture &fx)
{
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Home"));
    // The priorities fall from 3 for A through 2 for A1 and 1 for A1a to 0 for B. The flat list
    // therefore names the open tasks in the same sequence as the tree, and only the indentation
    // differs between the two expectations.
    fx.addTask(QStringLiteral("A"), QStringLiteral("P"), {{QStringLiteral("priority"), 3}});
    fx.addTask(QStringLiteral("A1"), QStringLiteral("P"),
               {{QStringLiteral("priority"), 2}, {QStringLiteral("super_uid"), QStringLiteral("A")}});
    fx.addTask(QStringLiteral("A1a"), QStringLiteral("P"),
               {{QStringLiteral("priority"), 1}, {QStringLiteral("super_uid"), QStringLiteral("A1")}});
    fx.addTask(QStringLiteral("B"), QStringLiteral("P"), {{QStringLiteral("priority"), 0}});
    // B1 was completed yesterday, so it is expected in the Recently Completed group and not below
    // its parent B.
    fx.addTask(QStringLiteral("B1"), QStringLiteral("P"),
               {{QStringLiteral("super_uid"), QStringLiteral("B")}, {QStringLiteral("completed_dt"), localDay(-1)}});
    // One linked task is a subtask two levels down and the other is a top-level task. Under the
    // context scope A1a must therefore appear although neither A1 nor A carries the context.
    fx.linkContext(QStringLiteral("A1a"), QStringLiteral("C"));
    fx.linkContext(QStringLiteral("B"), QStringLiteral("C"));
}

// Garden > Shed > Tools, a task in each, a completed one in the Shed.
void addNestedFolders(TaskFixture &fx)
{
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    // The third argument is the parent's uid: S1 hangs below P, and S2 below S1.
    fx.addProject(QStringLiteral("S1"), QStringLiteral("Shed"), QStringLiteral("P"));
    fx.addProject(QStringLiteral("S2"), QStringLiteral("Tools"), QStringLiteral("S1"));
    fx.addTask(QStringLiteral("p-task"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("s1-task"), QStringLiteral("S1"));
    fx.addTask(QStringLiteral("s2-task"), QStringLiteral("S2"));
    // This is the only completed task of the tree, so exactly one Recently Completed group may
    // appear, and it belongs to S1.
    fx.addTask(QStringLiteral("s1-done"), QStringLiteral("S1"), {{QStringLiteral("completed_dt"), localDay(-1)}});
}

// Two top-level tasks, one stored without a parent and one with the empty
// text as its parent, whose subtasks sort otherwise than the top level, a
// grandchild, and a completed subtask.
void addTwoLevelProject(TaskFixture &fx)
{
    const QString p = QStringLiteral("P");
    const QString parent = QStringLiteral("super_uid");
    const QString priority = QStringLiteral("priority");
    fx.addProject(p, QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("T1"), p, {{priority, 1}});
    // The parent is an empty text that is not null, while T1 has no parent set at all. Both must
    // count as top level. T2 has the higher priority, so list order puts it before T1 although it
    // is created later.
    fx.addTask(QStringLiteral("T2"), p, {{priority, 2}, {parent, QLatin1String("")}});
    fx.addTask(QStringLiteral("T1-a"), p, {{priority, 0}, {parent, QStringLiteral("T1")}});
    // Priority 3 puts T1-b before T1-a, the reverse of the order of creation. A level that ignored
    // the list's sort order would show up here.
    fx.addTask(QStringLiteral("T1-b"), p, {{priority, 3}, {parent, QStringLiteral("T1")}});
    fx.addTask(QStringLiteral("T1-b-x"), p, {{parent, QStringLiteral("T1-b")}});
    // The flag, not a priority, puts T2-a before T2-b.
    fx.addTask(QStringLiteral("T2-a"), p, {{QStringLiteral("flagged"), 1}, {parent, QStringLiteral("T2")}});
    fx.addTask(QStringLiteral("T2-b"), p, {{parent, QStringLiteral("T2")}});
    fx.addTask(QStringLiteral("T2-done"), p, {{parent, QStringLiteral("T2")}, {QStringLiteral("completed_dt"), localDay(-1)}});
}

// Statements one rebuild of the project list runs.
int statementsForProjectBuild(TaskFixture &fx)
{
    // The model is made before the counting starts, so what modelOf runs is left out and only the
    // statements of reloadItems are counted.
    auto model = modelOf(listOf(QStringLiteral("P")), fx.db);
    return statementsRunBy(fx.db, [&model] { model->reloadItems(); });
}

// tasks top-level tasks, each with a child and a grandchild, in a project
// with two sub-projects.
void addWideProject(TaskFixture &fx, int tasks)
{
    // One transaction spans all inserts. Outside it SQLite would commit every insert on its own,
    // and 300 tasks mean 1200 task rows.
    fx.db.transaction();
    fx.addProject(QStringLiteral("P"), QStringLiteral("Wide"));
    fx.addProject(QStringLiteral("S1"), QStringLiteral("Part 1"), QStringLiteral("P"));
    fx.addProject(QStringLiteral("S2"), QStringLiteral("Part 2"), QStringLiteral("P"));
    for (int i = 0; i < tasks; ++i) {
        const QString top = QStringLiteral("t%1").arg(i);
        fx.addTask(top, QStringLiteral("P"));
        // Each pass makes a chain of three, for example t7, t7-c below it and t7-g below that, so
        // subtask levels grow along with the top level.
        fx.addTask(top + QStringLiteral("-c"), QStringLiteral("P"), {{QStringLiteral("super_uid"), top}});
        fx.addTask(top + QStringLiteral("-g"), QStringLiteral("P"),
                   {{QStringLiteral("super_uid"), top + QStringLiteral("-c")}});
        // Odd numbers go to S1 and even ones to S2. With 150 tasks each sub-project gets 75, so
        // the sections grow with the size too.
        fx.addTask(QStringLiteral("s%1").arg(i), i % 2 ? QStringLiteral("S1") : QStringLiteral("S2"));
    }
    fx.db.commit();
}

// Statements a rebuild runs for a wide project of the given size.
int statementsForWideProject(int tasks)
{
    TaskFixture fx(TestDatabase::sqlite());
    addWideProject(fx, tasks);
    // A fixture with errors gives -1. The caller's check for a positive count, or its comparison
    // of the two counts, then fails instead of comparing half-filled databases.
    return fx.errors.isEmpty() ? statementsForProjectBuild(fx) : -1;
}

}

// Qt Test runs each private slot as a test, once for every row that the slot of the same name
// ending in _data adds. Most rows repeat a case for each engine. The functions declared here rely
// on the helpers above for their data, so a change to a helper's tasks or priorities changes the
// expected outlines of the tests that use it.
class TstActionModelTree : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void openListShowsTasksSectionAndNewestCompletions_data() { addEngineRows(); }
    void openListShowsTasksSectionAndNewestCompletions();
    void taskStructure_data();
    void taskStructure();
    void eachLevelInListOrder_data();
    void eachLevelInListOrder();
    void durationTexts_data();
    void durationTexts();
    void subfolderSections_data();
    void subfolderSections();
    void sectionQueries_data() { addEngineRows(); }
    void sectionQueries();
    void groupedByProject_data() { addEngineRows(); }
    void groupedByProject();
    void nextActionsSubtasksComeFromTheirOwnProject_data() { addEngineRows(); }
    void nextActionsSubtasksComeFromTheirOwnProject();
    void parentLoopsEnd_data() { addEngineRows(); }
    void parentLoopsEnd();
    // It has no _data slot, so it runs once, and its helpers open SQLite only.
    void buildStatementsDoNotGrowWithTasks();
};

namespace {

// This is how outline writes the group at the top level. A group inside a section is indented by
// two spaces for each level, so it needs its own text in the expectation.
const QString kRecentlyCompleted = QStringLiteral("[completed] Recently Completed");

// The columns checkOutline fetches.
void addOutlineColumns()
{
    // The order of the columns counts: the rows stream the options and then the expected outline
    // after engineRow. The names and types must also agree with the QFETCH lines of the tests.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<ListModelRequest>("options");
    QTest::addColumn<QStringList>("expected");
}

// The fetched engine's fixture, filled by fill and listed with the fetched
// options, has the fetched outline.
void checkOutline(void (*fill)(TaskFixture &))
{
    // The check macros return from this helper only, not from the test that calls it. The callers
    // therefore have nothing after the call that would still run after a failure.
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, options);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    fill(fx);
    // The fixture's errors are checked before the model is made, so a failed insert is reported as
    // a database error and not as a puzzling difference between outlines.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    const auto model = modelOf(options, fx.db);

    QCOMPARE(outline(*model), expected);
}

}

void TstActionModelTree::cleanup()
{
    // Qt Test calls this after every data row. By then the test function has returned, so its
    // model and fixture are already destroyed when the connections close.
    TestDatabase::closeAll();
}

void TstActionModelTree::openListShowsTasksSectionAndNewestCompletions()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("S"), QStringLiteral("Shed"), QStringLiteral("P"));
    // The priorities are 3, 2 and 1, so open-1 comes first.
    for (int i = 1; i <= 3; ++i)
        fx.addTask(QStringLiteral("open-%1").arg(i), QStringLiteral("P"), {{QStringLiteral("priority"), 4 - i}});
    // Inserted out of completion order.
    const QDateTime first(QDate(2024, 3, 1), QTime(8, 0));
    // 7 and 20 have no common factor, so the formula yields each number from 1 to 20 once: 1, 8,
    // 15, 2, 9 and so on. Another count that is a multiple of 7 would repeat uids and leave others
    // out.
    for (int k = 0; k < 20; ++k) {
        const int i = (k * 7) % 20 + 1;
        // Task i is completed i hours after 08:00, so done-20 is the newest, at 04:00 on the next
        // day.
        fx.addTask(QStringLiteral("done-") + twoDigits(i), QStringLiteral("P"),
                   {{QStringLiteral("completed_dt"), stored(first.addSecs(3600 * i))}});
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);

    QStringList expected{QStringLiteral("open-1"), QStringLiteral("open-2"), QStringLiteral("open-3"),
                         QStringLiteral("[section] Shed"), QStringLiteral("[completed] Recently Completed")};
    // Of the 20 completions the newest 14 are expected, done-20 down to done-07. The six oldest
    // are left out.
    for (int i = 20; i > 6; --i)
        expected << QStringLiteral("  done-") + twoDigits(i);
    QCOMPARE(outline(*model), expected);

    // The open tasks take rows 0 to 2, so the section is row 3 and the completed group is row 4.
    const QModelIndex section = model->index(3, 0);
    QCOMPARE(model->columnCount(section), int(ActionModel::ColumnCount));
    // A section row carries the uid of the sub-project it stands for, while the completed group
    // below carries that of the project it belongs to, here P.
    QCOMPARE(model->index(3, ActionModel::ProjectUIDColumn).data().toString(), QStringLiteral("S"));
    // Group rows carry column names where tasks carry values.
    QCOMPARE(model->index(3, ActionModel::ReviewDateColumn).data().toString(), QStringLiteral("review_dt"));
    QCOMPARE(model->index(4, ActionModel::KanbanUIDColumn).data().toString(), QStringLiteral("kanban_uid"));
    QCOMPARE(model->index(4, ActionModel::ProjectUIDColumn).data().toString(), QStringLiteral("P"));
}

void TstActionModelTree::taskStructure_data()
{
    addOutlineColumns();
    for (const QString &engine : TestDatabase::engines()) {
        ListModelRequest options = listOf(QStringLiteral("P"));
        engineRow(engine, "subtasks below their parents") << options
            << QStringList{"A", "  A1", "    A1a", "B", kRecentlyCompleted, "  B1"};
        // This value takes the nesting away from the open tasks only. B1 stays indented, because
        // it lies below a group row and not below a task.
        options.structure = 1;
        engineRow(engine, "flat list") << options << QStringList{"A", "A1", "A1a", "B", kRecentlyCompleted, "  B1"};
        // The options start afresh for each case, or the flat structure would carry over into the
        // scope case.
        options = listOf(QStringLiteral("P"));
        options.scopeContext = QStringLiteral("C");
        // B1 is not linked to the context itself, yet the completed group is expected to hold it.
        engineRow(engine, "a context scope lists subtasks as rows") << options << QStringList{"A1a", "B", kRecentlyCompleted, "  B1"};
        options = listOf(QStringLiteral("P"));
        options.search = QStringLiteral("a1");
        // The search text is in lower case and still finds A1 and A1a. B1 does not contain it, and
        // no completed group appears.
        engineRow(engine, "a search is flat and has no groups") << options << QStringList{"A1", "A1a"};
        options = listOf(QStringLiteral("P"));
        options.completedflag = 2;
        engineRow(engine, "completed only") << options << QStringList{kRecentlyCompleted, "  B1"};
    }
}

void TstActionModelTree::taskStructure()
{
    checkOutline(addStructuredProject);
}

void TstActionModelTree::eachLevelInListOrder_data()
{
    addOutlineColumns();
    for (const QString &engine : TestDatabase::engines()) {
        ListModelRequest options = listOf(QStringLiteral("P"));
        // Priority 2 puts T2 before T1, the flag puts T2-a before T2-b, and priority 3 puts T1-b
        // before T1-a.
        engineRow(engine, "by flag and priority on every level")
            << options
            << QStringList{"T2", "  T2-a", "  T2-b", "T1", "  T1-b", "    T1-b-x", "  T1-a", kRecentlyCompleted, "  T2-done"};
        // Without priorities the two top-level tasks and the children of T1 change places. The
        // children of T2 keep theirs, as T2-a also comes first by creation.
        options.sortOrder = 2;
        engineRow(engine, "by creation, then uid, on every level")
            << options
            << QStringList{"T1", "  T1-a", "  T1-b", "    T1-b-x", "T2", "  T2-a", "  T2-b", kRecentlyCompleted, "  T2-done"};
        options = listOf(QStringLiteral("P"));
        options.limitRows = 1;
        // The limit counts anew on each level: of T2 and T1 only T2 stays, and of its children
        // only T2-a. T1 takes its whole subtree with it.
        engineRow(engine, "a row limit holds for each level") << options << QStringList{"T2", "  T2-a", kRecentlyCompleted, "  T2-done"};
        options = listOf(QStringLiteral("P"));
        // A project scope keeps the tree, unlike the context scope in taskStructure_data, so the
        // outline equals that of the first case.
        options.scopeProject = QStringLiteral("P");
        engineRow(engine, "a project scope")
            << options
            << QStringList{"T2", "  T2-a", "  T2-b", "T1", "  T1-b", "    T1-b-x", "  T1-a", kRecentlyCompleted, "  T2-done"};
    }
}

void TstActionModelTree::eachLevelInListOrder()
{
    checkOutline(addTwoLevelProject);
}

void TstActionModelTree::durationTexts_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVariant>("duration");
    QTest::addColumn<QString>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        // A task without a duration gives an empty text, which must stay distinct from the "0" of
        // a stored zero.
        engineRow(engine, "none") << QVariant() << QString();
        engineRow(engine, "zero") << QVariant(0) << QStringLiteral("0");
        engineRow(engine, "whole minutes") << QVariant(30) << QStringLiteral("30");
        engineRow(engine, "beyond the small numbers") << QVariant(600) << QStringLiteral("600");
        engineRow(engine, "a fraction") << QVariant(12.5) << QStringLiteral("12.5");
        // No decimal point may appear for a whole number, while 12.5 keeps its fraction.
        engineRow(engine, "whole minutes written as a fraction") << QVariant(45.0) << QStringLiteral("45");
        engineRow(engine, "written as text") << QVariant(QStringLiteral("90")) << QStringLiteral("90");
    }
}

void TstActionModelTree::durationTexts()
{
    QFETCH(QString, engine);
    QFETCH(QVariant, duration);
    QFETCH(QString, expected);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    // The duration is written through the fixture, not through the model, so the test covers only
    // how a stored value is read and shown.
    fx.addTask(QStringLiteral("T"), QStringLiteral("P"), {{QStringLiteral("duration"), duration}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);

    QCOMPARE(model->index(0, ActionModel::DurationColumn).data().toString(), expected);
}

void TstActionModelTree::subfolderSections_data()
{
    addOutlineColumns();
    for (const QString &engine : TestDatabase::engines()) {
        ListModelRequest options = listOf(QStringLiteral("P"));
        // On each level the tasks come first, then the sub-project's section, then the completed
        // group. Tools sits inside Shed, so s2-task is two levels deep.
        engineRow(engine, "nested sections, each with its completions")
            << options
            << QStringList{"p-task", "[section] Shed", "  s1-task", "  [section] Tools", "    s2-task",
                           "  [completed] Recently Completed", "    s1-done"};
        // With the sub-projects the completed group goes as well, because the only completed task
        // lies in S1.
        options.inPlaceSubfolders = 2;
        engineRow(engine, "sub-projects switched off") << options << QStringList{"p-task"};
        options = listOf(QStringLiteral("P"));
        options.scopeProject = QStringLiteral("S1");
        // The scope is S1 alone: s2-task from its sub-project S2 is not listed, and the completed
        // group moves to the top level.
        engineRow(engine, "a scope leaves the section rows out")
            << options << QStringList{"s1-task", "[completed] Recently Completed", "  s1-done"};
        options = listOf(QStringLiteral("C"), ListKind::Context);
        engineRow(engine, "sub-contexts") << options << QStringList{"p-task", "[section] Kitchen", "  s2-task"};
        // A context list drops its sub-contexts with the value 1, where the project list above
        // needed 2.
        options.inPlaceSubfolders = 1;
        engineRow(engine, "sub-contexts switched off") << options << QStringList{"p-task"};
    }
}

void TstActionModelTree::subfolderSections()
{
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, options);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    addNestedFolders(fx);
    // The contexts are added for every row, including the project lists, whose expected outlines
    // they must not affect.
    fx.addContext(QStringLiteral("C"), QStringLiteral("Home"));
    fx.addContext(QStringLiteral("C2"), QStringLiteral("Kitchen"), QStringLiteral("C"));
    fx.linkContext(QStringLiteral("p-task"), QStringLiteral("C"));
    fx.linkContext(QStringLiteral("s2-task"), QStringLiteral("C2"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    const auto model = modelOf(options, fx.db);

    QCOMPARE(outline(*model), expected);
}

void TstActionModelTree::sectionQueries()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addNestedFolders(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);

    const QModelIndex tools = model->indexForUID(InternalSectionHeader, QStringLiteral("S2"));
    QCOMPARE(tools.data().toString(), QStringLiteral("Tools"));
    // The type alone does not find a section, although this list has two. The caller has to give
    // the uid as well.
    QVERIFY(!model->indexForUID(InternalSectionHeader).isValid());
    QCOMPARE(model->sectionHeaderForIndex(model->indexForUID(QStringLiteral("s2-task"))), tools);
    // A section header counts as its own header, while a task outside all sections, such as
    // p-task, has none.
    QCOMPARE(model->sectionHeaderForIndex(tools), tools);
    QVERIFY(!model->sectionHeaderForIndex(model->indexForUID(QStringLiteral("p-task"))).isValid());

    const QList<QModelIndex> groups = model->listOfAllRecentlyCompletedIndexes(QModelIndex());
    QCOMPARE(groups.size(), 1);
    // The group lies inside the Shed section, so its parent has to be passed along. Without it the
    // same row number would address a top-level row.
    QCOMPARE(model->index(groups.first().row(), ActionModel::ProjectUIDColumn, groups.first().parent())
                 .data()
                 .toString(),
             QStringLiteral("S1"));
    // For a completed task the nearest header is the completed group, not the section around it.
    QCOMPARE(model->sectionHeaderForIndex(model->indexForUID(QStringLiteral("s1-done"))), groups.first());
}

void TstActionModelTree::groupedByProject()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("garden task"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("inbox task"), GlobalInbox);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewEverything);
    options.grouping = 1;

    const auto model = modelOf(options, fx.db);

    // Headings and tasks are rows of one level, so nothing is indented and the Garden heading is
    // row 2.
    QCOMPARE(outline(*model), (QStringList{"[project] Inbox", "inbox task", "[project] Garden", "garden task"}));
    QCOMPARE(model->index(2, ActionModel::ProjectUIDColumn).data().toString(), QStringLiteral("P"));
    QVERIFY(model->isFlatModel());
}

void TstActionModelTree::nextActionsSubtasksComeFromTheirOwnProject()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("Q"), QStringLiteral("House"));
    fx.addTask(QStringLiteral("N"), QStringLiteral("P"),
               {{QStringLiteral("review_dt"), localDay(0, 9)}, {QStringLiteral("priority"), 3}});
    fx.addTask(QStringLiteral("N1"), QStringLiteral("P"), {{QStringLiteral("super_uid"), QStringLiteral("N")}});
    // N2 names N as its parent but lies in another project, so it must not appear below N.
    fx.addTask(QStringLiteral("N2"), QStringLiteral("Q"), {{QStringLiteral("super_uid"), QStringLiteral("N")}});
    // No addProject call makes a project with this uid. X is expected as a row of its own, without
    // its subtask X1.
    fx.addTask(QStringLiteral("X"), QStringLiteral("INTERNAL ELSEWHERE"), {{QStringLiteral("review_dt"), localDay(0, 10)}});
    fx.addTask(QStringLiteral("X1"), QStringLiteral("INTERNAL ELSEWHERE"),
               {{QStringLiteral("super_uid"), QStringLiteral("X")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewNextSteps);
    // The window spans the current local day, so the review times at 9 and 10 o'clock lie inside
    // it.
    options.from = QDateTime(QDate::currentDate(), QTime(0, 0));
    options.till = QDateTime(QDate::currentDate(), QTime(23, 59));

    const auto model = modelOf(options, fx.db);

    QCOMPARE(outline(*model), (QStringList{"N", "  N1", "X"}));
}

void TstActionModelTree::parentLoopsEnd()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    // Two tasks that name each other as parent, both listed in Next Actions,
    // and two projects that name each other as parent.
    fx.addProject(QStringLiteral("P1"), QStringLiteral("One"), QStringLiteral("P2"));
    fx.addProject(QStringLiteral("P2"), QStringLiteral("Two"), QStringLiteral("P1"));
    // Priority 3 against 2 fixes the order of the two, so the outline begins with A.
    fx.addTask(QStringLiteral("A"), QStringLiteral("P1"),
               {{QStringLiteral("super_uid"), QStringLiteral("B")}, {QStringLiteral("review_dt"), localDay(0, 9)},
                {QStringLiteral("priority"), 3}});
    fx.addTask(QStringLiteral("B"), QStringLiteral("P1"),
               {{QStringLiteral("super_uid"), QStringLiteral("A")}, {QStringLiteral("review_dt"), localDay(0, 10)},
                {QStringLiteral("priority"), 2}});
    fx.addTask(QStringLiteral("t1"), QStringLiteral("P1"));
    fx.addTask(QStringLiteral("t2"), QStringLiteral("P2"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // Both tasks fall into the window, so each is also a top-level row and starts a walk of its
    // own round the loop.
    ListModelRequest nextActions = listOf(InternalReviewNextSteps);
    nextActions.from = QDateTime(QDate::currentDate(), QTime(0, 0));
    nextActions.till = QDateTime(QDate::currentDate(), QTime(23, 59));

    // Each link is followed once, then the walk ends.
    QCOMPARE(outline(*modelOf(nextActions, fx.db)), (QStringList{"A", "  B", "    A", "      B", "B", "  A"}));
    // P2 appears as a section of P1, but P1 does not come back below it. A and B are missing,
    // because each has a parent and neither is a top-level task.
    QCOMPARE(outline(*modelOf(listOf(QStringLiteral("P1")), fx.db)), (QStringList{"t1", "[section] Two", "  t2"}));
    const auto model = modelOf(listOf(QString()), fx.db);
    // From P1 the walk reaches P2, whose sub-project is P1 again. The starting project must not be
    // in its own result.
    QCOMPARE(model->getSubprojectUIDListForProjectUID(QStringLiteral("P1"), false), QStringList{"P2"});
}

void TstActionModelTree::buildStatementsDoNotGrowWithTasks()
{
    // Statements are traced through SQLite itself.
    const int forSmall = statementsForWideProject(150);
    // This is twice the small size. A single statement run for each task would raise the count by
    // at least 150.
    const int forLarge = statementsForWideProject(300);

    // Without this check two equal failures, both -1, or two counts of zero would pass the
    // comparison.
    QVERIFY(forSmall > 0);
    QCOMPARE(forLarge, forSmall);
}

QTEST_GUILESS_MAIN(TstActionModelTree)
#include "tst_actionmodel_tree.moc"
