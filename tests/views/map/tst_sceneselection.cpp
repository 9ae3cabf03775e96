// Selection and the current item, and held note edits, driven the way the
// node documents and the inspectors drive them.

#include "platform/scripteddialogservice.h"
#include "tests/views/map/scenetestfixture.h"

#include <QItemSelectionModel>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {
const QString kProject = QStringLiteral("P1");
// The controller takes modifiers as a plain int, so the Qt flags are converted once here.
const int kControl = int(Qt::ControlModifier);
const int kShift = int(Qt::ShiftModifier);

// Gives the selection as sorted uids, so a test can compare it with a fixed list whatever order
// the rows were clicked in.
QStringList selectedUIDs(AIActionMapWidget &controller)
{
    QStringList uids;
    // selectedRows() lists a row only if all its columns are selected, and hands back its index in
    // the uid column, so data() is the uid itself.
    for (const QModelIndex &row : controller.selectionModel()->selectedRows(ActionModel::UIDColumn))
        uids << row.data().toString();
    uids.sort();
    return uids;
}

QString noteOf(TaskFixture &tasks, const QString &uid)
{
    QSqlQuery query(tasks.db);
    query.prepare(QStringLiteral("select comment, delegatedto from aiitems where uid=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
}

// Runs action when a document's signal arrives.
class Trigger : public QObject
{
    Q_OBJECT

public:
    // Must be set before the signal can arrive, since calling an empty std::function throws.
    std::function<void()> action;
    // Lets a test prove that the signal came at all; otherwise a check that nothing happened would
    // pass without the action having run.
    int fired = 0;

public slots:
    void fire()
    {
        ++fired;
        action();
    }
};

// The scene shows a selection change through 1 ms timers, and a 1 ms timer
// started after them fires after them: true once the ones asked so far ran.
bool pendingDisplaySyncsRan()
{
    // Context object of the timer: if the wait times out, its destruction cancels the callback,
    // which would otherwise write to a local variable that is gone.
    QObject marker;
    bool reached = false;
    QTimer::singleShot(1, &marker, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; });
}

// Counts the sync log rows. Tests take the number before and after a step, so an unwanted write
// shows even where the task's own fields are not compared.
int logRows(TaskFixture &tasks)
{
    return tasks.count(QStringLiteral("select count(*) from aisynclog"));
}
}

// Each test builds its own SceneTest, acts through the controller and then looks in up to three
// places: the selection model, the calls and properties recorded by the stage, and the database.
// Selection and held notes change within the call, whereas side bar and nodes follow through
// timers, so checks on those have to wait first.
class TestSceneSelection : public QObject
{
    Q_OBJECT

private:
    // Tasks a, b, c, d of P1 shown as a list.
    static ActionModel *showList(SceneTest &t)
    {
        // The project and its tasks have to be in the database before show() at the end. Tests
        // rely on the order a to d, for ranges, for the last uid after selecting all, and for a
        // being in the first row.
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        for (const char *uid : {"a", "b", "c", "d"})
            t.tasks.addTask(QString::fromLatin1(uid), kProject);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        return t.show(kProject, ListKind::Project, listOf(kProject));
    }

    // Looks the index up anew for each click, so a test may click again after the model has
    // rebuilt its rows. Zero modifiers stand for a plain click.
    static void click(SceneTest &t, ActionModel *model, const QString &uid, int modifiers = 0)
    {
        t.controller().changeSelectionByIndex(QString(), model->indexForUID(uid), modifiers);
    }

    // Each display pass leaves one such call, so the size of this list is the number of passes
    // since the calls were last cleared.
    static QStringList sideBarCounts(SceneTest &t)
    {
        return callsStartingWith(t.stage.calls(), QStringLiteral("mapSideBarRight.setSelectionCount"));
    }

private slots:
    // Runs before each test and each data row, so a setting stored by one row, such as autohide,
    // does not reach the next.
    void init() { resetSceneSettings(); }

    // Also runs after a failed test, so a scripted dialog service does not stay installed for the
    // tests that follow.
    void cleanup() { DialogService::setInstance(nullptr); }

