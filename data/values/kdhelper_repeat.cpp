#include "data/values/kdhelper.h"

#include <QCoreApplication>

// Repeat patterns: the readable description and the search
// for occurrences of a repeating task in a time window.
//
// Pattern texts, all positions fixed, numbers zero-padded:
//   daily   dNN                  every NN days
//   weekly  wNN:FFFFFFF          every NN weeks, flags Sunday first
//   monthly mNN:C:DD             every NN months; C = 0: day index DD (00 = 1st);
//                                C = 1..5: the C-th weekday DD (00 = Sunday)
//   yearly  yNN:C:MM:DD          every NN years in month MM (00 = January),
//                                C and DD as for monthly
//
// The series: the task's start date S is always the first occurrence; the
// other occurrences are the pattern's dates on or after S, on a grid that
// is anchored at S (day S + k·N, the Sunday-based week of S + k·N weeks, the
// month of S + k·N months, the year of S + k·N years). Months that lack the
// day (31st, 5th Monday, 29 February) have no occurrence; nothing is clamped.

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("KDHelper", text);
}

// The cap on steps of the pattern taken from the first step that can reach
// the lower limit; a guard against patterns that never hit (for example
// y04:0:01:28 anchored in a year that is never followed by a leap year).
constexpr int kMaxSteps = 500;

