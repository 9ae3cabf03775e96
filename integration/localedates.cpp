#include "integration/localedates.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

const QRegularExpression &pattern()
{
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{1,4})([./-])(\\d{1,2})\\2(\\d{1,4})\\.?"
        "(?:[ ,T]+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*(?:([AaPp])\\.?[Mm]\\.?)?)?$"));
    return form;
}

// Two-digit years are this century's.
int fullYear(const QString &digits)
{
    const int year = digits.toInt();
    return digits.size() == 2 ? 2000 + year : year;
}

QDate dateOf(const QRegularExpressionMatch &match, bool localeDayFirst)
{
    const QString first = match.captured(1);
    const int second = match.captured(3).toInt();
    const QString last = match.captured(4);
    if (first.size() == 4)
        return last.size() <= 2 ? QDate(first.toInt(), second, last.toInt()) : QDate();
    if (first.size() > 2 || (last.size() != 2 && last.size() != 4))
        return QDate();
    const int a = first.toInt();
    const bool dotted = match.captured(2) == QLatin1String(".");
    const bool dayFirst = dotted || localeDayFirst;
    const QDate read = dayFirst ? QDate(fullYear(last), second, a) : QDate(fullYear(last), a, second);
    if (read.isValid() || dotted)
        return read;
    return dayFirst ? QDate(fullYear(last), a, second) : QDate(fullYear(last), second, a);
}

// The time of the match; midnight without one, invalid when out of range.
QTime timeOf(const QRegularExpressionMatch &match)
{
    if (match.captured(5).isEmpty())
        return QTime(0, 0);
    int hour = match.captured(5).toInt();
    const QString half = match.captured(8).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return QTime();
        hour = hour % 12 + (half == QLatin1String("P") ? 12 : 0);
    }
    return QTime(hour, match.captured(6).toInt(), match.captured(7).toInt());
}

bool dayBeforeMonth(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const int day = format.indexOf(QLatin1Char('d'));
    const int month = format.indexOf(QLatin1Char('M'));
    return day >= 0 && month >= 0 && day < month;
}

} // namespace

QString LocaleDates::wallClock(const QString &text, const QLocale &locale)
{
    const QRegularExpressionMatch match = pattern().match(text.trimmed());
    if (!match.hasMatch())
        return QString();
    const QDate date = dateOf(match, dayBeforeMonth(locale));
    const QTime time = timeOf(match);
    if (!date.isValid() || !time.isValid())
        return QString();
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
}
