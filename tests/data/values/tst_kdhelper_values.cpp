// Record uids, SQL quoting, calendar names, stored date texts and
// durations. Runs once per zone (UTC, Europe/Berlin, Asia/Kolkata,
// America/St_Johns): expectations are either UTC instants or local values
// computed through QDateTime, plus per-zone tables where the zone is known.

#include "data/values/kdhelper.h"

#include <QHostInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Nineteen characters, 24-hour, with no offset. A stored date text is this form plus a blank and a
// five-character offset, 25 in all, which is why the tests below cut texts at 19 or 20.
const QString kWallClock = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    // The explicit UTC spec keeps the instant the same whatever TZ the run uses; without it Qt
    // would take the fields as local time.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Written independently of the code under test.
QString offsetText(int seconds)
{
    // The sign is taken off before dividing because C++ division truncates toward zero and leaves
    // a negative remainder. For -12600 the magnitude 12600 gives 3 hours and 1800 seconds, so the
    // text is "-0330"; dividing the signed value would put a second minus in front of the minutes.
    const int magnitude = seconds < 0 ? -seconds : seconds;
    return QString::asprintf("%c%02d%02d", seconds < 0 ? '-' : '+', magnitude / 3600,
                             (magnitude % 3600) / 60);
}

QString localOffsetText(const QDate &date, const QTime &time)
{
    // The offset is looked up for this very date and time, not for now, so a July date gets the
    // summer offset even when the tests run in winter.
    return offsetText(QDateTime(date, time, Qt::LocalTime).offsetFromUtc());
}

QByteArray zoneName()
{
    // Empty when TZ is unset. An empty name matches no row of the zone tables, so checks that need
    // a known zone are then skipped or left out.
    return qgetenv("TZ");
}

// Offsets written out by hand, so the tests that use them do not depend on QDateTime to work out
// the expected value.
struct ZoneOffsets
{
    const char *zone;
    const char *winter; // 15 January 2018, 09:00 local
    const char *summer; // 15 July 2018, 09:00 local
};

const ZoneOffsets kKnownZones[] = {
    {"UTC", "+0000", "+0000"},
    {"Europe/Berlin", "+0100", "+0200"},
    {"Asia/Kolkata", "+0530", "+0530"},
    {"America/St_Johns", "-0330", "-0230"},
};

const ZoneOffsets *knownZone()
{
    const QByteArray zone = zoneName();
    for (const ZoneOffsets &known : kKnownZones) {
        // QByteArray compares with the characters of the C string, not with the pointer. The
        // returned address points into a namespace-level array and stays valid for the whole run.
        if (zone == known.zone)
            return &known;
    }
    // Callers must expect null: one test skips itself, the other just omits its zone check.
    return nullptr;
}

}

// Qt Test runs the private slots in the order they are declared here, so moving a declaration
// changes the run order. A slot ending in _data is not a test itself; it fills the table for the
// slot of the same name, which then runs once per row.
class TestKDHelperValues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test.
    void initTestCase();

    // uids (kept first: the uid guard runs ahead of the clock after a burst)
    void createUidHasStoredFormatAndCurrentUtcTime();
    void createUidWithEmptySuffixPutsHostAfterSlash();
    void createUidKeepsSuffixVerbatim();
    // Declared last of the uid tests on purpose. If each of its 10000 uids takes its own
    // millisecond, the stamps can end up nearly ten seconds ahead of the clock, which would break
    // the one-second allowance in the test of the current time.
    void createUidInTightLoopIsDistinct();

    // SQL quoting
    void dbQuoteEscapedDoublesEverySingleQuote_data();
    void dbQuoteEscapedDoublesEverySingleQuote();

    // calendar names
    void monthAndWeekdayNamesFromDate();
    void calendarNamesOfInvalidDateAreEmpty();
    void repeatMonthName_data();
    void repeatMonthName();
    void repeatWeekdayName_data();
    void repeatWeekdayName();
    void repeatDayOrdinal_data();
    void repeatDayOrdinal();

    // reading stored dates
    void sqlStringToDateTime_data();
    void sqlStringToDateTime();
    void sqlStringToDateTimeGivesKnownLocalTimePerZone();
    void sqlDateToLocalDateTimeString_data();
    void sqlDateToLocalDateTimeString();
    void displayTextsUseDefaultLocaleShortForms();
    void displayTextsOfNoDateAreEmpty_data();
    void displayTextsOfNoDateAreEmpty();
    void dateTimeToSQLStringWritesUtc();
    void localDateFilterKeepsTheLocalDay_data();
    void localDateFilterKeepsTheLocalDay();

    // writing dates from user text
    void convertLocaleDateToSQLNotation_data();
    void convertLocaleDateToSQLNotation();
    void convertLocaleTimeToSQLNotation_data();
    void convertLocaleTimeToSQLNotation();
    void localeDateTimeToSQLNotation_data();
    void localeDateTimeToSQLNotation();
    void localeDateTimeToSQLNotationWritesZoneOffsetOfThatDate();
    void localDateTimeRoundTrips_data();
    void localDateTimeRoundTrips();
    void springGapTimeTakesOffsetBeforeGap();
    void getLocaleTimeZoneOffsetIsCurrentOffset();

    // durations
    void durationReaders_data();
    void durationReaders();
    void minutesToDurationString_data();
    void minutesToDurationString();
    void minutesRoundTripThroughDurationText();
    void readableDurationString_data();
    void readableDurationString();

private:
    // Not a slot, so Qt Test does not run it as a test; two _data slots call it to share one
    // table.
    void addStoredDateRows();
};

void TestKDHelperValues::initTestCase()
{
    // Fixes the process-wide default locale, so expected texts such as "3/5/18" and "2:07 PM" do
    // not depend on the settings of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qInfo("TZ=%s", zoneName().constData());
}

// --- uids ---

