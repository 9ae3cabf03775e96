/*
 * Fixes the row's mode at construction; the class has no setter for it.
 */
#include "data/calendarbarlist.h"

CalendarBarList::CalendarBarList(int mode, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
{
}
