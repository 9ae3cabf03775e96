// The library's row counts (protection levels, contexts, archives, single
// and whole-tree refreshes) and its task statistics.

#include "tests/data/projectlistfixture.h"
#include "tests/data/statementtrace.h"

#include <QSignalSpy>

using namespace SpecialLists;

namespace {

// Every row of the tree as "uid count/has children/share level".
QStringList countsOf(const ProjectListModel &tree)
{
    QStringList rows;
    for (int row = 0; row < tree.rowCount(); ++row) {
        // Each cell is read through the display role as a string, so numbers, flags and missing
        // values join into one comparable text. A project P1 with two tasks, a child and share
        // level 2 gives "P1 2/true/2"; an Inbox with two tasks and no share level ends in a bare
        // slash, "2/false/" after its uid.
        const auto value = [&](int column) { return tree.index(row, column).data().toString(); };
        rows << value(ProjectListModel::IDColumn) + QLatin1Char(' ') + value(ProjectListModel::CountColumn)
                    + QLatin1Char('/') + value(ProjectListModel::HasChildrenColumn) + QLatin1Char('/')
                    + value(ProjectListModel::SharedColumn);
    }
    return rows;
}

// The statements a load runs that read the library's rows: the look at
// SQLite's file header that tells another connection's commit is none.
int readsOf(const QSqlDatabase &db, const std::function<void()> &load)
{
    // The load really runs while its statements are recorded, so calling this changes what is
    // already kept for the connection. Two calls in a row with the same load can therefore give
    // different numbers, which theFocusTreeReadsNoCountTheProjectTreeRead relies on.
    int reads = 0;
    for (const QString &statement : statementsRunOn(db, load))
        reads += statement.startsWith(QLatin1String("PRAGMA")) ? 0 : 1;
    return reads;
}

// Task column that is held against a level: a task counts while its value is not above the level
// asked for, and a task without a value counts as level 0.
const QString kProtection = QStringLiteral("protectionlevel");

// Extra columns for TaskFixture::addTask that make a task completed. The text is stored as given,
// so pass a value made by localDay(), the form the other dates of these tests have.
QVariantMap completedAt(const QString &when)
{
    return {{QStringLiteral("completed_dt"), when}};
}

}

// Qt Test runs the private slots in the order they are declared, once for each data row. Every
// test builds its own TaskFixture and shares no member state, so tests can be added, moved or run
// singly.
class TstProjectListModelCounts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, also after a failed one. A failing QCOMPARE returns
    // from the test at once, so connections a test opened beside the fixture's may still be there
    // and are closed here.
    void cleanup();

    void protectionLevels_data();
    void protectionLevels();
    // Qt Test finds the rows by the test's name plus "_data", so the two must be renamed together.
    // addEngineRows() serves the tests that fetch nothing but "engine"; a test that needs more
    // columns declares them in a data function of its own.
    void contextCounts_data() { addEngineRows(); }
    void contextCounts();
    void archiveCounts_data() { addEngineRows(); }
    void archiveCounts();
    void refreshes_data() { addEngineRows(); }
    void refreshes();
    void heldBackCountsComeLaterAsALoadCountsThem_data() { addEngineRows(); }
    void heldBackCountsComeLaterAsALoadCountsThem();
    void countsFollowWritesOfAnotherConnection_data() { addEngineRows(); }
    void countsFollowWritesOfAnotherConnection();
    void aSubtaskTickCostsTheSameWhateverTheArchiveHolds_data() { addEngineRows(); }
    void aSubtaskTickCostsTheSameWhateverTheArchiveHolds();
    void theFocusTreeReadsNoCountTheProjectTreeRead_data();
    void theFocusTreeReadsNoCountTheProjectTreeRead();
    void shareAccessLevels_data() { addEngineRows(); }
    void shareAccessLevels();

    void dueAndCompletedStatistics_data();
    void dueAndCompletedStatistics();
    void countsPerSpanEqualTheSingleCounts_data() { addEngineRows(); }
    void countsPerSpanEqualTheSingleCounts();
    void chartCountsEqualTheSingleCounts_data();
    void chartCountsEqualTheSingleCounts();
    void statisticsHideWhatTheListsHide_data();
    void statisticsHideWhatTheListsHide();
    void openDeletedAndSharedStatistics_data() { addEngineRows(); }
    void openDeletedAndSharedStatistics();
    void overdueItems_data() { addEngineRows(); }
    void overdueItems();
};

void TstProjectListModelCounts::cleanup()
{
    TestDatabase::closeAll();
}

void TstProjectListModelCounts::protectionLevels_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("projectCount");
    QTest::addColumn<QString>("contextCount");
    // Each engine gets the full set of rows, and the engine is part of the row name, which keeps
    // names distinct and lets one combination be run alone from the command line.
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](int level, const char *project, const char *context) {
            QTest::newRow(qPrintable(QStringLiteral("%1 level %2").arg(engine).arg(level)))
                << engine << level << QString::fromLatin1(project) << QString::fromLatin1(context);
        };
        // The rows sit on both sides of each stored level. The tasks have no level, 3 and 99: at
        // level 2 only the first counts, at 3 the second joins it (the limit is inclusive), at 98
        // it is still two, and at 99 all three count.
        row(0, "1", "1");
        row(2, "1", "1");
        row(3, "2", "2");
        row(98, "2", "2");
        row(99, "3", "3");
    }
}

