/*
 * Stores the state of a list view as eight independent values. The constructor fills them
 * directly, without signals, and later changes go through the setters, which hand the member, the
 * new value and its signal to assignProperty.
 */
#include "data/values/historyobject.h"

#include "platform/assignproperty.h"

HistoryObject::HistoryObject(const QString &selectionUID, int loadflag, int aidfilterPreset,
                             int order, const QDateTime &start, const QDateTime &end,
                             int durationStart, int durationEnd, QObject *parent)
    : QObject(parent)
    , m_selectionUID(selectionUID)
    , m_loadflag(loadflag)
    , m_aidfilterPreset(aidfilterPreset)
    , m_order(order)
    , m_start(start)
    , m_end(end)
    , m_durationStart(durationStart)
    , m_durationEnd(durationEnd)
{
}

// Each setter must pair its member with that member's own signal; a mismatch would still compile
// and leave bindings on the property stale.
void HistoryObject::setSelectionUID(const QString &v) { assignProperty(this, m_selectionUID, v, &HistoryObject::selectionUIDChanged); }
void HistoryObject::setLoadflag(int v) { assignProperty(this, m_loadflag, v, &HistoryObject::loadflagChanged); }
void HistoryObject::setAidfilterPreset(int v) { assignProperty(this, m_aidfilterPreset, v, &HistoryObject::aidfilterPresetChanged); }
void HistoryObject::setOrder(int v) { assignProperty(this, m_order, v, &HistoryObject::orderChanged); }
// Start and end are set separately, so a listener can see the new start together with the old end
// between the two calls.
void HistoryObject::setStart(const QDateTime &v) { assignProperty(this, m_start, v, &HistoryObject::startChanged); }
void HistoryObject::setEnd(const QDateTime &v) { assignProperty(this, m_end, v, &HistoryObject::endChanged); }
void HistoryObject::setDurationStart(int v) { assignProperty(this, m_durationStart, v, &HistoryObject::durationStartChanged); }
void HistoryObject::setDurationEnd(int v) { assignProperty(this, m_durationEnd, v, &HistoryObject::durationEndChanged); }
