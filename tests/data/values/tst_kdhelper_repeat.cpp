// Repeat patterns: descriptions and the occurrence search.
// Runs under several TZ values (see CMakeLists.txt); every date-time here is
// a local one.

#include "data/values/kdhelper.h"

#include <QElapsedTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// Checks KDHelper's repeat search and the texts that describe a pattern. The search is measured
// against an oracle that walks the calendar day by day and applies the pattern to each date.
// iterateByContract() drives repeatsInTimespan() step by step and has to give the same list as
// repeatOccurrencesInTimespan(), while repeatMayOccurInTimespan() may err only towards yes.
// Further tests with fixed dates pin single rules, such as the upper limit, the loop flag, short
// months and clock changes. Inputs are mostly built as local times by the small helpers at the
// top, so the expectations hold in whichever zone the tests run.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

QDateTime dayStart(const QDate &date)
{
    return QDateTime(date, QTime(0, 0));
}

// The last whole second of the day. A series at 23:30 still has its occurrence on the final day of
// a window, which an end at midnight of that day would cut off.
QDateTime dayEnd(const QDate &date)
{
    return QDateTime(date, QTime(23, 59, 59));
}

// The oracle knows dates only, so times are dropped before comparing and checked separately by the
// callers.
QList<QDate> datesOf(const QList<QDateTime> &list)
{
    QList<QDate> dates;
    for (const QDateTime &dt : list)
        dates.append(dt.date());
    return dates;
}

// ---- the oracle: decides day by day, by the pattern's meaning ----

int weekdaySundayFirst(const QDate &date)
{
    // Qt counts Monday as 1 up to Sunday as 7, patterns count Sunday as 0 up to Saturday as 6, so
    // only Sunday needs a new number.
    return date.dayOfWeek() == 7 ? 0 : date.dayOfWeek();
}

// Number of the Sunday-to-Saturday week that holds the date. Julian day
// numbers of Mondays are multiples of 7, so Sundays are those with jd + 1
// divisible by 7.
qint64 sundayWeekNumber(const QDate &date)
{
    // Sunday 4 January 2026 has Julian day 2461045. With 1 added that is 2461046, exactly 7 times
    // 351578, and the Saturday after it still divides to 351578. The day before gives 351577.
    const qint64 shifted = date.toJulianDay() + 1;
    // Integer division in C++ cuts towards zero, so negative values are lowered by 6 first to
    // round down. Without that, the days around zero would share one number for two weeks.
    return shifted >= 0 ? shifted / 7 : (shifted - 6) / 7;
}

// With c at 0, dd is a day of the month counted from 0, so 14 means the 15th. Otherwise dd is a
// weekday from Sunday as 0, and c says which one in the month: the 31st gives 30 / 7 + 1 = 5, the
// fifth, while the 24th gives 23 / 7 + 1 = 4.
bool dayRuleMatches(const QDate &date, int c, int dd)
{
    if (c == 0)
        return date.day() == dd + 1;
    return weekdaySundayFirst(date) == dd && (date.day() - 1) / 7 + 1 == c;
}

// Whether `date` is an occurrence of the series that starts on `start`.
bool oracleIsOccurrence(const QString &pattern, const QDate &start, const QDate &date)
{
    // Comes before the pattern is looked at, because the start is an occurrence even where the
    // pattern would not choose that day.
    if (date == start)
        return true;
    // With earlier dates gone, the differences below are not negative and the remainders need no
    // care about signs.
    if (date < start)
        return false;
    // The two digits after the letter are the interval. The oracle expects a well-formed pattern:
    // an interval of 00 would divide by zero in the cases below.
    const int n = pattern.mid(1, 2).toInt();
    switch (pattern.at(0).toLatin1()) {
    case 'd':
        return start.daysTo(date) % n == 0;
    case 'w':
        // The seven flags start at position 4 with Sunday. Weeks are counted from the Sunday-based
        // week that holds the start: with w02 from Thursday 15 January 2026, Monday the 19th is
        // one week on and skipped, Monday the 26th is two weeks on and counts.
        return pattern.at(4 + weekdaySundayFirst(date)) == QLatin1Char('1')
            && (sundayWeekNumber(date) - sundayWeekNumber(start)) % n == 0;
    case 'm': {
        // Counts calendar months without regard to the day: November 2025 to January 2026 is 12 +
        // 1 - 11 = 2. A month that lacks the wanted day still counts towards the interval.
        const int months = (date.year() - start.year()) * 12 + date.month() - start.month();
        return months % n == 0
            && dayRuleMatches(date, pattern.mid(4, 1).toInt(), pattern.mid(6, 2).toInt());
    }
    case 'y':
        // The month in the pattern starts at 0, so 08 is September. The day part follows at
        // position 9, three places later than in a monthly pattern.
        return (date.year() - start.year()) % n == 0
            && date.month() == pattern.mid(6, 2).toInt() + 1
            && dayRuleMatches(date, pattern.mid(4, 1).toInt(), pattern.mid(9, 2).toInt());
    default:
        return false;
    }
}

// Both ends belong to the range. Each date is judged from the start of the series, so the range
// may begin years after it without changing the result.
QList<QDate> oracleDates(const QString &pattern, const QDate &start, const QDate &first,
                         const QDate &last)
{
    QList<QDate> dates;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (oracleIsOccurrence(pattern, start, d))
            dates.append(d);
    }
    return dates;
}

// The iteration contract, driven through the public single-step call.
QList<QDateTime> iterateByContract(const QDateTime &start, const QDateTime &end,
                                   const QString &pattern, const QDateTime &windowStart,
                                   const QDateTime &windowEnd, int cap = 2000)
{
    QList<QDateTime> list;
    QDateTime lower = windowStart;
    QDateTime hit;
    // The first call takes the window start itself as a possible date. From then on the last hit
    // is the lower bound and the flag asks for a later date, or the same hit would come back again
    // and again.
    bool loop = false;
    // The cap keeps a search that does not advance from filling the list forever.
    while (list.size() < cap
           && KDHelper::repeatsInTimespan(start, end, pattern, lower, windowEnd, &hit, loop)) {
        list.append(hit);
        lower = hit;
        loop = true;
    }
    return list;
}

// Translates two texts in the KDHelper context. For others it returns a null string, on which Qt
// falls back to the source text, so a result can show translated and untranslated parts side by
// side.
class FixedTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "KDHelper") != 0)
            return QString();
        if (qstrcmp(sourceText, "Every day") == 0)
            return QStringLiteral("Jeden Tag");
        if (qstrcmp(sourceText, "Every %1 weeks on") == 0)
            return QStringLiteral("Alle %1 Wochen am");
        return QString();
    }
    // The base class reports an empty translator as long as no file is loaded, and
    // installTranslator() returns false for an empty one.
    bool isEmpty() const override { return false; }
};

}