void TestKDHelperValues::createUidHasStoredFormatAndCurrentUtcTime()
{
    const QString host = QHostInfo::localHostName();
    // The clock is read on both sides of the call, so the stamp in the uid can be checked against
    // a range instead of an exact value.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QString uid = KDHelper::createUID(QStringLiteral("DESKTOP/"));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    // The host name is escaped because it may hold characters such as dots that mean something in
    // a pattern. The anchors at both ends reject any extra text around the uid.
    const QRegularExpression format(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\d{3} \\+0000/DESKTOP/")
        + QRegularExpression::escape(host) + QLatin1Char('$'));
    QVERIFY2(format.match(uid).hasMatch(), qPrintable(uid));

    // The first 23 characters are the 19 of the wall clock, a blank and three digits of
    // milliseconds.
    QDateTime stamp = QDateTime::fromString(uid.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss zzz"));
    QVERIFY(stamp.isValid());
    // The pattern carries no offset, so the parsed value counts as local time. Rebuilding it from
    // its date and time relabels the same clock fields as UTC; toUTC() would shift them by the
    // zone offset instead.
    stamp = QDateTime(stamp.date(), stamp.time(), Qt::UTC);
    // The lower bound needs no allowance, because the stamp carries milliseconds just like the
    // clock reading.
    QVERIFY2(stamp.toMSecsSinceEpoch() >= before, qPrintable(uid));
    // The guard may hand out a millisecond ahead of the clock; never far.
    QVERIFY2(stamp.toMSecsSinceEpoch() <= after + 1000, qPrintable(uid));
}

void TestKDHelperValues::createUidWithEmptySuffixPutsHostAfterSlash()
{
    const QString host = QHostInfo::localHostName();
    const QString uid = KDHelper::createUID();
    // 23 characters of stamp plus the 7 of " +0000/" make 30, and the host name follows directly.
    QCOMPARE(uid.length(), 30 + host.length());
    QCOMPARE(uid.mid(23), QStringLiteral(" +0000/") + host);
    // A null suffix must give the same tail as leaving the argument out. The stamp is cut off
    // first, since it differs from call to call.
    QCOMPARE(KDHelper::createUID(QString()).mid(23), QStringLiteral(" +0000/") + host);
}

void TestKDHelperValues::createUidKeepsSuffixVerbatim()
{
    const QString host = QHostInfo::localHostName();
    // No separator is added between suffix and host, so the caller has to bring the trailing
    // slash: "12/" gives "/12/" and then the host.
    QCOMPARE(KDHelper::createUID(QStringLiteral("12/")).mid(23), QStringLiteral(" +0000/12/") + host);
    // Blanks and the single quote come through unchanged. The uid is therefore not escaped for
    // SQL, and a quote in the suffix is still there to be doubled when the uid goes into a quoted
    // literal.
    QCOMPARE(KDHelper::createUID(QStringLiteral("a b'c/")).mid(23),
             QStringLiteral(" +0000/a b'c/") + host);
}

void TestKDHelperValues::createUidInTightLoopIsDistinct()
{
    // Suffix and host are the same for every call, so only the stamp can tell two uids apart. A
    // loop this tight can ask for several uids within one millisecond, where the bare clock would
    // repeat itself.
    const int count = 10000;
    QSet<QString> uids;
    uids.reserve(count);
    for (int i = 0; i < count; ++i)
        uids.insert(KDHelper::createUID());
    // A set drops duplicates, so a single repeated uid would make its size smaller than the number
    // of calls.
    QCOMPARE(uids.size(), count);
}

// --- SQL quoting ---

void TestKDHelperValues::dbQuoteEscapedDoublesEverySingleQuote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Null and empty strings compare equal in QCOMPARE, so an expected QString() here and in the
    // other tables accepts either one.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no quote") << "plain text" << "plain text";
    QTest::newRow("one quote") << "it's" << "it''s";
    QTest::newRow("quotes at both ends") << "'x'" << "''x''";
    // Each quote is doubled on its own, giving four. Text that is already escaped gets escaped
    // again, so the function must be applied exactly once.
    QTest::newRow("two in a row") << "a''b" << "a''''b";
    QTest::newRow("only a quote") << "'" << "''";
    // Only the ASCII apostrophe changes. Double quotes, backticks and the typographic apostrophe
    // U+2019 stay as they are.
    QTest::newRow("other quote marks untouched") << "\"x\" `y` \u2019z" << "\"x\" `y` \u2019z";
    // The input is the four characters a\'b. The backslash does not count as an escape, so the
    // quote after it is still doubled and the result has five characters.
    QTest::newRow("backslash untouched") << "a\\'b" << "a\\''b";
    QTest::newRow("sql text") << "x'; DROP TABLE tasks; --" << "x''; DROP TABLE tasks; --";
}

void TestKDHelperValues::dbQuoteEscapedDoublesEverySingleQuote()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::dbQuoteEscaped(text), expected);
}

// --- calendar names ---

void TestKDHelperValues::monthAndWeekdayNamesFromDate()
{
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1 while the list counts from 0, hence month - 1. Day 15 exists in every
    // month, so each date is valid.
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(KDHelper::getMonthName(QDate(2018, month, 15)), months.at(month - 1));

    // 2018-03-05 is a Monday.
    const QStringList weekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};
    const QStringList shortWeekdays = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    // The seven days run from 5 to 11 March, inside one month, so adding i to the day never makes
    // an invalid date.
    for (int i = 0; i < 7; ++i) {
        const QDate date(2018, 3, 5 + i);
        QCOMPARE(KDHelper::getWeekdayName(date), weekdays.at(i));
        QCOMPARE(KDHelper::getShortWeekdayName(date), shortWeekdays.at(i));
    }
}

void TestKDHelperValues::calendarNamesOfInvalidDateAreEmpty()
{
    // An invalid date has no month or weekday number to look up; the result is an empty text, not
    // a fallback name.
    QCOMPARE(KDHelper::getMonthName(QDate()), QString());
    QCOMPARE(KDHelper::getWeekdayName(QDate()), QString());
    QCOMPARE(KDHelper::getShortWeekdayName(QDate()), QString());
}

void TestKDHelperValues::repeatMonthName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // The index is zero-based, so 11 is December. Values outside 0 to 11 give an empty text and do
    // not wrap round: 12 is not January again.
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("0") << 0 << "January";
    QTest::newRow("1") << 1 << "February";
    QTest::newRow("5") << 5 << "June";
    QTest::newRow("11") << 11 << "December";
    QTest::newRow("12") << 12 << QString();
    QTest::newRow("large") << 1000 << QString();
}

