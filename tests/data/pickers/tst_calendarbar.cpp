// The filter bar's date and duration rows: spans around month and week
// borders, the ISO week number, local days, and duration ranges that leave
// no whole minute between two entries. Runs once per zone.

#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the moment in the zone the test runs in, since QDateTime takes a date and time as local
// when no spec is given. The default of noon keeps the date clear of midnight.
QDateTime local(int y, int mo, int d, int h = 12, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// Returns the first match, or null if there is none. That suits actions that occur once, such as
// WEEK; the DAY action occurs fifteen times and needs days().
CalendarBarObject *entry(const CalendarBarList &list, const QString &action)
{
    for (CalendarBarObject *e : list.entries())
        if (e->action() == action)
            return e;
    return nullptr;
}

// Keeps the order of the list, so index 0 is yesterday and index 1 is today.
QList<CalendarBarObject *> days(const CalendarBarList &list)
{
    QList<CalendarBarObject *> result;
    for (CalendarBarObject *e : list.entries())
        if (e->action() == QLatin1String("DAY"))
            result.append(e);
    return result;
}

}

class TestCalendarBar : public QObject
{
    Q_OBJECT

private slots:
    void dateRowHasItsEntriesInOrder();
    void weekRunsMondayToSunday_data();
    void weekRunsMondayToSunday();
    void monthEndsOnItsLastDay_data();
    void monthEndsOnItsLastDay();
    void dayEntriesCoverYesterdayToThirteenDaysAhead();
    void dayEntriesFollowTheLocalDate();
    void upcomingEndsAtTheSameTimeFourteenDaysLater();
    void overdueRunsFrom1901ToToday();
    void durationRowHasItsBounds();
    void durationEntriesLeaveNoMinuteUncovered();
    void otherModeGivesAnEmptyRow();
    void settersSignalOnlyOnChange();
};

void TestCalendarBar::dateRowHasItsEntriesInOrder()
{
    const CalendarBarList list(0, local(2024, 5, 15));
    QStringList actions;
    for (CalendarBarObject *e : list.entries())
        actions << e->action();
    QStringList expected{"MONTH", "WEEK", "OVERDUE", "UPCOMING"};
    // Fifteen days follow the four fixed entries, which makes 19 in all and puts the first DAY at
    // index 4.
    for (int i = 0; i < 15; ++i)
        expected << QStringLiteral("DAY");
    QCOMPARE(actions, expected);
    QCOMPARE(list.entries().at(0)->title(), QStringLiteral("Month"));
    QCOMPARE(list.entries().at(1)->title(), QStringLiteral("Week"));
    QVERIFY(list.entries().at(2)->smallDisplaySize());
    QVERIFY(list.entries().at(3)->smallDisplaySize());
    QVERIFY(!list.entries().at(4)->smallDisplaySize());
    for (CalendarBarObject *e : list.entries()) {
        // Date entries carry a start and an end; their duration bounds stay 0.
        QCOMPARE(e->duration(), 0);
        QCOMPARE(e->durationEnd(), 0);
    }
}

void TestCalendarBar::weekRunsMondayToSunday_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("monday");
    QTest::addColumn<int>("week");
    // A Sunday closes the week that began six days before: 19 May 2024 belongs to the week of 13
    // May. A week starting on Sunday would fail here.
    QTest::newRow("Sunday") << local(2024, 5, 19) << QDate(2024, 5, 13) << 20;
    QTest::newRow("Monday") << local(2024, 5, 20) << QDate(2024, 5, 20) << 21;
    // An ISO week belongs to the year of its Thursday. The Thursday after 30 December 2024 is 2
    // January 2025, so this is week 1.
    QTest::newRow("week 1 begins in December") << local(2024, 12, 31) << QDate(2024, 12, 30) << 1;
    // The reverse case: the Thursday of this week is 31 December 2020, so 3 January 2021 still
    // counts as week 53.
    QTest::newRow("week 53 reaches into January") << local(2021, 1, 3) << QDate(2020, 12, 28) << 53;
}

void TestCalendarBar::weekRunsMondayToSunday()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, monday);
    QFETCH(int, week);
    const CalendarBarList list(0, now);
    const CalendarBarObject *e = entry(list, QStringLiteral("WEEK"));
    QCOMPARE(e->number(), week);
    QCOMPARE(e->start(), QDateTime(monday, QTime(0, 0)));
    // The end is the last minute of Sunday, not midnight of the next Monday.
    QCOMPARE(e->end(), QDateTime(monday.addDays(6), QTime(23, 59)));
}

