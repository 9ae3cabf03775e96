// The library model's rows and surface: the fixed rows of the focus tree
// and the settings that change them, the nesting, collapse and search of the
// project tree, contexts, swim lanes, roles and renames.

#include "tests/data/caselessfixture.h"
#include "tests/data/projectlistfixture.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

using namespace SpecialLists;

namespace {

// Expected rows are written "name/level", the form libraryRows() gives. Level -2 marks a group
// heading and -1 a row inside a group; real nesting in the project and context trees counts up
// from 0.
const QStringList kReviewRows = {QStringLiteral("Next Actions/-1"), QStringLiteral("Urgent & Important/-1"),
                                 QStringLiteral("By Duration/-1"), QStringLiteral("Project Dashboard/-1")};
const QStringList kReviewMoreRows = {QStringLiteral("Urgent/-1"), QStringLiteral("Important/-1"),
                                     QStringLiteral("Prioritized/-1"), QStringLiteral("Repeating/-1"),
                                     QStringLiteral("Everything/-1")};

// Builds the expected focus tree. A closed group loses its rows but keeps its heading, so
// focusRows(false, true, {}) has nine entries: Inbox, REVIEW, REVIEW MORE with its five rows, and
// QUICK ACCESS. The last argument is appended as it is and may therefore bring further headings,
// such as JOINED PROJECTS.
QStringList focusRows(bool reviewOpen, bool moreOpen, const QStringList &quickAccess)
{
    QStringList rows{QStringLiteral("Inbox/-1"), QStringLiteral("REVIEW/-2")};
    if (reviewOpen)
        rows += kReviewRows;
    rows << QStringLiteral("REVIEW MORE/-2");
    if (moreOpen)
        rows += kReviewMoreRows;
    rows << QStringLiteral("QUICK ACCESS/-2");
    return rows + quickAccess;
}

// Stores the collapsed groups where the model looks for them; call it before the model is made.
void storeCollapsedFocuses(const QStringList &uids)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.beginWriteArray(QStringLiteral("focusesCollapsed"));
    for (int i = 0; i < uids.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("collapsedFocus"), uids.at(i));
    }
    settings.endArray();
    // The count is stored even for an empty list, for which the loop writes nothing. That sets
    // "the user collapsed nothing", with every group open, apart from fresh settings, where REVIEW
    // MORE starts closed.
    settings.setValue(QStringLiteral("focusesCollapsedCount"), uids.size());
}

// Flagged and unflagged projects in every run state, a flagged sub-project
// and a flagged joined project.
void addQuickAccessProjects(TaskFixture &fx)
{
    const QString flagged = QStringLiteral("flagged");
    const QString runstatus = QStringLiteral("runstatus");
    addProjectWith(fx, QStringLiteral("A"), QStringLiteral("Alpha"), {{flagged, 1}});
    addProjectWith(fx, QStringLiteral("B"), QStringLiteral("Beta"), {{flagged, 1}, {runstatus, 1}});
    addProjectWith(fx, QStringLiteral("D"), QStringLiteral("Delta"), {{flagged, 0}});
    // Gamma is flagged but lies below the unflagged Delta. It shows that quick access takes
    // flagged projects from any depth without needing their parent.
    addProjectWith(fx, QStringLiteral("G"), QStringLiteral("Gamma"),
                   {{flagged, 1}, {QStringLiteral("super_uid"), QStringLiteral("D")}});
    // Run states 2 and 3 keep these two out of quick access in spite of their flag, while Beta
    // with run state 1 stays in.
    addProjectWith(fx, QStringLiteral("X"), QStringLiteral("Cancelled"), {{flagged, 1}, {runstatus, 2}});
    addProjectWith(fx, QStringLiteral("C"), QStringLiteral("Completed"), {{flagged, 1}, {runstatus, 3}});
    // A filled informonprogress is what makes this a joined project; it is flagged as well, to
    // show that the flag does not put it into quick access a second time.
    addProjectWith(fx, QStringLiteral("J"), QStringLiteral("Joined"),
                   {{flagged, 1}, {QStringLiteral("informonprogress"), QStringLiteral("member@host")}});
}

// The project "Plan" (P) and the context "Calls" (C), and the library tree
// of the type.
std::unique_ptr<ProjectListModel> planAndCalls(TaskFixture &fx, int type)
{
    // Both records are added whichever tree is asked for, so a test can check that a write refused
    // in one tree left the other table alone too. The model uses the fixture's connection, so the
    // fixture has to outlive it.
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    return libraryModel(fx.db, type);
}

}

class TstProjectListModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // Tests that vary by nothing but the database take their rows from addEngineRows(), which
    // supplies the "engine" column they fetch. The others build their own table of cases.
    void freshFocusTree_data() { addEngineRows(); }
    void freshFocusTree();
    void storedFocusStateChangesGroups_data();
    void storedFocusStateChangesGroups();
    void quickAccessAndJoinedProjects_data() { addEngineRows(); }
    void quickAccessAndJoinedProjects();
    void quickFilters_data();
    void quickFilters();

    void projectTreeNestsInPreOrder_data() { addEngineRows(); }
    void projectTreeNestsInPreOrder();
    void focusAndProjectTreesReadTheSameFlags_data() { addEngineRows(); }
    void focusAndProjectTreesReadTheSameFlags();
    void collapsedRowsKeepTheirRow_data() { addEngineRows(); }
    void collapsedRowsKeepTheirRow();
    void parentLoopsDoNotHang_data() { addEngineRows(); }
    void parentLoopsDoNotHang();
    void runStatusFilterDropsSubtrees_data() { addEngineRows(); }
    void runStatusFilterDropsSubtrees();
    void searchGivesFlatList_data() { addEngineRows(); }
    void searchGivesFlatList();
    void searchFindsWhatAnUpperCasedComparisonFinds_data();
    void searchFindsWhatAnUpperCasedComparisonFinds();
    void projectSortOrders_data();
    void projectSortOrders();

    void contextTreeNests_data() { addEngineRows(); }
    void contextTreeNests();
    void pickers_data() { addEngineRows(); }
    void pickers();

    void rolesAndModelTester_data() { addEngineRows(); }
    void rolesAndModelTester();
    void modelTypeRole_data();
    void modelTypeRole();
    void setDataWritesOnlyEditableColumns_data();
    void setDataWritesOnlyEditableColumns();
    void setDataOfTheStoredValueLogsNothing_data();
    void setDataOfTheStoredValueLogsNothing();
    void singleRowRefresh_data() { addEngineRows(); }
    void singleRowRefresh();
    void displayNames_data() { addEngineRows(); }
    void displayNames();
    void lookSettersRemakeRowsOnlyOnAChange_data();
    void lookSettersRemakeRowsOnlyOnAChange();
};

