// Item commands of the scene controller driven as the documents drive
// them: creating subtasks, projects, contexts and progress entries,
// completing and reopening tasks.

#include "tests/views/map/scenetestfixture.h"

#include "data/library/projectlistmodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/data/recordingdispatcher.h"
#include "views/undoredoobject.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {
// Some queries below spell this uid out as 'P1', so a different value here would make them look at
// no project at all.
const QString kProject = QStringLiteral("P1");
// Has the stored form of a date: 19 characters of date and time, a space and a 5-character offset,
// 25 in all. The tests that read a freshly written date check for the same length.
const QString kStoredDate = QStringLiteral("2026-01-05 08:00:00 +0000");

// A plain copy of one undo step, so a test can look at it after the signal has passed. UndoLog
// fills it by position, which ties the order of these fields to the list in its handler.
struct UndoRecord
{
    UndoRecordKind action = UndoRecordKind::Trash;
    QString uid;
    QString field;
    QVariant oldValue;
    QVariant newValue;
    // Depends on the command: invalid for a plain completion, a map from parent uid to former date
    // when a subtask is reopened along with its parent, the former project's uid for a move.
    QVariant extra;
};

// The undo records the controller stacks, copied as they come.
class UndoLog : public QObject
{
public:
    // Starts listening at construction, so a log must be created before the command it observes.
    // Being the connection's context object, it is disconnected when it goes away. The handler is
    // a lambda, so the class needs no Q_OBJECT.
    explicit UndoLog(AIActionMapWidget &controller)
    {
        // The values are read while the signal is being delivered; nothing here relies on the
        // record object living on afterwards.
        connect(&controller, &AIActionMapWidget::undoableActionTriggered, this, [this](UndoRedoObject *record) {
            records.append({record->action(), record->uid(), record->field(), record->oldValue(), record->newValue(),
                            record->extra()});
        });
    }
    QList<UndoRecord> records;
};

// An open task gives an empty string, because a null column turns into one. Callers therefore test
// isEmpty() for open and closed alike.
QString completedOf(TaskFixture &tasks, const QString &uid)
{
    return tasks.taskField(uid, QStringLiteral("completed_dt")).toString();
}

// The arguments of the main window's list request: type letter and uid.
QStringList listRequests(const QSignalSpy &spy)
{
    // One entry per emission, in order, such as "P P1" for a project or "C" and a uid for a
    // context. Comparing the whole list checks the number of requests as well as their content.
    QStringList requests;
    for (const QList<QVariant> &arguments : spy)
        requests << arguments.value(0).toString() + QLatin1Char(' ') + arguments.value(1).toString();
    return requests;
}
}

// Each test builds its own SceneTest, fills the database through the fixture, calls one or more
// controller commands and then reads the result back with SQL, so it is the stored state that
// counts and not just what the list shows. Commands that finish later through the event loop are
// waited for with the QTRY macros or a fixed wait.
class TestSceneCommands : public QObject
{
    Q_OBJECT

private:
    // Set anew by init() before each test and data row. Answers are queued in messageAnswers
    // before the command runs, and shownMessages tells afterwards what was asked.
    ScriptedDialogService *m_dialogs = nullptr;

    // Tasks a (with a1, which has a11), b and c of P1 shown as a list.
    static ActionModel *showTree(SceneTest &t, ViewStyle style = ViewStyle::Tree)
    {
        // The tasks are in the database before show() builds the list, so the returned model holds
        // them without a further reload.
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        t.tasks.addTask("a1", kProject, {{"super_uid", "a"}});
        // The third level matters: tests that complete, delete or move a with its subtasks, or a1
        // with its own, can tell whether the whole branch was reached or just the direct children.
        t.tasks.addTask("a11", kProject, {{"super_uid", "a1"}});
        t.tasks.addTask("b", kProject);
        t.tasks.addTask("c", kProject);
        t.controller().setMapStyle(style, false);
        // Lifts the controller's own read-only state, so that a refusal in a test built on this
        // tree comes from the project or task concerned.
        t.controller().setReadOnly(false);
        return t.show(kProject, ListKind::Project, listOf(kProject));
    }

    // With modifiers 0 the row replaces the selection; with the Control modifier it joins it.
    // Selecting a plainly and then b and c with Control leaves three rows selected.
    static void select(SceneTest &t, ActionModel *model, const QString &uid, int modifiers = 0)
    {
        t.controller().changeSelectionByIndex(QString(), model->indexForUID(uid), modifiers);
    }

private slots:
    void init()
    {
        // Settings outlive a single test, for instance the cloud account or a project's view
        // style, so each test starts from the reset state.
        resetSceneSettings();
        // Installed before the test body creates its scene. A new service for each run keeps
        // queued answers and recorded messages from reaching the next one; some tests leave an
        // answer unused.
        DialogService::setInstance(m_dialogs = new ScriptedDialogService);
    }

    // Qt Test runs this after each test and data row, also after a failed check. The scene is a
    // local of the test body, so it is already gone by then.
    void cleanup() { DialogService::setInstance(nullptr); }

    // --- creating ---

