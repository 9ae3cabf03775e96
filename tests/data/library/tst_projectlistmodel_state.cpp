// Library state: collapsed rows kept in the settings, and the manual
// positions of projects and contexts kept as logged rows.

#include "tests/data/librarywritefixture.h"

#include <QSettings>
#include <QSignalSpy>

using namespace SpecialLists;

namespace {

// Opens a fresh QSettings on each call, under the same two names that init() clears, so a check
// sees what was stored and not what a model holds in memory. A missing key gives an invalid
// QVariant, which toInt() turns into 0; where absence itself matters, test isValid().
QVariant setting(const QString &key)
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).value(key);
}

// The stored rows of one prefix as "aiprojects_uid@sorting", by position.
QStringList storedOrder(QSqlDatabase db, const QString &prefix)
{
    // The bound value is the prefix with a trailing %, so rows such as "PSORT B" match while the
    // task position under plain "P" does not. Position 0 of that row reads "PSORT B@0".
    return columnValues(db, QStringLiteral("select aiprojects_uid || '@' || sorting from aiitemsorting "
                                           "where aiprojects_uid like ? order by sorting"),
                        {prefix + QLatin1Char('%')});
}

// Uses the same filter and order as storedOrder(), so with distinct positions entry i of both
// lists is the same row. These uids identify the sorting rows themselves and are what the change
// log names.
QStringList rowUIDs(QSqlDatabase db, const QString &prefix)
{
    return columnValues(db, QStringLiteral("select uid from aiitemsorting where aiprojects_uid like ? "
                                           "order by sorting"),
                        {prefix + QLatin1Char('%')});
}

// The task position "task order" of list P, the projects' positions in
// the order given and context C's at 0.
std::unique_ptr<ProjectListModel> storedOrders(TaskFixture &fx, const QStringList &projects)
{
    // This row's aiprojects_uid is "P" without a sort prefix. It has to survive every removal or
    // replacement of the project and context orders.
    fx.insert(QStringLiteral("aiitemsorting"), {{QStringLiteral("uid"), QStringLiteral("task order")},
                                                {QStringLiteral("aiprojects_uid"), QStringLiteral("P")},
                                                {QStringLiteral("sorting"), 4}});
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // The index becomes the position. Passing the same uid twice gives two rows, at 0 and 1, which
    // sortOrderRows() relies on.
    for (int i = 0; i < projects.size(); ++i)
        model->saveProjectSortOrder(projects.at(i), i);
    model->saveContextSortOrder(QStringLiteral("C"), 0);
    // The caller owns the model, which works on fx.db. Tests declare it after the fixture, so it
    // is destroyed first.
    return model;
}

// Keeps the order of the uids, so comparing with the log checks the sequence of changes as well as
// their number.
QStringList logged(const QString &changetype, const QStringList &uids)
{
    QStringList rows;
    for (const QString &uid : uids)
        rows << changetype + QStringLiteral(" aiitemsorting ") + uid;
    return rows;
}

}

// The first three tests cover collapsed rows kept in QSettings and run on SQLite alone. The sort
// order tests run once per engine row and compare both the stored rows and the change log.
// Settings outlive a test, so init() clears them before each one, while cleanup() closes the
// databases after it.
class TstProjectListModelState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void collapsingAndExpandingAProject();
    void firstStartDefaults_data();
    void firstStartDefaults();
    void wholeTreeOperations();
    void sortOrderRows_data() { addEngineRows(); }
    void sortOrderRows();
    void shownOrderReplacesTheStoredOrder_data() { addEngineRows(); }
    void shownOrderReplacesTheStoredOrder();
    void aFailedOrderSaveKeepsTheOldOrder_data() { addEngineRows(); }
    void aFailedOrderSaveKeepsTheOldOrder();
};

void TstProjectListModelState::init()
{
    // Without this, a list saved by an earlier test or run would be read back by the next model,
    // and the "nothing stored" case would not start from nothing.
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
}