class TestKDHelperRepeat : public QObject
{
    Q_OBJECT

private slots:
    void oracleSanity();

    void expansionMatchesCalendar_data();
    void expansionMatchesCalendar();

    void cheapBoundNeverRulesOutAnOccurrence_data();
    void cheapBoundNeverRulesOutAnOccurrence();
    void cheapBoundRulesOutDatesThePatternLacks_data();
    void cheapBoundRulesOutDatesThePatternLacks();
    void startDateIsFirstOccurrence();
    void seriesStartedBeforeWindowShowsFromFirstDay();
    void weeklyContractStepsThroughFlags();
    void loopFlagIsStrictOnDatesOnly();
    void dailyIntervalKeepsSpacingUnderContract();
    void monthEndDayIsNotClamped();
    void fifthWeekdayOnlyInMonthsThatHaveIt();
    void leapDayOnlyInLeapYears();
    void yearlyIntervalSkipsYears();
    void noEndAtAllAnswersFalseAndLeavesOutputAlone();
    void upperLimitIsEarlierOfWindowEndAndTaskEnd();
    void taskEndOnItsDateComparesTimeOfDay();
    void windowEndBeforeStartGivesNothing();
    void invalidWindowStartMeansFromTaskStart();
    void invalidTaskStartAnchorsAtToday();
    void utcInputsAreReadAsLocal();
    void storedStartTextKeepsItsLocalTimeOfDay();
    void maxCountCapsTheList();
    void stepCapEndsPatternsThatNeverHit();
    void weeklyWithoutFlagsHasOnlyTheStart();

    void malformedPatternsNeverHit_data();
    void malformedPatternsNeverHit();

    void dstWindowKeepsWallClockTime();
    void timeInDstGapMovesForward();

    void descriptions_data();
    void descriptions();
    void descriptionsAreTranslated();
};

// The oracle decides the expected values of other tests, so its week count and its n-th weekday
// rule are first checked against known dates.
void TestKDHelperRepeat::oracleSanity()
{
    // 4 January 2026 is a Sunday, 10 January a Saturday.
    QCOMPARE(sundayWeekNumber(QDate(2026, 1, 4)), sundayWeekNumber(QDate(2026, 1, 10)));
    QCOMPARE(sundayWeekNumber(QDate(2026, 1, 3)) + 1, sundayWeekNumber(QDate(2026, 1, 4)));
    QVERIFY(dayRuleMatches(QDate(2026, 8, 31), 5, 1)); // fifth Monday of August 2026
    QVERIFY(!dayRuleMatches(QDate(2026, 8, 24), 5, 1));
}

void TestKDHelperRepeat::expansionMatchesCalendar_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    const QDate y0(2026, 1, 1);
    const QDate y1(2026, 12, 31);
    // The window is given as plain dates; the test turns them into the first and last second of
    // those days.
    const auto row = [](const char *name, const char *pattern, const QDateTime &start,
                        const QDate &first, const QDate &last) {
        QTest::newRow(name) << QString::fromLatin1(pattern) << start << first << last;
    };

    // daily
    row("d01 from Jan 1", "d01", local(2026, 1, 1, 9), y0, y1);
    row("d03 inside the year", "d03", local(2026, 2, 10, 9), y0, y1);
    row("d01 started 2010", "d01", local(2010, 5, 17, 9), y0, y1);
    row("d07 started 2010", "d07", local(2010, 5, 17, 18, 45), y0, y1);
    row("d13 started 2019", "d13", local(2019, 11, 30, 0, 0), y0, y1);
    row("d99 started 2001", "d99", local(2001, 1, 1, 12), y0, y1);
    // The series starts after the last day of the window, so the expected list is empty.
    row("d02 started after the window", "d02", local(2027, 1, 3, 9), y0, y1);
    // weekly
    row("w01 Mon Fri from a Wednesday", "w01:0100010", local(2026, 3, 18, 9), y0, y1);
    row("w02 Sunday", "w02:1000000", local(2026, 1, 4, 9), y0, y1);
    row("w02 Friday", "w02:0000010", local(2026, 1, 9, 9), y0, y1);
    // The start is a Tuesday, and its week sets which weeks count. The Friday of that same week is
    // an occurrence, then every second Friday after it.
    row("w02 Friday started 2023 on a Tuesday", "w02:0000010", local(2023, 6, 6, 9), y0, y1);
    row("w03 workdays across new year", "w03:0111110", local(2025, 12, 31, 7, 15), y0, y1);
    row("w01 every day", "w01:1111111", local(2026, 6, 15, 20), y0, y1);
    row("w05 weekend started 2014", "w05:1000001", local(2014, 2, 8, 11), y0, y1);
    row("w04 Thursday started 2010", "w04:0000100", local(2010, 1, 1, 8), y0, y1);
    // monthly, day of month
    row("m01 15th", "m01:0:14", local(2026, 1, 15, 9), y0, y1);
    // The first occurrence is the start on 20 January, off the pattern; the next is 15 February.
    // 15 January lies before the start and is left out.
    row("m01 15th from the 20th", "m01:0:14", local(2026, 1, 20, 9), y0, y1);
    row("m01 31st only", "m01:0:30", local(2026, 1, 31, 10), y0, y1);
    // Counted from October 2025, the months due in 2026 are January, April, July and October.
    // April has no 31st and drops out, and it does not shift the months after it.
    row("m03 31st started 2025", "m03:0:30", local(2025, 10, 31, 10), y0, y1);
    row("m01 30th started 2016", "m01:0:29", local(2016, 3, 30, 10), y0, y1);
    row("m01 29th over a leap year", "m01:0:28", local(2023, 3, 29, 10), QDate(2024, 1, 1),
        QDate(2024, 12, 31));
    row("m01 29th over a common year", "m01:0:28", local(2023, 3, 29, 10), y0, y1);
    row("m01 1st", "m01:0:00", local(2026, 2, 1, 0, 0), y0, y1);
    // monthly, n-th weekday
    row("m01 fifth Monday", "m01:5:01", local(2026, 1, 5, 9), y0, y1);
    row("m01 fifth Monday started 2019", "m01:5:01", local(2019, 7, 29, 9), y0, y1);
    row("m01 first Sunday", "m01:1:00", local(2026, 1, 4, 9), y0, y1);
    row("m02 second Tuesday", "m02:2:02", local(2025, 11, 11, 9), y0, y1);
    row("m01 fourth Saturday started 2012", "m01:4:06", local(2012, 4, 28, 9), y0, y1);
    row("m12 third Friday started 2015", "m12:3:05", local(2015, 7, 17, 9), y0, y1);
    // From August 2020 every fifth month reaches January, June and November 2026. Of these only
    // January has a fifth Saturday, on the 31st, so a single date is expected.
    row("m05 fifth Saturday started 2020", "m05:5:06", local(2020, 8, 29, 9), y0, y1);
    // yearly
    row("y01 29 Feb from 2020 over 12 years", "y01:0:01:28", local(2020, 2, 29, 9),
        QDate(2020, 1, 1), QDate(2031, 12, 31));
    row("y01 29 Feb from 2021 over 2024", "y01:0:01:28", local(2021, 3, 1, 9), QDate(2024, 1, 1),
        QDate(2024, 12, 31));
    row("y01 29 Feb from 2021 over 2025", "y01:0:01:28", local(2021, 3, 1, 9), QDate(2025, 1, 1),
        QDate(2025, 12, 31));
    row("y02 1 Jan from 2018", "y02:0:00:00", local(2018, 1, 1, 9), QDate(2018, 1, 1),
        QDate(2029, 12, 31));
    row("y01 first Monday of September", "y01:1:08:01", local(2026, 9, 7, 9), QDate(2026, 1, 1),
        QDate(2030, 12, 31));
    row("y03 fifth Sunday of May from 2011", "y03:5:04:00", local(2011, 5, 29, 9),
        QDate(2011, 1, 1), QDate(2035, 12, 31));
    row("y01 New Year's Eve late", "y01:0:11:30", local(2000, 12, 31, 23, 30), y0, y1);
    // 2019 plus multiples of 4 never gives a leap year. Only the start itself, 1 March 2019, is
    // expected.
    row("y04 29 Feb never reached", "y04:0:01:28", local(2019, 3, 1, 9), QDate(2019, 1, 1),
        QDate(2040, 12, 31));
}

