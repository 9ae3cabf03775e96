// The spans of the completion charts for a given moment: titles, buckets,
// the whole span, and the week that always holds today.

#include "views/map/panels/completionchartspan.h"

#include <QtTest>

namespace {
// The charts are told apart by the words behind this prefix, such as DAILY or LAST YEAR.
const QString kPrefix = QStringLiteral("INTERNAL REVIEW COMPSTATS ");

// With the time left out this is midnight, the first moment of a bucket. A bucket's end is written
// as 23:59:59 of its last day, so both ends belong to it.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}
}

class TestCompletionChartSpan : public QObject
{
    Q_OBJECT

private slots:
    // The moment is passed in rather than read from the clock, so the expected dates hold on
    // whatever day the test runs.
    void spansOfEachChart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("count");
        QTest::addColumn<QDateTime>("firstFrom");
        QTest::addColumn<QDateTime>("firstTo");
        QTest::addColumn<QDateTime>("lastTo");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shortLabel");
        // Wednesday 15 May 2024; its week starts on Sunday 12 May.
        const QDateTime wednesday = at(2024, 5, 15, 10, 30);
        // Seven days that end with today: 9 to 15 May. The current week below has seven buckets as
        // well, but runs on to Saturday.
        QTest::newRow("daily") << "DAILY" << wednesday << 7 << at(2024, 5, 9) << at(2024, 5, 9, 23, 59, 59)
                               << at(2024, 5, 15, 23, 59, 59) << "Daily Statistics" << "Daily";
        // The last of the 13 weeks is the current one, from 12 May. Twelve weeks, or 84 days,
        // before it is 18 February, across the leap day.
        QTest::newRow("weekly") << "WEEKLY" << wednesday << 13 << at(2024, 2, 18) << at(2024, 2, 24, 23, 59, 59)
                                << at(2024, 5, 18, 23, 59, 59) << "Weekly Statistics" << "Weekly";
        QTest::newRow("current week") << "CURRENT WEEK" << wednesday << 7 << at(2024, 5, 12)
                                      << at(2024, 5, 12, 23, 59, 59) << at(2024, 5, 18, 23, 59, 59)
                                      << "Current Week" << "Week";
        // Sunday 19 May: its own week, which holds today.
        QTest::newRow("weekly on a Sunday") << "WEEKLY" << at(2024, 5, 19, 9) << 13 << at(2024, 2, 25)
                                            << at(2024, 3, 2, 23, 59, 59) << at(2024, 5, 25, 23, 59, 59)
                                            << "Weekly Statistics" << "Weekly";
        QTest::newRow("current week on a Sunday") << "CURRENT WEEK" << at(2024, 5, 19, 9) << 7 << at(2024, 5, 19)
                                                  << at(2024, 5, 19, 23, 59, 59) << at(2024, 5, 25, 23, 59, 59)
                                                  << "Current Week" << "Week";
        QTest::newRow("February of a leap year") << "CURRENT MONTH" << at(2024, 2, 10, 12) << 29 << at(2024, 2, 1)
                                                 << at(2024, 2, 1, 23, 59, 59) << at(2024, 2, 29, 23, 59, 59)
                                                 << "Current Month" << "Month";
        // January to March of 2023 have 31 + 28 + 31 = 90 days, one bucket each. The moment lies
        // in the last hour of the quarter and still belongs to it.
        QTest::newRow("first quarter of a common year")
            << "CURRENT QUARTER" << at(2023, 3, 31, 23) << 90 << at(2023, 1, 1) << at(2023, 1, 1, 23, 59, 59)
            << at(2023, 3, 31, 23, 59, 59) << "First Quarter 2023" << "Q1 2023";
        QTest::newRow("third quarter") << "CURRENT QUARTER" << at(2024, 8, 1) << 92 << at(2024, 7, 1)
                                       << at(2024, 7, 1, 23, 59, 59) << at(2024, 9, 30, 23, 59, 59)
                                       << "Third Quarter 2024" << "Q3 2024";
        // The last day of the year still falls into the fourth quarter and its own year: 31 + 30 +
        // 31 = 92 days.
        QTest::newRow("fourth quarter") << "CURRENT QUARTER" << at(2024, 12, 31) << 92 << at(2024, 10, 1)
                                        << at(2024, 10, 1, 23, 59, 59) << at(2024, 12, 31, 23, 59, 59)
                                        << "Fourth Quarter 2024" << "Q4 2024";
        // The years have a bucket for each month, so the first one ends on 31 January and not on
        // the first day.
        QTest::newRow("current year by month") << "CURRENT YEAR" << wednesday << 12 << at(2024, 1, 1)
                                               << at(2024, 1, 31, 23, 59, 59) << at(2024, 12, 31, 23, 59, 59)
                                               << "Year 2024" << "Current Year";
        QTest::newRow("last year by month") << "LAST YEAR" << wednesday << 12 << at(2023, 1, 1)
                                            << at(2023, 1, 31, 23, 59, 59) << at(2023, 12, 31, 23, 59, 59)
                                            << "Year 2023" << "Last Year";
    }

    void spansOfEachChart()
    {
        QFETCH(QString, kind);
        QFETCH(QDateTime, now);
        QFETCH(int, count);
        QFETCH(QDateTime, firstFrom);
        QFETCH(QDateTime, lastTo);

        const CompletionChartSpan span = CompletionChartSpan::forTile(kPrefix + kind, now);

        QCOMPARE(span.valueCount(), count);
        QCOMPARE(span.buckets.first().from, firstFrom);
        // QTEST fetches the expected value from the named column itself, which is why firstTo and
        // the labels have no QFETCH above.
        QTEST(span.buckets.first().to, "firstTo");
        QCOMPARE(span.buckets.last().to, lastTo);
        QTEST(span.label, "label");
        QTEST(span.shortLabel, "shortLabel");
        // The whole span runs from the first bucket to the last.
        QCOMPARE(span.targetFrom, firstFrom);
        QCOMPARE(span.targetTill, lastTo);
        // Buckets follow each other without a gap or an overlap.
        for (int i = 1; i < span.buckets.size(); ++i)
            QCOMPARE(span.buckets.at(i - 1).to.addSecs(1), span.buckets.at(i).from);
    }

    // Fourteen days from Sunday 12 May take each weekday twice and cross one change of week. At
    // 23:59:30 the moment lies in the last minute of the day, so a week that ended at the start of
    // its Saturday would fail.
    void todayIsAlwaysInTheCurrentWeek()
    {
        for (int day = 0; day < 14; ++day) {
            const QDateTime now = at(2024, 5, 12, 23, 59, 30).addDays(day);
            const CompletionChartSpan week = CompletionChartSpan::forTile(kPrefix + "CURRENT WEEK", now);
            QVERIFY2(week.targetFrom <= now && now <= week.targetTill, qPrintable(now.toString()));
            // Qt numbers the weekdays from Monday as 1, so 7 is Sunday, the first day of the week
            // here.
            QCOMPARE(week.targetFrom.date().dayOfWeek(), 7);
            const CompletionChartSpan weekly = CompletionChartSpan::forTile(kPrefix + "WEEKLY", now);
            // Both charts must agree on where the week begins, or a Sunday would count to
            // different weeks in the two.
            QCOMPARE(weekly.buckets.last().from, week.targetFrom);
        }
    }

    void weeklyLabelsAreTheSaturdaysThatEndEachWeek()
    {
        const CompletionChartSpan span = CompletionChartSpan::forTile(kPrefix + "WEEKLY", at(2024, 5, 15));
        QStringList saturdays;
        // From 24 February to 18 May in steps of seven days gives 13 dates, one for each bucket.
        // They are formatted by the same QDate call, so no month name is written out here.
        for (QDate day(2024, 2, 24); day <= QDate(2024, 5, 18); day = day.addDays(7))
            saturdays << day.toString(QStringLiteral("dd MMM"));
        QCOMPARE(span.bucketLabels(), saturdays);
    }

    void yearLabelsAreTheMonths()
    {
        const CompletionChartSpan span = CompletionChartSpan::forTile(kPrefix + "CURRENT YEAR", at(2024, 5, 15));
        QVERIFY(span.monthMode);
        // The expected label is formatted from the last day of the month, the day on which the
        // bucket ends.
        QCOMPARE(span.bucketLabels().first(), QDate(2024, 1, 31).toString(QStringLiteral("MMM")));
        QCOMPARE(span.bucketLabels().last(), QDate(2024, 12, 31).toString(QStringLiteral("MMM")));
        // February's bucket runs to the 29th in a leap year, so month ends have to come from the
        // calendar.
        QCOMPARE(span.buckets.at(1).to, at(2024, 2, 29, 23, 59, 59));
    }

    void anUnknownChartHasNoBuckets()
    {
        // A tile counts as a chart by its prefix alone, so HOURLY passes isChartTile and still has
        // no span. A caller has to check valueCount before it takes the first or last bucket, as
        // the list is empty.
        const CompletionChartSpan span = CompletionChartSpan::forTile(kPrefix + "HOURLY", at(2024, 5, 15));
        QVERIFY(CompletionChartSpan::isChartTile(kPrefix + "HOURLY"));
        QCOMPARE(span.valueCount(), 0);
        QVERIFY(span.label.isEmpty() && span.shortLabel.isEmpty());
        QVERIFY(!span.targetFrom.isValid() && !span.targetTill.isValid());
        QVERIFY(!CompletionChartSpan::isChartTile(QStringLiteral("INTERNAL REVIEW TODAY")));
    }
};

// Dates and strings are all these tests need, so they run without an application object.
QTEST_APPLESS_MAIN(TestCompletionChartSpan)
#include "tst_completionchartspan.moc"