    void aSubtaskAddedInTheListKeepsItsParentSelected()
    {
        SceneTest t;
        ActionModel *model = showTree(t);
        // Created after the tree is set up, so the count of one further down belongs to the new
        // subtask alone.
        QSignalSpy invalidated(&t.controller(), &AIActionMapWidget::projectInvalidated);

        t.controller().addSubtaskForTask(kProject, "b", QStringLiteral("new step"));

        const QStringList made = t.tasks.rows("select uid from aiitems where super_uid='b'");
        QCOMPARE(made.size(), 1);
        QCOMPARE(t.tasks.taskField(made.first(), "name").toString(), QStringLiteral("new step"));
        QCOMPARE(invalidated.size(), 1);
        QVERIFY(model->indexForUID(made.first()).isValid());
        // The selection stays on the parent and does not jump to the new row, which lets several
        // subtasks be added one after the other.
        QCOMPARE(t.controller().currentUID(), QStringLiteral("b"));
    }

    void noSubtaskGoesUnderATaskOfAReadOnlySharedProject()
    {
        SceneTest t;
        showTree(t);
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1");

        t.controller().addSubtaskForTask("S1", "s", QStringLiteral("not here"));
        // Here the caller names the writable project P1 although the task lies in S1. The command
        // must still refuse, so the project passed in cannot be what decides.
        t.controller().addSubtaskForTask(kProject, "s", QStringLiteral("nor here"));

        QCOMPARE(t.tasks.count("select count(*) from aiitems where super_uid='s'"), 0);
    }

    void addProject_data()
    {
        // Tab 1 shows the projects and tab 2 the contexts.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("parent");
        QTest::newRow("sub-project of the selected project") << 1 << "P1" << "P1";
        // P1 is still the selected uid here, but with the contexts showing it must not become the
        // parent.
        QTest::newRow("contexts tab shown: top level") << 2 << "P1" << "";
        QTest::newRow("nothing selected: top level") << 1 << "" << "";
    }

    void addProject()
    {
        QFETCH(int, tab);
        QFETCH(QString, selected);
        QFETCH(QString, parent);
        SceneTest t;
        showTree(t);
        // P1 was written by the fixture directly, so the library's project model is read again to
        // know it before the command looks for a parent.
        t.controller().projectModel()->reloadProjects();
        t.controller().selectLibraryTab(tab);
        // Stands in for a click in the library: the property is set on the stage's menu item, from
        // which the selection is to be taken.
        t.stage.item("menu_content_")->setProperty("selectedUID", selected);
        QSignalSpy lists(&t.controller(),
                         qOverload<const QString &, const QString &>(&AIActionMapWidget::projectSelectionChanged));

        t.controller().addProject(0, true);

        // A top-level project may have a null super_uid; coalesce turns it into the empty string
        // the data rows expect.
        const QStringList made = t.tasks.rows("select uid, coalesce(super_uid, ''), name from aiprojects "
                                              "where name='untitled'");
        QCOMPARE(made.size(), 1);
        // Columns of a row are joined with '|'. A top-level project with uid u reads
        // "u||untitled", so section 0 is "u" and section 1 is empty.
        const QString uid = made.first().section('|', 0, 0);
        QCOMPARE(made.first().section('|', 1, 1), parent);
        // The row that starts on the contexts tab must end on the projects tab too, since the new
        // project could not be seen or renamed there.
        QCOMPARE(t.controller().selectedLibraryTab(), 1);
        QCOMPARE(listRequests(lists), QStringList{"P " + uid});
        QVERIFY(t.controller().projectModel()->indexForUID(uid).isValid());
        // The name goes into edit in the library.
        QTRY_VERIFY(t.stage.calls().contains("menu_content_.startEdit()"));
    }

    void aContextIsAddedShownAndSelected()
    {
        SceneTest t;
        showTree(t);
        // The signal is overloaded, so the two-string form has to be named for the spy.
        QSignalSpy lists(&t.controller(),
                         qOverload<const QString &, const QString &>(&AIActionMapWidget::projectSelectionChanged));

        t.controller().addContext(false);

        // Contexts keep their name in the subject column, unlike projects, which use name.
        const QStringList made = t.tasks.rows("select uid from aicontexts where subject='untitled'");
        QCOMPARE(made.size(), 1);
        QCOMPARE(t.controller().selectedLibraryTab(), 2);
        QCOMPARE(t.controller().currentProjectUID(), made.first());
        QCOMPARE(t.controller().currentProjectType(), ListKind::Context);
        QCOMPARE(listRequests(lists), QStringList{"C " + made.first()});
    }

    void aSubprojectForAnImportNeedsNoSelection()
    {
        SceneTest t;
        showTree(t);
        // An empty parent uid asks for a top-level project. The returned uid serves as the parent
        // of the next call, which is how a tree can be built without touching the selection.
        const QString top = t.controller().addSubprojectForProject(QString(), QStringLiteral("Imported"));
        const QString below = t.controller().addSubprojectForProject(top, QStringLiteral("Child"));

        // The uid is bound to the placeholder. The single expected entry is an empty string, which
        // differs from an empty list: the row has to exist.
        QCOMPARE(t.tasks.rows("select coalesce(super_uid, '') from aiprojects where uid=?", {top}), QStringList{""});
        QCOMPARE(t.tasks.rows("select super_uid from aiprojects where uid=?", {below}), QStringList{top});
    }

