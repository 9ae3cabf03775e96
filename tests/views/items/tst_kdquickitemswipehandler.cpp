// The swipe handler over a panel in a real offscreen window: swipes seen in
// a child's events inside the height band, the child keeping every event,
// and the handler's own clicks and long press by the views clock.

#include "tests/views/items/gesturewindow.h"
#include "data/values/kdhelper.h"
#include "views/items/kdquickitemswipehandler.h"
#include "platform/viewclock.h"

#include <QMouseEvent>
#include <QSettings>
#include <QtTest>

namespace {
// A child that takes the left button, as a row or a button inside a panel.
class PanelChild : public QQuickItem
{
public:
    explicit PanelChild(QQuickItem *parent)
        : QQuickItem(parent)
    {
        // A QQuickItem accepts no mouse buttons by default; without this the press would pass the
        // child by and reach the handler beneath it.
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    int presses = 0;
    int moves = 0;
    int releases = 0;

protected:
    // The base class would ignore the press. Not calling it leaves the event accepted, so the
    // child takes the mouse and gets the moves and the release too.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};
}

// init builds a new window, handler and child before every test and every data row. The child
// covers the left half of the 400 wide handler: points with x below 200 go to the child, x = 300
// goes to the handler itself.
class TestKDQuickItemSwipeHandler : public QObject
{
    Q_OBJECT

private:
    // Owns the window whose item tree holds the handler and the child. The two plain pointers
    // below are set anew by init and must not be used after cleanup.
    std::unique_ptr<GestureWindow> m_stage;
    KDQuickItemSwipeHandler *m_handler = nullptr;
    PanelChild *m_child = nullptr;

private slots:
    void init()
    {
        // Frozen before the handler exists, so time moves only through advance(). The limits of
        // 399 and 400 ms below could not be met exactly on a running clock.
        ViewClock::freezeAt(QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC));
        m_stage = std::make_unique<GestureWindow>();
        m_handler = new KDQuickItemSwipeHandler(m_stage->root());
        m_handler->setPosition(QPointF(50, 50));
        m_handler->setSize(QSizeF(400, 100));
        m_child = new PanelChild(m_handler);
        m_child->setSize(QSizeF(200, 100));
        QVERIFY(m_stage->show());
        ViewClock::advance(1000);
    }
    void cleanup()
    {
        m_stage.reset();
        ViewClock::release();
        // Removes the scale values that thresholdFollowsTheInterfaceScale stores, so they do not
        // stay behind for a later run.
        QSettings("kandrovell", "TollibarMe").clear();
    }

    void swipeInsideTheBandOnly_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // The rows sit on both sides of the limits: a swipe needs more than 20 across, so 21
        // reports and 20 does not, and at most 12 up or down, so 13 reports nothing.
        QTest::newRow("21 left, 12 below") << QPoint(-21, 12) << 1 << 0;
        QTest::newRow("21 left, 13 below") << QPoint(-21, 13) << 0 << 0;
        QTest::newRow("21 left, 13 above") << QPoint(-21, -13) << 0 << 0;
        QTest::newRow("21 right, 12 above") << QPoint(21, -12) << 0 << 1;
        QTest::newRow("20 right") << QPoint(20, 0) << 0 << 0;
        QTest::newRow("20 left") << QPoint(-20, 0) << 0 << 0;
    }
    void swipeInsideTheBandOnly()
    {
        QFETCH(QPoint, by);
        QFETCH(int, left);
        QFETCH(int, right);
        QSignalSpy lefts(m_handler, &KDQuickItemSwipeHandler::swipeLeftDetected);
        QSignalSpy rights(m_handler, &KDQuickItemSwipeHandler::swipeRightDetected);
        QSignalSpy pressed(m_handler, &KDQuickItemSwipeHandler::pressed);
        const QPoint start(100, 50);
        m_stage->press(m_child, start);
        m_stage->move(m_child, start + by);
        QCOMPARE(lefts.size(), left);
        QCOMPARE(rights.size(), right);
        // The handler reports the press although it landed on the child, which is how it can
        // measure a swipe that starts there.
        QCOMPARE(pressed.size(), 1);
        // The child keeps its events.
        QCOMPARE(m_child->presses, 1);
        QCOMPARE(m_child->moves, 1);
        m_stage->release(m_child, start + by);
        QCOMPARE(m_child->releases, 1);
    }