void TstProjectListModelState::cleanup()
{
    TestDatabase::closeAll();
}

void TstProjectListModelState::collapsingAndExpandingAProject()
{
    TaskFixture fx(TestDatabase::sqlite());
    fx.addProject(QStringLiteral("P"), QStringLiteral("P"));
    fx.addProject(QStringLiteral("Q"), QStringLiteral("Q"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // Created after the model has been built, so a reload during construction is not counted.
    QSignalSpy reloads(model.get(), &ProjectListModel::projectListDidReload);

    model->collapseProject(QStringLiteral("P"));
    // Collapsing a row that is already collapsed must neither reload the list nor store it twice:
    // the count stays 1 and the array size stays 1.
    model->collapseProject(QStringLiteral("P"));
    QCOMPARE(reloads.count(), 1);
    // QSettings numbers array entries from 1 in the stored keys, so the first collapsed project is
    // under "projectsCollapsed/1". The size key belongs to the array, and projectsCollapsedCount
    // is a separate key that has to agree with it.
    QCOMPARE(setting(QStringLiteral("projectsCollapsed/1/collapsedProject")).toString(),
             QStringLiteral("P"));
    QCOMPARE(setting(QStringLiteral("projectsCollapsed/size")).toInt(), 1);
    QCOMPARE(setting(QStringLiteral("projectsCollapsedCount")).toInt(), 1);
    // A second model is built here because its list can only come from the settings, which proves
    // the state survives a restart.
    QCOMPARE(libraryModel(fx.db, ProjectListModel::ProjectTree)->collapsedProjects(),
             QStringList({QStringLiteral("P")}));

    // Q was not collapsed, so expanding it changes nothing and causes no reload.
    model->expandProject(QStringLiteral("Q"));
    QCOMPARE(reloads.count(), 1);
    model->expandProject(QStringLiteral("P"));
    QCOMPARE(reloads.count(), 2);
    // The old entry itself must be gone; a size of 0 with a leftover entry would not pass.
    QVERIFY(!setting(QStringLiteral("projectsCollapsed/1/collapsedProject")).isValid());
    QCOMPARE(setting(QStringLiteral("projectsCollapsed/size")).toInt(), 0);
    QCOMPARE(setting(QStringLiteral("projectsCollapsedCount")).toInt(), 0);
    QVERIFY(libraryModel(fx.db, ProjectListModel::ProjectTree)->collapsedProjects().isEmpty());
}

void TstProjectListModelState::firstStartDefaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("focuses");
    QTest::newRow("nothing stored") << QString() << QStringList{InternalReviewMore};
    // An array without its separate count key is treated like a first start: the stored "X" is
    // ignored and the default is used.
    QTest::newRow("array without count") << QStringLiteral("array") << QStringList{InternalReviewMore};
    // Emptying the list is a stored choice, so the default must not come back on the next start.
    QTest::newRow("emptied list") << QStringLiteral("empty") << QStringList();
}

void TstProjectListModelState::firstStartDefaults()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, focuses);
    TaskFixture fx(TestDatabase::sqlite());
    if (stored == QLatin1String("array")) {
        QSettings s(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        // Written by hand because a model would store the count key too. The settings object goes
        // out of scope before the model that reads the array is built.
        s.beginWriteArray(QStringLiteral("focusesCollapsed"));
        s.setArrayIndex(0);
        s.setValue(QStringLiteral("collapsedFocus"), QStringLiteral("X"));
        s.endArray();
    } else if (stored == QLatin1String("empty")) {
        // A new focus model starts with InternalReviewMore collapsed, so expanding it leaves an
        // empty list stored together with its count.
        auto model = libraryModel(fx.db, ProjectListModel::FocusTree);
        model->expandFocus(InternalReviewMore);
    }

    QCOMPARE(libraryModel(fx.db, ProjectListModel::FocusTree)->collapsedFocuses(), focuses);
    // Only the focus tree has a default; projects and contexts start fully expanded in all three
    // cases.
    QVERIFY(libraryModel(fx.db, ProjectListModel::ProjectTree)->collapsedProjects().isEmpty());
    QVERIFY(libraryModel(fx.db, ProjectListModel::ContextTree)->collapsedContexts().isEmpty());
}

