#pragma once

#include "data/tasks/treelistmodel.h"

#include <QColor>
#include <QDateTime>

struct CalendarInfo;

// The calendar events beside the tasks. Without a span: the coming days,
// each a header row followed by its events; with a span: its events only.
class KDCalendarModel : public TreeListModel
{
    Q_OBJECT

public:
    enum Column {
        TitleColumn, CalendarColumn, IdentifierColumn, ExternalIdentifierColumn, NotesColumn, LocationColumn,
        URLColumn, AllDayColumn, StartColumn, EndColumn, AlarmsColumn, TimezoneColumn, ColorColumn, LevelColumn
    };
    enum Roles {
        SubjectRole = Qt::UserRole + 1, NameRole, DayRole, MonthRole, WeekdayRole, SubtitleRole,
        LevelRole = Qt::UserRole + 8, UidRole, IconPathRole, IconPathSelectedRole, RealColorMarkerRole,
        IsOpenedRole, HasChildrenRole
    };

    KDCalendarModel(const QDateTime &start, const QDateTime &end, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The handle is kept for the owner; the model does not read it.
    void setEventStore(void *eventStore);
    void reloadFromEventStore();
    // Repaint only: the rows are not rebuilt.
    void reload();

    // Days shown without a span, from the calsidebarPeriodeSelection setting.
    static int daysForPeriodSelection(int selection);
    // The time text of an event row: times, dates or "All day".
    static QString subtitle(const QVariant &start, const QVariant &end);

signals:
    void calendarListDidReload();

private:
    void rebuildRows();
    void appendEvents(const QDateTime &start, const QDateTime &end);
    void appendDayHeader(const QDate &day, int offset);
    QDate dayOf(const TreeItem *item) const;

    QDateTime m_start;
    QDateTime m_end;
    void *m_eventStore = nullptr;
};

// One calendar of the platform: title, identifier, display name and colour.
class CalendarObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayCalendar READ displayCalendar WRITE setDisplayCalendar NOTIFY displayCalendarChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString calendarIdentifier READ calendarIdentifier WRITE setCalendarIdentifier NOTIFY calendarIdentifierChanged)
    Q_PROPERTY(QColor calendarColor READ calendarColor WRITE setCalendarColor NOTIFY calendarColorChanged)

public:
    explicit CalendarObject(QObject *parent = nullptr);
    explicit CalendarObject(const CalendarInfo &info, QObject *parent = nullptr);

    QString displayCalendar() const { return text(0); }
    QString title() const { return text(1); }
    QString calendarIdentifier() const { return text(2); }
    QColor calendarColor() const;

    void setDisplayCalendar(const QString &value) { store(0, value, &CalendarObject::displayCalendarChanged); }
    void setTitle(const QString &value) { store(1, value, &CalendarObject::titleChanged); }
    void setCalendarIdentifier(const QString &value) { store(2, value, &CalendarObject::calendarIdentifierChanged); }
    void setCalendarColor(const QColor &value) { store(3, value, &CalendarObject::calendarColorChanged); }

signals:
    void displayCalendarChanged();
    void titleChanged();
    void calendarIdentifierChanged();
    void calendarColorChanged();

private:
    bool complete() const { return m_values.size() >= 4; }
    QString text(int position) const { return complete() ? m_values.at(position).toString() : QString(); }
    void store(int position, const QVariant &value, void (CalendarObject::*signal)());

    QVariantList m_values;
};
