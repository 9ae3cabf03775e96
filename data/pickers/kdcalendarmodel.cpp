/*
 * Builds a flat list of calendar event rows and turns each row into the texts, dates and colours a
 * view asks for by role. rebuildRows is the one path that fills the list: the constructor,
 * setEventStore and reloadFromEventStore all go through it, and it either reads one fixed span or
 * walks day by day from today. Header rows keep their start and end as date-time values while
 * event rows keep them as text, and dayOf and subtitle rely on that difference. CalendarObject is
 * separate and holds four values by position, which its accessors share.
 */
#include "data/pickers/kdcalendarmodel.h"

#include "data/values/kdhelper.h"
#include "data/values/kdwinhelper.h"
#include "platform/calendargateway.h"

#include <QSettings>

namespace {

// Seconds are ignored, so 00:00:30 still counts as midnight.
bool atMidnight(const QTime &time)
{
    return time.hour() == 0 && time.minute() == 0;
}

bool atLastMinute(const QTime &time)
{
    return time.hour() == 23 && time.minute() == 59;
}

QString joined(const QString &from, const QString &to)
{
    return from + QStringLiteral(" - ") + to;
}

}

// The titles stand in the order of the Column enum, one for each column, because rows are filled
// and read by position. The signals sent while the constructor runs reach no listener, so a view
// gets these first rows by reading the model when it is attached.
KDCalendarModel::KDCalendarModel(const QDateTime &start, const QDateTime &end, QObject *parent)
    : TreeListModel({QStringLiteral("title"), QStringLiteral("calendar"), QStringLiteral("itemIdentifier"),
                     QStringLiteral("itemExternalIdentifier"), QStringLiteral("notes"), QStringLiteral("location"),
                     QStringLiteral("URL"), QStringLiteral("allDayEvent"), QStringLiteral("startDate"),
                     QStringLiteral("endDate"), QStringLiteral("hasAlarms"), QStringLiteral("timezone"), QColor(),
                     QStringLiteral("-1")},
                    parent)
    , m_start(start)
    , m_end(end)
{
    rebuildRows();
}

void KDCalendarModel::setEventStore(void *eventStore)
{
    m_eventStore = eventStore;
    rebuildRows();
}

void KDCalendarModel::reloadFromEventStore()
{
    rebuildRows();
}

void KDCalendarModel::reload()
{
    emit layoutChanged();
}

// Selections 1 to 4 mean that many weeks, so 3 gives 21 days; other values, including the default
// 0, give 5 days.
int KDCalendarModel::daysForPeriodSelection(int selection)
{
    return selection >= 1 && selection <= 4 ? selection * 7 : 5;
}

void KDCalendarModel::rebuildRows()
{
    clearRows();
    // The test asks KDWinHelper, not m_eventStore, so setting a handle does not by itself bring
    // rows. Without a store the list ends up empty, and both signals are still sent.
    if (KDWinHelper::hasEventStore()) {
        // Both ends must be valid; with only one of them the list falls back to the day-by-day
        // form.
        if (m_start.isValid() && m_end.isValid()) {
            appendEvents(m_start, m_end);
        } else {
            const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
            const int days = daysForPeriodSelection(settings.value(QStringLiteral("calsidebarPeriodeSelection"), 0).toInt());
            // Read once, so that a rebuild running across midnight keeps its headers on
            // consecutive days.
            const QDate today = QDate::currentDate();
            for (int offset = 0; offset < days; ++offset) {
                const QDate day = today.addDays(offset);
                appendDayHeader(day, offset);
                // The end is the next day's midnight, found by date and not by adding 24 hours, so
                // days on which the clocks change are covered in full.
                appendEvents(QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0)));
            }
        }
    }
    emit calendarListDidReload();
    emit layoutChanged();
}

void KDCalendarModel::appendEvents(const QDateTime &start, const QDateTime &end)
{
    KDWinHelper helper;
    const QList<CalendarItem *> events = helper.calendarEventList(start, end);
    for (CalendarItem *event : events) {
        QVector<QVariant> values;
        // Everything before the colour is stored as text, start and end included, which is what
        // marks the row as an event for dayOf and subtitle. The colour keeps its own type and the
        // level is 0.
        for (int column = TitleColumn; column < ColorColumn; ++column)
            values.append(event->data(column).toString());
        values << event->data(ColorColumn).value<QColor>() << 0;
        appendRow(values);
    }
    // The list's items are freed here; the rows hold only values taken from them.
    qDeleteAll(events);
}

// Offset 0 is today and 1 is tomorrow; later days are named by weekday and numbered from 1, so
// offset 2 gets the uid ending in DAY 3. The uid does not depend on the translated word. On the
// 5th, today's title is "5 " followed by the word for today.
void KDCalendarModel::appendDayHeader(const QDate &day, int offset)
{
    QString word;
    QString uid;
    if (offset == 0) {
        word = tr("TODAY");
        uid = QStringLiteral("INTERNAL REVIEW TODAY");
    } else if (offset == 1) {
        word = tr("TOMORROW");
        uid = QStringLiteral("INTERNAL REVIEW TOMORROW");
    } else {
        word = KDHelper::getWeekdayName(day).toUpper();
        uid = QStringLiteral("INTERNAL REVIEW DAY ") + QString::number(offset + 1);
    }
    const QString empty;
    // The values follow the Column order. Start and end stay date-times, the invalid colour gives
    // no marker, and level -2 sets a header apart from an event's 0.
    appendRow({QString::number(day.day()) + QLatin1Char(' ') + word, empty, uid, uid, empty, empty, empty, empty,
               QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0)), empty, empty, QColor(), -2});
}

