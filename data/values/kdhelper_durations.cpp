/*
 * Reads task durations written as "days:hours:minutes", "hours:minutes" or decimal hours, and
 * turns minutes back into text. The days, hours and minutes readers each split the same text again
 * and decide by the number of parts, so they must agree on what each position means for
 * durationStringToMinutes to add them up. Text that cannot be read counts as zero and raises no
 * error.
 */
#include "data/values/kdhelper.h"

#include <QCoreApplication>
#include <QtMath>

namespace {

QStringList durationParts(const QString &text)
{
    // Empty parts are kept because position gives a part its meaning: "1::30" still has three
    // parts and reads as 1 day, 0 hours, 30 minutes.
    return text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
}

int toIntOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Decimal hours ("1.5", "1,5"): "," wins when present, else "."; a null
// character when the text has neither.
QChar decimalSign(const QString &text)
{
    if (text.contains(QLatin1Char(',')))
        return QLatin1Char(',');
    if (text.contains(QLatin1Char('.')))
        return QLatin1Char('.');
    return QChar();
}

QString tr(const char *text)
{
    return QCoreApplication::translate("KDHelper", text);
}

}

int KDHelper::daysFromDurationString(const QString &text)
{
    const QStringList parts = durationParts(text);
    return parts.size() == 3 ? toIntOrZero(parts.at(0)) : 0;
}

int KDHelper::hoursFromDurationString(const QString &text)
{
    const QStringList parts = durationParts(text);
    if (parts.size() == 3)
        return toIntOrZero(parts.at(1));
    if (parts.size() == 2)
        return toIntOrZero(parts.at(0));
    // A bare number such as "90" has no sign and gives 0 here; readableDurationString takes such
    // text as minutes before it calls the readers.
    const QChar sign = decimalSign(text);
    if (sign.isNull())
        return 0;
    return toIntOrZero(text.split(sign, Qt::KeepEmptyParts).constFirst());
}

int KDHelper::minutesFromDurationString(const QString &text)
{
    const QStringList parts = durationParts(text);
    if (parts.size() == 3)
        return toIntOrZero(parts.at(2));
    if (parts.size() == 2)
        return toIntOrZero(parts.at(1));
    const QChar sign = decimalSign(text);
    if (sign.isNull())
        return 0;
    const QStringList pieces = text.split(sign, Qt::KeepEmptyParts);
    if (pieces.size() != 2)
        return 0;
    // Only decimal digits after the sign: "0." + "5e3" must not read as 500.
    const QString digits = pieces.at(1).trimmed();
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const double fraction = (QStringLiteral("0.") + digits).toDouble(&ok);
    // "1,25" gives 0.25 * 60 = 15 minutes; "0.33" gives 19.8, cut down to 19.
    if (!ok)
        return 0;
    // The tiny allowance keeps binary rounding of a decimal fraction from
    // cutting a whole minute off an exact value.
    return static_cast<int>(qFloor(qAbs(fraction * 60.0) + 1e-9));
}

int KDHelper::durationStringToMinutes(const QString &text)
{
    // Parts need not be within 24 or 60: "0:30:90" gives 1800 + 90 = 1890.
    return daysFromDurationString(text) * 1440 + hoursFromDurationString(text) * 60
           + minutesFromDurationString(text);
}

QString KDHelper::minutesToDurationString(int minutes)
{
    // 1510 minutes become 1 day with 70 left, so "1:1:10", without zero padding.
    const int days = minutes / 1440;
    const int rest = minutes % 1440;
    return QStringLiteral("%1:%2:%3").arg(days).arg(rest / 60).arg(rest % 60);
}

QString KDHelper::readableDurationString(const QString &text, bool shortForm)
{
    QString duration = text;
    if (!duration.contains(QLatin1Char(':')))
        duration = minutesToDurationString(toIntOrZero(duration.trimmed()));

    const int days = daysFromDurationString(duration);
    const int hours = hoursFromDurationString(duration);
    const int minutes = minutesFromDurationString(duration);

    // "1:2:5" reads "1d 02:05h" in short form; a zero duration gives empty text in both forms.
    if (shortForm) {
        QString result;
        if (days >= 1)
            result += QStringLiteral("%1d ").arg(days);
        if (hours > 0 || minutes > 0) {
            result += QStringLiteral("%1:%2h")
                          .arg(hours, 2, 10, QLatin1Char('0'))
                          .arg(minutes, 2, 10, QLatin1Char('0'));
        }
        return result;
    }

    QStringList pieces;
    // QT_TRANSLATE_NOOP marks the literal for Qt's text extraction, which cannot see it through
    // the variable that tr passes on.
    if (days >= 1)
        pieces << tr(QT_TRANSLATE_NOOP("KDHelper", "%1 days")).arg(days);
    if (hours >= 1)
        pieces << tr(QT_TRANSLATE_NOOP("KDHelper", "%1 hours")).arg(hours);
    if (minutes >= 1)
        pieces << tr(QT_TRANSLATE_NOOP("KDHelper", "%1 minutes")).arg(minutes);
    return pieces.join(QStringLiteral(", "));
}
