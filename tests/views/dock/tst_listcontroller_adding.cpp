// Adding tasks through the list controller: the new-task command in each
// kind of list, quick add, items shared by the system and the add links of
// the URL scheme, with the rows, change-log rows and signals they leave.

#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "platform/scripteddialogservice.h"
#include "tests/views/dock/addingfixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
using Scene = AIActionMapWidget;
// Uid of the project where most of these tests expect new tasks to be filed when the list shown is
// a perspective or a context and not a project of its own. The tests compare it with the stored
// aiprojects_uid.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDuration = QStringLiteral("INTERNAL REVIEW DURATION");



// Matches on change type, table and uid, so for a task X1 the entry looked for is
// INSERT|aiitems|X1. It says nothing about how often the change was logged or in what order.
bool loggedAs(ListControllerTest &t, const QString &changetype, const QString &uid)
{
    return t.tasks.logRows().contains(changetype + QStringLiteral("|aiitems|") + uid);
}

// Project uids are longer than eight characters; a shorter one is no
// project for the add levels.
const QString kLongProject = QStringLiteral("PROJECT-GARDEN");

// L1 with L4 below it and L2 in a project of a real uid's length.
void addNestedProject(ListControllerTest &t)
{
    // At 14 characters this uid is past the eight-character limit, so the add levels apply to it.
    t.tasks.addProject(kLongProject, QStringLiteral("Garden"));
    t.tasks.addTask(QStringLiteral("L1"), kLongProject);
    t.tasks.addTask(QStringLiteral("L2"), kLongProject);
    // L4 sits below L1 so that each add level has its own expected parent when L4 is current: L4
    // itself for level 0, L1 for level 1 and none for level 2.
    t.tasks.addTask(QStringLiteral("L4"), kLongProject, {{"super_uid", "L1"}});
}

}

