// The keys of the task area, editing in place with the text clipboard, and
// the task inspector side bar, driven as the main container and the node
// documents drive them.

#include "tests/views/map/scenetestfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
// Serves both as the uid of the project row in the test database and as the uid of the list shown
// for it. It also forms the second half of the keys under which collapsed items are kept.
const QString kProject = QStringLiteral("P1");
// This and the next uid are opened with ListKind::DashboardPanel. The tests add no project row for
// them, as they do for kProject.
const QString kToday = QStringLiteral("INTERNAL REVIEW TODAY");
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
// Converted once here because click() and changeSelectionByIndex() take the modifiers as a plain
// int.
const int kShift = int(Qt::ShiftModifier);

// Reads the selection from the controller's selection model rather than from the nodes. The uids
// come back sorted, so a test compares which tasks are selected and not the order in which they
// were picked; an empty selection gives an empty list.
QStringList selectedUIDs(AIActionMapWidget &controller)
{
    QStringList uids;
    // selectedRows() returns one index per selected row, in the column asked for, so the index's
    // own data is already the uid.
    for (const QModelIndex &row : controller.selectionModel()->selectedRows(ActionModel::UIDColumn))
        uids << row.data().toString();
    uids.sort();
    return uids;
}

// An hour before the present, taken from the clock so that the completion is still recent whenever
// the tests are run. A fixed date would drop out of the Recently Completed group with time.
QString recentlyDone()
{
    return stored(QDateTime::currentDateTime().addSecs(-3600));
}
}

class TestSceneKeys : public QObject
{
    Q_OBJECT

private:
    // Tasks a, b, c of P1 and a completed task, whose Recently Completed
    // header ends the list.
    static ActionModel *showList(SceneTest &t)
    {
        // The project has to exist before its tasks, and all rows before show() at the end, which
        // builds the model and the nodes from what is stored.
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        for (const char *uid : {"a", "b", "c"})
            t.tasks.addTask(QString::fromLatin1(uid), kProject);
        // The completed task gets no node of its own. It is there to put a second header at the
        // bottom, so that the moves have a header to step over at both ends of the list.
        t.tasks.addTask("done", kProject, {{"completed_dt", recentlyDone()}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        // The tests that edit rely on this; those that merely move the selection are not affected
        // by it.
        t.controller().setReadOnly(false);
        return t.show(kProject, ListKind::Project, listOf(kProject));
    }

    // Selects as a click on the row would. Modifiers of 0 replace the selection with that row,
    // Shift extends it from the earlier click and Control adds to it; the tests below depend on
    // all three.
    static void click(SceneTest &t, ActionModel *model, const QString &uid, int modifiers = 0)
    {
        t.controller().changeSelectionByIndex(QString(), model->indexForUID(uid), modifiers);
    }

    // Keeps the order of the nodes, unlike selectedUIDs(), because the order of headers and tasks
    // is what the caller checks. Headers are listed too, under their own uids.
    static QStringList uidsOfNodes(AIActionMapWidget &controller)
    {
        QStringList uids;
        for (const QQuickItem *node : controller.nodes())
            uids << node->property("itemUID").toString();
        return uids;
    }

private slots:
    // QTest calls this before each test function and again before each data row, so a setting
    // written by one row is gone for the next.
    void init() { resetSceneSettings(); }

    // --- moving the selection ---

    void downAndUpWrapPastTheRootAndStepOverHeaders()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        // Fixes the layout that the moves below are worked out from: a header at index 0, the
        // tasks at 1 to 3 and the second header at 4.
        QCOMPARE(uidsOfNodes(c), (QStringList{"INTERNAL SECTION HEADER", "a", "b", "c", "INTERNAL RECENTLY COMPLETED"}));
        click(t, model, "c");

        // From c at index 3 the next node is the header at 4, then the move wraps to the header at
        // 0, and the first task after that is a at index 1.
        c.keysDownPressed();
        QCOMPARE(c.currentUID(), QStringLiteral("a"));
        QCOMPARE(selectedUIDs(c), QStringList{"a"});

        // The same way back: from a past the header at 0, round to the end, past the header at 4,
        // to c. The second press is an ordinary step from c to b.
        c.keysUpPressed();
        QCOMPARE(c.currentUID(), QStringLiteral("c"));
        c.keysUpPressed();
        QCOMPARE(c.currentUID(), QStringLiteral("b"));
    }

    void shiftDownExtendsTheSelectionWithoutScrolling()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        click(t, model, "a");
        // Selecting a may itself scroll, so the record is emptied after the click and holds the
        // calls of the key press alone.
        t.stage.clearCalls();
        QSignalSpy changes(&c, &AIActionMapWidget::selectionChanged);

        c.keysDownPressed(true);

        QCOMPARE(selectedUIDs(c), (QStringList{"a", "b"}));
        QCOMPARE(c.currentUID(), QStringLiteral("b"));
        QCOMPARE(c.lastSelectionUID(), QStringLiteral("b"));
        QCOMPARE(changes.size(), 1);
        // The signal is sent once for the whole extension and carries an invalid index, since no
        // single row stands for a selection of two.
        QVERIFY(!changes.first().first().value<QModelIndex>().isValid());
        // The prefix stops before the axis, so it catches a scroll in either direction.
        QVERIFY(callsStartingWith(t.stage.calls(), "mapScrollView.mapSet").isEmpty());
    }