void TestKDHelperValues::repeatMonthName()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::repeatMonthName(index), expected);
}

void TestKDHelperValues::repeatWeekdayName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-1") << -1 << QString();
    // The week starts with Sunday at 0, unlike QDate::dayOfWeek(), which counts Monday as 1 and
    // Sunday as 7. Passing Qt's number for a Sunday would hit the out-of-range row for 7 and give
    // an empty text.
    QTest::newRow("0") << 0 << "Sunday";
    QTest::newRow("1") << 1 << "Monday";
    QTest::newRow("2") << 2 << "Tuesday";
    QTest::newRow("3") << 3 << "Wednesday";
    QTest::newRow("4") << 4 << "Thursday";
    QTest::newRow("5") << 5 << "Friday";
    QTest::newRow("6") << 6 << "Saturday";
    QTest::newRow("7") << 7 << QString();
}

void TestKDHelperValues::repeatWeekdayName()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::repeatWeekdayName(index), expected);
}

void TestKDHelperValues::repeatDayOrdinal_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("-100") << -100 << QString();
    // The index is one less than the day it names, so 0 gives "1st". The row labels show the
    // resulting ordinal, not the index.
    QTest::newRow("1st") << 0 << "1st";
    QTest::newRow("2nd") << 1 << "2nd";
    QTest::newRow("3rd") << 2 << "3rd";
    QTest::newRow("4th") << 3 << "4th";
    QTest::newRow("10th") << 9 << "10th";
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3. A rule on the last digit alone
    // would give "11st" here, yet it is right again for 21, 22, 23 and 31.
    QTest::newRow("11th") << 10 << "11th";
    QTest::newRow("12th") << 11 << "12th";
    QTest::newRow("13th") << 12 << "13th";
    QTest::newRow("20th") << 19 << "20th";
    QTest::newRow("21st") << 20 << "21st";
    QTest::newRow("22nd") << 21 << "22nd";
    QTest::newRow("23rd") << 22 << "23rd";
    QTest::newRow("24th") << 23 << "24th";
    QTest::newRow("30th") << 29 << "30th";
    QTest::newRow("31st") << 30 << "31st";
}

void TestKDHelperValues::repeatDayOrdinal()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::repeatDayOrdinal(index), expected);
}

// --- reading stored dates ---

void TestKDHelperValues::addStoredDateRows()
{
    // The column names must match the QFETCH names in both tests that use this table. A row added
    // here is checked against the date readers and against the local text function.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("expectedUtc"); // invalid: no date

    // UTC is the wall clock minus the offset: 14:07:09 less one hour is 13:07:09.
    QTest::newRow("+0100") << "2018-03-05 14:07:09 +0100" << utc(2018, 3, 5, 13, 7, 9);
    QTest::newRow("+0000") << "2018-03-05 14:07:09 +0000" << utc(2018, 3, 5, 14, 7, 9);
    QTest::newRow("-0000") << "2018-03-05 14:07:09 -0000" << utc(2018, 3, 5, 14, 7, 9);
    QTest::newRow("+0530") << "2018-07-01 09:00:00 +0530" << utc(2018, 7, 1, 3, 30);
    // The sign covers hours and minutes alike. Subtracting minus 3:30 adds three and a half hours,
    // so 09:00 becomes 12:30 UTC.
    QTest::newRow("-0330") << "2018-07-01 09:00:00 -0330" << utc(2018, 7, 1, 12, 30);
    QTest::newRow("-0230") << "2018-07-01 09:00:00 -0230" << utc(2018, 7, 1, 11, 30);
    QTest::newRow("+0545") << "2018-07-01 09:00:00 +0545" << utc(2018, 7, 1, 3, 15);
    // Subtracting fourteen hours from 09:00 on 1 July goes back to 19:00 on 30 June, so the offset
    // has to be applied to the date and time together.
    QTest::newRow("+1400") << "2018-07-01 09:00:00 +1400" << utc(2018, 6, 30, 19, 0);
    QTest::newRow("+0530 back over midnight") << "2018-01-01 02:00:00 +0530" << utc(2017, 12, 31, 20, 30);
    QTest::newRow("-0330 over new year") << "2018-12-31 22:00:00 -0330" << utc(2019, 1, 1, 1, 30);
    // Without an offset the text is read as UTC, not as local time, so its result does not move
    // with the zone.
    QTest::newRow("19 characters is UTC") << "2018-03-05 14:07:09" << utc(2018, 3, 5, 14, 7, 9);
    // Wall clocks that do not exist locally in Berlin / St. John's; as UTC they are fine.
    QTest::newRow("Berlin spring gap as UTC") << "2018-03-25 02:30:00 +0000" << utc(2018, 3, 25, 2, 30);
    QTest::newRow("Berlin spring gap, 19 chars") << "2018-03-25 02:30:00" << utc(2018, 3, 25, 2, 30);
    QTest::newRow("St. John's spring gap as UTC") << "2018-03-11 02:30:00 +0000" << utc(2018, 3, 11, 2, 30);
    // The next two rows hold the same wall clock and differ only in the offset, which puts them an
    // hour apart, at 00:30 and 01:30 UTC. Only the offset in the text can tell them apart.
    QTest::newRow("Berlin repeated hour, first") << "2018-10-28 02:30:00 +0200" << utc(2018, 10, 28, 0, 30);
    QTest::newRow("Berlin repeated hour, second") << "2018-10-28 02:30:00 +0100" << utc(2018, 10, 28, 1, 30);
    QTest::newRow("leap day") << "2020-02-29 23:59:59 +0000" << utc(2020, 2, 29, 23, 59, 59);

    // From here on the rows are not dates and must give an invalid result. In this table only
    // texts of 19 or 25 characters are accepted, so the wrong lengths come first and the wrong
    // characters after them.
    QTest::newRow("null") << QString() << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("date only (10)") << "2018-03-05" << QDateTime();
    QTest::newRow("no seconds (16)") << "2018-03-05 14:07" << QDateTime();
    QTest::newRow("short offset (23)") << "2018-03-05 14:07:09 +01" << QDateTime();
    QTest::newRow("long offset (26)") << "2018-03-05 14:07:09 +01000" << QDateTime();
    QTest::newRow("offset without sign") << "2018-03-05 14:07:09 01000" << QDateTime();
    QTest::newRow("offset not digits") << "2018-03-05 14:07:09 +01a0" << QDateTime();
    // All four places after the sign must be digits. This row has the right length, but a blank
    // stands where the first digit belongs.
    QTest::newRow("offset with blank") << "2018-03-05 14:07:09 + 100" << QDateTime();
    QTest::newRow("no blank before offset") << "2018-03-05 14:07:09_+0100" << QDateTime();
    QTest::newRow("ISO T separator") << "2018-03-05T14:07:09 +0100" << QDateTime();
    QTest::newRow("month 13") << "2018-13-05 14:07:09 +0000" << QDateTime();
    QTest::newRow("30 February") << "2018-02-30 14:07:09 +0000" << QDateTime();
    QTest::newRow("hour 24") << "2018-03-05 24:00:00 +0000" << QDateTime();
    QTest::newRow("minute 60") << "2018-03-05 14:60:00 +0000" << QDateTime();
    // QDate has no year 0, so this cannot become a valid date although each character is in the
    // right place.
    QTest::newRow("year 0") << "0000-03-05 14:07:09 +0000" << QDateTime();
    QTest::newRow("blank in the date") << "2018- 3-05 14:07:09 +0000" << QDateTime();
    // These 19 letters, and the 25-character row after them, have an accepted length, which shows
    // that length alone does not make a text a date.
    QTest::newRow("garbage 19") << "abcdefghijklmnopqrs" << QDateTime();
    QTest::newRow("garbage 25") << "abcdefghijklmnopqrs +0100" << QDateTime();
}

