#include "data/values/kdhelper.h"

#include <QLocale>

#include <cstdio>

namespace {

const QString kWallClockPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kDatePattern = QStringLiteral("yyyy-MM-dd");
const QString kTimePattern = QStringLiteral("HH:mm:ss");

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Seconds the stored wall clock is ahead of UTC, from "+HHMM"/"-HHMM";
// false when the offset is not of that form.
bool parseOffset(const QStringRef &offset, int *seconds)
{
    if (offset.size() != 5 || (offset.at(0) != QLatin1Char('+') && offset.at(0) != QLatin1Char('-')))
        return false;
    for (int i = 1; i < 5; ++i) {
        if (!isAsciiDigit(offset.at(i)))
            return false;
    }
    const int hours = offset.mid(1, 2).toInt();
    const int minutes = offset.mid(3, 2).toInt();
    const int sign = offset.at(0) == QLatin1Char('-') ? -1 : 1;
    *seconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

// The decimal number of count digits at from; false for anything else.
bool readNumber(const QString &text, int from, int count, int *value)
{
    *value = 0;
    for (int i = from; i < from + count; ++i) {
        if (!isAsciiDigit(text.at(i)))
            return false;
        *value = *value * 10 + text.at(i).digitValue();
    }
    return true;
}

// The stored form is read by hand: the general parser costs more than all
// the rest of a list build and consults the time zone for every value. Any
// other text goes to the parser, which gives the same answer for this form.
QDate readStoredDate(const QString &stored)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (readNumber(stored, 0, 4, &year) && stored.at(4) == QLatin1Char('-') && readNumber(stored, 5, 2, &month)
        && stored.at(7) == QLatin1Char('-') && readNumber(stored, 8, 2, &day) && year > 0)
        return QDate(year, month, day);
    return QDate::fromString(stored.left(10), kDatePattern);
}

QTime readStoredTime(const QString &stored)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (readNumber(stored, 11, 2, &hours) && stored.at(13) == QLatin1Char(':') && readNumber(stored, 14, 2, &minutes)
        && stored.at(16) == QLatin1Char(':') && readNumber(stored, 17, 2, &seconds))
        return QTime(hours, minutes, seconds);
    return QTime::fromString(stored.mid(11, 8), kTimePattern);
}

// "+HHMM" / "-HHMM" for an offset in seconds east of UTC.
QString formatOffset(int seconds)
{
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int magnitude = qAbs(seconds);
    return QString(sign) + QStringLiteral("%1%2")
                               .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                               .arg((magnitude % 3600) / 60, 2, 10, QLatin1Char('0'));
}

// The local zone's offset in force at the local wall-clock time date + time.
// An ambiguous time (the repeated hour in autumn) takes the offset Qt picks;
// either reads back as the same wall clock. A time in the spring gap takes
// the offset in force before the gap. Without a usable date or time the
// current offset is used.
int localOffsetAt(const QDate &date, const QTime &time)
{
    if (date.isValid() && time.isValid()) {
        const QDateTime local(date, time, Qt::LocalTime);
        if (local.isValid())
            return local.offsetFromUtc();
        const QDateTime wallClock = QDateTime(date, time, Qt::UTC).addSecs(-3 * 3600);
        const QDateTime beforeGap(wallClock.date(), wallClock.time(), Qt::LocalTime);
        if (beforeGap.isValid())
            return beforeGap.offsetFromUtc();
    }
    return QDateTime::currentDateTime().offsetFromUtc();
}

int toIntOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}

QDateTime KDHelper::sqlStringToDateTime(const QString &stored)
{
    return sqlStringToUTCDateTime(stored).toLocalTime();
}

QDateTime KDHelper::sqlStringToUTCDateTime(const QString &stored)
{
    int offsetSeconds = 0;
    if (stored.length() == 25) {
        if (stored.at(19) != QLatin1Char(' ') || !parseOffset(stored.midRef(20, 5), &offsetSeconds))
            return QDateTime();
    } else if (stored.length() != 19) {
        return QDateTime();
    }
    // Date and time are read on their own and joined as UTC: reading the
    // wall clock as a local time first would lose the times that fall into
    // the local zone's spring gap.
    if (stored.at(10) != QLatin1Char(' '))
        return QDateTime();
    const QDate date = readStoredDate(stored);
    const QTime time = readStoredTime(stored);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QString KDHelper::dateTimeToSQLString(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QDateTime utc = dateTime.toUTC();
    const QDate date = utc.date();
    // Written by hand: the general formatter costs more than a bulk write's
    // statement for each value.
    if (date.year() >= 1 && date.year() <= 9999) {
        const QTime time = utc.time();
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d +0000", date.year(), date.month(), date.day(),
                      time.hour(), time.minute(), time.second());
        return QString::fromLatin1(text);
    }
    return utc.toString(kWallClockPattern) + QStringLiteral(" +0000");
}

QString KDHelper::sqlDateToLocalDateTimeString(const QString &stored)
{
    return localDateTimeString(sqlStringToDateTime(stored));
}