void TstProjectListModel::cleanup()
{
    // Settings outlive a test function, so collapsed groups stored by one test would change the
    // rows the next one sees. Clearing them brings back the default, with just REVIEW MORE closed.
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
    TestDatabase::closeAll();
}

void TstProjectListModel::freshFocusTree()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = libraryModel(fx.db, ProjectListModel::FocusTree);

    // The first load shows every group open; the stored state (by default
    // REVIEW MORE closed) applies from the next reload.
    QCOMPARE(libraryRows(*model), focusRows(true, true, {}));
    // The stored state is already known after the first load although the rows do not show it yet:
    // REVIEW MORE is reported as collapsed while its five rows are still listed.
    QCOMPARE(model->collapsedFocuses(), QStringList{InternalReviewMore});
    model->reloadFocuses();
    QCOMPARE(libraryRows(*model), focusRows(true, false, {}));
    // The group for joined projects exists only while there is a joined project; an empty one gets
    // no heading.
    QVERIFY(!model->indexForUID(InternalJoinedProjects).isValid());
    QCOMPARE(libraryValue(*model, GlobalInbox, ProjectListModel::CountColumn), QStringLiteral("0"));
    QCOMPARE(libraryValue(*model, InternalReviewMore, ProjectListModel::IsOpenedColumn), QStringLiteral("false"));
}

// The expected rows leave out the flagged project Alpha. The test adds it itself when quick access
// is open.
void TstProjectListModel::storedFocusStateChangesGroups_data()
{
    QTest::addColumn<QStringList>("collapsed");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("nothing collapsed") << QStringList() << focusRows(true, true, {});
    // A stored list replaces the default and is not added to it: REVIEW MORE is missing from this
    // list and is therefore open.
    QTest::newRow("review collapsed") << QStringList{GlobalReview} << focusRows(false, true, {});
    QTest::newRow("quick access collapsed")
        << QStringList{InternalQuickAccess, InternalReviewMore} << focusRows(true, false, {});
}

void TstProjectListModel::storedFocusStateChangesGroups()
{
    QFETCH(QStringList, collapsed);
    QFETCH(QStringList, rows);
    TaskFixture fx(TestDatabase::sqlite());
    addProjectWith(fx, QStringLiteral("A"), QStringLiteral("Alpha"), {{QStringLiteral("flagged"), 1}});
    storeCollapsedFocuses(collapsed);
    auto model = libraryModel(fx.db, ProjectListModel::FocusTree);
    // The first load shows every group open, so without this reload all three cases would give the
    // same rows.
    model->reloadFocuses();
    // With quick access closed, its heading stays and Alpha is not listed; otherwise Alpha follows
    // the heading as the last row.
    if (!collapsed.contains(InternalQuickAccess))
        rows << QStringLiteral("Alpha/-1");
    QCOMPARE(libraryRows(*model), rows);
}

void TstProjectListModel::quickAccessAndJoinedProjects()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addQuickAccessProjects(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = libraryModel(fx.db, ProjectListModel::FocusTree);
    model->reloadFocuses();

    // Flagged, active or on hold, from every depth, flat; the joined project
    // only in its own group.
    QCOMPARE(libraryRows(*model),
             focusRows(true, false,
                       {QStringLiteral("Alpha/-1"), QStringLiteral("Beta/-1"), QStringLiteral("Gamma/-1"),
                        QStringLiteral("JOINED PROJECTS/-2"), QStringLiteral("Joined/-1")}));
    const QModelIndex joined = model->indexForUID(QStringLiteral("J"));
    QCOMPARE(joined.data(ProjectListModel::ItemTypeRole).toString(), QStringLiteral("S"));
    // The joined row has columns 0 to 14, one short of the parent's column, which is number 15 in
    // the setData cases below. Asking for the parent therefore gives an invalid value and not an
    // empty string.
    QCOMPARE(model->columnCount(joined), 15);
    QVERIFY(!joined.data(ProjectListModel::SuperUIDRole).isValid());
    QCOMPARE(joined.data(ProjectListModel::IsOpenedRole).toBool(), false);
}

void TstProjectListModel::quickFilters_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("loader");
    QTest::addColumn<QStringList>("listed");
    const QStringList engines = TestDatabase::engines();
    for (const QString &engine : engines) {
        // Puts the engine in front of the case name, so that each row keeps a name of its own when
        // several engines run.
        auto row = [&](const char *name, const QString &loader, const QStringList &listed) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name))) << engine << loader << listed;
        };
        row("red", QuickRed, {QStringLiteral("Red")});
        row("yellow", QuickYellow, {QStringLiteral("Yellow")});
        // The upcoming filter reaches from now to some point after day 13 at 01:00 and before day
        // 14 at 01:00, so "In 14 days" is left out.
        row("upcoming", QuickUpcoming, {QStringLiteral("Later today"), QStringLiteral("In 13 days")});
        row("running", QuickRunning, {QStringLiteral("Started")});
        // A completed run state does not take a project out of the overdue filter: this one has
        // run state 3 and an end date two days back.
        row("overdue", QuickOverdue, {QStringLiteral("Overdue done")});
        // Not a quick filter: the top-level own projects, no nesting.
        row("unknown loader", QStringLiteral("QUICK_NOTHING"),
            {QStringLiteral("Red"), QStringLiteral("Yellow"), QStringLiteral("Later today"),
             QStringLiteral("In 13 days"), QStringLiteral("In 14 days"), QStringLiteral("Started"),
             QStringLiteral("Overdue done"), QStringLiteral("Undated")});
    }
}