void TstProjectListModelCounts::protectionLevels()
{
    QFETCH(QString, engine);
    QFETCH(int, level);
    QFETCH(QString, projectCount);
    QFETCH(QString, contextCount);
    TaskFixture fx(engine);
    // Flagged: the focus tree's quick-access list shows it too.
    addProjectWith(fx, QStringLiteral("P"), QStringLiteral("Plan"), {{QStringLiteral("flagged"), 1}});
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    fx.addTask(QStringLiteral("open"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("level3"), QStringLiteral("P"), {{kProtection, 3}});
    fx.addTask(QStringLiteral("level99"), QStringLiteral("P"), {{kProtection, 99}});
    // Every task is linked to the one context as well as filed in the one project, so both counts
    // must go through the same steps and a level ignored in only one of them shows up.
    for (const QString &task : {QStringLiteral("open"), QStringLiteral("level3"), QStringLiteral("level99")})
        fx.linkContext(task, QStringLiteral("C"));
    // The fixture collects the errors of its inserts instead of stopping at them. They are checked
    // once before anything is counted, since a failed insert would otherwise look like a wrong
    // count further down.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    // The single count, the loaded rows and the task list agree.
    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), level);
    auto contexts = libraryModel(fx.db, ProjectListModel::ContextTree, QString(), level);
    // The level is handed over explicitly here, while the loaded rows below use the one their
    // model was created with. Comparing both with the same expected text shows that the two ways
    // apply the limit alike.
    QCOMPARE(projects->countItemsForProject(QStringLiteral("P"), level), projectCount);
    QCOMPARE(projects->countItemsForContext(QStringLiteral("C"), level), contextCount);
    QCOMPARE(libraryValue(*projects, QStringLiteral("P"), ProjectListModel::CountColumn), projectCount);
    QCOMPARE(libraryValue(*contexts, QStringLiteral("C"), ProjectListModel::CountColumn), contextCount);
    auto focus = libraryModel(fx.db, ProjectListModel::FocusTree, QString(), level);
    QCOMPARE(libraryValue(*focus, QStringLiteral("P"), ProjectListModel::CountColumn), projectCount);
    ListModelRequest list = listOf(QStringLiteral("P"));
    // The task list takes its level from the request, not from the library model, so it has to be
    // set to the same value. Its count is a number, whereas the library's are strings, hence the
    // conversion in the comparison.
    list.authenticationLevel = level;
    QCOMPARE(QString::number(countOf(*modelOf(list, fx.db), list)), projectCount);
}

void TstProjectListModelCounts::contextCounts()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    fx.addContext(QStringLiteral("C1"), QStringLiteral("Mobile"), QStringLiteral("C"));
    fx.addTask(QStringLiteral("twice"), GlobalInbox);
    fx.linkContext(QStringLiteral("twice"), QStringLiteral("C"));
    // A second link row between the same task and context, written directly under its own uid. The
    // count is of tasks, not of links, so "twice" must still add only one.
    fx.insert(QStringLiteral("aiitemcontext"), {{QStringLiteral("uid"), QStringLiteral("second")},
                                                {QStringLiteral("itemuid"), QStringLiteral("twice")},
                                                {QStringLiteral("contextuid"), QStringLiteral("C")}});
    fx.addTask(QStringLiteral("unlinked"), GlobalInbox);
    // The last argument sets this link apart from the others: the task itself is open and in the
    // Inbox, yet the link does not make it count for the context.
    fx.linkContext(QStringLiteral("unlinked"), QStringLiteral("C"), 1);
    fx.addTask(QStringLiteral("done"), GlobalInbox, completedAt(localDay(-1)));
    fx.linkContext(QStringLiteral("done"), QStringLiteral("C"));
    fx.addTask(QStringLiteral("trashed"), GlobalInbox, {{QStringLiteral("deleted_flag"), 1}});
    fx.linkContext(QStringLiteral("trashed"), QStringLiteral("C"));
    fx.addTask(QStringLiteral("below"), GlobalInbox);
    fx.linkContext(QStringLiteral("below"), QStringLiteral("C1"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::ContextTree);
    // Of the five tasks linked to C or its child, C counts "twice" alone: the link of "unlinked"
    // does not hold, "done" is completed and "trashed" is deleted. "below" hangs on C1 and is
    // counted there only; a parent does not add up its children.
    QCOMPARE(libraryValue(*model, QStringLiteral("C"), ProjectListModel::CountColumn), QStringLiteral("1"));
    QCOMPARE(libraryValue(*model, QStringLiteral("C1"), ProjectListModel::CountColumn), QStringLiteral("1"));
    QCOMPARE(model->countItemsForContext(QStringLiteral("C"), 0), QStringLiteral("1"));
}

void TstProjectListModelCounts::archiveCounts()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    fx.addTask(QStringLiteral("done"), QStringLiteral("P"), completedAt(localDay(-1)));
    // Completed and deleted at once: the task belongs to the trash count and not to the Completed
    // one, so no task appears in both archives.
    fx.addTask(QStringLiteral("done in trash"), QStringLiteral("P"),
               {{QStringLiteral("completed_dt"), localDay(-1)}, {QStringLiteral("deleted_flag"), 1}});
    // Lies in the trash project although its own flag is 0. The trash count takes tasks by either
    // sign, the flag or the project, so this one counts too.
    fx.addTask(QStringLiteral("filed in trash"), GlobalDeleted, {{QStringLiteral("deleted_flag"), 0}});
    fx.addTask(QStringLiteral("purged"), QStringLiteral("P"), {{QStringLiteral("deleted_flag"), 2}});
    fx.addTask(QStringLiteral("protected done"), QStringLiteral("P"),
               {{QStringLiteral("completed_dt"), localDay(-1)}, {kProtection, 5}});
    fx.addTask(QStringLiteral("open"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("inbox"), GlobalInbox);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), 0);
    // At level 0 Completed holds only "done", because "done in trash" belongs to the trash and
    // "protected done" has level 5. Deleted holds "done in trash" and "filed in trash"; "purged"
    // with flag 2 is in neither archive. P is left with "open".
    QCOMPARE(libraryValue(*model, GlobalCompleted, ProjectListModel::CountColumn), QStringLiteral("1"));
    QCOMPARE(libraryValue(*model, GlobalDeleted, ProjectListModel::CountColumn), QStringLiteral("2"));
    QCOMPARE(libraryValue(*model, QStringLiteral("P"), ProjectListModel::CountColumn), QStringLiteral("1"));
    // The level passed in decides, not the 0 the model was loaded with: at 5 "protected done"
    // joins "done", which makes two.
    QCOMPARE(model->countItemsForProject(GlobalCompleted, 5), QStringLiteral("2"));
    QCOMPARE(model->countItemsForProject(GlobalInbox, 0), QStringLiteral("1"));
}

