#include "integration/importedvalues.h"

#include "data/values/kdhelper.h"

#include <QDateTime>

#include <cmath>

namespace {

const QString kDate = QStringLiteral("yyyy-MM-dd");

// The wall-clock forms (date and time, without seconds, the date alone) as
// "yyyy-MM-dd HH:mm:ss"; empty for any other text.
QString wallClockText(const QString &text)
{
    const QDate date = QDate::fromString(text.left(10), kDate);
    if (!date.isValid())
        return QString();
    QTime time(0, 0);
    if (text.size() == 19)
        time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    else if (text.size() == 16)
        time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm"));
    else if (text.size() != 10)
        return QString();
    if (!time.isValid() || (text.size() > 10 && text.at(10) != QLatin1Char(' ')))
        return QString();
    return date.toString(kDate) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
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
    if (!wallClock.isEmpty()) {
        // With the local offset in force then, a time in the spring gap too.
        const QString local = KDHelper::localeDateTimeToSQLNotation(wallClock);
        return storedForm(KDHelper::sqlStringToUTCDateTime(local));
    }
    return storedForm(QDateTime::fromString(trimmed, Qt::ISODate));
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
