#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QSGGeometryNode;
class QSGNode;

// Scene-graph nodes in one flat colour; each owns its geometry and material.
class FlatColorNodes
{
public:
    FlatColorNodes() = delete;

    static QSGGeometryNode *rectangle(const QRectF &rect, const QColor &color);
    static QSGGeometryNode *triangle(const QVector<QPointF> &points, const QColor &color);
    static QSGGeometryNode *lineStrip(const QVector<QPointF> &points, const QColor &color, float lineWidth);
    // Deletes the nodes a previous repaint hung under parent.
    static void clearChildren(QSGNode *parent);
};
