// The popover background and connector line: property signal rules and the
// nodes each repaint leaves under the item, checked without a renderer; the
// progress pie's slice as it paints, and when it paints in a window.

#include "tests/app/appfixture.h"
#include "data/values/kdhelper.h"
#include "views/items/itemshapes.h"
#include "views/items/kdpopoveritem.h"
#include "views/items/kdprogresspie.h"
#include "views/kdgraphicslineitem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {
// updatePaintNode() is protected in QQuickItem; deriving from the item makes it callable without a
// window or render thread. The second argument is null, so this suits only items that do not read
// their UpdatePaintNodeData.
template <typename Item>
struct Painted : Item
{
    QSGNode *repaint(QSGNode *old) { return Item::updatePaintNode(old, nullptr); }
};

// Holds copies of a node's values, so a view stays usable after a repaint has replaced the node it
// was read from.
struct NodeView
{
    QVector<QPointF> points;
    QColor color;
    unsigned int mode = 0;
    float lineWidth = 0;
    // True only if the node owns both its geometry and its material. Without both flags, deleting
    // the node would not free them.
    bool owning = false;
};

// The casts are unchecked: each child must be a geometry node with 2D points and a flat colour
// material. The list keeps the child order, which is also the order the tests index by.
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
    // The corner order of a triangle strip, not a walk around the rectangle; the points are
    // compared in sequence, so the order matters.
    return {rect.topLeft(), rect.bottomLeft(), rect.topRight(), rect.bottomRight()};
}

// What the pie of that size, percentage and inset paints, in black, on a
// transparent image.
QImage pieImage(QSizeF size, int percent, qreal inset)
{
    KDProgressPie pie;
    pie.setSize(size);
    pie.setPercentValue(percent);
    pie.setInset(inset);
    pie.setFillColor(Qt::black);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before the pie paints; blank() relies on
    // this.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    pie.paint(&painter);
    return image;
}

// Not the opposite of blank(): a pixel only partly covered, say with alpha 128, is neither. Test
// points therefore have to keep clear of the slice's edges.
bool painted(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 250;
}

bool blank(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) < 5;
}

// Counts its paints.
struct CountingPie : KDProgressPie
{
    int paints = 0;
    void paint(QPainter *painter) override
    {
        ++paints;
        KDProgressPie::paint(painter);
    }
};
}

