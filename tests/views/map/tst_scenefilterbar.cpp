// The date pickers, the filter bar's buttons and counters, the sort and
// filter pickers and the selector models, driven as the documents drive
// them on the stub main window.

#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/pickers/contextmodel.h"
#include "tests/views/map/scenetestfixture.h"
#include "views/undoredoobject.h"
#include "platform/viewclock.h"

#include <QItemSelectionModel>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

namespace {
const QString kProject = QStringLiteral("P1");
// These uids are passed where a list uid is expected, and they decide how the filter bar behaves:
// a button pick on Next Steps or Someday reloads by date, one on the duration list reloads by
// duration, and one on P1 does neither.
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");
const QString kDuration = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
const QString kToday = QStringLiteral("INTERNAL REVIEW TODAY");

// The undo records as "action uid field old>new".
QStringList recordLines(const QSignalSpy &records)
{
    // The spy holds the pointers the signal carried, not copies of the records, so the records
    // must still be alive when this is called. A null old value prints as nothing, which is why a
    // first duration reads "7 a duration >30".
    QStringList lines;
    for (const QList<QVariant> &arguments : records) {
        const auto *record = arguments.first().value<UndoRedoObject *>();
        // The number goes in first and the four texts together in one arg call, so a percent sign
        // followed by a digit inside a uid or value is not taken for another placeholder.
        lines << QStringLiteral("%1 %2 %3 %4>%5")
                     .arg(int(record->action()))
                     .arg(record->uid(), record->field(), record->oldValue().toString(), record->newValue().toString());
    }
    return lines;
}

// Taken before and after an action, the count shows whether anything was written to the change
// log; an unchanged count is how the read-only and empty-range tests check that nothing was
// recorded.
int logRows(TaskFixture &tasks)
{
    return tasks.count(QStringLiteral("select count(*) from aisynclog"));
}

QString taskText(TaskFixture &tasks, const QString &uid, const QString &field)
{
    return tasks.taskField(uid, field).toString();
}

// A column name cannot be bound, so the field is put into the statement's text while the uid is
// bound. NULL comes back as an empty string, so this cannot tell NULL from empty text; a test that
// cares must ask the database with "is null".
QString projectText(TaskFixture &tasks, const QString &uid, const QString &field)
{
    return TestDatabase::scalar(tasks.db, QStringLiteral("select %1 from aiprojects where uid=?").arg(field), {uid})
        .toString();
}

// Objects released with deleteLater normally wait for the event loop, which does not run between
// the statements of a test. Sending the deferred deletes by hand lets a test check a QPointer
// before and after the object goes.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows are fixed positions in the date bar: 1 is the week, 5 is today and 6 is tomorrow. The
// button belongs to the list the controller holds at the moment of the call, so fetch it again
// after the bar has been reloaded for a new day.
CalendarBarObject *dateButton(SceneTest &t, int row)
{
    return t.controller().calendarBarList()->entries().at(row);
}
}

// Each test builds its own SceneTest, fills the task database, shows a list and then calls the
// controller's slots as the pickers and the bar would. Results are read back from three places:
// the stored rows, the controller's signals through spies, and the properties or recorded calls of
// the stub items. Functions ending in _data supply the rows for the test of the same name.
class TestSceneFilterBar : public QObject
{
    Q_OBJECT

private:
    // Tasks a and b of P1 shown as a list, a selected.
    static ActionModel *showWithSelection(SceneTest &t, const QString &list = kProject, int type = 0)
    {
        // The project and its tasks are inserted before show, because the model has to hold task a
        // when its index is looked up for the selection. Tests that add a task later and need it
        // in the list call show again.
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addTask("a", kProject);
        t.tasks.addTask("b", kProject);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        // Type 0 stands for a project list; other values make the list a dashboard panel. Callers
        // that want plain P1 leave both defaults alone.
        ActionModel *model
            = t.show(list, ListKind(type), listOf(list, type == 0 ? ListKind::Project : ListKind::DashboardPanel));
        t.controller().changeSelectionByIndex(QString(), model->indexForUID("a"), 0);
        return model;
    }

    static QQuickItem *filterBar(SceneTest &t) { return t.stage.item(QStringLiteral("mapFilterBar")); }

private slots:
    // QSignalSpy can only store arguments whose type the meta-type system knows; without this,
    // recordLines could not read the record pointers back.
    void initTestCase() { qRegisterMetaType<UndoRedoObject *>(); }
    // Settings outlive a single test: rowStyleIsRememberedPerMapStyle, for one, stores a value and
    // checks that another key is absent. Clearing them first keeps the tests independent of their
    // order.
    void init() { resetSceneSettings(); }
    // A failed QCOMPARE returns from the test at once, so a frozen clock has to be released here
    // and not at the end of the test that froze it.
    void cleanup() { ViewClock::release(); }

    // --- picked dates ---