void TestKDHelperRepeat::expansionMatchesCalendar()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, start);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    // The same series is computed in four ways that must agree: by the oracle, as a list with a
    // window end, step by step, and as a list with a task end instead of a window end.
    const QList<QDate> expected = oracleDates(pattern, start.date(), first, last);
    const QList<QDateTime> got = KDHelper::repeatOccurrencesInTimespan(
        start, QDateTime(), pattern, dayStart(first), dayEnd(last));

    QCOMPARE(datesOf(got), expected);
    // The time of day has to be that of the start and the result local, however far the search
    // jumped from the start.
    for (const QDateTime &dt : got) {
        QVERIFY(dt.isValid());
        QCOMPARE(dt.time(), start.time());
        QCOMPARE(dt.timeSpec(), Qt::LocalTime);
    }
    // The public single-step call driven by the documented contract agrees.
    QCOMPARE(iterateByContract(start, QDateTime(), pattern, dayStart(first), dayEnd(last)), got);
    // A task end on the window's last day bounds the series the same way.
    QCOMPARE(KDHelper::repeatOccurrencesInTimespan(start, dayEnd(last), pattern, dayStart(first),
                                                   QDateTime()),
             got);
}

void TestKDHelperRepeat::cheapBoundNeverRulesOutAnOccurrence_data()
{
    expansionMatchesCalendar_data();
}

// Windows of one day, a week and a month slid over the span: wherever the
// full search finds an occurrence, the cheap test must not say no.
void TestKDHelperRepeat::cheapBoundNeverRulesOutAnOccurrence()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, start);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    // Spans of ten years and more are cut to 400 days, which still passes through each season once
    // while keeping the run short.
    const QDate stop = qMin(last, first.addDays(400));
    // Added to the first day, so the windows hold 1, 8 and 31 calendar days.
    for (const int days : {0, 7, 30}) {
        for (QDate from = first; from <= stop; from = from.addDays(3)) {
            const QDateTime windowStart = dayStart(from);
            const QDateTime windowEnd = dayEnd(from.addDays(days));
            // The start as read (local) and as stored (UTC) must both do.
            if (KDHelper::repeatMayOccurInTimespan(start, pattern, windowStart, windowEnd)
                && KDHelper::repeatMayOccurInTimespan(start.toUTC(), pattern, windowStart, windowEnd))
                continue;
            // Reached only when the cheap test said no for at least one form of the start. A yes
            // needs no check here, because it is allowed even where nothing occurs.
            QVERIFY2(KDHelper::repeatOccurrencesInTimespan(start, QDateTime(), pattern, windowStart, windowEnd)
                         .isEmpty(),
                     qPrintable(QStringLiteral("%1 days from %2").arg(days).arg(from.toString(Qt::ISODate))));
        }
    }
}

void TestKDHelperRepeat::cheapBoundRulesOutDatesThePatternLacks_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<bool>("mayOccur");

    // A Thursday. Most rows count their intervals from this date.
    const QDateTime jan = local(2026, 1, 15, 9);
    QTest::newRow("monthly 15th, 1st to 8th") << "m01:0:14" << jan << QDate(2026, 3, 1) << QDate(2026, 3, 8) << false;
    QTest::newRow("monthly 15th, 10th to 17th") << "m01:0:14" << jan << QDate(2026, 3, 10) << QDate(2026, 3, 17)
                                                << true;
    // A second Tuesday falls between the 8th and the 14th, so no month can have one from the 15th
    // to the 20th.
    QTest::newRow("monthly 2nd Tuesday, 15th to 20th") << "m01:2:02" << jan << QDate(2026, 4, 15)
                                                       << QDate(2026, 4, 20) << false;
    QTest::newRow("yearly 29 Feb in March") << "y01:0:01:28" << local(2020, 2, 29, 9) << QDate(2024, 3, 1)
                                            << QDate(2024, 3, 31) << false;
    QTest::newRow("weekly Mon Fri, Tue to Thu") << "w01:0100010" << jan << QDate(2026, 3, 17)
                                                << QDate(2026, 3, 19) << false;
    QTest::newRow("weekly Mon Fri, Thu to Fri") << "w01:0100010" << jan << QDate(2026, 3, 19)
                                                << QDate(2026, 3, 20) << true;
    // The start is an occurrence whatever the pattern says.
    QTest::newRow("start day off the pattern") << "m01:0:00" << jan << QDate(2026, 1, 14) << QDate(2026, 1, 16)
                                               << true;
    QTest::newRow("window before the start") << "w01:1111111" << jan << QDate(2026, 1, 1) << QDate(2026, 1, 8)
                                             << false;
    // 1 March is 45 days after 15 January, a multiple of 5. 3 March, in the row after it, is 47
    // days after and falls between two occurrences.
    QTest::newRow("daily") << "d05" << jan << QDate(2026, 3, 1) << QDate(2026, 3, 1) << true;
    // Dates the pattern has but the interval skips.
    QTest::newRow("every 5 days, off day") << "d05" << jan << QDate(2026, 3, 3) << QDate(2026, 3, 3) << false;
    // The start lies in the week from 11 January. The 19th to the 23rd is one week later and off,
    // the 26th to the 30th two weeks later and on.
    QTest::newRow("every 2 weeks, off week") << "w02:0100010" << jan << QDate(2026, 1, 19) << QDate(2026, 1, 23)
                                             << false;
    QTest::newRow("every 2 weeks, on week") << "w02:0100010" << jan << QDate(2026, 1, 26) << QDate(2026, 1, 30)
                                            << true;
    QTest::newRow("every 2 months, off month") << "m02:0:14" << jan << QDate(2026, 2, 10) << QDate(2026, 2, 17)
                                               << false;
    // The pattern means 15 March. 2027 is one year after the start and skipped, 2028 is two years
    // after it and due.
    QTest::newRow("every 2 years, off year") << "y02:0:02:14" << jan << QDate(2027, 3, 10) << QDate(2027, 3, 17)
                                             << false;
    QTest::newRow("every 2 years, on year") << "y02:0:02:14" << jan << QDate(2028, 3, 10) << QDate(2028, 3, 17)
                                            << true;
    // There is no 29 February between these dates, yet yes is expected: over a window this long
    // the cheap test does not rule anything out.
    QTest::newRow("long window") << "y01:0:01:28" << local(2020, 2, 29, 9) << QDate(2025, 3, 1)
                                 << QDate(2025, 12, 31) << true;
    // Stored in UTC: late on the 14th there is the 15th in zones east of it.
    QTest::newRow("UTC start a day off") << "w01:0000001" << QDateTime(QDate(2026, 1, 14), QTime(22, 0), Qt::UTC)
                                         << QDate(2026, 1, 15) << QDate(2026, 1, 15) << true;
    // Counted from the 14th the 16th is due, counted from the 15th it is not. As the stored UTC
    // time can be read as either date depending on the zone, yes is the expected answer in each
    // zone.
    QTest::newRow("UTC start a day off, every 2 days") << "d02" << QDateTime(QDate(2026, 1, 14), QTime(22, 0), Qt::UTC)
                                                       << QDate(2026, 1, 16) << QDate(2026, 1, 16) << true;
    // Without a start there is nothing to count from, so nothing can be ruled out. A malformed
    // pattern, in contrast, has no occurrences at all and may be refused at once.
    QTest::newRow("no start") << "m01:0:14" << QDateTime() << QDate(2026, 3, 1) << QDate(2026, 3, 8) << true;
    QTest::newRow("malformed") << "m01:0:45" << jan << QDate(2026, 3, 1) << QDate(2026, 3, 31) << false;
}