// Two decimal digits at pos, or -1.
int twoDigits(const QString &text, int pos)
{
    if (pos + 2 > text.size())
        return -1;
    const QChar a = text.at(pos);
    const QChar b = text.at(pos + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

int oneDigit(const QString &text, int pos)
{
    if (pos >= text.size())
        return -1;
    const QChar c = text.at(pos);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

// Sunday 0 … Saturday 6.
int sundayFirstWeekday(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

struct RepeatPattern
{
    enum Type { Invalid, Daily, Weekly, Monthly, Yearly };
    Type type = Invalid;
    int interval = 0;  // NN, 1 … 99
    bool flags[7] = {}; // weekly, Sunday first
    int ordinal = 0;    // C: 0 = day of month, 1 … 5 = n-th weekday
    int day = 0;        // DD: day index (C = 0) or weekday index (C > 0)
    int month = 0;      // MM, yearly only

    bool isValid() const { return type != Invalid; }
};

// A malformed pattern (wrong length for its type, interval 00 or no number,
// unknown type letter, a field out of its range, a missing ":") is Invalid.
RepeatPattern parsePattern(const QString &text)
{
    RepeatPattern p;
    if (text.size() < 3)
        return p;
    const int interval = twoDigits(text, 1);
    if (interval < 1)
        return p;
    const auto colonAt = [&text](int pos) { return text.at(pos) == QLatin1Char(':'); };
    // C and DD, at positions 4 and dayPos.
    const auto readDayRule = [&](RepeatPattern &r, int dayPos) {
        r.ordinal = oneDigit(text, 4);
        r.day = twoDigits(text, dayPos);
        if (r.ordinal < 0 || r.ordinal > 5 || r.day < 0)
            return false;
        return r.ordinal == 0 ? r.day <= 30 : r.day <= 6;
    };

    RepeatPattern r;
    r.interval = interval;
    switch (text.at(0).unicode()) {
    case 'd':
        if (text.size() != 3)
            return p;
        r.type = RepeatPattern::Daily;
        return r;
    case 'w':
        if (text.size() != 11 || !colonAt(3))
            return p;
        for (int i = 0; i < 7; ++i) {
            const QChar f = text.at(4 + i);
            if (f != QLatin1Char('0') && f != QLatin1Char('1'))
                return p;
            r.flags[i] = f == QLatin1Char('1');
        }
        r.type = RepeatPattern::Weekly;
        return r;
    case 'm':
        if (text.size() != 8 || !colonAt(3) || !colonAt(5) || !readDayRule(r, 6))
            return p;
        r.type = RepeatPattern::Monthly;
        return r;
    case 'y':
        if (text.size() != 11 || !colonAt(3) || !colonAt(5) || !colonAt(8))
            return p;
        r.month = twoDigits(text, 6);
        if (r.month < 0 || r.month > 11 || !readDayRule(r, 9))
            return p;
        r.type = RepeatPattern::Yearly;
        return r;
    default:
        return p;
    }
}

// The day of year/month that the rule names, or an invalid date when that
// month does not have it.
QDate dayInMonth(int year, int month, int ordinal, int day)
{
    if (ordinal == 0) {
        const QDate first(year, month, 1);
        return day < first.daysInMonth() ? first.addDays(day) : QDate();
    }
    const QDate first(year, month, 1);
    const int offset = (day - sundayFirstWeekday(first) + 7) % 7;
    const QDate hit = first.addDays(offset + (ordinal - 1) * 7);
    return hit.month() == month ? hit : QDate();
}

// Ceiling of a / b for a >= 0, b > 0.
qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

QDateTime localOrInvalid(const QDateTime &dt)
{
    return dt.isValid() ? dt.toLocalTime() : QDateTime();
}

// The local date-time of an occurrence. A time of day that the date lacks (it
// falls into the gap of a change to daylight saving time) is moved forward by
// the length of the gap, as the wall clock moves (02:30 becomes 03:30).
QDateTime occurrenceAt(const QDate &date, const QTime &timeOfDay)
{
    const QDateTime local(date, timeOfDay);
    if (local.isValid())
        return local;
    const int offsetBefore = QDateTime(date.addDays(-1), timeOfDay).offsetFromUtc();
    return QDateTime(date, timeOfDay, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
}

class OccurrenceSearch
{
public:
    OccurrenceSearch(const RepeatPattern &pattern, const QDate &anchor, const QTime &timeOfDay,
                     const QDate &lowerDate, bool strict, const QDateTime &upper)
        : m_p(pattern)
        , m_anchor(anchor)
        , m_time(timeOfDay)
        , m_lower(lowerDate)
        , m_strict(strict)
        , m_upper(upper)
        , m_upperDate(upper.date())
    {
    }

    // The first occurrence in the window, or an invalid date.
    QDate find() const
    {
        // The start date itself is always the first occurrence.
        const Verdict first = test(m_anchor);
        if (first == Hit)
            return m_anchor;
        if (first == Beyond)
            return QDate();
        // Where the grid can first reach the lower limit.
        const QDate from = m_lower.isValid() && m_lower > m_anchor ? m_lower : m_anchor;
        switch (m_p.type) {
        case RepeatPattern::Daily:
            return findDaily(from);
        case RepeatPattern::Weekly:
            return findWeekly(from);
        case RepeatPattern::Monthly:
            return findMonthly(from);
        case RepeatPattern::Yearly:
            return findYearly(from);
        case RepeatPattern::Invalid:
            break;
        }
        return QDate();
    }

private:
    enum Verdict { Before, Hit, Beyond };

    // Dates decide the lower bound and the upper date; on the upper limit's
    // own date the occurrence's time of day must not lie after it.
    Verdict test(const QDate &date) const
    {
        if (date > m_upperDate)
            return Beyond;
        if (date == m_upperDate && occurrenceAt(date, m_time) > m_upper)
            return Beyond;
        if (date < m_anchor)
            return Before;
        if (m_lower.isValid() && (m_strict ? date <= m_lower : date < m_lower))
            return Before;
        return Hit;
    }

    QDate findDaily(const QDate &from) const
    {
        const int n = m_p.interval;
        qint64 k = ceilDiv(m_anchor.daysTo(from), n);
        for (int step = 0; step < kMaxSteps; ++step, ++k) {
            const QDate date = m_anchor.addDays(k * n);
            const Verdict v = test(date);
            if (v == Hit)
                return date;
            if (v == Beyond)
                break;
        }
        return QDate();
    }

    QDate findWeekly(const QDate &from) const
    {
        const int n = m_p.interval;
        const QDate sunday0 = m_anchor.addDays(-sundayFirstWeekday(m_anchor));
        const QDate sundayFrom = from.addDays(-sundayFirstWeekday(from));
        qint64 j = ceilDiv(sunday0.daysTo(sundayFrom) / 7, n);
        for (int step = 0; step < kMaxSteps; ++step, ++j) {
            const QDate sunday = sunday0.addDays(j * n * 7);
            if (sunday > m_upperDate)
                break;
            for (int i = 0; i < 7; ++i) {
                if (!m_p.flags[i])
                    continue;
                const QDate date = sunday.addDays(i);
                const Verdict v = test(date);
                if (v == Hit)
                    return date;
                if (v == Beyond)
                    return QDate();
            }
        }
        return QDate();
    }

    QDate findMonthly(const QDate &from) const
    {
        const int n = m_p.interval;
        const qint64 base = qint64(m_anchor.year()) * 12 + (m_anchor.month() - 1);
        const qint64 target = qint64(from.year()) * 12 + (from.month() - 1);
        qint64 j = ceilDiv(target - base, n);
        for (int step = 0; step < kMaxSteps; ++step, ++j) {
            const qint64 index = base + j * n;
            const int year = int(index >= 0 ? index / 12 : (index - 11) / 12);
            const int month = int(index - qint64(year) * 12) + 1;
            if (QDate(year, month, 1) > m_upperDate)
                break;
            const QDate date = dayInMonth(year, month, m_p.ordinal, m_p.day);
            if (!date.isValid())
                continue;
            const Verdict v = test(date);
            if (v == Hit)
                return date;
            if (v == Beyond)
                break;
        }
        return QDate();
    }

    QDate findYearly(const QDate &from) const
    {
        const int n = m_p.interval;
        qint64 j = ceilDiv(from.year() - m_anchor.year(), n);
        for (int step = 0; step < kMaxSteps; ++step, ++j) {
            const qint64 year = m_anchor.year() + j * n;
            if (year > m_upperDate.year())
                break;
            const QDate date = dayInMonth(int(year), m_p.month + 1, m_p.ordinal, m_p.day);
            if (!date.isValid())
                continue;
            const Verdict v = test(date);
            if (v == Hit)
                return date;
            if (v == Beyond)
                break;
        }
        return QDate();
    }

    const RepeatPattern &m_p;
    const QDate m_anchor;
    const QTime m_time;
    const QDate m_lower;
    const bool m_strict;
    const QDateTime m_upper;
    const QDate m_upperDate;
};

// Whether the date can carry an occurrence of the pattern, leaving out the
// grid's phase (which date of the interval the series is on).
bool fitsPattern(const RepeatPattern &p, const QDate &date)
{
    switch (p.type) {
    case RepeatPattern::Daily:
        return true;
    case RepeatPattern::Weekly:
        return p.flags[sundayFirstWeekday(date)];
    case RepeatPattern::Monthly:
        return dayInMonth(date.year(), date.month(), p.ordinal, p.day) == date;
    case RepeatPattern::Yearly:
        return date.month() == p.month + 1 && dayInMonth(date.year(), date.month(), p.ordinal, p.day) == date;
    case RepeatPattern::Invalid:
        break;
    }
    return false;
}

// Whether the date lies on the series' grid when the series is anchored on
// `anchor`: a whole number of intervals away in days, Sunday-based weeks,
// months or years (fitsPattern tests the rest).
bool onGrid(const RepeatPattern &p, const QDate &anchor, const QDate &date)
{
    if (date < anchor)
        return false;
    const auto sunday = [](const QDate &day) { return day.addDays(-sundayFirstWeekday(day)); };
    qint64 steps = 0;
    switch (p.type) {
    case RepeatPattern::Daily:
        steps = anchor.daysTo(date);
        break;
    case RepeatPattern::Weekly:
        steps = sunday(anchor).daysTo(sunday(date)) / 7;
        break;
    case RepeatPattern::Monthly:
        steps = qint64(date.year() - anchor.year()) * 12 + date.month() - anchor.month();
        break;
    case RepeatPattern::Yearly:
        steps = date.year() - anchor.year();
        break;
    case RepeatPattern::Invalid:
        return false;
    }
    return steps % p.interval == 0;
}

// The limits of one search, all local.
struct SearchLimits
{
    bool ok = false;
    QDate lowerDate; // invalid: no lower limit beyond the anchor
    QDateTime upper;
};

// Steps 2 to 6 of the described search: the upper limit is the earlier of the
// window end and the task end, the lower limit the later of the window start
// and the task start.
SearchLimits searchLimits(const QDateTime &anchor, const QDateTime &taskStart,
                          const QDateTime &taskEnd, const QDateTime &windowStart,
                          const QDateTime &windowEnd)
{
    SearchLimits limits;
    // Without any end the series has no last occurrence to stop at.
    if (!windowEnd.isValid() && !taskEnd.isValid())
        return limits;
    if (!windowEnd.isValid())
        limits.upper = taskEnd;
    else if (!taskEnd.isValid())
        limits.upper = windowEnd;
    else
        limits.upper = taskEnd < windowEnd ? taskEnd : windowEnd;
    if (limits.upper < anchor)
        return limits;
    QDateTime lower = windowStart;
    if (taskStart.isValid() && (!lower.isValid() || taskStart > lower))
        lower = taskStart;
    limits.lowerDate = lower.date();
    limits.ok = true;
    return limits;
}

// One series in one window: its pattern, anchor date, time of day and
// limits; ok false when it has no occurrence to look for.
struct Search
{
    bool ok = false;
    RepeatPattern pattern;
    QDate anchor;
    QTime timeOfDay;
    SearchLimits limits;
};

Search searchFor(const QDateTime &taskStart, const QDateTime &taskEnd, const QString &pattern,
                 const QDateTime &windowStart, const QDateTime &windowEnd)
{
    Search s;
    s.pattern = parsePattern(pattern);
    if (!s.pattern.isValid())
        return s;
    // The anchor is fixed once, so that a series without a start date does not
    // move under the loop when the clock passes midnight.
    const QDateTime start = localOrInvalid(taskStart);
    const QDateTime anchor = start.isValid() ? start : QDateTime::currentDateTime();
    s.anchor = anchor.date();
    s.timeOfDay = start.isValid() ? start.time() : QTime(0, 0);
    s.limits = searchLimits(anchor, start, localOrInvalid(taskEnd), localOrInvalid(windowStart),
                            localOrInvalid(windowEnd));
    s.ok = s.limits.ok;
    return s;
}

// The dates of the search's occurrences in order, at most maxCount (all of
// them when it is below 0): the window's and the task's limits end the walk.
QVector<QDate> occurrenceDates(const Search &s, int maxCount)
{
    QVector<QDate> dates;
    if (!s.ok)
        return dates;
    // The iteration contract of repeatsInTimespan: the same task start, the
    // lower limit moved to the previous occurrence, the loop flag on. The
    // lower limit is carried as a date, so that an occurrence moved by a
    // daylight-saving gap cannot skip the next one.
    QDate lowerDate = s.limits.lowerDate;
    bool loop = false;
    while (maxCount < 0 || dates.size() < maxCount) {
        const QDate date = OccurrenceSearch(s.pattern, s.anchor, s.timeOfDay, lowerDate, loop, s.limits.upper).find();
        if (!date.isValid())
            break;
        dates.append(date);
        lowerDate = date;
        loop = true;
    }
    return dates;
}

}

QString KDHelper::readableRepeatPattern(const QString &pattern)
{
    if (pattern.size() < 3)
        return QString();
    const int n = pattern.mid(1, 2).toInt();
    // An interval below 1 describes no series at all.
    if (n < 1)
        return QString();
    const QString count = QString::number(n);
    const QChar type = pattern.at(0);

    if (type == QLatin1Char('d'))
        return n > 1 ? tr("Every %1 days").arg(count) : tr("Every day");

    if (type == QLatin1Char('w')) {
        QString text = n > 1 ? tr("Every %1 weeks on").arg(count) : tr("Every week on");
        if (pattern.size() == 11) {
            for (int i = 0; i < 7; ++i) {
                if (pattern.at(4 + i) == QLatin1Char('1'))
                    text += QLatin1Char(' ') + repeatWeekdayName(i);
            }
        }
        return text;
    }

    if (type != QLatin1Char('m') && type != QLatin1Char('y'))
        return QString();
    if (pattern.size() <= 5)
        return QString();

    static const char *const kOrdinals[] = {QT_TRANSLATE_NOOP("KDHelper", "first"),
                                            QT_TRANSLATE_NOOP("KDHelper", "second"),
                                            QT_TRANSLATE_NOOP("KDHelper", "third"),
                                            QT_TRANSLATE_NOOP("KDHelper", "fourth"),
                                            QT_TRANSLATE_NOOP("KDHelper", "fifth")};
    const int c = pattern.mid(4, 1).toInt();
    const QString ordinalWord = c >= 1 && c <= 5 ? tr(kOrdinals[c - 1]) : QString();

    // The weekday (C other than 0) or the day ordinal (C = 0) of index DD.
    const auto dayPart = [&](int dayPos) {
        const int dd = pattern.mid(dayPos, 2).toInt();
        return c != 0 ? QLatin1Char(' ') + repeatWeekdayName(dd) : repeatDayOrdinal(dd);
    };

    if (type == QLatin1Char('m')) {
        QString text = n > 1 ? tr("Every %1 months on the %2").arg(count, ordinalWord)
                             : tr("Every month on the %1").arg(ordinalWord);
        if (pattern.size() == 8)
            text += dayPart(6);
        return text;
    }

    QString text = n > 1 ? tr("Every %1 years on the %2").arg(count, ordinalWord)
                         : tr("Every year on the %1").arg(ordinalWord);
    if (pattern.size() == 11) {
        text += dayPart(9);
        text += tr(" of %1").arg(repeatMonthName(pattern.mid(6, 2).toInt()));
    }
    return text;
}

bool KDHelper::repeatsInTimespan(const QDateTime &taskStart, const QDateTime &taskEnd,
                                 const QString &pattern, const QDateTime &windowStart,
                                 const QDateTime &windowEnd, QDateTime *occurrence, bool loop)
{
    const Search s = searchFor(taskStart, taskEnd, pattern, windowStart, windowEnd);
    if (!s.ok)
        return false;
    const QDate date =
        OccurrenceSearch(s.pattern, s.anchor, s.timeOfDay, s.limits.lowerDate, loop, s.limits.upper).find();
    if (!date.isValid())
        return false;
    if (occurrence)
        *occurrence = occurrenceAt(date, s.timeOfDay);
    return true;
}

bool KDHelper::repeatMayOccurInTimespan(const QDateTime &taskStart, const QString &pattern,
                                        const QDateTime &windowStart, const QDateTime &windowEnd)
{
    // Longer windows hold a date of every pattern but the yearly ones;
    // walking them would cost more than it saves.
    const int longestWindowDays = 62;
    const RepeatPattern p = parsePattern(pattern);
    if (!p.isValid())
        return false;
    const QDateTime from = localOrInvalid(windowStart);
    const QDateTime till = localOrInvalid(windowEnd);
    if (!taskStart.isValid() || !from.isValid() || !till.isValid()
        || from.date().daysTo(till.date()) > longestWindowDays)
        return true;
    // The start's local date, within a day of its date in any other zone:
    // no conversion, which costs more than this whole test.
    const QDate anchors[] = {taskStart.date().addDays(-1), taskStart.date(), taskStart.date().addDays(1)};
    // The start date is an occurrence whatever the pattern; no date before it is.
    if (anchors[0] <= till.date() && anchors[2] >= from.date())
        return true;
    for (QDate date = qMax(from.date(), anchors[0]); date <= till.date(); date = date.addDays(1)) {
        if (!fitsPattern(p, date))
            continue;
        for (const QDate &anchor : anchors) {
            if (onGrid(p, anchor, date))
                return true;
        }
    }
    return false;
}

QList<QDateTime> KDHelper::repeatOccurrencesInTimespan(const QDateTime &taskStart,
                                                       const QDateTime &taskEnd,
                                                       const QString &pattern,
                                                       const QDateTime &windowStart,
                                                       const QDateTime &windowEnd, int maxCount)
{
    QList<QDateTime> result;
    if (maxCount <= 0)
        return result;
    const Search s = searchFor(taskStart, taskEnd, pattern, windowStart, windowEnd);
    for (const QDate &date : occurrenceDates(s, maxCount))
        result.append(occurrenceAt(date, s.timeOfDay));
    return result;
}

void KDHelper::visitRepeatOccurrencesFromEnd(const QDateTime &taskStart, const QDateTime &taskEnd,
                                             const QString &pattern, const QDateTime &windowStart,
                                             const QDateTime &windowEnd,
                                             const std::function<bool(const QDateTime &)> &take)
{
    // Dates alone on the way forward: the date-times, which ask the time
    // zone, are made only for the occurrences taken.
    const Search s = searchFor(taskStart, taskEnd, pattern, windowStart, windowEnd);
    const QVector<QDate> dates = occurrenceDates(s, -1);
    for (int i = dates.size() - 1; i >= 0; --i) {
        if (!take(occurrenceAt(dates.at(i), s.timeOfDay)))
            return;
    }
}