// Held back at start-up, the context and archive counts read "0" until
// counted; then they are what a load without the hold-back shows, and the
// rows counted at once (projects, the focus tree's) never waited.
void TstProjectListModelCounts::heldBackCountsComeLaterAsALoadCountsThem()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    fx.addTask(QStringLiteral("open"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("done"), QStringLiteral("P"), completedAt(localDay(-1)));
    fx.addTask(QStringLiteral("trashed"), GlobalInbox, {{QStringLiteral("deleted_flag"), 1}});
    fx.addTask(QStringLiteral("inbox"), GlobalInbox);
    fx.linkContext(QStringLiteral("open"), QStringLiteral("C"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    // The switch is static and so applies to any model that loads while it is on. It goes off
    // again before the first check, because a failing check leaves the function at once and would
    // keep it on for the tests that follow.
    ProjectListModel::holdBackSlowCounts(true);
    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
    auto contexts = libraryModel(fx.db, ProjectListModel::ContextTree);
    auto focus = libraryModel(fx.db, ProjectListModel::FocusTree);
    ProjectListModel::holdBackSlowCounts(false);
    const auto count = [](const ProjectListModel &model, const QString &uid) {
        return libraryValue(model, uid, ProjectListModel::CountColumn);
    };
    // Only the first two trees have rows of the slow kind. The focus tree loads under the same
    // switch and still owes nothing, so its Inbox count must already be right below.
    QVERIFY(projects->owesSlowCounts() && contexts->owesSlowCounts() && !focus->owesSlowCounts());
    QCOMPARE(count(*projects, GlobalCompleted), QStringLiteral("0"));
    QCOMPARE(count(*projects, GlobalDeleted), QStringLiteral("0"));
    QCOMPARE(count(*contexts, QStringLiteral("C")), QStringLiteral("0"));
    QCOMPARE(count(*projects, QStringLiteral("P")), QStringLiteral("1"));
    QCOMPARE(count(*focus, GlobalInbox), QStringLiteral("1"));

    // Created after the load, so it sees only what the later counting reports. There is a single
    // context, and its change from 0 to 1 has to reach the views as one signal.
    QSignalSpy changed(contexts.get(), &QAbstractItemModel::dataChanged);
    projects->countHeldBackRows();
    contexts->countHeldBackRows();
    QCOMPARE(changed.count(), 1);
    // Loaded with the switch off, these two count everything during the load and give the values
    // that the late count is compared with. The fixed numbers further down keep the comparison
    // from passing with both sides at 0.
    auto loaded = libraryModel(fx.db, ProjectListModel::ProjectTree);
    auto loadedContexts = libraryModel(fx.db, ProjectListModel::ContextTree);
    for (const QString &uid : {GlobalCompleted, GlobalDeleted, QStringLiteral("P")})
        QCOMPARE(count(*projects, uid), count(*loaded, uid));
    QCOMPARE(count(*contexts, QStringLiteral("C")), count(*loadedContexts, QStringLiteral("C")));
    QCOMPARE(count(*projects, GlobalCompleted), QStringLiteral("1"));
    QCOMPARE(count(*contexts, QStringLiteral("C")), QStringLiteral("1"));
    // Counted once: nothing is owed any more.
    QVERIFY(!projects->owesSlowCounts() && !contexts->owesSlowCounts());
    // A second call finds nothing owed and must leave the views alone, so the signal count stays
    // at 1.
    contexts->countHeldBackRows();
    QCOMPARE(changed.count(), 1);

    // A reload after the hold-back counts everything itself.
    ProjectListModel::holdBackSlowCounts(true);
    // What is owed is decided anew at each load: a reload under the switch owes the counts again
    // although they were known before, and the next one without it counts them and clears the
    // debt.
    projects->fullReloadFromDB();
    ProjectListModel::holdBackSlowCounts(false);
    QVERIFY(projects->owesSlowCounts());
    projects->fullReloadFromDB();
    QVERIFY(!projects->owesSlowCounts());
    QCOMPARE(count(*projects, GlobalCompleted), QStringLiteral("1"));
}

void TstProjectListModelCounts::refreshes()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    // All three trees load before any task exists, so the numbers checked below can come only from
    // the refresh called just before each check and not from the load.
    auto focus = libraryModel(fx.db, ProjectListModel::FocusTree, QString(), 99, QString());
    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
    auto contexts = libraryModel(fx.db, ProjectListModel::ContextTree);
    fx.addTask(QStringLiteral("T1"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("T2"), GlobalInbox, {{QStringLiteral("deleted_flag"), 1}});
    fx.addTask(QStringLiteral("T3"), GlobalInbox);
    fx.linkContext(QStringLiteral("T1"), QStringLiteral("C"));

    QSignalSpy changed(projects.get(), &QAbstractItemModel::dataChanged);
    // Refreshes a single row. Exactly one signal may follow, since views repaint for each one.
    projects->updateCountForIndex(projects->indexForUID(QStringLiteral("P")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(libraryValue(*projects, QStringLiteral("P"), ProjectListModel::CountColumn), QStringLiteral("1"));
    // The trash row counts trashed tasks although its type is not a project's.
    projects->updateCountForIndex(projects->indexForUID(GlobalDeleted));
    QCOMPARE(libraryValue(*projects, GlobalDeleted, ProjectListModel::CountColumn), QStringLiteral("1"));

    // Recounts every project row of the focus tree at once. The Inbox shows 1, for T3 alone, as T2
    // lies there with its deleted flag set. The Review row holds no number of tasks and must keep
    // its -1 through the recount.
    focus->recountItemsForAllProjects();
    QCOMPARE(libraryValue(*focus, GlobalInbox, ProjectListModel::CountColumn), QStringLiteral("1"));
    QCOMPARE(libraryValue(*focus, QStringLiteral("P"), ProjectListModel::CountColumn), QStringLiteral("1"));
    QCOMPARE(libraryValue(*focus, GlobalReview, ProjectListModel::CountColumn), QStringLiteral("-1"));
    contexts->recountItemsForAllContexts();
    QCOMPARE(libraryValue(*contexts, QStringLiteral("C"), ProjectListModel::CountColumn), QStringLiteral("1"));
    // Added after the recounts above and completed from the start, so it changes only the
    // Completed row, which is still on its old value until the archives are recounted.
    fx.addTask(QStringLiteral("T4"), QStringLiteral("P"), completedAt(localDay(0)));
    projects->recountItemsForAllArchives();
    QCOMPARE(libraryValue(*projects, GlobalCompleted, ProjectListModel::CountColumn), QStringLiteral("1"));
}

// Counts read once (also a chart's totals) are kept for the connection until
// the data changes; a commit through another connection is a change too,
// also when the recount is the first statement after it.
void TstProjectListModelCounts::countsFollowWritesOfAnotherConnection()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    fx.addTask(QStringLiteral("T1"), QStringLiteral("P"));
    fx.linkContext(QStringLiteral("T1"), QStringLiteral("C"));
    fx.addTask(QStringLiteral("D1"), QStringLiteral("P"), completedAt(localDay(-1)));
    auto focus = libraryModel(fx.db, ProjectListModel::FocusTree, QString(), 99, QString());
    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
    auto contexts = libraryModel(fx.db, ProjectListModel::ContextTree);
    QCOMPARE(libraryValue(*projects, QStringLiteral("P"), ProjectListModel::CountColumn), QStringLiteral("1"));
    // Without buckets and with an invalid span the chart has only its overall totals to count. The
    // first call also makes the connection keep them, which gives the second call after the
    // foreign commit something outdated to get wrong.
    const auto chartTotals = [&] {
        const ProjectListModel::ChartCounts counts = projects->countChart({}, {});
        return QVector<int>{counts.openTasks, counts.completedTasks, counts.deletedTasks};
    };
    QCOMPARE(chartTotals(), (QVector<int>{1, 1, 0}));

    const QSqlDatabase master = fx.db;
    // The fixture writes through its db member, so swapping in a clone sends the same helper calls
    // through a second connection. The models keep the first one and learn of the commit only from
    // the database.
    fx.db = QSqlDatabase::cloneDatabase(master, QStringLiteral("OTHER"));
    QVERIFY(fx.db.open());
    fx.addTask(QStringLiteral("T2"), QStringLiteral("P"));
    fx.linkContext(QStringLiteral("T2"), QStringLiteral("C"));
    fx.addTask(QStringLiteral("I1"), GlobalInbox);
    fx.addTask(QStringLiteral("D2"), QStringLiteral("P"), completedAt(localDay(-1)));
    fx.db.close();
    // Besides sending later writes back to the first connection, this gives up the fixture's
    // handle on the clone. Qt wants no handle left in use when a connection is removed, as happens
    // at the end of the test.
    fx.db = master;
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    // No query may be put between the foreign writes and this recount: that the recount itself
    // notices the commit, with no earlier statement to do so for it, is the case under test. The
    // check of fx.errors above looks only at the fixture's own list.
    projects->recountItemsForAllProjects();
    QCOMPARE(libraryValue(*projects, QStringLiteral("P"), ProjectListModel::CountColumn), QStringLiteral("2"));
    contexts->recountItemsForAllContexts();
    QCOMPARE(libraryValue(*contexts, QStringLiteral("C"), ProjectListModel::CountColumn), QStringLiteral("2"));
    projects->recountItemsForAllArchives();
    QCOMPARE(libraryValue(*projects, GlobalCompleted, ProjectListModel::CountColumn), QStringLiteral("2"));
    focus->reloadFocuses();
    QCOMPARE(libraryValue(*focus, GlobalInbox, ProjectListModel::CountColumn), QStringLiteral("1"));
    // Open are T1, T2 and I1, completed are D1 and D2, and nothing is deleted. Before the foreign
    // commit the same call gave 1, 1, 0.
    QCOMPARE(chartTotals(), (QVector<int>{3, 2, 0}));
    QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
}

// A tick and its undo move the Completed count by the row ticked: the
// statements run (and on SQLite the steps its machine takes) are the same
// for a small archive and a twenty times larger one, and the count is what
// a fresh count finds.
void TstProjectListModelCounts::aSubtaskTickCostsTheSameWhateverTheArchiveHolds()
{
    QFETCH(QString, engine);
    struct Cost
    {
        int statements = 0;
        qint64 steps = 0;
        QStringList counts;
    };
    // Runs the whole scenario in a database of its own and returns what it cost, so that the
    // archive's size is the only thing that differs between two calls.
    const auto tickWithArchiveOf = [&engine](int archived) {
        Cost cost;
        TaskFixture fx(engine);
        fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
        fx.addTask(QStringLiteral("parent"), QStringLiteral("P"));
        fx.addTask(QStringLiteral("sub"), QStringLiteral("P"), {{QStringLiteral("super_uid"), QStringLiteral("parent")}});
        fx.addTask(QStringLiteral("protected"), QStringLiteral("P"), {{kProtection, 5}});
        for (int i = 0; i < archived; ++i)
            fx.addTask(QStringLiteral("done %1").arg(i), QStringLiteral("P"), completedAt(localDay(-1)));
        // The lambda returns a value, so QVERIFY with its bare return cannot be used here. An
        // early return leaves the counts empty, and the comparison with the expected list then
        // fails in the test itself.
        if (!fx.errors.isEmpty())
            return cost;
        auto tasks = modelOf(listOf(QStringLiteral("P")), fx.db);
        auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), 0);
        // A plain QModelIndex, which Qt does not keep current when a model changes its rows. It is
        // used through the whole scenario, so a step that reloads this tree would have to look it
        // up again.
        const QModelIndex completed = projects->indexForUID(GlobalCompleted);
        const auto shown = [&] { return libraryValue(*projects, GlobalCompleted, ProjectListModel::CountColumn); };
        // Counts once before anything is measured, so the first count of the archive, whose cost
        // may depend on its size, stays out of the figures.
        projects->updateCountForIndex(completed);
        const auto tick = [&] {
            tasks->completeItem(QStringLiteral("sub"), QString());
            // Above the tree's level: never counted.
            tasks->completeItem(QStringLiteral("protected"), QString());
            projects->updateCountForIndex(completed);
            cost.counts << shown();
            tasks->uncompleteItem(QStringLiteral("sub"));
            projects->updateCountForIndex(completed);
            cost.counts << shown();
        };
        cost.statements = statementsRunOn(fx.db, tick).size();
        // Preparation outside the measurement: "sub" is completed again and "protected", which the
        // tick left completed, is opened. The steps measured next then cover one refresh after a
        // completion and one after its undo.
        tasks->completeItem(QStringLiteral("sub"), QString());
        tasks->uncompleteItem(QStringLiteral("protected"));
        cost.steps = stepsRunBy(fx.db, [&] {
            projects->updateCountForIndex(completed);
            tasks->uncompleteItem(QStringLiteral("sub"));
            projects->updateCountForIndex(completed);
        });
        cost.counts << shown();
        cost.counts << libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), 0)->countItemsForProject(
            GlobalCompleted, 0);
        return cost;
    };
    const Cost small = tickWithArchiveOf(3);
    const Cost large = tickWithArchiveOf(60);
    // With three archived tasks the refresh after the tick shows 4 and the one after the undo 3;
    // the third value is the tree's after the measured steps, the fourth a new model's own count.
    // "protected" has level 5 and the tree level 0, so it never adds to them.
    QCOMPARE(small.counts, (QStringList{"4", "3", "3", "3"}));
    QCOMPARE(large.counts, (QStringList{"61", "60", "60", "60"}));
    // Two empty recordings would also be equal; this makes sure that statements were recorded at
    // all before their numbers are compared.
    QVERIFY(small.statements > 0);
    QCOMPARE(large.statements, small.statements);
    QCOMPARE(large.steps, small.steps);
}