// Test bodies build their own fixture on the stack, pick a list with choose() and attach
// EmittedSignals or a QSignalSpy only after that, so the signals caused by choosing the list are
// not counted. They then add a task and compare the stored fields, the log and the signals. Keep
// this order in new tests, because the signal lists are compared whole and in sequence.
class TestListControllerAdding : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs init() before every data row, so a setting stored by one row, such as
        // displayTaskListAddTaskBehaviour, does not reach the next.
        clearSettings();
        // A new service for every row lets a test expect exactly one shown message, or none,
        // without subtracting those of earlier rows.
        DialogService::setInstance(m_dialogs = new ScriptedDialogService);
    }
    // Runs after every row, also when a check has failed and the test returned early, so no
    // scripted service stays installed beyond its row.
    void cleanup() { DialogService::setInstance(nullptr); }

    // --- the new-task command by the list shown ---

    void datePerspectiveFilesInTheInboxAtNine()
    {
        ListControllerTest t;
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        // Read before the task is added, so the expected day is the one selected when the command
        // runs.
        const QDate lastDay = t.scene().getEndDateTimeForDayPickerSelection().date();
        EmittedSignals emitted(t.list);

        // The second argument is the add level, with -1 meaning none is given, and the third asks
        // for the editor to open. addLevelsInAProject() covers the levels.
        const QString uid = t.list->addNewItem(-1, -1, false);

        QVERIFY(!uid.isEmpty());
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), kInbox);
        QCOMPARE(taskField(t, uid, "review_dt"), stored(QDateTime(lastDay, QTime(9, 0))));
        // In a zone with a half-hour offset the stored UTC time keeps its minutes.
        const int offset = QDateTime(lastDay, QTime(9, 0)).offsetFromUtc();
        // Characters 11 to 18 of the stored text are the time, after ten for the date and one
        // separator. In a zone at +05:30 the offset is 19800 seconds, so 09:00 becomes 03:30:00.
        // QTime wraps at midnight, so +10:00 gives 23:00:00; the change of day is covered by the
        // comparison above.
        QCOMPARE(taskField(t, uid, "review_dt").mid(11, 8),
                 QTime(9, 0).addSecs(-offset).toString(QStringLiteral("HH:mm:ss")));
        // NEW stands for the uid passed to lines(), which is generated and can't be written into
        // the expectation. The second part of count is empty here, while the perspectives in
        // perspectivePresets() report the Inbox.
        QCOMPARE(emitted.lines(uid), (QStringList{"count(NEW,)", "firstRun"}));
        // Both entries are required: the new row as an INSERT and a change to it as an UPDATE.
        QVERIFY(loggedAs(t, "INSERT", uid) && loggedAs(t, "UPDATE", uid));
    }

    void datePerspectiveOpensTheEditorOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("autoEdit");
        QTest::newRow("editing asked") << true;
        QTest::newRow("plain") << false;
    }

    // Needs the staged list, because the request to edit is seen as a call recorded on the task's
    // item in the view.
    void datePerspectiveOpensTheEditorOnlyWhenAsked()
    {
        QFETCH(bool, autoEdit);
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        const QString uid = t.list->addNewItem(-1, -1, autoEdit);
        // Without an item for the task, the checks on its recorded calls would have nothing to
        // read.
        QVERIFY(t.node(uid));
        if (autoEdit) {
            // The editor opens after a delay, so the call is polled for instead of being expected
            // as soon as addNewItem() returns.
            QTRY_VERIFY(nodeCallsContain(t.node(uid), "startEdit()"));
        } else {
            // Past the delays after which the editor would have opened.
            QTest::qWait(300);
            // nodeCallsContain() returns false for a null item, so the negated check below would
            // pass if the item had vanished during the wait. This line rules that out.
            QVERIFY(t.node(uid));
            QVERIFY(!nodeCallsContain(t.node(uid), "startEdit()"));
        }
        // Holds for both rows: this command edits in the list, if at all, and leaves the
        // inspector's title to addPlain().
        QVERIFY(!t.windowCalls().contains("mapExtInspector.editTitle()"));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // The counterpart of the test above: addPlain() puts the inspector's title into editing and
    // must leave the item in the list alone.
    void addPlainOpensTheInspectorTitle()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.choose(QStringLiteral("P1"));
        // The title is only put into editing where the inspector shows.
        t.scene().showTaskInspector();
        t.list->addPlain();
        QTRY_VERIFY(t.windowCalls().contains("mapExtInspector.editTitle()"));
        // The call above is not used for a uid, so the task is found as the newest one in the
        // database.
        const QString uid = newestTaskUID(t.tasks);
        QVERIFY(t.node(uid));
        // Gives a delayed startEdit() time to arrive before its absence is checked.
        QTest::qWait(150);
        QVERIFY(!nodeCallsContain(t.node(uid), "startEdit()"));
    }

    void perspectivePresets_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("flagged") << "INTERNAL REVIEW FLAGGED" << "flagged" << "1";
        QTest::newRow("important") << "INTERNAL REVIEW IMPORTANT" << "flagged" << "1";
        QTest::newRow("urgent") << "INTERNAL REVIEW URGENT" << "flagged" << "2";
        // The value 3 combines 1 for important and 2 for urgent, so both marks fit in the one
        // column.
        QTest::newRow("urgent and important") << "INTERNAL REVIEW URGENT AND IMPORTANT" << "flagged" << "3";
        QTest::newRow("priority") << "INTERNAL REVIEW PRIORITY" << "priority" << "3";
        // The control row: a perspective without a preset leaves 0, which shows that the values
        // above come from the list chosen.
        QTest::newRow("everything marks nothing") << "INTERNAL REVIEW EVERYTHING" << "flagged" << "0";
    }

    // The column is part of the data because priority is stored apart from the flags. The expected
    // value is compared as text, the way taskField() returns it.
    void perspectivePresets()
    {
        QFETCH(QString, list);
        QFETCH(QString, column);
        QFETCH(QString, value);
        ListControllerTest t;
        t.choose(list);
        EmittedSignals emitted(t.list);

        const QString uid = t.list->addNewItem(-1, -1, true);

        QCOMPARE(taskField(t, uid, column), value);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), kInbox);
        QCOMPARE(emitted.lines(uid), (QStringList{"count(NEW,GLOBAL INBOX)", "firstRun"}));
    }

    void durationPerspectiveGivesTheBarsDuration_data()
    {
        QTest::addColumn<int>("bar");
        QTest::newRow("no bar selected") << -1;
        QTest::newRow("second bar") << 1;
    }

    // The expected duration is read from the bars on show, so the test does not depend on how long
    // each bar is. With no bar selected, shown as -1, the task gets 0.
    void durationPerspectiveGivesTheBarsDuration()
    {
        QFETCH(int, bar);
        ListControllerTest t;
        t.choose(kDuration);
        // The model may change to the chosen perspective after choose() has returned, so this
        // waits until it reports the new uid before a bar is selected.
        QTRY_COMPARE(t.list->model()->currentProjectUID(), kDuration);
        t.scene().setPickerbarSelection(bar);
        // The second bar has index 1, and the end of its range becomes the task's duration. The
        // list must hold at least two entries, since at() does not accept an index out of range.
        const QString expected =
            bar < 0 ? QStringLiteral("0")
                    : QString::number(t.scene().durationBarList()->entries().at(bar)->durationEnd());

        const QString uid = t.list->addNewItem(-1, -1, false);

        QCOMPARE(taskField(t, uid, "duration"), expected);
        // The value for dropping a task on this view has to agree with the one given to a new
        // task.
        QCOMPARE(t.list->dropDurationForCurrentView(), expected);
    }

    void addLevelsInAProject_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("parent");  // "-" when nothing is added
        // The setting differs from the level on purpose: had the setting 2 been used, the parent
        // would be empty and not L4. The two rows after it are built the same way.
        QTest::newRow("0 below the current task") << kLongProject << 0 << 2 << "L4";
        QTest::newRow("1 next to it") << kLongProject << 1 << 2 << "L1";
        QTest::newRow("2 at the section's top") << kLongProject << 2 << 0 << "";
        // With setting 0 a fallback would put the task below L4, so this row shows that an unknown
        // level is not replaced by the setting.
        QTest::newRow("9 adds nothing") << kLongProject << 9 << 0 << "-";
        // Level -1 hands the choice to the setting; 1 then means next to L4, so the parent is L1.
        QTest::newRow("setting 1 when no level is given") << kLongProject << -1 << 1 << "L1";
        QTest::newRow("setting outside 0 to 2 adds nothing") << kLongProject << -1 << 5 << "-";
        // A uid of eight characters or fewer is treated as no project.
        QTest::newRow("short uid takes no level") << "P1" << 0 << 0 << "";
    }

    void addLevelsInAProject()
    {
        QFETCH(QString, list);
        QFETCH(int, level);
        QFETCH(int, setting);
        QFETCH(QString, parent);
        // Stored before the fixture is built, so the value is in place whenever the controller
        // reads it.
        storeSettings({{"displayTaskListAddTaskBehaviour", setting}});
        ListControllerTest t;
        addNestedProject(t);
        // Gives the short project a nested current task too. An empty parent for the new task then
        // can't be mistaken for level 0, which would give T4, or level 1, which would give T1.
        t.tasks.addTask(QStringLiteral("T4"), QStringLiteral("P1"), {{"super_uid", "T1"}});
        t.choose(list);
        makeCurrent(t, list == kLongProject ? QStringLiteral("L4") : QStringLiteral("T4"));
        const int before = t.tasks.count(QStringLiteral("select count(*) from aiitems"));
        EmittedSignals emitted(t.list);

        // The level goes in unchanged, -1 included, and the current task set above is the point it
        // is measured from.
        const QString uid = t.list->addNewItem(1, level, false);

        if (parent == QLatin1String("-")) {
            QCOMPARE(uid, QString());
            QCOMPARE(t.tasks.count(QStringLiteral("select count(*) from aiitems")), before);
            // Both signals are sent even when nothing is added, with empty arguments, so a
            // receiver can't take them as proof of a new task.
            QCOMPARE(emitted.lines(), (QStringList{"count(,)", "firstRun"}));
            return;
        }
        QCOMPARE(taskField(t, uid, "super_uid"), parent);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), list);
        QCOMPARE(emitted.lines(uid), QStringList({"count(NEW," + list + ")", "firstRun"}));
        // The new row must be in the model as soon as the call returns; there is no wait here.
        QVERIFY(t.list->model()->indexForUID(uid).isValid());
    }

    // The lane comes from the selected task: T2 is put into it first, then the view becomes a
    // kanban and T2 is selected. The new task is given neither lane nor project by the caller.
    void kanbanAddsIntoTheCurrentTasksLane()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        const QString lane = t.list->model()->addNewSwimLaneForProject(QStringLiteral("Doing"), QStringLiteral("P1"));
        QVERIFY(t.list->model()->setSwimLaneForTaskUID(lane, QStringLiteral("T2")));
        t.scene().setMapStyle(ViewStyle::Kanban, false);
        // Selected after the change of view, so T2 is the current task in the kanban when the
        // command runs.
        t.scene().changeSelectionByIndex(QString(), t.list->model()->indexForUID(QStringLiteral("T2")), 0);

        const QString uid = t.list->addNewItem(-1, -1, false);

        QVERIFY(!uid.isEmpty());
        QCOMPARE(t.list->model()->getSwimLaneUIDForTaskUID(uid), lane);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P1"));
    }

    void inboxWithoutCurrentTaskAddsWithoutAnchor()
    {
        ListControllerTest t;
        // Puts a task in the list that could wrongly serve as an anchor. None is made current, so
        // the new task must have no parent.
        t.tasks.addTask(QStringLiteral("I1"), kInbox);
        t.choose(kInbox);
        EmittedSignals emitted(t.list);

        const QString uid = t.list->addNewItem(-1, -1, false);

        QCOMPARE(taskField(t, uid, "aiprojects_uid"), kInbox);
        QCOMPARE(taskField(t, uid, "super_uid"), QString());
        QCOMPARE(emitted.lines(uid), (QStringList{"count(NEW,GLOBAL INBOX)", "firstRun"}));
    }

    // A context is not a project, so the task is filed in the Inbox and linked to C1. The context
    // signal comes last, after the two signals that other lists send as well.
    void contextListLinksTheContextAndCountsIt()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("C1"), ListKind::Context);
        EmittedSignals emitted(t.list);

        const QString uid = t.list->addNewItem(-1, -1, false);

        QVERIFY(t.list->model()->getContextUIDListForItemUID(uid, QStringLiteral("ALL")).contains("C1"));
        QCOMPARE(emitted.lines(uid), (QStringList{"count(NEW,GLOBAL INBOX)", "firstRun", "context(C1)"}));
    }

    void newSubitemIsAnActionBelowTheCurrentTask()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        makeCurrent(t, QStringLiteral("T2"));
        EmittedSignals emitted(t.list);
        // Called by name through the meta-object, which returns false if no such method can be
        // invoked, so a renamed method fails here and not at compile time. Caller and list share a
        // thread, so the task exists once the call returns.
        QVERIFY(QMetaObject::invokeMethod(t.list, "addNewSubitem"));
        const QString uid = newestTaskUID(t.tasks);
        QCOMPARE(taskField(t, uid, "super_uid"), QStringLiteral("T2"));
        QCOMPARE(taskField(t, uid, "task_type"), QStringLiteral("0"));
        // Unlike addNewItem(), the subitem command sends no firstRun.
        QCOMPARE(emitted.lines(), QStringList{"count(,)"});
    }

    // --- quick add ---

    void quickListAddsOneTaskPerLineAndReloadsOnce()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P2"));
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        EmittedSignals emitted(t.list);

        // The empty middle line must not become a task, so three lines of text give two tasks.
        t.list->addNewQuickList(QStringLiteral("P2"), QStringLiteral("Call Ann\n\nWrite Bob"));

        // Ordering by rowid shows the tasks in the order they were inserted: the fixture's T3
        // first, then the lines in the order of the text.
        QCOMPARE(t.tasks.rows(QStringLiteral("select name from aiitems where aiprojects_uid='P2' order by rowid")),
                 (QStringList{"T3", "Call Ann", "Write Bob"}));
        // One reload for the whole text, however many tasks it makes. The spy was attached after
        // choose(), whose own model change is therefore not included.
        QCOMPARE(models.count(), 1);
        QCOMPARE(emitted.lines(), (QStringList{"count(,GLOBAL INBOX)", "firstRun"}));
        // value(0) gives an empty uid when no task has this name, so a missing task fails the
        // check instead of reading past the end of the list.
        QVERIFY(loggedAs(t, "INSERT", tasksNamed(t, "Write Bob").value(0)));
    }

    // Empty text must leave no trace at all: no row, no reload of the model and no signal.
    void quickListWithEmptyTextDoesNothing()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P2"));
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        EmittedSignals emitted(t.list);
        const int before = t.tasks.count(QStringLiteral("select count(*) from aiitems"));
        t.list->addNewQuickList(QStringLiteral("P2"), QString());
        QCOMPARE(t.tasks.count(QStringLiteral("select count(*) from aiitems")), before);
        QCOMPARE(models.count(), 0);
        QVERIFY(emitted.lines().isEmpty());
    }

    void quickListTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("someday files in the Inbox without presets") << "INTERNAL REVIEW SOMEDAY" << "flagged"
                                                                    << "0";
        QTest::newRow("flagged") << "INTERNAL REVIEW FLAGGED" << "flagged" << "1";
        QTest::newRow("urgent and important") << "INTERNAL REVIEW URGENT AND IMPORTANT" << "flagged" << "3";
        QTest::newRow("priority") << "INTERNAL REVIEW PRIORITY" << "priority" << "3";
    }

    // No list is chosen here, so the presets can only follow from the target passed in. Both lines
    // are checked, because a preset has to reach every task of the text and not just the first.
    void quickListTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, column);
        QFETCH(QString, value);
        ListControllerTest t;
        t.list->addNewQuickList(target, QStringLiteral("One\nTwo"));
        for (const QString &name : {QStringLiteral("One"), QStringLiteral("Two")}) {
            const QString uid = tasksNamed(t, name).value(0);
            QCOMPARE(taskField(t, uid, "aiprojects_uid"), kInbox);
            QCOMPARE(taskField(t, uid, column), value);
            // None of these targets is a date perspective, so no date may be set;
            // quickListInNextStepsTakesTheDropDate() covers the one that sets it.
            QCOMPARE(taskField(t, uid, "review_dt"), QString());
        }
    }

    void quickListInNextStepsTakesTheDropDate()
    {
        ListControllerTest t;
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        t.list->addNewQuickList(kNextSteps, QStringLiteral("Dated"));
        const QString uid = tasksNamed(t, "Dated").value(0);
        // The date is the one the view gives to a dropped task, which is why the perspective is
        // chosen and its model awaited before adding.
        QCOMPARE(taskField(t, uid, "review_dt"), stored(t.list->dropDateForCurrentView()));
        QVERIFY(loggedAs(t, "UPDATE", uid));
    }

    void quickTaskTakesTheQuickAddContexts()
    {
        ListControllerTest t;
        // Contexts picked for quick add are linked to the placeholder item QUICK ADD TEMP until
        // there is a task. The new task must end up linked to the same ones.
        t.tasks.insert("aiitemcontext", {{"uid", "Q@C1"}, {"itemuid", "QUICK ADD TEMP"}, {"contextuid", "C1"},
                                         {"deleted_flag", 0}});
        t.choose(QStringLiteral("P2"));
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        EmittedSignals emitted(t.list);

        const QString uid = t.list->addNewQuickTask(QStringLiteral("INTERNAL REVIEW FLAGGED"), QStringLiteral("Pay"),
                                                    QStringLiteral("<b>bill</b>"), QString(), QString(), QString());

        QCOMPARE(taskField(t, uid, "aiprojects_uid"), kInbox);
        QCOMPARE(taskField(t, uid, "comment"), QStringLiteral("<b>bill</b>"));
        // The value 1 goes with a note stored as HTML, as in the richText column of
        // urlAddForms_data().
        QCOMPARE(taskField(t, uid, "delegatedto"), QStringLiteral("1"));
        QCOMPARE(t.list->model()->getContextUIDListForItemUID(uid, QString()), QStringList{"C1"});
        QCOMPARE(models.count(), 1);
        QCOMPARE(emitted.lines(), (QStringList{"count(,GLOBAL INBOX)", "firstRun", "context(C1)"}));
    }

    void quickTaskInTheDurationPerspective()
    {
        ListControllerTest t;
        t.choose(kDuration);
        QTRY_COMPARE(t.list->model()->currentProjectUID(), kDuration);
        const QString uid = t.list->addNewQuickTask(kDuration, QStringLiteral("Short"));
        QCOMPARE(taskField(t, uid, "duration"), t.list->dropDurationForCurrentView());
        // Two empty texts would be equal as well, so the comparison above proves a duration only
        // together with this check.
        QVERIFY(!taskField(t, uid, "duration").isEmpty());
    }

    // --- items shared by the system ---

    void sharedItemIntoTheShownList()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P2"));
        EmittedSignals emitted(t.list);
        t.list->addItemByOSService(QStringLiteral("Shared"), QStringLiteral("from a friend"), QStringLiteral("P2"));
        const QString uid = tasksNamed(t, "Shared").value(0);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(taskField(t, uid, "comment"), QStringLiteral("from a friend"));
        QVERIFY(loggedAs(t, "UPDATE", uid));
        // The list shown contains the new task, so it is selected first and the count signal names
        // the list. The next test has neither.
        QCOMPARE(emitted.lines(uid), (QStringList{"selection(NEW,1,0)", "count(,P2)"}));
    }

    void sharedItemIntoAnotherListLogsItsNote()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        EmittedSignals emitted(t.list);
        // P2 is not the list shown, so the task and its note have to be stored and logged without
        // a row in the current model.
        t.list->addItemByOSService(QStringLiteral("Shared"), QStringLiteral("note text"), QStringLiteral("P2"));
        const QString uid = tasksNamed(t, "Shared").value(0);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(taskField(t, uid, "comment"), QStringLiteral("note text"));
        QVERIFY(loggedAs(t, "INSERT", uid) && loggedAs(t, "UPDATE", uid));
        QVERIFY(!t.list->model()->indexForUID(uid).isValid());
        // No selection is sent, since the task has no row to select.
        QCOMPARE(emitted.lines(), QStringList{"count(,GLOBAL INBOX)"});
    }

    void sharedItemForAReadOnlyProjectIsRefused()
    {
        ListControllerTest t;
        // A project joined this way is read-only for the user. The item must be refused with one
        // message, before any row is written or signal sent.
        t.tasks.addJoinedProject(QStringLiteral("S1"));
        t.choose(QStringLiteral("P1"));
        EmittedSignals emitted(t.list);
        t.list->addItemByOSService(QStringLiteral("Refused"), QString(), QStringLiteral("S1"));
        QVERIFY(tasksNamed(t, "Refused").isEmpty());
        QVERIFY(emitted.lines().isEmpty());
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Read Only Access"));
    }

    void sharedFileIsAttached_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("list shown") << true;
        QTest::newRow("other list") << false;
    }

    // The last argument turns the second text from a note into a file path. The comment must
    // therefore stay empty, and the file must appear as the single attachment, whether or not the
    // target list is shown.
    void sharedFileIsAttached()
    {
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the plan");
        // Closed before it is shared, so that the content has been written out when the attachment
        // is made.
        file.close();
        ListControllerTest t;
        t.choose(shown ? QStringLiteral("P2") : QStringLiteral("P1"));
        t.list->addItemByOSService(QStringLiteral("Plan"), path, QStringLiteral("P2"), 0, true);
        const QString uid = tasksNamed(t, "Plan").value(0);
        QCOMPARE(t.list->model()->getAttachmentCountForUID(uid), 1);
        QCOMPARE(taskField(t, uid, "comment"), QString());
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    // A failed attachment costs only the attachment: the task stays, and the user gets one message
    // with a detail text.
    void sharedFileThatCannotBeAttachedKeepsTheTask()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P2"));
        t.list->addItemByOSService(QStringLiteral("Lost"), QStringLiteral("/no/such/file.txt"), QStringLiteral("P2"),
                                   0, true);
        const QString uid = tasksNamed(t, "Lost").value(0);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(t.list->model()->getAttachmentCountForUID(uid), 0);
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Error adding attachment"));
        QVERIFY(!m_dialogs->shownMessages.first().informativeText.isEmpty());
        // The error has been reported in the message, so it must not remain in the model as its
        // last error.
        QCOMPARE(t.list->model()->lastErrorText(), QString());
    }

    // --- links of the URL scheme ---

    void urlAddForms_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("inboxShown");
        QTest::addColumn<QString>("name");  // empty: nothing is added
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("richText");
        const QString html = "tollibar:///add?name=Buy%20milk&note=%3Cb%3Efresh%3C%2Fb%3E&type=HTML";
        const QString hostileNote = "<p>x<img src=\"https://t.example/p.gif\" width=\"1\" height=\"1\">"
                                    "<a href=\"javascript:alert(1)\">y</a><script>z()</script></p>";
        // Encoded so that the quotes, slashes and equals signs of the markup travel as part of the
        // note's value and can't be read as part of the link.
        const QString hostile = QString::fromLatin1(QUrl::toPercentEncoding(hostileNote));
        // Every form is run with the Inbox shown and with another list shown, because the signals
        // differ while the stored task must not. The suffix keeps the row names distinct.
        for (bool shown : {true, false}) {
            const char *where = shown ? " (Inbox shown)" : " (other list)";
            QTest::addRow("first form, HTML%s", where) << html << shown << "Buy milk" << "<b>fresh</b>" << "1";
            QTest::addRow("first form, TEXT%s", where)
                << "tollibar:///add?name=Buy%20milk&note=%3Cb%3Efresh%3C%2Fb%3E&type=TEXT" << shown << "Buy milk"
                << "<b>fresh</b>" << "";
            QTest::addRow("first form, no type%s", where)
                << "tollibar:///add?name=Buy%20milk&note=%3Cb%3Efresh%3C%2Fb%3E" << shown << "Buy milk"
                << "<b>fresh</b>" << "";
            // In this form add is the host and the path is a single slash; in the first form the
            // host is empty and add is the path. The bytes C3 89 and C3 A9 are the UTF-8 forms of
            // the two accented letters.
            QTest::addRow("second form, UTF-8 name%s", where)
                << "tollibar://add/?name=%C3%89t%C3%A9" << shown << QString::fromUtf8("\xc3\x89t\xc3\xa9") << ""
                << "";
            // A plus is kept as a plus and not read as a space: %2B and a bare + both give +, and
            // %25 gives %, so 1%2B1+is%25 becomes 1+1+is%.
            QTest::addRow("plus and percent%s", where)
                << "tollibar:///add?name=1%2B1+is%25&note=a+b" << shown << "1+1+is%" << "a+b" << "";
            // Anyone can hand over a link: an HTML note is stored clean, a
            // plain one as it came.
            QTest::addRow("first form, hostile HTML%s", where)
                << "tollibar:///add?name=Pixel&type=HTML&note=" + hostile << shown << "Pixel"
                << "<p>x<img width=\"1\" height=\"1\"><a>y</a></p>" << "1";
            QTest::addRow("first form, hostile TEXT%s", where)
                << "tollibar:///add?name=Pixel&type=TEXT&note=" + hostile << shown << "Pixel" << hostileNote << "";
        }
        QTest::newRow("nothing after add?") << "tollibar:///add?" << false << "" << "" << "";
        QTest::newRow("another path") << "tollibar:///list?name=Other" << true << "" << "" << "";
        QTest::newRow("no name") << "tollibar:///add?note=lonely" << true << "" << "" << "";
        // Here the host is add but the path is empty, which is not one of the accepted forms, so
        // nothing is added.
        QTest::newRow("host form without slash") << "tollibar://add?name=Close" << false << "" << "" << "";
    }

    void urlAddForms()
    {
        QFETCH(QString, link);
        QFETCH(bool, inboxShown);
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(QString, richText);
        ListControllerTest t;
        t.choose(inboxShown ? kInbox : QStringLiteral("P1"));
        const int before = t.tasks.count(QStringLiteral("select count(*) from aiitems"));
        EmittedSignals emitted(t.list);

        t.list->addNewItem(QUrl(link), QString());

        if (name.isEmpty()) {
            // A link that is not accepted is dropped silently, without a task, a signal or a
            // message.
            QCOMPARE(t.tasks.count(QStringLiteral("select count(*) from aiitems")), before);
            QVERIFY(emitted.lines().isEmpty());
            QVERIFY(m_dialogs->shownMessages.isEmpty());
            return;
        }
        const QStringList uids = tasksNamed(t, name);
        QCOMPARE(uids.size(), 1);
        const QString uid = uids.first();
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), kInbox);
        QCOMPARE(taskField(t, uid, "comment"), note);
        QCOMPARE(taskField(t, uid, "delegatedto"), richText);
        QVERIFY(loggedAs(t, "INSERT", uid));
        // The note reaches other devices with the task.
        if (!note.isEmpty())
            QVERIFY(loggedAs(t, "UPDATE", uid));
        // With the Inbox shown the count comes first and then the selection of the new row, the
        // reverse of what addItemByOSService() sends. With another list shown there is only the
        // count, naming the Inbox.
        const QStringList expected = inboxShown ? QStringList{"count(,)", "selection(NEW,1,0)"}
                                                : QStringList{"count(,GLOBAL INBOX)"};
        QCOMPARE(emitted.lines(uid), expected);
    }

    // A link anyone can hand over: control characters are left out of what
    // is stored, on both engines, and the task is stored all the same.
    // An add link's texts lose their control characters; its title is one
    // line, while the note keeps its breaks, and the list shows the title
    // as stored.
    void controlCharactersAreLeftOutOfStoredTexts_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        // The rows are repeated for each database engine, as the engines may treat such characters
        // differently when storing a text.
        for (const QString &engine : TestDatabase::engines()) {
            engineRow(engine, "NUL") << "a%00b" << "ab" << "ab";
            engineRow(engine, "bell, escape and unit separator") << "a%07b%1Bc%1Fd" << "abcd" << "abcd";
            engineRow(engine, "tab") << "a%09b" << "a b" << "a\tb";
            engineRow(engine, "line feed") << "a%0Ab" << "a b" << "a\nb";
            // The pair counts as one break, so the title gets one space and not two, while the
            // note keeps both characters.
            engineRow(engine, "CR LF is one break") << "a%0D%0Ab" << "a b" << "a\r\nb";
            engineRow(engine, "lone CR") << "a%0Db" << "a b" << "a\rb";
            engineRow(engine, "next line, line and paragraph separators")
                << "a%C2%85b%E2%80%A8c%E2%80%A9d" << "a b c d" << QString::fromUtf8("a\u0085b\u2028c\u2029d");
            // DEL stays in the note, though the title loses it. The literal is split because a hex
            // escape takes in every hex digit that follows, and the b would otherwise become part
            // of it.
            engineRow(engine, "DEL left out of the title") << "a%7Fb" << "ab" << "a\x7f" "b";
            engineRow(engine, "a link from a report") << "Buy%0Amilk%09now" << "Buy milk now" << "Buy\nmilk\tnow";
        }
    }
    void controlCharactersAreLeftOutOfStoredTexts()
    {
        QFETCH(QString, engine);
        QFETCH(QString, encoded);
        QFETCH(QString, name);
        QFETCH(QString, note);
        ListControllerTest t(engine);
        t.choose(kInbox);
        // Both values go into one arg() call, which fills the markers in a single pass. With two
        // chained calls the second would search the text already inserted, where a code such as
        // %1B looks like the marker %1.
        t.list->addNewItem(QUrl(QStringLiteral("tollibar:///add?name=%1&note=%2").arg(encoded, encoded)), QString());
        const QStringList uids = tasksNamed(t, name);
        QCOMPARE(uids.size(), 1);
        QCOMPARE(taskField(t, uids.first(), "comment"), note);
        QVERIFY(loggedAs(t, "INSERT", uids.first()));
        const QModelIndex row = t.list->model()->indexForUID(uids.first());
        // Reads the name from the model's row and not from the database, so a title shown
        // differently from the stored one fails here.
        QCOMPARE(row.sibling(row.row(), ActionModel::NameColumn).data().toString(), name);
    }

    // An address of another scheme becomes a task in the list shown, here P1, and not in the
    // Inbox. It is named after the address unless a title is passed, and the address is kept as
    // its one attachment.
    void otherAddressBecomesATaskWithItsLink()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        EmittedSignals emitted(t.list);
        t.list->addNewItem(QUrl(QStringLiteral("https://example.org/page")), QString());
        const QString uid = newestTaskUID(t.tasks);
        QCOMPARE(taskField(t, uid, "name"), QStringLiteral("https://example.org/page"));
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P1"));
        QCOMPARE(t.list->model()->getAttachmentListForUID(uid, false).size(), 1);
        // The last selection value is 1 here, but 0 for an accepted add link.
        QCOMPARE(emitted.lines(uid), (QStringList{"count(,)", "selection(NEW,1,1)"}));

        t.list->addNewItem(QUrl(QStringLiteral("https://example.org/b")), QStringLiteral("Reading"));
        QCOMPARE(taskField(t, newestTaskUID(t.tasks), "name"), QStringLiteral("Reading"));
    }

private:
    // Reads the item's calls property, a list of the calls it has recorded, and looks for an exact
    // entry. A null item gives false, so a test for the absence of a call must check the item
    // separately.
    static bool nodeCallsContain(QQuickItem *node, const char *call)
    {
        return node && node->property("calls").toStringList().contains(QLatin1String(call));
    }

    // Kept to read the messages shown in the current row; init() points it to a new service each
    // time.
    ScriptedDialogService *m_dialogs = nullptr;
};

// Supplies main() with the application object that the views and timers need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestListControllerAdding)
#include "tst_listcontroller_adding.moc"
