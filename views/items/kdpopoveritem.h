#pragma once

#include <QColor>
#include <QQuickItem>

// The background of a popover, drawn by the scene graph: a filled body and,
// when asked for, a handle on one side pointing at the anchor, outlined.
class KDPopOverItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // 1 top, 2 bottom, 3 left, 4 right.
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(bool showHandle READ showHandle WRITE setShowHandle NOTIFY showHandleChanged)

public:
    explicit KDPopOverItem(QQuickItem *parent = nullptr);

    static const QColor OutlineColor;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int direction() const { return m_direction; }
    void setDirection(int direction);
    bool showHandle() const { return m_showHandle; }
    void setShowHandle(bool show);

signals:
    void colorChanged();
    void directionChanged();
    void showHandleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QColor m_color = QColor(255, 255, 255, 240);
    int m_direction = 3;
    bool m_showHandle = false;
};
