// The dashboard with its tiles, panel options and completion charts, and
// the Eisenhower matrix, built on the stub documents over a task database.

#include "tests/views/map/scenetestfixture.h"
#include "platform/viewclock.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
// The same string is handed to show() as the list's UID and to listOf() as the list itself, so the
// two have to stay equal. The three names after kProject are tile UIDs, kept as the exact strings
// found in the stored tile list.
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
const QString kProject = QStringLiteral("P1");
const QString kDaily = QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY");
const QString kMonth = QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH");

// A macro rather than a function, because QVERIFY2 returns from the function it stands in: this
// way a failure ends the test itself and is reported at that test's line. The collected warnings,
// joined by line breaks, become the failure message.
#define VERIFY_NO_QML_WARNING(t) QVERIFY2((t).guard.isClean(), qPrintable((t).guard.warnings().join('\n')))

// Keeps the order of controller.panels(), so comparing the result with a tile list checks the
// order of the panels as well as which ones exist.
QStringList panelUIDs(const AIActionMapWidget &controller)
{
    QStringList uids;
    for (const QQuickItem *panel : controller.panels())
        uids << panel->property("uid").toString();
    return uids;
}

// Cuts the item's doubles down to whole pixels, in the order x, y, width, height. A third of a
// column, 317.33, therefore compares equal to 317.
QVector<int> geometryOf(const QQuickItem *item)
{
    return {int(item->x()), int(item->y()), int(item->width()), int(item->height())};
}

// The inspector's ticked boxes, by property name.
QStringList tickedBoxes(SceneTest &t)
{
    // Starting at propertyOffset() skips the properties inherited from base types, so an inherited
    // flag such as "visible" is not taken for a box. What counts is a bool declared by the
    // inspector's own type that reads true. Sorting makes the result independent of declaration
    // order, so expected lists must be alphabetical.
    QQuickItem *inspector = t.stage.item(QStringLiteral("mapExtDashboardInspectorDetails"));
    QStringList ticked;
    const QMetaObject *meta = inspector->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.type() == QVariant::Bool && property.read(inspector).toBool())
            ticked << QString::fromLatin1(property.name());
    }
    ticked.sort();
    return ticked;
}

void showDashboard(SceneTest &t)
{
    t.controller().setReadOnly(false);
    t.show(kDashboard, ListKind::DashboardPanel, listOf(kDashboard, ListKind::DashboardPanel));
}

// Stores the tiles before the first build, which reads them. With nothing stored, that build would
// write its own default tiles instead, as the first test shows.
void showDashboard(SceneTest &t, const QStringList &tiles)
{
    storeDashboardTiles(tiles);
    showDashboard(t);
}

// Matches on UID and load flag together, because the four matrix quadrants share one panelUID and
// differ in their flag. The default flag suits project panels on the dashboard; matrix tests have
// to pass the quadrant's flag.
QList<QQuickItem *> nodesOfPanel(const AIActionMapWidget &controller, const QString &panelUID,
                                 ListKind loadflag = ListKind::Project)
{
    QList<QQuickItem *> found;
    for (QQuickItem *node : controller.nodes()) {
        if (node->property("panelUID").toString() == panelUID
            && ListKind(node->property("loadflag").toInt()) == loadflag)
            found << node;
    }
    return found;
}

QStringList uidsOf(const QList<QQuickItem *> &nodes)
{
    QStringList uids;
    for (const QQuickItem *node : nodes)
        uids << node->property("itemUID").toString();
    return uids;
}

// Returns nullptr both when the panel has no content item and when that item is still empty, so
// callers check the result before reading from it.
QQuickItem *chartOf(const QQuickItem *panel)
{
    const QQuickItem *content = panel->findChild<QQuickItem *>(QStringLiteral("dashboardContent_"));
    return content && !content->childItems().isEmpty() ? content->childItems().first() : nullptr;
}

void settle()
{
    settleScene(80);
}
}

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it. Tests
// build their own SceneTest, so what could leak from one to the next is the stored settings and
// the frozen clock, which those two slots reset.
class TestSceneDashboard : public QObject
{
    Q_OBJECT

private slots:
    // Tiles are read from the settings at the first build, so a list left by an earlier test would
    // otherwise decide which panels the next one sees.
    void init() { resetSceneSettings(); }
    // Done here and not at the end of the chart test, because a failed check returns early from a
    // test while cleanup() still runs.
    void cleanup() { ViewClock::release(); }

    // --- tiles ---

