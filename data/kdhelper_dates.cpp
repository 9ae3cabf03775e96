/*
 * Converts between date-times and their stored text, a wall clock to the second with an optional
 * offset. Reading gives local time; writing gives UTC marked +0000, which the reader accepts.
 */
#include "data/kdhelper.h"

namespace {

const QString kWallClockPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Seconds the stored wall clock is ahead of UTC, from "+HHMM"/"-HHMM";
// false when the offset is not of that form.
bool parseOffset(const QStringRef &offset, int *seconds)
{
    if (offset.size() != 5 || (offset.at(0) != QLatin1Char('+') && offset.at(0) != QLatin1Char('-')))
        return false;
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = offset.mid(1, 2).toInt(&hoursOk);
    const int minutes = offset.mid(3, 2).toInt(&minutesOk);
    if (!hoursOk || !minutesOk)
        return false;
    const int sign = offset.at(0) == QLatin1Char('-') ? -1 : 1;
    *seconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

}

QDateTime KDHelper::sqlStringToDateTime(const QString &stored)
{
    int offsetSeconds = 0;
    // 25 characters are 19 of clock, a space and five of offset. A bare 19 is read as UTC, since
    // offsetSeconds stays 0.
    if (stored.length() == 25) {
        if (stored.at(19) != QLatin1Char(' ') || !parseOffset(stored.midRef(20, 5), &offsetSeconds))
            return QDateTime();
    } else if (stored.length() != 19) {
        return QDateTime();
    }
    QDateTime wallClock = QDateTime::fromString(stored.left(19), kWallClockPattern);
    if (!wallClock.isValid())
        return QDateTime();
    // Relabels the parsed digits as UTC without shifting them. "12:00:00 +0200" then loses 7200
    // seconds and becomes 10:00:00 UTC.
    wallClock.setTimeSpec(Qt::UTC);
    return wallClock.addSecs(-offsetSeconds).toLocalTime();
}

QString KDHelper::dateTimeToSQLString(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toUTC().toString(kWallClockPattern) + QStringLiteral(" +0000");
}