void TestCalendarBar::monthEndsOnItsLastDay_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("last");
    // Here the current day is itself the last day of the month, and the following month is
    // shorter.
    QTest::newRow("31 January") << local(2023, 1, 31) << QDate(2023, 1, 31);
    QTest::newRow("leap February") << local(2024, 2, 10) << QDate(2024, 2, 29);
    QTest::newRow("plain February") << local(2023, 2, 1) << QDate(2023, 2, 28);
}

void TestCalendarBar::monthEndsOnItsLastDay()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, last);
    const CalendarBarList list(0, now);
    const CalendarBarObject *e = entry(list, QStringLiteral("MONTH"));
    QCOMPARE(e->number(), last.month());
    // The first day is derived from the expected last one: 29 February 2024 gives 1 February 2024.
    QCOMPARE(e->start(), QDateTime(QDate(last.year(), last.month(), 1), QTime(0, 0)));
    QCOMPARE(e->end(), QDateTime(last, QTime(23, 59)));
}

void TestCalendarBar::dayEntriesCoverYesterdayToThirteenDaysAhead()
{
    // The first of March puts yesterday into another month, so the row has to cross a month border
    // at its first step.
    const QDate today(2024, 3, 1);
    const CalendarBarList list(0, local(2024, 3, 1, 9));
    const QList<CalendarBarObject *> entries = days(list);
    QCOMPARE(entries.size(), 15);
    QCOMPARE(entries.first()->number(), 29); // the last day of the leap February
    for (int i = 0; i < entries.size(); ++i) {
        // Index 0 is one day back: i = 0 gives 29 February, i = 1 gives 1 March and i = 14 gives
        // 14 March. The marker is set on today alone.
        const QDate day = today.addDays(i - 1);
        QCOMPARE(entries.at(i)->start(), QDateTime(day, QTime(0, 0)));
        QCOMPARE(entries.at(i)->end(), QDateTime(day, QTime(23, 59)));
        QCOMPARE(entries.at(i)->marker(), i == 1);
    }
    // 1 March 2024 is a Friday, so three entries further on comes Monday, 4 March.
    QCOMPARE(entries.at(1)->title(), QStringLiteral("FRI"));
    QCOMPARE(entries.at(4)->title(), QStringLiteral("MON"));
}

// A UTC moment late in the day is already tomorrow east of Greenwich.
void TestCalendarBar::dayEntriesFollowTheLocalDate()
{
    // In a zone one hour ahead of UTC this is 00:30 on 11 March. Taking the date without
    // converting it first would give the 10th.
    const QDateTime now(QDate(2024, 3, 10), QTime(23, 30), Qt::UTC);
    const QDate today = now.toLocalTime().date();
    const CalendarBarList list(0, now);
    QCOMPARE(days(list).at(1)->number(), today.day());
    QCOMPARE(days(list).at(1)->start(), QDateTime(today, QTime(0, 0)));
    // The week depends on the conversion too: 10 March 2024 is the Sunday of week 10, and 11 March
    // opens week 11.
    QCOMPARE(entry(list, QStringLiteral("WEEK"))->number(), today.weekNumber());
}

void TestCalendarBar::upcomingEndsAtTheSameTimeFourteenDaysLater()
{
    const CalendarBarList list(0, local(2024, 5, 15, 15, 30));
    const CalendarBarObject *e = entry(list, QStringLiteral("UPCOMING"));
    // The span opens at the next midnight, so the rest of today is left out, while its end keeps
    // the time of day of the moment passed in.
    QCOMPARE(e->start(), QDateTime(QDate(2024, 5, 16), QTime(0, 0)));
    QCOMPARE(e->end(), local(2024, 5, 29, 15, 30));
    // 16:00 on the last day is already past the end at 15:30; the span does not run on to
    // midnight.
    QVERIFY(local(2024, 5, 29, 16, 0) > e->end());
}