// Most of these tests call the item's painting directly and look at the result. The settings are
// the only thing cleaned up between them, as the scale tests write there.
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
        // Qt calls updatePaintNode() only for items with this flag; without it the popover would
        // never be drawn.
        QVERIFY(item.flags().testFlag(QQuickItem::ItemHasContents));
        SignalLog log(&item);
        item.setColor(item.color());
        item.setDirection(3);
        item.setShowHandle(false);
        // Setting the same colour again still emits, while an unchanged direction or handle stays
        // silent. The three setters do not share one rule.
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
        // Both setters emit even though the values are the ones the item starts with.
        QCOMPARE(log.names, (QStringList{"colorChanged", "lineStyleChanged"}));
    }

    // Points around the centre (12, 12) of a 24-pixel pie, by quadrant.
    void aSliceGrowsClockwiseFromTwelve_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QStringList>("filled");
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("25") << 25 << QStringList{"upperRight"};
        QTest::newRow("50") << 50 << QStringList{"upperRight", "lowerRight"};
        QTest::newRow("75") << 75 << QStringList{"upperRight", "lowerRight", "lowerLeft"};
        QTest::newRow("100") << 100 << QStringList{"upperRight", "lowerRight", "lowerLeft", "upperLeft"};
    }

    void aSliceGrowsClockwiseFromTwelve()
    {
        QFETCH(int, percent);
        QFETCH(QStringList, filled);
        // Size 24 and inset 3 give a radius of 9. The four points lie at most about 7.1 px from
        // the centre, so the full disc covers each of them.
        const QImage image = pieImage(QSizeF(24, 24), percent, 3);
        const QList<QPair<QString, QPoint>> points = {
            {"upperRight", {16, 7}}, {"lowerRight", {16, 16}}, {"lowerLeft", {7, 16}}, {"upperLeft", {7, 7}}};
        for (const auto &[name, at] : points) {
            const bool in = filled.contains(name);
            QVERIFY2(in ? painted(image, at.x(), at.y()) : blank(image, at.x(), at.y()), qPrintable(name));
        }
    }

    // The full disc ends at width / 2 - inset from the centre; a pie wider
    // than high takes its radius from the width, cut by the height.
    void theDiscsRadiusIsHalfTheWidthLessTheInset_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("inset");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // The points lie on the row through the centre at x 12: x 4 is 8 px away and inside the
        // radius of 9, x 2 is 10 px away and outside.
        QTest::newRow("24, inset 3: radius 9") << QSizeF(24, 24) << 3.0 << QPoint(4, 12) << QPoint(2, 12);
        QTest::newRow("48, inset 6: radius 18") << QSizeF(48, 48) << 6.0 << QPoint(7, 24) << QPoint(5, 24);
        // The corner is about 22.4 px from the centre (20, 10), so it stays blank even with the
        // radius of 20 taken from the width.
        QTest::newRow("40 by 20: radius 20") << QSizeF(40, 20) << 0.0 << QPoint(20, 1) << QPoint(0, 0);
    }

    void theDiscsRadiusIsHalfTheWidthLessTheInset()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, inset);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        const QImage image = pieImage(size, 100, inset);
        QVERIFY(painted(image, inside.x(), inside.y()));
        QVERIFY(blank(image, outside.x(), outside.y()));
    }

    // A pie that comes into a shown window is painted for the frame that
    // first shows it; afterwards only a new percentage paints it again.
    void aPieIsPaintedWithItsFirstFrameAndAgainForANewPercentageOnly()
    {
        QQuickWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Created after the window is exposed, so the waits below answer to later frames and not
        // to the window's own first one.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        auto *pie = new CountingPie;
        pie->setSize(QSizeF(24, 24));
        pie->setPercentValue(40);
        // The pie gets its size and percentage before it enters the window, so one paint is enough
        // for its first frame.
        pie->setParentItem(window.contentItem());
        QVERIFY(frames.wait());
        QCOMPARE(pie->paints, 1);

        pie->setFillColor(Qt::red);
        pie->setInset(2);
        // Changing the fill colour or the inset does not repaint the pie, so a frame is requested
        // here. The wait then succeeds and the count proves that the frame came without a paint.
        window.update();
        QVERIFY(frames.wait());
        QCOMPARE(pie->paints, 1);
        // No window.update() this time: the new percentage has to bring about the frame by itself.
        pie->setPercentValue(60);
        QVERIFY(frames.wait());
        QCOMPARE(pie->paints, 2);
    }

    void popOverWithoutHandleIsTwoRectangles()
    {
        Painted<KDPopOverItem> item;
        item.setSize(QSizeF(200, 100));
        item.setColor(Qt::black);
        std::unique_ptr<QSGNode> node(item.repaint(nullptr));
        const QList<NodeView> nodes = childNodes(node.get());
        QCOMPARE(nodes.size(), 2);
        // The first rectangle is 1 px smaller on each side, 198 by 98 within 200 by 100, and the
        // second covers the full item. Both have the item's colour.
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
        // The nodes come as handle, body, outline. Siblings are drawn in this order, so the
        // outline ends up on top of the fill.
        QCOMPARE(nodes.at(0).points, shape.handle);
        QCOMPARE(nodes.at(0).mode, unsigned(QSGGeometry::DrawTriangleStrip));
        QCOMPARE(nodes.at(0).color, QColor(255, 255, 255, 240));
        QCOMPARE(nodes.at(1).points, rectPoints(shape.body));
        QCOMPARE(nodes.at(2).points, shape.outline);
        QCOMPARE(nodes.at(2).mode, unsigned(QSGGeometry::DrawLineStrip));
        // The outline has its own fixed colour, while handle and body take the item's, here still
        // the default.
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
        // A repaint hands back the node it was given and changes only its children, so the
        // unique_ptr made from the first repaint keeps owning the right node.
        QCOMPARE(item.repaint(node.get()), node.get());
        // With no height to cross, one segment remains of the three. The count going from 3 to 1
        // to 2 shows that old segments are removed and not added to.
        QCOMPARE(childNodes(node.get()).size(), 1);
        item.setLineStyle(2);
        item.setSize(QSizeF(60, 40));
        item.repaint(node.get());
        const QList<NodeView> nodes = childNodes(node.get());
        QCOMPARE(nodes.size(), 2);
        // Line style 2 goes down first and then across, so it needs two segments, meeting at (0,
        // 40).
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
        // Settings code 1 stands for a factor of 1.5, and an item without a width of its own takes
        // that as its line width.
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
        // 2 differs from the interface scale of 1.5, so the checks can tell the given width from
        // the default. The second one follows a resize and repaint, which must not bring the scale
        // back.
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