void TstProjectListModel::quickFilters()
{
    QFETCH(QString, engine);
    QFETCH(QString, loader);
    QFETCH(QStringList, listed);
    TaskFixture fx(engine);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate today = now.date();
    // Gives a UTC time on a day counted from today, in the form the database stores. On 10 March,
    // utcDay(13, 1) is 23 March at 01:00 and utcDay(-2, 12) is 8 March at noon. All dates come
    // from the one "today" read above, so they keep their distances if midnight passes meanwhile.
    auto utcDay = [&](int days, int hour) { return stored(QDateTime(today.addDays(days), QTime(hour, 0), Qt::UTC)); };
    const QString status = QStringLiteral("status");
    addProjectWith(fx, QStringLiteral("R"), QStringLiteral("Red"), {{status, 2}});
    addProjectWith(fx, QStringLiteral("Y"), QStringLiteral("Yellow"), {{status, 1}});
    addProjectWith(fx, QStringLiteral("U1"), QStringLiteral("Later today"), {{QStringLiteral("start_dt"), utcDay(0, 23)}});
    addProjectWith(fx, QStringLiteral("U2"), QStringLiteral("In 13 days"), {{QStringLiteral("start_dt"), utcDay(13, 1)}});
    addProjectWith(fx, QStringLiteral("U3"), QStringLiteral("In 14 days"), {{QStringLiteral("start_dt"), utcDay(14, 1)}});
    addProjectWith(fx, QStringLiteral("S"), QStringLiteral("Started"), {{QStringLiteral("start_dt"), utcDay(-1, 12)}});
    addProjectWith(fx, QStringLiteral("O"), QStringLiteral("Overdue done"),
                   {{QStringLiteral("end_dt"), utcDay(-2, 12)}, {QStringLiteral("runstatus"), 3}});
    addProjectWith(fx, QStringLiteral("N"), QStringLiteral("Undated"), {});
    // A sub-project without a status of its own. It must show neither under its red parent's
    // filter nor for the unknown loader, which lists top-level projects.
    fx.addProject(QStringLiteral("SUB"), QStringLiteral("Sub of red"), QStringLiteral("R"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto model = libraryModel(fx.db, ProjectListModel::FocusTree, QString(), 99, loader);
    QStringList quick;
    for (const QString &name : listed)
        quick << name + QStringLiteral("/-1");
    // The loader is given when the model is made and this is its first load, so both review groups
    // are expected open.
    QCOMPARE(libraryRows(*model), focusRows(true, true, quick));
}

void TstProjectListModel::projectTreeNestsInPreOrder()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P1"), QStringLiteral("Home"));
    fx.addProject(QStringLiteral("P2"), QStringLiteral("Work"));
    // Garden is added after Work but belongs below Home, so plain insertion order would put it in
    // the wrong place. The expected order is depth first: Home, Garden, Shed, Kitchen, Work.
    fx.addProject(QStringLiteral("P11"), QStringLiteral("Garden"), QStringLiteral("P1"));
    fx.addProject(QStringLiteral("P111"), QStringLiteral("Shed"), QStringLiteral("P11"));
    fx.addProject(QStringLiteral("P12"), QStringLiteral("Kitchen"), QStringLiteral("P1"));
    fx.addProject(QStringLiteral("DEL"), QStringLiteral("Deleted"), QString(), 1);
    // The parent is in the trash, so Orphan has no visible place to hang from. It is expected to
    // be missing from the tree, not moved to the top level.
    fx.addProject(QStringLiteral("ORPHAN"), QStringLiteral("Orphan"), QStringLiteral("DEL"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);

    QCOMPARE(libraryRows(*model),
             QStringList({QStringLiteral("Home/0"), QStringLiteral("Garden/1"), QStringLiteral("Shed/2"),
                          QStringLiteral("Kitchen/1"), QStringLiteral("Work/0"), QStringLiteral("ARCHIVES/-2"),
                          QStringLiteral("COMPLETED/-1"), QStringLiteral("TRASH/-1")}));
    // The helper returns every value as text, hence the comparison with "true" and "false".
    QCOMPARE(libraryValue(*model, QStringLiteral("P1"), ProjectListModel::HasChildrenColumn), QStringLiteral("true"));
    QCOMPARE(libraryValue(*model, QStringLiteral("P2"), ProjectListModel::HasChildrenColumn), QStringLiteral("false"));
    QCOMPARE(libraryValue(*model, QStringLiteral("P111"), ProjectListModel::SuperUIDColumn), QStringLiteral("P11"));
    // Fixed rows have an item type of their own: COMPLETED gives "F" here, while in the focus tree
    // Inbox gives "I" and a joined project "S".
    QCOMPARE(model->indexForUID(GlobalCompleted).data(ProjectListModel::ItemTypeRole).toString(), QStringLiteral("F"));
}

// The child flags and share levels one tree read serve the other on the
// same connection until a write: the sub-project and member added later
// show in both trees' next loads.
void TstProjectListModel::focusAndProjectTreesReadTheSameFlags()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    const QString flagged = QStringLiteral("flagged");
    addProjectWith(fx, QStringLiteral("P1"), QStringLiteral("Home"), {{flagged, 1}});
    addProjectWith(fx, QStringLiteral("P11"), QStringLiteral("Garden"),
                   {{flagged, 1}, {QStringLiteral("super_uid"), QStringLiteral("P1")}});
    addProjectWith(fx, QStringLiteral("P2"), QStringLiteral("Work"), {{flagged, 1}});
    // Makes a project shared by giving it one owner in the members table. The tests below expect
    // such a project to have share level 2 and one without members to have an empty level.
    auto member = [&](const QString &uid, const QString &project) {
        fx.insert(QStringLiteral("aisyncmembers"), {{QStringLiteral("uid"), uid},
                                                    {QStringLiteral("accessuid"), project},
                                                    {QStringLiteral("accesstype"), QStringLiteral("owner")}});
    };
    member(QStringLiteral("m1"), QStringLiteral("P1"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto focus = libraryModel(fx.db, ProjectListModel::FocusTree);
    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // uid -> "has children/share level", the same in both trees.
    auto flags = [](const ProjectListModel &tree, const QString &uid) {
        return libraryValue(tree, uid, ProjectListModel::HasChildrenColumn) + QLatin1Char('/')
               + libraryValue(tree, uid, ProjectListModel::SharedColumn);
    };
    // Checks the three projects in both trees against one list, so a flag that is right in one
    // tree and stale in the other fails.
    auto compareTrees = [&](const QStringList &expected) {
        const QStringList uids = {QStringLiteral("P1"), QStringLiteral("P11"), QStringLiteral("P2")};
        for (int i = 0; i < uids.size(); ++i) {
            QCOMPARE(flags(*focus, uids.at(i)), expected.at(i));
            QCOMPARE(flags(*projects, uids.at(i)), expected.at(i));
        }
    };
    // P1 has a sub-project and a member, hence "true/2". P11 lies below the shared P1 but has no
    // member row itself, so its level stays empty.
    compareTrees({QStringLiteral("true/2"), QStringLiteral("false/"), QStringLiteral("false/")});

    // Both writes concern P2, whose flags have been read by now. If the values read before were
    // still used after a write, P2 would stay at "false/" instead of turning into "true/2".
    fx.addProject(QStringLiteral("P21"), QStringLiteral("Desk"), QStringLiteral("P2"));
    member(QStringLiteral("m2"), QStringLiteral("P2"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    focus->reloadFocuses();
    projects->reloadProjects();
    compareTrees({QStringLiteral("true/2"), QStringLiteral("false/"), QStringLiteral("true/2")});
}

void TstProjectListModel::collapsedRowsKeepTheirRow()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P1"), QStringLiteral("Home"));
    fx.addProject(QStringLiteral("P11"), QStringLiteral("Garden"), QStringLiteral("P1"));
    fx.addProject(QStringLiteral("P2"), QStringLiteral("Work"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // Set up after the first load, so that load's signals are not counted.
    QSignalSpy reloaded(model.get(), &ProjectListModel::projectListDidReload);
    // Collapsing by uid works for projects and for the ARCHIVES group alike. The rows are already
    // rebuilt when the call returns.
    model->setCollapsedProjects({QStringLiteral("P1"), InternalArchives}, true);

    QCOMPARE(libraryRows(*model),
             QStringList({QStringLiteral("Home/0"), QStringLiteral("Work/0"), QStringLiteral("ARCHIVES/-2")}));
    const QModelIndex home = model->indexForUID(QStringLiteral("P1"));
    QCOMPARE(home.data(ProjectListModel::IsOpenedRole).toBool(), false);
    // A closed project still reports its children, although Garden has no row now; without that a
    // view could not offer to open it again.
    QCOMPARE(home.data(ProjectListModel::HasChildrenRole).toBool(), true);
    // TRASH belongs to ARCHIVES, so closing that group takes it out of the model and a lookup by
    // its uid fails.
    QVERIFY(!model->indexForUID(GlobalDeleted).isValid());
    QCOMPARE(reloaded.count(), 1);
    model->reloadProjects();
    // The count goes from 1 to 3: one reloadProjects() sends the signal twice. Whoever listens to
    // it has to cope with being called more than once for a reload.
    QCOMPARE(reloaded.count(), 3);
}

void TstProjectListModel::parentLoopsDoNotHang()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    // Parent links from sync: a two-project loop and a project that is its
    // own parent; neither is reachable from the top level.
    fx.addProject(QStringLiteral("L1"), QStringLiteral("Loop one"), QStringLiteral("L2"));
    fx.addProject(QStringLiteral("L2"), QStringLiteral("Loop two"), QStringLiteral("L1"));
    fx.addProject(QStringLiteral("SELF"), QStringLiteral("Self"), QStringLiteral("SELF"));
    fx.addProject(QStringLiteral("T"), QStringLiteral("Top"));
    // A context that is its own parent, the context tree's counterpart of SELF. It is the one
    // context here, so that tree is expected to be empty.
    fx.addContext(QStringLiteral("C1"), QStringLiteral("Ring"), QStringLiteral("C1"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
    QCOMPARE(libraryRows(*projects).first(), QStringLiteral("Top/0"));
    // The four rows are Top, ARCHIVES, COMPLETED and TRASH; none of the looping projects appears.
    QCOMPARE(projects->rowCount(), 4);
    ProjectListModel fromLoop(fx.db, QString(), QString(), 0, 99, ProjectListModel::ProjectPicker, QString(), false,
                              false);
    // Loading below a project of the loop visits each member once.
    ProjectItem root(QVector<QVariant>(ProjectListModel::ColumnCount), nullptr);
    // The walk starts inside the loop: below L1 is L2, and below L2 is L1 again. It has to stop
    // there and leave L2 as the single item under the root.
    fromLoop.setupModelDataForProjectsFromDatabase(fx.db, &root, QStringLiteral("L1"), QString(), QString(), 99, 0,
                                                   QString());
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(root.child(0)->data(ProjectListModel::IDColumn).toString(), QStringLiteral("L2"));
    QCOMPARE(libraryModel(fx.db, ProjectListModel::ContextTree)->rowCount(), 0);
}

void TstProjectListModel::runStatusFilterDropsSubtrees()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addProjectWith(fx, QStringLiteral("C"), QStringLiteral("Completed"), {{QStringLiteral("runstatus"), 3}});
    // This project is active itself, so the filter alone would let it through. It has to go
    // because its completed parent goes; otherwise it would be listed with nothing above it.
    fx.addProject(QStringLiteral("C1"), QStringLiteral("Active below completed"), QStringLiteral("C"));
    addProjectWith(fx, QStringLiteral("H"), QStringLiteral("On hold"), {{QStringLiteral("runstatus"), 1}});
    fx.addProject(QStringLiteral("A"), QStringLiteral("Active"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // With these arguments active projects and those on hold pass, and completed ones do not.
    model->setProjectRunstatusFilter(true, true, false);
    // Closing ARCHIVES leaves its heading alone at the end, which keeps the expected list short.
    model->setCollapsedProjects({InternalArchives}, true);
    QCOMPARE(libraryRows(*model), QStringList({QStringLiteral("On hold/0"), QStringLiteral("Active/0"),
                                               QStringLiteral("ARCHIVES/-2")}));
}

void TstProjectListModel::searchGivesFlatList()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P1"), QStringLiteral("Project plan"));
    fx.addProject(QStringLiteral("P2"), QStringLiteral("Other"));
    // Matches in other letter case and from below another project. In the result it stands at
    // level 0, without its parent Other, whose name does not match.
    fx.addProject(QStringLiteral("P21"), QStringLiteral("Sub PRO"), QStringLiteral("P2"));
    fx.addProject(QStringLiteral("P3"), QStringLiteral("Nothing"));
    // The parent does not exist, so the tree cannot show this project, yet a search finds it: the
    // search reads names and does not walk down from the top level.
    fx.addProject(QStringLiteral("P4"), QStringLiteral("50% pro"), QStringLiteral("MISSING"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree, QStringLiteral("pro"));

    QCOMPARE(libraryRows(*model), QStringList({QStringLiteral("Project plan/0"), QStringLiteral("Sub PRO/0"),
                                               QStringLiteral("50% pro/0")}));
    // Wildcards in the search text match themselves.
    model->fullReloadFromDBWithSearch(QStringLiteral("0%"));
    QCOMPARE(libraryRows(*model), QStringList{QStringLiteral("50% pro/0")});
    model->fullReloadFromDBWithSearch(QString());
    // An empty search brings the tree back. The seven rows are the three top-level projects, Sub
    // PRO below Other, and ARCHIVES with its two rows; "50% pro" is gone again because its parent
    // is missing.
    QCOMPARE(libraryRows(*model).size(), 7);
}

void TstProjectListModel::searchFindsWhatAnUpperCasedComparisonFinds_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("tree");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + QStringLiteral(" projects"))) << engine << int(ProjectListModel::ProjectTree);
        QTest::newRow(qPrintable(engine + QStringLiteral(" contexts"))) << engine << int(ProjectListModel::ContextTree);
    }
}

// The library's filter finds the projects and contexts whose names an
// upper-cased comparison of both sides finds, without upper-casing every
// stored name on SQLite.
void TstProjectListModel::searchFindsWhatAnUpperCasedComparisonFinds()
{
    QFETCH(QString, engine);
    QFETCH(int, tree);
    TaskFixture fx(engine);
    // Each text becomes the name of a project and of a context, so one set of data serves both
    // trees. The uid carries the text's position, "p3" or "c3", which tells a wrong match from a
    // right one even when names look alike.
    const QStringList &texts = Caseless::texts();
    for (int i = 0; i < texts.size(); ++i) {
        fx.addProject(QStringLiteral("p%1").arg(i), texts.at(i));
        fx.addContext(QStringLiteral("c%1").arg(i), texts.at(i));
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    const bool projects = tree == ProjectListModel::ProjectTree;
    // The reference query upper-cases both sides in the database. It names the escape character so
    // that wildcards in the search text stay plain characters, and leaves out the records a
    // library search does not list: the fixed projects, or deleted contexts.
    const QString former = projects ? QStringLiteral("select uid from aiprojects where upper(name) like upper(?) "
                                                     "escape '\\' and uid not like 'GLOBAL%'")
                                    : QStringLiteral("select uid from aicontexts where upper(subject) like upper(?) "
                                                     "escape '\\' and coalesce(deleted_flag, 0) = 0");
    auto model = libraryModel(fx.db, tree);
    // For each search text the helper compares the uids of the reference query with those this
    // callback collects from the model. One model is reused for all searches, so each reload must
    // also clear the rows of the one before.
    const int found = Caseless::compareWithUpperCasedComparison(fx.db, former, [&](const QString &search) {
        model->fullReloadFromDBWithSearch(search);
        QStringList uids;
        // A search gives a flat list without the ARCHIVES rows, so every row here is a match and
        // its uid can be compared directly.
        for (int row = 0; row < model->rowCount(); ++row)
            uids << model->index(row, ProjectListModel::IDColumn).data().toString();
        return uids;
    });
    // Two sides that both find nothing agree as well. Asking for more than ten matches makes sure
    // the comparison had something to compare.
    QVERIFY(found > 10);
}

void TstProjectListModel::projectSortOrders_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](const char *name, int order, const QStringList &names) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name))) << engine << order << names;
        };
        // Manual: stored positions first, the others after them.
        row("manual", 0, {QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("gamma")});
        row("by name", 1, {QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("gamma")});
        // beta has run state 1 and goes to the end. Alpha is given no run state and comes before
        // gamma with its 0.
        row("by run status", 2, {QStringLiteral("Alpha"), QStringLiteral("gamma"), QStringLiteral("beta")});
    }
}

