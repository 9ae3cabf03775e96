// What the filter bar has picked: the calendar day over the button in the
// Next Steps and Someday lists, and buttons found by their period.

#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "views/map/chrome/filterbarperiod.h"

#include <QtTest>

namespace {
// The two lists in which a picked calendar day wins over the button; the precedence rows add a
// third list where it doesn't.
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");
// A fixed Wednesday morning, so the bar built from it has the same periods on whatever day the
// tests run. The dates written out in periodTexts_data follow from it and change with it.
const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 0));
}

// Qt Test runs each function ending in _data first, then its namesake once per row. Every function
// builds its own bar, so no test depends on the order of the others.
class TestFilterBarPeriod : public QObject
{
    Q_OBJECT

private slots:
    void precedence_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("dts");
        QTest::addColumn<int>("row");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        const CalendarBarList bar(CalendarBarList::DateEntries, kNow);
        // The expected period is read from the bar itself: these rows check which source is
        // chosen, not how the bar works out its days.
        const QDateTime todayStart = bar.entries().at(5)->start();
        const QDateTime todayEnd = bar.entries().at(5)->end();
        const QDateTime day(QDate(2024, 6, 2), QTime(0, 0));
        const QDateTime dayEnd(QDate(2024, 6, 2), QTime(23, 59));
        QTest::newRow("button in Next Steps") << kNextSteps << "" << 5 << todayStart << todayEnd;
        QTest::newRow("calendar day over the button") << kNextSteps << "2024-06-02 00:00:00" << 5 << day << dayEnd;
        // Row -1 means no button is picked, yet the day still gives a period. The ten characters
        // of a bare date are enough; the row above has a time as well and gets the same result.
        QTest::newRow("calendar day in Someday") << kSomeday << "2024-06-02" << -1 << day << dayEnd;
        QTest::newRow("calendar day ignored in another list")
            << "INTERNAL REVIEW DURATION" << "2024-06-02" << 5 << todayStart << todayEnd;
        // Seven characters make no whole day, so button 5 counts as if the text were empty.
        QTest::newRow("too short a day text") << kNextSteps << "2024-06" << 5 << todayStart << todayEnd;
        QTest::newRow("no button") << kNextSteps << "" << -1 << QDateTime() << QDateTime();
        // This row holds while the bar has at most 19 entries; a longer bar needs a higher number
        // here.
        QTest::newRow("row past the end") << kNextSteps << "" << 19 << QDateTime() << QDateTime();
    }

    void precedence()
    {
        QFETCH(QString, list);
        QFETCH(QString, dts);
        QFETCH(int, row);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        const CalendarBarList bar(CalendarBarList::DateEntries, kNow);
        QCOMPARE(FilterBarPeriod::start(list, dts, &bar, row), start);
        QCOMPARE(FilterBarPeriod::end(list, dts, &bar, row), end);
    }

    void buttonsByPeriod()
    {
        const CalendarBarList bar(CalendarBarList::DateEntries, kNow);
        const CalendarBarObject *week = bar.entries().at(1);
        QCOMPARE(FilterBarPeriod::rowForPeriod(&bar, week->start(), week->end()), 1);
        const CalendarBarObject *tomorrow = bar.entries().at(6);
        QCOMPARE(FilterBarPeriod::rowForPeriod(&bar, tomorrow->start(), tomorrow->end()), 6);
        // A period no button has exactly: a start that matches is not enough.
        QCOMPARE(FilterBarPeriod::rowForPeriod(&bar, week->start(), week->end().addSecs(60)), -1);
        // Without a bar the answer is -1, the same as for a period that isn't found.
        QCOMPARE(FilterBarPeriod::rowForPeriod(nullptr, week->start(), week->end()), -1);
    }

    void buttonsByDuration()
    {
        const CalendarBarList bar(CalendarBarList::DurationEntries);
        QCOMPARE(FilterBarPeriod::rowForDuration(&bar, 11, 30), 2);
        // Zero to zero is a button of its own in row 0, so callers must test for -1 and not for
        // zero.
        QCOMPARE(FilterBarPeriod::rowForDuration(&bar, 0, 0), 0);
        // Both bounds must match: 11 to 30 is row 2, but 10 to 30 is no row.
        QCOMPARE(FilterBarPeriod::rowForDuration(&bar, 10, 30), -1);
        QVERIFY(!FilterBarPeriod::button(&bar, bar.entries().size()));
        QCOMPARE(FilterBarPeriod::button(&bar, 3)->durationEnd(), 60);
    }

    // The header of Next Steps names the period of the button picked.
    void periodTexts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        const QDate today = kNow.date();
        QTest::newRow("overdue: until today, no start of 1901") << "OVERDUE" << "until Wed May 15 2024";
        QTest::newRow("week: both ends") << "WEEK" << "Mon May 13 2024 - Sun May 19 2024";
        QTest::newRow("month: both ends") << "MONTH" << "Wed May 1 2024 - Fri May 31 2024";
        // The first DAY entry of the bar is yesterday, so with kNow the text is that of Tuesday 14
        // May 2024.
        QTest::newRow("a day: the day") << "DAY" << today.addDays(-1).toString(Qt::TextDate);
    }

    void periodTexts()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        const CalendarBarList bar(CalendarBarList::DateEntries, kNow);
        const CalendarBarObject *button = nullptr;
        // Entries can share an action; the loop stops at the first, and the DAY row relies on
        // that.
        for (const CalendarBarObject *entry : bar.entries()) {
            if (entry->action() == action) {
                button = entry;
                break;
            }
        }
        // QVERIFY leaves the function when it fails, so an action the bar lacks never reaches the
        // dereference below.
        QVERIFY(button);
        QCOMPARE(FilterBarPeriod::text(button->start().date(), button->end().date()), text);
    }
};

QTEST_MAIN(TestFilterBarPeriod)
#include "tst_filterbarperiod.moc"
