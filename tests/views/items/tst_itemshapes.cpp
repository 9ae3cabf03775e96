// The popover background and connector line shapes as pure geometry.

#include "views/items/itemshapes.h"

#include <QtTest>

using Points = QVector<QPointF>;
using Lines = QVector<QLineF>;

// Both tests are tables of sizes and expected shapes, and the ItemShapes functions need no item or
// window. By the row names, directions 1 to 4 are top, bottom, left and right.
class TestItemShapes : public QObject
{
    Q_OBJECT

private slots:
    void popOver_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("handle");
        QTest::addColumn<Points>("triangle");
        QTest::addColumn<QRectF>("body");
        QTest::addColumn<QRectF>("cover");
        QTest::addColumn<Points>("outline");
        // Without a handle the direction has no effect: the body is inset by 1 on every side, so
        // 200 by 100 gives 198 by 98 at (1, 1), the cover takes the full size, and triangle and
        // outline stay empty.
        for (int direction : {1, 2, 3, 4}) {
            QTest::addRow("no handle, direction %d", direction)
                << QSizeF(200, 100) << direction << false << Points() << QRectF(1, 1, 198, 98)
                << QRectF(0, 0, 200, 100) << Points();
        }
        // The handle is 8 deep and 16 wide, centred on its side: 100 / 2 = 50 puts the base at 42
        // and 58, and the body ends at 200 - 8 = 192. The outline repeats its first point to close
        // itself.
        QTest::newRow("right") << QSizeF(200, 100) << 4 << true << Points{{192, 42}, {200, 50}, {192, 58}}
                               << QRectF(0, 1, 192, 100) << QRectF()
                               << Points{{0, 1}, {192, 1}, {192, 42}, {200, 50}, {192, 58}, {192, 100}, {0, 100},
                                         {0, 1}};
        // The tip keeps the half, 101 / 2 = 50.5, but the base is cut to whole numbers: 42.5
        // becomes 42 and 58.5 becomes 58. The body runs from 1 to 60 - 8 = 52.
        QTest::newRow("bottom, odd width") << QSizeF(101, 60) << 2 << true << Points{{42, 52}, {50.5, 60}, {58, 52}}
                                           << QRectF(0, 1, 100, 51) << QRectF()
                                           << Points{{0, 1}, {100, 1}, {100, 52}, {58, 52}, {50.5, 60}, {42, 52},
                                                     {0, 52}, {0, 1}};
        // The body starts below the handle, at 8, and the outline starts at the bottom left, so
        // the handle's points come in the order right, tip, left.
        QTest::newRow("top, odd width") << QSizeF(101, 60) << 1 << true << Points{{42, 8}, {50.5, 0}, {58, 8}}
                                        << QRectF(0, 8, 100, 51) << QRectF()
                                        << Points{{0, 60}, {100, 60}, {100, 8}, {58, 8}, {50.5, 0}, {42, 8}, {0, 8},
                                                  {0, 60}};
        QTest::newRow("left, odd height") << QSizeF(200, 101) << 3 << true << Points{{8, 42}, {0, 50.5}, {8, 58}}
                                          << QRectF(8, 1, 192, 101) << QRectF()
                                          << Points{{8, 1}, {200, 1}, {200, 101}, {8, 101}, {8, 58}, {0, 50.5},
                                                    {8, 42}, {8, 1}};
        // With a handle, a direction outside 1 to 4 gives an entirely empty shape instead of a
        // body without a handle.
        QTest::newRow("unknown direction") << QSizeF(200, 100) << 5 << true << Points() << QRectF() << QRectF()
                                           << Points();
    }
    void popOver()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, direction);
        QFETCH(bool, handle);
        QFETCH(Points, triangle);
        QFETCH(QRectF, body);
        QFETCH(QRectF, cover);
        QFETCH(Points, outline);
        const PopOverShape shape = ItemShapes::popOver(size.width(), size.height(), direction, handle);
        QCOMPARE(shape.handle, triangle);
        QCOMPARE(shape.body, body);
        QCOMPARE(shape.cover, cover);
        QCOMPARE(shape.outline, outline);
    }

    void connector_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("style");
        QTest::addColumn<Lines>("segments");
        // Flatness is decided before the style: even style 5, which draws nothing at full height,
        // gives the one straight line here.
        for (int style : {0, 1, 2, 5})
            QTest::addRow("flat, style %d", style) << QSizeF(100, 0) << style << Lines{{0, 0, 100, 0}};
        QTest::newRow("nearly flat") << QSizeF(100, 0.6) << 0 << Lines{{0, 0, 100, 0}};
        // Style 0 goes across, down and across with the bend at half the width; style 1 goes down,
        // across and down with the bend at half the height; style 2 has a single corner.
        QTest::newRow("style 0") << QSizeF(100, 50) << 0 << Lines{{0, 0, 50, 0}, {50, 0, 50, 50}, {50, 50, 100, 50}};
        QTest::newRow("style 1") << QSizeF(100, 50) << 1 << Lines{{0, 0, 0, 25}, {0, 25, 100, 25}, {100, 25, 100, 50}};
        QTest::newRow("style 2") << QSizeF(100, 50) << 2 << Lines{{0, 0, 0, 50}, {0, 50, 100, 50}};
        QTest::newRow("unknown style") << QSizeF(100, 50) << 5 << Lines();
        // The size is cut first, to 101 by 51, and the half after it: 101 / 2 = 50.5 becomes 50.
        QTest::newRow("fractions cut") << QSizeF(101.7, 51.9) << 0
                                       << Lines{{0, 0, 50, 0}, {50, 0, 50, 51}, {50, 51, 101, 51}};
        // Cutting goes towards zero, so -50.5 becomes -50 and not -51. In the row below, -41 / 2 =
        // -20.5 becomes -20 in the same way.
        QTest::newRow("drawn to the left") << QSizeF(-101, 40) << 0
                                           << Lines{{0, 0, -50, 0}, {-50, 0, -50, 40}, {-50, 40, -101, 40}};
        QTest::newRow("drawn upwards") << QSizeF(80, -41) << 1
                                       << Lines{{0, 0, 0, -20}, {0, -20, 80, -20}, {80, -20, 80, -41}};
    }
    void connector()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, style);
        QFETCH(Lines, segments);
        QCOMPARE(ItemShapes::connector(size.width(), size.height(), style), segments);
    }
};

QTEST_APPLESS_MAIN(TestItemShapes)
#include "tst_itemshapes.moc"