    // --- selection ---

    void aPlainClickAfterDeselectAllStartsOverEvenWithControl()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "a");
        click(t, model, "b", kControl);
        QCOMPARE(selectedUIDs(t.controller()), (QStringList{"a", "b"}));

        t.controller().deselectAll();
        // Control would add c to whatever is still selected. Had deselectAll() left a or b behind,
        // the result would be more than c alone.
        click(t, model, "c", kControl);

        QCOMPARE(selectedUIDs(t.controller()), QStringList{"c"});
        QCOMPARE(t.controller().currentUID(), QStringLiteral("c"));
    }

    void controlClickRemovesASelectedRowAndTheSideBarCounts()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "a");
        click(t, model, "b", kControl);
        // Waits until the first change has reached the side bar and the node of b. Without this
        // the later wait for b to lose its mark could succeed merely because the mark had not been
        // set yet.
        QTRY_COMPARE(t.stage.item("mapSideBarRight")->property("selectionCount").toInt(), 2);
        QTRY_VERIFY(t.controller().nodeForUID("b")->property("isSelected").toBool());

        click(t, model, "b", kControl);

        QCOMPARE(selectedUIDs(t.controller()), QStringList{"a"});
        QTRY_COMPARE(t.stage.item("mapSideBarRight")->property("selectionCount").toInt(), 1);
        QTRY_VERIFY(!t.controller().nodeForUID("b")->property("isSelected").toBool());
        QVERIFY(nodeCalls(t.controller().nodeForUID("a")).contains("select(false)"));
    }

    // A selection change that leaves nothing selected hides the inspector
    // only while the autohide setting is on.
    void anEmptiedSelectionHidesTheInspectorWithAutohide_data()
    {
        // In both ways of emptying the selection the inspector stays open exactly when autohide is
        // 0.
        QTest::addColumn<int>("autohide");
        QTest::addColumn<bool>("switchList");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("control-click, autohide on") << 1 << false << false;
        QTest::newRow("control-click, autohide off") << 0 << false << true;
        QTest::newRow("list switch, autohide on") << 1 << true << false;
        QTest::newRow("list switch, autohide off") << 0 << true << true;
    }

    void anEmptiedSelectionHidesTheInspectorWithAutohide()
    {
        QFETCH(int, autohide);
        QFETCH(bool, switchList);
        QFETCH(bool, staysOpen);
        // Stored before the scene is created, so the controller finds the value from its start.
        sceneSettings().setValue(QStringLiteral("itemUIAutohideInspector"), autohide);
        SceneTest t;
        ActionModel *model = showList(t);
        // P2 gets no tasks, so switching to it leaves nothing that could be selected.
        t.tasks.addProject(QStringLiteral("P2"), QStringLiteral("Other"));
        click(t, model, "a");
        QTRY_COMPARE(t.stage.item("mapSideBarRight")->property("selectionCount").toInt(), 1);
        t.controller().showTaskInspector();
        QVERIFY(t.controller().isInspectorExpanded());

        if (switchList)
            t.show(QStringLiteral("P2"), ListKind::Project, listOf(QStringLiteral("P2")));
        else
            click(t, model, "a", kControl);

        // The rows that expect an open inspector need this wait most: checked at once, they would
        // pass before a delayed hiding had its chance to run.
        QVERIFY(pendingDisplaySyncsRan());
        QCOMPARE(t.stage.item("mapSideBarRight")->property("selectionCount").toInt(), 0);
        QCOMPARE(t.controller().isInspectorExpanded(), staysOpen);
    }

    void aClickBeforeTheRebuildOfAResetModelSelectsNothing_data()
    {
        // Names the call that gets the index in the test body. The look-up row is the one that
        // falls through to the last branch there.
        QTest::addColumn<QString>("handedTo");
        QTest::newRow("click") << "click";
        QTest::newRow("title edit") << "title edit";
        QTest::newRow("completion toggle") << "completion toggle";
        QTest::newRow("look-up of the task's new row") << "look-up";
    }

    // Between a model that built its rows anew and the rebuild it asks for,
    // no row is written, and the index a row still holds, handed back by
    // the row or read by the controller, reads no freed row: a click
    // selects nothing, an edit or a toggle writes nothing, and the new row
    // of the task finds no node.
    void aClickBeforeTheRebuildOfAResetModelSelectsNothing()
    {
        QFETCH(QString, handedTo);
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *node = c.nodeForUID("b");
        QVERIFY(node->property("itemModelIndex").value<QModelIndex>().isValid());
        // The signal is looked up by its text because the property belongs to a QML document and
        // has no C++ member to point to.
        QSignalSpy writes(node, SIGNAL(itemModelIndexChanged()));
        const int logged = logRows(t.tasks);

        model->reloadItems();

        // No write since the reset means the index read next is the one the node got before it,
        // which is what a real row would hand back.
        QVERIFY(writes.isEmpty());
        const QModelIndex held = node->property("itemModelIndex").value<QModelIndex>();
        if (handedTo == QLatin1String("click"))
            c.changeSelectionByIndex(QString(), held, 0);
        else if (handedTo == QLatin1String("title edit"))
            c.dataChangedByIndex(held, QString(), QStringLiteral("name"), QStringLiteral("Renamed"));
        else if (handedTo == QLatin1String("completion toggle"))
            c.toggleCompletedForIndex(held);
        else
            QCOMPARE(c.nodeForIndex(model->indexForUID(QStringLiteral("b"))), nullptr);
        // Lets the requested rebuild run too, so a selection that appeared only with the new nodes
        // would be caught.
        QVERIFY(pendingDisplaySyncsRan());
        QVERIFY(selectedUIDs(c).isEmpty());
        QCOMPARE(logRows(t.tasks), logged);
    }

    // The range runs from the current item to the clicked one: b current and d clicked gives b, c
    // and d. The current item stays at b while the last selected uid moves on to d, so the two
    // differ afterwards.
    void shiftClickSelectsTheNodeRange()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "b");

        click(t, model, "d", kShift);

        QCOMPARE(selectedUIDs(t.controller()), (QStringList{"b", "c", "d"}));
        QCOMPARE(t.controller().currentUID(), QStringLiteral("b"));
        QCOMPARE(t.controller().lastSelectionUID(), QStringLiteral("d"));
    }

    void shiftClickWithoutACurrentItemChangesNothing()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "b");
        // A rebuild without restore empties the selection; the last uid stays.
        t.controller().reloadTaskmap(false);
        // The click on b and the rebuild still have display updates under way. They must run
        // before the calls are cleared, or their side bar counts would be taken for an effect of
        // the shift-click.
        QVERIFY(pendingDisplaySyncsRan());
        t.stage.clearCalls();
        QSignalSpy changes(&t.controller(), &AIActionMapWidget::selectionChanged);

        click(t, model, "d", kShift);
        QVERIFY(pendingDisplaySyncsRan());

        QVERIFY(selectedUIDs(t.controller()).isEmpty());
        QVERIFY(changes.isEmpty());
        QVERIFY(sideBarCounts(t).isEmpty());
    }

    void syncRequestsDuringAPassFoldIntoOneMore()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        // Uses up the updates caused by showing the list, so the count below starts with the
        // click.
        QVERIFY(pendingDisplaySyncsRan());
        t.stage.item("mapSideBarRight")->setProperty("askTwiceDuringPass", true);
        t.stage.clearCalls();

        // Two passes are expected: one for the click, and a single further one for both requests
        // made during it. Without folding there would be three.
        click(t, model, "a");

        // Timers run late on a busy machine: wait for the second pass, then
        // make sure no third one follows.
        QTRY_COMPARE(sideBarCounts(t).size(), 2);
        QVERIFY(pendingDisplaySyncsRan());
        QCOMPARE(sideBarCounts(t).size(), 2);
    }

    void focusStaysOffTheAreaWhileAnItemIsSelected()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "a");
        // Drops what showing the list and clicking recorded, so a focus call found below can only
        // come from what follows.
        t.stage.clearCalls();

        t.controller().setFocus();
        QVERIFY(!t.stage.calls().contains("mapContainer.setFocus()"));

        t.controller().deselectAll();
        t.controller().setFocus();
        QVERIFY(t.stage.calls().contains("mapContainer.setFocus()"));
    }

    // Clicking an invalid index clears the selection. The spy starts after selectAll(), so its one
    // signal belongs to clearing all four rows together, and it carries an invalid index.
    void selectAllAndAClickOnNothing()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        t.controller().selectAll();
        QCOMPARE(t.controller().selectionCount(), 4);
        QCOMPARE(t.controller().lastSelectionUID(), QStringLiteral("d"));

        QSignalSpy changes(&t.controller(), &AIActionMapWidget::selectionChanged);
        t.controller().changeSelectionByIndex(QString(), QModelIndex(), 0);
        QCOMPARE(t.controller().selectionCount(), 0);
        QCOMPARE(changes.size(), 1);
        QVERIFY(!changes.first().first().value<QModelIndex>().isValid());
        Q_UNUSED(model)
    }

    // --- held notes ---

    void aHeldNoteIsWrittenOnceWhenAnotherTaskIsSelected()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        click(t, model, "a");
        // Taken after the first click, so the difference at the end covers only holding and saving
        // the note.
        const int before = logRows(t.tasks);

        t.controller().cachedCommentChangedByIndex(model->indexForUID("a"), "<p>typed</p>");
        QVERIFY(t.controller().taskNoteIsHeld());
        // Selecting b is what saves the note held for a. The checks below expect one new log row
        // and an untouched b, so the text must go to the task it was typed for, not to the one now
        // selected.
        click(t, model, "b");

        QCOMPARE(noteOf(t.tasks, "a"), QStringLiteral("<p>typed</p>|1"));
        QCOMPARE(logRows(t.tasks), before + 1);
        QVERIFY(!t.controller().taskNoteIsHeld());
        QCOMPARE(noteOf(t.tasks, "b"), QStringLiteral("|"));
    }

    void typingBackToTheStoredNoteHoldsNothing()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        // Sets the fields a saved note has, text and delegatedto 1, which is why the shared list
        // of empty tasks is not used here.
        t.tasks.addTask("a", kProject, {{"comment", "kept"}, {"delegatedto", "1"}});
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        // Read back through the model rather than written as "kept", so the comparison uses the
        // text in the form an editor would receive.
        const QString stored = model->indexForUID("a").sibling(model->indexForUID("a").row(), ActionModel::CommentColumn)
                                   .data(Qt::EditRole)
                                   .toString();

        t.controller().cachedCommentChangedByIndex(model->indexForUID("a"), stored);

        QVERIFY(!t.controller().taskNoteIsHeld());
    }

    void aNoteSentDuringARebuildIsDropped()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        // Declared after the scene and so destroyed before it, which also ends the connection
        // while the captured locals still exist.
        Trigger trigger;
        trigger.action = [&] { t.controller().cachedCommentChangedByIndex(model->indexForUID("a"), "late"); };
        // The scroll view's set-up runs inside the build.
        QObject::connect(t.stage.item("mapScrollView"), SIGNAL(buildingList()), &trigger, SLOT(fire()));

        t.controller().reloadTaskmap(false);

        // Checked without waiting, so the signal came within reloadTaskmap(). It also shows that
        // the note really was sent and then dropped.
        QCOMPARE(trigger.fired, 1);
        QVERIFY(!t.controller().taskNoteIsHeld());
    }

    void clearingWithTwoSelectedSelectsTheTaskFirst()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        // No answer is queued, as this test looks only at the selection and at the texts of the
        // question.
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        click(t, model, "a");
        click(t, model, "b", kControl);

        t.controller().clearCommentForItem("c");
        // The question may open after the call has returned, hence the wait.
        QTRY_COMPARE(dialogs->shownMessages.size(), 1);

        QCOMPARE(selectedUIDs(t.controller()), QStringList{"c"});
        QCOMPARE(dialogs->shownMessages.first().windowTitle, QStringLiteral("Clear comment"));
        QCOMPARE(dialogs->shownMessages.first().confirmButton, QStringLiteral("Clear comment"));
    }

    void clearingANoteAsksFirstAndOnlyAWritableTask_data()
    {
        // The answer 1 confirms and 0 cancels. The task starts without delegatedto, so
        // "<p>kept</p>|" means untouched, and "|1" means the empty note was written by the
        // controller.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QString>("note");
        QTest::newRow("confirmed") << false << 1 << 1 << "|1";
        QTest::newRow("cancelled") << false << 0 << 1 << "<p>kept</p>|";
        QTest::newRow("read-only") << true << 1 << 0 << "<p>kept</p>|";
    }

    void clearingANoteAsksFirstAndOnlyAWritableTask()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, answer);
        QFETCH(int, dialogs);
        QFETCH(QString, note);
        SceneTest t;
        // A project shared with this user for reading, or an own one.
        const QString project = readOnly ? QStringLiteral("S1") : kProject;
        if (readOnly)
            t.tasks.addJoinedProject(project);
        else
            t.tasks.addProject(project, QStringLiteral("Project"));
        t.tasks.addTask("s", project, {{"comment", "<p>kept</p>"}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        // The list controller marks a shared project's own list read-only.
        t.controller().setReadOnly(readOnly);
        ActionModel *model = t.show(project, ListKind::Project, listOf(project));
        QVERIFY(model->indexForUID("s").isValid());
        auto *dialogService = new ScriptedDialogService;
        // Queued for the read-only row as well: a question asked there by mistake would be
        // confirmed and the note lost, which the checks would show.
        dialogService->messageAnswers.enqueue(answer);
        DialogService::setInstance(dialogService);
        const int rows = logRows(t.tasks);

        t.controller().clearCommentForItem("s");
        QVERIFY(pendingDisplaySyncsRan());

        QCOMPARE(dialogService->shownMessages.size(), dialogs);
        QCOMPARE(noteOf(t.tasks, "s"), note);
        // The log may grow only in the confirmed row, the one whose expected note is "|1".
        QCOMPARE(logRows(t.tasks) > rows, note == QLatin1String("|1"));
    }

    void aRefusedWriteKeepsTheNoteHeld()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        QSqlQuery trigger(t.tasks.db);
        // Makes the database itself reject the update, but only for this exact text, so the other
        // updates of the test still work.
        QVERIFY(trigger.exec(QStringLiteral("create trigger refuse before update on aiitems "
                                            "when new.comment = 'refused' begin select raise(abort, 'no'); end")));

        t.controller().cachedCommentChangedByIndex(model->indexForUID("a"), "refused");
        t.controller().saveCachedUpdate();

        // After the failed update the text exists nowhere but in the controller, so it has to stay
        // held or the typing would be lost.
        QVERIFY(t.controller().taskNoteIsHeld());
        QCOMPARE(noteOf(t.tasks, "a"), QStringLiteral("|"));
    }

    void aNoteHeldFromAnotherModelsRowGoesToThatTask()
    {
        SceneTest t;
        ActionModel *shown = showList(t);
        t.tasks.addProject("P2", "Other");
        t.tasks.addTask("x", "P2");
        ActionModel *panel = t.model(listOf("P2"));
        // Makes sure x has the same row number in its model as a has in the shown one. Saving by
        // row number alone would then write to a, and the test could tell.
        QCOMPARE(panel->index(0, 0).row(), shown->indexForUID("a").row());

        t.controller().cachedCommentChangedByIndex(panel->index(0, 0), "<p>panel</p>");
        // The shown list is rebuilt in between.
        shown->reloadItems();
        t.controller().saveCachedUpdate();

        QCOMPARE(noteOf(t.tasks, "x"), QStringLiteral("<p>panel</p>|1"));
        QCOMPARE(noteOf(t.tasks, "a"), QStringLiteral("|"));
        QVERIFY(!t.controller().taskNoteIsHeld());
    }
};

// The generated file has to be included below because Trigger and TestSceneSelection declare
// Q_OBJECT in this source file, not in a header.
QTEST_MAIN(TestSceneSelection)
#include "tst_sceneselection.moc"
