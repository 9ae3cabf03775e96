/*
 * Turns the mouse events of one item into press, move, click and long-press signals, and a
 * left-button move that goes far enough into a platform drag. A press records its position and
 * starts the long-press timer; moves stop that timer and are measured from the recorded position;
 * the release tells click from double click. While a drag runs, m_inDrag keeps further moves from
 * starting another.
 */
#include "views/items/kdquickitemviewdrag.h"

#include "platform/assignproperty.h"
#include "views/items/dragstarter.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

KDQuickItemViewDrag::KDQuickItemViewDrag(QQuickItem *parent)
    : KDGestureItem(parent)
{
}

void KDQuickItemViewDrag::setInSwipeAction(bool on)
{
    assignProperty(this, m_inSwipeAction, on, &KDQuickItemViewDrag::inSwipeActionChanged);
}

bool KDQuickItemViewDrag::event(QEvent *event)
{
    // Returning true here keeps the press from QQuickItem::event(), which would call
    // mousePressEvent() a second time.
    if (event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QQuickItem::event(event);
}

void KDQuickItemViewDrag::mousePressEvent(QMouseEvent *event)
{
    beginPress(event->pos());
    emit pressDetected(int(event->modifiers()), event->pos().x(), event->pos().y());
    event->accept();
    startLongPressTimer();
}

bool KDQuickItemViewDrag::mayStartDrag(QMouseEvent *event) const
{
    // A move event carries the held buttons in buttons(); its button() is always NoButton. A
    // recorded x of 0 or less counts as no press to drag from.
    if (m_inSwipeAction || !dragEnabled() || !(event->buttons() & Qt::LeftButton) || m_inDrag
        || m_pressPosition.x() <= 0)
        return false;
    const QPoint moved = event->pos() - m_pressPosition;
    // Each axis is tested alone: a move by (10, 0) starts a drag, one by (9, 9) does not.
    return qAbs(moved.x()) >= DragDistance || qAbs(moved.y()) >= DragDistance;
}

void KDQuickItemViewDrag::mouseMoveEvent(QMouseEvent *event)
{
    stopLongPressTimer();
    emit positionChangeDetected(int(event->modifiers()), event->pos().x(), event->pos().y());
    if (!mayStartDrag(event))
        return;
    runDrag();
    event->accept();
}

// The document fills mimeData while needsMimeDataForDrag is emitted; the
// drag carries what it holds then and offers moving only.
void KDQuickItemViewDrag::runDrag()
{
    // Must come before mimeData() is read below, or the drag would carry the data from before the
    // signal.
    emit needsMimeDataForDrag();
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeDataFromMap(mimeData()));
    drag->setPixmap(composeDragIconForLabel(label(), multiSelection() ? 2 : 1));
    drag->setHotSpot(QPoint(scaled(-20), scaled(-10)));
    // Set before processEvents() and exec(), since both can deliver more mouse moves and
    // mayStartDrag() must refuse them.
    m_inDrag = true;
    emit dragStarted();
    QCoreApplication::processEvents();
    const Qt::DropAction action = DragStarter::instance()->exec(drag, Qt::MoveAction);
    drag->deleteLater();
    m_inDrag = false;
    parkPress();
    emit dragFinished(int(action));
}

void KDQuickItemViewDrag::mouseReleaseEvent(QMouseEvent *event)
{
    stopLongPressTimer();
    emit longPressReleased();
    // The release that ends a swipe is neither click nor double click, though longPressReleased
    // has already gone out.
    if (m_inSwipeAction) {
        event->ignore();
        return;
    }
    parkPress();
    if (takeReleaseIsClick())
        emit clicked(int(event->modifiers()));
    else
        emit doubleClicked(int(event->modifiers()));
    event->accept();
}

QMimeData *KDQuickItemViewDrag::mimeDataFromMap(const QVariantMap &data)
{
    auto *mime = new QMimeData;
    // A value with no text form, such as a list, gives an entry with empty data.
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        mime->setData(it.key(), it.value().toString().toUtf8());
    return mime;
}