void TstProjectListModel::projectSortOrders()
{
    QFETCH(QString, engine);
    QFETCH(int, order);
    QFETCH(QStringList, names);
    TaskFixture fx(engine);
    addProjectWith(fx, QStringLiteral("G"), QStringLiteral("gamma"), {{QStringLiteral("runstatus"), 0}});
    addProjectWith(fx, QStringLiteral("A"), QStringLiteral("Alpha"), {});
    addProjectWith(fx, QStringLiteral("B"), QStringLiteral("beta"), {{QStringLiteral("runstatus"), 1}});
    // Manual positions are kept apart from the projects, in a sorting table whose project column
    // holds "PSORT " followed by the uid. Without that prefix the position would not be found for
    // the project.
    fx.insert(QStringLiteral("aiitemsorting"), {{QStringLiteral("uid"), QStringLiteral("s1")},
                                                {QStringLiteral("aiprojects_uid"), QStringLiteral("PSORT B")},
                                                {QStringLiteral("sorting"), 0}});
    fx.insert(QStringLiteral("aiitemsorting"), {{QStringLiteral("uid"), QStringLiteral("s2")},
                                                {QStringLiteral("aiprojects_uid"), QStringLiteral("PSORT A")},
                                                {QStringLiteral("sorting"), 1}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectPicker, QString(), 99, QString(), order);
    // The picker puts Inbox first in every sort order, so it is not part of the names in the table
    // of cases.
    QStringList expected{QStringLiteral("Inbox/0")};
    for (const QString &name : names)
        expected << name + QStringLiteral("/0");
    QCOMPARE(libraryRows(*model), expected);
}

void TstProjectListModel::contextTreeNests()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addContext(QStringLiteral("C1"), QStringLiteral("Office"));
    fx.addContext(QStringLiteral("C11"), QStringLiteral("Desk"), QStringLiteral("C1"));
    fx.addContext(QStringLiteral("C2"), QStringLiteral("Calls"));
    auto model = libraryModel(fx.db, ProjectListModel::ContextTree);
    QCOMPARE(libraryRows(*model),
             QStringList({QStringLiteral("Office/0"), QStringLiteral("Desk/1"), QStringLiteral("Calls/0")}));
    QCOMPARE(libraryValue(*model, QStringLiteral("C1"), ProjectListModel::HasChildrenColumn), QStringLiteral("true"));
    // Contexts have no run state; the column holds -1, which cannot be taken for one of the
    // project states 0 to 3.
    QCOMPARE(libraryValue(*model, QStringLiteral("C1"), ProjectListModel::RunStatusColumn), QStringLiteral("-1"));
    // Sort order 6 puts Calls before Office, the reverse of the order in which they were added and
    // first listed.
    model->setContextSortOrder(6);
    model->setCollapsedContexts({QStringLiteral("C1")}, true);
    // Desk is missing because its parent Office was closed in the call above; Office itself stays.
    QCOMPARE(libraryRows(*model), QStringList({QStringLiteral("Calls/0"), QStringLiteral("Office/0")}));
}

