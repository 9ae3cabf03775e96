#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlListProperty>

class CalendarBarObject;

// The date (mode 0) or duration (mode 1) row of the filter bar, built once;
// any other mode gives an empty row. The list owns its entries.
class CalendarBarList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<CalendarBarObject> list READ list NOTIFY listChanged)

public:
    enum Mode { DateEntries = 0, DurationEntries = 1 };

    explicit CalendarBarList(int mode = DateEntries, QObject *parent = nullptr);
    // The date row as it is built at the local moment now.
    CalendarBarList(int mode, const QDateTime &now, QObject *parent = nullptr);
    ~CalendarBarList() override;

    int mode() const { return m_mode; }
    // Whether the row is the one a list built at now would give, with the
    // moments that move with now moved on; a date row of another day is not.
    bool holdsTheRowOf(const QDateTime &now);
    QQmlListProperty<CalendarBarObject> list();
    const QList<CalendarBarObject *> &entries() const { return m_entries; }

signals:
    void listChanged();

private:
    void buildDateEntries(const QDateTime &now);
    void buildDurationEntries();
    void addDateEntry(const QString &title, const QString &action, bool small, int number,
                      const QDateTime &start, const QDateTime &end, bool marker = false);
    void addDurationEntry(const QString &title, const QString &action, bool small, int number,
                          int duration, int durationEnd);

    int m_mode;
    QDate m_builtOn;
    QList<CalendarBarObject *> m_entries;
};
