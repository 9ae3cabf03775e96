/*
 * Holds the values of one filter bar button and reports changes to them through signals. The long
 * constructor fills the fields directly, without signals, while later changes go through setters
 * that pass the field, the new value and the matching signal to assignProperty.
 */
#include "data/pickers/calendarbarobject.h"

#include "platform/assignproperty.h"

// Leaves the defaults of the header in place: empty texts, invalid dates, zeros and no marker.
CalendarBarObject::CalendarBarObject(QObject *parent)
    : QObject(parent)
{
}

// The three counters are not parameters; they start at 0 and change through their setters.
CalendarBarObject::CalendarBarObject(const QString &title, const QString &action, bool smallDisplaySize, int number,
                                     const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                     bool marker, QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_action(action)
    , m_smallDisplaySize(smallDisplaySize)
    , m_number(number)
    , m_start(start)
    , m_end(end)
    , m_duration(duration)
    , m_durationEnd(durationEnd)
    , m_marker(marker)
{
}

// Each setter must name the signal of its own property, since a QML binding listens to the NOTIFY
// signal declared for it.
void CalendarBarObject::setTitle(const QString &value) { assignProperty(this, m_title, value, &CalendarBarObject::titleChanged); }
void CalendarBarObject::setAction(const QString &value) { assignProperty(this, m_action, value, &CalendarBarObject::actionChanged); }
void CalendarBarObject::setSmallDisplaySize(bool value) { assignProperty(this, m_smallDisplaySize, value, &CalendarBarObject::smallDisplaySizeChanged); }
void CalendarBarObject::setNumber(int value) { assignProperty(this, m_number, value, &CalendarBarObject::numberChanged); }
void CalendarBarObject::setStart(const QDateTime &value) { assignProperty(this, m_start, value, &CalendarBarObject::startChanged); }
// CalendarBarList calls this on a row it keeps, to move the end of the UPCOMING entry along with
// the clock.
void CalendarBarObject::setEnd(const QDateTime &value) { assignProperty(this, m_end, value, &CalendarBarObject::endChanged); }
void CalendarBarObject::setDuration(int value) { assignProperty(this, m_duration, value, &CalendarBarObject::durationChanged); }
void CalendarBarObject::setDurationEnd(int value) { assignProperty(this, m_durationEnd, value, &CalendarBarObject::durationEndChanged); }
void CalendarBarObject::setMarker(bool value) { assignProperty(this, m_marker, value, &CalendarBarObject::markerChanged); }
void CalendarBarObject::setCounter(int value) { assignProperty(this, m_counter, value, &CalendarBarObject::counterChanged); }
void CalendarBarObject::setLeftCounter(int value) { assignProperty(this, m_leftCounter, value, &CalendarBarObject::leftCounterChanged); }
void CalendarBarObject::setRightCounter(int value) { assignProperty(this, m_rightCounter, value, &CalendarBarObject::rightCounterChanged); }
