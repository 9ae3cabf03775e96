/*
 * Checks the taskbar rectangle in two ways. The first hands fixed rectangles to the static
 * calculation and needs no particular screen. The second sets the work area on the X root window,
 * waits until Qt reports the change on the primary screen, then asks a locator for both
 * rectangles. That property outlives a row, so each row starts from the area the previous one
 * announced.
 */
#include "platform/screentaskbarlocator.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// The taskbar found from the primary screen's work area: the strip it
// leaves out, and under Xvfb the work area the root window announces.
class TestScreenTaskbarLocator : public QObject
{
    Q_OBJECT

    static bool announceWorkArea(const QRect &area)
    {
        const QString value = QStringLiteral("%1, %2, %3, %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        // Waits for xprop to end; a program that cannot start gives a negative result, so that
        // counts as failure too.
        return QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                           QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                                                           QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                                                           value})
            == 0;
    }

private slots:
    void barIsTheStripLeftOut_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("bar");
        QTest::newRow("bottom") << QRect(0, 0, 1920, 1040) << QRect(0, 1040, 1920, 40);
        QTest::newRow("left") << QRect(60, 0, 1860, 1080) << QRect(0, 0, 60, 1080);
        QTest::newRow("top") << QRect(0, 40, 1920, 1040) << QRect(0, 0, 1920, 40);
        QTest::newRow("right") << QRect(0, 0, 1860, 1080) << QRect(1860, 0, 60, 1080);
        // The left strip is 30 wide and the bottom one 1080 - 1040 = 40 high, so the bottom one is
        // the bar, over the full screen width.
        QTest::newRow("widest of two") << QRect(30, 0, 1890, 1040) << QRect(0, 1040, 1920, 40);
        QTest::newRow("none") << QRect(0, 0, 1920, 1080) << QRect();
        // 2000 is wider than the 1920 screen, so no strip can be derived and the result is a null
        // rectangle.
        QTest::newRow("outside the screen") << QRect(0, 0, 2000, 1080) << QRect();
    }

    void barIsTheStripLeftOut()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, bar);
        QCOMPARE(ScreenTaskbarLocator::barOf(QRect(0, 0, 1920, 1080), available), bar);
    }

    void announcedWorkAreaMovesTheBar_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("bar");
        QTest::newRow("bottom") << QRect(0, 0, 1920, 1040) << QRect(0, 1040, 1920, 40);
        QTest::newRow("left") << QRect(48, 0, 1872, 1080) << QRect(0, 0, 48, 1080);
    }

    void announcedWorkAreaMovesTheBar()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, bar);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QScreen *screen = QGuiApplication::primaryScreen();
        // The expected bars are worked out for this screen size, so another size stops the test
        // here.
        QCOMPARE(screen->geometry(), QRect(0, 0, 1920, 1080));
        // Made before the announcement, so that the signal cannot be missed.
        QSignalSpy changed(screen, &QScreen::availableGeometryChanged);
        QVERIFY(announceWorkArea(area));
        // The change arrives through the event loop, which runs only while waiting. Qt signals
        // only a changed area, so a row must differ from the one before it.
        QVERIFY(changed.wait(10000));
        QRect workArea;
        QRect found;
        QVERIFY(ScreenTaskbarLocator().taskbarPosition(&workArea, &found));
        QCOMPARE(workArea, area);
        QCOMPARE(found, bar);
    }
};

QTEST_MAIN(TestScreenTaskbarLocator)
#include "tst_screentaskbarlocator.moc"
