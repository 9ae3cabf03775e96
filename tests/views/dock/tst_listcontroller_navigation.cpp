// The list controller as the user moves around: library choices with the
// date and duration bars, the menu state of each list, back and forward,
// search reset, deleting and undeleting, review dates with their undo
// records, and the two trash commands with their questions.

#include "app/kdglobalshandler.h"
#include "app/qmltypes.h"
#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/values/historyobject.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/support/tracecapture.h"
#include "tests/views/dock/listcontrollerfixture.h"
#include "views/undoredoobject.h"

#include <QItemSelectionModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {
using Scene = AIActionMapWidget;

// The stub main window under the scene, for the top bar's history buttons.
std::unique_ptr<QObject> showStubWindow(ListControllerTest &t, QQmlEngine &engine)
{
    // The QML types have to be registered before the component loads, or the stub's imports cannot
    // resolve. A failed load gives a null pointer and skips the scene set-up. Callers check for it
    // themselves, because QVERIFY returns without a value and cannot be used in a function that
    // returns one.
    QmlTypes::registerAll();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/scenestubs/SceneMainWindow.qml")));
    std::unique_ptr<QObject> window(component.create());
    if (window)
        t.scene().initSceneView(nullptr, window.get());
    return window;
}
// Date perspectives such as INTERNAL REVIEW TODAY end up as this list plus a selected date button,
// so the tests expect this uid in the history and in the controller's last selection, not the
// perspective's own uid.
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");

// The index is a button position as pickerbarSelection() gives it. It must be a real position: -1,
// the value for no button, would be out of range for at().
const CalendarBarObject *dateBar(Scene &scene, int index)
{
    return scene.calendarBarList()->entries().at(index);
}

// Keeps the order of the records. In the back list the oldest place comes first and the list shown
// now comes last.
QStringList historyUIDs(const QList<HistoryObject *> &history)
{
    QStringList uids;
    for (const HistoryObject *record : history)
        uids << record->selectionUID();
    return uids;
}

// Waits for the reload the bars schedule.
bool waitForReload(QSignalSpy &models)
{
    // wait() reports only a signal that arrives while it runs. One emitted before the call is in
    // the spy's count but does not end the wait, so this would return false after the full second.
    return models.wait(1000);
}