QString KDHelper::localDateFilter(const QString &text)
{
    const QString local = text.length() == 25 ? sqlDateToLocalDateTimeString(text) : QString();
    return local.isEmpty() ? text : local;
}

QString KDHelper::localDateTimeString(const QDateTime &local)
{
    return local.isValid() ? local.toString(kWallClockPattern) : QString();
}

QString KDHelper::sqlDateToLocaleString(const QString &stored, bool timeOnly, bool dateOnly)
{
    if (stored.isEmpty())
        return QString();
    return localeDateTimeString(sqlStringToDateTime(stored), timeOnly, dateOnly);
}

QString KDHelper::localeDateTimeString(const QDateTime &local, bool timeOnly, bool dateOnly)
{
    if (!local.isValid())
        return QString();
    const QLocale locale;
    if (timeOnly)
        return locale.toString(local.time(), QLocale::ShortFormat);
    if (dateOnly)
        return locale.toString(local.date(), QLocale::ShortFormat);
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(local.time(), QLocale::ShortFormat);
}

QString KDHelper::sqlDateToShortDateString(const QString &stored)
{
    const QDateTime local = sqlStringToDateTime(stored);
    return local.isValid() ? QLocale().toString(local.date(), QLocale::ShortFormat) : QString();
}

QString KDHelper::convertLocaleDateToSQLNotation(const QString &text)
{
    if (text.contains(QLatin1Char('-'))) {
        const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return QString();
        return QStringLiteral("%1-%2-%3")
            .arg(toIntOrZero(parts.at(0)), 4, 10, QLatin1Char('0'))
            .arg(toIntOrZero(parts.at(1)), 2, 10, QLatin1Char('0'))
            .arg(toIntOrZero(parts.at(2)), 2, 10, QLatin1Char('0'));
    }

    const QLocale defaultLocale;
    const QLocale systemLocale = QLocale::system();
    QDate date = QDate::fromString(text, Qt::TextDate);
    if (!date.isValid())
        date = defaultLocale.toDate(text, QLocale::ShortFormat);
    if (!date.isValid())
        date = defaultLocale.toDate(text, QLocale::LongFormat);
    if (!date.isValid())
        date = systemLocale.toDate(text, QLocale::ShortFormat);
    if (!date.isValid())
        date = systemLocale.toDate(text, QLocale::LongFormat);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    return date.isValid() ? date.toString(kDatePattern) : QString();
}

QString KDHelper::convertLocaleTimeToSQLNotation(const QString &text)
{
    static const char *const pmMarkers[] = {"PM", "pm", "p.m.", "P.M.", "p", "P"};
    static const char *const amMarkers[] = {"AM", "am", "a.m.", "A.M.", "a", "A"};
    bool pm = false;
    bool am = false;
    for (const char *marker : pmMarkers)
        pm = pm || text.contains(QLatin1String(marker));
    for (const char *marker : amMarkers)
        am = am || text.contains(QLatin1String(marker));

    QString clock = text;
    if (pm || am) {
        for (int i = 0; i < clock.size(); ++i) {
            const QChar c = clock.at(i);
            if (c == QLatin1Char(' ') || c == QLatin1Char('A') || c == QLatin1Char('a')
                || c == QLatin1Char('P') || c == QLatin1Char('p')) {
                clock.truncate(i);
                break;
            }
        }
    }

    const QStringList parts = clock.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.isEmpty() || parts.size() > 3)
        return QString();
    int hours = toIntOrZero(parts.at(0));
    const int minutes = parts.size() > 1 ? toIntOrZero(parts.at(1)) : 0;
    const int seconds = parts.size() > 2 ? toIntOrZero(parts.at(2)) : 0;

    // 12-hour clock: 1 PM … 11 PM are 13 … 23, 12 PM is noon (12) and
    // 12 AM is midnight (0). Other hours are taken as written.
    if (pm) {
        if (hours >= 1 && hours <= 11)
            hours += 12;
    } else if (am && hours == 12) {
        hours = 0;
    }
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':')
           + twoDigits(seconds);
}

QString KDHelper::localeDateTimeToSQLNotation(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QString date;
    QString time;
    QString offset;
    if (parts.size() >= 1 && parts.size() <= 3) {
        date = convertLocaleDateToSQLNotation(parts.at(0));
        if (parts.size() == 1)
            time = QStringLiteral("00:00:00");
        else if (parts.size() == 2)
            time = convertLocaleTimeToSQLNotation(parts.at(1));
        else
            time = convertLocaleTimeToSQLNotation(parts.at(1) + parts.at(2));
        offset = formatOffset(localOffsetAt(QDate::fromString(date, kDatePattern),
                                            QTime::fromString(time, kTimePattern)));
    }
    return date + QLatin1Char(' ') + time + QLatin1Char(' ') + offset;
}

QString KDHelper::getLocaleTimeZoneOffset()
{
    return formatOffset(QDateTime::currentDateTime().offsetFromUtc());
}