void TstProjectListModelCounts::theFocusTreeReadsNoCountTheProjectTreeRead_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("byAnotherConnection");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + QStringLiteral(", this connection's commits"))) << engine << false;
        QTest::newRow(qPrintable(engine + QStringLiteral(", another connection's commits"))) << engine << true;
    }
}

// The program loads the project tree, then the focus tree: the counts,
// child flags and share levels the first read serve the Quick Access and
// Inbox rows of the second while the data stay as they were, so its load
// runs no more statements than one with everything kept, and after a
// commit the focus tree alone reads them again. Both trees show what a
// fresh load on a connection of its own shows, before and after each commit.
void TstProjectListModelCounts::theFocusTreeReadsNoCountTheProjectTreeRead()
{
    QFETCH(QString, engine);
    QFETCH(bool, byAnotherConnection);
    TaskFixture fx(engine);
    const QVariantMap flagged{{QStringLiteral("flagged"), 1}};
    addProjectWith(fx, QStringLiteral("P1"), QStringLiteral("Home"), flagged);
    fx.addProject(QStringLiteral("P11"), QStringLiteral("Garden"), QStringLiteral("P1"));
    addProjectWith(fx, QStringLiteral("P2"), QStringLiteral("Work"), flagged);
    fx.addProject(QStringLiteral("P3"), QStringLiteral("Desk"));
    fx.addTask(QStringLiteral("T1"), QStringLiteral("P1"));
    fx.addTask(QStringLiteral("T2"), QStringLiteral("P1"));
    fx.addTask(QStringLiteral("T3"), QStringLiteral("P3"));
    fx.addTask(QStringLiteral("I1"), GlobalInbox);
    fx.insert(QStringLiteral("aisyncmembers"), {{QStringLiteral("uid"), QStringLiteral("m1")},
                                                {QStringLiteral("accessuid"), QStringLiteral("P1")},
                                                {QStringLiteral("accesstype"), QStringLiteral("owner")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    // Loaded twice, as at start-up: the stored collapsed groups apply from the second load.
    const auto loaded = [](QSqlDatabase db, int type) {
        auto tree = libraryModel(db, type);
        tree->fullReloadFromDB();
        return tree;
    };
    auto projects = loaded(fx.db, ProjectListModel::ProjectTree);
    auto focus = loaded(fx.db, ProjectListModel::FocusTree);
    // Compares the long-lived trees, which may use kept counts, with trees loaded over a
    // connection that has none yet. Sharing fx.db would defeat this, as both sides could then show
    // the same outdated value.
    const auto compareWithFreshLoads = [&] {
        {
            // The inner block ends the life of this handle, and of the trees loaded through it,
            // before the connection is dropped below; Qt warns about removing a connection that is
            // still in use.
            QSqlDatabase fresh = QSqlDatabase::cloneDatabase(fx.db, QStringLiteral("FRESH"));
            QVERIFY(fresh.open());
            QCOMPARE(countsOf(*projects), countsOf(*loaded(fresh, ProjectListModel::ProjectTree)));
            QCOMPARE(countsOf(*focus), countsOf(*loaded(fresh, ProjectListModel::FocusTree)));
        }
        TestDatabase::dropConnection(QStringLiteral("FRESH"));
    };
    compareWithFreshLoads();
    // P1 has the tasks T1 and T2, the child P11 and a member row "owner", which reads as share
    // level 2. Being flagged, it also appears in the focus tree.
    QVERIFY(countsOf(*focus).contains(QStringLiteral("P1 2/true/2")));

    const QSqlDatabase master = fx.db;
    // Runs the writes either on the models' own connection or on a clone, depending on the data
    // row, and always ends with the fixture back on the first one. The fixture must let go of the
    // clone before it is dropped, so the order of the last steps matters.
    const auto committed = [&](const std::function<void()> &writes) {
        if (byAnotherConnection) {
            fx.db = QSqlDatabase::cloneDatabase(master, QStringLiteral("OTHER"));
            QVERIFY(fx.db.open());
        }
        writes();
        fx.db = master;
        TestDatabase::dropConnection(QStringLiteral("OTHER"));
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    };
    committed([&] {
        fx.addTask(QStringLiteral("T4"), QStringLiteral("P2"));
        fx.addTask(QStringLiteral("I2"), GlobalInbox);
        fx.addProject(QStringLiteral("P21"), QStringLiteral("Files"), QStringLiteral("P2"));
        fx.insert(QStringLiteral("aisyncmembers"), {{QStringLiteral("uid"), QStringLiteral("m2")},
                                                    {QStringLiteral("accessuid"), QStringLiteral("P2")},
                                                    {QStringLiteral("accesstype"), QStringLiteral("owner")}});
    });

    // The server's snapshot also moves at a commit in another database of
    // the cluster (the other test programs'): the statements are counted
    // again until none came in meanwhile.
    const auto serverSnapshot = [&] {
        return fx.isPostgres() ? TestDatabase::scalar(fx.db, QStringLiteral("select pg_current_snapshot()::text"))
                                     .toString()
                               : QString();
    };
    int afterTheProjectTree = -1;
    int withEverythingKept = -1;
    // Normally one pass is enough: on SQLite both snapshots are empty strings and equal at once.
    // On PostgreSQL a foreign commit between the two looks can make the kept counts be read again,
    // so the pass is repeated, with a limit so that a busy server cannot hold the test for ever.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const QString before = serverSnapshot();
        // The order is the point: the project tree reads the counts after the commit, the first
        // focus reload should find them all kept, and the second certainly does. Equal numbers
        // mean that the first one read nothing extra.
        projects->reloadProjects();
        afterTheProjectTree = readsOf(fx.db, [&] { focus->reloadFocuses(); });
        withEverythingKept = readsOf(fx.db, [&] { focus->reloadFocuses(); });
        if (serverSnapshot() == before)
            break;
    }
    QCOMPARE(afterTheProjectTree, withEverythingKept);
    compareWithFreshLoads();
    QVERIFY(countsOf(*focus).contains(QStringLiteral("P2 1/true/2")));
    QVERIFY(countsOf(*focus).contains(GlobalInbox + QStringLiteral(" 2/false/")));

    committed([&] { fx.addTask(QStringLiteral("I3"), GlobalInbox); });
    // This time the project tree is not reloaded first, so the focus tree has to read the counts
    // itself and needs more statements. Without this check the equality above would also hold if
    // kept counts were never given up.
    const int afterACommit = readsOf(fx.db, [&] { focus->reloadFocuses(); });
    QVERIFY2(afterACommit > withEverythingKept,
             qPrintable(QStringLiteral("%1 statements after a commit, %2 with everything kept")
                            .arg(afterACommit)
                            .arg(withEverythingKept)));
    QVERIFY(countsOf(*focus).contains(GlobalInbox + QStringLiteral(" 3/false/")));
    compareWithFreshLoads();
}

void TstProjectListModelCounts::shareAccessLevels()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("OWN"), QStringLiteral("Own shared"));
    fx.addProject(QStringLiteral("SOLO"), QStringLiteral("Own alone"));
    addProjectWith(fx, QStringLiteral("J"), QStringLiteral("Joined"),
                   {{QStringLiteral("informonprogress"), QStringLiteral("owner@host")}});
    // Writes the sharing row of a project; the access text in it decides the level, "owner" giving
    // 2 and "ACCESS_0" giving 0. SOLO gets no such row.
    auto member = [&](const QString &uid, const QString &project, const QString &access) {
        fx.insert(QStringLiteral("aisyncmembers"), {{QStringLiteral("uid"), uid},
                                                    {QStringLiteral("accessuid"), project},
                                                    {QStringLiteral("accesstype"), access}});
    };
    member(QStringLiteral("m1"), QStringLiteral("OWN"), QStringLiteral("owner"));
    member(QStringLiteral("m2"), QStringLiteral("J"), QStringLiteral("ACCESS_0"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    QCOMPARE(libraryValue(*model, QStringLiteral("OWN"), ProjectListModel::SharedColumn), QStringLiteral("2"));
    // No member row means no level, which is not the same as level 0: J with "ACCESS_0" must give
    // "0" below. QString compares null and empty as equal, so either passes here.
    QCOMPARE(libraryValue(*model, QStringLiteral("SOLO"), ProjectListModel::SharedColumn), QString());
    QCOMPARE(model->getProjectShareAccessLevelForProjectUID(QStringLiteral("OWN")), QStringLiteral("2"));
    QCOMPARE(model->getProjectShareAccessLevelForProjectUID(QStringLiteral("J")), QStringLiteral("0"));
    QCOMPARE(model->getProjectShareAccessLevelForProjectUID(QStringLiteral("SOLO")), QString());
}

void TstProjectListModelCounts::dueAndCompletedStatistics_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("includeCompleted");
    QTest::addColumn<bool>("onlyActions");
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("completed");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](const char *name, bool includeCompleted, bool onlyActions, int due, int completed) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                << engine << includeCompleted << onlyActions << due << completed;
        };
        // Due today: action without type, action type 0, information,
        // decision (all open) and a completed action; one due tomorrow.
        row("open, every type", false, false, 4, 1);
        row("open actions", false, true, 2, 1);
        row("with completed", true, false, 5, 1);
        row("with completed, actions", true, true, 3, 1);
    }
}