void TstProjectListModelState::wholeTreeOperations()
{
    TaskFixture fx(TestDatabase::sqlite());
    // The statuses decide what expandActiveProjects() touches: "held" has 1, its child 0 and
    // "done" 3, while "plain" is given none.
    addProjectWith(fx, QStringLiteral("held"), QStringLiteral("held"), {{QStringLiteral("runstatus"), 1}});
    addProjectWith(fx, QStringLiteral("active child"), QStringLiteral("active child"),
                   {{QStringLiteral("super_uid"), QStringLiteral("held")}, {QStringLiteral("runstatus"), 0}});
    addProjectWith(fx, QStringLiteral("done"), QStringLiteral("done"), {{QStringLiteral("runstatus"), 3}});
    fx.addProject(QStringLiteral("plain"), QStringLiteral("plain"));
    fx.addProject(QStringLiteral("deleted"), QStringLiteral("deleted"), QString(), 1);
    fx.addContext(QStringLiteral("c1"), QStringLiteral("c1"));
    fx.addContext(QStringLiteral("c2"), QStringLiteral("c2"), QStringLiteral("c1"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);

    model->collapseAllProjects();
    const QStringList collapsed = model->collapsedProjects();
    // Entries ahead of "held" are skipped, but the comparison runs to the end of the list, so a
    // "deleted" entry after it would fail here.
    QCOMPARE(collapsed.mid(collapsed.indexOf(QStringLiteral("held"))),
             QStringList({QStringLiteral("held"), QStringLiteral("active child"), QStringLiteral("done"),
                          QStringLiteral("plain")}));
    // The active child is expanded although its parent stays collapsed, and "plain" counts as
    // active. Only "held" and "done" remain, hence the count of 2.
    model->expandActiveProjects();
    QCOMPARE(model->collapsedProjects(), QStringList({QStringLiteral("held"), QStringLiteral("done")}));
    QCOMPARE(setting(QStringLiteral("projectsCollapsedCount")).toInt(), 2);
    model->expandAllProjects();
    QVERIFY(model->collapsedProjects().isEmpty());

    model->collapseAllContexts();
    QCOMPARE(model->collapsedContexts(), QStringList({QStringLiteral("c1"), QStringLiteral("c2")}));
    // c2 lies below c1 and is stored second, so its key carries the number 2.
    QCOMPARE(setting(QStringLiteral("contextsCollapsed/2/collapsedContext")).toString(),
             QStringLiteral("c2"));
    model->expandAllContexts();
    QCOMPARE(setting(QStringLiteral("contextsCollapsedCount")).toInt(), 0);
}

void TstProjectListModelState::sortOrderRows()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    // A is saved twice to get two rows for one project, at positions 0 and 1; the removal must
    // take and log both.
    auto model = storedOrders(fx, {QStringLiteral("A"), QStringLiteral("A")});
    const QStringList projectRows = columnValues(
        fx.db, QStringLiteral("select uid from aiitemsorting where aiprojects_uid=? order by sorting"),
        {QStringLiteral("PSORT A")});
    QCOMPARE(projectRows.size(), 2);
    // Marked after the setup, so the inserts made by storedOrders() are not part of added().
    const SyncLogMark log(fx.db);

    model->removeProjectSortOrder();

    QCOMPARE(log.added(), QStringList({QStringLiteral("DELETE aiitemsorting ") + projectRows.at(0),
                                       QStringLiteral("DELETE aiitemsorting ") + projectRows.at(1)}));
    QCOMPARE(columnValues(fx.db, QStringLiteral("select aiprojects_uid from aiitemsorting order by aiprojects_uid")),
             QStringList({QStringLiteral("CSORT C"), QStringLiteral("P")}));
}