void TestKDHelperRepeat::cheapBoundRulesOutDatesThePatternLacks()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, start);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(bool, mayOccur);
    QCOMPARE(KDHelper::repeatMayOccurInTimespan(start, pattern, dayStart(first), dayEnd(last)), mayOccur);
}

// The start counts as the first occurrence even when the pattern does not fit it. The pattern
// takes over with the second: a start on 20 March with the 15th as its day continues on 15 April,
// and 15 March is not made up for.
void TestKDHelperRepeat::startDateIsFirstOccurrence()
{
    // d01 starting Monday 09:00, window Monday to Sunday.
    QDateTime hit;
    QVERIFY(KDHelper::repeatsInTimespan(local(2026, 3, 2, 9), QDateTime(), QStringLiteral("d01"),
                                        local(2026, 3, 2), dayEnd(QDate(2026, 3, 8)), &hit));
    QCOMPARE(hit, local(2026, 3, 2, 9));

    // A weekly pattern whose flags do not include the start's weekday.
    QVERIFY(KDHelper::repeatsInTimespan(local(2026, 3, 18, 9), QDateTime(),
                                        QStringLiteral("w01:0100010"), local(2026, 3, 16),
                                        dayEnd(QDate(2026, 3, 22)), &hit));
    QCOMPARE(hit, local(2026, 3, 18, 9));

    // A monthly pattern whose day is not the start's day.
    QVERIFY(KDHelper::repeatsInTimespan(local(2026, 3, 20, 9), QDateTime(),
                                        QStringLiteral("m01:0:14"), local(2026, 3, 1),
                                        dayEnd(QDate(2026, 4, 30)), &hit));
    QCOMPARE(hit, local(2026, 3, 20, 9));
    QVERIFY(KDHelper::repeatsInTimespan(local(2026, 3, 20, 9), QDateTime(),
                                        QStringLiteral("m01:0:14"), hit,
                                        dayEnd(QDate(2026, 4, 30)), &hit, true));
    QCOMPARE(hit, local(2026, 4, 15, 9));
}

void TestKDHelperRepeat::seriesStartedBeforeWindowShowsFromFirstDay()
{
    // Monday to Sunday of one week; each series below starts before it.
    const QDateTime windowStart = local(2026, 3, 2);
    const QDateTime windowEnd = dayEnd(QDate(2026, 3, 8));
    QDateTime hit;
    // Three days before the window.
    QVERIFY(KDHelper::repeatsInTimespan(local(2026, 2, 27, 9), QDateTime(), QStringLiteral("d01"),
                                        windowStart, windowEnd, &hit));
    QCOMPARE(hit, local(2026, 3, 2, 9));
    // 600 days before: the step cap no longer hides it (the search jumps).
    QVERIFY(KDHelper::repeatsInTimespan(windowStart.addDays(-600).addSecs(9 * 3600), QDateTime(),
                                        QStringLiteral("d01"), windowStart, windowEnd, &hit));
    QCOMPARE(hit, local(2026, 3, 2, 9));
    // Sixteen years before, weekly every 2 weeks on Monday.
    QVERIFY(KDHelper::repeatsInTimespan(local(2010, 1, 4, 9), QDateTime(),
                                        QStringLiteral("w02:0100000"), windowStart,
                                        dayEnd(QDate(2026, 3, 31)), &hit));
    // From 4 January 2010 to 2 March 2026 it is 5901 days, or 843 weeks. That is odd, so 2 March
    // falls in a skipped week and the first hit is 9 March.
    QCOMPARE(hit.date(), oracleDates(QStringLiteral("w02:0100000"), QDate(2010, 1, 4),
                                     QDate(2026, 3, 2), QDate(2026, 3, 31))
                             .first());
    // Yearly from 1990.
    QVERIFY(KDHelper::repeatsInTimespan(local(1990, 3, 5, 9), QDateTime(),
                                        QStringLiteral("y01:0:02:04"), windowStart, windowEnd,
                                        &hit));
    QCOMPARE(hit, local(2026, 3, 5, 9));
}