void TestKDHelperValues::sqlStringToDateTime_data()
{
    addStoredDateRows();
}

void TestKDHelperValues::sqlStringToDateTime()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, expectedUtc);

    const QDateTime result = KDHelper::sqlStringToDateTime(stored);
    const QDateTime resultUtc = KDHelper::sqlStringToUTCDateTime(stored);
    // An invalid expected value marks a row that both readers must reject. Returning here keeps
    // the comparisons below to real dates.
    if (!expectedUtc.isValid()) {
        QVERIFY2(!result.isValid(), qPrintable(result.toString(Qt::ISODate)));
        QVERIFY2(!resultUtc.isValid(), qPrintable(resultUtc.toString(Qt::ISODate)));
        return;
    }
    // QDateTime equality compares instants and ignores the time spec, so the spec has to be
    // checked separately.
    QCOMPARE(resultUtc.timeSpec(), Qt::UTC);
    QCOMPARE(resultUtc, expectedUtc);
    QVERIFY(result.isValid());
    QCOMPARE(result.timeSpec(), Qt::LocalTime);
    QCOMPARE(result.toUTC().toString(Qt::ISODate), expectedUtc.toString(Qt::ISODate));
    const QDateTime expectedLocal = expectedUtc.toLocalTime();
    QCOMPARE(result.toString(kWallClock), expectedLocal.toString(kWallClock));
    // In the repeated autumn hour two instants share one wall clock, so the comparison of texts
    // cannot tell them apart; the offset can.
    QCOMPARE(result.offsetFromUtc(), expectedLocal.offsetFromUtc());
}

void TestKDHelperValues::sqlStringToDateTimeGivesKnownLocalTimePerZone()
{
    struct Row
    {
        const char *zone;
        const char *winter; // 2018-03-05 14:07:09 +0100
        const char *summer; // 2018-07-01 09:00:00 +0530
    };
    // Worked out by hand. The first text is 13:07:09 UTC, which is 18:37:09 in Kolkata at +0530
    // and 09:37:09 in St. John's at -0330. The second is 03:30 UTC, which is 01:00 in St. John's
    // at the summer offset of -0230.
    const Row rows[] = {
        {"UTC", "2018-03-05 13:07:09", "2018-07-01 03:30:00"},
        {"Europe/Berlin", "2018-03-05 14:07:09", "2018-07-01 05:30:00"},
        {"Asia/Kolkata", "2018-03-05 18:37:09", "2018-07-01 09:00:00"},
        {"America/St_Johns", "2018-03-05 09:37:09", "2018-07-01 01:00:00"},
    };
    for (const Row &row : rows) {
        if (zoneName() != row.zone)
            continue;
        QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(QStringLiteral("2018-03-05 14:07:09 +0100")),
                 QString::fromLatin1(row.winter));
        QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(QStringLiteral("2018-07-01 09:00:00 +0530")),
                 QString::fromLatin1(row.summer));
        // Leaves the test once the row for this zone has been checked. Falling out of the loop
        // means that no row matched, and the test then reports a skip, not a pass.
        return;
    }
    QSKIP("no per-zone table for this TZ");
}

void TestKDHelperValues::sqlDateToLocalDateTimeString_data()
{
    addStoredDateRows();
}

void TestKDHelperValues::sqlDateToLocalDateTimeString()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, expectedUtc);
    const QString expected = expectedUtc.isValid() ? expectedUtc.toLocalTime().toString(kWallClock)
                                                   : QString();
    QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(stored), expected);
}

