/*
 * Caches the property values of one bar at a time: a miss reads from the item, and a change signal
 * from any kept property empties the whole cache.
 */
#include "views/map/chrome/baroptionreads.h"

#include <QMetaProperty>
#include <QQuickItem>

BarOptionReads::BarOptionReads(QObject *parent)
    : QObject(parent)
{
}

QVariant BarOptionReads::value(QQuickItem *bar, const char *property)
{
    if (!bar)
        return QVariant();
    if (bar != m_bar)
        follow(bar);
    const QByteArray name(property);
    auto kept = m_values.constFind(name);
    if (kept != m_values.constEnd())
        return *kept;
    // The index is -1 for a dynamic property, which is read each time and not kept.
    const int index = bar->metaObject()->indexOfProperty(property);
    const QVariant read = bar->property(property);
    ++m_reads;
    // Without a change signal a value cannot be kept.
    if (index >= 0 && bar->metaObject()->property(index).hasNotifySignal()) {
        const QMetaMethod changed = bar->metaObject()->property(index).notifySignal();
        // forget() drops the values but not the connections, so the next read would connect a
        // second time without UniqueConnection.
        connect(bar, changed, this, metaObject()->method(metaObject()->indexOfSlot("forget()")),
                Qt::UniqueConnection);
        m_values.insert(name, read);
    }
    return read;
}

void BarOptionReads::forget()
{
    m_values.clear();
}

void BarOptionReads::follow(QQuickItem *bar)
{
    // Otherwise changes in the old bar would keep emptying the new bar's cache.
    if (m_bar)
        disconnect(m_bar, nullptr, this, nullptr);
    m_bar = bar;
    m_values.clear();
}