void TstProjectListModelCounts::dueAndCompletedStatistics()
{
    QFETCH(QString, engine);
    QFETCH(bool, includeCompleted);
    QFETCH(bool, onlyActions);
    QFETCH(int, due);
    QFETCH(int, completed);
    TaskFixture fx(engine);
    const QString type = QStringLiteral("task_type");
    fx.addTask(QStringLiteral("untyped"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(0, 9)}});
    // Due by its end date alone: the review date is three days off, outside the span. At 23:59 it
    // lies on the span's last minute, as "decision" at 00:00 lies on its first, so both limits are
    // inclusive.
    fx.addTask(QStringLiteral("action"), GlobalInbox,
               {{QStringLiteral("end_dt"), localDay(0, 23, 59)}, {QStringLiteral("review_dt"), localDay(3)}, {type, 0}});
    fx.addTask(QStringLiteral("info"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(0, 9)}, {type, 1}});
    fx.addTask(QStringLiteral("decision"), GlobalInbox, {{QStringLiteral("end_dt"), localDay(0, 0)}, {type, 2}});
    fx.addTask(QStringLiteral("done"), GlobalInbox,
               {{QStringLiteral("review_dt"), localDay(0, 9)}, {QStringLiteral("completed_dt"), localDay(0, 10)}});
    fx.addTask(QStringLiteral("tomorrow"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(1, 9)}});
    fx.addTask(QStringLiteral("trashed"), GlobalInbox,
               {{QStringLiteral("review_dt"), localDay(0, 9)}, {QStringLiteral("deleted_flag"), 1}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::ProjectPicker);
    const QDateTime start(QDate::currentDate(), QTime(0, 0));
    const QDateTime end(QDate::currentDate(), QTime(23, 59));
    // With every type and open tasks only, "untyped", "action", "info" and "decision" are due,
    // four in all. Restricting to actions leaves the first two, since a missing type counts as an
    // action, and including completed tasks adds "done" in both cases. "tomorrow" and "trashed"
    // never count.
    QCOMPARE(model->countDueTasks(start, end, includeCompleted, onlyActions), due);
    QCOMPARE(model->countCompletedTasks(start, end, onlyActions), completed);
    // The same span moved on by one day must find nothing, so the 1 above comes from the
    // completion date and not from the mere fact of being completed.
    QCOMPARE(model->countCompletedTasks(start.addDays(1), end.addDays(1), onlyActions), 0);
}

