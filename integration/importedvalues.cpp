#include "integration/importedvalues.h"

#include "data/values/kdhelper.h"
#include "integration/localedates.h"

#include <QDateTime>

#include <cmath>

namespace {

// The wall-clock forms (date and time, without seconds, the date alone)
// completed to "yyyy-MM-dd HH:mm:ss"; empty for any other length.
QString wallClockText(const QString &text)
{
    if (text.size() == 19)
        return text;
    if (text.size() == 16)
        return text + QStringLiteral(":00");
    if (text.size() == 10)
        return text + QStringLiteral(" 00:00:00");
    return QString();
}

QVariant bounded(double minutes)
{
    if (!std::isfinite(minutes))
        return 0;
    const double clamped = qBound(0.0, minutes, double(ImportedValues::kMostMinutes));
    const double whole = std::round(clamped);
    if (std::abs(clamped - whole) < 0.005)
        return int(whole);
    return std::round(clamped * 100) / 100;
}

// The stored form has four-digit years; another instant stores nothing.
QString storedForm(const QDateTime &instant)
{
    const QString stored = KDHelper::dateTimeToSQLString(instant);
    return stored.size() == 25 && instant.toUTC().date().year() >= 1 ? stored : QString();
}

// The read wall-clock time as local time.
QString storedLocal(const QDateTime &read, const QString &wallClock)
{
    const QDateTime local(read.date(), read.time(), Qt::LocalTime);
    if (local.isValid())
        return storedForm(local);
    // A time in the spring gap: with the offset in force before it.
    return storedForm(KDHelper::sqlStringToUTCDateTime(KDHelper::localeDateTimeToSQLNotation(wallClock)));
}

} // namespace

QString ImportedValues::storedDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QDateTime withOffset = trimmed.size() == 25 ? KDHelper::sqlStringToUTCDateTime(trimmed) : QDateTime();
    if (withOffset.isValid())
        return storedForm(withOffset);
    const QString wallClock = wallClockText(trimmed);
    // The stored form without its offset reads the date and time by hand.
    const QDateTime read = wallClock.isEmpty() ? QDateTime() : KDHelper::sqlStringToUTCDateTime(wallClock);
    if (read.isValid())
        return storedLocal(read, wallClock);
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return storedForm(iso);
    const QString spreadsheet = LocaleDates::wallClock(trimmed, QLocale());
    return spreadsheet.isEmpty() ? QString() : storedLocal(KDHelper::sqlStringToUTCDateTime(spreadsheet), spreadsheet);
}

QVariant ImportedValues::minutes(const QString &text)
{
    bool number = false;
    const double whole = text.trimmed().toDouble(&number);
    if (number && !text.trimmed().isEmpty())
        return bounded(whole);
    if (text.size() < 2)
        return QVariant();
    bool counted = false;
    const qint64 count = text.chopped(1).toLongLong(&counted, 10);
    if (!counted)
        return 0;
    const bool hours = text.endsWith(QLatin1Char('h'), Qt::CaseInsensitive);
    return bounded(double(count) * (hours ? 60 : 1));
}
