// The layout measures of the task area over interface and scene scales.

#include "views/map/mapmeasures.h"

#include <QtTest>

Q_DECLARE_METATYPE(QVector<int>)

class TestMapMeasures : public QObject
{
    Q_OBJECT

private slots:
    // Columns: item width, item height, spacing x, spacing y, list indent,
    // list row spacing, wbs indent, wbs row spacing, lane width, lane
    // spacing, lane inner spacing, lane card inset.
    void measuresFollowBothScales_data()
    {
        QTest::addColumn<double>("pixelScale");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("tiny");
        QTest::addColumn<int>("nodeStyle");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("p 1, scale 1") << 1.0 << 1.0 << false << 0
                                      << QVector<int>{300, 40, 40, 20, 18, 4, 32, 20, 280, 12, 6, 8};
        QTest::newRow("p 1.5, scale 1") << 1.5 << 1.0 << false << 0
                                        << QVector<int>{450, 60, 60, 30, 27, 6, 48, 30, 420, 18, 9, 12};
        QTest::newRow("p 2, scale 1") << 2.0 << 1.0 << false << 0
                                      << QVector<int>{600, 80, 80, 40, 36, 8, 64, 40, 560, 24, 12, 16};
        // Spacings stop at 4 px of the interface; lanes ignore the zoom.
        QTest::newRow("p 1, scale 0.05") << 1.0 << 0.05 << false << 0
                                         << QVector<int>{15, 2, 4, 4, 0, 0, 4, 4, 280, 12, 6, 8};
        QTest::newRow("p 2, scale 0.05") << 2.0 << 0.05 << false << 0
                                         << QVector<int>{30, 4, 8, 8, 1, 0, 8, 8, 560, 24, 12, 16};
        // 1.5 x 0.7 x 300 is 315, though binary rounding gives 314.99…
        QTest::newRow("p 1.5, scale 0.7") << 1.5 << 0.7 << false << 0
                                          << QVector<int>{315, 42, 42, 21, 18, 4, 33, 21, 420, 18, 9, 12};
        QTest::newRow("tiny screen") << 1.0 << 1.0 << true << 0
                                     << QVector<int>{300, 40, 40, 20, 16, 4, 32, 20, 280, 12, 6, 8};
        QTest::newRow("node style 1 has no row spacing") << 1.0 << 1.0 << false << 1
                                                         << QVector<int>{300, 40, 40, 20, 18, 0, 32, 20, 280, 12, 6, 8};
    }

    void measuresFollowBothScales()
    {
        QFETCH(double, pixelScale);
        QFETCH(double, scale);
        QFETCH(bool, tiny);
        QFETCH(int, nodeStyle);
        QFETCH(QVector<int>, expected);

        const MapMeasures m = MapMeasures::compute(pixelScale, scale, tiny, nodeStyle);

        const QVector<int> actual{m.itemWidth,      m.itemHeight,    m.itemSpacingX, m.itemSpacingY,
                                  m.listIndent,     m.listRowSpacing, m.wbsIndent,   m.wbsRowSpacing,
                                  m.laneWidth,      m.laneSpacing,   m.laneInnerSpacing, m.laneCardInset};
        QCOMPARE(actual, expected);
    }
};

QTEST_APPLESS_MAIN(TestMapMeasures)
#include "tst_mapmeasures.moc"
