// View toggles of the main window controller: the project dashboard's
// panels in the settings, the AID filter marks, the structure toggle, the
// item sort order and the in-place subfolder marks.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "data/library/projectlistmodel.h"
#include "tests/app/appfixture.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/app/mainwindowharness.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QAction>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using M = MainWindowQMLIntegrated;

namespace {
// Order matters here, because the tests compare whole lists. These six are what the controller
// starts from when no panels are stored: the first toggle on an empty store adds to or takes from
// this list.
const QStringList kDefaultPanels{"INTERNAL REVIEW COMPSTATS DAILY", "INTERNAL REVIEW COMPSTATS WEEKLY",
                                 "INTERNAL REVIEW URGENT AND IMPORTANT", "INTERNAL REVIEW OVERDUE",
                                 "INTERNAL REVIEW TODAY", "INTERNAL REVIEW THIS WEEK"};

// Each test builds one as a local, so the controller lives exactly as long as the test function
// that uses it. showLibraryList marks the row that the dashboard reload test takes for the list on
// show.
struct Started : MainWindowHarness
{
    void showLibraryList(const QString &uid) { markLibraryRow(uid); }
};

// Walks the enum from ActionAIDFilterOff to ActionAIDFilterDecision, so these enumerators must
// stay contiguous and each must have an action. The names come back in enum order, not in the
// order the marks were set, and expected lists must follow that order: flags 12 give Intelligent
// before Decision.
QStringList checkedAIDMarks(const MainWindowQMLIntegrated &controller)
{
    QStringList marks;
    for (int row = M::ActionAIDFilterOff; row <= M::ActionAIDFilterDecision; ++row) {
        if (controller.menuAction(M::MenuAction(row))->isChecked())
            marks << controller.menuAction(M::MenuAction(row))->objectName();
    }
    return marks;
}

// Works like checkedAIDMarks over the sort entries, but returns the visible text with its mnemonic
// ampersand, as in "&Manual". A sort order without an entry gives an empty list, which
// storedSortOrder relies on.
QStringList checkedSortMarks(const MainWindowQMLIntegrated &controller)
{
    QStringList marks;
    for (int row = M::ActionSortFlagged; row <= M::ActionSortManually; ++row) {
        if (controller.menuAction(M::MenuAction(row))->isChecked())
            marks << controller.menuAction(M::MenuAction(row))->text();
    }
    return marks;
}
}