    void theFirstBuildStoresTheDefaultTilesWhileTheInspectorTicksSix()
    {
        SceneTest t;
        const QStringList defaults{kDaily, "INTERNAL REVIEW COMPSTATS WEEKLY", "INTERNAL REVIEW OVERDUE",
                                   "INTERNAL REVIEW TODAY", "INTERNAL REVIEW THIS WEEK"};
        // Called without a tile list on purpose: with nothing stored, the first build has to fall
        // back to the defaults and write them out, five of them.
        showDashboard(t);

        QCOMPARE(sceneSettings().value("projectDashboardTileCount").toInt(), 5);
        QCOMPARE(storedDashboardTiles(), defaults);
        QCOMPARE(panelUIDs(t.controller()), defaults);
        // The inspector was filled by the reset, before the list was stored.
        QCOMPARE(tickedBoxes(t), (QStringList{"displayInbox", "displayOverdue", "displayStatsCompletionDaily",
                                              "displayStatsCompletionWeekly", "displayThisWeek", "displayToday"}));
        QCOMPARE(t.stage.item("mapExtDashboardInspectorDetails")->property("displayPreviewItems").toInt(), 6);

        // Filling the inspector again now reads the stored five tiles. The inbox has no tile among
        // them, so displayInbox loses its tick and the other five stay.
        t.controller().loadProjectDashboardMenuFromSettings();
        QCOMPARE(tickedBoxes(t), (QStringList{"displayOverdue", "displayStatsCompletionDaily",
                                              "displayStatsCompletionWeekly", "displayThisWeek", "displayToday"}));
        VERIFY_NO_QML_WARNING(t);
    }

    void aStoredProjectGetsAPanelAndTicksNoBox()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask("dig", kProject);
        showDashboard(t, {kProject, "INTERNAL REVIEW TODAY"});

