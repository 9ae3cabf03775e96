/*
 * Turns points and rectangles into scene graph nodes of one colour. Each maker fills a geometry
 * and passes it to nodeFor(), which adds the material and gives the node both. A returned node has
 * no parent yet, so the caller has to append it to one or delete it.
 */
#include "views/items/flatcolornodes.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>

namespace {
QSGGeometryNode *nodeFor(QSGGeometry *geometry, const QColor &color)
{
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    // Without blending, a translucent colour would not mix with what lies behind it.
    material->setFlag(QSGMaterial::Blending, true);
    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    // Deleting the node frees both parts because of these flags; without them each repaint would
    // leak.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

QSGGeometry *pointGeometry(const QVector<QPointF> &points, unsigned int drawingMode)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), points.size());
    geometry->setDrawingMode(drawingMode);
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < points.size(); ++i)
        vertices[i].set(float(points.at(i).x()), float(points.at(i).y()));
    return geometry;
}
}

QSGGeometryNode *FlatColorNodes::rectangle(const QRectF &rect, const QColor &color)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
    QSGGeometry::updateRectGeometry(geometry, rect);
    return nodeFor(geometry, color);
}

QSGGeometryNode *FlatColorNodes::triangle(const QVector<QPointF> &points, const QColor &color)
{
    // Three points make one triangle; in a strip, a fourth would add a second one on the last two.
    return nodeFor(pointGeometry(points, QSGGeometry::DrawTriangleStrip), color);
}

QSGGeometryNode *FlatColorNodes::lineStrip(const QVector<QPointF> &points, const QColor &color, float lineWidth)
{
    QSGGeometry *geometry = pointGeometry(points, QSGGeometry::DrawLineStrip);
    geometry->setLineWidth(lineWidth);
    return nodeFor(geometry, color);
}

void FlatColorNodes::clearChildren(QSGNode *parent)
{
    // Each pass asks for the first child anew because removal changes the list. The parent itself
    // stays.
    while (QSGNode *child = parent->firstChild()) {
        parent->removeChildNode(child);
        delete child;
    }
}