// Adds rows to the selection without clearing what is already selected. The uids must belong to
// the list currently loaded, since the indexes come from its model.
void select(ListControllerTest &t, const QStringList &uids)
{
    for (const QString &uid : uids)
        t.scene().selectionModel()->select(t.list->model()->indexForUID(uid, QString()),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
}

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot runs once for each row defined there. The tests build their own ListControllerTest inside
// the slot, so no list, history or selection passes from one row to the next. Only the settings
// and the dialog service are global, and init() and cleanup() reset those two.
class TestListControllerNavigation : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too. A preselection stored by one row would otherwise change the
    // default button that a later row expects.
    void init() { clearSettings(); }
    // Runs after a failed row as well. A failing check leaves the slot early, so resetting the
    // service at the end of trashCommands() would not be enough.
    void cleanup() { DialogService::setInstance(nullptr); }

    // --- library choices and bars ---

    void datePerspectiveIsNextStepsOnItsBar_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("bar");
        // The number is the position of the date button the perspective must select.
        QTest::newRow("today") << "INTERNAL REVIEW TODAY" << 5;
        QTest::newRow("tomorrow") << "INTERNAL REVIEW TOMORROW" << 6;
        QTest::newRow("+2 days") << "INTERNAL REVIEW +2 DAYS" << 7;
        QTest::newRow("this week") << "INTERNAL REVIEW THIS WEEK" << 1;
        QTest::newRow("overdue") << "INTERNAL REVIEW OVERDUE" << 2;
        // The list chosen by its own uid, with no stored preselection, falls back to button 5, the
        // same one as for today.
        QTest::newRow("next steps preselected") << "INTERNAL REVIEW NEXT STEPS" << 5;
    }

    void datePerspectiveIsNextStepsOnItsBar()
    {
        QFETCH(QString, uid);
        QFETCH(int, bar);
        ListControllerTest t;
        // The spy is in place before the choice, so the count of 0 further down proves that
        // choosing sets the bar and filters at once but leaves the reload for later.
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        // Gives the choice something to clear: the text must be empty afterwards and search mode
        // off.
        t.scene().setSearchText(QStringLiteral("milk"));

        t.choose(uid);

        QCOMPARE(t.scene().pickerbarSelection(), bar);
        QCOMPARE(t.list->lastSelectionUID(), kNextSteps);
        // The filters must already hold the button's span before any reload, because the delayed
        // reload takes its dates from them. The model's own start date is compared only after the
        // wait.
        QCOMPARE(t.list->startFilter(), dateBar(t.scene(), bar)->start());
        QCOMPARE(t.list->endFilter(), dateBar(t.scene(), bar)->end());
        QCOMPARE(t.scene().searchText(), QString());
        QVERIFY(!t.searchModeActive());
        // The commands are those of the list shown, not of the perspective.
        QVERIFY(t.list->showCompletedMenuEnabled());
        QVERIFY(!t.list->showTaskStructureMenuEnabled());
        QVERIFY(!t.list->shareProjectMenuEnabled());
        QCOMPARE(models.count(), 0);

        QVERIFY(waitForReload(models));
        // Selecting the button, setting the span and clearing the search must together cause one
        // reload, not one for each change.
        QCOMPARE(models.count(), 1);
        QCOMPARE(t.scene().currentProjectUID(), kNextSteps);
        QCOMPARE(t.list->model()->currentProjectUID(), kNextSteps);
        QCOMPARE(t.list->model()->fromDateTime(), dateBar(t.scene(), bar)->start());
        // The record names the underlying list. For INTERNAL REVIEW TOMORROW the back list holds
        // INTERNAL REVIEW NEXT STEPS.
        QCOMPARE(historyUIDs(t.list->backHistory()), QStringList{kNextSteps});
    }

    // Someday is the case where the model and the rest disagree: the model loads the Someday uid,
    // while the scene, the last selection and the history all say next steps. No date button is
    // selected (-1) and the start filter stays null.
    void somedayIsNextStepsWithoutSpan()
    {
        ListControllerTest t;
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        t.choose(kSomeday);
        QCOMPARE(t.scene().pickerbarSelection(), -1);
        QVERIFY(waitForReload(models));

        QCOMPARE(t.list->model()->currentProjectUID(), kSomeday);
        QCOMPARE(t.list->lastSelectionUID(), kNextSteps);
        QCOMPARE(t.scene().currentProjectUID(), kNextSteps);
        QCOMPARE(historyUIDs(t.list->backHistory()), QStringList{kNextSteps});
        QVERIFY(t.list->startFilter().isNull());
    }

    void nextStepsForADay_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        const QDate day(2026, 3, 5);
        // A day runs from 00:00 to 23:59 local time, not to midnight of the next day.
        QTest::newRow("a day") << "2026-03-05" << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(23, 59));
        // The time part is ignored: 10:00:00 gives the same whole day as the plain date.
        QTest::newRow("day with time") << "2026-03-05 10:00:00" << QDateTime(day, QTime(0, 0))
                                       << QDateTime(day, QTime(23, 59));
        // Text without a full date gives no span at all, rather than the whole month.
        QTest::newRow("too short") << "2026-03" << QDateTime() << QDateTime();
        // This has the right length and shape, but month 13 does not exist, so both ends stay null
        // and the list loads without a date limit.
        QTest::newRow("unreadable") << "2026-13-45" << QDateTime() << QDateTime();
    }

    void nextStepsForADay()
    {
        QFETCH(QString, dateText);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        ListControllerTest t;
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        // The date text travels with the choice itself, so the span is set before the reload and
        // the model must then start at the same moment.
        t.choose(kNextSteps, ListKind::Project, dateText);
        QCOMPARE(t.list->startFilter(), start);
        QCOMPARE(t.list->endFilter(), end);
        QVERIFY(waitForReload(models));
        QCOMPARE(t.list->model()->fromDateTime(), start);
    }

    void barPreselectionsFromSettings_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("bar");
        // The two lists read separate settings and have separate defaults: button 5 on the date
        // bar, button 2 on the duration bar.
        QTest::newRow("next steps default") << QVariantMap() << kNextSteps << 5;
        QTest::newRow("next steps stored") << QVariantMap{{"reviewPreSelection", 6}} << kNextSteps << 6;
        QTest::newRow("duration default") << QVariantMap() << "INTERNAL REVIEW DURATION" << 2;
        QTest::newRow("duration stored") << QVariantMap{{"reviewByDurationPreSelection", 3}}
                                         << "INTERNAL REVIEW DURATION" << 3;
    }

    void barPreselectionsFromSettings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, uid);
        QFETCH(int, bar);
        // Stored before the controller is built, so the test holds whether the setting is read at
        // construction or at the choice.
        storeSettings(stored);
        ListControllerTest t;
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        t.choose(uid);
        QCOMPARE(t.scene().pickerbarSelection(), bar);
        QVERIFY(waitForReload(models));
        QCOMPARE(t.list->lastSelectionUID(), uid);
        // The number in the row is a position on a different bar for each list. The remaining
        // checks look it up on the duration bar and would compare the wrong button for next steps.
        if (uid == kNextSteps)
            return;
        const CalendarBarObject *durationBar = t.scene().durationBarList()->entries().at(bar);
        QCOMPARE(t.list->durationStartFilter(), durationBar->duration());
        // The upper limit is read from the request sent to the model, the lower one from the
        // controller's filter, so both ends of the duration span are covered.
        QCOMPARE(t.list->lastModelRequest().durationMax, durationBar->durationEnd());
    }

    void menuStateOfTheList_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<ListKind>("loadflag");
        QTest::addColumn<QString>("flags");  // completed, structure, subfolders, share list, share project
        QTest::newRow("trash") << "GLOBAL DELETED" << ListKind::Project << "00010";
        QTest::newRow("completed") << "GLOBAL COMPLETED" << ListKind::Project << "00010";
        QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << ListKind::Project << "00000";
        // Read by position, 10110 means completed on, structure off, subfolders on, share list on,
        // share project off. A date perspective has the same states as the flagged list and a
        // context.
        QTest::newRow("date perspective") << "INTERNAL REVIEW OVERDUE" << ListKind::Project << "10110";
        QTest::newRow("flagged") << "INTERNAL REVIEW FLAGGED" << ListKind::Project << "10110";
        QTest::newRow("project") << "P1" << ListKind::Project << "11111";
        QTest::newRow("joined project") << "P1" << ListKind::SharedProject << "11111";
        QTest::newRow("inbox") << "GLOBAL INBOX" << ListKind::Project << "11111";
        QTest::newRow("context") << "C1" << ListKind::Context << "10110";
        // A kind with no rule of its own keeps only the completed and the share list commands.
        QTest::newRow("other kind") << "L1" << ListKind::SwimLane << "10010";
    }

    void menuStateOfTheList()
    {
        QFETCH(QString, uid);
        QFETCH(ListKind, loadflag);
        QFETCH(QString, flags);
        ListControllerTest t;
        // Attached before the choice, so it records the signals the choice causes.
        SignalLog log(t.list);
        t.choose(uid, loadflag);
        // QString::number turns each bool into 0 or 1, so the five states join into one string in
        // the column order of the data, and a failure shows them all at once.
        const QString state = QString::number(t.list->showCompletedMenuEnabled())
            + QString::number(t.list->showTaskStructureMenuEnabled())
            + QString::number(t.list->showInPlaceSubfoldersMenuEnabled())
            + QString::number(t.list->shareListMenuEnabled()) + QString::number(t.list->shareProjectMenuEnabled());
        QCOMPARE(state, flags);
        const QStringList menuSignals = log.names.filter(QStringLiteral("MenuStatusChanged"));
        // The whole lists are compared, so each signal must come exactly once and in this order.
        // Five states need only four signals, as there is a single one for sharing.
        QCOMPARE(menuSignals, (QStringList{"filterCompletedMenuStatusChanged", "filterTaskStructureMenuStatusChanged",
                                           "filterInPlaceSubfoldersMenuStatusChanged", "filterShareMenuStatusChanged"}));
    }

    // A list chosen again after another, its bars' inputs unchanged: the
    // filter bar keeps the lists of its buttons (a new one makes it remake
    // them) and the list's name is read once, for the top bar and the root.
    void aSwitchWithUnchangedBarsRepeatsNoWork_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<ListKind>("loadflag");
        QTest::addColumn<QString>("nameStatement");
        QTest::addColumn<int>("nameReads");
        const QString project = QStringLiteral("select name from aiprojects where uid=?");
        const QString context = QStringLiteral("select subject from aicontexts where uid=?");
        // The rows are repeated for each database engine, since the number of statements is what
        // is measured. The engine name goes into the row name to keep rows apart.
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray on = engine.toLatin1();
            // A project or context needs one read of its name, even though both the top bar and
            // the root show it.
            QTest::addRow("%s project", on.constData()) << engine << "P1" << ListKind::Project << project << 1;
            QTest::addRow("%s context", on.constData()) << engine << "C1" << ListKind::Context << context << 1;
            // Built-in lists must not look up a name in the projects table at all, hence 0.
            QTest::addRow("%s next steps", on.constData())
                << engine << "INTERNAL REVIEW TODAY" << ListKind::Project << project << 0;
            QTest::addRow("%s duration", on.constData())
                << engine << "INTERNAL REVIEW DURATION" << ListKind::Project << project << 0;
        }
    }

    void aSwitchWithUnchangedBarsRepeatsNoWork()
    {
        QFETCH(QString, engine);
        QFETCH(QString, uid);
        QFETCH(ListKind, loadflag);
        QFETCH(QString, nameStatement);
        QFETCH(int, nameReads);
        ListControllerTest t(engine);
        // The lists are built as after the start.
        t.scene().startupFinised();
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        // A bar's list reloads a moment after the choice.
        const auto chooseAndWait = [&](const QString &chosen, ListKind kind) {
            const int before = models.count();
            t.choose(chosen, kind);
            return models.count() > before || waitForReload(models);
        };
        // The first visit builds the bars and P2 moves away from the list, so the second visit
        // below is the return that is measured.
        QVERIFY(chooseAndWait(uid, loadflag));
        QVERIFY(chooseAndWait(QStringLiteral("P2"), ListKind::Project));
        // QPointer turns null when its object is deleted. With plain pointers, a new list
        // allocated at the old address could pass for the old one.
        const QPointer<CalendarBarList> dates = t.scene().calendarBarList();
        const QPointer<CalendarBarList> durations = t.scene().durationBarList();

        // Capturing starts only now, so the statements of the first visit and of P2 are not
        // counted.
        TraceCapture trace;
        QVERIFY(chooseAndWait(uid, loadflag));

        QCOMPARE(t.scene().calendarBarList(), dates.data());
        QCOMPARE(t.scene().durationBarList(), durations.data());
        // Counts the captured messages that contain the statement. For P1 exactly one may match;
        // two would mean the top bar and the root each read the name.
        QCOMPARE(TraceCapture::messages().filter(nameStatement).size(), nameReads);
    }

    void dayBreakReselectsTheBarOfTheSpan()
    {
        ListControllerTest t;
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        t.choose(QStringLiteral("INTERNAL REVIEW TODAY"));
        QVERIFY(waitForReload(models));
        // Clears the button by hand, so the 5 expected below can only come from dayBreakUpdate().
        t.scene().setPickerbarSelection(-1);

        t.list->dayBreakUpdate(true);

        QCOMPARE(t.scene().pickerbarSelection(), 5);
        // Passes only when the full 200 ms go by without a signal.
        QVERIFY(!models.wait(200));  // the list itself is not reloaded
    }

    // --- history ---

    void backListHoldsEleven()
    {
        ListControllerTest t;
        QQmlEngine engine;
        // Declared after the fixture and the engine, so it is destroyed before both of them.
        const auto window = showStubWindow(t, engine);
        QVERIFY(window);
        for (int i = 1; i <= 12; ++i)
            t.choose(QStringLiteral("L%1").arg(i));
        // Twelve choices against a limit of eleven: L1 is dropped from the front and L2 becomes
        // the oldest. The scene's counter must agree with the list's size.
        QCOMPARE(t.list->backHistory().size(), 11);
        QCOMPARE(t.list->backHistory().first()->selectionUID(), QStringLiteral("L2"));
        QCOMPARE(t.scene().prevHistoryCount(), 11);
    }

    void backAndForward()
    {
        ListControllerTest t;
        QQmlEngine engine;
        const auto window = showStubWindow(t, engine);
        QVERIFY(window);
        for (const char *uid : {"A", "B", "C"})
            t.choose(QLatin1String(uid));
        // The last back entry is the list shown, so a step back moves it to the forward list and
        // shows the one before. From A, B, C the first step leaves A, B with C forward, the second
        // leaves A with C, B forward.
        t.list->reloadPrevFromHistory();
        t.list->reloadPrevFromHistory();
        QCOMPARE(t.list->model()->currentProjectUID(), QStringLiteral("A"));
        QCOMPARE(historyUIDs(t.list->backHistory()), QStringList{"A"});
        QCOMPARE(historyUIDs(t.list->forwardHistory()), (QStringList{"C", "B"}));
        // One entry is left and it is the current list, so the call must change nothing instead of
        // emptying the history.
        t.list->reloadPrevFromHistory();  // nothing further back
        QCOMPARE(t.list->model()->currentProjectUID(), QStringLiteral("A"));

        // A new list keeps the forward entries.
        t.choose(QStringLiteral("D"));
        QCOMPARE(t.scene().nextHistoryCount(), 2);
        // Goes through the scene's signal, which also checks that the controller is connected to
        // it. Forward takes the last entry, so from C, B it shows B, appends it after D and leaves
        // C.
        emit t.scene().reloadNextFromHistory();
        QCOMPARE(t.list->model()->currentProjectUID(), QStringLiteral("B"));
        QCOMPARE(historyUIDs(t.list->backHistory()), (QStringList{"A", "D", "B"}));
        QCOMPARE(historyUIDs(t.list->forwardHistory()), QStringList{"C"});
    }

    void placesThatAddNoRecord()
    {
        ListControllerTest t;
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        // The contexts overview is shown without being recorded, so back never returns to it.
        t.choose(QStringLiteral("INTERNAL CONTEXTS"));
        QVERIFY(t.list->backHistory().isEmpty());

        t.choose(kNextSteps);
        QVERIFY(waitForReload(models));
        // Another date bar on the same list is no new place.
        t.scene().setPickerbarSelection(6);
        // Selecting the button alone is not the request; this signal is what makes the controller
        // apply the button's span and reload.
        emit t.scene().reloadByDateBarSelection();
        QVERIFY(waitForReload(models));
        QCOMPARE(t.list->startFilter(), dateBar(t.scene(), 6)->start());
        QCOMPARE(historyUIDs(t.list->backHistory()), QStringList{kNextSteps});
    }

    void searchReset()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        // Created after the project is chosen, so its load is not counted. The 1 below is the
        // total for starting the search and for resetSearch(false); the default call then adds one
        // more reload and leaves the model without a search string.
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        t.scene().setSearchText(QStringLiteral("T1"));
        t.list->startSearch();
        QCOMPARE(t.list->model()->searchString(), QStringLiteral("T1"));
        t.list->resetSearch(false);
        QCOMPARE(models.count(), 1);
        QVERIFY(!t.searchModeActive());
        t.list->resetSearch();
        QCOMPARE(models.count(), 2);
        QCOMPARE(t.list->model()->searchString(), QString());
    }

    // --- item operations ---

    void deletingAndUndeleting_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("reloads");
        QTest::newRow("task of the shown project") << "T1" << 1;
        // T3 is not in the list shown, so it is deleted in the database and the counts are
        // announced, but the list is not reloaded.
        QTest::newRow("task of another project") << "T3" << 0;
    }

    void deletingAndUndeleting()
    {
        QFETCH(QString, uid);
        QFETCH(int, reloads);
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        // The signal is overloaded, so qOverload has to pick the version with two strings.
        QSignalSpy counts(t.list, qOverload<const QString &, const QString &>(&AIActionDockWidget::itemCountInListChanged));
        QSignalSpy contexts(&t.scene(), &Scene::itemCountForContextUIDChanged);

        t.list->deleteItemWithUID(uid);

        QCOMPARE(t.tasks.taskField(uid, "deleted_flag").toInt(), 1);
        QCOMPARE(models.count(), reloads);
        QCOMPARE(counts.count(), 2);
        // Two announcements per deletion: one names the task with no list, the other names the
        // trash with no task, so both counters get refreshed.
        QCOMPARE(counts.at(0), (QVariantList{uid, QString()}));
        QCOMPARE(counts.at(1), (QVariantList{QString(), QStringLiteral("GLOBAL DELETED")}));
        QCOMPARE(contexts.count(), uid == "T1" ? 1 : 0);

        t.list->undoDeleteItemWithUID(uid);
        QCOMPARE(t.tasks.taskField(uid, "deleted_flag").toInt(), 0);
        // Undeleting costs the same as deleting: for T1 one reload becomes two, for T3 it stays at
        // zero.
        QCOMPARE(models.count(), 2 * reloads);
        QCOMPARE(counts.count(), 4);
    }

    void reviewDateOfTheSelectionIsUndoable()
    {
        ListControllerTest t;
        // Inserted before the project is chosen so that the model loads it. T4 already has a date
        // and T1 has none, which gives the undo records one filled and one empty old value.
        t.tasks.insert("aiitems", {{"uid", "T4"}, {"name", "T4"}, {"aiprojects_uid", "P1"},
                                   {"review_dt", "2026-01-05 08:00:00 +0000"}});
        t.choose(QStringLiteral("P1"));
        select(t, {"T1", "T4"});
        // The spy can store the pointer argument only if its type is known to the meta-type
        // system.
        qRegisterMetaType<UndoRedoObject *>();
        QSignalSpy undo(t.list, &AIActionDockWidget::undoableActionTriggered);
        QSignalSpy dates(t.list, &AIActionDockWidget::itemDateChanged);
        const QDateTime next(QDate(2026, 3, 5), QTime(9, 30));
        // Dates are stored in UTC with a fixed suffix. In a zone one hour ahead of UTC, 09:30 is
        // stored as 2026-03-05 08:30:00 +0000. Building the expected text from the local time
        // keeps the test independent of the machine's zone.
        const QString nextStored = next.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000";

        t.list->setReviewDateForSelection(next);

        // One undo record per task, so each can get its own old value back, but a single date
        // signal for the whole selection.
        QCOMPARE(undo.count(), 2);
        QCOMPARE(dates.count(), 1);
        QStringList oldValues;
        for (const QList<QVariant> &args : undo) {
            auto *record = args.at(0).value<UndoRedoObject *>();
            QCOMPARE(record->action(), UndoRecordKind::DateOrDuration);
            QCOMPARE(record->field(), QStringLiteral("review_dt"));
            QCOMPARE(record->newValue().toString(), nextStored);
            // The controller is the parent, so a record that nobody deletes earlier goes away with
            // it.
            QCOMPARE(record->parent(), t.list);
            oldValues << record->uid() + "=" + record->oldValue().toString();
        }
        // Sorted because the order in which the selected rows are handled is not part of what is
        // tested.
        oldValues.sort();
        QCOMPARE(oldValues, (QStringList{"T1=", "T4=2026-01-05 08:00:00 +0000"}));
        QCOMPARE(t.tasks.taskField("T1", "review_dt").toString(), nextStored);
    }

    void reviewDateWithoutSelectionDoesNothing()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        QSignalSpy dates(t.list, &AIActionDockWidget::itemDateChanged);
        t.list->setReviewDateForSelection(QDateTime::currentDateTime());
        // With no row selected the call must stay silent, not announce a change that touched no
        // task.
        QCOMPARE(dates.count(), 0);
    }

    void updateAndSelect()
    {
        ListControllerTest t;
        t.choose(QStringLiteral("P1"));
        const QModelIndex t2 = t.list->model()->indexForUID(QStringLiteral("T2"), QString());
        t.list->updateAndSelect(t2);
        QCOMPARE(t.list->getUIDListForSelection(), QStringList{"T2"});
        // The current index may lie in any column of the row, so the uid is read from its column
        // through sibling().
        QCOMPARE(t.list->currentIndex().sibling(t2.row(), ActionModel::UIDColumn).data().toString(),
                 QStringLiteral("T2"));
        // An invalid index is allowed and clears the selection made above.
        t.list->updateAndSelect(QModelIndex());
        QVERIFY(t.list->selectedRows().isEmpty());
    }

    // The questions come one event-loop turn later; only a confirm acts.
    void trashCommands_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("deletedFlag");
        // The flag is 0 for a normal task, 1 for one in the trash and 2 once the trash has been
        // emptied. Emptying therefore keeps the row in the table and only moves T2 from 1 to 2.
        QTest::newRow("empty trash cancelled") << true << 0 << "T2" << 1;
        QTest::newRow("empty trash confirmed") << true << 1 << "T2" << 2;
        // T3 starts as a completed task outside the trash, so cancelling leaves 0 and confirming
        // gives 1.
        QTest::newRow("move completed cancelled") << false << 0 << "T3" << 0;
        QTest::newRow("move completed confirmed") << false << 1 << "T3" << 1;
    }

    void trashCommands()
    {
        QFETCH(bool, empty);
        QFETCH(int, answer);
        QFETCH(QString, task);
        QFETCH(int, deletedFlag);
        ListControllerTest t;
        // Both tasks are prepared for either command, straight in the database and before the
        // scene is set up.
        TestDatabase::run(t.tasks.db, QStringLiteral("update aiitems set deleted_flag=1 where uid='T2'"), {});
        TestDatabase::run(t.tasks.db, QStringLiteral("update aiitems set completed_dt='2026-01-05 08:00:00 +0000' where uid='T3'"), {});
        // The library models the commands run on come with the scene set-up.
        QmlTypes::registerAll();
        QQmlEngine engine;
        // Set before the component is created, since QML looks the name up while it builds the
        // window. The engine is the handler's parent and deletes it.
        engine.rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), new KDGlobalsHandler(&engine));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/scenestubs/SceneMainWindow.qml")));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        t.scene().initSceneView(&engine, window.get());
        auto *dialogs = new ScriptedDialogService;
        // The answer is queued before the command runs, so it is ready when the question comes: 1
        // confirms, 0 cancels.
        dialogs->messageAnswers << answer;
        DialogService::setInstance(dialogs);

        if (empty)
            t.list->emptyTrash();
        else
            t.list->moveAllCompletedToTrash();
        QVERIFY(dialogs->shownMessages.isEmpty());

        // Runs the event loop until the delayed question has been shown, and fails if none comes
        // before the timeout.
        QTRY_COMPARE(dialogs->shownMessages.size(), 1);
        const MessageDialogRequest asked = dialogs->shownMessages.first();
        QCOMPARE(asked.windowTitle, asked.text);
        QCOMPARE(asked.cancelButton, QStringLiteral("Cancel"));
        QVERIFY(asked.infoButton.isEmpty() && asked.detailedText.isEmpty());
        if (empty) {
            QCOMPARE(asked.text, QStringLiteral("Empty Trash"));
            QCOMPARE(asked.informativeText, QStringLiteral("Do you really want to permanently delete all items from "
                                                           "the Trash? This action cannot be undone."));
            QCOMPARE(asked.confirmButton, QStringLiteral("Empty Trash"));
        } else {
            QCOMPARE(asked.text, QStringLiteral("Move all Completed items to Trash"));
            QCOMPARE(asked.confirmButton, QStringLiteral("Move to Trash"));
        }
        // Read from the database rather than from the model, so the check does not depend on which
        // list is shown.
        QCOMPARE(t.tasks.taskField(task, "deleted_flag").toInt(), deletedFlag);
    }
};

// Supplies main() with an application object and runs the slots. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestListControllerNavigation)
#include "tst_listcontroller_navigation.moc"
