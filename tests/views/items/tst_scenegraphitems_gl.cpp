// Drawn by the OpenGL scene graph on a real X server: the popover and the
// connector show their colours where their geometry says.

#include "views/items/kdpopoveritem.h"
#include "views/kdgraphicslineitem.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

namespace {
// Whether the colour shows at the point or one pixel around it: a one-pixel
// line may land on either side of its coordinate.
bool showsNear(const QImage &image, QPoint at, QColor color)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor seen = image.pixelColor(at + QPoint(dx, dy));
            if (qAbs(seen.red() - color.red()) <= 8 && qAbs(seen.green() - color.green()) <= 8
                && qAbs(seen.blue() - color.blue()) <= 8)
                return true;
        }
    }
    return false;
}
}

class TestSceneGraphItemsGL : public QObject
{
    Q_OBJECT

private slots:
    void drawnItemsShowTheirColours()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(500, 300);
        auto *right = new KDPopOverItem(window.contentItem());
        right->setPosition(QPointF(20, 20));
        right->setSize(QSizeF(200, 100));
        right->setColor(Qt::red);
        right->setShowHandle(true);
        right->setDirection(4);
        auto *left = new KDPopOverItem(window.contentItem());
        left->setPosition(QPointF(20, 150));
        left->setSize(QSizeF(200, 100));
        left->setColor(Qt::red);
        left->setShowHandle(true);
        left->setDirection(3);
        auto *line = new KDGraphicsLineItem(window.contentItem());
        line->setPosition(QPointF(300, 20));
        line->setSize(QSizeF(100, 50));
        line->setColor(Qt::blue);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        const QImage image = window.grabWindow();

        const QColor red(Qt::red), white(Qt::white), blue(Qt::blue), outline("#6c7784");
        QCOMPARE(image.pixelColor(120, 70), red);           // body
        QCOMPARE(image.pixelColor(20 + 196, 20 + 50), red); // handle, inside its triangle
        QCOMPARE(image.pixelColor(20 + 196, 20 + 30), white); // beside the handle
        QVERIFY(showsNear(image, QPoint(20 + 100, 20 + 1), outline));
        QVERIFY(showsNear(image, QPoint(20 + 192, 20 + 80), outline));
        // The left handle's body is filled like the right one's.
        QCOMPARE(image.pixelColor(120, 200), red);
        QCOMPARE(image.pixelColor(20 + 4, 150 + 50), red);
        // Connector: horizontal to the middle, down, horizontal to the end.
        QVERIFY(showsNear(image, QPoint(300 + 25, 20), blue));
        QVERIFY(showsNear(image, QPoint(300 + 50, 20 + 25), blue));
        QVERIFY(showsNear(image, QPoint(300 + 75, 20 + 50), blue));
        QCOMPARE(image.pixelColor(300 + 25, 20 + 25), white);
    }

    // A host's values change after the first frame: the popover shows the
    // new colour and pointer in the next one.
    void changesAfterTheFirstFrameAreDrawn()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(300, 200);
        auto *popOver = new KDPopOverItem(window.contentItem());
        popOver->setPosition(QPointF(20, 20));
        popOver->setSize(QSizeF(200, 100));
        popOver->setColor(Qt::red);
        popOver->setDirection(4);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.grabWindow().pixelColor(20 + 196, 20 + 50), QColor(Qt::red));
        QCOMPARE(window.grabWindow().pixelColor(20 + 196, 20 + 30), QColor(Qt::red));
        popOver->setColor(Qt::blue);
        popOver->setShowHandle(true);
        const QImage image = window.grabWindow();
        QCOMPARE(image.pixelColor(120, 70), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(20 + 196, 20 + 50), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(20 + 196, 20 + 30), QColor(Qt::white));
    }
};

int main(int argc, char **argv)
{
    qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    TestSceneGraphItemsGL test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scenegraphitems_gl.moc"