void TstProjectListModel::pickers()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Board"));
    fx.insert(QStringLiteral("aikanbanstreams"),
              {{QStringLiteral("uid"), QStringLiteral("K1")}, {QStringLiteral("name"), QStringLiteral("Doing")},
               {QStringLiteral("ASSOC_TYPE"), QStringLiteral("P")}, {QStringLiteral("ASSOC_TARGET"), QStringLiteral("P")}});
    fx.insert(QStringLiteral("aikanbanstreams"),
              {{QStringLiteral("uid"), QStringLiteral("K2")}, {QStringLiteral("name"), QStringLiteral("Done")},
               {QStringLiteral("ASSOC_TYPE"), QStringLiteral("P")}, {QStringLiteral("ASSOC_TARGET"), QStringLiteral("P")}});
    // Only the second lane gets a position. It is therefore expected before "Doing", which was
    // added first but has none.
    fx.insert(QStringLiteral("aikanbanstreamsorting"),
              {{QStringLiteral("uid"), QStringLiteral("o1")}, {QStringLiteral("ASSOC_TARGET"), QStringLiteral("P")},
               {QStringLiteral("aikanbanstreams_uid"), QStringLiteral("K2")}, {QStringLiteral("sorting"), 0}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    ProjectListModel lanes(fx.db, QStringLiteral("P"), QString(), 0, 0, ProjectListModel::SwimLanePicker, QString(),
                           true, false);
    // Backlog is no stored lane: the picker adds it in front of the project's two lanes.
    QCOMPARE(libraryRows(lanes), QStringList({QStringLiteral("Backlog/0"), QStringLiteral("Done/0"),
                                              QStringLiteral("Doing/0")}));
    // No lane contains "zzz", and both are still listed: the search text does not filter the
    // lanes, it just takes away the added Backlog row.
    lanes.fullReloadFromDBWithSearch(QStringLiteral("zzz"));
    QCOMPARE(libraryRows(lanes), QStringList({QStringLiteral("Done/0"), QStringLiteral("Doing/0")}));

    // With both closing flags set, the picker offers "Top Level" between Inbox and the projects.
    ProjectListModel picker(fx.db, QString(), QString(), 0, 0, ProjectListModel::ProjectPicker, QString(), true,
                            true);
    QCOMPARE(libraryRows(picker),
             QStringList({QStringLiteral("Inbox/0"), QStringLiteral("Top Level/0"), QStringLiteral("Board/0")}));
}

void TstProjectListModel::rolesAndModelTester()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addQuickAccessProjects(fx);
    addProjectWith(fx, QStringLiteral("M"), QStringLiteral("Meeting"),
                   {{QStringLiteral("category"), 2}, {QStringLiteral("flagged"), 1}, {QStringLiteral("viewsettings"), QStringLiteral("12")}});
    auto model = libraryModel(fx.db, ProjectListModel::FocusTree);
    // The tester watches the model from here on and reports a breach of the item model rules as a
    // test failure. It is attached before the reload so that the removal and insertion of rows are
    // checked too, not just the finished state.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model->reloadFocuses();

    // Delegates find the values by these names, so a renamed role leaves them empty without a
    // compile error. The numbers count from Qt::UserRole + 1, which is 257; 258 and 259 have no
    // name in the list.
    const QHash<int, QByteArray> expectedNames = {
        {257, "subject"},      {260, "name"},         {261, "subtitle"},         {262, "level"},
        {263, "isOpened"},     {264, "hasChildren"},  {265, "uid"},              {266, "super_uid"},
        {267, "count"},        {268, "iconpath"},     {269, "iconpathSelected"}, {270, "status"},
        {271, "runstatus"},    {272, "viewsettings"}, {273, "informonprogress"}, {274, "publish_flag"},
        {275, "i_shared_it"},  {276, "modeltype"},    {277, "itemtype"}};
    QCOMPARE(model->roleNames(), expectedNames);

    const QModelIndex review = model->indexForUID(GlobalReview);
    const QModelIndex next = model->indexForUID(InternalReviewNextSteps);
    QCOMPARE(review.data(ProjectListModel::LevelRole).toInt(), -2);
    QCOMPARE(next.data(ProjectListModel::LevelRole).toInt(), -1);
    QCOMPARE(next.data(ProjectListModel::SubjectRole).toString(), QStringLiteral("Next Actions"));
    QCOMPARE(next.data(ProjectListModel::SubtitleRole).toString(), QString());
    // The model is flat: Next Actions is shown under REVIEW but has no parent index and no rows
    // below it. The level role alone tells a view how to draw the nesting.
    QCOMPARE(model->parent(next), QModelIndex());
    QCOMPARE(model->rowCount(next), 0);
    QCOMPARE(model->headerData(ProjectListModel::IDColumn, Qt::Horizontal).toString(), QStringLiteral("ID"));

    const QModelIndex inbox = model->indexForUID(GlobalInbox);
    // Inbox has no picture path of its own.
    QCOMPARE(inbox.data(ProjectListModel::IconPathRole).toString(), QString());
    QCOMPARE(inbox.data(ProjectListModel::ItemTypeRole).toString(), QStringLiteral("I"));

    // A flagged meeting project: flagged meeting picture, white when selected.
    model->setLibraryDarkUIStyle(false);
    // An empty loader switches quick access back to the flagged projects, which the meeting
    // project M belongs to.
    model->setQuickAccessLoader(QString());
    model->reloadFocuses();
    const QModelIndex meeting = model->indexForUID(QStringLiteral("M"));
    QVERIFY(meeting.isValid());
    // Parts of the path are compared and not the whole, so the check holds wherever the pictures
    // are stored. The plain picture must lack "White", which belongs to the selected one.
    QVERIFY(meeting.data(ProjectListModel::IconPathRole).toString().contains(QLatin1String("isbProjectMeetingFlagged")));
    QVERIFY(!meeting.data(ProjectListModel::IconPathRole).toString().contains(QLatin1String("White")));
    QVERIFY(meeting.data(ProjectListModel::IconPathSelectedRole).toString().contains(QLatin1String("MeetingFlaggedWhite")));
    // The setting was stored as the text "12" and has to be readable as a number.
    QCOMPARE(meeting.data(ProjectListModel::ViewSettingsRole).toInt(), 12);
    QCOMPARE(meeting.data(ProjectListModel::CountRole).toString(), QStringLiteral("0"));
}

