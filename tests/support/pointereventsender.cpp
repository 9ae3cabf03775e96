/*
 * Builds drag, wheel and gesture events by hand and delivers them synchronously to the window of
 * the given item. A drag is a sequence on shared data: dragEnter() makes the mime data, dragMove()
 * and drop() pass the same data through send(), and drop() or dragLeave() discards it. An object
 * that is not an item in a window gets no event.
 */
#include "tests/support/pointereventsender.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QNativeGestureEvent>
#include <QTest>
#include <QWheelEvent>

namespace {
const Qt::DropActions kOffered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

bool PointerEventSender::dragEnter(QObject *item, double x, double y, const QVariantMap &formats)
{
    // Drag events hold only a pointer to the data, so it is owned here and lives from one call to
    // the next. A new entry replaces the data of a drag that never ended.
    m_data = std::make_unique<QMimeData>();
    for (auto it = formats.cbegin(); it != formats.cend(); ++it)
        m_data->setData(it.key(), it.value().toString().toUtf8());
    return send(item, QEvent::DragEnter, x, y);
}

bool PointerEventSender::dragMove(QObject *item, double x, double y)
{
    return send(item, QEvent::DragMove, x, y);
}

void PointerEventSender::dragLeave(QObject *item)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    if (!quickItem || !quickItem->window())
        return;
    QDragLeaveEvent leave;
    QGuiApplication::sendEvent(quickItem->window(), &leave);
    m_data.reset();
}

bool PointerEventSender::drop(QObject *item, double x, double y)
{
    // The data goes whether or not the window accepted the drop, so a second drop() without a new
    // dragEnter() returns false.
    const bool accepted = send(item, QEvent::Drop, x, y);
    m_data.reset();
    return accepted;
}

bool PointerEventSender::dragAndDrop(QQuickItem *item, QPointF at, const QVariantMap &formats)
{
    // The chain stops at the first refusal: if the entry is not accepted, neither a move nor a
    // drop is sent.
    return dragEnter(item, at.x(), at.y(), formats) && dragMove(item, at.x(), at.y()) && drop(item, at.x(), at.y());
}

bool PointerEventSender::send(QObject *item, int type, double x, double y)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    // Without data no drag is under way. Nothing is sent then, and the last action keeps its
    // value.
    if (!quickItem || !quickItem->window() || !m_data)
        return false;
    // Rounded once for all three kinds of event, so they hit the same whole pixel: a scene
    // position of 15.7 becomes 16.
    const QPoint at = quickItem->mapToScene(QPointF(x, y)).toPoint();
    bool accepted = false;
    if (type == QEvent::Drop) {
        QDropEvent event(at, kOffered, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(quickItem->window(), &event);
        accepted = event.isAccepted();
        // A refused event sets the action to 0, which is Qt::IgnoreAction, so an action accepted
        // earlier does not linger.
        m_lastAction = accepted ? int(event.dropAction()) : 0;
    } else if (type == QEvent::DragEnter) {
        QDragEnterEvent event(at, kOffered, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(quickItem->window(), &event);
        accepted = event.isAccepted();
        m_lastAction = accepted ? int(event.dropAction()) : 0;
    } else {
        QDragMoveEvent event(at, kOffered, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(quickItem->window(), &event);
        accepted = event.isAccepted();
        m_lastAction = accepted ? int(event.dropAction()) : 0;
    }
    return accepted;
}

void PointerEventSender::wheel(QObject *item, double x, double y, int pixelX, int pixelY)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    if (!quickItem || !quickItem->window())
        return;
    // The scene position keeps its fraction; only the global one is rounded. A pixelY of 120 is
    // also sent as an angle of 120, one notch of a common mouse wheel.
    const QPointF at = quickItem->mapToScene(QPointF(x, y));
    // The angle follows the pixels, as a touchpad reports both.
    QWheelEvent event(at, quickItem->window()->mapToGlobal(at.toPoint()), QPoint(pixelX, pixelY),
                      QPoint(pixelX, pixelY), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(quickItem->window(), &event);
}

void PointerEventSender::nativeGesture(QObject *item, double x, double y, int type, double value)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    if (!quickItem || !quickItem->window())
        return;
    // Made at the first gesture and kept for the rest of the process, so each gesture comes from
    // the same device.
    static QTouchDevice *const trackpad = QTest::createTouchDevice(QTouchDevice::TouchPad);
    const QPointF at = quickItem->mapToScene(QPointF(x, y));
    // The window itself receives the event, so its local position and its window position are the
    // same point.
    QNativeGestureEvent event(Qt::NativeGestureType(type), trackpad, at, at,
                              quickItem->window()->mapToGlobal(at.toPoint()), value, 0, 0);
    QGuiApplication::sendEvent(quickItem->window(), &event);
}
