/*
 * Recognises swipes by watching the mouse events of its children, and clicks and long presses from
 * events it receives itself. A press on a child runs through mousePressEvent() too, which sets the
 * position that grabMouse() measures later moves against.
 */
#include "views/items/kdquickitemswipehandler.h"

#include "data/values/kdhelper.h"
#include "platform/assignproperty.h"

#include <QMouseEvent>

namespace {
// How far from the press height a move may stray and still be a swipe.
constexpr double SwipeBand = 12;
}

KDQuickItemSwipeHandler::KDQuickItemSwipeHandler(QQuickItem *parent)
    : KDGestureItem(parent)
    , m_swipeThreshold(scaled(20))
{
    // childMouseEventFilter() is called only with this set.
    setFiltersChildMouseEvents(true);
}

void KDQuickItemSwipeHandler::setSwipeThreshold(int threshold)
{
    assignProperty(this, m_swipeThreshold, threshold, &KDQuickItemSwipeHandler::swipeThresholdChanged);
}

bool KDQuickItemSwipeHandler::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        mousePressEvent(static_cast<QMouseEvent *>(event));
    else if (event->type() == QEvent::MouseMove)
        grabMouse(item, static_cast<QMouseEvent *>(event));
    // False leaves the event to the child, so it still gets its presses and moves.
    return false;
}

void KDQuickItemSwipeHandler::mousePressEvent(QMouseEvent *event)
{
    stopLongPressTimer();
    QQuickItem::mousePressEvent(event);
    beginPress(event->pos());
    emit pressed(int(event->modifiers()));
    // The base class ignores the press, so it has to be accepted after that call for the moves and
    // the release to follow.
    event->accept();
    startLongPressTimer();
}

bool KDQuickItemSwipeHandler::grabMouse(QQuickItem *item, QMouseEvent *event)
{
    Q_UNUSED(item)
    const double band = SwipeBand * KDHelper::pixelScaleFactor();
    const int y = event->pos().y();
    // At scale 1 a parked press allows only heights from -32 to -8, so moves inside the item
    // report no swipe.
    if (y < m_pressPosition.y() - band || y > m_pressPosition.y() + band)
        return false;
    const int x = event->pos().x();
    // With a threshold of 20 and a press at x 100, 79 is a swipe left and 80 is not. Each further
    // move beyond the threshold signals again.
    if (x < m_pressPosition.x() - m_swipeThreshold)
        emit swipeLeftDetected();
    if (x > m_pressPosition.x() + m_swipeThreshold)
        emit swipeRightDetected();
    return false;
}

void KDQuickItemSwipeHandler::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    stopLongPressTimer();
}

void KDQuickItemSwipeHandler::mouseReleaseEvent(QMouseEvent *event)
{
    stopLongPressTimer();
    // Sent on every release, whether or not the long press was reached.
    emit longPressReleased();
    parkPress();
    if (takeReleaseIsClick()) {
        QQuickItem::mouseReleaseEvent(event);
        emit clicked(int(event->modifiers()));
    } else {
        emit doubleClicked(int(event->modifiers()));
    }
}