void TestKDHelperValues::displayTextsUseDefaultLocaleShortForms()
{
    // A UTC text of 14:07:09 local time on 5 March 2018, whatever the zone.
    const QDateTime local(QDate(2018, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    // The stored text holds UTC, so its clock fields differ from 14:07:09 in most of the zones.
    // The functions below must convert it back, and then the same expected texts fit every zone.
    const QString stored = KDHelper::dateTimeToSQLString(local);
    QCOMPARE(stored.length(), 25);

    QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(stored), QStringLiteral("2018-03-05 14:07:09"));
    QCOMPARE(KDHelper::sqlDateToLocaleString(stored, true, false), QStringLiteral("2:07 PM"));
    // The first flag wins: with both set, only the time is shown. The second flag alone gives the
    // date, and with neither flag the result is date, blank and time.
    QCOMPARE(KDHelper::sqlDateToLocaleString(stored, true, true), QStringLiteral("2:07 PM"));
    QCOMPARE(KDHelper::sqlDateToLocaleString(stored, false, true), QStringLiteral("3/5/18"));
    QCOMPARE(KDHelper::sqlDateToLocaleString(stored), QStringLiteral("3/5/18 2:07 PM"));
    QCOMPARE(KDHelper::sqlDateToShortDateString(stored), QStringLiteral("3/5/18"));

    // A text near midnight UTC shows the local date, which differs by zone.
    const QString nearMidnight = QStringLiteral("2018-07-01 23:30:00 +0000");
    // 23:30 UTC on 1 July is 01:30 on 2 July in Berlin but 21:00 on 1 July in St. John's. Taking
    // the date straight from the stored text would show the wrong day in Berlin.
    const QDateTime expected = utc(2018, 7, 1, 23, 30).toLocalTime();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(KDHelper::sqlDateToShortDateString(nearMidnight), us.toString(expected.date(), QLocale::ShortFormat));
    QCOMPARE(KDHelper::sqlDateToLocaleString(nearMidnight, false, true),
             us.toString(expected.date(), QLocale::ShortFormat));
    QCOMPARE(KDHelper::sqlDateToLocaleString(nearMidnight, true, false),
             us.toString(expected.time(), QLocale::ShortFormat));
}

// A date filter opens the day the user saw: a stored instant near local
// midnight keeps its local day in every zone; a local text stays as it is.
void TestKDHelperValues::localDateFilterKeepsTheLocalDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // These times fall on another day in UTC in some zones. 00:30 on 15 March in Kolkata is stored
    // as 19:00 on 14 March, and 23:30 in St. John's as 02:00 on 16 March.
    for (const QTime &time : {QTime(0, 30), QTime(2, 0), QTime(23, 30)}) {
        const QDateTime local(QDate(2024, 3, 15), time, Qt::LocalTime);
        QTest::addRow("stored %s", qPrintable(time.toString(QStringLiteral("HH:mm"))))
            << KDHelper::dateTimeToSQLString(local) << local.toString(kWallClock);
    }
    // 01:00 at +0530 is 19:30 UTC on the day before. The offset in the text is applied first, and
    // the result is then shown in the zone of the run.
    QTest::newRow("stored with another offset")
        << QStringLiteral("2024-03-15 01:00:00 +0530") << utc(2024, 3, 14, 19, 30).toLocalTime().toString(kWallClock);
    // A 19-character text comes back unchanged because it counts as local here.
    // sqlStringToDateTime reads the same form as UTC, so the two must not be swapped.
    QTest::newRow("local text") << QStringLiteral("2024-03-15 00:30:00") << QStringLiteral("2024-03-15 00:30:00");
    QTest::newRow("no date") << QString() << QString();
    // This text has 25 characters, as many as a stored date, so length alone must not lead to a
    // conversion. Text that does not parse is handed back as it came, not emptied.
    QTest::newRow("not a date") << QStringLiteral("tomorrow, maybe and later") << QStringLiteral("tomorrow, maybe and later");
}

void TestKDHelperValues::localDateFilterKeepsTheLocalDay()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::localDateFilter(text), expected);
}

void TestKDHelperValues::displayTextsOfNoDateAreEmpty_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("null") << QString();
    QTest::newRow("empty") << "";
    QTest::newRow("10 characters") << "2018-03-05";
    QTest::newRow("bad date") << "2018-02-30 10:00:00 +0000";
    QTest::newRow("bad offset") << "2018-03-05 10:00:00 +01x0";
}

void TestKDHelperValues::displayTextsOfNoDateAreEmpty()
{
    QFETCH(QString, stored);
    QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(stored), QString());
    QCOMPARE(KDHelper::sqlDateToLocaleString(stored), QString());
    QCOMPARE(KDHelper::sqlDateToLocaleString(stored, true, false), QString());
    QCOMPARE(KDHelper::sqlDateToLocaleString(stored, false, true), QString());
    QCOMPARE(KDHelper::sqlDateToShortDateString(stored), QString());
}

void TestKDHelperValues::dateTimeToSQLStringWritesUtc()
{
    // An invalid date becomes an empty text, which the readers above in turn read as no date.
    QCOMPARE(KDHelper::dateTimeToSQLString(QDateTime()), QString());
    QCOMPARE(KDHelper::dateTimeToSQLString(utc(2018, 3, 5, 14, 7, 9)),
             QStringLiteral("2018-03-05 14:07:09 +0000"));
    // A summer time, so in Berlin and St. John's the daylight saving offset has to be taken off:
    // 09:00 in Berlin is stored as 07:00 and in St. John's as 11:30.
    const QDateTime local(QDate(2018, 7, 15), QTime(9, 0), Qt::LocalTime);
    const QString stored = KDHelper::dateTimeToSQLString(local);
    QCOMPARE(stored, local.toUTC().toString(kWallClock) + QStringLiteral(" +0000"));
    QCOMPARE(KDHelper::sqlStringToDateTime(stored), local);
}

// --- writing dates from user text ---

void TestKDHelperValues::convertLocaleDateToSQLNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A text with dashes is split into three numbers that are padded to 4, 2 and 2 digits, with no
    // calendar check, so "2020-13-45" passes through. The caller cannot take a filled result as
    // proof of a real date.
    QTest::newRow("padded") << "2020-1-5" << "2020-01-05";
    QTest::newRow("already SQL") << "2020-01-05" << "2020-01-05";
    // The year is only padded with zeros and no century is added, so "20" becomes the year 0020.
    QTest::newRow("short year padded to four") << "20-1-5" << "0020-01-05";
    QTest::newRow("not validated") << "2020-13-45" << "2020-13-45";
    QTest::newRow("non-number part reads 0") << "x-1-2" << "0000-01-02";
    QTest::newRow("empty part reads 0") << "2020--5" << "2020-00-05";
    // With dashes but not exactly three parts, the result is empty.
    QTest::newRow("two parts") << "1-2" << QString();
    QTest::newRow("four parts") << "1-2-3-4" << QString();
    QTest::newRow("dash only") << "-" << QString();
    QTest::newRow("d.M.yyyy") << "5.1.2020" << "2020-01-05";
    QTest::newRow("dd.MM.yyyy") << "31.12.2019" << "2019-12-31";
    // Unlike the dashed form, the dotted form is checked against the calendar, so 30 February
    // gives an empty text.
    QTest::newRow("d.M.yyyy invalid day") << "30.2.2020" << QString();
    QTest::newRow("Qt text date") << "Sun Jan 5 2020" << "2020-01-05";
    QTest::newRow("en_US long form") << "Sunday, January 5, 2020" << "2020-01-05";
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("garbage") << "not a date" << QString();
}