void TstProjectListModel::modelTypeRole_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("role");
    // The plain numbers pin the values of the model types, so reordering the enumeration fails
    // here. The lane picker has no letter and gives an empty text.
    QTest::newRow("focus") << 0 << QStringLiteral("F");
    QTest::newRow("projects") << 1 << QStringLiteral("P");
    QTest::newRow("contexts") << 2 << QStringLiteral("C");
    QTest::newRow("project picker") << 3 << QStringLiteral("P");
    QTest::newRow("lane picker") << 4 << QString();
}

void TstProjectListModel::modelTypeRole()
{
    QFETCH(int, type);
    QFETCH(QString, role);
    TaskFixture fx(TestDatabase::sqlite());
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    auto model = libraryModel(fx.db, type);
    // Without a row the index below would be invalid and its data empty, and the lane picker's
    // case, which expects an empty text, would pass without testing anything.
    QVERIFY(model->rowCount() > 0);
    QCOMPARE(model->index(0, 0).data(ProjectListModel::ModelTypeRole).toString(), role);
}

void TstProjectListModel::setDataWritesOnlyEditableColumns_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("check"); // select of the stored value, or empty when refused
    for (const QString &engine : TestDatabase::engines()) {
        // Type 0 is the focus tree, 1 the project tree and 2 the context tree. The columns are
        // plain numbers too, so moving a column in the model makes these cases write to the wrong
        // field and fail.
        auto row = [&](const char *name, int type, const QString &uid, int column, const QString &check) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name))) << engine << type << uid
                                                                                      << column << check;
        };
        const QString p = QStringLiteral("P");
        const QString c = QStringLiteral("C");
        row("project name", 1, p, 0, QStringLiteral("select name from aiprojects where uid='P'"));
        row("project category", 1, p, 4, QStringLiteral("select category from aiprojects where uid='P'"));
        row("project view settings", 1, p, 10, QStringLiteral("select viewsettings from aiprojects where uid='P'"));
        row("project uid refused", 1, p, 2, QString());
        row("project parent refused", 1, p, 15, QString());
        row("project count refused", 1, p, 3, QString());
        row("project type refused", 1, p, 1, QString());
        row("project sharing refused", 1, p, 11, QString());
        row("context subject", 2, c, 0, QStringLiteral("select subject from aicontexts where uid='C'"));
        row("context view settings", 2, c, 10, QStringLiteral("select viewsettings from aicontexts where uid='C'"));
        // A column that can be written in one tree need not be in another; contexts take the
        // subject and the view settings here and refuse the rest that is tried.
        row("context flag refused", 2, c, 5, QString());
        row("context uid refused", 2, c, 2, QString());
        // Fixed rows stand for no record the user may rename, so even their name column is
        // refused.
        row("inbox refused", 0, GlobalInbox, 0, QString());
        row("group refused", 0, GlobalReview, 0, QString());
    }
}

