// Where the dashboard's panels and the matrix's quadrants go, over column
// styles, interface scales and viewports; their bands on a stub scene,
// without a window or the controller: what a panel plans and makes, what a
// quadrant's scroll makes and lets go, the rows that stay, a height
// correction, and a panel planned again before the next one.

#include "tests/views/map/panelstubscene.h"
#include "views/map/panels/dashboardgrid.h"
#include "views/map/panels/panelbands.h"
#include "views/map/panels/quadrantlayout.h"

#include <QHash>
#include <QQuickItem>
#include <QStringListModel>
#include <QtTest>

Q_DECLARE_METATYPE(QVector<QPoint>)
Q_DECLARE_METATYPE(QVector<QRect>)

namespace {
constexpr int kMadeRowHeight = 30;
// A row's pitch once the first made row told the panels its height.
constexpr int kPitch = kMadeRowHeight + 1;

QStringList uids(int count, const QString &prefix = QStringLiteral("T"))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << prefix + QString::number(i);
    return list;
}

// One panel frame with its content and model.
struct StubPanel
{
    explicit StubPanel(const QStringList &rows, int height = 300)
        : model(rows)
    {
        frame.setHeight(height);
        content.setParentItem(&frame);
    }
    QQuickItem frame;
    QQuickItem content;
    QStringListModel model;
};