    void progressEntries_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("cloud account") << "me@example.org";
        QTest::newRow("no cloud account") << "";
    }

    void progressEntries()
    {
        QFETCH(QString, email);
        // Stored before the scene is built, so the account is there however early the controller
        // reads it.
        if (!email.isEmpty())
            sceneSettings().setValue("prefPrivateCloudEmail", email);
        SceneTest t;
        ActionModel *model = showTree(t);

        t.controller().addProgress("b", 40, QStringLiteral("half way"));

        QCOMPARE(t.tasks.rows("select coalesce(processedby, ''), results, progresspercent from aiitemprogress "
                              "where itemuid='b'"),
                 QStringList{email + "|half way|40"});
        // The percentage must also reach the row of the shown list. The test triggers no reload
        // itself, so the command has to see to it.
        QCOMPARE(model->data(model->indexForUID("b").siblingAtColumn(ActionModel::ProgressPercentColumn),
                             Qt::DisplayRole).toInt(),
                 40);
    }

    // A list across projects reaches a shared project's task too; only the
    // task's own project decides.
    void noProgressEntryForATaskOfAReadOnlyProjectInAPerspective()
    {
        SceneTest t;
        t.tasks.addJoinedProject(QStringLiteral("S1"));
        t.tasks.addProject(kProject, QStringLiteral("Own"));
        t.tasks.addTask(QStringLiteral("shared"), QStringLiteral("S1"));
        t.tasks.addTask(QStringLiteral("own"), kProject);
        // With the scene itself writable, the refusal for the shared task cannot come from the
        // controller's own flag.
        t.controller().setReadOnly(false);
        const QString everything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
        t.show(everything, ListKind::Project, listOf(everything));

        t.controller().addProgress(QStringLiteral("shared"), 50, QStringLiteral("refused"));
        t.controller().addProgress(QStringLiteral("own"), 50, QStringLiteral("stored"));

        // The query has no condition, so an entry written for the shared task would appear as a
        // second row and fail the comparison.
        QCOMPARE(t.tasks.rows("select itemuid, results from aiitemprogress"), QStringList{"own|stored"});
    }

    // --- completing ---

    void completingARowStoresTheDateAndStacksOneUndo()
    {
        SceneTest t;
        ActionModel *model = showTree(t);
        UndoLog undo(t.controller());
        // The sync log may hold rows from the setup, so the check further down is for one row more
        // than before, not for a fixed number.
        const int logged = t.tasks.count("select count(*) from aisynclog");

        t.controller().completeItemAtIndex(model->indexForUID("b"));

        const QString completed = completedOf(t.tasks, "b");
        // Date, time and offset make 25 characters. The " +0000" ending shows that the time is
        // stored in UTC.
        QCOMPARE(completed.size(), 25);
        QVERIFY(completed.endsWith(" +0000"));
        QCOMPARE(t.tasks.count("select count(*) from aisynclog"), logged + 1);
        QCOMPARE(undo.records.size(), 1);
        const UndoRecord record = undo.records.first();
        QCOMPARE(record.action, UndoRecordKind::Completion);
        QCOMPARE(record.uid, QStringLiteral("b"));
        QCOMPARE(record.field, QStringLiteral("completed_dt"));
        QCOMPARE(record.oldValue.toString(), QString(""));
        // The record carries a date value while the column holds text. Converting it with the same
        // helper format shows that both name the same moment.
        QCOMPARE(KDHelper::dateTimeToSQLString(record.newValue.toDateTime()), completed);
        // Nothing else changed along with b, so there is nothing extra for Undo to put back.
        QVERIFY(!record.extra.isValid());
    }

    void aRepeatTemplateAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("completed");
        // Answer 0 is the cancel button and 1 the confirm button, here and in the other tables
        // with an answer column.
        QTest::newRow("cancel") << 0 << false;
        QTest::newRow("complete") << 1 << true;
    }

    void aRepeatTemplateAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, completed);
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("r", kProject, {{"repeat", "d01"}});
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        UndoLog undo(t.controller());
        // Has to be queued before the call: the question is asked and answered inside
        // completeItemAtIndex, which is why the checks below need no wait.
        m_dialogs->messageAnswers << answer;

        t.controller().completeItemAtIndex(model->indexForUID("r"));

        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("You are completing a template"));
        QCOMPARE(m_dialogs->shownMessages.first().confirmButton, QStringLiteral("Complete"));
        QCOMPARE(!completedOf(t.tasks, "r").isEmpty(), completed);
        // A cancelled question must leave no undo step behind, or Undo would revert something that
        // did not happen.
        QCOMPARE(undo.records.size(), completed ? 1 : 0);
    }

    void autoCompleteByTheCheckBox_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("completedTasks");
        QTest::newRow("cancel") << 0 << 0;
        // The three tasks are a, its subtask a1 and a11 below that.
        QTest::newRow("auto-complete") << 1 << 3;
    }

    void autoCompleteByTheCheckBox()
    {
        QFETCH(int, answer);
        QFETCH(int, completedTasks);
        SceneTest t;
        ActionModel *model = showTree(t);
        UndoLog undo(t.controller());
        m_dialogs->messageAnswers << answer;

        t.controller().toggleCompletedForIndex(model->indexForUID("a"));
        // The check box's command is put off, so no question may be up when the call returns. The
        // next line then lets the event loop run until it appears.
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);

        const MessageDialogRequest asked = m_dialogs->shownMessages.first();
        QCOMPARE(asked.windowTitle, QStringLiteral("Open subtasks found"));
        QCOMPARE(asked.confirmButton, QStringLiteral("Auto-Complete"));
        QCOMPARE(t.tasks.count("select count(*) from aiitems where uid in ('a', 'a1', 'a11') "
                               "and completed_dt is not null"),
                 completedTasks);
        // Holds for both answers: completing a whole branch stacks no record, unlike completing a
        // single task.
        QVERIFY(undo.records.isEmpty());
    }

    void completingByUidWithOpenSubtasksIsRefused()
    {
        SceneTest t;
        showTree(t);
        // Not in the shown list.
        t.tasks.addProject("P2", QStringLiteral("Other"));
        // A uid outside the shown list has no row there, so the command must find the task and its
        // open subtask in the database.
        t.tasks.addTask("x", "P2");
        t.tasks.addTask("x1", "P2", {{"super_uid", "x"}});

        // With false, open subtasks stop the command. The message just informs: it has a Cancel
        // button and no confirm button, so no answer is queued for it.
        t.controller().completeItem("x", false);

        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Open subtasks found"));
        QCOMPARE(m_dialogs->shownMessages.first().cancelButton, QStringLiteral("Cancel"));
        QVERIFY(m_dialogs->shownMessages.first().confirmButton.isEmpty());
        QVERIFY(completedOf(t.tasks, "x").isEmpty());

        // With true the subtasks are completed as well, x1 together with x.
        t.controller().completeItem("x", true);
        QVERIFY(!completedOf(t.tasks, "x").isEmpty());
        QVERIFY(!completedOf(t.tasks, "x1").isEmpty());
    }

    // A panel's row is completed in its own model, not in the shown list at
    // the same row number.
    void aRowOfAnotherModelIsCompletedThere()
    {
        SceneTest t;
        showTree(t);
        t.tasks.addProject("P2", QStringLiteral("Other"));
        t.tasks.addTask("x", "P2");
        // x is the only task of this model and sits in row 0, a row number the shown list has too,
        // with a different task in it.
        ActionModel *panel = t.model(listOf("P2"));

        t.controller().completeItemAtIndex(panel->indexForUID("x"));

        QVERIFY(!completedOf(t.tasks, "x").isEmpty());
        QCOMPARE(t.tasks.count("select count(*) from aiitems where aiprojects_uid='P1' and completed_dt is not null"), 0);
        // The panel's own row must carry the new date as well; a change in the database alone
        // would leave the panel showing x as open.
        QVERIFY(!panel->data(panel->indexForUID("x").siblingAtColumn(ActionModel::CompletedDateColumn),
                             Qt::DisplayRole).toString().isEmpty());
    }

    void aToggleBeforeAResetChangesItsTaskOrNone_data()
    {
        QTest::addColumn<int>("reset");
        QTest::newRow("rows read again") << 0;
        QTest::newRow("a task added above") << 1;
        QTest::newRow("another list shown") << 2;
        QTest::newRow("another list shown, the old one freed") << 3;
    }

    // The check box's toggle runs a moment later; whatever the list went
    // through in between, it completes the task clicked or none.
    void aToggleBeforeAResetChangesItsTaskOrNone()
    {
        // Values 0 and 1 read the same model again, 1 with a new task added first; 2 and 3 show
        // the list of P2 instead, 3 also freeing the old model.
        QFETCH(int, reset);
        SceneTest t;
        ActionModel *model = showTree(t);
        t.tasks.addProject("P2", QStringLiteral("Other"));
        t.tasks.addTask("x", "P2");

        // Just schedules the change. What follows happens between the click and its execution,
        // when a remembered row number or model pointer may no longer fit.
        t.controller().toggleCompletedForIndex(model->indexForUID("b"));
        if (reset == 1)
            t.tasks.addTask("0", kProject);
        if (reset < 2)
            model->reloadItems();
        else
            t.show("P2", ListKind::Project, listOf("P2"));
        // The fixture owns the models, and the first one is the tree's. It is freed after the
        // other list is shown, so the controller no longer displays it.
        if (reset == 3)
            t.models.front().reset();
        // Gives the put-off toggle time to run; without the wait the check would pass before
        // anything could go wrong.
        settleScene(30);

        const QStringList completed = t.tasks.rows("select uid from aiitems where completed_dt is not null");
        // Either outcome is fine, b completed or nothing at all. A completed x, 0 or other
        // neighbour would mean that the toggle followed a position and not the task.
        QVERIFY2(completed.isEmpty() || completed == QStringList{"b"}, qPrintable(completed.join(',')));
    }

    void reopeningASubtaskByTheCheckBoxReopensItsParent()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject, {{"completed_dt", kStoredDate}});
        t.tasks.addTask("a1", kProject, {{"super_uid", "a"}, {"completed_dt", kStoredDate}});
        t.controller().setReadOnly(false);
        ListModelRequest options = listOf(kProject);
        // Lets the completed tasks into the list; the validity check after show() makes sure that
        // there is a row to click.
        options.completedflag = 0;
        ActionModel *model = t.show(kProject, ListKind::Project, options);
        QVERIFY(model->indexForUID("a1").isValid());
        UndoLog undo(t.controller());

        t.controller().toggleCompletedForIndex(model->indexForUID("a1"));

        // The toggle runs later, so the subtask is waited for. The parent is reopened in the same
        // step and can be read right away.
        QTRY_VERIFY(completedOf(t.tasks, "a1").isEmpty());
        QVERIFY(completedOf(t.tasks, "a").isEmpty());
        // One step, one record: the parent reopened with it comes back with
        // its own date (without a record Undo took an older step instead).
        QCOMPARE(undo.records.size(), 1);
        QCOMPARE(undo.records.first().uid, QStringLiteral("a1"));
        QCOMPARE(undo.records.first().oldValue.toString(), kStoredDate);
        // Maps each reopened parent to the date it had, here a alone. The subtask's own former
        // date is in oldValue.
        QCOMPARE(undo.records.first().extra.toMap(), (QVariantMap{{"a", kStoredDate}}));
    }

    void reopeningARowStacksTheFormerDate()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject, {{"completed_dt", kStoredDate}});
        // Seven characters, against the 25 of a full stored date.
        t.tasks.addTask("b", kProject, {{"completed_dt", "2026-01"}});
        t.controller().setReadOnly(false);
        ListModelRequest options = listOf(kProject);
        options.completedflag = 0;
        ActionModel *model = t.show(kProject, ListKind::Project, options);
        UndoLog undo(t.controller());

        t.controller().uncompleteItemAtIndex(model->indexForUID("a"));
        // Too short for a date: open already.
        t.controller().uncompleteItemAtIndex(model->indexForUID("b"));

        // The column is cleared to null, compared here as a null string variant.
        QCOMPARE(t.tasks.taskField("a", "completed_dt"), QVariant(QVariant::String));
        // Two calls, one record: reopening b, which counts as open, must not stack a step that
        // would change nothing.
        QCOMPARE(undo.records.size(), 1);
        QCOMPARE(undo.records.first().action, UndoRecordKind::Completion);
        QCOMPARE(undo.records.first().oldValue.toString(), kStoredDate);
        QCOMPARE(undo.records.first().newValue.toString(), QString(""));
    }

    void uncompleteByUidReopensTheCompletedParents()
    {
        SceneTest t;
        showTree(t);
        t.tasks.addProject("P2", QStringLiteral("Other"));
        t.tasks.addTask("x", "P2", {{"completed_dt", kStoredDate}});
        // Both tasks are completed, and an open subtask under a completed parent would be
        // inconsistent, so reopening x1 has to reopen x too.
        t.tasks.addTask("x1", "P2", {{"super_uid", "x"}, {"completed_dt", kStoredDate}});
        QSignalSpy counts(&t.controller(), qOverload<const QString &, const QString &>(
                                               &AIActionMapWidget::itemCountInListChanged));

        t.controller().uncompleteItem("x1", false);

        QVERIFY(completedOf(t.tasks, "x").isEmpty());
        QVERIFY(completedOf(t.tasks, "x1").isEmpty());
        // Tells the library to refresh the number beside its list of completed tasks, which has
        // just lost two. The spy may hold other count changes, so it is searched for this one.
        QVERIFY(counts.contains(QVariantList{QString(), QStringLiteral("GLOBAL COMPLETED")}));
    }

    // --- deleting and restoring ---

    void deletingTheOnlySelectedTaskStacksOneUndo()
    {
        SceneTest t;
        ActionModel *model = showTree(t);
        UndoLog undo(t.controller());
        select(t, model, "b");

        t.controller().delSelectedItem();

        // The deletion runs after the call has returned, so the flag is waited for; the date is
        // written along with it.
        QTRY_COMPARE(t.tasks.taskField("b", "deleted_flag").toInt(), 1);
        QCOMPARE(t.tasks.taskField("b", "deleted_dt").toString().size(), 25);
        QVERIFY(!model->indexForUID("b").isValid());
        // b has no subtasks, so it goes without a question.
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        QCOMPARE(undo.records.size(), 1);
        const UndoRecord record = undo.records.first();
        QCOMPARE(record.action, UndoRecordKind::Trash);
        QCOMPARE(record.uid, QStringLiteral("b"));
        QCOMPARE(record.field, QStringLiteral("deleted_flag"));
        // Old and new value are compared as text, whatever type the record holds them in.
        QCOMPARE(record.oldValue.toString(), QStringLiteral("0"));
        QCOMPARE(record.newValue.toString(), QStringLiteral("1"));
    }

    void deletingATaskWithSubtasksAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("deleted");
        QTest::newRow("cancel") << 0 << 0;
        // Confirming takes a, a1 and a11 to the Trash.
        QTest::newRow("auto-delete") << 1 << 3;
    }

    void deletingATaskWithSubtasksAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, deleted);
        SceneTest t;
        showTree(t);
        UndoLog undo(t.controller());
        m_dialogs->messageAnswers << answer;

        t.controller().deleteItem("a");

        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Undeleted subtasks found"));
        QCOMPARE(m_dialogs->shownMessages.first().confirmButton, QStringLiteral("Auto-Delete"));
        QCOMPARE(t.tasks.count("select count(*) from aiitems where deleted_flag=1"), deleted);
        // As with completing a branch, neither answer leaves an undo record; a single deleted task
        // does stack one.
        QVERIFY(undo.records.isEmpty());
    }

    void deletingAsksOnlyForOpenSubtasks_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("completed");
        QTest::addColumn<bool>("asked");
        // Subtasks that are already completed do not make the command ask, but they are still
        // deleted with their parent.
        QTest::newRow("an open subtask") << 1 << 0 << true;
        QTest::newRow("an open and a completed subtask") << 1 << 1 << true;
        QTest::newRow("a completed subtask only") << 0 << 1 << false;
        QTest::newRow("no subtask") << 0 << 0 << false;
    }

    // Auto-Delete is confirmed where asked: the task and every subtask end
    // in the Trash either way.
    void deletingAsksOnlyForOpenSubtasks()
    {
        QFETCH(int, open);
        QFETCH(int, completed);
        QFETCH(bool, asked);
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("p", kProject);
        // The first subtasks stay open and the rest get a date. With open 1 and completed 1, p0 is
        // open and p1 completed.
        for (int i = 0; i < open + completed; ++i) {
            QVariantMap fields{{"super_uid", "p"}};
            if (i >= open)
                fields.insert("completed_dt", kStoredDate);
            t.tasks.addTask("p" + QString::number(i), kProject, fields);
        }
        t.controller().setReadOnly(false);
        t.show(kProject, ListKind::Project, listOf(kProject));
        // Queued for all rows; where no question comes up, the answer stays unused.
        m_dialogs->messageAnswers << DialogService::Confirm;

        t.controller().deleteItem("p");

        // The extra one is p itself, so the table's rows expect 2, 3, 2 and 1 deleted tasks.
        QTRY_COMPARE(t.tasks.count("select count(*) from aiitems where deleted_flag=1"), open + completed + 1);
        QCOMPARE(m_dialogs->shownMessages.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Undeleted subtasks found"));
    }

    void threeSelectedTasksGoWithOneQuestion()
    {
        SceneTest t;
        ActionModel *model = showTree(t);
        UndoLog undo(t.controller());
        QSignalSpy counts(&t.controller(), qOverload<const QString &, const QString &>(
                                               &AIActionMapWidget::itemCountInListChanged));
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::itemListNeedsReload);
        // One answer is enough: the question about several items also covers the open subtasks of
        // a, for which no second one may follow.
        m_dialogs->messageAnswers << 1;
        select(t, model, "a");
        select(t, model, "b", int(Qt::ControlModifier));
        select(t, model, "c", int(Qt::ControlModifier));

        t.controller().delSelectedItem();

        // The reload request is taken as the end of the put-off deletion, and exactly one is
        // expected for all the tasks together.
        QTRY_COMPARE(reloads.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Delete multiple items"));
        // Five rows from three selected ones, since a brings a1 and a11 along.
        QCOMPARE(t.tasks.rows("select uid from aiitems where deleted_flag=1 order by uid"),
                 (QStringList{"a", "a1", "a11", "b", "c"}));
        // The count of the Trash is announced once for the batch, not once per task.
        QCOMPARE(counts.count(QVariantList{QString(), QStringLiteral("GLOBAL DELETED")}), 1);
        QVERIFY(undo.records.isEmpty());
    }

    void deletingWithNothingSelectedTellsSo()
    {
        SceneTest t;
        showTree(t);

        t.controller().delSelectedItem();

        // The message also comes from the put-off command, so it is waited for.
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        const MessageDialogRequest told = m_dialogs->shownMessages.first();
        QCOMPARE(told.windowTitle, QStringLiteral("No Task Selected"));
        QCOMPARE(told.informativeText, QStringLiteral("Select a task before pressing delete to remove it."));
        QCOMPARE(told.confirmButton, QStringLiteral("Close"));
        // There is nothing to decide, so the message has a single button, the confirm button
        // labelled "Close".
        QVERIFY(told.cancelButton.isEmpty());
        QCOMPARE(t.tasks.count("select count(*) from aiitems where deleted_flag=1"), 0);
    }

    void aRowOfAnotherModelIsDeletedThere()
    {
        SceneTest t;
        ActionModel *shown = showTree(t);
        t.tasks.addProject("P2", QStringLiteral("Other"));
        t.tasks.addTask("x", "P2");
        ActionModel *panel = t.model(listOf("P2"));
        // Taken before the command: x is to leave the panel while the shown list keeps its number
        // of rows.
        const int shownRows = shown->rowCount();

        t.controller().deleteItemAtIndex(panel->indexForUID("x"));

        QCOMPARE(t.tasks.rows("select uid from aiitems where deleted_flag=1"), QStringList{"x"});
        QCOMPARE(panel->rowCount(), 0);
        QCOMPARE(shown->rowCount(), shownRows);
    }

    // A repeat template is asked about first. While the question is open
    // the list is read again with another task above the template, or
    // without the template: the answer writes the template asked about, in
    // one log row and one queue request, or nothing at all.
    void anAnswerAfterAResetWritesTheTaskAskedAbout_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("gone");
        // Four rows for each database engine: delete and complete, each with the template still
        // there and with it gone.
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            for (const bool complete : {false, true}) {
                const QByteArray command = complete ? "complete" : "delete";
                QTest::newRow((e + ": " + command + ", a task added above").constData()) << engine << complete << false;
                QTest::newRow((e + ": " + command + ", the template gone").constData()) << engine << complete << true;
            }
        }
    }

    void anAnswerAfterAResetWritesTheTaskAskedAbout()
    {
        QFETCH(QString, engine);
        QFETCH(bool, complete);
        QFETCH(bool, gone);
        SceneTest t(true, engine);
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("r", kProject, {{"repeat", "d01"}});
        t.tasks.addTask("s", kProject);
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        // Collects the queue requests the model makes, so the test can compare them with the log
        // rows written.
        RecordingDispatcher sync;
        model->setPrivateCloudSyncController(&sync);
        // Log rows present before the command are cut off below, leaving what was added from here
        // on.
        const QStringList logBefore = t.tasks.logRows();
        m_dialogs->messageAnswers << DialogService::Confirm;
        // Runs while the question is open, before the answer is given. Capturing by reference
        // works because the question is over before the command returns to this function.
        m_dialogs->whileAsking = [&] {
            t.tasks.addTask("0", kProject);
            // Removes the row directly in the database, as a change from outside would, so the
            // reload that follows no longer finds the template.
            if (gone)
                TestDatabase::run(t.tasks.db, "delete from aiitems where uid='r'");
            model->reloadItems();
        };

        // Taken before the question. The reload in the middle makes this index outdated, so the
        // command must go by the task it asked about and not by the row.
        const QModelIndex asked = model->indexForUID("r");
        if (complete)
            t.controller().completeItemAtIndex(asked);
        else
            t.controller().deleteItemAtIndex(asked);

        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        const QString column = complete ? "completed_dt is not null" : "deleted_flag=1";
        // The query covers all tasks, so a write that hit the newly added 0 or the neighbour s
        // would show up as well.
        const QStringList written = t.tasks.rows("select uid from aiitems where " + column);
        QCOMPARE(written, gone ? QStringList() : QStringList{"r"});
        const QStringList logged = t.tasks.logRows().mid(logBefore.size());
        QCOMPARE(logged, gone ? QStringList() : QStringList{"UPDATE|aiitems|r"});
        // The queue request has to match the log row: one without the other would leave a change
        // unsent or announce one that was not made.
        QCOMPARE(sync.requests, gone ? QStringList() : QStringList{"UPDATE|aiitems|r"});
    }

    void aRestoredSubtaskBecomesTopLevel()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        // The parent a is not deleted, yet a restored subtask does not return under it; its
        // super_uid is cleared.
        t.tasks.addTask("a1", kProject, {{"super_uid", "a"}, {"deleted_flag", 1}, {"deleted_dt", kStoredDate}});
        t.controller().setReadOnly(false);
        ActionModel *trash = t.show("GLOBAL DELETED", ListKind::Project, listOf("GLOBAL DELETED"));
        QVERIFY(trash->indexForUID("a1").isValid());
        UndoLog undo(t.controller());
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::itemListNeedsReload);

        t.controller().undeleteItem("a1");

        QTRY_COMPARE(reloads.size(), 1);
        // A null flag reads as -1, so "-1||" means that the flag is null and not 0, with date and
        // parent empty.
        QCOMPARE(t.tasks.rows("select coalesce(deleted_flag, -1), coalesce(deleted_dt, ''), "
                              "coalesce(super_uid, '') from aiitems where uid='a1'"),
                 QStringList{"-1||"});
        QCOMPARE(undo.records.size(), 1);
        QCOMPARE(undo.records.first().oldValue.toString(), QStringLiteral("1"));
        QCOMPARE(undo.records.first().newValue.toString(), QString(""));

        // Nothing left to restore: nothing is reported.
        t.controller().undeleteItem("a1");
        // a was not in the Trash at any time, while a1 has just left it. Both calls have nothing
        // to change.
        t.controller().undeleteItem("a");
        // The reload request comes with a delay, so a wrong second one gets time to arrive before
        // the counts are compared.
        QTest::qWait(20);
        QCOMPARE(reloads.size(), 1);
        QCOMPARE(undo.records.size(), 1);
    }

    void emptyingTheTrashWhileItIsShownReloadsIt()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject, {{"deleted_flag", 1}, {"deleted_dt", kStoredDate}});
        t.controller().setReadOnly(false);
        ActionModel *trash = t.show("GLOBAL DELETED", ListKind::Project, listOf("GLOBAL DELETED"));
        QCOMPARE(trash->rowCount(), 1);

        t.controller().emptyTrash();

        // Emptying does not remove the row: the flag goes from 1 to 2, and the task no longer
        // appears in the Trash list.
        QCOMPARE(t.tasks.taskField("a", "deleted_flag").toInt(), 2);
        QCOMPARE(trash->rowCount(), 0);
    }

    // --- moving ---

    void movingASubtaskMakesItTopLevelInTheNewProject_data()
    {
        QTest::addColumn<bool>("disableReload");
        QTest::newRow("list reloaded") << false;
        QTest::newRow("each task refreshed alone") << true;
    }

    void movingASubtaskMakesItTopLevelInTheNewProject()
    {
        QFETCH(bool, disableReload);
        SceneTest t;
        ActionModel *model = showTree(t);
        t.tasks.addProject("P2", QStringLiteral("Other"));
        UndoLog undo(t.controller());

        t.controller().moveAIItemToAIProject("a1", "P2", QString(), disableReload);
        // The move is put off as well; right after the call the task must still be in its old
        // project.
        QCOMPARE(t.tasks.taskField("a1", "aiprojects_uid").toString(), kProject);

        QTRY_COMPARE(t.tasks.taskField("a1", "aiprojects_uid").toString(), QStringLiteral("P2"));
        QVERIFY(t.tasks.taskField("a1", "super_uid").toString().isEmpty());
        // The subtask a11 follows to the new project but keeps a1 as its parent. Just the moved
        // task itself is detached.
        QCOMPARE(t.tasks.rows("select aiprojects_uid, super_uid from aiitems where uid='a11'"),
                 QStringList{"P2|a1"});
        QCOMPARE(undo.records.size(), 1);
        const UndoRecord record = undo.records.first();
        QCOMPARE(record.action, UndoRecordKind::Parent);
        QCOMPARE(record.field, QStringLiteral("super_uid"));
        QCOMPARE(record.oldValue.toString(), QStringLiteral("a"));
        QVERIFY(record.newValue.toString().isEmpty());
        // Undo needs both: the former parent in oldValue and the former project here.
        QCOMPARE(record.extra.toString(), kProject);
        // Out of the shown project: the list is read again, unless each task
        // is refreshed alone.
        const QModelIndex row = model->indexForUID("a1");
        // Refreshed alone, the task stays in the list as a row that names its new project. After a
        // reload it is gone, as the list shows P1.
        QCOMPARE(row.isValid(), disableReload);
        if (disableReload)
            QCOMPARE(row.siblingAtColumn(ActionModel::ProjectUIDColumn).data().toString(), QStringLiteral("P2"));
    }

    void noMoveOutOfOrIntoAReadOnlySharedProject()
    {
        SceneTest t;
        showTree(t);
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1");
        UndoLog undo(t.controller());

        t.controller().moveAIItemToAIProject("b", "S1");
        // Nothing observable follows a refused move, so a fixed wait takes the place of a QTRY
        // check. It also lets the first move finish before the second begins.
        QTest::qWait(80);
        t.controller().moveAIItemToAIProject("s", kProject);
        QTest::qWait(80);

        QCOMPARE(t.tasks.taskField("b", "aiprojects_uid").toString(), kProject);
        QCOMPARE(t.tasks.taskField("s", "aiprojects_uid").toString(), QStringLiteral("S1"));
        QVERIFY(undo.records.isEmpty());
    }

    void aProjectCannotMoveIntoItsOwnSubtree()
    {
        SceneTest t;
        showTree(t);
        t.tasks.addProject("P2", QStringLiteral("Child"), kProject);
        t.tasks.addProject("P3", QStringLiteral("Other"));
        t.controller().projectModel()->reloadProjects();

        // The destination comes first and the project to move second, the reverse of
        // moveAIItemToAIProject. This call would put P1 under its own child P2 and close a loop,
        // so P1 must stay at top level.
        t.controller().moveAIProjectToAIProject("P2", kProject);
        QCOMPARE(t.tasks.rows("select coalesce(super_uid, '') from aiprojects where uid='P1'"), QStringList{""});
        // The permitted case with the same order of arguments: P2 leaves P1 and goes under P3.
        t.controller().moveAIProjectToAIProject("P3", "P2");
        QCOMPARE(t.tasks.rows("select super_uid from aiprojects where uid='P2'"), QStringList{"P3"});
    }

    // --- properties ---

    void aReadOnlyProjectKeepsItsPropertiesButNotItsViewStyle()
    {
        SceneTest t;
        showTree(t);
        // Undoes the writable state set by showTree, so the refusals below come from this flag.
        t.controller().setReadOnly(true);
        QSignalSpy invalidated(&t.controller(), &AIActionMapWidget::projectInvalidated);

        t.controller().setStatusForProject(kProject, 2);
        t.controller().setNameForProject(kProject, QStringLiteral("Renamed"));
        // The view style is a local setting kept under the project's uid, not a column of the
        // project, so it may change while the project is read-only.
        t.controller().setDefaultViewStyleEnabledForProject(kProject, 1);
        t.controller().setDefaultViewStyleForProject(kProject, 3);

        QCOMPARE(t.tasks.rows("select coalesce(status, 0), name from aiprojects where uid='P1'"),
                 QStringList{"0|Project"});
        QVERIFY(invalidated.isEmpty());
        QCOMPARE(sceneSettings().value("DefaultViewStyleEnabledForProject-P1").toInt(), 1);
        QCOMPARE(sceneSettings().value("DefaultViewStyleForProject-P1").toInt(), 3);
    }

    void theTrafficLightIsStoredAndTheRowRefreshed()
    {
        SceneTest t;
        showTree(t);
        QSignalSpy invalidated(&t.controller(), &AIActionMapWidget::projectInvalidated);

        // Without a uid there is no project to write to. The single invalidation and the missing
        // settings key below show that both calls with an empty uid did nothing.
        t.controller().setStatusForProject(QString(), 1);
        t.controller().setDefaultViewStyleForProject(QString(), 3);
        t.controller().setStatusForProject(kProject, 2);

        QCOMPARE(t.tasks.rows("select status from aiprojects where uid='P1'"), QStringList{"2"});
        QCOMPARE(invalidated.size(), 1);
        QCOMPARE(invalidated.first().first().toString(), kProject);
        QVERIFY(!sceneSettings().contains("DefaultViewStyleForProject-"));
    }

    void contextTextFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("written");
        QTest::newRow("city") << "adr_city" << true;
        QTest::newRow("latitude") << "location_latitude" << true;
        // A real column, but not one of the text fields this command accepts, so existing in the
        // table is not enough.
        QTest::newRow("name column") << "subject" << false;
        // A field name becomes part of the statement and cannot be bound like a value, so anything
        // but a known name has to be turned away.
        QTest::newRow("not a column") << "adr_city = 'x', subject" << false;
    }

    void contextTextFields()
    {
        QFETCH(QString, field);
        QFETCH(bool, written);
        SceneTest t;
        showTree(t);
        t.tasks.addContext("C1", QStringLiteral("Home"));
        // The whole row is kept, so a write to a different column than the one named would be
        // noticed too.
        const QStringList before = t.tasks.rows("select * from aicontexts where uid='C1'");

        t.controller().setTextFieldForContext("C1", field, QStringLiteral("Bern"));

        QCOMPARE(t.tasks.rows("select * from aicontexts where uid='C1'") != before, written);
        // The name is put into this query as text, which works just for the rows with a real
        // column name.
        if (written)
            QCOMPARE(t.tasks.rows("select " + field + " from aicontexts where uid='C1'"), QStringList{"Bern"});
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included after the class because a class with Q_OBJECT defined in a source file needs its
// generated code compiled in the same place.
QTEST_MAIN(TestSceneCommands)
#include "tst_scenecommands.moc"
