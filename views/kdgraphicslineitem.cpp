/*
 * Rebuilds the connector's line nodes from size, style, colour and width at each repaint. A new
 * width or size asks for that repaint, while the colour and style setters only store and signal.
 */
#include "views/kdgraphicslineitem.h"

#include "data/values/kdhelper.h"
#include "views/items/flatcolornodes.h"
#include "views/items/itemshapes.h"

#include <QSGGeometryNode>

KDGraphicsLineItem::KDGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents, true);
}

void KDGraphicsLineItem::setColor(const QColor &color)
{
    m_color = color;
    emit colorChanged();
}

void KDGraphicsLineItem::setLineStyle(int style)
{
    m_lineStyle = style;
    emit lineStyleChanged();
}

void KDGraphicsLineItem::setLineWidth(float width)
{
    m_lineWidth = width;
    // From now on a resize keeps this width instead of reading the scale.
    m_lineWidthGiven = true;
    update();
}

void KDGraphicsLineItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The segments are in item coordinates, so a mere move leaves them valid.
    if (newGeometry.size() == oldGeometry.size())
        return;
    // Read here: the repaint runs on the render thread.
    if (!m_lineWidthGiven)
        m_lineWidth = float(KDHelper::pixelScaleFactor());
    update();
}

QSGNode *KDGraphicsLineItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *node = oldNode ? oldNode : new QSGNode;
    // The node is reused, so the old segments must go before the new ones are added.
    FlatColorNodes::clearChildren(node);
    for (const QLineF &segment : ItemShapes::connector(width(), height(), m_lineStyle))
        node->appendChildNode(FlatColorNodes::lineStrip({segment.p1(), segment.p2()}, m_color, m_lineWidth));
    return node;
}