// Walks one series by hand: Wednesday the 18th as the start, Friday the 20th, Monday the 23rd,
// Friday the 27th. The next Monday is the 30th, one day past the window, so the last call answers
// false.
void TestKDHelperRepeat::weeklyContractStepsThroughFlags()
{
    const QDateTime start = local(2026, 3, 18, 9); // Wednesday
    const QString pattern = QStringLiteral("w01:0100010");
    const QDateTime windowEnd = dayEnd(QDate(2026, 3, 29));
    QDateTime hit;
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), pattern, local(2026, 3, 16),
                                        windowEnd, &hit, false));
    QCOMPARE(hit, start);
    // The last hit is passed both as the lower bound and as the place for the result, so the
    // search must be done with the bound before it writes the new value.
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), pattern, hit, windowEnd, &hit, true));
    QCOMPARE(hit, local(2026, 3, 20, 9)); // Friday
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), pattern, hit, windowEnd, &hit, true));
    QCOMPARE(hit, local(2026, 3, 23, 9)); // Monday of the next week
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), pattern, hit, windowEnd, &hit, true));
    QCOMPARE(hit, local(2026, 3, 27, 9));
    QVERIFY(!KDHelper::repeatsInTimespan(start, QDateTime(), pattern, hit, windowEnd, &hit, true));
    QCOMPARE(hit, local(2026, 3, 27, 9)); // untouched on false

    // Every second Friday from a Friday: the Fridays between are no hits.
    const QList<QDateTime> fridays = KDHelper::repeatOccurrencesInTimespan(
        local(2026, 1, 9, 9), QDateTime(), QStringLiteral("w02:0000010"), local(2026, 1, 1),
        dayEnd(QDate(2026, 2, 28)));
    QCOMPARE(datesOf(fridays), (QList<QDate>{QDate(2026, 1, 9), QDate(2026, 1, 23),
                                             QDate(2026, 2, 6), QDate(2026, 2, 20)}));
}

// Callers pass the last hit back as the lower bound, so the flag must move the search on by whole
// dates. If times were compared, a bound at noon would skip that day's 09:00 with the flag off,
// and a bound at midnight would find the same day again with it on.
void TestKDHelperRepeat::loopFlagIsStrictOnDatesOnly()
{
    const QDateTime start = local(2026, 3, 2, 9);
    const QDateTime windowEnd = dayEnd(QDate(2026, 3, 31));
    QDateTime hit;
    // Lower bound on the same date but later in the day: still that date
    // with the loop flag off (dates are compared, not times) …
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                        local(2026, 3, 5, 12), windowEnd, &hit, false));
    QCOMPARE(hit, local(2026, 3, 5, 9));
    // … and the next date with it on, also when the bound is earlier in the day.
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                        local(2026, 3, 5, 12), windowEnd, &hit, true));
    QCOMPARE(hit, local(2026, 3, 6, 9));
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                        local(2026, 3, 5, 0), windowEnd, &hit, true));
    QCOMPARE(hit, local(2026, 3, 6, 9));
    // The start itself with the loop flag on is not repeated.
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("w01:0100000"), start,
                                        windowEnd, &hit, true));
    QCOMPARE(hit, local(2026, 3, 9, 9));
    // Loop on the last occurrence of the window: nothing later.
    QVERIFY(!KDHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                         local(2026, 3, 31, 9), windowEnd, &hit, true));
}

void TestKDHelperRepeat::dailyIntervalKeepsSpacingUnderContract()
{
    // The lower bound changes with each step but the interval is counted from the start, so the
    // gaps must stay at n days. Patterns need two digits, hence the padding: 7 becomes d07.
    for (int n : {1, 2, 3, 7, 10}) {
        const QString pattern = QStringLiteral("d%1").arg(n, 2, 10, QLatin1Char('0'));
        const QList<QDateTime> list = iterateByContract(
            local(2026, 1, 1, 9), QDateTime(), pattern, local(2026, 1, 1), dayEnd(QDate(2026, 3, 31)));
        // Keeps the loop below from passing on an empty list. The widest interval, 10 days, still
        // has nine hits in the 90 days.
        QVERIFY(list.size() > 5);
        for (int i = 1; i < list.size(); ++i)
            QCOMPARE(list.at(i - 1).date().daysTo(list.at(i).date()), qint64(n));
    }
}

// Months without a 31st are left out. The occurrence neither moves to their last day nor spills
// into the next month.
void TestKDHelperRepeat::monthEndDayIsNotClamped()
{
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        local(2026, 1, 31, 9), QDateTime(), QStringLiteral("m01:0:30"), local(2026, 1, 1),
        dayEnd(QDate(2026, 12, 31)));
    QCOMPARE(datesOf(list),
             (QList<QDate>{QDate(2026, 1, 31), QDate(2026, 3, 31), QDate(2026, 5, 31),
                           QDate(2026, 7, 31), QDate(2026, 8, 31), QDate(2026, 10, 31),
                           QDate(2026, 12, 31)}));
}

void TestKDHelperRepeat::fifthWeekdayOnlyInMonthsThatHaveIt()
{
    // Fifth Mondays of 2026: 30 March, 29 June, 31 August, 30 November.
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        local(2025, 12, 29, 9), QDateTime(), QStringLiteral("m01:5:01"), local(2026, 1, 1),
        dayEnd(QDate(2026, 12, 31)));
    QCOMPARE(datesOf(list), (QList<QDate>{QDate(2026, 3, 30), QDate(2026, 6, 29),
                                          QDate(2026, 8, 31), QDate(2026, 11, 30)}));
}

// The yearly series starts on 1 March 2019, so its first leap day comes in the year after. In the
// second check 2100 has no 29 February, which leaves a gap of eight years from 2096 to 2104.
void TestKDHelperRepeat::leapDayOnlyInLeapYears()
{
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        local(2019, 3, 1, 9), QDateTime(), QStringLiteral("y01:0:01:28"), local(2020, 1, 1),
        dayEnd(QDate(2033, 12, 31)));
    QCOMPARE(datesOf(list), (QList<QDate>{QDate(2020, 2, 29), QDate(2024, 2, 29),
                                          QDate(2028, 2, 29), QDate(2032, 2, 29)}));
    // 2100 is no leap year.
    QCOMPARE(datesOf(KDHelper::repeatOccurrencesInTimespan(
                 local(2096, 2, 29, 9), QDateTime(), QStringLiteral("y01:0:01:28"),
                 local(2097, 1, 1), dayEnd(QDate(2104, 12, 31)))),
             (QList<QDate>{QDate(2104, 2, 29)}));
}

// The years are counted from the start in 2018 and not from the window, which opens in 2019.
// Counting from the window would give 2019, 2021 and 2023.
void TestKDHelperRepeat::yearlyIntervalSkipsYears()
{
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        local(2018, 1, 1, 9), QDateTime(), QStringLiteral("y02:0:00:00"), local(2019, 1, 1),
        dayEnd(QDate(2023, 12, 31)));
    QCOMPARE(datesOf(list), (QList<QDate>{QDate(2020, 1, 1), QDate(2022, 1, 1)}));
}

