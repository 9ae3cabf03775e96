#include "views/items/kdprogresspie.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

KDProgressPie::KDProgressPie(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void KDProgressPie::setPercentValue(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    emit percentValueChanged();
    update();
}

void KDProgressPie::setFillColor(const QColor &color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    emit fillColorChanged();
}

void KDProgressPie::setInset(qreal inset)
{
    if (qFuzzyCompare(inset, m_inset))
        return;
    m_inset = inset;
    emit insetChanged();
}

// A new size draws the slice anew, as the canvas did.
void KDProgressPie::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// A pie's angles count in sixteenths of a degree, counter-clockwise from
// three o'clock.
void KDProgressPie::paint(QPainter *painter)
{
    const qreal radius = width() / 2 - m_inset;
    const int percent = qBound(0, m_percent, 100);
    if (radius <= 0 || percent == 0)
        return;
    const QPointF centre(width() / 2, height() / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_fillColor);
    painter->drawPie(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 * 16,
                     -percent * 360 * 16 / 100);
}

// Runs on the render thread while the item's thread waits. The picture may
// share a texture atlas, so many slices draw in a few batches.
QSGNode *KDProgressPie::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels = (size() * ratio).toSize();
    if (pixels.isEmpty() || qBound(0, m_percent, 100) == 0) {
        delete oldNode;
        return nullptr;
    }
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.scale(ratio, ratio);
        paint(&painter);
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node)
        node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setRect(boundingRect());
    node->setFiltering(QSGTexture::Linear);
    return node;
}