    void pickedDatesAreStoredAsUTCTexts_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDateTime>("local");
        const QDate today = QDate::currentDate();
        // The inspector's calendar counts months from 0, the review picker from 1.
        QTest::newRow("calendar start") << "calendar start_dt" << "start_dt"
                                        << QDateTime(QDate(2024, 1, 31), QTime(9, 0));
        QTest::newRow("calendar due") << "calendar end_dt" << "end_dt" << QDateTime(QDate(2024, 1, 31), QTime(9, 0));
        QTest::newRow("review picker") << "review" << "review_dt" << QDateTime(QDate(2024, 1, 31), QTime(14, 30));
        // The tumbler gives a day as a row number with today at 700, so the offset in days is the
        // row minus 700: 699 is 699 - 700 = -1, yesterday.
        QTest::newRow("tumbler today") << "tumbler 700" << "review_dt" << QDateTime(today, QTime(14, 30));
        QTest::newRow("tumbler yesterday") << "tumbler 699" << "review_dt"
                                           << QDateTime(today.addDays(-1), QTime(14, 30));
    }

    void pickedDatesAreStoredAsUTCTexts()
    {
        QFETCH(QString, pick);
        QFETCH(QString, field);
        QFETCH(QDateTime, local);
        SceneTest t;
        showWithSelection(t);
        QSignalSpy dates(&t.controller(), &AIActionMapWidget::itemDateChanged);

        // The pick text carries its own argument after the space: "calendar start_dt" yields the
        // field start_dt, and "tumbler 699" yields row 699. Month 0 in the calendar call and month
        // 1 in the review call both mean January.
        if (pick.startsWith("calendar"))
            t.controller().calendarPickerSetDate(pick.section(' ', 1), 2024, 0, 31);
        else if (pick == QLatin1String("review"))
            t.controller().reviewDatePickerSetDate(2024, 1, 31, 14, 30);
        else
            t.controller().reviewDatePickerTumblerSetDate(pick.section(' ', 1).toInt(), 14, 30);

        QCOMPARE(taskText(t.tasks, "a", field), stored(local));
        // The comparison above uses the fixture's own conversion, so the ending is checked
        // separately to pin the stored format to UTC.
        QVERIFY(taskText(t.tasks, "a", field).endsWith(QStringLiteral(" +0000")));
        QVERIFY(!dates.isEmpty());
        // Task b is in the same list but not selected, so a date that reached it would mean the
        // pick went to the whole list instead of the selection.
        QCOMPARE(taskText(t.tasks, "b", field), QString());

        if (field == QLatin1String("review_dt"))
            t.controller().reviewDatePickerClearDate();
        else
            t.controller().calendarPickerClearDate(field);
        QCOMPARE(taskText(t.tasks, "a", field), QString());
    }

    void projectDatesGoToTheShownProject()
    {
        SceneTest t;
        showWithSelection(t);
        // P2 exists in the database but is not shown, so it would reveal a write that is not
        // limited to the project on screen.
        t.tasks.addProject("P2", QStringLiteral("Other"));
        QSignalSpy invalidated(&t.controller(), &AIActionMapWidget::projectInvalidated);

        // Months count from 0 here as well: 4 with day 2 is 2 May and 11 with day 24 is 24
        // December. No time is passed, and 09:00 local is filled in.
        t.controller().calendarPickerProjectSetDate("start_dt", 2024, 4, 2);
        t.controller().calendarPickerProjectSetDate("end_dt", 2024, 11, 24);

        QCOMPARE(projectText(t.tasks, kProject, "start_dt"), stored(QDateTime(QDate(2024, 5, 2), QTime(9, 0))));
        QCOMPARE(projectText(t.tasks, kProject, "end_dt"), stored(QDateTime(QDate(2024, 12, 24), QTime(9, 0))));
        QCOMPARE(projectText(t.tasks, "P2", "start_dt"), QString());
        // Each set and each clear announces the project once, so two sets give 2 and the clear
        // below brings it to 3.
        QCOMPARE(invalidated.count(), 2);
        QCOMPARE(invalidated.last().first().toString(), kProject);

        t.controller().calendarPickerProjectClearDate("end_dt");
        QCOMPARE(projectText(t.tasks, kProject, "end_dt"), QString());
        QCOMPARE(invalidated.count(), 3);
    }

    // Set on a day stores 09:00 local as UTC text with one change-log row
    // and reloads the inspector; Remove stores NULL and its line goes at
    // once. The program runs under UTC and a half-hour zone.
    void theProjectInspectorsCalendarStoresAndRemovesADate_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("dts");
        // Every case runs once per database engine. The engine's name is part of the row name, so
        // a failure shows which one it came from.
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            QTest::newRow((e + ": start").constData()) << engine << "start_dt" << QByteArray("projectStartDTS");
            QTest::newRow((e + ": end").constData()) << engine << "end_dt" << QByteArray("projectEndDTS");
        }
    }

    void theProjectInspectorsCalendarStoresAndRemovesADate()
    {
        QFETCH(QString, engine);
        QFETCH(QString, field);
        QFETCH(QByteArray, dts);
        SceneTest t(true, engine);
        showWithSelection(t);
        QQuickItem *details = t.stage.item("mapExtPSInspectorDetails");
        t.controller().reloadValuesForProjectSettingsInspector();
        // The inspector has to start without a date; otherwise the check for a filled line after
        // the pick would pass without the pick having done anything.
        QCOMPARE(details->property(dts.constData()).toString(), QString());
        // Counted after the fixture's inserts, so the one extra row expected below can only come
        // from setting the date.
        const int rows = logRows(t.tasks);

        t.controller().calendarPickerProjectSetDate(field, 2025, 0, 31);

        QCOMPARE(projectText(t.tasks, kProject, field), stored(QDateTime(QDate(2025, 1, 31), QTime(9, 0))));
        QVERIFY(projectText(t.tasks, kProject, field).endsWith(QStringLiteral(" +0000")));
        const QStringList log = t.tasks.logRows();
        QCOMPARE(log.size(), rows + 1);
        QCOMPARE(log.last(), QStringLiteral("UPDATE|aiprojects|") + kProject);
        // The test does not reload the inspector itself after the pick, so a filled line shows
        // that setting the date did it.
        QVERIFY(!details->property(dts.constData()).toString().isEmpty());

        t.controller().calendarPickerProjectClearDate(field);

        // projectText would give an empty string for NULL and for empty text alike, so the NULL is
        // asked for in the statement itself.
        QCOMPARE(t.tasks.count(QStringLiteral("select count(*) from aiprojects where uid='%1' and %2 is null")
                                   .arg(kProject, field)),
                 1);
        QCOMPARE(details->property(dts.constData()).toString(), QString());
    }

    void readOnlySharedTasksAreNotRedated_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        // In the first case the list itself is read-only. In the second the perspective is
        // writable and only the task's own project is not, so checking the list's flag alone would
        // let the change through.
        QTest::newRow("its own list") << "S1" << 0;
        QTest::newRow("a perspective") << kEverything << 2;
    }

    void readOnlySharedTasksAreNotRedated()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        SceneTest t;
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1", {{"review_dt", localDay(3)}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(list == QLatin1String("S1"));
        ActionModel *model
            = t.show(list, ListKind(type), listOf(list, type == 0 ? ListKind::Project : ListKind::DashboardPanel));
        // If the list did not show the task, nothing would be selected and the picks below would
        // change nothing for the wrong reason.
        QVERIFY(model->indexForUID("s").isValid());
        t.controller().changeSelectionByIndex(QString(), model->indexForUID("s"), 0);
        const int rows = logRows(t.tasks);

        // The five calls go through each way of setting or clearing a task's date: calendar set
        // and clear, review picker, tumbler and review clear. The clears matter because s already
        // has a review date that could be lost.
        t.controller().calendarPickerSetDate("start_dt", 2024, 0, 31);
        t.controller().calendarPickerClearDate("end_dt");
        t.controller().reviewDatePickerSetDate(2024, 1, 31, 14, 30);
        t.controller().reviewDatePickerTumblerSetDate(700, 8, 0);
        t.controller().reviewDatePickerClearDate();

        QCOMPARE(logRows(t.tasks), rows);
        QCOMPARE(taskText(t.tasks, "s", "review_dt"), localDay(3));
        QCOMPARE(taskText(t.tasks, "s", "start_dt"), QString());
    }

    // --- the filter bar ---

    void buttonPicks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("dateReloads");
        QTest::addColumn<int>("durationReloads");
        QTest::addColumn<int>("reviewPreSelection");
        QTest::addColumn<int>("durationPreSelection");
        // The pick is button 7 in each row. The preselection that belongs to the list takes the 7,
        // and the other keeps its starting value, 5 for review and 2 for duration. A list that is
        // neither kind keeps both.
        QTest::newRow("Next Steps") << kNextSteps << 1 << 0 << 7 << 2;
        QTest::newRow("Someday") << kSomeday << 1 << 0 << 7 << 2;
        QTest::newRow("by duration") << kDuration << 0 << 1 << 5 << 7;
        QTest::newRow("another list") << kProject << 0 << 0 << 5 << 2;
    }

    void buttonPicks()
    {
        QFETCH(QString, list);
        QFETCH(int, dateReloads);
        QFETCH(int, durationReloads);
        QFETCH(int, reviewPreSelection);
        QFETCH(int, durationPreSelection);
        SceneTest t;
        t.show(list, ListKind::DashboardPanel, listOf(list));
        // A day is set first so that the last check has something to clear. The spies are created
        // afterwards, because on a date list picking a day asks for a reload too and would raise
        // the count.
        t.controller().pickerbarCalendarSelectionChanged(QStringLiteral("2024-06-02 00:00:00 +0000"));
        QSignalSpy dates(&t.controller(), &AIActionMapWidget::reloadByDateBarSelection);
        QSignalSpy durations(&t.controller(), &AIActionMapWidget::reloadByDurationBarSelection);

        t.controller().pickerbarSelectionChanged(QStringLiteral("DAY"), 7);

        QCOMPARE(dates.count(), dateReloads);
        QCOMPARE(durations.count(), durationReloads);
        QCOMPARE(t.controller().reviewPreSelection(), reviewPreSelection);
        QCOMPARE(t.controller().reviewByDurationPreSelection(), durationPreSelection);
        // Every button pick forgets the calendar day.
        QCOMPARE(t.controller().pickerbarCalendarDTS(), QString());
    }

    void calendarDayOverridesTheButtonUntilTheNextPick()
    {
        SceneTest t;
        t.controller().setCurrentProjectUID(kNextSteps, ListKind::DashboardPanel);
        t.show(kNextSteps, ListKind::DashboardPanel, listOf(kNextSteps));
        t.controller().setPickerbarSelection(5);
        QCOMPARE(t.controller().pickerbarSelection(), 5);
        QCOMPARE(t.controller().getStartDateTimeForDayPickerSelection(), dateButton(t, 5)->start());

        QSignalSpy dates(&t.controller(), &AIActionMapWidget::reloadByDateBarSelection);
        t.controller().pickerbarCalendarSelectionChanged(QStringLiteral("2024-06-02 00:00:00 +0000"));
        QCOMPARE(dates.count(), 1);
        // The text names a day, not an instant: its range runs from 00:00 to 23:59 local time and
        // its default is 09:00 local, whatever zone the program runs in.
        QCOMPARE(t.controller().getStartDateTimeForDayPickerSelection(), QDateTime(QDate(2024, 6, 2), QTime(0, 0)));
        QCOMPARE(t.controller().getEndDateTimeForDayPickerSelection(), QDateTime(QDate(2024, 6, 2), QTime(23, 59)));
        QCOMPARE(t.controller().getDefaultDateTimeForDayPickerSelection(),
                 QDateTime(QDate(2024, 6, 2), QTime(9, 0)));

        // The bar marks the button the user pressed, then tells the controller.
        filterBar(t)->setProperty("selection", 6);
        t.controller().pickerbarSelectionChanged(QStringLiteral("DAY"), 6);
        QCOMPARE(t.controller().getStartDateTimeForDayPickerSelection(), dateButton(t, 6)->start());
        QCOMPARE(t.controller().getEndDateTimeForDayPickerSelection(), dateButton(t, 6)->end());

        // A button the list controller picks forgets the day too.
        t.controller().pickerbarCalendarSelectionChanged(QStringLiteral("2024-06-02 00:00:00 +0000"));
        t.controller().setPickerbarSelection(5);
        QCOMPARE(t.controller().pickerbarCalendarDTS(), QString());
        QCOMPARE(t.controller().getStartDateTimeForDayPickerSelection(), dateButton(t, 5)->start());
    }

    void barsAreSelectedByTheirExactPeriod()
    {
        SceneTest t;
        // A bar selection is found by comparing both ends of the period with the buttons. The
        // week's own start and end give row 1, which also becomes the review preselection.
        const CalendarBarObject *week = dateButton(t, 1);
        t.controller().setPickerBarSelectionByDate(week->start(), week->end());
        QCOMPARE(t.controller().pickerbarSelection(), 1);
        QCOMPARE(t.controller().reviewPreSelection(), 1);

        // The reload after a calendar day keeps the day, so the bar shows it again.
        t.controller().pickerbarCalendarSelectionChanged(QStringLiteral("2024-06-02 00:00:00 +0000"));
        t.controller().setPickerBarSelectionByDate(QDateTime(QDate(2024, 6, 2), QTime(0, 0)),
                                                   QDateTime(QDate(2024, 6, 2), QTime(23, 59)));
        QCOMPARE(t.controller().pickerbarCalendarDTS(), QStringLiteral("2024-06-02 00:00:00 +0000"));
        // Selecting a duration button leaves the calendar day alone, as the two bars hold separate
        // selections; only a pick on the date bar, like the one two lines down, drops it.
        t.controller().setPickerBarSelectionByDuration(11, 30);
        QCOMPARE(t.controller().pickerbarCalendarDTS(), QStringLiteral("2024-06-02 00:00:00 +0000"));
        t.controller().setPickerbarSelection(1);
        QCOMPARE(t.controller().pickerbarCalendarDTS(), QString());

        // One day more at the end matches no button, so the selection becomes -1 and the start is
        // invalid. The day had to be cleared just before, since a held calendar day would supply
        // the start in place of the button.
        t.controller().setPickerBarSelectionByDate(week->start(), week->end().addDays(1));
        QCOMPARE(t.controller().pickerbarSelection(), -1);
        QVERIFY(!t.controller().getStartDateTimeForDayPickerSelection().isValid());

        // The range 11 to 30 is row 2 of the duration bar, whose label names the upper end, "30
        // Mins". With 12 to 30 the lower end is off by one, no row matches, and the duration text
        // falls back to "0".
        t.controller().setPickerBarSelectionByDuration(11, 30);
        QCOMPARE(t.controller().pickerbarSelection(), 2);
        QCOMPARE(t.controller().getStartDurationForDurationPickerSelection(), 11);
        QCOMPARE(t.controller().getEndDurationForDurationPickerSelection(), 30);
        QCOMPARE(t.controller().hrtextForDurationPickerSelection(), QStringLiteral("30 Mins"));
        t.controller().setPickerBarSelectionByDuration(12, 30);
        QCOMPARE(t.controller().getDurationStringForDurationPickerSelection(), QStringLiteral("0"));
    }

    void expandingHandsTheBarThePickedDay()
    {
        SceneTest t;
        // This text has no time part, and it reaches the bar exactly as it was given.
        t.controller().pickerbarCalendarSelectionChanged(QStringLiteral("2024-06-02"));
        t.stage.clearCalls();
        t.controller().setPickerbarExpanded(true);
        t.controller().setPickerbarExpanded(false);
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapFilterBar"),
                 (QStringList{"mapFilterBar.expandFilterBar(false,2024-06-02)",
                              "mapFilterBar.collapseFilterBar(false,2024-06-02)"}));
    }

    // --- lists and counters ---

    // The date row of a new day replaces the shown one, which is freed once
    // the new one is published; the duration row is the same every day and
    // stays, as a date row does within its day.
    void replacedListsAreFreedOncePublished()
    {
        // The clock is frozen before the scene is built so that the first date row belongs to 5
        // March. The later steps then cross midnight exactly when the test says so, not when the
        // real day changes.
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 5), QTime(9, 0)).toUTC());
        SceneTest t;
        t.controller().reloadCalendarBar();
        QPointer<CalendarBarList> dates = t.controller().calendarBarList();
        QPointer<CalendarBarList> durations = t.controller().durationBarList();
        // The counter serves as a mark on this button. After the reload within the same day it
        // still reads 9, so the row was kept and not rebuilt; after the day changes it reads 0.
        dates->entries().at(5)->setCounter(9);
        ViewClock::advance(3600 * 1000);
        t.controller().reloadCalendarBar();
        QCOMPARE(t.controller().calendarBarList(), dates.data());
        QCOMPARE(dateButton(t, 5)->counter(), 9);

        // One hour took the clock from 09:00 to 10:00 on 5 March, and this takes it to 10:00 on 6
        // March, so today's button must now start at 00:00 on the 6th.
        ViewClock::advance(24 * 3600 * 1000);
        t.controller().reloadCalendarBar();
        t.controller().reloadDurationBar();

        // The documents reach the lists through these context properties, so they must already
        // point to the current lists while the old date row is still alive. Freeing it earlier
        // would leave bindings on a dead object.
        QQmlContext *context = t.stage.engine.rootContext();
        QCOMPARE(context->contextProperty("sideBarFilterCalendarButtonModel").value<QObject *>(),
                 t.controller().calendarBarList());
        QCOMPARE(context->contextProperty("sideBarFilterDurationButtonModel").value<QObject *>(),
                 t.controller().durationBarList());
        QVERIFY(t.controller().calendarBarList() != dates);
        QCOMPARE(dateButton(t, 5)->start(), QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
        QCOMPARE(dateButton(t, 5)->counter(), 0);
        QCOMPARE(t.controller().durationBarList(), durations.data());
        // The old row is still alive here because it is only scheduled for deletion; it goes when
        // the deferred deletes run, while the unchanged duration row survives them.
        QVERIFY(dates);
        runDeferredDeletes();
        QVERIFY(!dates);
        QVERIFY(durations);
    }

    void countersCountOpenTasksPerButton()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        const QDateTime todayStart = dateButton(t, 5)->start();
        // Three open tasks touch today's button by different dates: review exactly at its start,
        // start date one hour in, and due exactly at its end. Their durations 11, 30 and 31 sit on
        // the edges of the ranges. The completed and the deleted task share the first one's date
        // and duration, so counting them would raise the totals.
        t.tasks.addTask("review", kProject, {{"review_dt", stored(todayStart)}, {"duration", 11}});
        t.tasks.addTask("start", kProject, {{"start_dt", stored(todayStart.addSecs(3600))}, {"duration", 30}});
        t.tasks.addTask("due", kProject, {{"end_dt", stored(dateButton(t, 5)->end())}, {"duration", 31}});
        t.tasks.addTask("done", kProject,
                        {{"review_dt", stored(todayStart)}, {"duration", 11}, {"completed_dt", stored(todayStart)}});
        t.tasks.addTask("gone", kProject, {{"review_dt", stored(todayStart)}, {"duration", 11}, {"deleted_flag", 1}});
        t.show(kProject, ListKind::Project, listOf(kProject));

        t.controller().reloadCalendarBarCounters();
        t.controller().reloadDurationBarCounters();

        const CalendarBarObject *today = dateButton(t, 5);
        QCOMPARE(today->counter(), 1);
        QCOMPARE(today->leftCounter(), 1);
        // The end is exclusive: due at the button's end is tomorrow's.
        QCOMPARE(today->rightCounter(), 0);
        const QList<CalendarBarObject *> &durations = t.controller().durationBarList()->entries();
        // Row 0 counts all three open tasks. Row 2 covers 11 to 30 with both ends included, so it
        // counts the tasks of 11 and 30, and 31 falls into row 3. With the completed and deleted
        // tasks included, rows 0 and 2 would read 5 and 4.
        QCOMPARE(durations.at(0)->counter(), 3);
        QCOMPARE(durations.at(1)->counter(), 0);
        QCOMPARE(durations.at(2)->counter(), 2);
        QCOMPARE(durations.at(3)->counter(), 1);
    }

    void countersWaitForAModel()
    {
        SceneTest t;
        // No list has been shown, so there is no model to count from. The old number has to stay
        // as it is instead of dropping to 0.
        dateButton(t, 5)->setCounter(4);
        t.controller().reloadCalendarBarCounters();
        t.controller().reloadDurationBarCounters();
        QCOMPARE(dateButton(t, 5)->counter(), 4);
    }

    // --- drops on the buttons ---

    void aTaskDroppedOnADayButtonIsReviewedThatDay()
    {
        SceneTest t;
        showWithSelection(t);
        t.tasks.addTask("c", kProject, {{"review_dt", localDay(3)}});
        // Task c was added after the helper had shown the list, so the list is shown again to
        // bring it into the model.
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        QVERIFY(model->indexForUID("c").isValid());
        QSignalSpy records(&t.controller(), &AIActionMapWidget::undoableActionTriggered);
        const CalendarBarObject *today = dateButton(t, 5);
        const QString nine = stored(QDateTime(QDate::currentDate(), QTime(9, 0)));

        // The button's period selects the review date as the field to write, and the duration
        // range is passed as 0 and 0. The day comes from the button, but the stored time is 09:00
        // and not the period's start at 00:00.
        t.controller().dropItemOnSidebar(today->start(), today->end(), 0, 0, "c", QString(), false);

        QCOMPARE(taskText(t.tasks, "c", "review_dt"), nine);
        QCOMPARE(recordLines(records), QStringList{QStringLiteral("7 c review_dt %1>%2").arg(localDay(3), nine)});
        QCOMPARE(t.controller().selectionCount(), 0);
    }

    void aTaskDroppedOnADurationButtonTakesItsUpperValue()
    {
        SceneTest t;
        showWithSelection(t);
        QSignalSpy records(&t.controller(), &AIActionMapWidget::undoableActionTriggered);
        // Invalid dates together with a range make this a duration drop. Of the range 11 to 30 the
        // upper value is stored, and as the task had no duration before, the record's old value is
        // empty.
        t.controller().dropItemOnSidebar(QDateTime(), QDateTime(), 11, 30, "a", QString(), true);
        QCOMPARE(t.tasks.taskField("a", "duration").toInt(), 30);
        QCOMPARE(recordLines(records), QStringList{"7 a duration >30"});
    }

    void aButtonWithoutPeriodOrRangeChangesNothing()
    {
        SceneTest t;
        showWithSelection(t);
        QSignalSpy records(&t.controller(), &AIActionMapWidget::undoableActionTriggered);
        const int rows = logRows(t.tasks);
        // Neither a valid period nor a range, so there is no field to write. Both the single and
        // the list drop must leave the change log and the undo records as they were.
        t.controller().dropItemOnSidebar(QDateTime(), QDateTime(), -1, -1, "a", QString(), true);
        t.controller().dropItemListOnSidebar(QDateTime(), QDateTime(), -1, -1, {"a", "b"}, true);
        QCOMPARE(logRows(t.tasks), rows);
        QVERIFY(records.isEmpty());
    }

    void aListDropWritesWithoutReloading()
    {
        SceneTest t;
        ActionModel *model = showWithSelection(t);
        t.tasks.addProject("P9", QStringLiteral("Elsewhere"));
        t.tasks.addTask("unshown", "P9");
        QSignalSpy records(&t.controller(), &AIActionMapWidget::undoableActionTriggered);
        // A reset would mean the list had been reloaded. The spy has to be made after the list is
        // shown, or loading it could be counted.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        const CalendarBarObject *tomorrow = dateButton(t, 6);
        const QString nine = stored(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)));

        // The records follow the order of the dropped uids, b before a, with the task that is not
        // shown skipped in between and the rest still written.
        t.controller().dropItemListOnSidebar(tomorrow->start(), tomorrow->end(), 0, 0, {"b", "unshown", "a"}, false);

        QCOMPARE(taskText(t.tasks, "a", "review_dt"), nine);
        QCOMPARE(taskText(t.tasks, "b", "review_dt"), nine);
        // A task the list does not show is left out of a list drop.
        QCOMPARE(taskText(t.tasks, "unshown", "review_dt"), QString());
        QCOMPARE(recordLines(records), (QStringList{QStringLiteral("7 b review_dt >%1").arg(nine),
                                                     QStringLiteral("7 a review_dt >%1").arg(nine)}));
        QVERIFY(resets.isEmpty());
    }

    void anOccurrenceBecomesATaskOfItsOwnFirst()
    {
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        // T repeats and starts today, so the Today list shows an occurrence of it. Writing to T
        // itself would change every repetition.
        t.tasks.addTask("T", kProject, {{"repeat", "d01"}, {"start_dt", localDay(0, 9)}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kToday, ListKind::DashboardPanel, listOf(kToday, ListKind::DashboardPanel));
        QVERIFY(model->indexForUID("T").isValid());
        QSignalSpy records(&t.controller(), &AIActionMapWidget::undoableActionTriggered);

        t.controller().dropItemOnSidebar(QDateTime(), QDateTime(), 31, 60, "T", QString(), false);

        // The drop creates one item that points back to T and has a repeat date. The duration 60,
        // the upper end of 31 to 60, lands on that item, T keeps none, and the undo record names
        // the new uid.
        const QStringList instances
            = t.tasks.rows("select uid from aiitems where repeat_super_uid='T' and repeat_dt is not null");
        QCOMPARE(instances.size(), 1);
        QCOMPARE(t.tasks.taskField(instances.first(), "duration").toInt(), 60);
        QVERIFY(t.tasks.taskField("T", "duration").isNull());
        QCOMPARE(recordLines(records), QStringList{QStringLiteral("7 %1 duration >60").arg(instances.first())});
    }

    void readOnlySharedTasksAreNotDropped_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::newRow("its own list") << "S1" << 0;
        QTest::newRow("a perspective") << kEverything << 2;
        // Here the dropped task is not in the shown, writable list at all, so neither the list's
        // flag nor its model can tell that the task is read-only.
        QTest::newRow("a list that does not show it") << kProject << 0;
    }

    void readOnlySharedTasksAreNotDropped()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        SceneTest t;
        t.tasks.addProject(kProject, QStringLiteral("Garden"));
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1", {{"review_dt", localDay(3)}});
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(list == QLatin1String("S1"));
        t.show(list, ListKind(type), listOf(list, type == 0 ? ListKind::Project : ListKind::DashboardPanel));
        QSignalSpy records(&t.controller(), &AIActionMapWidget::undoableActionTriggered);
        const int rows = logRows(t.tasks);
        const CalendarBarObject *today = dateButton(t, 5);

        // One call tries a date through the single drop and the other a duration through the list
        // drop, so both entry points and both kinds of button are held to the same rule.
        t.controller().dropItemOnSidebar(today->start(), today->end(), 0, 0, "s", QString(), true);
        t.controller().dropItemListOnSidebar(QDateTime(), QDateTime(), 11, 30, {"s"}, true);

        QCOMPARE(logRows(t.tasks), rows);
        QCOMPARE(taskText(t.tasks, "s", "review_dt"), localDay(3));
        QVERIFY(records.isEmpty());
    }

    // --- sort, filter and scope pickers ---

    void libraryOrdersBothWays()
    {
        SceneTest t;
        QSignalSpy projects(&t.controller(), &AIActionMapWidget::projectSortOrderChanged);
        QSignalSpy contexts(&t.controller(), &AIActionMapWidget::contextSortOrderChanged);
        QQuickItem *deck = t.stage.item("menu_content_");

        // Picker rows and stored orders are numbered differently, so both directions are checked:
        // project row 1 sends order 5 and order 5 marks row 1 again, while context row 3 stands
        // for order 0.
        t.controller().sortProjectsPickerSelectionChanged(1);
        QCOMPARE(projects.takeFirst().first().toInt(), 5);
        t.controller().presetProjectSortOrder(5);
        QCOMPARE(t.controller().sortProjectsPickerSelection(), 1);
        QCOMPARE(deck->property("projectSortOrder").toInt(), 5);

        t.controller().sortContextsPickerSelectionChanged(3);
        QCOMPARE(contexts.takeFirst().first().toInt(), 0);
        t.controller().presetContextSortOrder(0);
        QCOMPARE(t.controller().sortContextsPickerSelection(), 3);
        QCOMPARE(deck->property("contextSortOrder").toInt(), 0);
        // Order 2 has no row in the context picker, so no row is marked and the selection is -1.
        t.controller().presetContextSortOrder(2);
        QCOMPARE(t.controller().sortContextsPickerSelection(), -1);
    }

    void taskPickersAnswer()
    {
        SceneTest t;
        QSignalSpy filters(&t.controller(), &AIActionMapWidget::aidFilterChanged);
        QSignalSpy orders(&t.controller(), &AIActionMapWidget::taskSortOrderChanged);
        // Filter 9 marks row 1, while rows 0 and 4 send filters 7 and 4. The first signal caught
        // is the 7, so setting the filter from outside sends nothing back.
        t.controller().setAIDFilter(9);
        QCOMPARE(t.controller().taskFilterPickerSelection(), 1);
        t.controller().taskFilterPickerSelectionChanged(0);
        t.controller().taskFilterPickerSelectionChanged(4);
        QCOMPARE(filters.at(0).first().toInt(), 7);
        QCOMPARE(filters.at(1).first().toInt(), 4);
        QCOMPARE(t.controller().taskFilterPickerList().size(), 5);

        // Unlike the library orders, 3 marks row 3 and row 4 sends 4. The signal taken below is
        // the 4, so presetting the order stays silent as well.
        t.controller().setItemSortOrder(3);
        QCOMPARE(t.controller().sortTasksPickerSelection(), 3);
        QCOMPARE(t.stage.item("mapExtTopBar")->property("itemSortOrder").toInt(), 3);
        t.controller().sortTasksPickerSelectionChanged(4);
        QCOMPARE(orders.takeFirst().first().toInt(), 4);
        QCOMPARE(t.controller().sortTasksPickerList().at(4), QStringLiteral("Alphabet"));
        QCOMPARE(t.controller().tabBarMenuPickerList().size(), 5);
    }

    void rowStyleIsRememberedPerMapStyle()
    {
        SceneTest t;
        QSignalSpy compact(&t.controller(), &AIActionMapWidget::showActionsCompact);
        QSignalSpy expanded(&t.controller(), &AIActionMapWidget::showActionsExpanded);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().taskStylePickerSelectionChanged(2);
        QCOMPARE(sceneSettings().value("displayTaskShowPreviewLastSelection").toInt(), 2);
        QCOMPARE(expanded.count(), 1);

        // The dashboard keeps no row style, but the choice still goes out.
        t.controller().setMapStyle(ViewStyle::Dashboard, false);
        t.controller().taskStylePickerSelectionChanged(1);
        QCOMPARE(compact.count(), 1);
        // The tree view's remembered 2 survives the pick of 1 on the dashboard, and no key is
        // created for the dashboard either.
        QCOMPARE(sceneSettings().value("displayTaskShowPreviewLastSelection").toInt(), 2);
        QVERIFY(!sceneSettings().contains("displayDashboardShowPreviewLastSelection"));

        // A line count of -1 corresponds to the picker's first row.
        t.controller().setNumberOfPreviewLines(-1);
        QCOMPARE(t.controller().taskStylePickerSelection(), 0);
    }

    void scopePickerIsEmptyUntilAKindIsChosen()
    {
        SceneTest t;
        QVERIFY(t.controller().scopePickerList().isEmpty());
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::requestReload);
        t.controller().scopePickerSelectionChanged(0);
        // wait returns false when its time runs out. Waiting 150 ms also catches a reload that is
        // requested from the event loop and not directly within the call.
        QVERIFY(!reloads.wait(150));
    }

    // --- selector models ---

    // What the scene pickers' test leaves out: the parent choice's extra row
    // and a replaced subtask list freed by the picker that owns it.
    void selectorModelsBelongToTheirPicker()
    {
        SceneTest t;
        showWithSelection(t);
        t.tasks.addContext("C1", QStringLiteral("Home"));
        QQuickItem *contexts = t.stage.item("contextSelectorPicker_");
        QQuickItem *subtasks = t.stage.item("subtasksSelectorPicker_");

        // The last argument asks for the extra first row, "Top Level", which stands for having no
        // parent.
        t.controller().resetContextModelForSelector("contextSelectorPicker_", QString(), QString(), false, true);
        auto *parents = qobject_cast<ContextModel *>(contexts->property("contextModel").value<QObject *>());
        QVERIFY(parents);
        // Item models have a parent function of their own that takes an index, so the cast is
        // needed to reach QObject's and ask who owns the model. Being the picker's child, the
        // model is deleted along with it.
        QCOMPARE(static_cast<QObject *>(parents)->parent(), contexts);
        QCOMPARE(parents->data(parents->index(0, 0), CheckListModel::NameRole).toString(), QStringLiteral("Top Level"));

        t.controller().filterSubtasksDisplayContentBy("subtasksSelectorPicker_", "a", kProject, QString());
        QCOMPARE(subtasks->property("subtasksModel").value<QObject *>()->parent(), subtasks);
        QPointer<QObject> subtaskModel = subtasks->property("subtasksModel").value<QObject *>();
        // A different filter text makes the picker take a new model. The old one is released with
        // a deferred delete, so the QPointer turns null only after those have been run.
        t.controller().filterSubtasksDisplayContentBy("subtasksSelectorPicker_", "a", kProject, "x");
        runDeferredDeletes();
        QVERIFY(!subtaskModel);
        // No item has this name, so the call has to return without finding a picker to fill.
        t.controller().filterDisplayContentBy("noSuchPicker_", QString(), "Ho");
    }
};

// The test class is declared in a source file, so its generated meta-object code has to be
// included below the class for the slots to be found and run.
QTEST_MAIN(TestSceneFilterBar)
#include "tst_scenefilterbar.moc"