// With neither a task end nor a window end the series would be endless, so the search refuses and
// gives no result. The preset value shows that the output stays as it was, and in the last
// single-step call the output may even be null.
void TestKDHelperRepeat::noEndAtAllAnswersFalseAndLeavesOutputAlone()
{
    const QDateTime sentinel = local(1999, 9, 9, 9, 9);
    QDateTime hit = sentinel;
    QVERIFY(!KDHelper::repeatsInTimespan(local(2026, 1, 1, 9), QDateTime(), QStringLiteral("d01"),
                                         local(2026, 1, 1), QDateTime(), &hit));
    QCOMPARE(hit, sentinel);
    QVERIFY(!KDHelper::repeatsInTimespan(local(2026, 1, 1, 9), QDateTime(), QStringLiteral("d01"),
                                         local(2026, 1, 1), QDateTime(), &hit, true));
    QCOMPARE(hit, sentinel);
    QVERIFY(!KDHelper::repeatsInTimespan(local(2026, 1, 1, 9), QDateTime(), QStringLiteral("d01"),
                                         QDateTime(), QDateTime(), nullptr));
    QVERIFY(KDHelper::repeatOccurrencesInTimespan(local(2026, 1, 1, 9), QDateTime(),
                                                  QStringLiteral("d01"), local(2026, 1, 1),
                                                  QDateTime())
                .isEmpty());
}

// Occurrences run daily from 1 May. An end on the 10th gives 10 of them, an end on the 4th gives
// 4, and it makes no difference which of the two ends is the earlier one. An invalid end sets no
// limit.
void TestKDHelperRepeat::upperLimitIsEarlierOfWindowEndAndTaskEnd()
{
    const QDateTime start = local(2026, 5, 1, 9);
    const QString d01 = QStringLiteral("d01");
    // Window end only.
    QCOMPARE(KDHelper::repeatOccurrencesInTimespan(start, QDateTime(), d01, local(2026, 5, 1),
                                                   dayEnd(QDate(2026, 5, 10)))
                 .size(),
             10);
    // Task end only.
    QCOMPARE(KDHelper::repeatOccurrencesInTimespan(start, dayEnd(QDate(2026, 5, 4)), d01,
                                                   local(2026, 5, 1), QDateTime())
                 .size(),
             4);
    // Both: the earlier counts.
    QCOMPARE(KDHelper::repeatOccurrencesInTimespan(start, dayEnd(QDate(2026, 5, 4)), d01,
                                                   local(2026, 5, 1), dayEnd(QDate(2026, 5, 10)))
                 .size(),
             4);
    QCOMPARE(KDHelper::repeatOccurrencesInTimespan(start, dayEnd(QDate(2026, 5, 20)), d01,
                                                   local(2026, 5, 1), dayEnd(QDate(2026, 5, 10)))
                 .size(),
             10);
    // A task that ended before the window.
    QVERIFY(!KDHelper::repeatsInTimespan(start, dayEnd(QDate(2026, 5, 4)), d01, local(2026, 6, 1),
                                         dayEnd(QDate(2026, 6, 30))));
}

// On its last day the task end is compared down to the time. An end at 08:00 on 4 May cuts off the
// 09:00 occurrence and leaves 3 May as the last one; an end at exactly 09:00 still includes it.
void TestKDHelperRepeat::taskEndOnItsDateComparesTimeOfDay()
{
    const QDateTime start = local(2026, 5, 1, 9);
    const QString d01 = QStringLiteral("d01");
    const QList<QDateTime> before = KDHelper::repeatOccurrencesInTimespan(
        start, local(2026, 5, 4, 8), d01, local(2026, 5, 1), QDateTime());
    QCOMPARE(before.last(), local(2026, 5, 3, 9));
    const QList<QDateTime> after = KDHelper::repeatOccurrencesInTimespan(
        start, local(2026, 5, 4, 9), d01, local(2026, 5, 1), QDateTime());
    QCOMPARE(after.last(), local(2026, 5, 4, 9));
}

void TestKDHelperRepeat::windowEndBeforeStartGivesNothing()
{
    QDateTime hit;
    QVERIFY(!KDHelper::repeatsInTimespan(local(2026, 5, 1, 9), QDateTime(), QStringLiteral("d01"),
                                         local(2026, 4, 1), dayEnd(QDate(2026, 4, 30)), &hit));
    // Same date, but the window ends before the start's time.
    QVERIFY(!KDHelper::repeatsInTimespan(local(2026, 5, 1, 9), QDateTime(), QStringLiteral("d01"),
                                         local(2026, 5, 1), local(2026, 5, 1, 8), &hit));
    // The variable was never set, so this shows that neither of the two failed calls wrote a
    // result.
    QVERIFY(!hit.isValid());
}

// Without a window start the list begins at the start on 5 May. Every second day gives the 5th,
// 7th, 9th and 11th; the 13th would be past the end.
void TestKDHelperRepeat::invalidWindowStartMeansFromTaskStart()
{
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        local(2026, 5, 5, 9), QDateTime(), QStringLiteral("d02"), QDateTime(),
        dayEnd(QDate(2026, 5, 12)));
    QCOMPARE(datesOf(list), (QList<QDate>{QDate(2026, 5, 5), QDate(2026, 5, 7), QDate(2026, 5, 9),
                                          QDate(2026, 5, 11)}));
}

// A task without a start is treated as starting today at midnight. Of the ten days in the window
// the three before today stay empty, which leaves 7.
void TestKDHelperRepeat::invalidTaskStartAnchorsAtToday()
{
    // The expected dates are taken from the clock once, so a midnight between that moment and the
    // calls would break them. Within the last ten seconds of the day the test waits until the new
    // day has begun.
    if (QTime::currentTime() > QTime(23, 59, 50))
        QTest::qWait(11000); // keep "today" stable across the calls
    const QDate day = QDate::currentDate();
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        QDateTime(), QDateTime(), QStringLiteral("d01"), dayStart(day.addDays(-3)),
        dayEnd(day.addDays(6)));
    QCOMPARE(list.size(), 7);
    QCOMPARE(list.first(), dayStart(day));
    QCOMPARE(list.last(), dayStart(day.addDays(6)));
    QDateTime hit;
    QVERIFY(KDHelper::repeatsInTimespan(QDateTime(), QDateTime(), QStringLiteral("d01"),
                                        QDateTime(), dayEnd(day.addDays(6)), &hit));
    QCOMPARE(hit, dayStart(day));
}