void TstProjectListModel::setDataWritesOnlyEditableColumns()
{
    QFETCH(QString, engine);
    QFETCH(int, type);
    QFETCH(QString, uid);
    QFETCH(int, column);
    QFETCH(QString, check);
    TaskFixture fx(engine);
    auto model = planAndCalls(fx, type);
    const QModelIndex found = model->indexForUID(uid);
    QVERIFY(found.isValid());
    // Rows are flat, so the row number with another column is enough to reach the cell and no
    // parent index is needed.
    const QModelIndex cell = model->index(found.row(), column);
    const QString before = cell.data().toString();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Read after the fixture has added its records, so that whatever they may have logged does not
    // count as a change made by setData().
    const int logRows = fx.count(QStringLiteral("select count(*) from aisynclog"));

    // The text "2" suits every case: it can be a name as well as a category or a view setting, and
    // the stored value can be read back as the number 2.
    const bool written = model->setData(cell, QStringLiteral("2"));
    QCOMPARE(written, !check.isEmpty());
    if (check.isEmpty()) {
        QCOMPARE(cell.data().toString(), before);
        QCOMPARE(changed.count(), 0);
        // A refusal must leave no trace: the cell, the signals, the log and both records are all
        // checked, since a refused column might otherwise still write or log something.
        QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog")), logRows);
        QCOMPARE(fx.count(QStringLiteral("select count(*) from aiprojects where uid='P' and name='Plan'")), 1);
        QCOMPARE(fx.count(QStringLiteral("select count(*) from aicontexts where uid='C' and subject='Calls'")), 1);
        return;
    }
    QCOMPARE(fx.count(check), 2);
    QCOMPARE(cell.data().toString(), QStringLiteral("2"));
    // A rename sends one signal and a change to any other editable column sends two. A listener on
    // the category or the view settings is thus called twice for one edit.
    QCOMPARE(changed.count(), column == 0 ? 1 : 2);
    // Exactly one log entry is expected for the record, so one edit is sent to sync once.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where changetype='UPDATE' and uid='%1'").arg(uid)),
             1);
}

// A rename to the name the record holds writes no row and logs no change;
// any other text, a trailing blank or an empty title too, is written.
void TstProjectListModel::setDataOfTheStoredValueLogsNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("logged");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](const char *name, int type, const char *uid, const char *value, int logged) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                << engine << type << QString::fromLatin1(uid) << QString::fromLatin1(value) << logged;
        };
        // The comparison with the stored name is exact. "Plan" over "Plan" logs nothing, while
        // "Plan " and "plan" each log one change.
        row("project, same name", 1, "P", "Plan", 0);
        row("project, trailing blank", 1, "P", "Plan ", 1);
        row("project, other case", 1, "P", "plan", 1);
        row("project, empty", 1, "P", "", 1);
        row("context, same subject", 2, "C", "Calls", 0);
        row("context, new subject", 2, "C", "Phone", 1);
    }
}

