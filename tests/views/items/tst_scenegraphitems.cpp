// The popover background and connector line: property signal rules and the
// nodes each repaint leaves under the item, checked without a renderer.

#include "tests/app/appfixture.h"
#include "data/values/kdhelper.h"
#include "views/items/itemshapes.h"
#include "views/items/kdpopoveritem.h"
#include "views/kdgraphicslineitem.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {
template <typename Item>
struct Painted : Item
{
    QSGNode *repaint(QSGNode *old) { return Item::updatePaintNode(old, nullptr); }
};

struct NodeView
{
    QVector<QPointF> points;
    QColor color;
    unsigned int mode = 0;
    float lineWidth = 0;
    bool owning = false;
};

QList<NodeView> childNodes(QSGNode *node)
{
    QList<NodeView> views;
    for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
        auto *geometryNode = static_cast<QSGGeometryNode *>(child);
        NodeView view;
        const QSGGeometry *geometry = geometryNode->geometry();
        for (int i = 0; i < geometry->vertexCount(); ++i)
            view.points << QPointF(geometry->vertexDataAsPoint2D()[i].x, geometry->vertexDataAsPoint2D()[i].y);
        view.color = static_cast<QSGFlatColorMaterial *>(geometryNode->material())->color();
        view.mode = geometry->drawingMode();
        view.lineWidth = geometry->lineWidth();
        view.owning = geometryNode->flags().testFlag(QSGNode::OwnsGeometry)
            && geometryNode->flags().testFlag(QSGNode::OwnsMaterial);
        views << view;
    }
    return views;
}

QVector<QPointF> rectPoints(const QRectF &rect)
{
    return {rect.topLeft(), rect.bottomLeft(), rect.topRight(), rect.bottomRight()};
}
}

class TestSceneGraphItems : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QSettings("kandrovell", "TollibarMe").clear(); }

    void popOverSignalRules()
    {
        KDPopOverItem item;
        QCOMPARE(item.color(), QColor(255, 255, 255, 240));
        QCOMPARE(item.direction(), 3);
        QVERIFY(!item.showHandle());
        QVERIFY(item.flags().testFlag(QQuickItem::ItemHasContents));
        SignalLog log(&item);
        item.setColor(item.color());
        item.setDirection(3);
        item.setShowHandle(false);
        QCOMPARE(log.names, QStringList{"colorChanged"});
        item.setDirection(4);
        item.setShowHandle(true);
        item.setShowHandle(true);
        QCOMPARE(log.names, (QStringList{"colorChanged", "directionChanged", "showHandleChanged"}));
    }

    void lineSignalRules()
    {
        KDGraphicsLineItem item;
        QCOMPARE(item.color(), QColor(Qt::black));
        QCOMPARE(item.lineStyle(), 0);
        SignalLog log(&item);
        item.setColor(Qt::black);
        item.setLineStyle(0);
        QCOMPARE(log.names, (QStringList{"colorChanged", "lineStyleChanged"}));
    }

    void popOverWithoutHandleIsTwoRectangles()
    {
        Painted<KDPopOverItem> item;
        item.setSize(QSizeF(200, 100));
        item.setColor(Qt::black);
        std::unique_ptr<QSGNode> node(item.repaint(nullptr));
        const QList<NodeView> nodes = childNodes(node.get());
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes.at(0).points, rectPoints(QRectF(1, 1, 198, 98)));
        QCOMPARE(nodes.at(1).points, rectPoints(QRectF(0, 0, 200, 100)));
        for (const NodeView &view : nodes) {
            QCOMPARE(view.color, QColor(Qt::black));
            QVERIFY(view.owning);
        }
    }

    void popOverWithHandleIsFilledAndOutlined()
    {
        Painted<KDPopOverItem> item;
        item.setSize(QSizeF(200, 100));
        item.setShowHandle(true);
        item.setDirection(4);
        std::unique_ptr<QSGNode> node(item.repaint(nullptr));
        const QList<NodeView> nodes = childNodes(node.get());
        QCOMPARE(nodes.size(), 3);
        const PopOverShape shape = ItemShapes::popOver(200, 100, 4, true);
        QCOMPARE(nodes.at(0).points, shape.handle);
        QCOMPARE(nodes.at(0).mode, unsigned(QSGGeometry::DrawTriangleStrip));
        QCOMPARE(nodes.at(0).color, QColor(255, 255, 255, 240));
        QCOMPARE(nodes.at(1).points, rectPoints(shape.body));
        QCOMPARE(nodes.at(2).points, shape.outline);
        QCOMPARE(nodes.at(2).mode, unsigned(QSGGeometry::DrawLineStrip));
        QCOMPARE(nodes.at(2).color, QColor("#6c7784"));
        QCOMPARE(nodes.at(2).lineWidth, 1.0f);
    }

    void eachRepaintReplacesTheSegments()
    {
        Painted<KDGraphicsLineItem> item;
        item.setColor(QColor("#444444"));
        item.setSize(QSizeF(100, 50));
        std::unique_ptr<QSGNode> node(item.repaint(nullptr));
        QCOMPARE(childNodes(node.get()).size(), 3);
        item.setSize(QSizeF(100, 0));
        QCOMPARE(item.repaint(node.get()), node.get());
        QCOMPARE(childNodes(node.get()).size(), 1);
        item.setLineStyle(2);
        item.setSize(QSizeF(60, 40));
        item.repaint(node.get());
        const QList<NodeView> nodes = childNodes(node.get());
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes.at(0).points, (QVector<QPointF>{{0, 0}, {0, 40}}));
        QCOMPARE(nodes.at(1).points, (QVector<QPointF>{{0, 40}, {60, 40}}));
        for (const NodeView &view : nodes) {
            QCOMPARE(view.mode, unsigned(QSGGeometry::DrawLineStrip));
            QCOMPARE(view.color, QColor("#444444"));
            QCOMPARE(view.lineWidth, 1.0f);
            QVERIFY(view.owning);
        }
    }

    void lineWidthIsTheInterfaceScale()
    {
        QSettings settings("kandrovell", "TollibarMe");
        settings.setValue("appUIScaleFactorSource", 1);
        settings.setValue("appUIScaleFactor", 1);
        settings.sync();
        KDHelper::refreshPixelScaleFactor();
        Painted<KDGraphicsLineItem> item;
        item.setSize(QSizeF(100, 50));
        std::unique_ptr<QSGNode> node(item.repaint(nullptr));
        QCOMPARE(childNodes(node.get()).first().lineWidth, 1.5f);
    }

    void aGivenLineWidthOutlastsResizes()
    {
        QSettings settings("kandrovell", "TollibarMe");
        settings.setValue("appUIScaleFactorSource", 1);
        settings.setValue("appUIScaleFactor", 1);
        settings.sync();
        KDHelper::refreshPixelScaleFactor();
        Painted<KDGraphicsLineItem> item;
        item.setLineWidth(2);
        item.setSize(QSizeF(100, 50));
        std::unique_ptr<QSGNode> node(item.repaint(nullptr));
        QCOMPARE(childNodes(node.get()).first().lineWidth, 2.0f);
        item.setSize(QSizeF(80, 30));
        item.repaint(node.get());
        QCOMPARE(childNodes(node.get()).first().lineWidth, 2.0f);
    }
};

QTEST_MAIN(TestSceneGraphItems)
#include "tst_scenegraphitems.moc"