void TestKDHelperValues::convertLocaleDateToSQLNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::convertLocaleDateToSQLNotation(text), expected);
}

void TestKDHelperValues::convertLocaleTimeToSQLNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("h:mm") << "9:30" << "09:30:00";
    // Missing minutes or seconds count as zero.
    QTest::newRow("hours only") << "14" << "14:00:00";
    // Each part is read as a number and then padded, so "9:5" is five past nine, not ten to ten.
    QTest::newRow("h:m") << "9:5" << "09:05:00";
    QTest::newRow("hh:mm:ss") << "23:59:59" << "23:59:59";
    QTest::newRow("h:m:s") << "1:2:3" << "01:02:03";
    QTest::newRow("four parts") << "1:2:3:4" << QString();
    // PM adds 12 to an hour below 12, so 9 becomes 21. The rows that follow vary case, dots, the
    // blank and a bare "p", and all must be recognised as the same marker.
    QTest::newRow("9:30 PM") << "9:30 PM" << "21:30:00";
    QTest::newRow("9:30PM joined") << "9:30PM" << "21:30:00";
    QTest::newRow("9:30 pm") << "9:30 pm" << "21:30:00";
    QTest::newRow("9:30 p.m.") << "9:30 p.m." << "21:30:00";
    QTest::newRow("9:30 P.M.") << "9:30 P.M." << "21:30:00";
    QTest::newRow("9:30p") << "9:30p" << "21:30:00";
    QTest::newRow("9:30:15 AM") << "9:30:15 AM" << "09:30:15";
    QTest::newRow("9:30 a.m.") << "9:30 a.m." << "09:30:00";
    QTest::newRow("9 am") << "9 am" << "09:00:00";
    QTest::newRow("1 PM") << "1 PM" << "13:00:00";
    QTest::newRow("11:59 PM") << "11:59 PM" << "23:59:00";
    // Twelve is the special case of the 12-hour clock. 12 PM stays 12, where adding 12 would give
    // 24, and 12 AM becomes 0.
    QTest::newRow("12 PM is noon") << "12 PM" << "12:00:00";
    QTest::newRow("12:30 PM") << "12:30 PM" << "12:30:00";
    QTest::newRow("12 AM is midnight") << "12 AM" << "00:00:00";
    QTest::newRow("12:15:30 AM") << "12:15:30 AM" << "00:15:30";
    QTest::newRow("12:00am") << "12:00am" << "00:00:00";
    QTest::newRow("12 without marker") << "12:00" << "12:00:00";
    QTest::newRow("0 AM") << "0:45 AM" << "00:45:00";
    QTest::newRow("11 AM") << "11:00 AM" << "11:00:00";
    // An hour already above 12 is left alone, since adding 12 to 14 would give 26.
    QTest::newRow("24-hour with PM unchanged") << "14:00 PM" << "14:00:00";
}

void TestKDHelperValues::convertLocaleTimeToSQLNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::convertLocaleTimeToSQLNotation(text), expected);
}

void TestKDHelperValues::localeDateTimeToSQLNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // "<offset>" stands for the local offset of that time

    // The real offset depends on the zone and on the date of the row, so the table holds a marker
    // that the test replaces.
    const QString off = QStringLiteral("<offset>");
    QTest::newRow("empty") << "" << QString();
    // More than three words give two blanks, not an empty text as empty input does. A caller that
    // only tests for empty would miss this case.
    QTest::newRow("four words") << "2020-01-05 9:30 PM extra" << "  ";
    QTest::newRow("five words") << "a b c d e" << "  ";
    // A date without a time means local midnight at the start of that day.
    QTest::newRow("date only") << "2018-1-15" << "2018-01-15 00:00:00 " + off;
    QTest::newRow("date and time") << "2018-01-15 9:30" << "2018-01-15 09:30:00 " + off;
    QTest::newRow("date, time, seconds") << "2018-07-15 09:00:00" << "2018-07-15 09:00:00 " + off;
    QTest::newRow("date, time, PM") << "2018-07-15 9:30 PM" << "2018-07-15 21:30:00 " + off;
    QTest::newRow("date, time, 12 AM") << "2018-07-15 12:10 AM" << "2018-07-15 00:10:00 " + off;
    QTest::newRow("dotted date and time") << "5.1.2020 14:00" << "2020-01-05 14:00:00 " + off;
}

void TestKDHelperValues::localeDateTimeToSQLNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Rows without the marker are compared as they stand. For the others the expected text
    // supplies its own date and time: 10 characters of date, a blank, then 8 of time.
    if (expected.endsWith(QLatin1String("<offset>"))) {
        const QDate date = QDate::fromString(expected.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime time = QTime::fromString(expected.mid(11, 8), QStringLiteral("HH:mm:ss"));
        QVERIFY(date.isValid() && time.isValid());
        // The first 20 characters are date, blank, time and blank; the marker after them gives way
        // to the offset valid at that local time.
        expected = expected.left(20) + localOffsetText(date, time);
    }
    QCOMPARE(KDHelper::localeDateTimeToSQLNotation(text), expected);
}

