/*
 * Declares the value object behind one button, with each value readable, writable and observable
 * from QML. The same class serves date and duration rows, so an entry fills one pair of bounds and
 * leaves the other neutral. CalendarBarList creates the entries and deletes them, while the view
 * reads them through the properties.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One button of the filter bar's date or duration row. Date entries span
// start..end (local time); duration entries cover duration..durationEnd
// minutes, both bounds included, so adjacent entries leave no gap.
class CalendarBarObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(bool smallDisplaySize READ smallDisplaySize WRITE setSmallDisplaySize NOTIFY smallDisplaySizeChanged)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(int durationEnd READ durationEnd WRITE setDurationEnd NOTIFY durationEndChanged)
    Q_PROPERTY(bool marker READ marker WRITE setMarker NOTIFY markerChanged)
    Q_PROPERTY(int counter READ counter WRITE setCounter NOTIFY counterChanged)
    Q_PROPERTY(int leftCounter READ leftCounter WRITE setLeftCounter NOTIFY leftCounterChanged)
    Q_PROPERTY(int rightCounter READ rightCounter WRITE setRightCounter NOTIFY rightCounterChanged)

public:
    explicit CalendarBarObject(QObject *parent = nullptr);
    // Date entries pass 0 for both durations, and duration entries pass two invalid QDateTime
    // values. Without a parent, the caller has to delete the object.
    CalendarBarObject(const QString &title, const QString &action, bool smallDisplaySize, int number,
                      const QDateTime &start, const QDateTime &end, int duration, int durationEnd, bool marker,
                      QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString action() const { return m_action; }
    bool smallDisplaySize() const { return m_smallDisplaySize; }
    int number() const { return m_number; }
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    int duration() const { return m_duration; }
    int durationEnd() const { return m_durationEnd; }
    bool marker() const { return m_marker; }
    int counter() const { return m_counter; }
    int leftCounter() const { return m_leftCounter; }
    int rightCounter() const { return m_rightCounter; }

    void setTitle(const QString &value);
    void setAction(const QString &value);
    void setSmallDisplaySize(bool value);
    void setNumber(int value);
    void setStart(const QDateTime &value);
    void setEnd(const QDateTime &value);
    void setDuration(int value);
    void setDurationEnd(int value);
    void setMarker(bool value);
    void setCounter(int value);
    void setLeftCounter(int value);
    void setRightCounter(int value);

signals:
    // These are the NOTIFY signals of the properties; a binding reads its value again when the
    // matching one is emitted.
    void titleChanged();
    void actionChanged();
    void smallDisplaySizeChanged();
    void numberChanged();
    void startChanged();
    void endChanged();
    void durationChanged();
    void durationEndChanged();
    void markerChanged();
    void counterChanged();
    void leftCounterChanged();
    void rightCounterChanged();

private:
    QString m_title;
    // Not a unique key: the fifteen day entries share "DAY" and the minute ranges share "MIN".
    // CalendarBarList finds its moving entry by the text "UPCOMING", so renaming that action must
    // be done in both places.
    QString m_action;
    // CalendarBarList sets this for the entries that have no figure to show: Overdue, Upcoming,
    // Open and Longer.
    bool m_smallDisplaySize = false;
    // Depends on the action: the month, the ISO week, the day of the month, or the amount in a
    // duration title such as 30 for "Mins". It is 0 where there is none.
    int m_number = 0;
    // Both moments are invalid in a duration entry, so test the kind of row before comparing them.
    QDateTime m_start;
    QDateTime m_end;
    int m_duration = 0;
    int m_durationEnd = 0;
    // Set on today's entry in a date row.
    bool m_marker = false;
    // The counters are not filled when CalendarBarList builds a row.
    int m_counter = 0;
    int m_leftCounter = 0;
    int m_rightCounter = 0;
};
