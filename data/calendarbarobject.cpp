/*
 * Passes parent to QObject, which deletes this object along with it.
 */
#include "data/calendarbarobject.h"

CalendarBarObject::CalendarBarObject(QObject *parent)
    : QObject(parent)
{
}
