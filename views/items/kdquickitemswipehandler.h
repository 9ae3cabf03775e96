#pragma once

#include "views/items/kdgestureitem.h"

// Horizontal swipes over a panel: watches the mouse events of the items
// inside it without ever taking them away. It stores the drag properties
// like the row drag item but does not act on them.
class KDQuickItemSwipeHandler : public KDGestureItem
{
    Q_OBJECT
    Q_PROPERTY(int swipeThreshold READ swipeThreshold WRITE setSwipeThreshold NOTIFY swipeThresholdChanged)

public:
    explicit KDQuickItemSwipeHandler(QQuickItem *parent = nullptr);

    int swipeThreshold() const { return m_swipeThreshold; }
    void setSwipeThreshold(int threshold);

    // Runs for every move over a child; the event always stays the child's.
    bool grabMouse(QQuickItem *item, QMouseEvent *event);

signals:
    void swipeThresholdChanged();
    void swipeLeftDetected();
    void swipeRightDetected();
    void pressed(int modifiers);

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_swipeThreshold;
};