    void everyQualifyingMoveReportsAgain()
    {
        QSignalSpy lefts(m_handler, &KDQuickItemSwipeHandler::swipeLeftDetected);
        m_stage->press(m_child, QPoint(150, 50));
        m_stage->move(m_child, QPoint(120, 50));
        m_stage->move(m_child, QPoint(100, 52));
        // Distance is measured from the press, not from the last move: the moves are 30 and 50 to
        // the left of it. The second step alone is 20, which would not be enough.
        QCOMPARE(lefts.size(), 2);
    }

    void thresholdFollowsTheInterfaceScale()
    {
        QCOMPARE(m_handler->swipeThreshold(), 20);
        QSettings settings("kandrovell", "TollibarMe");
        settings.setValue("appUIScaleFactorSource", 1);
        settings.setValue("appUIScaleFactor", 2);
        settings.sync();
        KDHelper::refreshPixelScaleFactor();
        // Made after the factor has been refreshed, so it starts with 20 * 2 = 40.
        KDQuickItemSwipeHandler scaled;
        QCOMPARE(scaled.swipeThreshold(), 40);
        GestureLog log(&scaled);
        // Setting the value it already has emits nothing, so the one logged signal comes from the
        // change to 30.
        scaled.setSwipeThreshold(40);
        scaled.setSwipeThreshold(30);
        QCOMPARE(log.names, QStringList{"swipeThresholdChanged"});
    }

    void ownClicksByTheReleaseGap_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("second");
        // The clock stands still between a press and its release, so the gap runs from the first
        // release to the second. Below 400 ms the second click is a double click; at 400 it is a
        // plain one again.
        QTest::newRow("399 ms") << 399 << "doubleClicked";
        QTest::newRow("400 ms") << 400 << "clicked";
    }
    void ownClicksByTheReleaseGap()
    {
        QFETCH(int, gap);
        QFETCH(QString, second);
        GestureLog log(m_handler);
        const QPoint free(300, 50);
        m_stage->press(m_handler, free);
        m_stage->release(m_handler, free);
        ViewClock::advance(gap);
        m_stage->press(m_handler, free);
        m_stage->release(m_handler, free);
        // longPressReleased comes before the click even when no long press was detected, and a
        // double click replaces the second clicked instead of following it.
        QCOMPARE(log.names, (QStringList{"pressed", "longPressReleased", "clicked", "pressed", "longPressReleased",
                                         second}));
    }

    void longPressAfterHalfASecondUnlessMoved()
    {
        QSignalSpy longPress(m_handler, &KDQuickItemSwipeHandler::longPressDetected);
        m_stage->press(m_handler, QPoint(300, 50));
        // The long press fires at 499 + 1 = 500 ms, while the button is still down.
        ViewClock::advance(499);
        QCOMPARE(longPress.size(), 0);
        ViewClock::advance(1);
        QCOMPARE(longPress.size(), 1);
        m_stage->release(m_handler, QPoint(300, 50));
        m_stage->press(m_handler, QPoint(300, 50));
        // A move of 2 pixels is enough to cancel the long press. The count of 1 below is still the
        // one from the first hold.
        m_stage->move(m_handler, QPoint(302, 50));
        ViewClock::advance(1000);
        QCOMPARE(longPress.size(), 1);
    }
};

// The window needs a GUI application, so the main variants without one will not do here.
QTEST_MAIN(TestKDQuickItemSwipeHandler)
#include "tst_kdquickitemswipehandler.moc"