// The local date of the row's start: a header holds its day, an event its
// stored UTC start.
QDate KDCalendarModel::dayOf(const TreeItem *item) const
{
    const QVariant start = item->data(StartColumn);
    if (start.type() == QVariant::DateTime)
        return start.toDateTime().toLocalTime().date();
    return KDHelper::sqlStringToDateTime(start.toString()).toLocalTime().date();
}

QString KDCalendarModel::subtitle(const QVariant &start, const QVariant &end)
{
    // Header rows hold date-time values, which do not read as stored dates.
    if (start.type() != QVariant::String || end.type() != QVariant::String)
        return QString();
    const QString s = start.toString();
    const QString e = end.toString();
    // Days are compared in local time, so an event that crosses midnight only in UTC still counts
    // as a single day.
    const QDateTime S = KDHelper::sqlStringToDateTime(s).toLocalTime();
    const QDateTime E = KDHelper::sqlStringToDateTime(e).toLocalTime();
    if (!S.isValid() || !E.isValid())
        return QString();
    const bool bothMidnight = atMidnight(S.time()) && atMidnight(E.time());
    const auto T = [](const QString &x) { return KDHelper::sqlDateToLocaleString(x, true); };
    const auto D = [](const QString &x) { return KDHelper::sqlDateToShortDateString(x); };
    const auto DT = [](const QString &x) { return KDHelper::sqlDateToLocaleString(x); };
    // The order of the tests matters: an event without length gets a single text before the
    // all-day test is reached. 00:00 to 23:59 on one day reads "All day", while 09:00 to 10:30
    // gives two joined texts.
    if (S.date() == E.date()) {
        if (S.time() == E.time())
            return T(s);
        if (bothMidnight)
            return joined(D(s), D(e));
        if (atMidnight(S.time()) && atLastMinute(E.time()))
            return tr("All day");
        return joined(T(s), T(e));
    }
    // Ending on the next day at the same clock time, such as 00:00 to 00:00, reads "All day";
    // 22:00 to 01:00 shows both ends with their dates. Longer spans leave out the times only if
    // both ends are at midnight.
    if (E.date() == S.date().addDays(1))
        return S.time() == E.time() ? tr("All day", "Calendar View") : joined(DT(s), DT(e));
    return bothMidnight ? joined(D(s), D(e)) : joined(DT(s), DT(e));
}

QVariant KDCalendarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem *item = itemAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case SubjectRole:
    case NameRole:
        return item->data(TitleColumn);
    case DayRole:
        return dayOf(item).day();
    case MonthRole:
        return KDHelper::getMonthName(dayOf(item)).toUpper();
    case WeekdayRole:
        return KDHelper::getWeekdayName(dayOf(item)).toUpper();
    case SubtitleRole:
        return subtitle(item->data(StartColumn), item->data(EndColumn));
    case LevelRole:
        return item->data(LevelColumn);
    case UidRole:
        return item->data(IdentifierColumn);
    case IconPathRole:
    case IconPathSelectedRole:
        return KDHelper::qrcIconPathForLibraryItem(item->data(IdentifierColumn).toString(),
                                                   item->data(CalendarColumn).toString(),
                                                   item->data(NotesColumn).toString(),
                                                   item->data(LocationColumn).toString(), 0, true);
    case RealColorMarkerRole: {
        const QColor colour = item->data(ColorColumn).value<QColor>();
        // An invalid or fully transparent colour gives an empty text, as for header rows;
        // otherwise the name has the form #rrggbb, without the alpha value.
        return !colour.isValid() || colour.alpha() == 0 ? QString() : colour.name();
    }
    case IsOpenedRole:
    case HasChildrenRole:
        return false;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> KDCalendarModel::roleNames() const
{
    return {{SubjectRole, "subject"},       {NameRole, "name"},
            {DayRole, "day"},               {MonthRole, "month"},
            {WeekdayRole, "weekday"},       {SubtitleRole, "subtitle"},
            {LevelRole, "level"},           {UidRole, "uid"},
            {IconPathRole, "iconpath"},     {IconPathSelectedRole, "iconpathSelected"},
            {RealColorMarkerRole, "realColorMarker"}, {IsOpenedRole, "isOpened"},
            {HasChildrenRole, "hasChildren"}};
}

CalendarObject::CalendarObject(QObject *parent)
    : QObject(parent)
{
}

// The order of the values is fixed: the accessors read and write positions 0 to 3. The default
// constructor leaves the list empty, so such an object returns empty values and ignores its
// setters.
CalendarObject::CalendarObject(const CalendarInfo &info, QObject *parent)
    : QObject(parent)
    , m_values{info.displayCalendar, info.title, info.calendarIdentifier, info.calendarColor}
{
}

QColor CalendarObject::calendarColor() const
{
    // Guards the access to position 3, which an object made without calendar data does not have.
    if (!complete())
        return QColor();
    const QVariant value = m_values.at(3);
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

// An incomplete object changes nothing; otherwise every write is signalled.
void CalendarObject::store(int position, const QVariant &value, void (CalendarObject::*signal)())
{
    if (!complete())
        return;
    m_values[position] = value;
    emit(this->*signal)();
}
