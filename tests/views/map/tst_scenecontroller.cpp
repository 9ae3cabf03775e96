// The scene controller's life cycle on the stub main window: hand-over,
// reload dispatch, scene set-up and reset, the ways it reaches the
// documents, questions and the write guard.

#include "data/library/projectlistmodel.h"
#include "platform/scripteddialogservice.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "tests/views/map/scenetestfixture.h"

#include <QItemSelectionModel>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
// The strings work as list UIDs: they go to show as the list on screen and to listOf as the
// request. The dispatch rows rely on telling them apart, since style 2 builds a dashboard for one
// and a plain list for the other.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");

// The builder the dispatch reached, by the scroll view set-up it ran.
QStringList builds(const SceneStage &stage)
{
    // Comparing the returned list as a whole also checks the count, so a builder that runs twice
    // gives two entries and fails against a list of one.
    return callsStartingWith(stage.calls(), QStringLiteral("mapScrollView.setupFlickableFor"));
}

// A list counts as a task map whichever of these two layouts it gets. The text has to match the
// recorded call to the last character, brackets included.
const QString kTaskMapAsList = QStringLiteral("mapScrollView.setupFlickableForList()");
const QString kTaskMapAsDiagram = QStringLiteral("mapScrollView.setupFlickableForMap()");
}

