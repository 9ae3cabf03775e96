/*
 * Drives reminder pop-ups by moving time by hand and reading back their geometry, opacity and
 * state, so every expected value is exact. The pop-ups share one ManagerPopup, whose open pop-ups
 * decide where the next one stands; one left over from an earlier test would shift the positions,
 * so cleanup closes them all. Most tests open pop-ups through showPopup, advance ViewClock past
 * the fade-in, act, and compare. A pop-up is 360 by 80 pixels and the next one stands 90 further
 * on, which leaves a gap of 10.
 */
#include "data/values/kdhelper.h"
#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/managerpopup.h"
#include "platform/fixedtaskbarlocator.h"
#include "platform/viewclock.h"
#include "tests/integration/popupfixture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// The reminder pop-ups: where they stand and stack, the drag strip, the
// cross, hover and the display time, on a frozen clock with a fixed taskbar.
using PopupFixture::click;
using PopupFixture::send;

class TestOfficePopupWindow : public QObject
{
    Q_OBJECT

    static KDOfficePopupWindow *open(int displayTime = 5000, bool closable = true)
    {
        // The display time is in milliseconds, and -1 means no end. The returned pointer is not
        // the caller's to delete: after closing, the pop-up is deleted once deferred deletions
        // run, so it must not be used beyond that.
        return KDOfficePopupWindow::showPopup(QIcon(), QStringLiteral("Review plan"), QStringLiteral("Garden"),
                                              QStringLiteral("Bring the seeds."), displayTime, closable);
    }

    // Only the event is sent and the real pointer stays where it is, so the result does not depend
    // on where the mouse happens to be.
    static void hover(QWidget *widget, bool enter)
    {
        QEvent event(enter ? QEvent::Enter : QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }

    // Compares addresses in the manager's list and never follows the pointer, so it can be asked
    // about a pop-up that has just closed.
    static bool isOpen(KDOfficePopupWindow *popup)
    {
        return ManagerPopup::instance()->openPopups().contains(popup);
    }

    // The settings are written and synced before the refresh, which would otherwise work from the
    // earlier choice. A pop-up whose scale is to be tested has to be opened after this call.
    static void setScale(int choice)
    {
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
        settings.setValue(QStringLiteral("appUIScaleFactor"), choice);
        settings.sync();
        KDHelper::refreshPixelScaleFactor();
    }

    // Rows of the rectangle that hold dark pixels.
    static int inkRows(const QImage &image, const QRect &area)
    {
        // A row counts once however many dark pixels it holds, hence the break. QRect's bottom()
        // and right() are the last pixels inside, so both loops include them: an area at y 8 with
        // height 20 covers rows 8 to 27. The area must lie within the image.
        int rows = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }

private slots:
    void init()
    {
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        // The default for all tests is a bar of 40 pixels at the bottom of a 1920 by 1080 screen.
        // Tests about other bars install their own locator over it.
        TaskbarLocator::setInstance(new FixedTaskbarLocator(QRect(0, 0, 1920, 1040), QRect(0, 1040, 1920, 40)));
    }

    void cleanup()
    {
        // The pop-ups go first, while the locator and the frozen clock they were opened with are
        // still in place.
        PopupFixture::closeAll();
        TaskbarLocator::setInstance(nullptr);
        ViewClock::release();
    }

    void popupsStackAtTheTaskbarsCorner_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<int>("placement");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        // Without a usable bar, and for centred pop-ups, positions come from the real screen, so
        // those rows are computed from it and not written as constants.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::bottomRight() lies one pixel short of the true edge, which the added point makes
        // up for. On a 1920 by 1080 screen the corner is (1910, 1070), and the first pop-up
        // without a bar then stands at (1550, 980).
        const QPoint corner = screen.bottomRight() + QPoint(1, 1) - QPoint(10, 10);
        // Half the width and half the height of a pop-up past the middle of the screen. On 1920 by
        // 1080 this is (1140, 580), which puts the first pop-up at (780, 490) and the second at
        // (780, 400).
        const QPoint centre = QPoint(screen.x() + screen.width() / 2 + 180, screen.y() + screen.height() / 2 + 40);
        // The work area ends at 1040, so the first pop-up spans 950 to 1030 and keeps 10 pixels
        // clear; its left edge is 1920 - 360. The second stands 90 higher.
        QTest::newRow("bar at the bottom") << QRect(0, 0, 1920, 1040) << QRect(0, 1040, 1920, 40) << 0
                                           << QRect(1560, 950, 360, 80) << QRect(1560, 860, 360, 80);
        QTest::newRow("bar at the left") << QRect(60, 0, 1860, 1080) << QRect(0, 0, 60, 1080) << 0
                                         << QRect(60, 990, 360, 80) << QRect(60, 900, 360, 80);
        // Below a bar at the top they go downwards, clear of the bar.
        QTest::newRow("bar at the top") << QRect(0, 40, 1920, 1040) << QRect(0, 0, 1920, 40) << 0
                                        << QRect(1560, 50, 360, 80) << QRect(1560, 140, 360, 80);
        QTest::newRow("bar at the right") << QRect(0, 0, 1860, 1080) << QRect(1860, 0, 60, 1080) << 0
                                          << QRect(1500, 990, 360, 80) << QRect(1500, 900, 360, 80);
        QTest::newRow("no bar") << QRect() << QRect() << 0 << QRect(corner - QPoint(360, 90), QSize(360, 80))
                                << QRect(corner - QPoint(360, 180), QSize(360, 80));
        // Placement 2 takes no notice of the bar, although one is given.
        QTest::newRow("centred") << QRect(0, 0, 1920, 1040) << QRect(0, 1040, 1920, 40) << 2
                                 << QRect(centre - QPoint(360, 90), QSize(360, 80))
                                 << QRect(centre - QPoint(360, 180), QSize(360, 80));
    }