    void downWithNothingSelectedSelectsTheFirstTaskAndScrollsToIt()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        // Scrolled away from the top first. In a view already at the top, the scroll to the first
        // task might not be needed and the count below would prove nothing.
        t.stage.item("mapScrollView")->setProperty("contentY", 500);
        t.stage.clearCalls();

        c.keysDownPressed();

        QCOMPARE(c.currentUID(), QStringLiteral("a"));
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapScrollView.mapSetY").size(), 1);
    }

    // The counterpart of the test above: the search starts at the end of the list, where the
    // Recently Completed header must be stepped over to reach c.
    void upWithNothingSelectedSelectsTheLastTask()
    {
        SceneTest t;
        showList(t);

        t.controller().keysUpPressed(false, false);

        QCOMPARE(t.controller().currentUID(), QStringLiteral("c"));
    }

    // From anywhere, Home selects the first task alone and End the last,
    // and each scrolls to it.
    void homeAndEndSelectTheOutermostTask_data()
    {
        QTest::addColumn<bool>("home");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("expected");
        // Four starting selections for each of the two keys make eight rows. Home aims at a, which
        // is the first task but not the first node, and End at c, which lies before the last
        // header.
        for (bool home : {true, false}) {
            const QString key = home ? QStringLiteral("Home, ") : QStringLiteral("End, ");
            const QString target = home ? QStringLiteral("a") : QStringLiteral("c");
            QTest::newRow(qPrintable(key + "nothing selected")) << home << QStringList() << target;
            QTest::newRow(qPrintable(key + "middle task")) << home << QStringList{"b"} << target;
            QTest::newRow(qPrintable(key + "two tasks")) << home << QStringList{"a", "c"} << target;
            // Nothing changes in the selection here, yet the scroll is still expected, because the
            // view was moved away from the task by hand.
            QTest::newRow(qPrintable(key + "already there")) << home << QStringList{target} << target;
        }
    }

    void homeAndEndSelectTheOutermostTask()
    {
        QFETCH(bool, home);
        QFETCH(QStringList, selected);
        QFETCH(QString, expected);
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        // A single task is clicked plainly. For two tasks each click carries Control, so the
        // second adds to the first instead of replacing it; for an empty list the loop does
        // nothing.
        for (const QString &uid : selected)
            click(t, model, uid, selected.size() > 1 ? int(Qt::ControlModifier) : 0);
        t.stage.item("mapScrollView")->setProperty("contentY", 500);
        t.stage.clearCalls();

        if (home)
            c.keysHomePressed();
        else
            c.keysEndPressed();

        QCOMPARE(c.currentUID(), expected);
        // Besides the current task the whole selection is compared, so a task left selected from
        // before the key press, such as c when Home goes to a, makes the test fail.
        QCOMPARE(selectedUIDs(c), QStringList{expected});
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapScrollView.mapSetY").size(), 1);
    }

    void aListOfOnlyHeadersEndsTheSearchWithNothingSelected()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        // With its one task completed the project shows two nodes, the section header and the
        // Recently Completed header, and a search that skips headers has nowhere to stop.
        t.tasks.addTask("done", kProject, {{"completed_dt", recentlyDone()}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        QCOMPARE(t.controller().nodes().size(), 2);

        // A search that wraps without counting its steps would run forever here, so returning at
        // all is part of what is tested.
        t.controller().keysUpPressed();
        t.controller().keysDownPressed();

        QCOMPARE(t.controller().selectionCount(), 0);
        // The index 2 is one past the last of the two nodes. Getting the same value back is how
        // the search reports that it found no task.
        QCOMPARE(t.controller().indexOfPrevTaskInNodemap(2), 2);
    }

    // --- single keys ---

    void escapeDuringALibraryDragCancelsThatDragOnly()
    {
        // Escape has two receivers. While the library drags, the key goes to the library's item
        // and the controller's own signal must stay silent; otherwise the signal is sent.
        SceneTest t;
        QSignalSpy escapes(&t.controller(), &AIActionMapWidget::escapePressed);
        QQuickItem *deck = t.stage.item("menu_content_");

        deck->setProperty("isInSourceDragOperation", true);
        t.controller().keysEscapePressed();
        QCOMPARE(callsStartingWith(t.stage.calls(), "menu_content_.cancelSourceDrag").size(), 1);
        QCOMPARE(escapes.size(), 0);

        deck->setProperty("isInSourceDragOperation", false);
        t.controller().keysEscapePressed();
        // The record was not emptied in between, so a count still at 1 means that the second press
        // cancelled nothing.
        QCOMPARE(callsStartingWith(t.stage.calls(), "menu_content_.cancelSourceDrag").size(), 1);
        QCOMPARE(escapes.size(), 1);
    }

    // Both letter cases are rows of their own, as the key arrives as text and Shift or Caps Lock
    // changes it.
    void regularKeysReachTheirCommands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("x") << "x";
        QTest::newRow("X") << "X";
    }

    void regularKeysReachTheirCommands()
    {
        QFETCH(QString, text);
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "b");

        t.controller().regularKeyPressed(text);

        // The command leaves the index it worked on behind, which shows that the key took the
        // current row without the test having to look at the completion itself.
        QCOMPARE(t.controller().toggleCompletedIndex(), t.controller().currentIndex());
        QCOMPARE(t.controller().toggleCompletedIndex().row(), model->indexForUID("b").row());
    }

    void spaceAndCollapseKeys()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        t.tasks.addTask("a1", kProject, {{"super_uid", "a"}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        QSignalSpy quickLook(&t.controller(), &AIActionMapWidget::toggleQuicklook);
        const QStringList collapsed = t.controller().collapsedItems();
        // Pressed first with nothing selected, where the key must leave the collapsed items as
        // they are. The second press, with a selected, shows that the key does work.
        t.controller().regularKeyPressed("-");
        QCOMPARE(t.controller().collapsedItems(), collapsed);
        click(t, model, "a");

        t.controller().regularKeyPressed(" ");
        t.controller().regularKeyPressed("-");

        QCOMPARE(quickLook.size(), 1);
        // The key joins the task's uid and the list's uid with a semicolon, so a is recorded as
        // collapsed in P1 in particular.
        QVERIFY(t.controller().collapsedItems().contains("a;P1"));
        QCOMPARE(t.controller().itemDoubleClickDefaultBehaviour(), 1);
    }

    // --- editing in place ---

    void editingAnOccurrenceCreatesItsTaskFirst()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        // A repeating task shown in a perspective appears as an occurrence: a row that has a
        // repeat date but still carries the uid T of the task it comes from.
        t.tasks.addTask("T", kProject, {{"repeat", "d01"}, {"start_dt", localDay(0, 9)}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        ListModelRequest options = listOf(kToday, ListKind::DashboardPanel);
        ActionModel *model = t.show(kToday, ListKind::DashboardPanel, options);
        const QModelIndex occurrence = model->indexForUID("T");
        QVERIFY(!occurrence.sibling(occurrence.row(), ActionModel::RepeatDateColumn).data().toString().isEmpty());
        t.controller().changeSelectionByIndex(QString(), occurrence, 0);
        QQuickItem *node = t.controller().currentItem();
        QVERIFY(node);
        // Taken just before edit(), so that the comparison afterwards counts the one insert made
        // by the edit and nothing from setting up.
        const int inserts = t.tasks.count("select count(*) from aisynclog where changetype='INSERT'");

        t.controller().edit();

        QCOMPARE(t.tasks.count("select count(*) from aisynclog where changetype='INSERT'"), inserts + 1);
        QCOMPARE(t.tasks.count("select count(*) from aiitems where repeat_super_uid='T' and repeat_dt is not null"), 1);
        // Read through the index taken before edit(). The row is still in its place, but its uid
        // is now that of the new task instead of T.
        const QString instance = occurrence.sibling(occurrence.row(), ActionModel::UIDColumn).data().toString();
        QVERIFY(instance != QLatin1String("T"));
        // Editing starts in a later turn of the event loop. The node is therefore looked up again
        // through currentItem() while waiting, since the edit belongs to the node that is current
        // by then.
        QVERIFY(!nodeCalls(node).contains("startEdit()"));
        QTRY_VERIFY(nodeCalls(t.controller().currentItem()).contains("startEdit()"));
    }

    // The controller itself is set writable in all three rows, so a refusal can only come from the
    // project the row belongs to. Only s, which lies in the joined project, is refused.
    void makeEditableFollowsTheRowsOwnProject_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("editable");
        QTest::newRow("read-only project's row in a perspective") << 2 << "s" << false;
        QTest::newRow("ordinary row in a perspective") << 2 << "a" << true;
        QTest::newRow("ordinary card in kanban style") << 4 << "a" << true;
    }

    void makeEditableFollowsTheRowsOwnProject()
    {
        QFETCH(int, style);
        QFETCH(QString, task);
        QFETCH(bool, editable);
        SceneTest t;
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1");
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        t.controller().setMapStyle(ViewStyle(style), false);
        t.controller().setReadOnly(false);
        // One perspective shows the tasks of both projects, which is why the list's own state
        // cannot decide for a single row.
        ActionModel *model
            = t.show(kEverything, ListKind::DashboardPanel, listOf(kEverything, ListKind::DashboardPanel));

        QCOMPARE(t.controller().makeEditable(model->indexForUID(task)), editable);
    }

    void endEditWithoutACurrentItemEndsOnlyTheLibraryEdit()
    {
        SceneTest t;
        showList(t);
        t.stage.clearCalls();

        t.controller().endEdit(true);

        // Compares the complete record: with no current item there is one call to the library,
        // with the argument passed on, and no node or inspector is touched.
        QCOMPARE(t.stage.calls(), QStringList{"mapLayoutItem.endMenuGridEdit(true)"});
        QVERIFY(nodeCalls(t.stage.item("mapExtInspector")).isEmpty());
    }

    // With a task selected both places where it can be edited are closed. The node receives the
    // argument unchanged, while the inspector's deactivateEdit() takes none.
    void endEditEndsTheNodeAndTheInspector()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "a");

        t.controller().endEdit(false);

        QVERIFY(nodeCalls(t.controller().nodeForUID("a")).contains("endEdit(false)"));
        QVERIFY(nodeCalls(t.stage.item("mapExtInspector")).contains("deactivateEdit()"));
    }

    void copyTakesTheInspectorsSelectionWhenTheNodeHasNone()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        QGuiApplication::clipboard()->setText("before");
        t.stage.item("mapExtInspector")->setProperty("stubSelectedText", "from the inspector");

        // Nothing is selected in the list yet, so the inspector's text is not taken although it is
        // there. Text already on the clipboard is kept.
        t.controller().copySelectedText();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        click(t, model, "a");
        t.controller().copySelectedText();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("from the inspector"));

        // Now both have a selection, and the node's goes first.
        t.controller().nodeForUID("a")->setProperty("stubSelectedText", "from the row");
        t.controller().copySelectedText();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("from the row"));
    }

    void cutWithAnEmptyInspectorSelectionDeletesThereAndKeepsTheClipboard()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "a");
        QGuiApplication::clipboard()->setText("kept");

        // The delete is still sent to the inspector, but an empty text must not replace what the
        // user had copied before.
        t.controller().cutSelectedText();

        QCOMPARE(nodeCalls(t.stage.item("mapExtInspector")), QStringList{"deleteSelectedText()"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void textCommandsGoToTheEditingTarget()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "a");
        QQuickItem *inspector = t.stage.item("mapExtInspector");
        QGuiApplication::clipboard()->setText("pasted");

        // Neither the node nor the inspector is editing, so the paste has no target and nothing
        // reaches the inspector.
        t.controller().pasteText();
        QVERIFY(!t.controller().isUndoTextAvailable());
        QVERIFY(!t.controller().isEditing());
        QVERIFY(nodeCalls(inspector).isEmpty());

        inspector->setProperty("isEditing", true);
        inspector->setProperty("stubUndoAvailable", true);
        t.controller().pasteText();
        t.controller().undoText();
        QVERIFY(t.controller().isUndoTextAvailable());
        QVERIFY(t.controller().isEditing());
        // The controller reads the clipboard itself and hands the text over, as the argument in
        // the first call shows.
        QCOMPARE(nodeCalls(inspector), (QStringList{"pasteText(pasted)", "undo()"}));

        // The inspector is still marked as editing here. The node marks itself too and gets the
        // command, so it is asked before the inspector.
        t.controller().nodeForUID("a")->setProperty("isEditing", true);
        t.controller().selectAllText();
        QVERIFY(nodeCalls(t.controller().nodeForUID("a")).contains("selectAll()"));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void editCurrentProjectStartsTheLibraryEditLater()
    {
        SceneTest t;
        t.controller().setReadOnly(false);

        // The call returns before the library is told. The first check proves the delay; the
        // second waits until the one call arrives.
        t.controller().editCurrentProject();
        QVERIFY(callsStartingWith(t.stage.calls(), "menu_content_.startEdit").isEmpty());
        QTRY_COMPARE(callsStartingWith(t.stage.calls(), "menu_content_.startEdit").size(), 1);
    }

    // --- the task inspector ---

    void theStartupRuleOpensOrRestoresTheSideBar_data()
    {
        // Rule 0 keeps the side bar closed and rule 1 opens it, each against the last state, so
        // that a rule which merely restored it would fail. Rule 2 follows the last state, in both
        // directions.
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("lastOpen");
        QTest::addColumn<bool>("opened");
        QTest::newRow("closed even when it was open") << 0 << true << false;
        QTest::newRow("open even when it was closed") << 1 << false << true;
        QTest::newRow("restored open") << 2 << true << true;
        QTest::newRow("restored closed") << 2 << false << false;
    }

    void theStartupRuleOpensOrRestoresTheSideBar()
    {
        QFETCH(int, rule);
        QFETCH(bool, lastOpen);
        QFETCH(bool, opened);
        sceneSettings().setValue("itemUIShowInspectorOnStartup", rule);
        SceneTest t;
        // Tells the controller the state of the last session before initInspector() weighs it
        // against the rule.
        t.controller().inspectorStatusChanged(lastOpen);

        t.controller().initInspector();

        QCOMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.initSideBarRight"),
                 QStringList{QStringLiteral("mapLayoutItem.initSideBarRight(%1)").arg(opened ? "true" : "false")});
        QCOMPARE(t.controller().isInspectorExpanded(), opened);
    }

    void showHideAndToggleEndTheEditFirst()
    {
        SceneTest t;
        t.controller().showTaskInspector();
        QVERIFY(t.controller().isInspectorExpanded());
        t.controller().toggleTaskInspector();
        QVERIFY(!t.controller().isInspectorExpanded());
        t.controller().toggleTaskInspector();
        t.controller().hideTaskInspector();
        QVERIFY(!t.controller().isInspectorExpanded());
        // Four commands were given, namely show, toggle, toggle and hide, and each has to end a
        // library edit whether the bar opens or closes.
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.endMenuGridEdit").size(), 4);
    }

    void inspectorLoadsOneSelectedRowOnly()
    {
        sceneSettings().setValue("itemValueSelectionUIStyle", 1);
        SceneTest t;
        ActionModel *model = showList(t);
        QQuickItem *inspector = t.stage.item("mapExtInspector");
        click(t, model, "a");
        // Shift extends from a to b. Two rows have no common set of values to show, so the
        // inspector is not filled, though the picker style from the settings still reaches it.
        click(t, model, "b", kShift);

        t.controller().loadInspectorValues();
        QVERIFY(!nodeCalls(inspector).contains("initUIFromValues()"));
        QVERIFY(inspector->property("useInPlacePickers").toBool());

        click(t, model, "b");
        t.controller().loadInspectorValues();
        QVERIFY(nodeCalls(inspector).contains("initUIFromValues()"));
        QCOMPARE(inspector->property("itemUID").toString(), QStringLiteral("b"));
        QCOMPARE(inspector->property("contextPillCount").toInt(), 0);
        // Once for the two rows and once for the single one: the layout is asked to load in both
        // cases, and just the filling depends on the selection.
        QVERIFY(callsStartingWith(t.stage.calls(), "mapLayoutItem.loadInspector").size() >= 2);
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void noteInspectorOfATaskSelectsItOnlyWithoutASingleSelection()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        QSignalSpy requests(&c, &AIActionMapWidget::showCommentInspectorRequested);
        click(t, model, "a");

        // A single selected task stays selected even though the note asked for belongs to another.
        // The request follows later and names b, not the selected a.
        c.showCommentInspectorForItem("b");
        QCOMPARE(c.currentUID(), QStringLiteral("a"));
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.first().first().toString(), QStringLiteral("b"));

        // Extends from a to c, so three rows are selected. With no single selection to keep, the
        // command selects b alone.
        click(t, model, "c", kShift);
        c.showCommentInspectorForItem("b");
        QCOMPARE(selectedUIDs(c), QStringList{"b"});
        QTRY_COMPARE(requests.size(), 2);
    }

    void noteInspectorsOfProjectsAndContextsNeedAUID()
    {
        SceneTest t;
        QSignalSpy projects(&t.controller(), &AIActionMapWidget::showCommentInspectorForProjectRequested);
        QSignalSpy contexts(&t.controller(), &AIActionMapWidget::showCommentInspectorForContextRequested);

        // The empty uid sends nothing, while C1 is passed on although the test database holds no
        // such context. A uid is needed, but it is not looked up.
        t.controller().showCommentInspectorForProject(QString());
        t.controller().showCommentInspectorForContext("C1");

        QCOMPARE(projects.size(), 0);
        QCOMPARE(contexts.size(), 1);
    }

    void theInspectorIsNotExpandedBeforeSetUp()
    {
        // Made without a scene, so there are no items to ask. The queries must answer false here,
        // since a binding or menu can call them before the scene is set up.
        AIActionMapWidget controller;
        QVERIFY(!controller.isInspectorExpanded());
        QVERIFY(!controller.isEditing());
        QVERIFY(!controller.hasSelectedText());
    }
};

// Supplies a main() with a GUI application object, without which the clipboard and the Quick items
// could not be used. The include after it brings in the meta-object code, which a Q_OBJECT class
// declared in a .cpp file needs.
QTEST_MAIN(TestSceneKeys)
#include "tst_scenekeys.moc"