        QCOMPARE(panelUIDs(t.controller()), (QStringList{kProject, "INTERNAL REVIEW TODAY"}));
        QQuickItem *panel = t.controller().panels().first();
        QCOMPARE(panel->property("label").toString(), QStringLiteral("Garden"));
        QCOMPARE(panel->property("shortLabel").toString(), QStringLiteral("Garden"));
        QCOMPARE(uidsOf(nodesOfPanel(t.controller(), kProject)), QStringList{"dig"});
        // The inspector's boxes stand for built-in tiles. A project's UID has no box, so of the
        // two stored tiles just "INTERNAL REVIEW TODAY" leaves a tick.
        t.controller().loadProjectDashboardMenuFromSettings();
        QCOMPARE(tickedBoxes(t), QStringList{"displayToday"});
        VERIFY_NO_QML_WARNING(t);
    }

    void movesWrapAroundAndAreStoredAndShown()
    {
        SceneTest t;
        showDashboard(t, {"A", "B", "C"});
        QSignalSpy changed(&t.controller(), &AIActionMapWidget::projectDashboardSettingsChanged);

        // A is first, so moving it up wraps it to the end: A, B, C becomes B, C, A. Moving it down
        // from there wraps it to the front again. The settings are compared at once, while the
        // panels are polled because they may follow later.
        t.controller().moveDashboardProjectUp("A");
        QCOMPARE(storedDashboardTiles(), (QStringList{"B", "C", "A"}));
        QTRY_COMPARE(panelUIDs(t.controller()), (QStringList{"B", "C", "A"}));

        t.controller().moveDashboardProjectDown("A");
        QCOMPARE(storedDashboardTiles(), (QStringList{"A", "B", "C"}));
        QCOMPARE(changed.count(), 2);

        // With one tile the first and last places are the same, so wrapping either way must give
        // back the same list. The controller holds its own copy of the tiles, hence the explicit
        // load after the settings were changed behind its back.
        storeDashboardTiles({"A"});
        t.controller().loadDashboardTilesFromSettings();
        t.controller().moveDashboardProjectUp("A");
        t.controller().moveDashboardProjectDown("A");
        QCOMPARE(storedDashboardTiles(), QStringList{"A"});
        settle();
        VERIFY_NO_QML_WARNING(t);
    }

    void addingPutsATileFirstOrAtItsPlaceAndOnlyOnce()
    {
        SceneTest t;
        showDashboard(t, {"A", "B", "C"});
        QSignalSpy changed(&t.controller(), &AIActionMapWidget::projectDashboardSettingsChanged);

        t.controller().addProjectToDashboard("X");
        QCOMPARE(storedDashboardTiles(), (QStringList{"X", "A", "B", "C"}));
        storeDashboardTiles({"A", "B", "C"});
        t.controller().loadDashboardTilesFromSettings();
        // Place 7 lies past the end of a list of three, so the tile is appended instead of being
        // refused or leaving a gap.
        t.controller().addProjectToDashboard("Y", 7);
        QCOMPARE(storedDashboardTiles(), (QStringList{"A", "B", "C", "Y"}));
        // B is in the list already: it is neither moved to place 0 nor stored twice, and no change
        // is signalled. The count of 2 below therefore comes from X and Y.
        t.controller().addProjectToDashboard("B", 0);
        QCOMPARE(storedDashboardTiles(), (QStringList{"A", "B", "C", "Y"}));
        QCOMPARE(changed.count(), 2);
        QVERIFY(t.controller().dashboardContainsProject("Y"));
        // UIDs are compared with regard to case.
        QVERIFY(!t.controller().dashboardContainsProject("y"));

        // The project inspector's switch reads the stored list first.
        storeDashboardTiles({"A"});
        // The controller last knew A, B, C, Y, and the settings now hold A alone with no load in
        // between. Getting P, A and not P, A, B, C, Y shows that the switch starts from the stored
        // list.
        t.controller().setProjectDashboard("P", true);
        QCOMPARE(storedDashboardTiles(), (QStringList{"P", "A"}));
        t.controller().setProjectDashboard("A", false);
        QCOMPARE(storedDashboardTiles(), QStringList{"P"});
        QTRY_COMPARE(panelUIDs(t.controller()), QStringList{"P"});
        VERIFY_NO_QML_WARNING(t);
    }

    void theInspectorsToggleOnlyAsksTheMainWindow()
    {
        SceneTest t;
        storeDashboardTiles({"A"});
        QSignalSpy toggled(&t.controller(), &AIActionMapWidget::toggleProjectDashboardRequested);
        // The number passed in must come out of the signal unchanged, and the stored tiles must
        // stay as they were: changing them is left to whoever receives the request.
        t.controller().toggleProjectDashboard(101);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toInt(), 101);
        QCOMPARE(storedDashboardTiles(), QStringList{"A"});
    }

    // --- the panel options picker ---

    void panelOptionsGoToAndHideThePanel()
    {
        SceneTest t;
        showDashboard(t, {"A", "B"});
        const QList<QObject *> entries = t.controller().dashboardShowOptionsForPanelPickerList("A");
        QStringList rows;
        // The entries have no parent, so the caller owns them and has to delete them, as done
        // below. A row is joined as label/action/option: "Go To/GOTO_LIST/" has an empty option,
        // and "/-/" is an entry without a label whose action is "-".
        for (QObject *entry : entries) {
            QVERIFY(!entry->parent());
            rows << entry->property("label").toString() + "/" + entry->property("action").toString() + "/"
                    + entry->property("option").toString();
        }
        qDeleteAll(entries);
        QCOMPARE(rows, (QStringList{"Go To/GOTO_LIST/", "/-/", "Hide Panel/REMOVE_PANEL/"}));

        QSignalSpy goTo(&t.controller(), &AIActionMapWidget::goToProjectRequested);
        t.controller().dashboardShowOptionsForPanelPickerSelectionChanged("GOTO_LIST", "B");
        // wait() succeeds just for a signal that arrives after it was called, so this also fixes
        // that the request is sent from the event loop and not from inside the selection call.
        QVERIFY(goTo.wait(500));
        QCOMPARE(goTo.first().first().toString(), QStringLiteral("B"));
        // EDIT is not among the offered actions. It must not ask for a list, which the final count
        // of 1 confirms after the removal has run too.
        t.controller().dashboardShowOptionsForPanelPickerSelectionChanged("EDIT", "B");
        t.controller().dashboardShowOptionsForPanelPickerSelectionChanged("REMOVE_PANEL", "B");
        QCOMPARE(storedDashboardTiles(), QStringList{"A"});
        QTRY_COMPARE(panelUIDs(t.controller()), QStringList{"A"});
        QCOMPARE(goTo.count(), 1);
        VERIFY_NO_QML_WARNING(t);
    }

    void panelOptionsOpenAtTheMenuButtonOfThatPanel()
    {
        SceneTest t;
        showDashboard(t, {"A", "B"});
        QQuickItem *scrollView = t.stage.item("mapScrollView");
        scrollView->setProperty("contentY", 100);
        QQuickItem *panel = t.controller().panels().at(1);
        // The expected point is the panel's own position plus an offset of 280 across and 8 down.
        // The scroll position of 100 is taken off y because the panel lies in scrolled content,
        // and the map insets are added because the picker is placed in the layout around it.
        const int x = int(panel->x()) + 280 + t.controller().leftMapInset();
        const int y = int(panel->y()) + 8 - 100 + t.controller().topMapInset();
        t.stage.clearCalls();

        t.controller().dashboardShowOptionsForPanel("B");
        // Nothing may be called yet: the picker is opened later from the event loop, which is why
        // the next check polls.
        QVERIFY(callsStartingWith(t.stage.calls(), "mapLayoutItem.showDashboardPickerForPanelUIDAt").isEmpty());
        QTRY_COMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.showDashboardPickerForPanelUIDAt"),
                     QStringList{QStringLiteral("mapLayoutItem.showDashboardPickerForPanelUIDAt(B,%1,%2)")
                                     .arg(x)
                                     .arg(y)});

        // An unknown UID must be ignored. The short wait gives a deferred call time to show up;
        // without it the count would still be 1 even if one were on its way.
        t.controller().dashboardShowOptionsForPanel("nowhere");
        QTest::qWait(20);
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.showDashboardPickerForPanelUIDAt").size(), 1);
        VERIFY_NO_QML_WARNING(t);
    }

    // --- the dashboard ---

    void threeColumnsAndFiveTilesMakeTwoRows()
    {
        SceneTest t;
        showDashboard(t, {"A", "B", "C", "D", "E"});
        t.controller().actionBarColumnStylesForSelectionChanged("COL3_100", QString());
        settle();

        // Three columns in a width of 1000 leave 1000 - 4 * 12 = 952 for panels, so 317 each, and
        // the second column starts at 12 + 317 + 12 = 341. Height is 6 * 45 + 54 = 324, which puts
        // the second row at 12 + 324 + 12 = 348. Tiles D and E, at places 3 and 4, land there.
        const QList<QQuickItem *> panels = t.controller().panels();
        QCOMPARE(panels.size(), 5);
        // No panel has rows: each of six rows takes 44 + 1.
        QCOMPARE(geometryOf(panels.at(3)), (QVector<int>{12, 348, 317, 324}));
        QCOMPARE(geometryOf(panels.at(4)), (QVector<int>{341, 348, 317, 324}));
        // Top margin, two rows of 324, the gap between them, then 32 + 12 below the last row: 716
        // in total. The container has to take the same height, or the scroll range would not match
        // the panels.
        QCOMPARE(t.controller().mapMaxY(), 12 + 2 * 324 + 12 + 32 + 12);
        QCOMPARE(int(t.stage.item("mapContainer")->height()), t.controller().mapMaxY());
        VERIFY_NO_QML_WARNING(t);
    }

    void twoColumnsAndOneTileAndNoTiles()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask("dig", kProject);
        showDashboard(t, {kProject});
        t.controller().actionBarColumnStylesForSelectionChanged("COL2_100", QString());
        settle();

        // A single tile keeps the width of one of the two columns, 482, and does not spread over
        // the free one. Its height is 246 + 54 = 300 although it has one task, since room is kept
        // for the six preview rows.
        QQuickItem *panel = t.controller().panels().first();
        // Stub rows are 40 high: six rows of 41.
        QCOMPARE(geometryOf(panel), (QVector<int>{12, 12, (1000 - 36) / 2, 41 * 6 + 54}));
        QCOMPARE(nodesOfPanel(t.controller(), kProject).first()->width(), 482.0 - 4);

        // Storing an empty list differs from storing none: the defaults do not come back and no
        // panel is built. The map still keeps its margins, 12 + 32 + 12 = 56, instead of shrinking
        // to zero.
        storeDashboardTiles({});
        t.controller().reloadDashboard();
        QVERIFY(t.controller().panels().isEmpty());
        QCOMPARE(t.controller().mapMaxY(), 12 + 32 + 12);
        VERIFY_NO_QML_WARNING(t);
    }

    void aListPanelShowsAtMostThePreviewRows()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        for (int i = 0; i < 8; ++i)
            t.tasks.addTask(QStringLiteral("t%1").arg(i), kProject);
        showDashboard(t, {kProject});

        QQuickItem *panel = t.controller().panels().first();
        QCOMPARE(panel->property("maxEntries").toInt(), 6);
        QCOMPARE(nodesOfPanel(t.controller(), kProject).size(), 6);
        for (QQuickItem *node : nodesOfPanel(t.controller(), kProject)) {
            QCOMPARE(node->parentItem()->objectName(), QStringLiteral("dashboardContent_"));
            QVERIFY(node->property("isPartOfDashboard").toBool());
        }

        // Takes effect before the call returns: the setting is written and the rows are cut from
        // six to three without waiting. The panel is fetched anew below, because a rebuild
        // replaces the panel objects and the pointer taken earlier may be stale.
        t.controller().setDashboardPreviewItems(3);
        QCOMPARE(sceneSettings().value("dashboardPreviewItems").toInt(), 3);
        QCOMPARE(nodesOfPanel(t.controller(), kProject).size(), 3);
        QCOMPARE(t.controller().panels().first()->property("maxEntries").toInt(), 3);
        VERIFY_NO_QML_WARNING(t);
    }

    void panelsAndTheirModelsGoWithTheRebuild()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask("dig", kProject);
        showDashboard(t, {kProject});
        // QPointer turns null when its object is destroyed, which makes the deletion visible.
        // Checking first that model and selection exist keeps the later null checks from passing
        // on pointers that were never set.
        QPointer<QQuickItem> panel = t.controller().panels().first();
        QPointer<QObject> model = panel->property("model").value<QObject *>();
        QPointer<QObject> selection = panel->property("selectionModel").value<QObject *>();
        QVERIFY(model && selection);

        t.controller().reloadDashboard();
        // Objects released with deleteLater() live until their DeferredDelete event is handled,
        // and no event loop runs here to do it. Passing nullptr delivers those events to every
        // receiver.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!panel && !model && !selection);
        QCOMPARE(t.controller().panels().size(), 1);
        VERIFY_NO_QML_WARNING(t);
    }

    void panelSelectionFollowsUidAndLoadFlag()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask("dig", kProject);
        showDashboard(t, {kProject, "INTERNAL REVIEW TODAY"});
        AIActionMapWidget &c = t.controller();
        QQuickItem *garden = c.panels().first();

        c.selectPanel(kProject);
        QVERIFY(garden->property("isSelected").toBool());
        QCOMPARE(c.currentPanel(), garden);
        QCOMPARE(c.currentPanelUID(), kProject);
        QCOMPARE(c.modelForCurrentPanel(), garden->property("model").value<QObject *>());

        // The UID is right but no panel carries this load flag. The old selection is cleared
        // rather than kept, so currentPanel() becomes null.
        c.selectPanel(kProject, ListKind::Context);
        for (QQuickItem *panel : c.panels())
            QVERIFY(!panel->property("isSelected").toBool());
        QVERIFY(!c.currentPanel());

        c.selectPanel(kProject);
        // Leaving the dashboard style drops the panel selection, and modelForCurrentPanel() then
        // falls back to the controller's own model.
        c.setMapStyle(ViewStyle::Tree, false);
        QVERIFY(c.currentPanelUID().isEmpty());
        QCOMPARE(c.modelForCurrentPanel(), c.model());
        VERIFY_NO_QML_WARNING(t);
    }

    // --- completion charts ---

    void aChartCountsItsBucketsAtTheFrozenClock()
    {
        SceneTest t;
        // Saturday 10 February 2024 at noon.
        const QDate today(2024, 2, 10);
        // The clock has to be frozen before the dashboard is shown, since the chart takes its
        // month from it. February 2024 has 29 days, hence 29 buckets, and day n is counted in
        // bucket n - 1.
        ViewClock::freezeAt(QDateTime(today, QTime(12, 0)).toUTC());
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        // Completed at 23:59:30, later than the frozen noon, yet still counted: buckets go by day,
        // so the 10th fills bucket 9. The task "due", with its review date on the 1st, fills
        // bucket 0 of the other series.
        t.tasks.addTask("late", kProject, {{"completed_dt", stored(QDateTime(today, QTime(23, 59, 30)))}});
        t.tasks.addTask("due", kProject, {{"review_dt", stored(QDateTime(QDate(2024, 2, 1), QTime(9, 0)))}});
        t.tasks.addTask("gone", kProject, {{"deleted_flag", 1}});
        t.tasks.addTask("open", kProject);
        showDashboard(t, {kMonth});

        QQuickItem *panel = t.controller().panels().first();
        QCOMPARE(panel->property("label").toString(), QStringLiteral("Current Month"));
        QCOMPARE(panel->property("shortLabel").toString(), QStringLiteral("Month"));
        QQuickItem *chart = chartOf(panel);
        QVERIFY(chart);
        QCOMPARE(chart->property("xValueCount").toInt(), 29);
        const QVariantList completed = chart->property("xCompletedTasks").toList();
        const QVariantList due = chart->property("xDueTasks").toList();
        QCOMPARE(completed.size(), 29);
        QCOMPARE(completed.at(9).toDouble(), 1.0);
        QCOMPARE(due.at(0).toDouble(), 1.0);
        QCOMPARE(chart->property("xLabel").toStringList().at(28), QDate(2024, 2, 29).toString("dd MMM"));
        // The targetTimespan values count tasks dated inside the month, the plain ones count
        // without regard to it. "open" has no date and so adds to openTasks alone, making 2 with
        // "due". "gone" is likewise deleted but outside the span, and is not counted as open.
        QCOMPARE(chart->property("targetTimespanCompletedTasks").toInt(), 1);
        QCOMPARE(chart->property("targetTimespanOpenTasks").toInt(), 1);
        QCOMPARE(chart->property("deletedTasks").toInt(), 1);
        QCOMPARE(chart->property("targetTimespanDeletedTasks").toInt(), 0);
        QCOMPARE(chart->property("openTasks").toInt(), 2);
        QCOMPARE(chart->property("completedTasks").toInt(), 1);
        QCOMPARE(chart->property("receivedHandler").value<QObject *>(), &t.controller());
        const QStringList received = chart->property("received").toStringList();
        // Needed before the order check: indexOf() gives -1 for a missing entry, and -1 would
        // count as earlier than anything. The chart must be reanchored before its totals arrive
        // and told to reload after everything else.
        QVERIFY(received.indexOf("reanchor()") >= 0);
        QVERIFY(received.indexOf("reanchor()") < received.indexOf("openTasks=2"));
        QCOMPARE(received.last(), QStringLiteral("reloadBarChart()"));
        VERIFY_NO_QML_WARNING(t);
    }

    void aChartWithoutKnownSpanHasNoBuckets()
    {
        SceneTest t;
        // A chart tile whose time span is not recognised still gets its chart and its reload call,
        // but with zero buckets, so a stored tile of that sort does not break the dashboard.
        showDashboard(t, {"INTERNAL REVIEW COMPSTATS HOURLY"});
        QQuickItem *chart = chartOf(t.controller().panels().first());
        QVERIFY(chart);
        QCOMPARE(chart->property("xValueCount").toInt(), 0);
        QVERIFY(chart->property("received").toStringList().contains("reloadBarChart()"));
        VERIFY_NO_QML_WARNING(t);
    }

    // --- the Eisenhower matrix ---

    void quadrantsFillTheViewportAndSortTasksByFlags()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        // The field works as two bits: 1 is important, 2 is urgent, and 3 is both. A task with 0
        // and one where the field was not given belong together in the last quadrant.
        t.tasks.addTask("both", kProject, {{"flagged", 3}});
        t.tasks.addTask("important", kProject, {{"flagged", 1}});
        t.tasks.addTask("urgent", kProject, {{"flagged", 2}});
        t.tasks.addTask("plain", kProject);
        t.tasks.addTask("zero", kProject, {{"flagged", 0}});
        QQuickItem *scrollView = t.stage.item("mapScrollView");
        // With 1000 by 700 and three margins of 12 each way, a quadrant is (1000 - 36) / 2 = 482
        // wide and (700 - 36) / 2 = 332 high. The second column starts at 12 + 482 + 12 = 506, the
        // second row at 12 + 332 + 12 = 356.
        scrollView->setSize(QSizeF(1000, 700));
        t.controller().setMapStyle(ViewStyle::Eisenhower, false);
        t.controller().setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));

        const QList<QQuickItem *> quadrants = t.controller().panels();
        QCOMPARE(quadrants.size(), 4);
        QCOMPARE(geometryOf(quadrants.at(0)), (QVector<int>{12, 12, 482, 332}));
        QCOMPARE(geometryOf(quadrants.at(1)), (QVector<int>{506, 12, 482, 332}));
        QCOMPARE(geometryOf(quadrants.at(2)), (QVector<int>{12, 356, 482, 332}));
        QCOMPARE(geometryOf(quadrants.at(3)), (QVector<int>{506, 356, 482, 332}));
        QCOMPARE(t.controller().mapMaxY(), 712);
        QStringList sublabels;
        for (QQuickItem *quadrant : quadrants)
            sublabels << quadrant->property("sublabel").toString();
        QCOMPARE(sublabels, (QStringList{"Urgent and Important", "Important", "Urgent", ""}));
        QCOMPARE(uidsOf(nodesOfPanel(t.controller(), kProject, ListKind::MatrixUrgentAndImportant)),
                 QStringList{"both"});
        QCOMPARE(uidsOf(nodesOfPanel(t.controller(), kProject, ListKind::MatrixImportant)), QStringList{"important"});
        QCOMPARE(uidsOf(nodesOfPanel(t.controller(), kProject, ListKind::MatrixUrgent)), QStringList{"urgent"});
        QStringList neither = uidsOf(nodesOfPanel(t.controller(), kProject, ListKind::MatrixNeither));
        neither.sort();
        QCOMPARE(neither, (QStringList{"plain", "zero"}));
        QQuickItem *content = quadrants.at(3)->findChild<QQuickItem *>("matrixContent_");
        // Content starts with a gap of 1, and each row takes its 40 plus a gap of 1, so two rows
        // make 83.
        QCOMPARE(int(content->height()), 1 + 2 * 41);
        QCOMPARE(nodesOfPanel(t.controller(), kProject, ListKind::MatrixNeither).first()->width(), 482.0 - 4);

        // A width of 35 is less than the three margins of 12 need. The panel width must stop at 0
        // and not turn negative.
        t.controller().adjustMatrixPanelSize(35, 700);
        QCOMPARE(quadrants.at(0)->width(), 0.0);
        VERIFY_NO_QML_WARNING(t);
    }

    // Wherever a quadrant of 3,000 tasks is scrolled inside, its rows are
    // made for its view and a margin only; its content is as tall as all
    // its rows, and those made are the right tasks in order at their
    // places. A row far from the view is made when asked for.
    void aLongQuadrantMakesTheRowsNearItsViewOnly_data()
    {
        // The fraction of the scroll range to move to, turned into pixels once the content height
        // is known.
        QTest::addColumn<double>("at");
        QTest::newRow("the first view") << 0.0;
        QTest::newRow("the middle") << 0.5;
        QTest::newRow("the end") << 1.0;
    }

    void aLongQuadrantMakesTheRowsNearItsViewOnly()
    {
        QFETCH(double, at);
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.db.transaction();
        // The padded number in the UID equals the row's position, so m0042 belongs at 42. Every
        // seventh task gets a long name that makes its row 80 high instead of 40; places therefore
        // cannot be worked out as multiples of 41 and have to come from the plan.
        for (int i = 0; i < 3000; ++i)
            t.tasks.addTask(QStringLiteral("m%1").arg(i, 4, 10, QLatin1Char('0')), kProject,
                            {{"flagged", 0}, {"name", i % 7 == 0 ? QString(40, QLatin1Char('x')) : QStringLiteral("m")}});
        t.tasks.addTask("urgent", kProject, {{"flagged", 2}});
        t.tasks.db.commit();
        t.stage.item("mapScrollView")->setSize(QSizeF(1000, 700));
        AIActionMapWidget &c = t.controller();
        c.setMapStyle(ViewStyle::Eisenhower, false);
        c.setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        settle();
        QQuickItem *quadrant = c.panels().at(3);
        QQuickItem *content = quadrant->findChild<QQuickItem *>("matrixContent_");
        QQuickItem *scroller = quadrant->findChild<QQuickItem *>("dashboardContentFlickable_");
        const SceneRows *plan = c.panelRows(content);
        QVERIFY(plan);
        QCOMPARE(plan->count(), 3000);
        const int view = int(scroller->height());
        // The view's height is taken off first, so that 1.0 puts the last row at the bottom of the
        // view instead of scrolling past the end.
        const int contentY = int(at * (content->height() - view));
        scroller->setProperty("contentY", contentY);
        settle();

        // Adds up the whole plan, including rows that have no item. With a first row of 80 the
        // places begin 1, 82, 123, and the final sum must equal the content's height, or the
        // scroll bar would not fit the rows.
        int bottom = 1;
        for (int i = 0; i < plan->count(); ++i) {
            QCOMPARE(plan->at(i).y, bottom);
            bottom += plan->at(i).height + 1;
        }
        QCOMPARE(int(content->height()), bottom);
        const QList<QQuickItem *> rows = nodesOfPanel(c, kProject, ListKind::MatrixNeither);
        // The most rows that may exist: the view plus a margin of five times the larger of view
        // and 600, divided by 41, the least a row can take, plus 2 for rows cut at the ends. A
        // view of 300 gives 3300 / 41 = 80, plus 2, so 82 of 3000.
        const int bound = (view + 5 * qMax(view, 600)) / 41 + 2;
        QVERIFY2(rows.size() <= bound, qPrintable(QStringLiteral("%1 of %2").arg(rows.size()).arg(bound)));
        // Starts at -1 so that position 0 passes. Demanding a strictly rising position rules out
        // both wrong order and a row made twice.
        int last = -1;
        for (const QQuickItem *row : rows) {
            const int position = plan->positionOf(row->property("itemUID").toString());
            QVERIFY(position > last);
            last = position;
            QCOMPARE(row->property("itemUID").toString(), QStringLiteral("m%1").arg(position, 4, 10, QLatin1Char('0')));
            QCOMPARE(int(row->y()), plan->at(position).y);
            QCOMPARE(int(row->height()), plan->at(position).height);
            QCOMPARE(int(row->height()), position % 7 == 0 ? 80 : 40);
            QCOMPARE(row->width(), 482.0 - 4);
        }
        // The checks above would also pass with too few rows, or none. This one requires the rows
        // made to reach down to the end of the visible span.
        const SceneRows::Span shown = plan->rowsIn(contentY, contentY + view);
        QVERIFY(shown.last > shown.first);
        QVERIFY(last >= shown.last - 1);
        // The other quadrants keep theirs; a row far away is made on demand.
        QCOMPARE(uidsOf(nodesOfPanel(c, kProject, ListKind::MatrixUrgent)), QStringList{"urgent"});
        const auto *model = qobject_cast<ActionModel *>(quadrant->property("model").value<QObject *>());
        // Picks a row well outside the margin: the last one when the view is at the top, the first
        // one for the middle and the end.
        const int far = at < 0.5 ? 2999 : 0;
        QQuickItem *node = c.nodeForIndex(model->index(far, 0), kProject, ListKind::MatrixNeither);
        QVERIFY(node);
        QCOMPARE(int(node->y()), plan->at(far).y);
        VERIFY_NO_QML_WARNING(t);
    }

    void quadrantsShareTheListUidAndAreToldApartByLoadFlag()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask("a", kProject);
        t.tasks.addTask("b", kProject, {{"flagged", 1}});
        t.controller().setMapStyle(ViewStyle::Eisenhower, false);
        t.controller().setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        AIActionMapWidget &c = t.controller();
        QQuickItem *neither = c.panels().at(3);
        auto *model = qobject_cast<ActionModel *>(neither->property("model").value<QObject *>());
        // nodeForIndex() takes just the row number from the index; UID and load flag choose the
        // quadrant. "a" is row 0 here, and row 0 of the important quadrant is "b". The urgent
        // quadrant has no rows, so the same index finds nothing there.
        const QModelIndex a = model->indexForUID("a");

        // The same row in another quadrant is that quadrant's own task.
        QCOMPARE(c.nodeForIndex(a, kProject, ListKind::MatrixNeither)->property("itemUID").toString(),
                 QStringLiteral("a"));
        QCOMPARE(c.nodeForIndex(a, kProject, ListKind::MatrixImportant)->property("itemUID").toString(),
                 QStringLiteral("b"));
        QVERIFY(!c.nodeForIndex(a, kProject, ListKind::MatrixUrgent));

        c.selectPanel(kProject, ListKind::MatrixNeither);
        QCOMPARE(c.currentPanel(), neither);
        QCOMPARE(c.currentPanelLoadFlag(), ListKind::MatrixNeither);

        // A click in another quadrant selects that quadrant first.
        QQuickItem *important = c.panels().at(1);
        // The index has to come from the clicked quadrant's own model, as the quadrants have
        // separate models with separate row numbers.
        auto *importantModel = qobject_cast<ActionModel *>(important->property("model").value<QObject *>());
        c.changeSelectionByIndex(QString(), importantModel->indexForUID("b"), 0, kProject, important);
        QCOMPARE(c.currentPanel(), important);
        QVERIFY(!neither->property("isSelected").toBool());
        QCOMPARE(c.currentUID(), QStringLiteral("b"));
        VERIFY_NO_QML_WARNING(t);
    }

    void markingATaskUrgentMovesItToItsQuadrantStillSelected()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask("a", kProject);
        t.tasks.addTask("b", kProject);
        t.controller().setMapStyle(ViewStyle::Eisenhower, false);
        t.controller().setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        AIActionMapWidget &c = t.controller();
        QQuickItem *neither = c.panels().at(3);
        auto *model = qobject_cast<ActionModel *>(neither->property("model").value<QObject *>());
        // Selected first, so that the move can be seen to carry the selection along.
        c.changeSelectionByIndex(QString(), model->indexForUID("a"), 0, kProject, neither);

        // Sets the urgent bit, so the stored value becomes 2 and the task changes quadrant once
        // the scene has settled. Both panel and task selection must follow it, instead of staying
        // in the old quadrant, where "b" is now the one row left.
        c.setUrgentForItem(model->indexForUID("a"), true);
        settle();

        QCOMPARE(t.tasks.taskField("a", "flagged").toInt(), 2);
        QCOMPARE(uidsOf(nodesOfPanel(c, kProject, ListKind::MatrixUrgent)), QStringList{"a"});
        QCOMPARE(uidsOf(nodesOfPanel(c, kProject, ListKind::MatrixNeither)), QStringList{"b"});
        QCOMPARE(c.currentPanelLoadFlag(), ListKind::MatrixUrgent);
        QCOMPARE(c.currentUID(), QStringLiteral("a"));
        VERIFY_NO_QML_WARNING(t);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included here,
// after the class it refers to.
QTEST_MAIN(TestSceneDashboard)
#include "tst_scenedashboard.moc"