namespace {

// Tasks at the edges of days, due by either date, completed, of every type,
// deleted (flag 1, 0 or none), purged, and an empty completion (open and
// completed alike).
void addDayEdgeTasks(TaskFixture &fx)
{
    const QString review = QStringLiteral("review_dt");
    const QString end = QStringLiteral("end_dt");
    const QString completed = QStringLiteral("completed_dt");
    const QString deleted = QStringLiteral("deleted_flag");
    const QString type = QStringLiteral("task_type");
    fx.addTask(QStringLiteral("last second"), GlobalInbox, {{completed, localDay(-1, 23, 59)}});
    fx.addTask(QStringLiteral("midnight"), GlobalInbox, {{review, localDay(0, 0)}, {completed, localDay(0, 0)}});
    // Review and end fall on different days, so the task is due on both, whereas "one day twice"
    // has both dates on one day and counts there once.
    fx.addTask(QStringLiteral("two days"), GlobalInbox, {{review, localDay(-3, 9)}, {end, localDay(2, 18)}});
    fx.addTask(QStringLiteral("one day twice"), GlobalInbox, {{review, localDay(1, 9)}, {end, localDay(1, 18)}});
    fx.addTask(QStringLiteral("decision"), GlobalInbox, {{review, localDay(1, 9)}, {type, 2}});
    fx.addTask(QStringLiteral("done due"), GlobalInbox, {{review, localDay(-2, 9)}, {completed, localDay(-2, 10)}});
    fx.addTask(QStringLiteral("trashed"), GlobalInbox, {{review, localDay(0, 9)}, {deleted, 1}});
    // A null QString is stored as NULL, so this task is the same as one without dates. "empty
    // completion" at the end stores a string of length zero instead, which is a value, and the
    // statistics treat the two differently.
    fx.addTask(QStringLiteral("empty"), GlobalInbox, {{completed, QString()}, {review, QString()}});
    fx.addTask(QStringLiteral("undated"), GlobalInbox);
    fx.addTask(QStringLiteral("purged"), GlobalInbox, {{end, localDay(1, 9)}, {completed, localDay(1, 10)}, {deleted, 2}});
    fx.addTask(QStringLiteral("flag 0, type 0"), GlobalInbox, {{end, localDay(-1, 9)}, {deleted, 0}, {type, 0}});
    fx.addTask(QStringLiteral("information done"), GlobalInbox, {{completed, localDay(-1, 8)}, {type, 1}});
    fx.addTask(QStringLiteral("trashed done"), GlobalInbox, {{completed, localDay(0, 8)}, {deleted, 1}});
    fx.addTask(QStringLiteral("before the days"), GlobalInbox, {{end, localDay(-9, 9)}, {completed, localDay(-9, 9)}});
    fx.addTask(QStringLiteral("empty completion"), GlobalInbox, {{completed, QStringLiteral("")}});
}

// Eight days from four days ago, each ending 23:59:59 (the last-second
// task is stored at 23:59).
QVector<ProjectListModel::Span> eightDays()
{
    QVector<ProjectListModel::Span> days;
    // Runs from four days ago to three days ahead, so today is at index 4. The expected lists in
    // the tests follow these positions.
    for (int day = -4; day < 4; ++day) {
        const QDate date = QDate::currentDate().addDays(day);
        days.append({QDateTime(date, QTime(0, 0)), QDateTime(date, QTime(23, 59, 59))});
    }
    return days;
}

// Relies on a list that is in order of time and not empty, as first() and last() must not be
// called on an empty one.
ProjectListModel::Span wholeOf(const QVector<ProjectListModel::Span> &days)
{
    return {days.first().first, days.last().second};
}

}