// Every test builds its own Started over stores that init() has just reset, drives one controller
// method or signal, and then reads the effect back from the settings, the menu actions, the list
// controller or the scene controller. Tests that depend on the window wait for it first, since
// part of the controller's behaviour differs until start-up has ended. Signal spies are set up
// after the preparing steps, or cleared after them, so that they count only what the tested call
// causes.
class TestMainWindowToggles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test builds a Started, so the types are registered by the time a
    // window needs them.
    void initTestCase() { QmlTypes::registerAll(); }

    // Qt Test calls this before each data row as well as before each test, so the panels stored by
    // one row cannot become the starting list of the next.
    void init()
    {
        resetStoresPastFirstRun();
    }

    // Each row starts from the six default panels. A toggle takes out a panel that is in the list
    // and appends one that is not, so a panel that leaves and returns loses its old place.
    void dashboardPanels_data()
    {
        QTest::addColumn<QList<int>>("toggles");
        QTest::addColumn<QStringList>("panels");
        // A copy is edited, so kDefaultPanels stays whole for the rows after it.
        QStringList withoutToday = kDefaultPanels;
        withoutToday.removeAll(QStringLiteral("INTERNAL REVIEW TODAY"));
        QTest::newRow("fresh store, today removed") << QList<int>{2} << withoutToday;
        QTest::newRow("inbox added at the end") << QList<int>{0} << kDefaultPanels + QStringList{"GLOBAL INBOX"};
        QTest::newRow("inbox twice") << QList<int>{0, 0} << kDefaultPanels;
        QStringList withoutDaily = kDefaultPanels;
        withoutDaily.removeFirst();
        QTest::newRow("compstats daily") << QList<int>{101} << withoutDaily;
        // The first 101 removes the leading entry and leaves five panels; the second appends it
        // again, so there are six with the daily one last instead of first.
        QTest::newRow("compstats daily twice") << QList<int>{101, 101}
                                               << withoutDaily + QStringList{"INTERNAL REVIEW COMPSTATS DAILY"};
        // Panel 102 is not among the defaults, so a single toggle adds it as the seventh entry.
        QTest::newRow("last year") << QList<int>{102}
                                   << kDefaultPanels + QStringList{"INTERNAL REVIEW COMPSTATS LAST YEAR"};
    }

    // Toggles in the order of the row and then checks the result twice: through the controller's
    // own reader and in the raw settings.
    void dashboardPanels()
    {
        QFETCH(QList<int>, toggles);
        QFETCH(QStringList, panels);
        Started s;
        for (int panel : toggles)
            s.controller.toggleProjectDashboard(panel);
        QCOMPARE(M::projectDashboardPanels(), panels);
        // The length is stored under two keys, a separate count and the size entry that QSettings
        // keeps for an array. Both must follow the list: with the inbox added, each reads 7.
        QCOMPARE(rawAppSettings().value("projectDashboardTileCount").toInt(), panels.size());
        QCOMPARE(rawAppSettings().value("projectDashboardTiles/size").toInt(), panels.size());
    }

    // The menu slots must reach the same list as toggleProjectDashboard. The weekly panel is a
    // default, so the first call removes it and the second puts it at the end. The urgent panel is
    // not a default, so one call is enough to append it.
    void dashboardPerspectiveSlots()
    {
        Started s;
        s.controller.viewChangeProjectDashboardCompstatsWeekly();
        // contains() on a string list compares whole entries, so the longer or shorter names of
        // other panels do not count as a match.
        QVERIFY(!M::projectDashboardPanels().contains(QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY")));
        s.controller.viewChangeProjectDashboardCompstatsWeekly();
        QCOMPARE(M::projectDashboardPanels().last(), QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"));
        s.controller.viewChangeProjectDashboardUrgent();
        QCOMPARE(M::projectDashboardPanels().last(), QStringLiteral("INTERNAL REVIEW URGENT"));
    }

    // These numbers name no panel. They lie below, between and above the ones used elsewhere in
    // this class, which are 0, 2, 4, 101 and 102.
    void unknownPanelChangesNothing_data()
    {
        QTest::addColumn<int>("panel");
        QTest::newRow("11") << 11;
        QTest::newRow("99") << 99;
        QTest::newRow("107") << 107;
        QTest::newRow("negative") << -1;
    }

    // Checks an unknown number in two states: with nothing stored, where it must not write at all,
    // and with a stored list of seven, where it must neither add nor remove an entry.
    void unknownPanelChangesNothing()
    {
        QFETCH(int, panel);
        Started s;
        s.controller.toggleProjectDashboard(panel);
        // The missing key shows that the call did not even write the default list back. This has
        // to be checked before the next toggle, which does store a count.
        QVERIFY(!rawAppSettings().contains("projectDashboardTileCount"));
        s.controller.toggleProjectDashboard(0);
        s.controller.toggleProjectDashboard(panel);
        s.controller.toggleProjectDashboard(panel);
        QCOMPARE(M::projectDashboardPanels(), kDefaultPanels + QStringList{"GLOBAL INBOX"});
        // An empty entry would mean that a number without a panel name had been put into the list.
        QVERIFY(!M::projectDashboardPanels().contains(QString()));
    }

    void dashboardReloadsOnlyWhileShown_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("dashboard shown") << "INTERNAL PROJECT DASHBOARD" << true;
        QTest::newRow("another list") << "GLOBAL INBOX" << false;
    }

    // Toggles the same panel in both rows; only the library row marked beforehand decides whether
    // the list is rebuilt.
    void dashboardReloadsOnlyWhileShown()
    {
        QFETCH(QString, shown);
        QFETCH(bool, reloaded);
        Started s;
        // QTRY_VERIFY keeps the event loop running until the condition holds or its timeout ends,
        // which lets the start-up steps that wait on events go on.
        QTRY_VERIFY(s.root->property("visible").toBool());
        s.showLibraryList(shown);
        // Created after the library row is marked, so list changes from start-up up to this point
        // are not counted.
        QSignalSpy models(s.controller.listController(), &AIActionDockWidget::actionModelChanged);
        s.controller.toggleProjectDashboard(4);
        // The spy is read without returning to the event loop, so the reload has to happen inside
        // the toggle call. How many models are built is left open.
        QCOMPARE(!models.isEmpty(), reloaded);
        if (reloaded)
            QCOMPARE(s.controller.listController()->lastSelectionUID(), QStringLiteral("INTERNAL PROJECT DASHBOARD"));
    }

    // The flags are bits: 3 marks action and information, 4 marks decision and 8 marks
    // intelligent, so 12 = 8 + 4 marks two entries. None and all of the lower three bits, 0 and 7,
    // both show as Off.
    void aidMarksFromFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("0") << 0 << QStringList{"viewAIDFilterOff"};
        QTest::newRow("7") << 7 << QStringList{"viewAIDFilterOff"};
        QTest::newRow("3") << 3 << QStringList{"viewAIDFilterToggleAction", "viewAIDFilterToggleInformation"};
        QTest::newRow("8") << 8 << QStringList{"viewAIDFilterIntelligent"};
        QTest::newRow("12") << 12 << QStringList{"viewAIDFilterIntelligent", "viewAIDFilterToggleDecision"};
        QTest::newRow("4") << 4 << QStringList{"viewAIDFilterToggleDecision"};
    }

    void aidMarksFromFlags()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, marks);
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        s.controller.setAIDFilter(flags, false);
        // The flags are kept as given, and only the marks are reduced: 7 stays 7 in the scene
        // although the menu shows Off.
        QCOMPARE(s.controller.sceneController()->aidFilter(), flags);
        QCOMPARE(checkedAIDMarks(s.controller), marks);
    }

    // Calls the same slot in two ways: directly, where there is no sender, and through an action's
    // signal, where the action that was triggered decides the new flags.
    void aidToggleFollowsItsSender()
    {
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        s.controller.setAIDFilter(3, false);
        // Without a sender only the marks are set again from the flags.
        s.controller.menuAction(M::ActionAIDFilterOff)->setChecked(true);
        // The check on Off set just before contradicts the flags, which are still 3. The call must
        // leave the flags alone and bring the marks back in line with them.
        s.controller.viewToggleAIDFilter();
        QCOMPARE(s.controller.sceneController()->aidFilter(), 3);
        QCOMPARE(checkedAIDMarks(s.controller),
                 (QStringList{"viewAIDFilterToggleAction", "viewAIDFilterToggleInformation"}));

        QAction *decisions = s.controller.menuAction(M::ActionAIDFilterDecision);
        // The test connects the action itself, because sender() is set only while a slot runs
        // through a signal connection.
        connect(decisions, &QAction::triggered, &s.controller, &M::viewToggleAIDFilter);
        decisions->trigger();
        // Decision replaces the earlier choice and is not added to it: from 3 the flags go to 4,
        // not to 7.
        QCOMPARE(s.controller.sceneController()->aidFilter(), 4);
        QCOMPARE(checkedAIDMarks(s.controller), QStringList{"viewAIDFilterToggleDecision"});
    }

    // The start value is read and not assumed, so the test holds whichever filter the window
    // starts with. Two toggles must lead back to it.
    void structureToggleTwiceReturns()
    {
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        AIActionDockWidget *list = s.controller.listController();
        const int start = list->taskStructureFilter();
        s.controller.viewToggleTaskStructureButtonTriggered();
        QVERIFY(list->taskStructureFilter() != start);
        // The menu mark stands for filter value 0, so it is compared with the filter itself after
        // each toggle and not with a fixed true or false.
        QCOMPARE(s.controller.isMenuChecked(M::ActionShowStructure), list->taskStructureFilter() == 0);
        s.controller.viewToggleTaskStructureButtonTriggered();
        QCOMPARE(list->taskStructureFilter(), start);
        QCOMPARE(s.controller.isMenuChecked(M::ActionShowStructure), start == 0);
    }

    // Follows the order through three cases: -1 only moves the mark, a real choice moves mark and
    // scene and reloads the list, and a number without an entry leaves no mark.
    void storedSortOrder()
    {
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        AIActionDockWidget *list = s.controller.listController();
        // Loads the inbox with sort order 5, so that the checks below can tell an untouched order
        // from a changed one.
        list->reloadItemsBySelection(QStringLiteral("GLOBAL INBOX"), ListKind::Project, 0, 5, QString(),
                                     AIActionMapWidget::KD_GroupingStyles(0));
        QCOMPARE(s.controller.sceneController()->itemSortOrder(), 5);
        QSignalSpy models(list, &AIActionDockWidget::actionModelChanged);

        // With -1 the menu shows Manual, while the scene keeps 5 and no new model is built.
        s.controller.setItemSorting(-1);
        QCOMPARE(checkedSortMarks(s.controller), QStringList{"&Manual"});
        QCOMPARE(s.controller.sceneController()->itemSortOrder(), 5);
        QVERIFY(models.isEmpty());

        s.controller.viewChangeSortToDueNext();
        QCOMPARE(checkedSortMarks(s.controller), QStringList{"&Due Next"});
        QCOMPARE(s.controller.sceneController()->itemSortOrder(), 3);
        QVERIFY(!models.isEmpty());
        // No sort entry stands for 9, so the mark of Due Next must go and no other may take its
        // place.
        s.controller.setItemSorting(9);
        QVERIFY(checkedSortMarks(s.controller).isEmpty());
    }

    // The list settings read at start-up all reach the first list.
    void theFirstListShowsTheStoredListSettings()
    {
        // The three settings have to be stored before Started is built, because the first list is
        // made from what start-up reads.
        PreferencesHandler::storeSetting(QStringLiteral("itemListInPlaceCompleted"), 1);
        PreferencesHandler::storeSetting(QStringLiteral("itemListInPlaceSubfolders"), 0);
        PreferencesHandler::storeSetting(QStringLiteral("itemSortOrder2"), 2);
        // Declared before Started and therefore destroyed after it, so the database fixture
        // outlasts the controller that works on it.
        TaskFixture fixture(TestDatabase::sqlite());
        Started s;
        QTRY_VERIFY(s.finished());

        const ListModelRequest shown = s.controller.listController()->model()->request();
        QCOMPARE(shown.list, QStringLiteral("GLOBAL INBOX"));
        // This setting is translated on its way: the stored 1 arrives in the request as 3. The
        // other two arrive as stored, 0 and 2.
        QCOMPARE(shown.completedflag, 3);
        QCOMPARE(shown.inPlaceSubfolders, 0);
        QCOMPARE(shown.sortOrder, 2);
    }

    // The stored number holds two bits: 1 for subprojects and 2 for subcontexts, so 3 checks both
    // marks and 0 neither.
    void inPlaceSubfolderMarks_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("subprojects");
        QTest::addColumn<bool>("subcontexts");
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("2") << 2 << false << true;
        QTest::newRow("3") << 3 << true << true;
    }

    void inPlaceSubfolderMarks()
    {
        QFETCH(int, stored);
        QFETCH(bool, subprojects);
        QFETCH(bool, subcontexts);
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        PreferencesHandler::storeSetting(QStringLiteral("itemListInPlaceSubfolders"), stored);
        // The value was stored after the window had started, so the controller has to read the
        // settings again before its marks can show it.
        s.controller.loadTaskListSettings();
        QCOMPARE(s.controller.isMenuChecked(M::ActionInPlaceSubprojects), subprojects);
        QCOMPARE(s.controller.isMenuChecked(M::ActionInPlaceSubcontexts), subcontexts);
    }

    // Only the canceled flag is stored here. The marks for on hold and completed projects must
    // stay checked beside it, which shows that the three are read separately.
    void libraryMarksAndOrders()
    {
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        PreferencesHandler::storeSetting(QStringLiteral("libraryShowCanceledProjects"), 0);
        s.controller.loadLibrarySettings();
        QVERIFY(s.controller.isMenuChecked(M::ActionShowOnHoldProjects));
        QVERIFY(!s.controller.isMenuChecked(M::ActionShowCancelledProjects));
        QVERIFY(s.controller.isMenuChecked(M::ActionShowCompletedProjects));

        // The test emits the scene's signals itself, so only the controller's reaction is checked:
        // each sort order must be in the settings under its own key as soon as the emit returns.
        emit s.controller.sceneController()->projectSortOrderChanged(3);
        emit s.controller.sceneController()->contextSortOrderChanged(2);
        QCOMPARE(rawAppSettings().value("libraryProjectsSortOrder").toInt(), 3);
        QCOMPARE(rawAppSettings().value("libraryContextsSortOrder").toInt(), 2);
    }

    // The toggle is not a plain flip of 0 and 1: every start value but 0 must lead to 0, as the
    // row with 3 shows.
    void perspectiveAlternates_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("next");
        QTest::newRow("0 to 1") << 0 << 1;
        QTest::newRow("1 to 0") << 1 << 0;
        QTest::newRow("any other to 0") << 3 << 0;
    }

    void perspectiveAlternates()
    {
        QFETCH(int, start);
        QFETCH(int, next);
        Started s;
        QTRY_VERIFY(s.finished());
        AIActionMapWidget *scene = s.controller.sceneController();
        // The ribbon's buttons show the perspective; the toggle flips it.
        scene->updateQMLPerspectiveButtonState(start);
        s.controller.togglePerspective();
        QCOMPARE(scene->qmlPerspectiveButtonState(), next);
    }

    // Each toggle is called twice, so the window ends as it began. The ribbon must also write its
    // state to the settings each time, false and then true.
    void chromeTogglesReturnWhenRepeated()
    {
        Started s;
        QTRY_VERIFY(s.finished());
        AIActionMapWidget *scene = s.controller.sceneController();
        QVERIFY(scene->qmlRibbonUIVisible());
        s.controller.toggleRibbonUI();
        QVERIFY(!scene->qmlRibbonUIVisible());
        QCOMPARE(rawAppSettings().value("ribbonBarVisible").toBool(), false);
        s.controller.toggleRibbonUI();
        QCOMPARE(rawAppSettings().value("ribbonBarVisible").toBool(), true);

        // Read first, because the test does not assume whether the inspector starts open.
        const bool inspector = scene->isInspectorExpanded();
        s.controller.toggleActionDetailsWindow();
        QCOMPARE(scene->isInspectorExpanded(), !inspector);
        s.controller.toggleActionDetailsWindow();
        QCOMPARE(scene->isInspectorExpanded(), inspector);
    }

    // The library's project tree keeps the rows collapsed: none, the
    // projects that do not run, or every top-level project.
    void projectTreeCommands_data()
    {
        // The slot is given by name and called through the meta-object. The other two columns name
        // projects that must and must not be collapsed afterwards; projects in neither column are
        // not checked.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("collapsed");
        QTest::addColumn<QStringList>("open");
        QTest::newRow("expand all") << "projectTreeExpandAll" << QStringList() << QStringList{"HELD", "RUNNING"};
        QTest::newRow("expand active") << "projectTreeExpandActive" << QStringList{"HELD"} << QStringList{"RUNNING"};
        QTest::newRow("collapse all") << "projectTreeCollapseAll" << QStringList{"HELD", "RUNNING"} << QStringList();
    }

    void projectTreeCommands()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, collapsed);
        QFETCH(QStringList, open);
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addProject(QStringLiteral("RUNNING"), QStringLiteral("Running"));
        // Inserted directly to set runstatus, which makes this the project that does not run. Both
        // projects must be in the database before Started builds the project tree.
        fixture.insert(QStringLiteral("aiprojects"), {{"uid", "HELD"}, {"name", "Held"}, {"runstatus", 1}});
        Started s;
        QTRY_VERIFY(s.finished());
        ProjectListModel *tree = s.controller.sceneController()->projectModel();
        // Starts from a state that is wrong for the expand commands: RUNNING is collapsed, and
        // NONE stands for a project that does not exist. Expand active therefore has to drop
        // RUNNING as well as add HELD.
        tree->setCollapsedProjects({QStringLiteral("RUNNING"), QStringLiteral("NONE")}, false);
        // invokeMethod returns false when no slot has this name, so a misspelt row fails here and
        // not in the checks below.
        QVERIFY(QMetaObject::invokeMethod(&s.controller, qPrintable(slot)));
        const QStringList found = tree->collapsedProjects();
        // Every command has to drop the unknown uid, including collapse all, which builds its list
        // from real projects.
        QVERIFY(!found.contains(QStringLiteral("NONE")));
        for (const QString &uid : collapsed)
            QVERIFY2(found.contains(uid), qPrintable(uid));
        for (const QString &uid : open)
            QVERIFY2(!found.contains(uid), qPrintable(uid));
    }

    // Refresh All reloads the list like a finished synchronisation, and
    // like it waits for the end of start-up.
    void refreshAllReloadsTheList()
    {
        Started s;
        AIActionDockWidget *list = s.controller.listController();
        QSignalSpy models(list, &AIActionDockWidget::actionModelChanged);
        s.controller.viewShowRefreshAllTriggered();
        QVERIFY(models.isEmpty());
        QTRY_VERIFY(s.finished());
        // Start-up builds lists of its own while the test waits, so the spy is emptied to count
        // only the second refresh.
        models.clear();
        s.controller.viewShowRefreshAllTriggered();
        QVERIFY(!models.isEmpty());
    }

    void reloadAfterSyncWaitsForStartup()
    {
        Started s;
        AIActionDockWidget *list = s.controller.listController();
        // Gives the list a selection before start-up has ended, so there is something that
        // reloadAfterSync could reload too early.
        list->reloadItemsBySelection(QStringLiteral("GLOBAL INBOX"), ListKind::Project, 0, 5, QString(),
                                     AIActionMapWidget::KD_GroupingStyles(0));
        QSignalSpy models(list, &AIActionDockWidget::actionModelChanged);
        // States the condition the next check depends on: without it, an empty spy would say
        // nothing about start-up.
        QVERIFY(s.controller.isStartingUp());
        s.controller.reloadAfterSync();
        QVERIFY(models.isEmpty());
        QTRY_VERIFY(s.root->property("visible").toBool());
        // Drops what start-up built during the wait, so that only the call below can fill the spy.
        models.clear();
        s.controller.reloadAfterSync();
        QVERIFY(!models.isEmpty());
    }
};

// QTEST_MAIN supplies main(). The moc output is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowToggles)
#include "tst_mainwindowtoggles.moc"
