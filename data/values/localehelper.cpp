#include "data/values/localehelper.h"

#include "data/values/kdhelper.h"

#include <QDebug>

namespace {

// Warns with the value and answers false when format lies outside first..last.
bool inRange(int format, int first, int last, const char *warning)
{
    if (format >= first && format <= last)
        return true;
    qWarning().noquote() << QLatin1String(warning) + QString::number(format);
    return false;
}

}

LocaleHelper::LocaleHelper(QObject *parent)
    : QObject(parent)
{
}

// The translatable patterns let each language choose its order of day and month.
QString LocaleHelper::pattern(int format) const
{
    switch (format) {
    case DateFullLong: return m_locale.dateFormat(QLocale::LongFormat);
    case DateFullShort: return m_locale.dateFormat(QLocale::ShortFormat);
    case DateWeekdayMonthDate: return tr("dddd, MMMM d");
    case DateWeekdayDateShort: return tr("ddd d");
    case DateMonthYear: return tr("MMMM yyyy");
    case DateDay: return tr("d");
    case DateMonth: return tr("MMMM");
    case DateMonthShort: return tr("MMM");
    case DateYear: return tr("yyyy");
    case TimeFullLong: return m_locale.timeFormat(QLocale::LongFormat);
    case TimeFullShort: return m_locale.timeFormat(QLocale::ShortFormat);
    case DateTimeFullLong: return m_locale.dateTimeFormat(QLocale::LongFormat);
    case DateTimeFullShort: return m_locale.dateTimeFormat(QLocale::ShortFormat);
    default:
        qWarning("LocaleHelper: unexpected format string");
        return QString();
    }
}

QString LocaleHelper::localDate(const QDate &date, int format) const
{
    if (!inRange(format, DateFullLong, DateWeekYearShort, "LocaleHelper: invalid date format: "))
        return QString();
    const QString p = pattern(format);
    return p.isEmpty() ? QString() : m_locale.toString(date, p);
}

QString LocaleHelper::localTime(const QTime &time, int format) const
{
    if (!inRange(format, TimeFullLong, TimeFullShort, "LocaleHelper: invalid time format: "))
        return QString();
    return m_locale.toString(time, pattern(format));
}

QString LocaleHelper::localDateTime(const QDateTime &datetime, int format) const
{
    if (!inRange(format, DateTimeFullLong, DateTimeFullShort, "LocaleHelper: invalid datetime format: "))
        return QString();
    return m_locale.toString(datetime, pattern(format));
}

QString LocaleHelper::currentDate(int format) const
{
    return localDate(QDate::currentDate(), format);
}

QString LocaleHelper::currentTime(int format) const
{
    return localTime(QTime::currentTime(), format);
}

QString LocaleHelper::currentDateTime(int format) const
{
    return localDateTime(QDateTime::currentDateTime(), format);
}

QString LocaleHelper::pickerDate(const QDate &date) const
{
    if (date == QDate::currentDate())
        return tr("Today");
    return m_locale.toString(date, QStringLiteral("ddd d MMM"));
}

QString LocaleHelper::pickerDateByDaysFromNow(int daysFromNow) const
{
    return pickerDate(QDate::currentDate().addDays(daysFromNow));
}

QString LocaleHelper::numericDateOrder() const
{
    const QString order = tr("mdy");
    const bool valid = order.size() == 3 && order.contains(QLatin1Char('m')) && order.contains(QLatin1Char('d'))
                       && order.contains(QLatin1Char('y'));
    return valid ? order : QString();
}

int LocaleHelper::firstDayOfWeek() const
{
    const QString first = tr("1");
    if (first.isEmpty())
        return DaySunday;
    const int day = first.at(0).digitValue();
    return day >= DaySunday && day <= DaySaturday ? day : DaySunday;
}

QString LocaleHelper::decimalPoint() const
{
    return QString(m_locale.decimalPoint());
}

QString LocaleHelper::sqlDateToLocaleAdjustedDate(const QString &sqlDate) const
{
    return KDHelper::sqlDateToLocalDateTimeString(sqlDate);
}

QString LocaleHelper::sqlDateToLocaleDate(const QString &sqlDate, bool timeOnly) const
{
    if (sqlDate.isEmpty())
        return QString();
    return KDHelper::sqlDateToLocaleString(sqlDate, timeOnly);
}

QString LocaleHelper::textDateToLocaleDateTime(const QString &textDate) const
{
    const QDateTime moment = momentOfStoredText(textDate);
    return moment.isValid() ? localDateTime(moment, DateTimeFullShort) : textDate;
}

QString LocaleHelper::storedMoment(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

QDateTime LocaleHelper::momentOfStoredText(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate);
    if (iso.isValid() && iso.timeSpec() != Qt::LocalTime)
        return iso.toLocalTime();
    const QDateTime english = QDateTime::fromString(trimmed, Qt::TextDate);
    if (english.isValid())
        return english;
    // Qt's text form named the day and month in the system's language.
    const QString textForm = QStringLiteral("ddd MMM d HH:mm:ss yyyy");
    for (const QLocale &locale : {QLocale::system(), QLocale(), QLocale(QLocale::German), QLocale(QLocale::French)}) {
        const QDateTime named = locale.toDateTime(trimmed, textForm);
        if (named.isValid())
            return named;
    }
    return QDateTime();
}