void TestKDHelperRepeat::utcInputsAreReadAsLocal()
{
    const QDateTime startLocal = local(2026, 7, 1, 9);
    const QDateTime startUtc = startLocal.toUTC();
    const QDateTime ws = local(2026, 7, 1);
    const QDateTime we = dayEnd(QDate(2026, 7, 31));
    const QList<QDateTime> a = KDHelper::repeatOccurrencesInTimespan(
        startLocal, QDateTime(), QStringLiteral("w01:0101010"), ws, we);
    // The same moments given in UTC. Midnight of 1 July in Berlin is 22:00 on 30 June in UTC, so
    // reading the date without converting would move the window and could change the weekday as
    // well.
    const QList<QDateTime> b = KDHelper::repeatOccurrencesInTimespan(
        startUtc, QDateTime(), QStringLiteral("w01:0101010"), ws.toUTC(), we.toUTC());
    QCOMPARE(b, a);
    QCOMPARE(b.first().timeSpec(), Qt::LocalTime);
    QCOMPARE(b.first().time(), QTime(9, 0));
}

// The text carries an offset of its own, so the local date and time depend on the zone.
// Expectations are therefore taken from the parsed start and not written out.
void TestKDHelperRepeat::storedStartTextKeepsItsLocalTimeOfDay()
{
    const QDateTime start = KDHelper::sqlStringToDateTime(QStringLiteral("2010-05-17 07:00:00 +0000"));
    QVERIFY(start.isValid());
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        start, QDateTime(), QStringLiteral("d07"), local(2026, 3, 1), dayEnd(QDate(2026, 3, 31)));
    QCOMPARE(datesOf(list), oracleDates(QStringLiteral("d07"), start.date(), QDate(2026, 3, 1),
                                        QDate(2026, 3, 31)));
    for (const QDateTime &dt : list)
        QCOMPARE(dt.time(), start.time());
}

// The last argument limits the number of occurrences, with 0 giving an empty list. Four years hold
// 1461 days, so the list of 1000 is cut by the default limit and not by the window.
void TestKDHelperRepeat::maxCountCapsTheList()
{
    const QDateTime start = local(2026, 1, 1, 9);
    QCOMPARE(KDHelper::repeatOccurrencesInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                                   local(2026, 1, 1), dayEnd(QDate(2026, 12, 31)), 10)
                 .size(),
             10);
    QVERIFY(KDHelper::repeatOccurrencesInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                                  local(2026, 1, 1), dayEnd(QDate(2026, 12, 31)), 0)
                .isEmpty());
    // Default cap 1000 over four years of days.
    QCOMPARE(KDHelper::repeatOccurrencesInTimespan(start, QDateTime(), QStringLiteral("d01"),
                                                   local(2026, 1, 1), dayEnd(QDate(2029, 12, 31)))
                 .size(),
             1000);
}

void TestKDHelperRepeat::stepCapEndsPatternsThatNeverHit()
{
    // Every fourth year from 2019 is never a leap year; the search must end.
    QElapsedTimer timer;
    timer.start();
    QDateTime hit;
    // The lower bound in 2020 keeps the start itself out of the search, and the task end in the
    // year 9000 leaves room for well over a thousand tries. Only a limit on the steps ends this
    // quickly.
    QVERIFY(!KDHelper::repeatsInTimespan(local(2019, 3, 1, 9), local(9000, 1, 1),
                                         QStringLiteral("y04:0:01:28"), local(2020, 1, 1),
                                         QDateTime(), &hit));
    QVERIFY(!hit.isValid());
    QVERIFY(timer.elapsed() < 5000);
}

// Seven zeros are a valid pattern without weekdays. The start still counts, nothing follows it,
// and the search has to come to an end although the task runs until 2100.
void TestKDHelperRepeat::weeklyWithoutFlagsHasOnlyTheStart()
{
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        local(2026, 4, 1, 9), local(2100, 1, 1), QStringLiteral("w01:0000000"), local(2026, 1, 1),
        QDateTime());
    QCOMPARE(list, (QList<QDateTime>{local(2026, 4, 1, 9)}));
}

void TestKDHelperRepeat::malformedPatternsNeverHit_data()
{
    QTest::addColumn<QString>("pattern");
    // Covers wrong lengths, letters and separators as well as numbers just out of range: interval
    // 00, day 31 and month 12 where counting starts at 0, weekday 07 and a sixth weekday of the
    // month.
    const char *const patterns[] = {"",           "d",           "d1",          "d00",
                                    "dxx",        "d1x",         "d001",        "q01",
                                    "D01",        "w01",         "w01:010001",  "w01:01000100",
                                    "w01:0100020", "w00:0100010", "w01-0100010", "m01",
                                    "m01:0:1",    "m01:0:140",   "m00:0:14",    "m01:0:31",
                                    "m01:6:01",   "m01:1:07",    "m01:x:14",    "y01:0:00",
                                    "y01:0:12:00", "y01:0:00:31", "y01:1:00:07", "y01:0:01:2x",
                                    "y00:0:00:00"};
    for (const char *p : patterns)
        QTest::newRow(*p ? p : "(empty)") << QString::fromLatin1(p);
}

// Differs from a valid pattern without weekdays, where the start still counts. The preset value
// must survive the failed call, so a caller's variable keeps what it held.
void TestKDHelperRepeat::malformedPatternsNeverHit()
{
    QFETCH(QString, pattern);
    const QDateTime sentinel = local(1999, 9, 9, 9, 9);
    QDateTime hit = sentinel;
    // Not even the start date itself is an occurrence of a malformed pattern.
    QVERIFY(!KDHelper::repeatsInTimespan(local(2026, 3, 2, 9), dayEnd(QDate(2026, 12, 31)),
                                         pattern, local(2026, 3, 1), dayEnd(QDate(2026, 3, 31)),
                                         &hit));
    QCOMPARE(hit, sentinel);
    QVERIFY(KDHelper::repeatOccurrencesInTimespan(local(2026, 3, 2, 9), QDateTime(), pattern,
                                                  local(2026, 3, 1), dayEnd(QDate(2026, 3, 31)))
                .isEmpty());
}

