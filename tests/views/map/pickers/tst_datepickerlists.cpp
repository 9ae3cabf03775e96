// The rows of the date, time and duration tumblers.

#include "views/map/pickers/datepickerlists.h"

#include <QtTest>

class TestDatePickerLists : public QObject
{
    Q_OBJECT

private slots:
    // The rows just before and just after midnight show that the list counts calendar days from
    // the date of now; the time of day must not shift a row.
    void dayRowsAreCentredOnToday_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("mid-year afternoon") << QDateTime(QDate(2024, 7, 10), QTime(15, 45));
        QTest::newRow("just before midnight") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59));
        QTest::newRow("just after midnight") << QDateTime(QDate(2025, 1, 1), QTime(0, 0, 1));
    }

    void dayRowsAreCentredOnToday()
    {
        QFETCH(QDateTime, now);
        // A fixed locale keeps the names of days and months independent of the machine's settings.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QStringList days = DatePickerLists::days(now, english);
        const QDate today = now.date();
        // Row r is today plus r - 700 days, so the list runs from 700 days back to 699 ahead. The
        // future side is one day shorter because today takes the first row of the second half.
        QCOMPARE(days.size(), 1400);
        QCOMPARE(DatePickerLists::maxDelta, 700);
        // Today's row holds a word in place of a date, so the text alone does not give the day;
        // dayOfRow works from the row index.
        QCOMPARE(days.at(700), QStringLiteral("Today"));
        QCOMPARE(days.at(699), english.toString(today.addDays(-1), QStringLiteral("ddd d. MMM")));
        QCOMPARE(days.first(), english.toString(today.addDays(-700), QStringLiteral("ddd d. MMM")));
        QCOMPARE(days.last(), english.toString(today.addDays(699), QStringLiteral("ddd d. MMM")));
        // The time of now is dropped: the result is midnight at the start of the day.
        QCOMPARE(DatePickerLists::dayOfRow(now, 700), QDateTime(today, QTime(0, 0)));
        QCOMPARE(DatePickerLists::dayOfRow(now, 1399), QDateTime(today.addDays(699), QTime(0, 0)));
    }

    void dayRowTextHasNoYear()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QStringList days = DatePickerLists::days(QDateTime(QDate(2024, 3, 5), QTime(8, 0)), english);
        // Row 701 is one day after 5 March 2024. Row 695 is five days before it and falls on 29
        // February, so the leap day has to be counted.
        QCOMPARE(days.at(701), QStringLiteral("Wed 6. Mar"));
        QCOMPARE(days.at(695), QStringLiteral("Thu 29. Feb"));
    }

    void monthDays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("rows");
        QTest::newRow("leap February") << 2024 << 2 << 29;
        QTest::newRow("plain February") << 2023 << 2 << 28;
        // 1900 divides by 100 but not by 400, so the Gregorian calendar gives it no leap day
        // although it divides by 4.
        QTest::newRow("century without leap day") << 1900 << 2 << 28;
        QTest::newRow("April") << 2023 << 4 << 30;
        QTest::newRow("December") << 2023 << 12 << 31;
        // A month outside 1 to 12 falls back to 31 rows, so a caller that takes the first row
        // still finds one.
        QTest::newRow("month 13") << 2023 << 13 << 31;
        QTest::newRow("month 0") << 2023 << 0 << 31;
    }

    void monthDays()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, rows);
        const QStringList days = DatePickerLists::daysOfMonth(year, month);
        QCOMPARE(days.size(), rows);
        QCOMPARE(days.first(), QStringLiteral("01"));
        // The last day has two digits in any month, so the plain number matches without padding.
        QCOMPARE(days.last(), QString::number(rows));
    }

    void years_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("three years") << 2020 << 2022 << QStringList{"2020", "2021", "2022"};
        // Zeros fill the year up to four digits: 998 becomes 0998.
        QTest::newRow("padded to four digits") << 998 << 1000 << QStringList{"0998", "0999", "1000"};
        QTest::newRow("one year") << 2024 << 2024 << QStringList{"2024"};
        // A start after the end gives no rows; the list does not count backwards.
        QTest::newRow("reversed bounds") << 2024 << 2023 << QStringList{};
    }

    void years()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, rows);
        QCOMPARE(DatePickerLists::years(from, to), rows);
    }

    void hoursFollowTheLocalesClock_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("ampm");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The 12-hour list starts at 01 and has no 00, so there the hour is the row index plus
        // one. In the 24-hour list index and hour are the same.
        QTest::newRow("12-hour United States") << QLocale(QLocale::English, QLocale::UnitedStates) << true << "01"
                                               << "12";
        QTest::newRow("24-hour Germany") << QLocale(QLocale::German, QLocale::Germany) << false << "00" << "23";
        QTest::newRow("24-hour France") << QLocale(QLocale::French, QLocale::France) << false << "00" << "23";
    }

    void hoursFollowTheLocalesClock()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, ampm);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QCOMPARE(DatePickerLists::hasAMPM(locale), ampm);
        const QStringList hours = DatePickerLists::hours(DatePickerLists::hasAMPM(locale));
        QCOMPARE(hours.size(), ampm ? 12 : 24);
        QCOMPARE(hours.first(), first);
        QCOMPARE(hours.last(), last);
    }

    void fixedLists()
    {
        const QStringList minutes = DatePickerLists::minutes();
        // Twelve rows in steps of five: the minute is the row index times 5, so row 11 is 55.
        QCOMPARE(minutes.size(), 12);
        QCOMPARE(minutes.at(1), QStringLiteral("05"));
        QCOMPARE(minutes.last(), QStringLiteral("55"));
        // The extra parentheses are needed because the macro would take the comma inside the
        // braces as the start of another argument.
        QCOMPARE(DatePickerLists::ampm(), (QStringList{"AM", "PM"}));
        const QStringList days = DatePickerLists::durationDays();
        // 0 to 420 with both ends makes 421 rows. Padding goes to two digits only, so 5 becomes 05
        // and 100 stays as it is.
        QCOMPARE(days.size(), 421);
        QCOMPARE(days.at(5), QStringLiteral("05"));
        QCOMPARE(days.at(100), QStringLiteral("100"));
        QCOMPARE(days.last(), QStringLiteral("420"));
        const QStringList hours = DatePickerLists::durationHours();
        QCOMPARE(hours.size(), 24);
        QCOMPARE(hours.first(), QStringLiteral("00"));
        QCOMPARE(DatePickerLists::months().size(), 12);
        QCOMPARE(DatePickerLists::months().first(), QStringLiteral("January"));
    }

    // Both codes count from 0, with Sunday and January first. QDate counts months from 1 and
    // weekdays from Monday as 1 to Sunday as 7, so its values do not fit here unchanged.
    void names_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("month");
        QTest::newRow("first") << 0 << "Sunday" << "January";
        QTest::newRow("last weekday") << 6 << "Saturday" << "July";
        // One code is tried on both functions, so from 7 to 11 it names a month but no weekday.
        QTest::newRow("no weekday 7") << 7 << "" << "August";
        QTest::newRow("last month") << 11 << "" << "December";
        QTest::newRow("code 12") << 12 << "" << "";
        QTest::newRow("negative") << -1 << "" << "";
    }

    void names()
    {
        QFETCH(int, code);
        QFETCH(QString, weekday);
        QFETCH(QString, month);
        QCOMPARE(DatePickerLists::weekdayName(code), weekday);
        QCOMPARE(DatePickerLists::monthName(code), month);
    }
};

QTEST_MAIN(TestDatePickerLists)
#include "tst_datepickerlists.moc"