    void popupsStackAtTheTaskbarsCorner()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, bar);
        QFETCH(int, placement);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        TaskbarLocator::setInstance(new FixedTaskbarLocator(workArea, bar));
        QList<KDOfficePopupWindow *> popups;
        // Done by hand, without showPopup, because the placement has to be set before the manager
        // is asked for a position. The anchor is the bottom right corner, so taking off (360, 80)
        // gives the top left one. Each pop-up is shown before the next is placed.
        for (int i = 0; i < 2; ++i) {
            auto *popup = new KDOfficePopupWindow();
            popup->setAttribute(Qt::WA_DeleteOnClose);
            popup->setPlacement(placement);
            popup->setPosition(ManagerPopup::instance()->placePopup(popup));
            popup->setGeometry(QRect(popup->anchorPoint() - QPoint(360, 80), QSize(360, 80)));
            popup->show();
            popups << popup;
        }
        QCOMPARE(QRect(popups[0]->anchorPoint() - QPoint(360, 80), QSize(360, 80)), first);
        QCOMPARE(QRect(popups[1]->anchorPoint() - QPoint(360, 80), QSize(360, 80)), second);
    }

    // A closed pop-up leaves no gap: the ones stacked beyond it move into
    // its place, towards the bar.
    void closingAPopupClosesItsGap_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        QTest::newRow("bar at the bottom") << QRect(0, 0, 1920, 1040) << QRect(0, 1040, 1920, 40)
                                           << QRect(1560, 950, 360, 80) << QRect(1560, 860, 360, 80);
        QTest::newRow("bar at the top") << QRect(0, 40, 1920, 1040) << QRect(0, 0, 1920, 40)
                                        << QRect(1560, 50, 360, 80) << QRect(1560, 140, 360, 80);
    }

    void closingAPopupClosesItsGap()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, bar);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        TaskbarLocator::setInstance(new FixedTaskbarLocator(workArea, bar));
        // With -1 none of the three can run out while the clock advances, so the only one to go is
        // the one closed below.
        KDOfficePopupWindow *closed = open(-1);
        KDOfficePopupWindow *middle = open(-1);
        KDOfficePopupWindow *last = open(-1);
        ViewClock::advance(16 * 15);
        QCOMPARE(middle->geometry(), second);

        closed->closePopup();

        // The clock is not advanced after closing: the others must already stand in their new
        // places.
        QCOMPARE(middle->geometry(), first);
        QCOMPARE(last->geometry(), second);
        // The next one stacks after them, not into a gap.
        KDOfficePopupWindow *next = open(-1);
        ViewClock::advance(16 * 15);
        QCOMPARE(next->geometry().left(), first.left());
        // Compares signed steps, so one line serves both directions: 770 - 860 equals 860 - 950
        // above a bottom bar, and 230 - 140 equals 140 - 50 below a top one.
        QCOMPARE(next->geometry().top() - second.top(), second.top() - first.top());
    }

    void shownPopupFadesInAtItsPlaceAndOut()
    {
        KDOfficePopupWindow *popup = open(1000);
        QSignalSpy hidden(popup, &KDOfficePopupWindow::aboutToHide);
        QPointer<KDOfficePopupWindow> kept(popup);
        QVERIFY(isOpen(popup));
        QCOMPARE(popup->windowOpacity(), 0.0);
        // These 240 ms cover the whole fade-in. Opacity goes from 0 to 200/255, the resting value;
        // full opacity is kept for hovering.
        ViewClock::advance(16 * 15);
        QCOMPARE(popup->geometry(), QRect(1560, 950, 360, 80));
        QCOMPARE(popup->windowOpacity(), 200 / 255.0);
        KDOfficePopupWindow *second = open(1000);
        QCOMPARE(second->geometry(), QRect(1560, 860, 360, 80));
        // Brings the total to 1000 ms since opening, so the display time includes the fade-in.
        ViewClock::advance(1000 - 16 * 15);
        QCOMPARE(popup->state(), int(KDOfficePopupWindow::Disappearing));
        // The fade-out takes another 240 ms at most. After it the pop-up is hidden, off the
        // manager's list, and has sent aboutToHide once.
        ViewClock::advance(16 * 15);
        QVERIFY(!popup->isVisible());
        QVERIFY(!isOpen(popup));
        QCOMPARE(hidden.count(), 1);
        // A deferred deletion waits for an event loop, which does not run here, so it is carried
        // out explicitly. The QPointer then turns null, which proves the pop-up is not leaked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept.isNull());
    }

    void hoverHoldsTheFadeOut()
    {
        KDOfficePopupWindow *popup = open(1000);
        ViewClock::advance(16 * 15);
        hover(popup, true);
        QCOMPARE(popup->windowOpacity(), 1.0);
        // The display time is now over, yet the hovered pop-up must not have begun to fade.
        ViewClock::advance(1000 - 16 * 15);
        QCOMPARE(popup->state(), int(KDOfficePopupWindow::Appearing));
        hover(popup, false);
        // After the pointer leaves, a further 1000 ms plus 80 ms of fading puts the pop-up in the
        // middle of its fade-out, the state the next hover has to reverse.
        ViewClock::advance(1000 + 16 * 5);
        QCOMPARE(popup->state(), int(KDOfficePopupWindow::Disappearing));
        hover(popup, true);
        ViewClock::advance(3600 * 1000);
        QVERIFY(isOpen(popup));
        QCOMPARE(popup->windowOpacity(), 1.0);
    }

    void displayTimeMinusOneStays()
    {
        KDOfficePopupWindow *popup = open(-1);
        ViewClock::advance(qint64(24) * 3600 * 1000);
        QVERIFY(isOpen(popup));
        // The state stays Appearing long after the fade-in has ended, so it also stands for a
        // pop-up that is simply shown.
        QCOMPARE(popup->state(), int(KDOfficePopupWindow::Appearing));
    }

    void crossClosesOnlyWhenClosable_data()
    {
        QTest::addColumn<bool>("closable");
        QTest::newRow("closable") << true;
        QTest::newRow("not closable") << false;
    }

    void crossClosesOnlyWhenClosable()
    {
        QFETCH(bool, closable);
        KDOfficePopupWindow *popup = open(5000, closable);
        QSignalSpy clicked(popup, &KDOfficePopupWindow::popupClicked);
        ViewClock::advance(16 * 15);
        // Both points lie within the area of the cross, one at its top left and one at its right
        // edge. A closable pop-up is gone after the first click, so the loop stops there;
        // otherwise both clicks count as ordinary ones. Closing by the cross must not report
        // popupClicked.
        for (const QPoint &at : {QPoint(360 - 14, 8), QPoint(359, 19)}) {
            click(popup, at);
            if (closable)
                break;
        }
        QCOMPARE(isOpen(popup), !closable);
        QCOMPARE(clicked.count(), closable ? 0 : 2);
    }

    void dragMovesAndLaterOnesStackFromThere()
    {
        KDOfficePopupWindow *popup = open();
        QSignalSpy clicked(popup, &KDOfficePopupWindow::popupClicked);
        ViewClock::advance(16 * 15);
        send(popup, QEvent::MouseButtonPress, QPoint(100, 5));
        const QPoint start = popup->mapToGlobal(QPoint(100, 5));
        // The local position stays the same and only the global one changes, so the window has to
        // follow the global offset: (1560, 950) moves by (-300, -200) to (1260, 750). A release
        // after such a move is no click.
        QMouseEvent move(QEvent::MouseMove, QPoint(100, 5), start + QPoint(-300, -200), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(popup, &move);
        send(popup, QEvent::MouseButtonRelease, QPoint(100, 5));
        QCOMPARE(popup->geometry(), QRect(1260, 750, 360, 80));
        QCOMPARE(clicked.count(), 0);
        KDOfficePopupWindow *later = open();
        QCOMPARE(later->geometry(), QRect(1260, 660, 360, 80));
        // The later one moves into the place the dragged one leaves.
        popup->closePopup();
        QCOMPARE(later->geometry(), QRect(1260, 750, 360, 80));
        // The stack keeps growing from the dragged place even after the dragged pop-up has closed.
        KDOfficePopupWindow *third = open();
        QCOMPARE(third->geometry(), QRect(1260, 660, 360, 80));
    }

    void pressInTheStripWithoutMovingIsAClick()
    {
        KDOfficePopupWindow *popup = open();
        QSignalSpy clicked(popup, &KDOfficePopupWindow::popupClicked);
        // The first click lands in the drag strip and the second in the body, and both must be
        // reported.
        click(popup, QPoint(100, 5));
        click(popup, QPoint(100, 60));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(popup->state(), int(KDOfficePopupWindow::Appearing));
        // This test does not advance the clock itself, so the clicks have to bring the pop-up from
        // opacity 0 to its resting value. They do not close it either.
        QCOMPARE(popup->windowOpacity(), 200 / 255.0);
    }

    void paintsAtTheInterfaceScale()
    {
        int rowsAtOne = 0;
        // Choice 0 must come first, since its row count is the baseline that choice 1 has to
        // exceed.
        for (int choice : {0, 1}) {
            setScale(choice);
            KDOfficePopupWindow *popup = open();
            ViewClock::advance(16 * 15);
            const QImage image = popup->grab().toImage();
            // The window keeps its size at both scales and only the content grows. The fixed pixel
            // positions below depend on that: two in the accent block at the left and one in the
            // background.
            QCOMPARE(image.size(), QSize(360, 80));
            QCOMPARE(QColor(image.pixel(1, 1)), KDOfficePopupWindow::accentColor());
            QCOMPARE(QColor(image.pixel(79, 79)), KDOfficePopupWindow::accentColor());
            QCOMPARE(QColor(image.pixel(200, 75)), QColor(QStringLiteral("#f1f1f1")));
            // The area starts right of the accent block and ends 20 pixels before the right edge,
            // so the cross adds nothing to the title's count. Larger letters cover more rows,
            // which makes the count a measure of text size.
            const int title = inkRows(image, QRect(86, 8, 360 - 20 - 86, 20));
            QVERIFY(inkRows(image, QRect(360 - 14, 8, 14, 13)) > 0);
            QVERIFY(title > 0);
            if (choice == 0)
                rowsAtOne = title;
            else
                QVERIFY2(title > rowsAtOne, qPrintable(QStringLiteral("%1 %2").arg(title).arg(rowsAtOne)));
            popup->closePopup();
        }
    }
};

QTEST_MAIN(TestOfficePopupWindow)
#include "tst_officepopupwindow.moc"