void TestKDHelperValues::localeDateTimeToSQLNotationWritesZoneOffsetOfThatDate()
{
    const ZoneOffsets *zone = knownZone();
    if (!zone)
        QSKIP("no per-zone table for this TZ");
    // The January and July dates have different offsets in Berlin and St. John's, so writing
    // today's offset for both would fail one of the two checks.
    QCOMPARE(KDHelper::localeDateTimeToSQLNotation(QStringLiteral("2018-01-15 09:00:00")),
             QStringLiteral("2018-01-15 09:00:00 ") + QLatin1String(zone->winter));
    QCOMPARE(KDHelper::localeDateTimeToSQLNotation(QStringLiteral("2018-07-15 09:00:00")),
             QStringLiteral("2018-07-15 09:00:00 ") + QLatin1String(zone->summer));
}

void TestKDHelperValues::localDateTimeRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("local");
    // Builds the expected value straight from its fields as local time, without going through the
    // text functions under test.
    const auto local = [](int y, int mo, int d, int h, int mi, int s = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
    };
    QTest::newRow("winter morning") << "2018-01-15 09:00:00" << local(2018, 1, 15, 9, 0);
    QTest::newRow("summer morning") << "2018-07-15 09:00:00" << local(2018, 7, 15, 9, 0);
    QTest::newRow("winter midnight") << "2018-12-31" << local(2018, 12, 31, 0, 0);
    QTest::newRow("summer midnight") << "2018-06-30" << local(2018, 6, 30, 0, 0);
    QTest::newRow("winter late PM") << "2018-02-01 11:59:59 PM" << local(2018, 2, 1, 23, 59, 59);
    QTest::newRow("summer noon") << "2018-08-01 12:00 PM" << local(2018, 8, 1, 12, 0);
    QTest::newRow("dotted summer date") << "1.8.2018 7:45" << local(2018, 8, 1, 7, 45);
    // Repeated autumn hours in Berlin and St. John's: either offset gives back the wall clock.
    QTest::newRow("Berlin repeated hour") << "2018-10-28 02:30:00" << local(2018, 10, 28, 2, 30);
    QTest::newRow("St. John's repeated hour") << "2018-11-04 01:30:00" << local(2018, 11, 4, 1, 30);
}

void TestKDHelperValues::localDateTimeRoundTrips()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, local);
    QVERIFY(local.isValid());

    const QString stored = KDHelper::localeDateTimeToSQLNotation(text);
    QCOMPARE(stored.length(), 25);
    // The written text keeps the wall clock the user typed and adds the offset; it is not
    // converted to UTC as dateTimeToSQLString does.
    QCOMPARE(stored.left(19), local.toString(kWallClock));

    const QDateTime read = KDHelper::sqlStringToDateTime(stored);
    QVERIFY2(read.isValid(), qPrintable(stored));
    // Reading back must undo the offset that was written, so the user sees the typed time again
    // whatever the season.
    QCOMPARE(read.toString(kWallClock), local.toString(kWallClock));
    QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(stored), local.toString(kWallClock));
    if (!text.contains(QLatin1String("repeated hour")))
        QCOMPARE(read.toMSecsSinceEpoch() / 1000, local.toMSecsSinceEpoch() / 1000);
}

void TestKDHelperValues::springGapTimeTakesOffsetBeforeGap()
{
    // A wall clock in the spring gap does not exist; it is written with the
    // offset before the gap and so reads back one hour later.
    const QString berlin = KDHelper::localeDateTimeToSQLNotation(QStringLiteral("2018-03-25 02:30:00"));
    const QString stJohns = KDHelper::localeDateTimeToSQLNotation(QStringLiteral("2018-03-11 02:30:00"));
    // These checks run in every zone. Where the time falls in no gap it is an ordinary local time
    // and must be readable as well.
    QVERIFY(KDHelper::sqlStringToDateTime(berlin).isValid());
    QVERIFY(KDHelper::sqlStringToDateTime(stJohns).isValid());
    if (zoneName() == "Europe/Berlin") {
        // 02:30 at +0100 is 01:30 UTC. By then Berlin is at +0200, so it reads back as 03:30.
        QCOMPARE(berlin, QStringLiteral("2018-03-25 02:30:00 +0100"));
        QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(berlin), QStringLiteral("2018-03-25 03:30:00"));
    } else if (zoneName() == "America/St_Johns") {
        // 02:30 at -0330 is 06:00 UTC, which the summer offset of -0230 shows as 03:30.
        QCOMPARE(stJohns, QStringLiteral("2018-03-11 02:30:00 -0330"));
        QCOMPARE(KDHelper::sqlDateToLocalDateTimeString(stJohns), QStringLiteral("2018-03-11 03:30:00"));
    }
}

void TestKDHelperValues::getLocaleTimeZoneOffsetIsCurrentOffset()
{
    // Sampled before and after the call, so a clock change in the middle of the test does not make
    // it fail; matching either sample is enough.
    const QString before = offsetText(QDateTime::currentDateTime().offsetFromUtc());
    const QString offset = KDHelper::getLocaleTimeZoneOffset();
    const QString after = offsetText(QDateTime::currentDateTime().offsetFromUtc());
    QVERIFY2(QRegularExpression(QStringLiteral("^[+-]\\d{4}$")).match(offset).hasMatch(), qPrintable(offset));
    QVERIFY2(offset == before || offset == after, qPrintable(offset));
    if (const ZoneOffsets *zone = knownZone()) {
        // The test may run at any time of the year, so either offset of the zone is accepted.
        QVERIFY2(offset == QLatin1String(zone->winter) || offset == QLatin1String(zone->summer),
                 qPrintable(offset));
    }
}

// --- durations ---

