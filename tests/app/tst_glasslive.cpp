// The frozen glass in the real main window under Xvfb on the OpenGL scene
// graph (the only back end that draws the blur), with the real controllers
// over a new database: over a wallpaper with sharp edges, the edge is
// blurred under the semi-transparent top bar and right side bar and stays
// sharp in the open task area; a solid ribbon takes the glass away from
// the bar stack. Over the plain wallpaper of a new user the glass looks
// like none, which lets the start-up's first frame leave it out; over a
// wallpaper image it is never left out. Pictures are kept under
// artefacts/glass.

#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

namespace {

const QVariantMap kScaleOne{{QStringLiteral("appUIScaleFactorSource"), 1},
                            {QStringLiteral("appUIScaleFactor"), 0}};

// Black and white quarters meeting at (edgeX, edgeY).
QString writeWallpaper(const QSize &size, int edgeX, int edgeY)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, edgeX, edgeY), Qt::black);
    painter.fillRect(QRect(edgeX, edgeY, size.width() - edgeX, size.height() - edgeY), Qt::black);
    painter.end();
    const QString file = artefact(QStringLiteral("wallpaper.png"));
    return image.save(file) ? file : QString();
}

int grey(const QImage &picture, qreal x, qreal y)
{
    return qGray(picture.pixel(int(x), int(y)));
}

// The largest difference of one colour channel between two pictures.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = qMax(largest, qMax(qAbs(qRed(p) - qRed(q)),
                                         qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    }
    return largest;
}

}

class TestGlassLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test run asks for the software scene graph for everything
        // else; this program's windows are made after this.
        qunsetenv("QT_QUICK_BACKEND");
        setUpLiveDocuments();
    }

    void glassBlursTheWallpaperUnderTheBars()
    {
        QVERIFY(startOnNewDatabase(kScaleOne));
        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(!scene->isStartingUp(), 20000);
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        QQuickItem *topBar = namedItem(root, "mapSideBarTop");
        QQuickItem *sideBar = namedItem(root, "mapSideBarRight");
        QTRY_COMPARE(sideBar->state(), QStringLiteral("expanded"));
        QTRY_COMPARE(sideBar->width(), root->property("detailsInspectorWidth").toReal());

        // The vertical edge crosses the top bar and the task area, the
        // horizontal one the side bar, low enough to miss its message.
        const QRectF bar = sceneRect(topBar);
        const QRectF side = sceneRect(sideBar);
        const int edgeX = int((bar.left() + side.left()) / 2);
        const int edgeY = int(side.top() + side.height() * 0.75);
        QQuickItem *background = namedItem(root, "mapBackground");
        const QString wallpaper = writeWallpaper(root->size().toSize(), edgeX, edgeY);
        QVERIFY(!wallpaper.isEmpty());
        background->setProperty("backgroundRepeat", false);
        background->setProperty("backgroundImage", QUrl::fromLocalFile(wallpaper));
        background->setProperty("backgroundStyle", 2);
        QTRY_VERIFY(namedItem(root, "contentAreaBackgroundImage")->isVisible());
        QTest::qWait(300);

        const QImage glass = window->grabWindow();
        QVERIFY(glass.save(artefact(QStringLiteral("glass-on.png"))));
        QCOMPARE(glass.width(), window->width());
        const qreal barY = bar.center().y();
        const qreal sideX = side.center().x();
        const qreal openY = side.bottom() - 60;
        // Near the edge the blur mixes both sides; far from it a side
        // keeps its own shade. In the open task area the edge is sharp.
        QVERIFY2(qAbs(grey(glass, edgeX - 6, barY) - grey(glass, edgeX - 60, barY)) > 8, "top bar");
        QVERIFY2(qAbs(grey(glass, sideX, edgeY - 6) - grey(glass, sideX, edgeY - 60)) > 8, "side bar");
        QVERIFY2(qAbs(grey(glass, edgeX - 6, openY) - grey(glass, edgeX - 60, openY)) <= 2, "task area");

        // A solid ribbon switches the glass under the bar stack off: the
        // top bar, still semi-transparent, shows the edge sharp.
        root->setProperty("ribbonBarSolidBackgroundColor_", 1);
        QTest::qWait(300);
        const QImage solid = window->grabWindow();
        QVERIFY(solid.save(artefact(QStringLiteral("glass-off.png"))));
        QVERIFY(qAbs(grey(solid, edgeX - 6, barY) - grey(solid, edgeX - 60, barY)) <= 2);
        QVERIFY(grey(solid, edgeX - 6, barY) != grey(solid, edgeX + 6, barY));
    }

    void glassOverThePlainWallpaperLooksLikeNone()
    {
        QVERIFY(startOnNewDatabase(kScaleOne));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_COMPARE(namedItem(root, "mapSideBarRight")->state(), QStringLiteral("expanded"));
        QTest::qWait(300);
        QVERIFY(namedItem(root, "mapExtRibbonBarBackgroundBlur_")->isVisible());
        const QImage glass = window->grabWindow();

        scene->holdBackGlassForFirstFrame(true);
        QVERIFY(root->property("frozenGlassHeldBack").toBool());
        QVERIFY(!namedItem(root, "mapSideBarRightBackgroundBlur_")->isVisible());
        const QImage none = window->grabWindow();
        QVERIFY(none.save(artefact(QStringLiteral("glass-held-back.png"))));
        QVERIFY(largestDifference(glass, none) <= 8);

        // Over a wallpaper image the blur shows in every frame.
        scene->holdBackGlassForFirstFrame(false);
        const QString wallpaper = writeWallpaper(root->size().toSize(), 200, 200);
        QVERIFY(!wallpaper.isEmpty());
        scene->setBackgroundImage(wallpaper, false);
        scene->holdBackGlassForFirstFrame(true);
        QVERIFY(!root->property("frozenGlassHeldBack").toBool());
        QVERIFY(namedItem(root, "mapExtRibbonBarBackgroundBlur_")->isVisible());
    }
};

QTEST_MAIN(TestGlassLive)
#include "tst_glasslive.moc"
