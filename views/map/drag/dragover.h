#pragma once

#include <QPoint>
#include <QPointer>

class QQuickItem;

// A drag over the task area: where the pointer started and is now, the
// item a list row's drag shows, the node a map drag started from and the
// node that shows the drop marker. Items are held weakly: a rebuild or a
// collapse in mid-drag deletes the nodes they point to.
class DragOver
{
public:
    QPoint start() const { return m_start; }
    QPoint current() const { return m_current; }
    QQuickItem *dragged() const;
    QQuickItem *source() const;
    QQuickItem *target() const;

    // The pointer is at at, where the drag of dragged (may be null) starts.
    void begin(QPoint at, QQuickItem *dragged);
    void moveTo(QPoint at) { m_current = at; }
    void setSource(QQuickItem *source);
    void setTarget(QQuickItem *target);
    // No drag over the area any more; the start point stays.
    void end();

private:
    QPoint m_start;
    QPoint m_current;
    QPointer<QQuickItem> m_dragged;
    QPointer<QQuickItem> m_source;
    QPointer<QQuickItem> m_target;
};
