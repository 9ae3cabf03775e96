// The picker lists and their answers as the picker documents use them, and
// closing every picker.

#include "platform/scripteddialogservice.h"
#include "tests/views/map/scenetestfixture.h"
#include "data/library/projectlistmodel.h"
#include "data/pickers/checklistmodel.h"
#include "views/kdqmlhelper.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
// A fixed uid that stands for the dashboard. The tests pass it with type D for the option list and
// with ListKind::DashboardPanel when they show it.
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
const QString kProject = QStringLiteral("P1");
// changeSelectionByIndex takes the modifiers as a plain int. With 0 a test selects a first row;
// with this value a second row joins it and the first stays selected.
const int kControl = int(Qt::ControlModifier);

// A macro, not a function, because QVERIFY2 reports the line it stands on and returns from the
// enclosing function. Inside a helper it would leave only the helper, and the test would run on
// after a failure.
#define VERIFY_NO_QML_WARNING(t) QVERIFY2((t).guard.isClean(), qPrintable((t).guard.warnings().join('\n')))

// "label/action" per entry; every entry must come without a parent.
QStringList rowsOf(const QList<QObject *> &entries)
{
    // Takes over the entries and deletes them, so a caller passes a fresh list and keeps no
    // pointer from it. An entry with a parent or an option adds a marker row before its own:
    // "Edit" would give two rows instead of one, and the comparison with the expected list fails.
    QStringList rows;
    for (QObject *entry : entries) {
        if (entry->parent() || !entry->property("option").toString().isEmpty())
            rows << QStringLiteral("<owned or with option>");
        // A separator has an empty label and the action "-", so it appears as "/-" in the expected
        // lists.
        rows << entry->property("label").toString() + QLatin1Char('/') + entry->property("action").toString();
    }
    qDeleteAll(entries);
    return rows;
}

// Common start for the tests that need a real list: project P1 with the tasks a, b and c, in Tree
// style and writable. Style and write access are set before the list is shown; the returned model
// turns a uid into the index that the selection calls need.
ActionModel *showList(SceneTest &t)
{
    t.tasks.addProject(kProject, QStringLiteral("Garden"));
    for (const char *uid : {"a", "b", "c"})
        t.tasks.addTask(QString::fromLatin1(uid), kProject);
    t.controller().setMapStyle(ViewStyle::Tree, false);
    t.controller().setReadOnly(false);
    return t.show(kProject, ListKind::Project, listOf(kProject));
}

// Reads the note from the stored task, not from the scene, so a match shows that typed text was
// really written.
QString noteOf(TaskFixture &tasks, const QString &uid)
{
    return tasks.taskField(uid, QStringLiteral("comment")).toString();
}
}

