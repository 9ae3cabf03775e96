/*
 * Draws the popover background from the shapes ItemShapes computes. Property and size changes only
 * call update(); the scene graph then calls updatePaintNode(), which rebuilds the child nodes from
 * the current properties.
 */
#include "views/items/kdpopoveritem.h"

#include "platform/assignproperty.h"
#include "views/items/flatcolornodes.h"
#include "views/items/itemshapes.h"

#include <QSGGeometryNode>

const QColor KDPopOverItem::OutlineColor(QStringLiteral("#6c7784"));

KDPopOverItem::KDPopOverItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents, true);
}

void KDPopOverItem::setColor(const QColor &color)
{
    // Setting an equal colour still repaints and signals, unlike the other two setters.
    m_color = color;
    update();
    emit colorChanged();
}

void KDPopOverItem::setDirection(int direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    update();
    emit directionChanged();
}

void KDPopOverItem::setShowHandle(bool show)
{
    if (assignProperty(this, m_showHandle, show, &KDPopOverItem::showHandleChanged))
        update();
}

void KDPopOverItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The shapes are in item coordinates, so a mere move needs no new nodes.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *KDPopOverItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The root node is kept between frames; only its children are replaced.
    QSGNode *node = oldNode ? oldNode : new QSGNode;
    FlatColorNodes::clearChildren(node);
    const PopOverShape shape = ItemShapes::popOver(width(), height(), m_direction, m_showHandle);
    if (!shape.handle.isEmpty())
        node->appendChildNode(FlatColorNodes::triangle(shape.handle, m_color));
    if (!shape.body.isNull())
        node->appendChildNode(FlatColorNodes::rectangle(shape.body, m_color));
    // The cover lies over the body, so a translucent colour comes out denser inside than on the
    // one-pixel rim.
    if (!shape.cover.isNull())
        node->appendChildNode(FlatColorNodes::rectangle(shape.cover, m_color));
    // The outline is appended last so that it draws over the fills.
    if (!shape.outline.isEmpty())
        node->appendChildNode(FlatColorNodes::lineStrip(shape.outline, OutlineColor, 1));
    return node;
}
