// The fading notice on a 1920 x 1080 X screen: where it sits, how its window
// is made, and when it closes, by the views clock.

#include "views/aidesktopinfoviewer.h"
#include "platform/viewclock.h"

#include <QLabel>
#include <QtTest>

// Freezes the views clock before each test and moves it by hand, so that the closing can be
// checked to the millisecond without real waiting. Each test builds its own viewer with the label
// text "Info Panel", calls showToFade and then reads the window or its label.
class TestAIDesktopInfoViewer : public QObject
{
    Q_OBJECT

private slots:
    void init() { ViewClock::freezeAt(QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC)); }
    void cleanup() { ViewClock::release(); }

    void sitsLeftOfTheCentreOfTheScreen()
    {
        AIDesktopInfoViewer viewer(nullptr, "Info Panel");
        QVERIFY(!viewer.isVisible());
        viewer.showToFade("Task added to Inbox");
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // Vertically the notice is centred, (1080 - 100) / 2 = 490. Horizontally the centre would
        // be (1920 - 680) / 2 = 620, and the notice sits 81 pixels to the left of it.
        QCOMPARE(viewer.geometry(), QRect(539, 490, 680, 100));
        QCOMPARE(viewer.windowHandle()->geometry().topLeft(), QPoint(539, 490));
        QVERIFY(viewer.testAttribute(Qt::WA_TranslucentBackground));
        const Qt::WindowFlags flags = viewer.windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::SplashScreen);
        QCOMPARE(viewer.findChild<QLabel *>()->text(), QString("Task added to Inbox"));
    }

    void anEmptyTextKeepsTheLabel()
    {
        AIDesktopInfoViewer viewer(nullptr, "Info Panel");
        QFont font("Liberation Sans", 20);
        viewer.setLabelFont(font);
        viewer.showToFade(QString());
        QCOMPARE(viewer.findChild<QLabel *>()->text(), QString("Info Panel"));
        QCOMPARE(viewer.findChild<QLabel *>()->font().pointSize(), 20);
    }

    void closesOnePointFourSecondsAfterTheFirstCall()
    {
        AIDesktopInfoViewer viewer(nullptr, "Info Panel");
        viewer.showToFade("Added to Errands");
        // The second call must not restart the countdown: 1000 + 399 = 1399 ms still shows the
        // notice and 1400 ms closes it, where a restart would last until 2400.
        ViewClock::advance(1000);
        viewer.showToFade("Added to Errands");
        ViewClock::advance(399);
        QVERIFY(viewer.isVisible());
        ViewClock::advance(1);
        QVERIFY(!viewer.isVisible());
        ViewClock::advance(1000);
        QVERIFY(!viewer.isVisible());
    }
};

QTEST_MAIN(TestAIDesktopInfoViewer)
#include "tst_aidesktopinfoviewer.moc"
