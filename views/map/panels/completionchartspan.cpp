/*
 * Turns a tile uid and a moment into the date ranges a chart counts. forTile compares the uid with
 * the known charts, sets both titles and passes a first day or a year to a helper, which appends
 * the buckets and sets the covering span. Only the date of the given moment matters, not its time.
 * bucketLabels reads the finished buckets afterwards and picks its format by monthMode.
 */
#include "views/map/panels/completionchartspan.h"

#include <QCoreApplication>

// The titles are the scene controller's texts.

namespace {
// The uids compared in forTile are this prefix plus a suffix that starts with a space.
const QString kPrefix = QStringLiteral("INTERNAL REVIEW COMPSTATS");

QDateTime dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

// One second before the next day's dayStart, so neighbouring buckets share no moment.
QDateTime dayEnd(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59));
}

// count buckets of step days from first on.
void addDays(CompletionChartSpan &span, const QDate &first, int count, int step)
{
    for (int i = 0; i < count; ++i) {
        // With a step of 7, bucket 2 runs from first + 14 to first + 20; the - 1 keeps the next
        // bucket's first day out.
        const QDate from = first.addDays(i * step);
        span.buckets.append({dayStart(from), dayEnd(from.addDays(step - 1))});
    }
    span.targetFrom = dayStart(first);
    // The last bucket's last day: 13 weeks end at first + 13 * 7 - 1 = first + 90.
    span.targetTill = dayEnd(first.addDays(count * step - 1));
}

void addMonths(CompletionChartSpan &span, int year)
{
    span.monthMode = true;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        // daysInMonth follows leap years: February 2024 ends at the 1st + 28, the 29th.
        span.buckets.append({dayStart(first), dayEnd(first.addDays(first.daysInMonth() - 1))});
    }
    span.targetFrom = dayStart(QDate(year, 1, 1));
    span.targetTill = dayEnd(QDate(year, 12, 31));
}

void addQuarter(CompletionChartSpan &span, const QDate &today)
{
    // The macro only marks the texts for translation; the look-up happens below and needs the same
    // context name.
    static const char *const names[] = {QT_TRANSLATE_NOOP("AIActionMapWidget", "First Quarter"),
                                        QT_TRANSLATE_NOOP("AIActionMapWidget", "Second Quarter"),
                                        QT_TRANSLATE_NOOP("AIActionMapWidget", "Third Quarter"),
                                        QT_TRANSLATE_NOOP("AIActionMapWidget", "Fourth Quarter")};
    static const char *const shortNames[] = {QT_TRANSLATE_NOOP("AIActionMapWidget", "Q1"),
                                             QT_TRANSLATE_NOOP("AIActionMapWidget", "Q2"),
                                             QT_TRANSLATE_NOOP("AIActionMapWidget", "Q3"),
                                             QT_TRANSLATE_NOOP("AIActionMapWidget", "Q4")};
    // May gives (5 - 1) / 3 = 1, the second quarter, whose first month is 1 * 3 + 1 = 4.
    const int quarter = (today.month() - 1) / 3;
    const QDate first(today.year(), quarter * 3 + 1, 1);
    // Counted from the calendar because quarters differ: 1 April to 1 July is 91 days, 1 October
    // to 1 January 92.
    const int days = first.daysTo(first.addMonths(3));
    const QString year = QLatin1Char(' ') + QString::number(today.year());
    span.label = QCoreApplication::translate("AIActionMapWidget", names[quarter]) + year;
    span.shortLabel = QCoreApplication::translate("AIActionMapWidget", shortNames[quarter]) + year;
    addDays(span, first, days, 1);
}
}

// A prefix test: it also accepts uids for which forTile finds no chart.
bool CompletionChartSpan::isChartTile(const QString &uid)
{
    return uid.startsWith(kPrefix);
}

QDate CompletionChartSpan::weekStart(const QDate &day)
{
    // Qt numbers Monday 1 to Sunday 7. The remainder turns Sunday into 0, so it stays where it is,
    // while a Wednesday goes back 3 days.
    return day.addDays(-(day.dayOfWeek() % 7));
}

CompletionChartSpan CompletionChartSpan::forTile(const QString &uid, const QDateTime &now)
{
    // Returned as it is when no uid below matches: no titles, no buckets, invalid dates.
    CompletionChartSpan span;
    const QDate today = now.date();
    const QDate sunday = weekStart(today);
    const int year = today.year();
    if (uid == kPrefix + QStringLiteral(" DAILY")) {
        span.label = QCoreApplication::translate("AIActionMapWidget", "Daily Statistics");
        span.shortLabel = QCoreApplication::translate("AIActionMapWidget", "Daily");
        // Six days back plus today makes seven buckets, the last one today.
        addDays(span, today.addDays(-6), 7, 1);
    } else if (uid == kPrefix + QStringLiteral(" WEEKLY")) {
        span.label = QCoreApplication::translate("AIActionMapWidget", "Weekly Statistics");
        span.shortLabel = QCoreApplication::translate("AIActionMapWidget", "Weekly");
        // 84 days are 12 weeks, so the thirteenth bucket is the current week and reaches to its
        // Saturday, which may lie ahead.
        addDays(span, sunday.addDays(-84), 13, 7);
    } else if (uid == kPrefix + QStringLiteral(" CURRENT WEEK")) {
        span.label = QCoreApplication::translate("AIActionMapWidget", "Current Week");
        span.shortLabel = QCoreApplication::translate("AIActionMapWidget", "Week");
        addDays(span, sunday, 7, 1);
    } else if (uid == kPrefix + QStringLiteral(" CURRENT MONTH")) {
        span.label = QCoreApplication::translate("AIActionMapWidget", "Current Month");
        span.shortLabel = QCoreApplication::translate("AIActionMapWidget", "Month");
        // Covers the whole month, including days still to come.
        addDays(span, QDate(year, today.month(), 1), today.daysInMonth(), 1);
    } else if (uid == kPrefix + QStringLiteral(" CURRENT QUARTER")) {
        addQuarter(span, today);
    } else if (uid == kPrefix + QStringLiteral(" CURRENT YEAR")) {
        span.label = QCoreApplication::translate("AIActionMapWidget", "Year") + QLatin1Char(' ') + QString::number(year);
        span.shortLabel = QCoreApplication::translate("AIActionMapWidget", "Current Year");
        addMonths(span, year);
    } else if (uid == kPrefix + QStringLiteral(" LAST YEAR")) {
        span.label = QCoreApplication::translate("AIActionMapWidget", "Year") + QLatin1Char(' ') + QString::number(year - 1);
        span.shortLabel = QCoreApplication::translate("AIActionMapWidget", "Last Year");
        addMonths(span, year - 1);
    }
    return span;
}

QStringList CompletionChartSpan::bucketLabels() const
{
    const QString format = monthMode ? QStringLiteral("MMM") : QStringLiteral("dd MMM");
    QStringList labels;
    // A weekly bucket from 3 to 9 March is labelled with the 9th.
    for (const Bucket &bucket : buckets)
        labels << bucket.to.toString(format);
    return labels;
}
