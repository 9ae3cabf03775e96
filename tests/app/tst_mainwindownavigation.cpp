// Navigation of the main window controller: the go-to slots and the list
// they load, the fall-back to the Inbox, the quick-add target, the AID
// filter marks after a list change and the counters recounted after a
// change in the list.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/aiquickaddinspector.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QAction>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using M = MainWindowQMLIntegrated;

namespace {
// Projects P (open) with its subproject SUB, SOFT (in the Trash) and SHARED (joined, read only),
// the context C1 and one task in each.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};

    // P is added before SUB names it as its parent, and the link comes after the task and the
    // context it joins. That link is why C1 shows one task.
    Database()
    {
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fixture.addProject(QStringLiteral("SUB"), QStringLiteral("Subproject"), QStringLiteral("P"));
        fixture.addProject(QStringLiteral("SOFT"), QStringLiteral("Trashed"), QString(), 1);
        fixture.addJoinedProject(QStringLiteral("SHARED"));
        fixture.addContext(QStringLiteral("C1"), QStringLiteral("Phone"));
        fixture.addTask(QStringLiteral("p task"), QStringLiteral("P"));
        fixture.addTask(QStringLiteral("inbox task"), QStringLiteral("GLOBAL INBOX"));
        fixture.linkContext(QStringLiteral("p task"), QStringLiteral("C1"));
    }
};

// The database opens before the window starts, as in the program.
struct Navigated : Database, MainWindowHarness
{
    AIActionMapWidget *scene() const { return controller.sceneController(); }
    AIActionDockWidget *list() const { return controller.listController(); }
    // The uid of the list the scene has loaded, which can differ from the row marked in the
    // library.
    QString loaded() const { return scene()->currentProjectUID(); }
    // Only marks the row and loads nothing. A test that needs the list both shown and marked calls
    // goToProject() as well.
    void showLibraryList(const QString &uid) { markLibraryRow(uid); }
};

// Walks the enumerators from ActionAIDFilterOff to ActionAIDFilterDecision, so they have to stay
// consecutive. Returning all checked marks also shows when two are set at once.
QStringList checkedAIDMarks(const MainWindowQMLIntegrated &controller)
{
    QStringList marks;
    for (int row = M::ActionAIDFilterOff; row <= M::ActionAIDFilterDecision; ++row) {
        if (controller.menuAction(M::MenuAction(row))->isChecked())
            marks << controller.menuAction(M::MenuAction(row))->objectName();
    }
    return marks;
}
}

class TestMainWindowNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    // Runs before every data row. smartListKeepsThePreselection() writes a setting, and the other
    // tests should start without it.
    void init() { resetStoresPastFirstRun(); }

    // Called when the test's own Navigated, window and fixture included, has already been
    // destroyed.
    void cleanup() { TestDatabase::closeAll(); }

    // Which list goToProject opens and on which library tab; a project
    // keeps the tab it was chosen on.
    void goToProjectOpens_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("list");
        // The test starts on tab 2, so 0 means that goToProject() switched the tab and 2 that it
        // ended where it was.
        QTest::addColumn<int>("tab");
        // Older uids are still accepted and are translated to the list that now stands for them.
        QTest::newRow("old flagged") << "GLOBAL REVIEW FLAGGED" << "INTERNAL REVIEW IMPORTANT" << 0;
        QTest::newRow("flagged") << "INTERNAL REVIEW FLAGGED" << "INTERNAL REVIEW IMPORTANT" << 0;
        // Lists that end in Next Steps stay on the tab in use, unlike the other review lists,
        // which go to tab 0.
        QTest::newRow("old review by date") << "GLOBAL REVIEW BY DATE" << "INTERNAL REVIEW NEXT STEPS" << 2;
        QTest::newRow("old review all") << "GLOBAL REVIEW ALL" << "INTERNAL REVIEW EVERYTHING" << 0;
        QTest::newRow("old dashboard") << "GLOBAL PROJECT DASHBOARD" << "INTERNAL PROJECT DASHBOARD" << 0;
        QTest::newRow("old duration") << "GLOBAL REVIEW BY DURATION" << "INTERNAL REVIEW DURATION" << 0;
        QTest::newRow("old repeating") << "GLOBAL REVIEW REPEATING" << "INTERNAL REVIEW REPEATING" << 0;
        QTest::newRow("inbox") << "GLOBAL INBOX" << "GLOBAL INBOX" << 0;
        QTest::newRow("smart list") << "INTERNAL REVIEW TODAY" << "INTERNAL REVIEW NEXT STEPS" << 2;
        QTest::newRow("project") << "P" << "P" << 2;
        // A project in the Trash still has its record and opens like any other. Only a uid without
        // a record, like the next one, falls back.
        QTest::newRow("trashed project") << "SOFT" << "SOFT" << 2;
        // "GONE" is never added to the database. The fall-back loads the Inbox but leaves the tab
        // at 2, whereas asking for the Inbox itself goes to tab 0.
        QTest::newRow("purged project") << "GONE" << "GLOBAL INBOX" << 2;
    }

    void goToProjectOpens()
    {
        QFETCH(QString, uid);
        QFETCH(QString, list);
        QFETCH(int, tab);
        Navigated n;
        // Runs the event loop until the harness reports that it is finished, so the jump starts
        // from a settled window.
        QTRY_VERIFY(n.finished());
        n.scene()->selectLibraryTab(2);
        // Marks a filter first, so that the checks at the end can see the list change take it
        // back.
        n.controller.menuAction(M::ActionAIDFilterAction)->setChecked(true);
        n.controller.goToProject(uid);
        QCOMPARE(n.loaded(), list);
        QCOMPARE(n.scene()->selectedLibraryTab(), tab);
        // The marks in the menu and the filter in the scene are kept apart and have to be reset
        // together; checking one would miss a menu that says Off over a list that is still
        // filtered.
        QCOMPARE(checkedAIDMarks(n.controller), QStringList{"viewAIDFilterOff"});
        QCOMPARE(n.scene()->aidFilter(), 0);
    }

    // A smart list handed to goToProject opens Next Steps on the remembered
    // bar; its own go-to slot opens the list itself.
    void smartListKeepsThePreselection()
    {
        // Stored before the window is built, so it is in place whenever the controller reads it.
        PreferencesHandler::storeSetting(QStringLiteral("reviewPreSelection"), 4);
        Navigated n;
        QTRY_VERIFY(n.finished());
        n.controller.goToProject(QStringLiteral("INTERNAL REVIEW TODAY"));
        QCOMPARE(n.list()->lastSelectionUID(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
        // The 4 is the stored setting, so the bar comes from there and not from the "today" in the
        // uid that was handed in.
        QCOMPARE(n.scene()->pickerbarSelection(), 4);
        // Called on the same window, right after the redirected jump, so the two ways to the same
        // uid can be compared.
        n.controller.goToReviewNextStepsToday();
        QCOMPARE(n.loaded(), QStringLiteral("INTERNAL REVIEW TODAY"));
    }

    void goToSlotsOpen_data()
    {
        // The slot's name as text, which the test calls through the meta-object. It has to be a
        // slot that can be called without arguments.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("tab");
        QTest::newRow("flagged") << "goToReviewFlagged" << "INTERNAL REVIEW IMPORTANT" << 0;
        QTest::newRow("dashboard") << "goToProjectDashboard" << "INTERNAL PROJECT DASHBOARD" << 0;
        QTest::newRow("completed") << "goToCompleted" << "GLOBAL COMPLETED" << 1;
        QTest::newRow("trash") << "goToTrash" << "GLOBAL DELETED" << 1;
        QTest::newRow("projects: not a library row") << "goToProjects" << "INTERNAL PROJECTS" << 1;
        QTest::newRow("contexts") << "goToContexts" << "INTERNAL CONTEXTS" << 2;
    }

    void goToSlotsOpen()
    {
        QFETCH(QString, slot);
        QFETCH(QString, list);
        QFETCH(int, tab);
        Navigated n;
        QTRY_VERIFY(n.finished());
        // invokeMethod() returns false when no such slot exists, so a renamed slot fails here and
        // not at the list check. In the same thread the call is direct and is done when it
        // returns.
        QVERIFY(QMetaObject::invokeMethod(&n.controller, qPrintable(slot)));
        QCOMPARE(n.loaded(), list);
        QCOMPARE(n.scene()->selectedLibraryTab(), tab);
    }

    void goToUIDOpensTheFirstChild()
    {
        Navigated n;
        QTRY_VERIFY(n.finished());
        // With true as the last argument the jump goes on to the first subproject: P has SUB, so
        // SUB is loaded.
        n.controller.goToUID(QStringLiteral("P"), QString(), true);
        QCOMPARE(n.loaded(), QStringLiteral("SUB"));
        // SUB has no subproject of its own, so the same call stays on it instead of loading
        // nothing.
        n.controller.goToUID(QStringLiteral("SUB"), QString(), true);
        QCOMPARE(n.loaded(), QStringLiteral("SUB"));
    }

    void goToContextLoadsTheContext()
    {
        Navigated n;
        QTRY_VERIFY(n.finished());
        n.controller.goToContext(QStringLiteral("C1"));
        QCOMPARE(n.loaded(), QStringLiteral("C1"));
        // The load kind matters beside the uid: a context collects its tasks through links, not
        // through the project they lie in.
        QCOMPARE(n.list()->loadflag(), ListKind::Context);
        QCOMPARE(n.scene()->selectedLibraryTab(), 2);
        // The one row is "p task", which lies in P and is linked to C1.
        QCOMPARE(n.list()->model()->rowCount(), 1);
    }

    // A stored date opens its local day, also where the UTC text names the
    // day before or after; a local text opens its own day.
    void goToDateOpensNextStepsOnThatDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QDate>("day");
        // Noon UTC falls on the same calendar day in every zone less than twelve hours away from
        // UTC.
        QTest::newRow("stored") << QStringLiteral("2024-05-10 12:00:00 +0000") << QDate(2024, 5, 10);
        // Two times near the ends of the day. Three hours ahead of UTC, 02:00 on the 15th is
        // stored as 23:00 on the 14th; five hours behind, 23:30 is stored as 04:30 on the 16th.
        // Cutting the date out of the stored text would open the wrong day there.
        for (const QTime &time : {QTime(2, 0), QTime(23, 30)}) {
            const QDateTime local(QDate(2024, 3, 15), time, Qt::LocalTime);
            QTest::addRow("stored at %s local", qPrintable(time.toString(QStringLiteral("HH:mm"))))
                << KDHelper::dateTimeToSQLString(local) << QDate(2024, 3, 15);
        }
        // Without an offset the text is taken as local time, so half past midnight stays on the
        // 15th in every zone.
        QTest::newRow("local text") << QStringLiteral("2024-03-15 00:30:00") << QDate(2024, 3, 15);
    }

    void goToDateOpensNextStepsOnThatDay()
    {
        QFETCH(QString, date);
        QFETCH(QDate, day);
        Navigated n;
        QTRY_VERIFY(n.finished());
        n.controller.goToReviewNextStepsForDate(date);
        QCOMPARE(n.loaded(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
        // The filter starts at local midnight of the day; the time in the given text is dropped.
        QCOMPARE(n.list()->startFilter(), QDateTime(day, QTime(0, 0)));
    }

    // New quick-add tasks never go to a context or a project this user may
    // only read.
    void quickAddTarget_data()
    {
        // Handed on together with the uid. A smart list comes with "P" just like a project, so the
        // type alone does not tell them apart.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("target");
        QTest::newRow("project") << "P" << "P" << "P";
        QTest::newRow("smart list") << "P" << "INTERNAL REVIEW TODAY" << "INTERNAL REVIEW TODAY";
        // The Inbox takes over where the selected list cannot be given the new task.
        QTest::newRow("context") << "C" << "C1" << "GLOBAL INBOX";
        QTest::newRow("read-only shared project") << "S" << "SHARED" << "GLOBAL INBOX";
    }

    void quickAddTarget()
    {
        QFETCH(QString, type);
        QFETCH(QString, uid);
        QFETCH(QString, target);
        Navigated n;
        QTRY_VERIFY(n.finished());
        n.controller.projectSelectionChanged(type, uid);
        QCOMPARE(n.controller.quickAddInspector()->projectUID(), target);
        // A selection only changes the target; it must not bring up the window.
        QVERIFY(!n.controller.quickAddInspector()->isVisible());
    }

    void quickAddWindowFollowsTheLibrary_data()
    {
        // Here no type or uid is passed: the tab in front and the row marked in it decide the
        // target.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("target");
        QTest::newRow("project tab") << 1 << "P" << "P";
        QTest::newRow("context tab") << 2 << "C1" << "GLOBAL INBOX";
        QTest::newRow("read-only project") << 1 << "SHARED" << "GLOBAL INBOX";
    }

    void quickAddWindowFollowsTheLibrary()
    {
        QFETCH(int, tab);
        QFETCH(QString, selected);
        QFETCH(QString, target);
        Navigated n;
        QTRY_VERIFY(n.finished());
        // The tab is chosen before the row is marked, and both before the window is asked for,
        // because showQuickAddWindow() takes its target from that state.
        n.scene()->selectLibraryTab(tab);
        n.showLibraryList(selected);
        n.controller.showQuickAddWindow();
        QCOMPARE(n.controller.quickAddInspector()->projectUID(), target);
        // Showing may need a turn of the event loop, while the target above is already set when
        // the call returns.
        QTRY_VERIFY(n.controller.quickAddInspector()->isVisible());
        // Hidden again, so that no visible window is left when the controller is destroyed.
        n.controller.quickAddInspector()->hide();
    }

    void libraryRowSelection()
    {
        Navigated n;
        QTRY_VERIFY(n.finished());
        ProjectListModel *contexts = n.scene()->contextModel();
        const QModelIndex row = contexts->indexForUID(QStringLiteral("C1"));
        QVERIFY(row.isValid());
        // The overload for a row of the library. It gets no type, so that this is a context has to
        // come from the row itself.
        n.controller.projectSelectionChanged(row);
        QCOMPARE(n.loaded(), QStringLiteral("C1"));
        QCOMPARE(n.list()->loadflag(), ListKind::Context);
    }

    // Taking a task out of the Trash counts again in the list shown, in the
    // Trash and in Completed.
    void countersAfterAChange()
    {
        Navigated n;
        QTRY_VERIFY(n.finished());
        n.controller.goToProject(QStringLiteral("P"));
        // Loading P does not rely on the library following: the row is marked too, so that P is
        // the current list for the recount.
        n.showLibraryList(QStringLiteral("P"));
        // Taken before the new tasks are added. An empty counter reads as 0 in toInt(), so the sum
        // below also works for a list that showed no number.
        const QString before = libraryCount(n.controller, QStringLiteral("P"));
        // The fixture writes straight to the database, so the counters stay as they were until the
        // controller is told. Of the three tasks only "restored" counts in P; the trashed and the
        // finished one belong to the other two counters.
        n.fixture.addTask(QStringLiteral("restored"), QStringLiteral("P"));
        n.fixture.addTask(QStringLiteral("trashed"), QStringLiteral("P"), {{"deleted_flag", 1}});
        n.fixture.addTask(QStringLiteral("finished"), QStringLiteral("P"), {{"completed_dt", localDay(-1)}});

        // Names the Trash as the other list concerned. Completed is not named and still has to be
        // recounted.
        n.controller.itemCountInCurrentListChanged(QString(), QStringLiteral("GLOBAL DELETED"));

        // If P showed 1 before, it has to show 2 now; 4 would mean that the trashed and the
        // finished task were counted as well.
        QCOMPARE(libraryCount(n.controller, QStringLiteral("P")), QString::number(before.toInt() + 1));
        QCOMPARE(libraryCount(n.controller, QStringLiteral("GLOBAL DELETED")), QStringLiteral("1"));
        QCOMPARE(libraryCount(n.controller, QStringLiteral("GLOBAL COMPLETED")), QStringLiteral("1"));
    }

    void changePropagation()
    {
        // A controller without the harness is enough, since these calls are only checked for the
        // signals they send.
        MainWindowQMLIntegrated controller;
        SignalLog log(&controller);
        controller.changePropagatorForProjects();
        controller.changePropagatorForProjects(QStringLiteral("P"));
        controller.changePropagatorForTasks(QStringLiteral("t"));
        // The whole log is compared, so the order counts and a further signal would fail. Without
        // a uid the change goes to all projects, with one to that project alone.
        QCOMPARE(log.names, (QStringList{"propagateChangesToAllProjects", "propagateChangesToProject",
                                         "propagateChangesToTask"}));
    }

    // A deferred reload keeps the presentation the list had.
    void deferredReloadKeepsThePresentation()
    {
        Navigated n;
        QTRY_VERIFY(n.finished());
        n.controller.goToProject(QStringLiteral("P"));
        // A presentation chosen after loading, so that a reload which falls back to the list's
        // usual one would be noticed.
        n.list()->viewAsMap(ViewStyle::WBS);
        QVERIFY(n.list()->displaysAsWBS());
        // Created after the switch to WBS, so that model changes from the steps before are not
        // counted.
        QSignalSpy models(n.list(), &AIActionDockWidget::actionModelChanged);
        n.controller.reloadCurrentProjectSelection();
        // Nothing may have changed when the call returns; this is what makes the reload a deferred
        // one. The wait below then runs the event loop until it happens.
        QVERIFY(models.isEmpty());
        QTRY_VERIFY(!models.isEmpty());
        QVERIFY(n.list()->displaysAsWBS());
        QCOMPARE(n.loaded(), QStringLiteral("P"));
    }

    void smallCommands()
    {
        Navigated n;
        QTRY_VERIFY(n.finished());
        // Four commands on one window. findItem() and the context recount only have to return
        // here; the other two are looked up by name among the calls the container has recorded.
        n.controller.findItem();
        n.controller.showKeyboardShortcuts();
        n.controller.showCollectionDetailsEditor();
        n.controller.itemCountForContextUIDChanged(QStringLiteral("C1"));
        // The search field and the scope bar are asked through the container,
        // and so is the settings inspector of the shown project.
        QVERIFY(n.scene()->sceneRootItem()->property("calls").toStringList().contains("showProjectSettingsOverlay"));
        // The shortcut help is the container's own overlay.
        QVERIFY(n.scene()->sceneRootItem()->property("calls").toStringList().contains("loadHelpOverlay"));
    }
};

// Supplies main() and the application object for this test program, which is separate from the one
// for the menus.
QTEST_MAIN(TestMainWindowNavigation)
#include "tst_mainwindownavigation.moc"