// One call writes what a removal and a save per row wrote: a deletion
// logged for each old row, then a logged row for each uid at its place;
// an empty place is counted and not stored; the other kind and the task
// positions stay.
void TstProjectListModelState::shownOrderReplacesTheStoredOrder()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = storedOrders(fx, {QStringLiteral("A"), QStringLiteral("B")});
    // Read before the call, because the old rows are gone afterwards and the log can only be
    // checked against their uids.
    const QStringList old = rowUIDs(fx.db, ProjectSortPrefix);
    const SyncLogMark log(fx.db);

    // B is at index 0, the empty uid at 1 and A at 2. The result is B@0 and A@2, with a gap where
    // the empty place was.
    QVERIFY(model->replaceSortOrder(QStringLiteral("P"), {QStringLiteral("B"), QString(), QStringLiteral("A")}));

    QCOMPARE(storedOrder(fx.db, ProjectSortPrefix), QStringList({QStringLiteral("PSORT B@0"),
                                                                 QStringLiteral("PSORT A@2")}));
    QCOMPARE(log.added(), logged(QStringLiteral("DELETE"), old)
                              + logged(QStringLiteral("INSERT"), rowUIDs(fx.db, ProjectSortPrefix)));
    QCOMPARE(storedOrder(fx.db, ContextSortPrefix), QStringList{QStringLiteral("CSORT C@0")});
    QCOMPARE(valueOf(fx.db, QStringLiteral("aiitemsorting"), QStringLiteral("aiprojects_uid"),
                     QStringLiteral("task order")),
             QStringLiteral("P"));

    // D had no row before and C moves from 0 to 1, so this covers a new uid and a moved one. The
    // two project rows must stay.
    QVERIFY(model->replaceSortOrder(QStringLiteral("C"), {QStringLiteral("D"), QStringLiteral("C")}));
    QCOMPARE(storedOrder(fx.db, ContextSortPrefix), QStringList({QStringLiteral("CSORT D@0"),
                                                                 QStringLiteral("CSORT C@1")}));
    QCOMPARE(storedOrder(fx.db, ProjectSortPrefix).size(), 2);

    const SyncLogMark none(fx.db);
    // "F" has no order that can be replaced: the call returns false and logs nothing.
    QVERIFY(!model->replaceSortOrder(QStringLiteral("F"), {QStringLiteral("A")}));
    QVERIFY(none.added().isEmpty());
}

// A row that cannot be written half-way leaves the stored order and the
// change log as they were.
void TstProjectListModelState::aFailedOrderSaveKeepsTheOldOrder()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = storedOrders(fx, {QStringLiteral("A"), QStringLiteral("B")});
    // BAD is last in the list, so B and A are accepted before the insert is refused. The failure
    // therefore comes when the old rows are already replaced in part, and not at the first write.
    QVERIFY(fx.refuseInserts(QStringLiteral("aiitemsorting"), QStringLiteral("new.aiprojects_uid = 'PSORT BAD'")));
    const SyncLogMark log(fx.db);

    QVERIFY(!model->replaceSortOrder(QStringLiteral("P"), {QStringLiteral("B"), QStringLiteral("A"),
                                                           QStringLiteral("BAD")}));

    // The old order is A, B and the attempted one starts B, A, so a partly kept save would show up
    // here.
    QCOMPARE(storedOrder(fx.db, ProjectSortPrefix), QStringList({QStringLiteral("PSORT A@0"),
                                                                 QStringLiteral("PSORT B@1")}));
    // Log rows written before the refusal must be undone along with the data, or the log would
    // report changes that never took effect.
    QVERIFY(log.added().isEmpty());
}

QTEST_MAIN(TstProjectListModelState)
#include "tst_projectlistmodel_state.moc"