void TestKDHelperRepeat::dstWindowKeepsWallClockTime()
{
    // Both daylight-saving changes of Europe (29 March, 25 October 2026) and of
    // Newfoundland (8 March, 1 November 2026) lie inside these windows.
    const struct
    {
        QDate first;
        QDate last;
    } windows[] = {{QDate(2026, 3, 1), QDate(2026, 4, 5)}, {QDate(2026, 10, 18), QDate(2026, 11, 8)}};
    for (const auto &w : windows) {
        // The series starts ten days before the window, so the search has to reach the first day
        // by counting and cannot simply return the start.
        const QDateTime start(w.first.addDays(-10), QTime(9, 0));
        const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
            start, QDateTime(), QStringLiteral("d01"), dayStart(w.first), dayEnd(w.last));
        QCOMPARE(list.size(), int(w.first.daysTo(w.last)) + 1);
        bool sawShortOrLongDay = false;
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(list.at(i).date(), w.first.addDays(i));
            QCOMPARE(list.at(i).time(), QTime(9, 0));
            if (i > 0) {
                const qint64 secs = list.at(i - 1).secsTo(list.at(i));
                const int shift = list.at(i).offsetFromUtc() - list.at(i - 1).offsetFromUtc();
                // Two occurrences at 09:00 are 86400 seconds apart unless the offset changes
                // between them. An hour more offset in spring gives 86400 - 3600 = 82800 seconds,
                // an hour less in autumn gives 90000.
                QCOMPARE(secs, qint64(86400 - shift));
                sawShortOrLongDay = sawShortOrLongDay || shift != 0;
            }
        }
        // Whether a change lies in the window depends on the zone, so it is demanded only for the
        // two zones it is known for. It proves that the checks above really met a short or long
        // day.
        const QByteArray tz = qgetenv("TZ");
        if (tz == "Europe/Berlin" || tz == "America/St_Johns")
            QVERIFY(sawShortOrLongDay);
        // Weekly across the change: the same weekdays, same wall-clock time.
        const QList<QDateTime> weekly = KDHelper::repeatOccurrencesInTimespan(
            start, QDateTime(), QStringLiteral("w01:1000001"), dayStart(w.first), dayEnd(w.last));
        QCOMPARE(datesOf(weekly),
                 oracleDates(QStringLiteral("w01:1000001"), start.date(), w.first, w.last));
        for (const QDateTime &dt : weekly)
            QCOMPARE(dt.time(), QTime(9, 0));
    }
}

void TestKDHelperRepeat::timeInDstGapMovesForward()
{
    // 02:30 does not exist on 29 March 2026 in Berlin nor on 8 March 2026 in
    // St. John's; the occurrence stays on its date, one hour later.
    const QDateTime start = local(2026, 3, 1, 2, 30);
    const QList<QDateTime> list = KDHelper::repeatOccurrencesInTimespan(
        start, QDateTime(), QStringLiteral("d01"), local(2026, 3, 1), dayEnd(QDate(2026, 3, 31)));
    QCOMPARE(list.size(), 31);
    for (int i = 0; i < list.size(); ++i) {
        const QDateTime &dt = list.at(i);
        QVERIFY(dt.isValid());
        QCOMPARE(dt.date(), QDate(2026, 3, 1 + i));
        // Qt reports a local time that the clock skips as invalid, which finds the gap in
        // whichever zone the test runs. On such a day 03:30 is expected, on the others 02:30.
        const bool inGap = !QDateTime(dt.date(), QTime(2, 30)).isValid();
        QCOMPARE(dt.time(), inGap ? QTime(3, 30) : QTime(2, 30));
    }
    const QByteArray tz = qgetenv("TZ");
    if (tz == "Europe/Berlin")
        QCOMPARE(list.at(28).time(), QTime(3, 30));
    if (tz == "America/St_Johns")
        QCOMPARE(list.at(7).time(), QTime(3, 30));
    // A window that holds only the gap day still finds it.
    QDateTime hit;
    // In the other zones 29 March stands in as an ordinary day, and the checks below hold there
    // too.
    const QDate gapDay = tz == "America/St_Johns" ? QDate(2026, 3, 8) : QDate(2026, 3, 29);
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"), dayStart(gapDay),
                                        dayEnd(gapDay), &hit));
    QCOMPARE(hit.date(), gapDay);
    QVERIFY(KDHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"), hit,
                                        dayEnd(gapDay.addDays(1)), &hit, true));
    // After a hit at 03:30 the next one is back at 02:30. The time comes from the start of the
    // series and not from the last hit, or one gap would shift all later occurrences.
    QCOMPARE(hit, QDateTime(gapDay.addDays(1), QTime(2, 30)));
}

// An interval of 1 is worded without a number. Days of the month and months are counted from 0 in
// the pattern, so m01:0:14 reads as the 15th and month 08 as September, while weekdays start with
// Sunday.
void TestKDHelperRepeat::descriptions_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *pattern, const char *text) {
        QTest::newRow(*pattern ? pattern : "(empty)")
            << QString::fromLatin1(pattern) << QString::fromLatin1(text);
    };
    row("d01", "Every day");
    row("d03", "Every 3 days");
    row("d99", "Every 99 days");
    row("w01:0100010", "Every week on Monday Friday");
    row("w02:1000000", "Every 2 weeks on Sunday");
    row("w01:1111111", "Every week on Sunday Monday Tuesday Wednesday Thursday Friday Saturday");
    // The description is more lenient here than the search: w01 without flags still gives the
    // beginning of the sentence, while the search treats it as malformed. An incomplete monthly or
    // yearly pattern gives an empty text.
    row("w01", "Every week on");
    row("m01:0:14", "Every month on the 15th");
    row("m01:0:00", "Every month on the 1st");
    row("m01:0:30", "Every month on the 31st");
    row("m03:0:21", "Every 3 months on the 22nd");
    row("m02:2:02", "Every 2 months on the second Tuesday");
    row("m01:2:02", "Every month on the second Tuesday");
    row("m01:1:00", "Every month on the first Sunday");
    row("m01:5:01", "Every month on the fifth Monday");
    row("m03:4:06", "Every 3 months on the fourth Saturday");
    row("y01:1:08:01", "Every year on the first Monday of September");
    row("y01:0:00:00", "Every year on the 1st of January");
    row("y02:0:01:28", "Every 2 years on the 29th of February");
    row("y01:3:11:05", "Every year on the third Friday of December");
    row("y05:5:04:00", "Every 5 years on the fifth Sunday of May");
    row("", "");
    row("d", "");
    row("d1", "");
    row("q01", "");
    row("d00", "");
    row("w00:0100010", "");
    row("m01", "");
    row("m01:0", "");
    row("y01:0", "");
}

void TestKDHelperRepeat::descriptions()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(KDHelper::readableRepeatPattern(pattern), text);
}

void TestKDHelperRepeat::descriptionsAreTranslated()
{
    FixedTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Both texts are fetched while the translator is installed and compared after it is gone, so a
    // failed comparison does not leave the test with it still in place.
    const QString daily = KDHelper::readableRepeatPattern(QStringLiteral("d01"));
    const QString weekly = KDHelper::readableRepeatPattern(QStringLiteral("w02:0100000"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(daily, QStringLiteral("Jeden Tag"));
    // The weekday stays English because the translator does not know it, so the sentence and the
    // weekday are looked up separately.
    QCOMPARE(weekly, QStringLiteral("Alle 2 Wochen am Monday"));
    // The original wording returns once the translator is removed, so the text is looked up on
    // each call and not kept from the first one.
    QCOMPARE(KDHelper::readableRepeatPattern(QStringLiteral("d01")), QStringLiteral("Every day"));
}

// The main function made here runs the private slots as tests. The moc output follows because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestKDHelperRepeat)
#include "tst_kdhelper_repeat.moc"