void TestKDHelperValues::durationReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("total");

    // One day is 1440 minutes and two hours are 120, so with the 30 minutes the total is 1590.
    QTest::newRow("d:h:m") << "1:2:30" << 1 << 2 << 30 << 1590;
    QTest::newRow("zero d:h:m") << "0:0:0" << 0 << 0 << 0 << 0;
    QTest::newRow("many days") << "10:23:59" << 10 << 23 << 59 << 15839;
    // Each field is returned as written: 90 minutes do not carry over into an hour.
    QTest::newRow("not normalised") << "0:0:90" << 0 << 0 << 90 << 90;
    QTest::newRow("h:m") << "2:15" << 0 << 2 << 15 << 135;
    QTest::newRow("h:m padded") << "02:05" << 0 << 2 << 5 << 125;
    // A point or comma marks decimal hours, so the fraction is a share of 60 minutes: .5 is 30
    // minutes, not 5 or 50.
    QTest::newRow("1.5") << "1.5" << 0 << 1 << 30 << 90;
    QTest::newRow("1,5") << "1,5" << 0 << 1 << 30 << 90;
    QTest::newRow("1,25") << "1,25" << 0 << 1 << 15 << 75;
    // 0.33 of an hour is 19.8 minutes, and the part below a minute is dropped, not rounded up.
    QTest::newRow("1.33") << "1.33" << 0 << 1 << 19 << 79;
    QTest::newRow("2.75") << "2.75" << 0 << 2 << 45 << 165;
    QTest::newRow("0.1") << "0.1" << 0 << 0 << 6 << 6;
    // Guards against binary rounding. In doubles 1.15 - 1 is slightly below 0.15, so cutting that
    // product with 60 down to whole minutes would give 8 instead of 9.
    QTest::newRow("1.15") << "1.15" << 0 << 1 << 9 << 69;
    QTest::newRow(".5") << ".5" << 0 << 0 << 30 << 30;
    // The text is split at the comma, which leaves "5.5" as the fraction. That is not made of
    // digits alone, so the minutes are 0 while the hour is kept.
    QTest::newRow("comma wins") << "1,5.5" << 0 << 1 << 0 << 60;
    QTest::newRow("three pieces") << "1.2.3" << 0 << 1 << 0 << 60;
    QTest::newRow("exponent is no fraction") << "1.5e3" << 0 << 1 << 0 << 60;
    // A number without a separator is no duration for these readers and gives 0, whereas
    // readableDurationString takes it as minutes.
    QTest::newRow("plain number") << "3" << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
    QTest::newRow("garbage") << "abc" << 0 << 0 << 0 << 0;
    QTest::newRow("garbage parts") << "x:y:z" << 0 << 0 << 0 << 0;
    QTest::newRow("four parts") << "1:2:3:4" << 0 << 0 << 0 << 0;
}

void TestKDHelperValues::durationReaders()
{
    QFETCH(QString, text);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, total);
    // The parts and the total are checked separately, since the total must agree with days * 1440
    // + hours * 60 + minutes.
    QCOMPARE(KDHelper::daysFromDurationString(text), days);
    QCOMPARE(KDHelper::hoursFromDurationString(text), hours);
    QCOMPARE(KDHelper::minutesFromDurationString(text), minutes);
    QCOMPARE(KDHelper::durationStringToMinutes(text), total);
}

void TestKDHelperValues::minutesToDurationString_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("expected");
    // All three fields are written even when zero, and none is padded.
    QTest::newRow("0") << 0 << "0:0:0";
    QTest::newRow("59") << 59 << "0:0:59";
    QTest::newRow("60") << 60 << "0:1:0";
    QTest::newRow("90") << 90 << "0:1:30";
    // 1439 is the last minute before a full day, 23 * 60 + 59; one more must carry into the day
    // field and clear the other two.
    QTest::newRow("1439") << 1439 << "0:23:59";
    QTest::newRow("1440") << 1440 << "1:0:0";
    QTest::newRow("1590") << 1590 << "1:2:30";
    QTest::newRow("15839") << 15839 << "10:23:59";
}

void TestKDHelperValues::minutesToDurationString()
{
    QFETCH(int, minutes);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::minutesToDurationString(minutes), expected);
}

void TestKDHelperValues::minutesRoundTripThroughDurationText()
{
    // Covers every minute from zero up to and including three full days, so each carry into hours
    // and days is crossed in both directions.
    for (int minutes = 0; minutes <= 3 * 1440; ++minutes)
        QCOMPARE(KDHelper::durationStringToMinutes(KDHelper::minutesToDurationString(minutes)), minutes);
}

void TestKDHelperValues::readableDurationString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");

    // A plain number is a total in minutes, so 90 becomes one hour and thirty minutes. The long
    // form keeps the plural even for one: "1 hours".
    QTest::newRow("90 minutes") << "90" << "01:30h" << "1 hours, 30 minutes";
    QTest::newRow("45 minutes") << "45" << "00:45h" << "45 minutes";
    QTest::newRow("60 minutes") << "60" << "01:00h" << "1 hours";
    QTest::newRow("1590 minutes") << "1590" << "1d 02:30h" << "1 days, 2 hours, 30 minutes";
    // With no hours or minutes left the short form ends after the day part, and its trailing blank
    // belongs to the expected text.
    QTest::newRow("2880 minutes") << "2880" << "2d " << "2 days";
    QTest::newRow("1:0:0") << "1:0:0" << "1d " << "1 days";
    QTest::newRow("1:2:30") << "1:2:30" << "1d 02:30h" << "1 days, 2 hours, 30 minutes";
    // The short form pads the zero hour to "00:05h", while the long form leaves out parts that are
    // zero.
    QTest::newRow("1:0:5") << "1:0:5" << "1d 00:05h" << "1 days, 5 minutes";
    QTest::newRow("2:15") << "2:15" << "02:15h" << "2 hours, 15 minutes";
    // A duration of zero gives an empty text, just like unreadable input, so the result cannot
    // tell the two apart.
    QTest::newRow("0") << "0" << QString() << QString();
    QTest::newRow("0:0:0") << "0:0:0" << QString() << QString();
    QTest::newRow("empty") << "" << QString() << QString();
    QTest::newRow("garbage") << "abc" << QString() << QString();
}

void TestKDHelperValues::readableDurationString()
{
    QFETCH(QString, text);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);
    // True asks for the short form, false for the long one.
    QCOMPARE(KDHelper::readableDurationString(text, true), shortText);
    QCOMPARE(KDHelper::readableDurationString(text, false), longText);
}

// Supplies main() with a QCoreApplication and no GUI, so the tests also run on a machine without a
// display.
QTEST_GUILESS_MAIN(TestKDHelperValues)
#include "tst_kdhelper_values.moc"
