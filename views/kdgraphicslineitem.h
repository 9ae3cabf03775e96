#pragma once

#include <QQuickItem>

// The connector line between two nodes of a diagram; its box runs from the
// start point (x, y) by width and height, which are negative for a line
// drawn to the left or upwards. Not built yet: it draws nothing.
class KDGraphicsLineItem : public QQuickItem
{
    Q_OBJECT
    // 0 mind-map connector, 1 work-breakdown connector from the root to a
    // first-level node, 2 work-breakdown connector to a deeper node.
    Q_PROPERTY(int lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)

public:
    explicit KDGraphicsLineItem(QQuickItem *parent = nullptr);

    int lineStyle() const { return m_lineStyle; }
    void setLineStyle(int style);

signals:
    void lineStyleChanged();

private:
    int m_lineStyle = 0;
};
