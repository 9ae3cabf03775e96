#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTime>

// Dates and times in the user's locale and translation, for the documents.
// The locale is the default one when the helper is made.
class LocaleHelper : public QObject
{
    Q_OBJECT

public:
    enum DateTimeFormat {
        DateBEGIN = 0,
        DateFullLong,
        DateFullShort,
        DateWeekdayMonthDate,
        DateWeekdayDateShort,
        DateMonthYear,
        DateDay,
        DateMonth,
        DateMonthShort,
        DateYear,
        DateWeekYear,
        DateWeekYearShort,
        DateEND,
        TimeBEGIN,
        TimeFullLong,
        TimeFullShort,
        TimeEND,
        DateTimeBEGIN,
        DateTimeFullLong,
        DateTimeFullShort,
        DateTimeEND
    };
    Q_ENUM(DateTimeFormat)

    enum DayOfWeek { DaySunday = 1, DayMonday, DayTuesday, DayWednesday, DayThursday, DayFriday, DaySaturday };
    Q_ENUM(DayOfWeek)

    explicit LocaleHelper(QObject *parent = nullptr);

    Q_INVOKABLE QString localDate(const QDate &date, int format) const;
    Q_INVOKABLE QString localTime(const QTime &time, int format) const;
    Q_INVOKABLE QString localDateTime(const QDateTime &datetime, int format) const;
    Q_INVOKABLE QString currentDate(int format) const;
    Q_INVOKABLE QString currentTime(int format) const;
    Q_INVOKABLE QString currentDateTime(int format) const;
    Q_INVOKABLE QString pickerDate(const QDate &date) const;
    Q_INVOKABLE QString pickerDateByDaysFromNow(int daysFromNow) const;
    Q_INVOKABLE QString numericDateOrder() const;
    Q_INVOKABLE int firstDayOfWeek() const;
    Q_INVOKABLE QString decimalPoint() const;
    Q_INVOKABLE QString sqlDateToLocaleAdjustedDate(const QString &sqlDate) const;
    Q_INVOKABLE QString sqlDateToLocaleDate(const QString &sqlDate, bool timeOnly = false) const;
    // A moment stored as text (storedMoment()) in the short date and time
    // of the locale; any other text as it is.
    Q_INVOKABLE QString textDateToLocaleDateTime(const QString &textDate) const;

    // A moment as settings keep it: ISO 8601 in UTC ("2026-12-28T09:00:00Z"),
    // whatever the language, so that it is shown in the language of the day.
    static QString storedMoment(const QDateTime &moment);
    // The moment of such a text, in local time; also of one kept in Qt's
    // text form ("Mon Dec 28 10:00:00 2026"), as older releases kept it,
    // with the day and month names of the system's language, German or
    // French. Invalid for any other text.
    static QDateTime momentOfStoredText(const QString &text);

private:
    QString pattern(int format) const;

    QLocale m_locale;
};
