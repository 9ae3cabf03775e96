#pragma once

#include <QColor>
#include <QQuickItem>

// The connector line between two nodes of a diagram, drawn by the scene
// graph across its box from the top-left to the bottom-right corner; the box
// runs from the start point (x, y) by width and height, which are negative
// for a line drawn to the left or upwards.
class KDGraphicsLineItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // 0 mind-map connector (horizontal, vertical, horizontal), 1 work-breakdown
    // connector from the root to a first-level node (vertical, horizontal,
    // vertical), 2 work-breakdown connector to a deeper node (vertical, then
    // horizontal).
    Q_PROPERTY(int lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)

public:
    explicit KDGraphicsLineItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int lineStyle() const { return m_lineStyle; }
    void setLineStyle(int style);
    // A width its maker read once for many lines; without one the item
    // reads the interface scale at every resize.
    void setLineWidth(float width);

signals:
    void colorChanged();
    void lineStyleChanged();

protected:
    // Colour and style show at the next repaint, which every resize brings.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QColor m_color = QColor(Qt::black);
    int m_lineStyle = 0;
    float m_lineWidth = 1;
    bool m_lineWidthGiven = false;
};