QStringList madeUIDs(const PanelBands &bands, const PanelRows &panel)
{
    QStringList made;
    for (int i = 0; i < panel.plan.count(); ++i) {
        if (bands.madeRow(panel, i))
            made << panel.plan.at(i).uid;
    }
    return made;
}
}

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

    // The first row made tells every row's height; a panel makes the rows
    // of its frame and a view's margin, none beyond.
    void panelPlansItsRowsAndMakesThoseNearItsView()
    {
        PanelStubScene scene;
        PanelBands bands(scene);
        StubPanel panel(uids(200));
        const int height = bands.plan(&panel.model, &panel.frame, &panel.content, "P", ListKind::Project, false);
        QCOMPARE(height, 1 + 200 * kPitch);
        PanelRows *rows = bands.rowsOf(&panel.content);
        QVERIFY(rows);
        QCOMPARE(rows->plan.at(10).y, 1 + 10 * kPitch);
        bands.keep(*rows);
        // The frame's 300 and the margin of 600 below it.
        const SceneRows::Span made = rows->plan.rowsIn(-600, 900);
        QCOMPARE(madeUIDs(bands, *rows), uids(made.last));
        QCOMPARE(scene.nodes.size(), 200);
        QCOMPARE(bands.madeRow(*rows, 5)->y(), qreal(rows->plan.at(5).y));
        QCOMPARE(bands.rowsOf(&panel.frame), nullptr);
    }

    void wholePanelOrNoViewMakesEveryRow_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("viewIsUp");
        QTest::newRow("whole") << true << true;
        QTest::newRow("no view") << false << false;
    }

    void wholePanelOrNoViewMakesEveryRow()
    {
        QFETCH(bool, whole);
        QFETCH(bool, viewIsUp);
        PanelStubScene scene;
        scene.viewIsUp = viewIsUp;
        PanelBands bands(scene);
        StubPanel panel(uids(80));
        bands.plan(&panel.model, &panel.frame, &panel.content, "P", ListKind::Project, whole);
        PanelRows *rows = bands.rowsOf(&panel.content);
        bands.keep(*rows);
        QCOMPARE(madeUIDs(bands, *rows).size(), 80);
    }

    // A quadrant scrolled far makes the rows there and lets those above go;
    // the current row, a held row and none other stay.
    void quadrantScrollMakesAndLetsGo()
    {
        PanelStubScene scene;
        scene.quadrants = true;
        PanelBands bands(scene);
        bands.setQuadrants(true);
        StubPanel panel(uids(400));
        bands.plan(&panel.model, &panel.frame, &panel.content, "Q", ListKind::MatrixUrgent, false);
        PanelRows *rows = bands.rowsOf(&panel.content);
        scene.currentFrame = &panel.frame;
        scene.current = "T2";
        scene.held = "T5";
        bands.keep(*rows);
        QVERIFY(bands.madeRow(*rows, 3));
        QCOMPARE(scene.selected, QStringList{"T2"});
        const int madeFirst = scene.made;

        scene.scrollY = 300 * kPitch;
        bands.keep(*rows);
        QVERIFY(scene.made > madeFirst);
        QVERIFY(bands.madeRow(*rows, 300));
        QVERIFY(!bands.madeRow(*rows, 3));
        QVERIFY(bands.madeRow(*rows, 2));
        QVERIFY(bands.madeRow(*rows, 5));
        QCOMPARE(scene.retired + madeUIDs(bands, *rows).size(), scene.made);
        // The same view again lets nothing go and makes nothing.
        const int retired = scene.retired;
        const int made = scene.made;
        bands.keep(*rows);
        QCOMPARE(scene.retired, retired);
        QCOMPARE(scene.made, made);
    }

    // A row made taller than planned moves the rows below it; the made
    // rows stand where the plan has them then, and the quadrant is as tall
    // as its rows. A row's item grown later is fitted likewise.
    void rowsFollowAHeightCorrection()
    {
        PanelStubScene scene;
        scene.quadrants = true;
        scene.heights.insert("T3", 100);
        PanelBands bands(scene);
        bands.setQuadrants(true);
        StubPanel panel(uids(50));
        bands.plan(&panel.model, &panel.frame, &panel.content, "Q", ListKind::MatrixNeither, false);
        PanelRows *rows = bands.rowsOf(&panel.content);
        bands.keep(*rows);
        QCOMPARE(rows->plan.at(4).y - rows->plan.at(3).y, 101);
        QCOMPARE(bands.madeRow(*rows, 4)->y(), qreal(rows->plan.at(4).y));
        QCOMPARE(panel.content.height(), qreal(rows->plan.bottom()));
        QCOMPARE(rows->plan.bottom(), 1 + 49 * kPitch + 101);

        bands.madeRow(*rows, 1)->setHeight(60);
        bands.fitMadeRows(*rows);
        QCOMPARE(rows->plan.at(2).y - rows->plan.at(1).y, 61);
    }

    // A panel planned again with fewer rows gives back its items and its
    // room in the node list: the next panel's rows answer at their new
    // places.
    void replanKeepsTheNextPanelsPlaces()
    {
        PanelStubScene scene;
        PanelBands bands(scene);
        StubPanel first(uids(30, "A"));
        StubPanel second(uids(20, "B"));
        bands.plan(&first.model, &first.frame, &first.content, "P1", ListKind::Project, true);
        bands.plan(&second.model, &second.frame, &second.content, "P2", ListKind::Project, true);
        bands.keepAll();
        QCOMPARE(scene.nodes.size(), 50);
        QCOMPARE(bands.nodeAt(35)->objectName(), QStringLiteral("B5"));

        first.model.setStringList(uids(10, "A"));
        bands.plan(&first.model, &first.frame, &first.content, "P1", ListKind::Project, true);
        QCOMPARE(scene.retired, 30);
        QCOMPARE(scene.nodes.size(), 30);
        QCOMPARE(bands.indexAt(15).data().toString(), QStringLiteral("B5"));
        QCOMPARE(bands.positionOf(second.model.index(5, 0), "P2", ListKind::Project), 15);
        QCOMPARE(bands.nodeAt(15)->objectName(), QStringLiteral("B5"));
        const QVector<TaskSearch::Entry> keys = bands.keyEntries(scene.nodes.size());
        QCOMPARE(keys.at(12).uid, QStringLiteral("B2"));
        QCOMPARE(keys.at(12).panelUID, QStringLiteral("P2"));
    }

    // A row looked up by its task is made, wherever it stands.
    void lookupByUIDMakesTheRow()
    {
        PanelStubScene scene;
        PanelBands bands(scene);
        StubPanel first(uids(300, "A"));
        StubPanel second(uids(300, "B"));
        bands.plan(&first.model, &first.frame, &first.content, "P1", ListKind::Project, false);
        bands.plan(&second.model, &second.frame, &second.content, "P2", ListKind::Project, false);
        bands.keepAll();
        const PanelRows *rows = bands.rowsOf(&second.content);
        QVERIFY(!bands.madeRow(*rows, 250));
        QQuickItem *far = bands.nodeForUID("B250");
        QVERIFY(far);
        QCOMPARE(far, bands.madeRow(*rows, 250));
        QCOMPARE(bands.nodeForUID("B250", "P1"), nullptr);
        QCOMPARE(bands.nodeForUID(QString()), nullptr);
    }
};

QTEST_MAIN(TestPanelLayout)
#include "tst_panellayout.moc"