void TstProjectListModel::setDataOfTheStoredValueLogsNothing()
{
    QFETCH(QString, engine);
    QFETCH(int, type);
    QFETCH(QString, uid);
    QFETCH(QString, value);
    QFETCH(int, logged);
    TaskFixture fx(engine);
    auto model = planAndCalls(fx, type);
    const QModelIndex found = model->indexForUID(uid);
    QVERIFY(found.isValid());
    // Counts the log rows of the edited record alone, so entries for the other record cannot hide
    // a missing or an extra one.
    auto logRows = [&fx, &uid] {
        return TestDatabase::scalar(fx.db, QStringLiteral("select count(*) from aisynclog where uid=?"), {uid}).toInt();
    };
    const int before = logRows();

    // setData() answers true even when the name is unchanged and nothing is written: to the
    // caller, the wanted value is in place. A false here would look like a refused edit.
    QVERIFY(model->setData(model->index(found.row(), 0, found.parent()), value));
    QCOMPARE(logRows() - before, logged);
    const QString stored = type == 1 ? QStringLiteral("select count(*) from aiprojects where uid='P' and name=?")
                                     : QStringLiteral("select count(*) from aicontexts where uid='C' and subject=?");
    // The new value is bound and not pasted into the query, so the empty title and the trailing
    // blank reach the database exactly as given.
    QCOMPARE(TestDatabase::scalar(fx.db, stored, {value}).toInt(), 1);
    QCOMPARE(model->index(found.row(), 0, found.parent()).data().toString(), value);
}

void TstProjectListModel::singleRowRefresh()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Calls"));
    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
    auto contexts = libraryModel(fx.db, ProjectListModel::ContextTree);
    // The task is added after both models have loaded, so their counts are out of date until the
    // single rows are read again.
    fx.addTask(QStringLiteral("T"), QStringLiteral("P"));
    fx.linkContext(QStringLiteral("T"), QStringLiteral("C"));
    // Changes the records by plain SQL, past the model, as another writer would. The models cannot
    // notice it and go on showing "Plan" and "Calls" until told to refresh.
    QSqlQuery(fx.db).exec(QStringLiteral("update aiprojects set name='Renamed', runstatus=3 where uid='P'"));
    QSqlQuery(fx.db).exec(QStringLiteral("update aicontexts set subject='Phone' where uid='C'"));
    QSignalSpy changed(projects.get(), &QAbstractItemModel::dataChanged);

    projects->reloadProjectFromDatabaseForUID(QStringLiteral("P"));
    contexts->reloadContextFromDatabaseForUID(QStringLiteral("C"));
    // One refresh of a row sends one signal, although name, run state and count have all changed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(libraryValue(*projects, QStringLiteral("P"), ProjectListModel::NameColumn), QStringLiteral("Renamed"));
    QCOMPARE(libraryValue(*projects, QStringLiteral("P"), ProjectListModel::CountColumn), QStringLiteral("1"));
    QCOMPARE(libraryValue(*projects, QStringLiteral("P"), ProjectListModel::RunStatusColumn), QStringLiteral("3"));
    QCOMPARE(libraryValue(*contexts, QStringLiteral("C"), ProjectListModel::NameColumn), QStringLiteral("Phone"));
    QCOMPARE(libraryValue(*contexts, QStringLiteral("C"), ProjectListModel::CountColumn), QStringLiteral("1"));
    // A uid the tree does not hold is ignored: no row is added and no signal is sent, so the count
    // stays at 1.
    projects->reloadProjectFromDatabaseForUID(QStringLiteral("NOWHERE"));
    QCOMPARE(changed.count(), 1);
}

void TstProjectListModel::displayNames()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // The names of fixed rows can be asked for in any tree: the priority row below belongs to the
    // focus tree, yet the project tree knows its name.
    QCOMPARE(model->getProjectNameForProjectUID(GlobalDeleted), QStringLiteral("TRASH"));
    QCOMPARE(model->getProjectNameForProjectUID(InternalReviewPriority), QStringLiteral("Priority"));
    QCOMPARE(model->getProjectNameForProjectUID(QStringLiteral("P")), QStringLiteral("Plan"));
    // An unknown uid gives an empty text, which a caller has to tell from a real name itself.
    QCOMPARE(model->getProjectNameForProjectUID(QStringLiteral("NONE")), QString());
}

enum class LookSetter { DarkStyle, InterfaceStyle, TextSizeStep };
// QtTest keeps the column values in variants, so the enumeration has to be declared as a metatype
// before addColumn() and QFETCH use it below.
Q_DECLARE_METATYPE(LookSetter)

void TstProjectListModel::lookSettersRemakeRowsOnlyOnAChange_data()
{
    QTest::addColumn<LookSetter>("setter");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("layoutChanges");
    // Each setter comes with a first value and a different one. Every entry makes two cases: first
    // then first again, with no layout change expected, and first then other, with one.
    const struct {
        const char *name;
        LookSetter setter;
        int first;
        int other;
    } setters[] = {{"dark style", LookSetter::DarkStyle, 0, 1},
                   {"interface style", LookSetter::InterfaceStyle, 1, 0},
                   {"text size step", LookSetter::TextSizeStep, 2, 0}};
    for (const auto &s : setters) {
        QTest::newRow(qPrintable(QStringLiteral("%1, same value").arg(QLatin1String(s.name))))
            << s.setter << s.first << s.first << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, new value").arg(QLatin1String(s.name))))
            << s.setter << s.first << s.other << 1;
    }
}

// Every library delegate is made again at a layout change: a look setter
// given the value the model has already sends none.
void TstProjectListModel::lookSettersRemakeRowsOnlyOnAChange()
{
    QFETCH(LookSetter, setter);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, layoutChanges);
    TaskFixture fx(TestDatabase::sqlite());
    fx.addProject(QStringLiteral("P"), QStringLiteral("Plan"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // Hides the different argument types behind one integer, so a single test body serves all the
    // setters; the dark style takes any value but 0 as true.
    const auto set = [&](int value) {
        switch (setter) {
        case LookSetter::DarkStyle:
            model->setLibraryDarkUIStyle(value != 0);
            break;
        case LookSetter::InterfaceStyle:
            model->setLibraryUIStyle(value);
            break;
        case LookSetter::TextSizeStep:
            model->setTextSizeStep(value);
            break;
        }
    };
    set(first);
    // Counting starts after the first value is set. Whether that call changes anything depends on
    // the model's default, which this test leaves open; the second call is the one being measured.
    int changes = 0;
    connect(model.get(), &QAbstractItemModel::layoutChanged, this, [&changes] { ++changes; });

    set(second);
    // Exactly one is expected for a new value: a second layout change would have the delegates
    // made twice.
    QCOMPARE(changes, layoutChanges);
}

QTEST_MAIN(TstProjectListModel)
#include "tst_projectlistmodel.moc"