// The day-edge tasks counted per day over eight days and over invalid spans.
void TstProjectListModelCounts::countsPerSpanEqualTheSingleCounts()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addDayEdgeTasks(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    QVector<ProjectListModel::Span> days = eightDays();
    // Taken before the two further spans are appended, because it reads the end of the last entry,
    // which would then be the invalid one.
    const ProjectListModel::Span whole = wholeOf(days);
    // An invalid span and one that overlaps all the others: the per-span counts must treat every
    // entry on its own and return the results in the order of the list.
    days.append({QDateTime(), QDateTime()});
    days.append(whole);

    auto model = libraryModel(fx.db, ProjectListModel::ProjectPicker);
    for (bool onlyActions : {false, true}) {
        for (bool includeCompleted : {false, true}) {
            QVector<int> single;
            for (const ProjectListModel::Span &day : days)
                single << model->countDueTasks(day.first, day.second, includeCompleted, onlyActions);
            QCOMPARE(model->countDueTasksPerSpan(days, includeCompleted, onlyActions), single);
        }
        QVector<int> single;
        for (const ProjectListModel::Span &day : days)
            single << model->countCompletedTasks(day.first, day.second, onlyActions);
        QCOMPARE(model->countCompletedTasksPerSpan(days, onlyActions), single);
    }
    // Something was counted in the days, and a task due on two days counts
    // on both but once over the whole span.
    QCOMPARE(model->countDueTasksPerSpan(days, true, false).mid(0, 8),
             (QVector<int>{0, 1, 1, 1, 1, 2, 1, 0}));
    QCOMPARE(model->countDueTasksPerSpan(days, true, false).last(), 6);
    QVERIFY(model->countDueTasksPerSpan({}, true, false).isEmpty());
}

void TstProjectListModelCounts::chartCountsEqualTheSingleCounts_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVector<ProjectListModel::Span>>("buckets");
    QTest::addColumn<ProjectListModel::Span>("whole");
    const QVector<ProjectListModel::Span> days = eightDays();
    const QVector<ProjectListModel::Span> twoDays = {days.at(1), days.at(2)};
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](const char *name, const QVector<ProjectListModel::Span> &buckets,
                       const ProjectListModel::Span &whole) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name))) << engine << buckets << whole;
        };
        row("eight days", days, wholeOf(days));
        // Shows that the figures of the whole are not summed from the buckets. Of the open actions
        // only "two days" falls into these two days, so the buckets give 1 and 0, but the eight
        // days hold three: that task, "one day twice" and "flag 0, type 0".
        row("whole wider than the buckets", twoDays, wholeOf(days));
        row("no buckets, whole unbounded", {}, {});
    }
}

// Everything a chart shows, from its two statements, against the single
// count of each.
void TstProjectListModelCounts::chartCountsEqualTheSingleCounts()
{
    QFETCH(QString, engine);
    QFETCH(QVector<ProjectListModel::Span>, buckets);
    QFETCH(ProjectListModel::Span, whole);
    TaskFixture fx(engine);
    addDayEdgeTasks(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::ProjectPicker);
    const ProjectListModel::ChartCounts counts = model->countChart(buckets, whole);
    QVector<int> due;
    QVector<int> completed;
    for (const ProjectListModel::Span &bucket : buckets) {
        // The chart's due and completed figures cover actions only, and due leaves out completed
        // tasks, so the single counts need these same flags. The totals further down take every
        // type, without limits of time.
        due << model->countDueTasks(bucket.first, bucket.second, false, true);
        completed << model->countCompletedTasks(bucket.first, bucket.second, true);
    }
    QCOMPARE(counts.due, due);
    QCOMPARE(counts.completed, completed);
    QCOMPARE(counts.dueInWhole, model->countDueTasks(whole.first, whole.second, false, true));
    QCOMPARE(counts.completedInWhole, model->countCompletedTasks(whole.first, whole.second, true));
    QCOMPARE(counts.openTasks, model->countOpenTasks(QDateTime(), QDateTime()));
    QCOMPARE(counts.completedTasks, model->countCompletedTasks(QDateTime(), QDateTime(), false));
    QCOMPARE(counts.deletedTasks, model->countDeletedTasks());
    // Not all nothing: the fixture has open, completed and deleted tasks.
    QCOMPARE(QVector<int>({counts.openTasks, counts.completedTasks, counts.deletedTasks}), QVector<int>({7, 6, 2}));
}

