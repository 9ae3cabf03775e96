// The library dock in the real main window under Xvfb with the real
// controllers over a fixture database, at the interface scale 1.5: a real
// mouse drag of the resizer through the X server stores the width in
// pixels once for the whole drag, and the next start opens the dock at that
// width; the first frame that shows a step's new dock width shows the list
// refitted to it. A picture of the widened dock is kept under artefacts/dock.

#include "app/startup.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/tracecapture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <atomic>
#include <mutex>

namespace {
// Frames start as the program starts them, before the application exists.
void startFramesAsTheProgram()
{
    Startup::startFramesWithoutWait();
}
Q_CONSTRUCTOR_FUNCTION(startFramesAsTheProgram)

const QString kWidthKey = QStringLiteral("MainWindow/projectDockWidth");
const double kScale = 1.5;
}

class TestDockLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void dragStoresTheWidthForTheNextStart()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 1}}));
        QVERIFY(addInboxTasks({QStringLiteral("DOCK-TASK-1"), QStringLiteral("DOCK-TASK-2")}));
        int dragged = 0;
        {
            MainWindowHarness harness(mainDocument());
            QQuickWindow *window = exposedWindow(harness);
            QVERIFY(window);
            QQuickItem *root = mapLayoutItem(window);
            QVERIFY(root);
            QCOMPARE(root->property("pixelScaleFactor").toDouble(), kScale);
            harness.controller.sceneController()->setProjectDockVisible(true);
            QQuickItem *dock = namedItem(root, "projectDock_");
            QQuickItem *resizer = namedItem(root, "projectDock_Resizer_");
            QVERIFY(dock && resizer);
            QTRY_VERIFY(dock->isVisible());
            QCOMPARE(dock->width(), 280 * kScale);
            QVERIFY(resizer->isVisible());
            QVERIFY(!rawAppSettings().contains(kWidthKey));

            const QPoint from = resizer->mapToGlobal(QPointF(0, resizer->height() / 2)).toPoint();
            const QString y = QString::number(from.y());
            TraceCapture trace;
            QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()), y}));
            QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
            QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x() + 40), y}));
            QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x() + 130), y}));
            QTRY_VERIFY(dock->width() > 280 * kScale + 100);
            QVERIFY(!rawAppSettings().contains(kWidthKey));
            QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
            dragged = int(dock->width());
            QTRY_COMPARE(rawAppSettings().value(kWidthKey).toInt(), dragged);
            QVERIFY(!resizer->property("inResize").toBool());
            // Once for the whole drag, not at each step of it.
            QCOMPARE(TraceCapture::messages().filter(QStringLiteral("AIActionMapWidget::saveProjectDockWidth")),
                     QStringList{QStringLiteral("AIActionMapWidget::saveProjectDockWidth %1").arg(dragged)});
            QVERIFY(window->grabWindow().save(artefact(QStringLiteral("dock-resized.png"))));
        }
        QVERIFY(dragged > 240 * kScale);

        // The next start reads the stored pixels back unchanged.
        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        QQuickItem *dock = namedItem(mapLayoutItem(window), "projectDock_");
        QVERIFY(dock);
        QTRY_COMPARE(int(dock->width()), dragged);
    }

    // A frame starts on the next pass of the event loop: a list fitted a
    // moment after the dock's width would be drawn a frame late, over a
    // frame showing the dock's new width beside the old list.
    void aResizeStepShowsTheRefittedListInItsFirstFrame()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 1}}));
        QVERIFY(addInboxTasks({QStringLiteral("DOCK-TASK-1"), QStringLiteral("DOCK-TASK-2")}));
        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        harness.controller.sceneController()->setProjectDockVisible(true);
        QQuickItem *dock = namedItem(root, "projectDock_");
        QQuickItem *resizer = namedItem(root, "projectDock_Resizer_");
        QQuickItem *list = namedItem(root, "mapContainer");
        QVERIFY(dock && resizer && list);
        QTRY_VERIFY(dock->isVisible() && list->width() > 0);
        const QPoint from = resizer->mapToGlobal(QPointF(0, resizer->height() / 2)).toPoint();
        const QString y = QString::number(from.y());
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()), y}));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY(resizer->property("inResize").toBool());
        QTest::qWait(200);
        const QPair<qreal, qreal> before(dock->width(), list->width());

        // Read on the render thread while the main thread waits for the
        // synchronisation.
        std::mutex guard;
        QVector<QPair<qreal, qreal>> synced;
        std::atomic<int> swapped{0};
        const QMetaObject::Connection sync = connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [&] {
                const std::lock_guard<std::mutex> lock(guard);
                synced << qMakePair(dock->width(), list->width());
            },
            Qt::DirectConnection);
        const QMetaObject::Connection swap = connect(
            window, &QQuickWindow::frameSwapped, window, [&swapped] { ++swapped; }, Qt::DirectConnection);
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x() + 40), y}));
        QTRY_VERIFY(dock->width() != before.first && list->width() != before.second);
        const int settled = swapped + 2;
        window->update();
        QTRY_VERIFY(swapped >= settled);
        disconnect(sync);
        disconnect(swap);
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));

        const std::lock_guard<std::mutex> lock(guard);
        const auto moved = std::find_if(synced.cbegin(), synced.cend(),
                                        [&before](const QPair<qreal, qreal> &frame) { return frame.first != before.first; });
        QVERIFY(moved != synced.cend());
        QCOMPARE(*moved, qMakePair(dock->width(), list->width()));
    }
};

QTEST_MAIN(TestDockLive)
#include "tst_docklive.moc"
