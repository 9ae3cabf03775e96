#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointF>
#include <QVariantMap>
#include <memory>

class QQuickItem;

// Pointer events that no test function of Qt Quick Test sends: drags from
// another program (chosen formats with their text, no source item) and
// wheel turns with a pixel delta. Positions are in the item's own
// coordinates; the events go to the item's window, so they reach whatever
// lies there. Each drag call answers whether the window accepted it.
class PointerEventSender : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A new drag carrying each format of the map with its value as text.
    Q_INVOKABLE bool dragEnter(QObject *item, double x, double y, const QVariantMap &formats);
    Q_INVOKABLE bool dragMove(QObject *item, double x, double y);
    Q_INVOKABLE void dragLeave(QObject *item);
    Q_INVOKABLE bool drop(QObject *item, double x, double y);
    // The proposed action of the last accepted drag event (Qt.MoveAction ...).
    Q_INVOKABLE int lastAction() const { return m_lastAction; }
    Q_INVOKABLE void wheel(QObject *item, double x, double y, int pixelX, int pixelY);
    // A trackpad gesture step as the platform reports it: type is a
    // Qt::NativeGestureType (Qt.ZoomNativeGesture ...), value its real value.
    Q_INVOKABLE void nativeGesture(QObject *item, double x, double y, int type, double value);

    // The same for C++ tests: a whole drag from entry to drop at one point.
    bool dragAndDrop(QQuickItem *item, QPointF at, const QVariantMap &formats);

private:
    bool send(QObject *item, int type, double x, double y);

    std::unique_ptr<QMimeData> m_data;
    int m_lastAction = 0;
};