void TestCalendarBar::overdueRunsFrom1901ToToday()
{
    const CalendarBarList list(0, local(2024, 5, 15, 15, 30));
    const CalendarBarObject *e = entry(list, QStringLiteral("OVERDUE"));
    QCOMPARE(e->start(), QDateTime(QDate(1901, 1, 1), QTime(0, 0)));
    // The end is the midnight that opens today, so the current time of 15:30 plays no part in it.
    QCOMPARE(e->end(), QDateTime(QDate(2024, 5, 15), QTime(0, 0)));
}

void TestCalendarBar::durationRowHasItsBounds()
{
    // Mode 1 is the duration row. It needs no moment, and its entries have neither a start nor an
    // end.
    const CalendarBarList list(1);
    struct Row { const char *title; const char *action; bool small; int number, duration, durationEnd; };
    // The number is what the entry shows in the unit of its title, while the two bounds are in
    // minutes: "Hours" with 4 ends at 4 * 60 = 240, and "Days" with 2 ends at 2 * 1440 = 2880.
    const Row expected[] = {{"Open", "OPEN", true, 0, 0, 0},         {"Mins", "MIN", false, 10, 1, 10},
                            {"Mins", "MIN", false, 30, 11, 30},      {"Hour", "MIN", false, 1, 31, 60},
                            {"Hours", "MIN", false, 2, 61, 120},     {"Hours", "MIN", false, 4, 121, 240},
                            {"Day", "MIN", false, 1, 241, 1440},     {"Days", "MIN", false, 2, 1441, 2880},
                            {"Longer", "LONGER", true, 0, 2881, 525600}};
    // Must come before the loop: a failed QCOMPARE leaves the function, so a list longer than the
    // table never indexes past its end. The cast is there because QCOMPARE wants both sides of one
    // type.
    QCOMPARE(list.entries().size(), int(std::size(expected)));
    for (int i = 0; i < list.entries().size(); ++i) {
        const CalendarBarObject *e = list.entries().at(i);
        const Row &r = expected[i];
        QCOMPARE(e->title(), QString::fromLatin1(r.title));
        QCOMPARE(e->action(), QString::fromLatin1(r.action));
        QCOMPARE(e->smallDisplaySize(), r.small);
        QCOMPARE(e->number(), r.number);
        QCOMPARE(e->duration(), r.duration);
        QCOMPARE(e->durationEnd(), r.durationEnd);
        QVERIFY(!e->start().isValid());
        QVERIFY(!e->end().isValid());
        QVERIFY(!e->marker());
    }
}

// Both bounds are included: each range starts one minute after the last.
void TestCalendarBar::durationEntriesLeaveNoMinuteUncovered()
{
    const CalendarBarList list(1);
    const QList<CalendarBarObject *> &e = list.entries();
    // Entry 0 is "Open" with the bounds 0 to 0, so the gapless run begins with entry 1.
    QCOMPARE(e.at(1)->duration(), 1);
    for (int i = 2; i < e.size(); ++i) {
        QVERIFY(e.at(i)->duration() <= e.at(i)->durationEnd());
        // For example, "Mins" up to 10 is followed by a range that starts at 11. Moving one bound
        // means moving its neighbour as well.
        QCOMPARE(e.at(i)->duration(), e.at(i - 1)->durationEnd() + 1);
    }
}

void TestCalendarBar::otherModeGivesAnEmptyRow()
{
    const CalendarBarList list(2);
    QVERIFY(list.entries().isEmpty());
}

void TestCalendarBar::settersSignalOnlyOnChange()
{
    CalendarBarObject object;
    QCOMPARE(object.counter(), 0);
    QVERIFY(!object.smallDisplaySize());
    QVERIFY(!object.marker());
    QSignalSpy counter(&object, &CalendarBarObject::counterChanged);
    QSignalSpy start(&object, &CalendarBarObject::startChanged);
    object.setCounter(0);
    // 0 is already the initial value, so setting it must stay silent.
    QCOMPARE(counter.count(), 0);
    object.setCounter(4);
    object.setCounter(4);
    QCOMPARE(counter.count(), 1);
    const QDateTime moment = local(2024, 5, 15);
    object.setStart(moment);
    // QDateTime compares instants and not their zones, so the UTC form equals the stored value and
    // the count stays at the one signal from the first call.
    object.setStart(moment.toUTC()); // the same instant
    QCOMPARE(start.count(), 1);
}

QTEST_GUILESS_MAIN(TestCalendarBar)
#include "tst_calendarbar.moc"