void TstProjectListModelCounts::statisticsHideWhatTheListsHide_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("level");
    QTest::addColumn<QVector<int>>("totals");
    QTest::addColumn<int>("dueToday");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](int level, const QVector<int> &totals, int dueToday) {
            // engineRow() fills the engine column itself, so the values streamed here start with
            // the second column.
            engineRow(engine, qPrintable(QStringLiteral("level %1").arg(level))) << level << totals << dueToday;
        };
        // The totals are open, completed and deleted, in this order. At level 0 the open ones are
        // "open0" and "plain", and each step up adds one task to every figure. "plain" has no
        // date, which keeps the tasks due today one below the open ones.
        row(0, {2, 1, 1}, 1);
        row(3, {3, 2, 2}, 2);
        row(99, {4, 3, 3}, 3);
    }
}

// An open, a completed and a trashed task at each of the levels 0, 3 and
// 99, and one more open task of level 0: the dashboard's totals and its
// chart count only those the lists at the library's level show.
void TstProjectListModelCounts::statisticsHideWhatTheListsHide()
{
    QFETCH(QString, engine);
    QFETCH(int, level);
    QFETCH(QVector<int>, totals);
    QFETCH(int, dueToday);
    TaskFixture fx(engine);
    const QString today = localDay(0);
    for (int taskLevel : {0, 3, 99}) {
        const QString tag = QString::number(taskLevel);
        fx.addTask(QStringLiteral("open") + tag, GlobalInbox, {{kProtection, taskLevel}, {QStringLiteral("review_dt"), today}});
        fx.addTask(QStringLiteral("done") + tag, GlobalInbox, {{kProtection, taskLevel}, {QStringLiteral("completed_dt"), today}});
        fx.addTask(QStringLiteral("trashed") + tag, GlobalInbox, {{kProtection, taskLevel}, {QStringLiteral("deleted_flag"), 1}});
    }
    // No level stored at all is level 0.
    fx.addTask(QStringLiteral("plain"), GlobalInbox);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::ProjectPicker, QString(), level);
    const QDate day = QDate::currentDate();
    const ProjectListModel::Span whole{QDateTime(day.addDays(-1), QTime(0, 0)), QDateTime(day.addDays(1), QTime(23, 59))};
    const ProjectListModel::ChartCounts counts = model->countChart({whole}, whole);
    QCOMPARE(QVector<int>({counts.openTasks, counts.completedTasks, counts.deletedTasks}), totals);
    QCOMPARE(model->countOpenTasks(QDateTime(), QDateTime()), totals.at(0));
    QCOMPARE(model->countDeletedTasks(), totals.at(2));
    QCOMPARE(counts.dueInWhole, dueToday);
    QCOMPARE(counts.due, QVector<int>{dueToday});
    QCOMPARE(counts.completedInWhole, totals.at(1));
    // The Completed archive in the library agrees.
    QCOMPARE(model->countItemsForProject(GlobalCompleted, level), QString::number(totals.at(1)));
}

void TstProjectListModelCounts::openDeletedAndSharedStatistics()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("dated"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(5)}});
    fx.addTask(QStringLiteral("undated"), GlobalInbox);
    fx.addTask(QStringLiteral("empty completion"), GlobalInbox, {{QStringLiteral("completed_dt"), QStringLiteral("")}});
    fx.addTask(QStringLiteral("done"), GlobalInbox, completedAt(localDay(-1)));
    fx.addTask(QStringLiteral("trashed"), GlobalInbox, {{QStringLiteral("deleted_flag"), 1}});
    fx.addTask(QStringLiteral("purged"), GlobalInbox, {{QStringLiteral("deleted_flag"), 2}});
    addProjectWith(fx, QStringLiteral("J"), QStringLiteral("Joined"),
                   {{QStringLiteral("informonprogress"), QStringLiteral("owner@host")}});
    // The Inbox row exists already, so it is updated rather than inserted. It now has a value in
    // the same column that makes J a shared project, and still must not be counted as one: the
    // expected number below stays 1.
    QSqlQuery(fx.db).exec(QStringLiteral("update aiprojects set informonprogress='x' where uid='GLOBAL INBOX'"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::ProjectPicker);
    QCOMPARE(model->countOpenTasks(QDateTime(), QDateTime()), 3);
    // With limits an open task needs a date inside them, so only "dated" is left of the three; the
    // invalid dates above set no limit and take undated tasks too.
    QCOMPARE(model->countOpenTasks(QDateTime(QDate::currentDate().addDays(5), QTime(0, 0)),
                                   QDateTime(QDate::currentDate().addDays(5), QTime(23, 59))),
             1);
    // One less than the open tasks above: a zero-length completion date counts as open in the
    // statistics but not in the Inbox row, which leaves "dated" and "undated".
    QCOMPARE(model->countItemsForProject(GlobalInbox, 0), QStringLiteral("2"));
    QCOMPARE(model->countDeletedTasks(), 1);
    QCOMPARE(model->countSharedProjects(), 1);
}

void TstProjectListModelCounts::overdueItems()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("yesterday late"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(-1, 23, 59)}});
    fx.addTask(QStringLiteral("today early"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(0, 0, 1)}});
    fx.addTask(QStringLiteral("done"), GlobalInbox,
               {{QStringLiteral("review_dt"), localDay(-3)}, {QStringLiteral("completed_dt"), localDay(-2)}});
    fx.addTask(QStringLiteral("undated"), GlobalInbox);
    auto model = libraryModel(fx.db, ProjectListModel::ProjectPicker);
    // A task is overdue once its day is over, not its minute: yesterday at 23:59 qualifies, today
    // at 00:01 does not, although that time has usually passed when the test runs. Completed and
    // undated tasks are never overdue. The result lists uids.
    QCOMPARE(model->itemsOverdue(), QList<QString>{QStringLiteral("yesterday late")});
}

// Supplies main() for this test program. The class with Q_OBJECT is defined in this source file
// and not in a header, so moc's output has to be included after it for the program to link.
QTEST_MAIN(TstProjectListModelCounts)
#include "tst_projectlistmodel_counts.moc"
