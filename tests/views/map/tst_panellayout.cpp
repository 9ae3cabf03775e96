// Where the dashboard's panels and the matrix's quadrants go, over column
// styles, interface scales and viewports.

#include "views/map/panels/dashboardgrid.h"
#include "views/map/panels/quadrantlayout.h"

#include <QtTest>

Q_DECLARE_METATYPE(QVector<QPoint>)
Q_DECLARE_METATYPE(QVector<QRect>)

class TestPanelLayout : public QObject
{
    Q_OBJECT

private slots:
    void columnsFollowTheColumnStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("columns");
        QTest::newRow("none chosen") << 0 << 1;
        QTest::newRow("one column") << 1 << 1;
        QTest::newRow("two at 50") << 2 << 2;
        QTest::newRow("two at 100") << 4 << 2;
        QTest::newRow("three at 50") << 5 << 3;
        QTest::newRow("three at 100") << 7 << 3;
    }

    void columnsFollowTheColumnStyle()
    {
        QFETCH(int, style);
        QFETCH(int, columns);
        QCOMPARE(DashboardGrid::columnsForStyle(style), columns);
    }

    // Header allowance trunc(48 p) as the controller passes it.
    void panelsFillRowsLeftToRight_data()
    {
        QTest::addColumn<int>("viewport");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("panels");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QVector<QPoint>>("positions");
        QTest::addColumn<int>("mapHeight");
        // (44 + 1) x 6 + 48 + 4 + 2 = 324.
        QTest::newRow("three columns, five tiles: two rows")
            << 1000 << 5 << 1.0 << 0 << 6 << 5 << 333 << 317 << 324
            << QVector<QPoint>{{12, 12}, {341, 12}, {670, 12}, {12, 348}, {341, 348}} << 12 + 648 + 12 + 32 + 12;
        QTest::newRow("two columns, one tile") << 1000 << 3 << 1.0 << 0 << 6 << 1 << 500 << (1000 - 36) / 2 << 324
                                               << QVector<QPoint>{{12, 12}} << 12 + 324 + 32 + 12;
        QTest::newRow("no tiles") << 1000 << 7 << 1.0 << 0 << 6 << 0 << 333 << 317 << 324 << QVector<QPoint>{}
                                  << 12 + 32 + 12;
        QTest::newRow("one column spans the viewport") << 800 << 0 << 1.0 << 0 << 6 << 2 << 800 << 776 << 324
                                                       << QVector<QPoint>{{12, 12}, {12, 348}}
                                                       << 12 + 648 + 12 + 32 + 12;
        QTest::newRow("the tallest row built sets the height")
            << 800 << 1 << 1.0 << 60 << 6 << 1 << 800 << 776 << 61 * 6 + 54 << QVector<QPoint>{{12, 12}}
            << 12 + 420 + 32 + 12;
        QTest::newRow("fewer preview rows") << 800 << 1 << 1.0 << 0 << 3 << 1 << 800 << 776 << 45 * 3 + 54
                                            << QVector<QPoint>{{12, 12}} << 12 + 189 + 32 + 12;
        // m 18, row trunc(66) + trunc(1.5) = 67, header 72, 6 + 3.
        QTest::newRow("p 1.5") << 900 << 1 << 1.5 << 0 << 6 << 2 << 900 << 864 << 67 * 6 + 81
                               << QVector<QPoint>{{18, 18}, {18, 519}} << 18 + 966 + 18 + 48 + 18;
    }

    void panelsFillRowsLeftToRight()
    {
        QFETCH(int, viewport);
        QFETCH(int, style);
        QFETCH(double, p);
        QFETCH(int, lineHeight);
        QFETCH(int, rows);
        QFETCH(int, panels);

        const DashboardGrid grid =
            DashboardGrid::compute(viewport, style, p, lineHeight, rows, int(48 * p), panels);

        QTEST(grid.columnWidth, "columnWidth");
        QTEST(grid.panelWidth, "width");
        QTEST(grid.panelHeight, "height");
        QTEST(grid.positions, "positions");
        QTEST(grid.mapHeight, "mapHeight");
    }

    void quadrantsFillTheViewport_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("p");
        QTest::addColumn<QVector<QRect>>("quadrants");
        QTest::addColumn<int>("mapHeight");
        QTest::newRow("1000 x 700") << 1000 << 700 << 1.0
                                    << QVector<QRect>{{12, 12, 482, 332}, {506, 12, 482, 332},
                                                      {12, 356, 482, 332}, {506, 356, 482, 332}}
                                    << 712;
        QTest::newRow("p 2") << 1000 << 700 << 2.0
                             << QVector<QRect>{{24, 24, 464, 314}, {512, 24, 464, 314},
                                               {24, 362, 464, 314}, {512, 362, 464, 314}}
                             << 96 + 628;
        // (35 - 36) / 2 truncates to 0; (20 - 36) / 2 is -8.
        QTest::newRow("narrower than three margins") << 35 << 20 << 1.0
                                                     << QVector<QRect>{{12, 12, 0, -8}, {24, 12, 0, -8},
                                                                       {12, 16, 0, -8}, {24, 16, 0, -8}}
                                                     << 48 - 16;
    }

    void quadrantsFillTheViewport()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, p);
        QFETCH(QVector<QRect>, quadrants);

        const QuadrantLayout layout = QuadrantLayout::compute(width, height, p);

        QCOMPARE(layout.quadrants.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QRect &got = layout.quadrants.at(i);
            const QRect &want = quadrants.at(i);
            QCOMPARE(QVector<int>({got.x(), got.y(), got.width(), got.height()}),
                     QVector<int>({want.x(), want.y(), want.width(), want.height()}));
        }
        QTEST(layout.mapHeight, "mapHeight");
    }
};

QTEST_APPLESS_MAIN(TestPanelLayout)
#include "tst_panellayout.moc"