class TestScenePickers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each row of a data table, so
    // every row starts from reset settings.
    void init() { resetSceneSettings(); }
    void cleanup()
    {
        // Runs after the test function has returned, also when a failed check left it early. The
        // window a test registered here belongs to its local SceneTest and is gone by then, so the
        // global pointer has to be cleared.
        KDQMLHelper::setApplicationRootObject(nullptr);
        DialogService::setInstance(nullptr);
    }

    // The Inbox and an ordinary project share the type P, so there the uid decides which entries
    // come. A focus area expects an empty list, not a list of separators.
    void showOptionsDependOnTheKindOfObject_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("the Inbox") << "P" << "GLOBAL INBOX" << QStringList{"Share Inbox/SHARE_INBOX"};
        QTest::newRow("a project") << "P" << "P1"
                                   << QStringList{"Edit/EDIT_PROJECT", "/-", "Share Project/SHARE_PROJECT", "/-",
                                                  "Delete Project/REMOVE_PROJECT"};
        QTest::newRow("a context") << "C" << "C1"
                                   << QStringList{"Edit/EDIT_CONTEXT", "/-", "Delete Context/REMOVE_CONTEXT"};
        QTest::newRow("a dashboard") << "D" << kDashboard << QStringList{"Edit/EDIT_DASHBOARD"};
        QTest::newRow("a focus area") << "F" << "F1" << QStringList{};
    }

    void showOptionsDependOnTheKindOfObject()
    {
        QFETCH(QString, type);
        QFETCH(QString, uid);
        SceneTest t;
        // QTEST compares with the "rows" column of the current data row. The test adds no project
        // or context beforehand; type and uid are all it supplies.
        QTEST(rowsOf(t.controller().actionBarShowOptionsForSelection(type, uid)), "rows");
    }

    void taskAutomateOffersTheProjectOnlyInListsThatMixProjects_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("goToProject");
        QTest::newRow("a project") << "P1" << 0 << false;
        QTest::newRow("a context") << "C1" << 1 << true;
        QTest::newRow("a built-in list") << "INTERNAL REVIEW TODAY" << 0 << true;
        QTest::newRow("the Inbox") << "GLOBAL INBOX" << 0 << false;
        // The same uid as two rows above but with type 3 instead of 0. The expected answer flips
        // from true to false, so a built-in uid alone is not enough to get the project entry.
        QTest::newRow("a built-in uid of another type") << "INTERNAL REVIEW TODAY" << 3 << false;
    }

    void taskAutomateOffersTheProjectOnlyInListsThatMixProjects()
    {
        QFETCH(QString, uid);
        QFETCH(int, type);
        QFETCH(bool, goToProject);
        SceneTest t;
        // Sets the current list directly without showing it, because the action list depends on
        // the current uid and type.
        t.controller().setCurrentProjectUID(uid, ListKind(type));
        // The separator before "Go to Project" comes and goes with that entry. P1 therefore
        // expects six rows and C1 eight, and no list has two separators in a row.
        QStringList expected{"Add Subtask/ADD_SUBTASK", "Duplicate Task/TASK_DUPLICATE"};
        if (goToProject)
            expected << "/-" << "Go to Project/GO_TO_PROJECT";
        expected << "/-" << "Convert to Project/TASK_CONVERT_TO_PROJECT" << "/-" << "Delete/TASK_DELETE";
        QCOMPARE(rowsOf(t.controller().taskAutomateActionList()), expected);
    }

    void theShareButtonSendsTheCurrentTaskByMail()
    {
        SceneTest t;
        // Both spies must exist before the call, since a spy records only what is emitted after it
        // connects. The second one shows that the signal for mailing a whole list stays quiet.
        QSignalSpy mails(&t.controller(), &AIActionMapWidget::sendCurrentTaskByMailButtonPressed);
        QSignalSpy lists(&t.controller(), &AIActionMapWidget::sendListByMailButtonPressed);
        t.controller().qmlShareCurrentTaskButtonPressed();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(lists.size(), 0);
    }

    void showOptionAnswersReachTheirCommands()
    {
        SceneTest t;
        DialogService::setInstance(new ScriptedDialogService);
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addContext(QStringLiteral("C1"), QStringLiteral("Home"));
        AIActionMapWidget &c = t.controller();
        // Seven answers in one run: three edits, two shares, one unknown and one empty. The exact
        // counts below also show that the last two open neither the log-in picker nor the
        // inspector.
        for (const char *action : {"EDIT_PROJECT", "EDIT_CONTEXT", "EDIT_DASHBOARD", "SHARE_INBOX", "SHARE_PROJECT",
                                   "UNKNOWN", ""})
            c.actionBarShowOptionsForSelectionChanged(QLatin1String(action), kProject);
        // Both shares go to the log-in picker while nobody is signed in.
        QCOMPARE(callsStartingWith(t.stage.calls(), QStringLiteral("mapLayoutItem.showCloudLoginPicker")).size(), 2);
        // Each edit opens the settings inspector of the shown project.
        QCOMPARE(callsStartingWith(t.stage.calls(), QStringLiteral("mapLayoutItem.showProjectSettingsOverlay")).size(), 3);

        // The library's own deletions take over, a moment later.
        QSignalSpy invalidated(&c, &AIActionMapWidget::projectInvalidated);
        // The spy's wait() counts only signals that arrive while it waits. A signal sent inside
        // the call itself would make it time out, so this also pins that the deletion happens
        // after the call returns.
        c.actionBarShowOptionsForSelectionChanged("REMOVE_PROJECT", kProject);
        QVERIFY(invalidated.wait(500));
        QCOMPARE(invalidated.first().first().toString(), kProject);
        // Empties the record so that the endEditMode call awaited below can only come after the
        // project's deletion was seen. QTRY_VERIFY keeps the event loop running while it polls for
        // it.
        t.stage.clearCalls();
        c.actionBarShowOptionsForSelectionChanged("REMOVE_CONTEXT", "C1");
        QTRY_VERIFY(t.stage.calls().contains("mapLayoutItem.endEditMode()"));
        DialogService::setInstance(nullptr);
    }

    void viewStyleAnswersSwitchTheStyleAndGoToTheTopCorner()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        // A project list offers four styles. VIEW_EISENHOWER is not among them, yet it is accepted
        // as an answer further down, so the offered list is not the limit of what the handler
        // understands.
        QCOMPARE(rowsOf(c.actionBarViewStylesForSelection()),
                 (QStringList{"List/VIEW_LIST", "Diagram/VIEW_DIAGRAM", "WBS/VIEW_WBS", "Kanban/VIEW_KANBAN"}));

        t.stage.clearCalls();
        c.actionBarViewStylesForSelectionChanged("VIEW_DIAGRAM", "ignored");
        QCOMPARE(c.mapStyle(), ViewStyle::MindMap);
        QVERIFY(t.stage.calls().contains("mapScrollView.mapGoToTopCorner()"));
        c.actionBarViewStylesForSelectionChanged("VIEW_EISENHOWER", QString());
        QCOMPARE(c.mapStyle(), ViewStyle::Eisenhower);
        c.actionBarViewStylesForSelectionChanged("VIEW_LIST", QString());
        QCOMPARE(c.mapStyle(), ViewStyle::Tree);

        t.stage.clearCalls();
        // An unknown answer leaves the style at Tree but still moves the view. Comparing the whole
        // record, not just looking for one entry, shows that nothing else was called.
        c.actionBarViewStylesForSelectionChanged("VIEW_NOTHING", QString());
        QCOMPARE(c.mapStyle(), ViewStyle::Tree);
        QCOMPARE(t.stage.calls(), QStringList{"mapScrollView.mapGoToTopCorner()"});
        // Lets the event loop run for 80 ms so that warnings from work still pending after the
        // switches are counted too.
        QTest::qWait(80);
        VERIFY_NO_QML_WARNING(t);
    }

    void groupingAnswersApplyTheGrouping()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        QCOMPARE(rowsOf(c.actionBarGroupingStylesForSelection()),
                 (QStringList{"Ungrouped/GROUPING_UNGROUPED", "By Project/GROUPING_BY_PROJECT"}));
        t.stage.clearCalls();
        c.actionBarGroupingStylesForSelectionChanged("GROUPING_BY_PROJECT", QString());
        QCOMPARE(c.groupingStyle(), AIActionMapWidget::KD_GroupingStyle_ByProject);
        QVERIFY(t.stage.calls().contains("mapScrollView.mapGoToTopCorner()"));
        c.actionBarGroupingStylesForSelectionChanged("GROUPING_UNGROUPED", QString());
        QCOMPARE(c.groupingStyle(), AIActionMapWidget::KD_GroupingStyle_Ungrouped);
    }

    void aColumnStyleSetsItsScaleAndRebuildsTheDashboardOnce()
    {
        SceneTest t;
        t.controller().setReadOnly(false);
        t.show(kDashboard, ListKind::DashboardPanel, listOf(kDashboard, ListKind::DashboardPanel));
        AIActionMapWidget &c = t.controller();
        QCOMPARE(rowsOf(c.actionBarColumnStylesForSelection()),
                 (QStringList{"1 Column, 100%/COL1_100", "2 Columns, 50%/COL2_50", "2 Columns, 80%/COL2_80",
                              "2 Columns, 100%/COL2_100", "3 Columns, 50%/COL3_50", "3 Columns, 80%/COL3_80",
                              "3 Columns, 100%/COL3_100"}));
        // Showing the dashboard makes calls of its own. They are dropped here so that the count
        // below covers the column answer alone.
        t.stage.clearCalls();

        c.actionBarColumnStylesForSelectionChanged("COL2_80", QString());
        // The wait comes before the count, so a second rebuild that arrives late would raise it to
        // two and fail the test.
        QTest::qWait(80);

        // The style number is not the zero-based place in the list above: COL2_80 stands at place
        // 2 but is stored as 3. The same answer also carries the scale, 80% becoming 0.8.
        QCOMPARE(c.dashboardColumnStyle(), 3);
        QCOMPARE(c.scaleFactor(), 0.8);
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapScrollView.setupFlickableForDashboard").size(), 1);
        QVERIFY(t.stage.calls().contains("mapScrollView.mapGoToTopCorner()"));
        VERIFY_NO_QML_WARNING(t);
    }

    void sortAnswersAskForTheirOrder()
    {
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        QCOMPARE(rowsOf(c.actionBarViewFilterForSelection()),
                 (QStringList{"Important/SORT_FLAGGED", "Priority/SORT_PRIORITIZED", "Most Recent/SORT_MOSTRECENT",
                              "Due Next/SORT_DUENEXT", "Alphabet/SORT_ALPHABETICALLY", "Manual/SORT_MANUALLY"}));
        // Three answers but two signals, as the unknown one is dropped. The numbers sent match the
        // zero-based places in the list above: Due Next is 3 and Manual is 5.
        QSignalSpy sort(&c, &AIActionMapWidget::taskSortOrderChanged);
        c.actionBarViewFilterForSelectionChanged("SORT_DUENEXT", QString());
        c.actionBarViewFilterForSelectionChanged("SORT_MANUALLY", QString());
        c.actionBarViewFilterForSelectionChanged("SORT_SIDEWAYS", QString());
        QCOMPARE(sort.count(), 2);
        QCOMPARE(sort.at(0).first().toInt(), 3);
        QCOMPARE(sort.at(1).first().toInt(), 5);
    }

    void zoomAnswersSetTheScaleWithoutMovingTheView()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        QCOMPARE(rowsOf(c.actionBarViewScalesForSelection()),
                 (QStringList{"50%/SCALE_0.50", "70%/SCALE_0.70", "80%/SCALE_0.80", "100%/SCALE_1.00",
                              "125%/SCALE_1.25", "150%/SCALE_1.50", "200%/SCALE_2.00"}));
        t.stage.clearCalls();
        // 0.90 is not in the offered list and still sets the scale, while SCALE_3.00 further down
        // is refused and leaves the 1.25 set before it.
        c.actionBarViewScalesForSelectionChanged("SCALE_0.90");
        QCOMPARE(c.scaleFactor(), 0.9);
        c.actionBarViewScalesForSelectionChanged("SCALE_1.25");
        QCOMPARE(c.scaleFactor(), 1.25);
        c.actionBarViewScalesForSelectionChanged("SCALE_3.00");
        QCOMPARE(c.scaleFactor(), 1.25);
        QVERIFY(!t.stage.calls().contains("mapScrollView.mapGoToTopCorner()"));
        VERIFY_NO_QML_WARNING(t);
    }

    // --- closing ---

    void closingAllPickersEndsAnEditOnlyWithAnException()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        KDQMLHelper::setApplicationRootObject(t.stage.window.get());
        AIActionMapWidget &c = t.controller();
        QVERIFY(!c.isAnyPickerVisible());
        QVERIFY(!c.isAnyPickerVisible(t.stage.window.get()));
        c.changeSelectionByIndex(QString(), model->indexForUID("a"), 0);
        t.stage.clearCalls();

        // Without an exception object the edit is left alone: hiding the pickers is the single
        // call recorded.
        c.closeAllPickers();
        QCOMPARE(t.stage.calls(), QStringList{"mapLayoutItem.hideAllPicker()"});

        c.cachedCommentChangedByIndex(model->indexForUID("a"), "<p>typed</p>");
        t.stage.clearCalls();
        // A bare QObject that is no picker at all; passing one is enough to end the edit. The
        // exact list below also fixes the order, with the edit ended before the pickers are
        // hidden.
        QObject except;
        c.closeAllPickers(&except);
        QCOMPARE(t.stage.calls(),
                 (QStringList{"mapLayoutItem.endMenuGridEdit(true)", "mapLayoutItem.hideAllPicker()"}));
        QCOMPARE(noteOf(t.tasks, "a"), QStringLiteral("<p>typed</p>"));
        // Once the note is stored, no copy of it may remain held.
        QVERIFY(!c.taskNoteIsHeld());
        VERIFY_NO_QML_WARNING(t);
    }

    // --- the selection's uids ---

    void theSelectionsUidsInTheSelectionModelsOrder()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        QVERIFY(c.getUIDListForSelection().isEmpty());
        c.changeSelectionByIndex(QString(), model->indexForUID("c"), 0);
        c.changeSelectionByIndex(QString(), model->indexForUID("a"), kControl);
        QStringList expected;
        // The expected order is read from the selection model itself, not from the order of the
        // clicks, c then a. selectedRows() gives indexes in column 0, so each one moves to the uid
        // column first. The set comparison at the end makes sure both uids are there, whatever
        // their order.
        for (const QModelIndex &row : c.selectionModel()->selectedRows())
            expected << row.sibling(row.row(), ActionModel::UIDColumn).data().toString();
        QCOMPARE(c.getUIDListForSelection(), expected);
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()), (QSet<QString>{"a", "c"}));
    }

    // --- the lists of the selection pickers ---

    // Each request puts a fresh model on the picker of that name; the one
    // shown before goes.
    void selectorListsGoToTheNamedPicker()
    {
        SceneTest t;
        ActionModel *model = showList(t);
        AIActionMapWidget &c = t.controller();
        t.tasks.addProject(QStringLiteral("P2"), QStringLiteral("Kitchen"));
        t.tasks.addContext(QStringLiteral("C1"), QStringLiteral("Home"));
        t.tasks.addContext(QStringLiteral("C2"), QStringLiteral("Phone"));
        // Only C1 is linked to the task a, which is selected below. That is why Home comes out
        // ticked and Phone does not.
        t.tasks.linkContext(QStringLiteral("a"), QStringLiteral("C1"));
        t.tasks.addTask(QStringLiteral("s1"), kProject, {{QStringLiteral("super_uid"), QStringLiteral("a")}});
        c.changeSelectionByIndex(QString(), model->indexForUID("a"), 0);
        QQuickItem *root = t.stage.item(QStringLiteral("mapLayoutItem"));
        // Stands in for a picker of the QML scene: an empty item under the layout item, found by
        // its object name. It must exist before a model is requested for that name, and the model
        // then arrives as a property of the item.
        auto picker = [&](const char *name) {
            auto *item = new QQuickItem(root);
            item->setObjectName(QLatin1String(name));
            return item;
        };
        QQuickItem *projects = picker("PickerProjectInlinePicker_");
        QQuickItem *contexts = picker("pickerContextInlinePicker_");
        QQuickItem *subtasks = picker("pickerSubtasksInlinePicker_");

        c.resetProjectModelForSelector(QStringLiteral("PickerProjectInlinePicker_"), QString());
        QPointer<ProjectListModel> first = qobject_cast<ProjectListModel *>(
            projects->property("projectModel").value<QObject *>());
        QVERIFY(first);
        QCOMPARE(first->modelType(), int(ProjectListModel::ProjectPicker));
        QVERIFY(first->indexForUID(QStringLiteral("P2")).isValid());
        c.resetProjectModelForSelector(QStringLiteral("PickerProjectInlinePicker_"), QString());
        QVERIFY(projects->property("projectModel").value<QObject *>() != first.data());
        // The test function does not return to an event loop here, so a deletion requested with
        // deleteLater() would stay pending. Delivering those events by hand lets the QPointer show
        // that the replaced model is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        c.filterDisplayContentBy(QStringLiteral("pickerContextInlinePicker_"), QString(), QString(), true);
        auto *contextModel = qobject_cast<QAbstractItemModel *>(contexts->property("contextModel").value<QObject *>());
        QVERIFY(contextModel);
        QStringList ticks;
        for (int row = 0; row < contextModel->rowCount(); ++row) {
            const QModelIndex index = contextModel->index(row, 0);
            ticks << index.data(CheckListModel::NameRole).toString() + QLatin1Char('=')
                         + index.data(CheckListModel::IsSelectedRole).toString();
        }
        QCOMPARE(ticks, (QStringList{"Home=true", "Phone=false"}));

        c.filterSubtasksDisplayContentBy(QStringLiteral("pickerSubtasksInlinePicker_"), QStringLiteral("a"),
                                         kProject, QString());
        auto *subtaskModel = qobject_cast<QAbstractItemModel *>(subtasks->property("subtasksModel").value<QObject *>());
        QVERIFY(subtaskModel);
        // The one row is s1. The tasks b and c are in the same project but have no super_uid
        // pointing to a.
        QCOMPARE(subtaskModel->rowCount(), 1);

        // A name no item has builds nothing.
        c.resetProjectModelForSelector(QStringLiteral("noSuchPicker"), QString());
        // With no item to look at, what remains to check is that both calls return and leave no
        // QML warning.
        c.resetKanbanModelForSelector(QStringLiteral("noSuchPicker"));
        VERIFY_NO_QML_WARNING(t);
    }

    // A tick in the open subtask list is stored and shows in that same
    // list, read again in place; reopening shows the same way.
    void aTickShowsInTheOpenSubtaskList()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        for (const char *uid : {"s1", "s2"})
            t.tasks.addTask(QLatin1String(uid), kProject, {{QStringLiteral("super_uid"), QStringLiteral("a")}});
        const QString name = QStringLiteral("pickerSubtasksInlinePicker_");
        auto *picker = new QQuickItem(t.stage.item(QStringLiteral("mapLayoutItem")));
        picker->setObjectName(name);
        c.filterSubtasksDisplayContentBy(name, QStringLiteral("a"), kProject, QString());
        const QPointer<QObject> list = picker->property("subtasksModel").value<QObject *>();
        auto *model = qobject_cast<QAbstractItemModel *>(list);
        QVERIFY(model);
        // Reads through the model fetched before the first tick, so a new state can only show if
        // that same object was filled again.
        const auto ticks = [model] {
            QStringList rows;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                rows << index.data(CheckListModel::NameRole).toString() + QLatin1Char('=')
                            + index.data(CheckListModel::IsSelectedRole).toString();
            }
            return rows;
        };

        // Storing the tick and reading the list again are two calls, made in this order so that
        // the refresh finds the new state. The tick is also checked in storage, where a completed
        // task has a non-empty completed_dt.
        c.completeItem(QStringLiteral("s2"), true);
        c.refreshSubtasksOfSelector(name);
        QCOMPARE(ticks(), (QStringList{"s1=false", "s2=true"}));
        QVERIFY(!t.tasks.taskField(QStringLiteral("s2"), QStringLiteral("completed_dt")).toString().isEmpty());
        c.uncompleteItem(QStringLiteral("s2"), true);
        c.refreshSubtasksOfSelector(name);
        QCOMPARE(ticks(), (QStringList{"s1=false", "s2=false"}));
        QCOMPARE(picker->property("subtasksModel").value<QObject *>(), list.data());
        VERIFY_NO_QML_WARNING(t);
    }

    // The lanes of the inspected task's project; a move writes the lane and
    // refills the inspected task.
    void lanePickerFollowsTheInspectedTask()
    {
        SceneTest t;
        showList(t);
        AIActionMapWidget &c = t.controller();
        QQuickItem *inspector = t.stage.item(QStringLiteral("mapExtInspector"));
        // The inspector's properties are set by hand, before the lanes are requested, because the
        // request itself names only the picker and no task or project.
        inspector->setProperty("itemUID", QStringLiteral("b"));
        inspector->setProperty("itemProjectUID", kProject);
        auto *lanes = new QQuickItem(t.stage.item(QStringLiteral("mapLayoutItem")));
        lanes->setObjectName(QStringLiteral("pickerKanbanInlinePicker_"));
        c.resetKanbanModelForSelector(QStringLiteral("pickerKanbanInlinePicker_"));
        auto *model = qobject_cast<ProjectListModel *>(lanes->property("kanbanModel").value<QObject *>());
        QVERIFY(model);
        QCOMPARE(model->modelType(), int(ProjectListModel::SwimLanePicker));

        // No lane with this uid is created here. The check is that the given uid lands in the
        // task's kanban_uid field as it is.
        c.moveAIItemToKanbanSwimLane(QStringLiteral("b"), QStringLiteral("LANE-2"), QString());
        QCOMPARE(t.tasks.taskField(QStringLiteral("b"), QStringLiteral("kanban_uid")).toString(),
                 QStringLiteral("LANE-2"));
        VERIFY_NO_QML_WARNING(t);
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestScenePickers)
#include "tst_scenepickers.moc"
