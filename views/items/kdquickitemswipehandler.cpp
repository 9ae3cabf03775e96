#include "views/items/kdquickitemswipehandler.h"

#include "platform/assignproperty.h"
#include "views/items/gesturerules.h"
#include "views/viewclock.h"
#include "views/viewtimer.h"

#include <QMouseEvent>

namespace {
// How far from the press height a move may stray and still be a swipe.
constexpr double SwipeBand = 12;
}

KDQuickItemSwipeHandler::KDQuickItemSwipeHandler(QQuickItem *parent)
    : QQuickItem(parent)
    , m_swipeThreshold(GestureRules::scaled(20))
    , m_lastRelease(ViewClock::elapsedMs())
    , m_longPressTimer(new ViewTimer(this))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
    connect(m_longPressTimer, &ViewTimer::timeout, this, &KDQuickItemSwipeHandler::longPressTriggered);
}

void KDQuickItemSwipeHandler::setSwipeThreshold(int threshold)
{
    assignProperty(this, m_swipeThreshold, threshold, &KDQuickItemSwipeHandler::swipeThresholdChanged);
}

void KDQuickItemSwipeHandler::setLabel(const QString &label)
{
    assignProperty(this, m_label, label, &KDQuickItemSwipeHandler::labelChanged);
}

void KDQuickItemSwipeHandler::setMultiSelection(bool on)
{
    assignProperty(this, m_multiSelection, on, &KDQuickItemSwipeHandler::multiSelectionChanged);
}

void KDQuickItemSwipeHandler::setIndex(const QModelIndex &index)
{
    assignProperty(this, m_index, index, &KDQuickItemSwipeHandler::indexChanged);
}

void KDQuickItemSwipeHandler::setKeys(const QStringList &keys)
{
    assignProperty(this, m_keys, keys, &KDQuickItemSwipeHandler::keysChanged);
}

void KDQuickItemSwipeHandler::setMimeData(const QVariantMap &data)
{
    assignProperty(this, m_mimeData, data, &KDQuickItemSwipeHandler::mimeDataChanged);
}

void KDQuickItemSwipeHandler::setDragEnabled(bool on)
{
    assignProperty(this, m_dragEnabled, on, &KDQuickItemSwipeHandler::dragEnabledChanged);
}

bool KDQuickItemSwipeHandler::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        mousePressEvent(static_cast<QMouseEvent *>(event));
    else if (event->type() == QEvent::MouseMove)
        grabMouse(item, static_cast<QMouseEvent *>(event));
    return false;
}

void KDQuickItemSwipeHandler::mousePressEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    QQuickItem::mousePressEvent(event);
    m_pressPosition = event->pos();
    emit pressed(int(event->modifiers()));
    event->accept();
    m_longPressTimer->start(GestureRules::LongPressMs);
}

bool KDQuickItemSwipeHandler::grabMouse(QQuickItem *item, QMouseEvent *event)
{
    Q_UNUSED(item)
    const double band = SwipeBand * KDHelper::pixelScaleFactor();
    const int y = event->pos().y();
    if (y < m_pressPosition.y() - band || y > m_pressPosition.y() + band)
        return false;
    const int x = event->pos().x();
    if (x < m_pressPosition.x() - m_swipeThreshold)
        emit swipeLeftDetected();
    if (x > m_pressPosition.x() + m_swipeThreshold)
        emit swipeRightDetected();
    return false;
}

void KDQuickItemSwipeHandler::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_longPressTimer->stop();
}

void KDQuickItemSwipeHandler::longPressTriggered()
{
    m_longPressTimer->stop();
    emit longPressDetected();
}

void KDQuickItemSwipeHandler::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    emit longPressReleased();
    m_pressPosition = GestureRules::parkedPressPosition();
    const qint64 now = ViewClock::elapsedMs();
    if (GestureRules::isSingleClick(m_lastRelease, now)) {
        QQuickItem::mouseReleaseEvent(event);
        emit clicked(int(event->modifiers()));
    } else {
        emit doubleClicked(int(event->modifiers()));
    }
    m_lastRelease = now;
}
