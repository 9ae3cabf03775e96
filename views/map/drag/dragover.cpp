/*
 * Holds the two points and three items of a drag as plain state; each item getter gives null once
 * its item is deleted.
 */
#include "views/map/drag/dragover.h"

#include <QQuickItem>

QQuickItem *DragOver::dragged() const
{
    return m_dragged.data();
}

QQuickItem *DragOver::source() const
{
    return m_source.data();
}

QQuickItem *DragOver::target() const
{
    return m_target.data();
}

void DragOver::begin(QPoint at, QQuickItem *dragged)
{
    m_start = m_current = at;
    m_dragged = dragged;
}

void DragOver::setSource(QQuickItem *source)
{
    m_source = source;
}

void DragOver::setTarget(QQuickItem *target)
{
    m_target = target;
}

void DragOver::end()
{
    // The source stays too, until setSource() replaces it.
    m_target = nullptr;
    m_current = QPoint();
    m_dragged = nullptr;
}