// Qt Test runs each private slot as a test, apart from init, cleanup and the slots ending in
// _data, which supply the rows for the test of the same name. Tests that need a scene build their
// own SceneTest, so only the settings and the dialog service can carry over from one test to the
// next. The usual pattern is to bring the scene into a state, clear the recorded calls, take one
// step and compare what was recorded.
class TestSceneController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The scene set-up test writes settings, and a
    // later scene would otherwise start from them.
    void init() { resetSceneSettings(); }

    // Qt Test calls this even when a check has failed and left the test early, so a scripted
    // service put in by one test is not still there for the next.
    void cleanup() { DialogService::setInstance(nullptr); }

    void startsInTheWorkBreakdownStyle()
    {
        // No stage is built here, so the values checked below are the controller's own, before any
        // document or model has reached it.
        AIActionMapWidget controller;

        QCOMPARE(controller.objectName(), QStringLiteral("ActionMapWidget"));
        QCOMPARE(controller.mapStyle(), ViewStyle::WBS);
        QCOMPARE(controller.nodeDocument(), QStringLiteral("qrc:/QMLUI/Map/ItemViewBasic.qml"));
        // The style's measures come from its scale 0.7; the scale itself
        // then starts at 1.
        QCOMPARE(controller.itemWidth(), 210);
        QCOMPARE(controller.scaleFactor(), 1.0);
        QVERIFY(controller.isReadOnly());
        QVERIFY(controller.isStartingUp());
        QCOMPARE(controller.currentFilterSelector(), -1);
        QVERIFY(controller.scopePickerList().isEmpty());
        QVERIFY(controller.rootNodeProjectUID().isEmpty());
        QCOMPARE(controller.platform(), QStringLiteral("windows"));
    }

    void reloadsWaitForTheEndOfStartUp()
    {
        SceneTest t(false);
        // A scene that failed to load would record no calls either, and the checks below would
        // pass for the wrong reason.
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.stage.clearCalls();

        t.controller().reloadFromModel(t.model(listOf(kInbox)));

        // The request is dropped before the hand-over: the controller does not even keep the model
        // for later.
        QVERIFY(!t.controller().model());
        QVERIFY(t.stage.calls().isEmpty());
    }

    void aForeignModelIsRebuiltOnce()
    {
        SceneTest t;
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.stage.clearCalls();
        // This model is only made, not handed over, so the reload meets one the controller does
        // not know yet.
        ActionModel *inbox = t.model(listOf(kInbox));

        t.controller().reloadFromModel(inbox);

        QCOMPARE(t.controller().model(), inbox);
        // The new model has to be taken over and the scene built in the same call. A single entry
        // shows that the hand-over does not start a build of its own on top of the reload's.
        QCOMPARE(builds(t.stage), QStringList{kTaskMapAsList});
        // A selection model works only with indexes of its own model, so it has to change together
        // with the shown one. The log-in handler has to follow as well.
        QCOMPARE(t.controller().selectionModel()->model(), inbox);
        QCOMPARE(t.controller().cloudLoginHandler()->model(), inbox);
        QVERIFY(t.trace.misses().isEmpty());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void dispatchByListAndStyle_data()
    {
        QTest::addColumn<QString>("list");
        // The style travels as a plain number and is cast to ViewStyle in the test. Number 2 is
        // the Tree style, as the reset test further down shows.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("build");
        QTest::newRow("dashboard list") << kDashboard << 2 << "" << "mapScrollView.setupFlickableForDashboard()";
        QTest::newRow("kanban") << kInbox << 4 << "" << "mapScrollView.setupFlickableForKanbanBoard()";
        QTest::newRow("eisenhower") << kInbox << 5 << "" << "mapScrollView.setupFlickableForMatrix()";
        QTest::newRow("list") << kInbox << 2 << "" << kTaskMapAsList;
        QTest::newRow("work breakdown") << kInbox << 1 << "" << kTaskMapAsDiagram;
        QTest::newRow("gantt") << kInbox << 6 << "" << kTaskMapAsDiagram;
        // A search shows the found tasks as a task map in every style.
        QTest::newRow("search on the dashboard list") << kDashboard << 2 << "plan" << kTaskMapAsList;
        QTest::newRow("search in kanban") << kInbox << 4 << "plan" << kTaskMapAsDiagram;
        QTest::newRow("search in eisenhower") << kInbox << 5 << "plan" << kTaskMapAsDiagram;
    }

    void dispatchByListAndStyle()
    {
        QFETCH(QString, list);
        QFETCH(int, style);
        QFETCH(QString, search);
        QFETCH(QString, build);
        SceneTest t;
        t.controller().setMapStyle(ViewStyle(style), false);
        // The request names the inbox in every row, even when the dashboard is shown. The
        // dashboard builder is still expected for that row, so the dispatch goes by the shown list
        // and not by what the model was asked for.
        ListModelRequest options = listOf(kInbox);
        options.search = search;
        t.show(list, ListKind::DashboardPanel, options);
        // Whatever showing the list has recorded is dropped, so that the one expected build can
        // only come from the reload.
        t.stage.clearCalls();

        t.controller().reload();

        QCOMPARE(builds(t.stage), QStringList{build});
        QVERIFY(t.trace.misses().isEmpty());
    }

    void updateOfAnInvalidIndexRebuildsLater()
    {
        SceneTest t;
        t.show(kInbox, ListKind::DashboardPanel, listOf(kInbox));
        t.stage.clearCalls();

        // An invalid index names no task to refresh, so the whole scene is due for a rebuild. It
        // is queued rather than run inside the call.
        t.controller().update(QModelIndex());

        QVERIFY(builds(t.stage).isEmpty());
        // The counter is read before the event loop gets a turn, while the reload is still
        // waiting. The QTRY_COMPARE after it runs the loop until the build has happened.
        QCOMPARE(t.controller().scheduledReloads(), 1);
        QTRY_COMPARE(builds(t.stage).size(), 1);
    }

    void updateWithoutIndexDoesNothing()
    {
        SceneTest t;
        t.show(kInbox, ListKind::DashboardPanel, listOf(kInbox));
        // The build's own deferred work first: its display pass.
        QVERIFY(t.stage.runDisplaySync());
        t.stage.clearCalls();

        // Leaving the argument out is not the same as passing an invalid index: this call queues
        // nothing, where the one in the test above queues a rebuild.
        t.controller().update();

        QCOMPARE(t.controller().scheduledReloads(), 0);
        // A late rebuild would show up only after the event loop has run. QTRY_COMPARE would not
        // do here, because the empty list matches at once and it would stop waiting.
        QTest::qWait(150);
        QCOMPARE(t.stage.calls(), QStringList());
    }

    void layoutChangesRebuildOutsideKanban_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("list") << 2 << 1;
        QTest::newRow("kanban") << 4 << 0;
    }

    void layoutChangesRebuildOutsideKanban()
    {
        QFETCH(int, style);
        QFETCH(int, rebuilds);
        SceneTest t;
        t.controller().setMapStyle(ViewStyle(style), false);
        ActionModel *shown = t.show(kInbox, ListKind::DashboardPanel, listOf(kInbox));
        t.stage.clearCalls();

        // The signal is emitted by hand, with no real change in the model, so the test covers just
        // the controller's answer to it.
        emit shown->layoutChanged();
        QVERIFY(builds(t.stage).isEmpty());
        // For the list the count goes from 0 to 1 here and back to 0 once the loop has run. For
        // kanban it is 0 from the start, so the wait below ends at once and this line is what
        // proves that nothing was queued.
        QCOMPARE(t.controller().scheduledReloads(), rebuilds);
        QTRY_COMPARE(t.controller().scheduledReloads(), 0);

        QCOMPARE(builds(t.stage).size(), rebuilds);
    }

    void onlyTheShownModelIsListenedTo()
    {
        SceneTest t;
        ActionModel *first = t.show(kInbox, ListKind::DashboardPanel, listOf(kInbox));
        QItemSelectionModel *firstSelection = t.controller().selectionModel();
        ActionModel *second = t.model(listOf(kInbox));
        // A bare hand-over without a reload. The calls are cleared after it, so the counts below
        // concern only the two signals.
        t.controller().setModel(second);
        t.stage.clearCalls();

        // The first model is still alive and can still send signals. If its connections outlasted
        // the hand-over, this one would queue a rebuild for a list that is no longer shown.
        emit first->layoutChanged();
        QCOMPARE(t.controller().scheduledReloads(), 0);
        QVERIFY(builds(t.stage).isEmpty());

        emit second->layoutChanged();
        QTRY_COMPARE(builds(t.stage).size(), 1);
        // Each hand-over brings its own selection model; the old one stays
        // with its model.
        QVERIFY(t.controller().selectionModel() != firstSelection);
        QCOMPARE(firstSelection->model(), first);
    }

    void recentlyCompletedGroupsStartCollapsed()
    {
        SceneTest t;
        t.tasks.addProject(QStringLiteral("P1"), QStringLiteral("Plans"));
        t.tasks.addTask(QStringLiteral("open"), QStringLiteral("P1"));
        t.tasks.addTask(QStringLiteral("done"), QStringLiteral("P1"),
                        {{QStringLiteral("completed_dt"), localDay(0)}});

        t.show(QStringLiteral("P1"), ListKind::Project, listOf(QStringLiteral("P1")));

        // The entry is the group's name and the list's UID joined by a semicolon, here with P1.
        // The comparison is with the whole list, so no other group may start collapsed.
        QCOMPARE(t.controller().collapsedItems(),
                 QStringList{QStringLiteral("INTERNAL RECENTLY COMPLETED;P1")});
    }

    void searchRequestsGoToTheListControllerExceptOnTheBoard_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("builds");
        // In the list style the controller only emits its signal and builds nothing. On the board
        // it is the other way round: no signal, and the board is built directly.
        QTest::newRow("list") << 2 << 1 << QStringList();
        QTest::newRow("kanban") << 4 << 0 << QStringList{"mapScrollView.setupFlickableForKanbanBoard()"};
    }

    void searchRequestsGoToTheListControllerExceptOnTheBoard()
    {
        QFETCH(int, style);
        QFETCH(int, requests);
        QFETCH(QStringList, builds);
        SceneTest t;
        t.controller().setMapStyle(ViewStyle(style), false);
        t.stage.clearCalls();
        // A spy counts only what is emitted after it was made, so it has to exist before the
        // request.
        QSignalSpy requested(&t.controller(), &AIActionMapWidget::requestReload);

        t.controller()._requestReload();

        QCOMPARE(requested.count(), requests);
        // The fetched column hides the function of the same name, hence the leading colons.
        QCOMPARE(::builds(t.stage), builds);
    }

    void sceneSetUpPublishesControllerAndLibraries()
    {
        // Both settings are written before the scene is made, because the set-up publishes its
        // context properties while SceneTest is being constructed.
        sceneSettings().setValue(QStringLiteral("MainWindow/projectDock"), false);
        sceneSettings().setValue(QStringLiteral("QuickAccessLoader"), QStringLiteral("QUICK_TODAY"));
        SceneTest t;
        QQmlContext *context = t.stage.engine.rootContext();
        // An unknown name yields an invalid QVariant and so a null pointer. A property that was
        // never published therefore fails its check like a wrong one.
        auto published = [context](const char *name) {
            return context->contextProperty(QLatin1String(name)).value<QObject *>();
        };

        QCOMPARE(published("QtHandler"), &t.controller());
        QCOMPARE(published("kdGlobalsHandler"), t.stage.globals);
        QCOMPARE(published("QtCloudLoginHandler"), t.controller().cloudLoginHandler());
        QVERIFY(published("sideBarFilterCalendarButtonModel"));
        QVERIFY(published("sideBarFilterDurationButtonModel"));
        // Comparing pointers also catches two library models published under each other's names,
        // which a check for null would miss.
        QCOMPARE(published("focusSelectionModel"), t.controller().focusModel());
        QCOMPARE(t.controller().focusModel()->modelType(), 0);
        QCOMPARE(t.controller().projectModel()->modelType(), 1);
        QCOMPARE(t.controller().contextModel()->modelType(), 2);
        QCOMPARE(published("projectSelectionModel"), t.controller().projectModel());
        QCOMPARE(published("contextSelectionModel"), t.controller().contextModel());
        QCOMPARE(context->contextProperty("qtProjectDockVisible").toBool(), false);
        QCOMPARE(context->contextProperty("qtEnableInlineSidebars").toBool(), true);
        QCOMPARE(context->contextProperty("qtPixelScaleFactor").toDouble(), 1.0);
        QCOMPARE(t.controller().sceneRootItem(), t.stage.item("mapLayoutItem"));
        QVERIFY(t.trace.misses().isEmpty());
    }

    // The library trees take a new connection at once and reload it later.
    void databaseChangeReloadsTheLibrariesLater()
    {
        SceneTest t;
        QSignalSpy projectsReset(t.controller().projectModel(), &QAbstractItemModel::modelReset);

        // Neither call may reset the tree by itself: the count is still 0 after both, and reaches
        // 1 only when the event loop runs.
        t.controller().changeDB(t.tasks.db);
        t.controller().dbConnectionDidChange();

        QCOMPARE(projectsReset.count(), 0);
        QTRY_COMPARE(projectsReset.count(), 1);
    }

    void resetDecidesOverlaysAndTitleMenu_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expected"); // project, context, dashboard, title menu
        // A search switches off all four, whatever lies beneath it; the next row shows the same
        // for the dashboard.
        QTest::newRow("search") << "P1" << 0 << "plan" << "false,false,false,false";
        QTest::newRow("search on the dashboard") << kDashboard << 2 << "plan" << "false,false,false,false";
        QTest::newRow("dashboard") << kDashboard << 2 << "" << "false,false,true,true";
        // The kind is 2, as for the dashboard, yet nothing is enabled. The kind alone does not
        // decide; the list's UID counts too. The inbox row shows the same for kind 0, where only a
        // real project gets the project overlay.
        QTest::newRow("review today") << "INTERNAL REVIEW TODAY" << 2 << "" << "false,false,false,false";
        QTest::newRow("inbox") << kInbox << 0 << "" << "false,false,false,true";
        QTest::newRow("project") << "P1" << 0 << "" << "true,false,false,true";
        QTest::newRow("context") << "C1" << 1 << "" << "false,true,false,true";
    }

    void resetDecidesOverlaysAndTitleMenu()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        QFETCH(QString, search);
        QFETCH(QString, expected);
        SceneTest t;
        ListModelRequest options = listOf(kInbox);
        options.search = search;
        t.show(list, ListKind(type), options);
        t.stage.clearCalls();

        t.controller().resetSceneView();

        // For the dashboard row "false,false,true,true" gives flags[2] and flags[3] as true, so
        // the dashboard overlay and the title menu are expected on and the other two off.
        const QStringList flags = expected.split(',');
        const QString item = QStringLiteral("mapLayoutItem.");
        // All four calls are expected each time, the false ones too, since a reset has to switch
        // off what the previous list had switched on. The order counts, and any further call on
        // this item fails the test. The outer parentheses keep the macro from splitting the braced
        // list at its commas.
        QCOMPARE(callsStartingWith(t.stage.calls(), item),
                 (QStringList{item + "setProjectSettingsOverlayEnabled(" + flags[0] + ")",
                              item + "setContextSettingsOverlayEnabled(" + flags[1] + ")",
                              item + "setDashboardSettingsOverlayEnabled(" + flags[2] + ")",
                              item + "setTitleOptionsMenuEnabled(" + flags[3] + ")"}));
    }

    void resetBringsBarsAndScaleInLine()
    {
        SceneTest t;
        t.controller().setMapStyle(ViewStyle::Tree, false);
        // The scale differs from the starting value of 1, so a bar that was not brought up to date
        // would be noticed.
        t.controller().setScaleFactor(0.8);
        t.stage.clearCalls();

        t.controller().resetSceneView();

        QCOMPARE(t.stage.item("mapLayoutItem")->property("uiScaleFactor").toDouble(), 0.8);
        QCOMPARE(t.stage.item("mapExtRibbonBar")->property("currentMapStyle").toInt(), 2);
        QObject *topBar = t.stage.item("mapExtTopBar");
        QCOMPARE(topBar->property("currentMapStyle").toInt(), 2);
        QCOMPARE(topBar->property("currentGroupingStyle").toInt(), 0);
        QCOMPARE(topBar->property("currentColumnStyle").toInt(), -1);
        QCOMPARE(topBar->property("currentScaleFactor").toDouble(), 0.8);
        // Only looks for the call among the others, because a reset also records the overlay and
        // title menu calls.
        QVERIFY(t.stage.calls().contains("mapScrollView.unlockFlickable()"));
        QVERIFY(t.trace.misses().isEmpty());
    }

    void resetTakesItemsOutAtOnceAndFreesThemLater()
    {
        SceneTest t;
        t.show(kInbox, ListKind::Project, listOf(kInbox));
        // A QPointer turns null when its object is destroyed, which lets the test tell an item
        // taken out of the scene from one that has been freed.
        QPointer<QQuickItem> node =
            t.controller().createMapNode(QModelIndex(), "root", kInbox, "I", "Inbox", 0, 0);
        QVERIFY(node);
        QPointer<QQuickItem> preview = t.controller().createOSCalendarPreview(QDateTime::currentDateTime(),
                                                                              QDateTime::currentDateTime().addDays(1));
        QVERIFY(preview);
        // The controller has to know both items before the reset; these two calls register them.
        t.controller().appendNode(node);
        t.controller().setCalendarPreviewItem(preview);

        t.controller().resetSceneView();

        QVERIFY(t.controller().nodes().isEmpty());
        QVERIFY(!t.controller().calendarPreviewItem());
        // The node still exists but has no parent and is hidden. Code further up the call stack
        // may still be using it, so it must not be destroyed here.
        QVERIFY(node && !node->parentItem() && !node->isVisible());
        // The test does not return to an event loop that would carry out the deferred deletes, so
        // they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!node);
        QVERIFY(!preview);
    }

    // A node's own handler may start a rebuild that removes that node.
    void rebuildFromANodesOwnCallNeitherCrashesNorWarns()
    {
        SceneTest t;
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show(kInbox, ListKind::Project, listOf(kInbox));
        QPointer<QQuickItem> node = t.controller().createMapNode(QModelIndex(), "root", kInbox, "I", "Inbox", 0, 0);
        QVERIFY(node);
        t.controller().appendNode(node);

        // The call starts in the node's own function, which asks the controller for a reload. The
        // rebuild therefore retires the node while that function is still running; deleting it on
        // the spot would pull the object away beneath it.
        QMetaObject::invokeMethod(node, "callController", Q_ARG(QVariant, QStringLiteral("reloadTaskmap")));

        // The node records this line after the controller has returned, so finding it shows that
        // the function ran on to its end.
        QVERIFY(nodeCalls(node).contains("after reloadTaskmap(root)"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!node);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void documentsAreReachedByName()
    {
        SceneTest t;

        t.controller().invokeOnItem(QStringLiteral("mapScrollView"), "mapSetX", {25});

        QCOMPARE(t.controller().invokeOnItem(QStringLiteral("mapScrollView"), "mapX").toInt(), 25);
        // The view was moved to 25, so a point at 100 comes out as 100 - 25 = 75. This shows that
        // arguments go in and results come back through the call by name.
        QCOMPARE(t.controller().invokeOnItem(QStringLiteral("mapScrollView"), "mapItemX", {100}).toInt(), 75);
        QVERIFY(t.trace.misses().isEmpty());
    }

    // Found items are kept, but never past their name or their life; a
    // rebuilt task's node is the new one.
    void keptLookupsFollowTheScene()
    {
        SceneTest t;
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show(kInbox, ListKind::Project, listOf(kInbox));
        QQuickItem *container = t.stage.item(QStringLiteral("mapContainer"));
        QCOMPARE(t.controller().itemWithName(QStringLiteral("mapContainer")), container);

        // The lookup above has found this item already. Renaming it shows that a kept result is
        // checked against the current name before it is returned, and renaming it back shows that
        // the miss is not held against it.
        container->setObjectName(QStringLiteral("renamed"));
        QVERIFY(!t.controller().namedItem(QStringLiteral("mapContainer")));
        container->setObjectName(QStringLiteral("mapContainer"));
        QCOMPARE(t.controller().itemWithName(QStringLiteral("mapContainer")), container);

        QPointer<QQuickItem> old = t.controller().createMapNode(QModelIndex(), "T1", kInbox, "I", "Old", 0, 0);
        t.controller().appendNode(old);
        QCOMPARE(t.controller().namedItem(QStringLiteral("T1")), old.data());
        QCOMPARE(t.controller().nodeForUID(QStringLiteral("T1")), old.data());
        t.controller().resetSceneView();
        // The new node takes the old one's UID while the old one still waits to be freed, as no
        // event has run in between. Two objects for T1 exist at this point, and the lookup must
        // return the one in the scene.
        QQuickItem *made = t.controller().createMapNode(QModelIndex(), "T1", kInbox, "I", "New", 0, 0);
        t.controller().appendNode(made);
        QVERIFY(old); // retired, not yet freed
        QCOMPARE(t.controller().nodeForUID(QStringLiteral("T1")), made);

        // A node given another task keeps its name, and is found all the same.
        made->setProperty("itemUID", QStringLiteral("T2"));
        QCOMPARE(t.controller().nodeForUID(QStringLiteral("T2")), made);
        QVERIFY(!t.controller().nodeForUID(QStringLiteral("T1")));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A missing item or function is a step skipped, with a trace line and
    // no warning, so that a live run shows names spelt apart.
    void missingItemsAndFunctionsAreSkippedWithATrace_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("arguments");
        QTest::addColumn<QString>("trace");
        QTest::newRow("no item") << "mapNowhere" << "hideFilterBar" << 0 << "mapNowhere";
        QTest::newRow("no function") << "mapFilterBar" << "showFilterBar" << 0 << "showFilterBar";
        // The function exists, as the name in the recorded trace suggests, but is called here with
        // one argument too many. The count has to match, or the call is skipped like an unknown
        // name.
        QTest::newRow("other argument count") << "mapFilterBar" << "hideFilterBar" << 1 << "hideFilterBar";
    }

    void missingItemsAndFunctionsAreSkippedWithATrace()
    {
        QFETCH(QString, item);
        QFETCH(QString, function);
        QFETCH(int, arguments);
        QFETCH(QString, trace);
        SceneTest t;
        t.stage.clearCalls();

        QVariantList args;
        for (int i = 0; i < arguments; ++i)
            args << true;
        // The temporary byte array lives until the end of this statement, so the pointer to its
        // characters stays valid throughout the call.
        const QVariant result = t.controller().invokeOnItem(item, function.toLatin1().constData(), args);
        t.controller().setOnItem(QStringLiteral("mapFilterBar"), "noSuchProperty", 1);

        QVERIFY(!result.isValid());
        QVERIFY(t.stage.calls().isEmpty());
        // One miss comes from the call and one from the property below it, in that order.
        QCOMPARE(t.trace.misses().size(), 2);
        QVERIFY(t.trace.misses().first().contains(trace));
        QVERIFY(t.trace.misses().last().contains("noSuchProperty"));
        // QObject::setProperty would quietly add an unknown name as a dynamic property. An invalid
        // value here shows that the controller checks for the property first and leaves the item
        // as it was.
        QVERIFY(!t.stage.item("mapFilterBar")->property("noSuchProperty").isValid());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void questionsAskTheDialogServiceWithSevenTexts()
    {
        auto *dialogs = new ScriptedDialogService;
        // The answer is queued before the question is asked, and has to come back from askQuestion
        // unchanged.
        dialogs->messageAnswers.enqueue(2);
        DialogService::setInstance(dialogs);
        AIActionMapWidget controller;

        const int answer = controller.askQuestion("Title", "Text", "Informative", "Detailed", "Help", "Cancel", "OK");

        QCOMPARE(answer, 2);
        // This check also protects the next line: it leaves the test when nothing was shown, and
        // first() must not be called on an empty list.
        QCOMPARE(dialogs->shownMessages.size(), 1);
        const MessageDialogRequest &asked = dialogs->shownMessages.first();
        // The seven texts all differ, so any two passed on in the wrong order are noticed. The
        // last three are the buttons: information, cancel and confirm.
        QCOMPARE((QStringList{asked.windowTitle, asked.text, asked.informativeText, asked.detailedText,
                              asked.infoButton, asked.cancelButton, asked.confirmButton}),
                 (QStringList{"Title", "Text", "Informative", "Detailed", "Help", "Cancel", "OK"}));
    }

    void writeGuardRefusesTasksOfReadOnlySharedProjects()
    {
        SceneTest t;
        t.tasks.addJoinedProject(QStringLiteral("S1"));
        t.tasks.addProject(QStringLiteral("P1"), QStringLiteral("Own"));
        t.tasks.addTask(QStringLiteral("shared"), QStringLiteral("S1"));
        t.tasks.addTask(QStringLiteral("own"), QStringLiteral("P1"));
        // A task or project that could not be stored would make the answers below meaningless, so
        // the fixture's errors are checked first.
        QVERIFY2(t.tasks.errors.isEmpty(), qPrintable(t.tasks.errors.join('\n')));
        t.show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ListKind::DashboardPanel,
               listOf(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ListKind::DashboardPanel));

        // Both questions are asked under the same shown list, which is neither S1 nor P1. The
        // different answers therefore come from each task's own project.
        QVERIFY(!t.controller().taskIsWritable(QStringLiteral("shared")));
        QVERIFY(t.controller().taskIsWritable(QStringLiteral("own")));
    }

    void shownListReachesCloudHandlerAndLibrary_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("handlerUID");
        QTest::addColumn<int>("memberType");
        // Kinds 0 and 3 both reach the handler as a project, with its UID and member type 0. A
        // context has its UID held back and arrives as an empty one with member type 1.
        QTest::newRow("project") << 0 << "P1" << 0;
        QTest::newRow("shared project") << 3 << "P1" << 0;
        QTest::newRow("context") << 1 << "" << 1;
    }

    void shownListReachesCloudHandlerAndLibrary()
    {
        QFETCH(int, type);
        QFETCH(QString, handlerUID);
        QFETCH(int, memberType);
        SceneTest t;

        t.controller().setCurrentProjectUID(QStringLiteral("P1"), ListKind(type));

        QCOMPARE(t.controller().cloudLoginHandler()->currentUID(), handlerUID);
        QCOMPARE(t.controller().cloudLoginHandler()->currentMemberType(), memberType);
        // The library selects the list for every kind, including the context whose UID the handler
        // did not get.
        QCOMPARE(t.stage.item("menu_content_")->property("selectedUID").toString(), QStringLiteral("P1"));
    }

    void cloudPickersFollowTheLogInHandler()
    {
        SceneTest t;
        t.stage.clearCalls();
        AICloudLoginInspectorHandler *handler = t.controller().cloudLoginHandler();
        QSignalSpy resets(&t.controller(), &AIActionMapWidget::resetAllTablesRequested);

        emit handler->pickerResetLoginWithEmail(QStringLiteral("a@b.example"), true);
        emit handler->resetAllTablesRequested();

        // The first signal goes on to the account panel with both arguments. The second sends the
        // sharing panel to its logged-out page and is also passed on as the controller's own
        // signal, which the spy counts.
        QCOMPARE(t.stage.calls(), (QStringList{"cloudLoginPicker.resetLoginWithEmail(a@b.example,true)",
                                               "cloudSharePicker.showPage(NOT-LOGGED-IN)"}));
        QCOMPARE(resets.count(), 1);
    }

    // A panel asked for before the container has made its panels has them
    // made and is found; a miss of any other name makes none.
    void panelLookUpBeforeThePanelsAreMade_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("account panel") << "cloudLoginPicker"
                                       << QStringList{"mapLayoutItem.makePanels()", "cloudLoginPicker.showPage(LOGIN)"};
        QTest::newRow("sharing panel") << "cloudSharePicker"
                                       << QStringList{"mapLayoutItem.makePanels()", "cloudSharePicker.showPage(LOGIN)"};
        QTest::newRow("other part") << "mapExtTopBar" << QStringList{};
    }

    void panelLookUpBeforeThePanelsAreMade()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, calls);
        SceneTest t;
        QQuickItem *part = t.stage.item(name);
        QVERIFY(part);
        // Under another name the part cannot be found, which stands for a panel that has not been
        // made. The stub's makePanels gives the panels their names back, as the last check shows.
        part->setObjectName(QStringLiteral("not made yet"));
        t.stage.clearCalls();

        AICloudLoginInspectorHandler *handler = t.controller().cloudLoginHandler();
        const bool panel = name != QLatin1String("mapExtTopBar");
        if (name == QLatin1String("cloudLoginPicker"))
            emit handler->pickerShowPage(QStringLiteral("LOGIN"));
        else if (name == QLatin1String("cloudSharePicker"))
            emit handler->sharePickerShowPage(QStringLiteral("LOGIN"));
        else
            QCOMPARE(t.controller().itemWithName(name), nullptr);

        // The panels are made first and the page is shown second, all within the emit. The top
        // bar's row expects no calls, so a miss on that name must not set off making the panels.
        QCOMPARE(t.stage.calls(), calls);
        QCOMPARE(part->objectName(), panel ? name : QStringLiteral("not made yet"));
    }

    // Until the first frame the cloud panels' pages are kept, not shown, so
    // the panels are not made for them; the hold's end shows the last page
    // of each panel, and pages go straight through after it.
    void panelPagesWaitForTheFirstFrame_data()
    {
        QTest::addColumn<QStringList>("loginPages");
        QTest::addColumn<QStringList>("sharePages");
        QTest::addColumn<QStringList>("shown");
        const QString made = QStringLiteral("mapLayoutItem.makePanels()");
        // Two pages are asked for and only SIGNUP is shown, since a later page replaces the one
        // kept before it. In the row for both panels makePanels comes once, followed by the
        // account panel and then the sharing panel.
        QTest::newRow("account pages") << QStringList{"LOGIN", "SIGNUP"} << QStringList{}
                                       << QStringList{made, "cloudLoginPicker.showPage(SIGNUP)"};
        QTest::newRow("sharing page") << QStringList{} << QStringList{"MEMBERS"}
                                      << QStringList{made, "cloudSharePicker.showPage(MEMBERS)"};
        QTest::newRow("both") << QStringList{"LOGIN"} << QStringList{"MEMBERS", "NON-SHAREABLE"}
                              << QStringList{made, "cloudLoginPicker.showPage(LOGIN)",
                                             "cloudSharePicker.showPage(NON-SHAREABLE)"};
        // With no page kept, the end of the hold must not make the panels either.
        QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{};
    }

    void panelPagesWaitForTheFirstFrame()
    {
        QFETCH(QStringList, loginPages);
        QFETCH(QStringList, sharePages);
        QFETCH(QStringList, shown);
        SceneTest t;
        QList<QQuickItem *> panels{t.stage.item(QStringLiteral("cloudLoginPicker")),
                                   t.stage.item(QStringLiteral("cloudSharePicker"))};
        for (QQuickItem *panel : panels) {
            QVERIFY(panel);
            panel->setObjectName(QStringLiteral("not made yet"));
        }
        t.stage.clearCalls();
        AICloudLoginInspectorHandler *handler = t.controller().cloudLoginHandler();

        t.controller().holdBackPanelPagesForFirstFrame(true);
        for (const QString &page : loginPages)
            emit handler->pickerShowPage(page);
        for (const QString &page : sharePages)
            emit handler->sharePickerShowPage(page);
        // The pages have arrived but left no trace: no panel was made and none was shown. The
        // names below confirm that the panels are still missing.
        QCOMPARE(t.stage.calls(), QStringList());
        for (QQuickItem *panel : panels)
            QCOMPARE(panel->objectName(), QStringLiteral("not made yet"));

        t.controller().holdBackPanelPagesForFirstFrame(false);
        QCOMPARE(t.stage.calls(), shown);
        t.stage.clearCalls();
        emit handler->sharePickerShowPage(QStringLiteral("INVITE"));
        const QStringList after{"mapLayoutItem.makePanels()", "cloudSharePicker.showPage(INVITE)"};
        // Where a kept page has already had the panels made, INVITE needs no second makePanels,
        // and mid(1) drops it from the expected calls. In the row without pages, INVITE is the
        // first to need a panel, so both calls are expected.
        QCOMPARE(t.stage.calls(), shown.isEmpty() ? after : QStringList(after.mid(1)));
    }
};

// The macro supplies main and the application object that the items and the event handling rely
// on. The moc file is included at the end because the class with Q_OBJECT is defined in this
// source file, and the generated code has to see it.
QTEST_MAIN(TestSceneController)
#include "tst_scenecontroller.moc"
