#pragma once

#include <QColor>
#include <QQuickItem>

// A completion percentage as a pie slice growing clockwise from twelve
// o'clock, centred in the item, of radius width / 2 - inset. It is drawn
// with the frame that first shows it: a canvas paints only once its scene
// graph is ready, one or two frames after the item came into view. The
// slice is a small picture the scene graph keeps with the others it
// batches. Only a new percentage or size paints it again; a colour or an
// inset shows with the next paint.
class KDProgressPie : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int percentValue READ percentValue WRITE setPercentValue NOTIFY percentValueChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY insetChanged)

public:
    explicit KDProgressPie(QQuickItem *parent = nullptr);

    int percentValue() const { return m_percent; }
    void setPercentValue(int percent);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    qreal inset() const { return m_inset; }
    void setInset(qreal inset);

    // The slice over the item's box, in item coordinates.
    virtual void paint(QPainter *painter);

signals:
    void percentValueChanged();
    void fillColorChanged();
    void insetChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    int m_percent = 0;
    QColor m_fillColor = QColor(Qt::white);
    qreal m_inset = 0;
};
