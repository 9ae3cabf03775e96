/*
 * Holds the press position, long-press timer and time of the last release for gesture items built
 * on it. A subclass calls beginPress() and then startLongPressTimer() on a press, and parkPress()
 * and takeReleaseIsClick() on a release. The timer's timeout comes back through
 * longPressTriggered(), which emits the signal.
 */
#include "views/items/kdgestureitem.h"

#include "data/values/kdhelper.h"
#include "platform/assignproperty.h"
#include "platform/viewclock.h"
#include "platform/viewtimer.h"

KDGestureItem::KDGestureItem(QQuickItem *parent)
    : QQuickItem(parent)
    , m_longPressTimer(new ViewTimer(this))
{
    // Presses of other buttons are not delivered to this item.
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(m_longPressTimer, &ViewTimer::timeout, this, &KDGestureItem::longPressTriggered);
}

void KDGestureItem::setLabel(const QString &label)
{
    assignProperty(this, m_label, label, &KDGestureItem::labelChanged);
}

void KDGestureItem::setMultiSelection(bool on)
{
    assignProperty(this, m_multiSelection, on, &KDGestureItem::multiSelectionChanged);
}

void KDGestureItem::setIndex(const QModelIndex &index)
{
    assignProperty(this, m_index, index, &KDGestureItem::indexChanged);
}

void KDGestureItem::setKeys(const QStringList &keys)
{
    assignProperty(this, m_keys, keys, &KDGestureItem::keysChanged);
}

void KDGestureItem::setMimeData(const QVariantMap &data)
{
    assignProperty(this, m_mimeData, data, &KDGestureItem::mimeDataChanged);
}

void KDGestureItem::setDragEnabled(bool on)
{
    assignProperty(this, m_dragEnabled, on, &KDGestureItem::dragEnabledChanged);
}

int KDGestureItem::scaled(double pixels)
{
    return int(pixels * KDHelper::pixelScaleFactor());
}

void KDGestureItem::longPressTriggered()
{
    // Stopping comes before the signal, so a handler that starts the timer again is not undone.
    m_longPressTimer->stop();
    emit longPressDetected();
}

void KDGestureItem::beginPress(QPoint position)
{
    m_longPressTimer->stop();
    m_pressPosition = position;
}

void KDGestureItem::startLongPressTimer()
{
    m_longPressTimer->start(LongPressMs);
}

void KDGestureItem::stopLongPressTimer()
{
    m_longPressTimer->stop();
}

void KDGestureItem::parkPress()
{
    // At a scale of 1.5 this is (-30, -30), outside the item's top left corner.
    m_pressPosition = QPoint(scaled(-20), scaled(-20));
}

bool KDGestureItem::takeReleaseIsClick()
{
    const qint64 now = ViewClock::elapsedMs();
    // Releases at 1000, 1300 and 1600 ms are a click and two double clicks, as each is measured
    // from the one just before. Call this once per release, because it stores the time.
    const bool click = !m_releasedBefore || now - m_lastRelease >= ClickIntervalMs;
    m_lastRelease = now;
    m_releasedBefore = true;
    return click;
}
