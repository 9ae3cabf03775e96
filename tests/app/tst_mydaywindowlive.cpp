// The My Day window as the program makes it (hidden at start-up, on its
// own document) beside the real main window under Xvfb, the quote service
// a stand-in that has nothing to say. As a user: the top bar's My Day
// button opens it at its saved size and place, and again where it was
// left; wide at 1200 x 700 and narrow at 600; "Call Anna" typed into its
// quick add with Return is an Inbox task with its change-log and
// push-queue rows, in its list and in the main window's; closing it
// through the frame (the window manager's close message) keeps it closed
// at the next start. Pictures are kept under artefacts/myday.

#include "data/tasks/speciallists.h"
#include "tests/app/mydaywindowfixture.h"

#include <QScreen>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The close message a window manager sends when the frame's close button
// is pressed, sent through the X server on a connection of our own.
bool closeThroughTheFrame(const QWindow *window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    const bool sent = xcb_flush(connection) > 0;
    xcb_disconnect(connection);
    return sent;
}

// The row a list holds at that index; null when none is made.
QQuickItem *rowAt(QQuickItem *list, int index)
{
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

}

class TestMyDayWindowLive : public QObject
{
    Q_OBJECT

private:
    MyDayWindowFixture m_window;

    static QQuickView *view() { return MyDayWindowFixture::view(); }
    static QQuickItem *part(const char *name) { return MyDayWindowFixture::part(name); }
    bool clickMyDayButton() const { return m_window.clickMyDayButton(); }

    // Shown and drawn with its layout for the window's size settled.
    static bool drawn()
    {
        return QTest::qWaitFor([] { return view()->isExposed(); }, 5000) && nextFrame(view());
    }

    static bool keep(const QString &name) { return view()->grabWindow().save(artefact(name)); }

    static bool listHolds(const QString &uid)
    {
        QQuickItem *list = part("taskListView_");
        for (int i = 0; i < list->property("count").toInt(); ++i) {
            QQuickItem *row = rowAt(list, i);
            if (row && row->property("itemUID").toString() == uid)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0},
                                    {QStringLiteral("KDMyDayHandlerWindowWidth"), 700},
                                    {QStringLiteral("KDMyDayHandlerWindowHeight"), 500}}));
        // As the start-up opens the window after the main window's.
        QVERIFY(m_window.startMainWindow());
        m_window.startMyDay();
        QVERIFY(view() && view()->rootObject());
        QVERIFY(!globalIsMyDayViewVisible());
        QVERIFY(focusWindow(qobject_cast<QQuickWindow *>(m_window.harness->root)));
    }

    void cleanupTestCase()
    {
        m_window.stop();
    }

    void theTopBarButtonOpensItAtItsSavedPlaceAndSize()
    {
        QVERIFY(clickMyDayButton());
        QTRY_VERIFY(globalIsMyDayViewVisible());
        QVERIFY(drawn());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(view()->geometry(), myDayWindowRect(area, KDHelper::pixelScaleFactor(), 700, 500));
        QTRY_VERIFY(settingsFileHas("restoreStateMyDayViewOnStartup=1"));
        QVERIFY(keep(QStringLiteral("opened-700x500.png")));

        // Moved and made larger, as with the frame, then closed and opened
        // again with the button: where it was left, that large. It is left
        // below the top bar, so that the button stays in reach.
        QQuickItem *button = namedItem(m_window.container, "mapExtTopBarPickerMyDay");
        const int below = qRound(button->mapToGlobal(QPointF(0, button->height())).y()) + 40;
        const QRect left(80, below, 1200, 700);
        view()->setGeometry(left);
        QTRY_COMPARE(view()->geometry(), left);
        QTRY_VERIFY(settingsFileHas("KDMyDayHandlerWindowWidth=1200"));
        QVERIFY(settingsFileHas("KDMyDayHandlerWindowHeight=700"));
        QTest::qWait(600);
        QVERIFY(clickMyDayButton());
        QTRY_VERIFY(!globalIsMyDayViewVisible());
        QTest::qWait(600);
        QVERIFY(clickMyDayButton());
        QTRY_VERIFY(globalIsMyDayViewVisible());
        QVERIFY(drawn());
        QCOMPARE(view()->geometry(), left);
    }

    void wideAndNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("narrow");
        QTest::newRow("600 wide") << 600 << true;
        QTest::newRow("1200 wide") << 1200 << false;
    }

    void wideAndNarrow()
    {
        QFETCH(int, width);
        QFETCH(bool, narrow);
        view()->resize(width, 700);
        QTRY_COMPARE(view()->rootObject()->width(), qreal(width));
        QVERIFY(drawn());
        QCOMPARE(view()->rootObject()->property("displayCalBoxAsOverlay").toBool(), narrow);
        QCOMPARE(namedItem(part("headerArea_"), "tabBar_")->isVisible(), narrow);
        QVERIFY(part("contentPanel_")->isVisible());
        QVERIFY(part("quickAddBox_")->isVisible());
        QVERIFY(keep(QStringLiteral("window-%1x700.png").arg(width)));
    }

    void callAnnaWithReturnIsAnInboxTask()
    {
        QVERIFY(focusWindow(view()));
        QTest::qWait(600);
        QVERIFY(clickOn(part("tabCenter_")));
        QTRY_COMPARE(part("taskPanel_")->property("selectedTab").toInt(), 1);
        QTest::qWait(600);
        QVERIFY(clickOn(part("quickAddBox_")));
        QTRY_VERIFY(part("addInput_")->hasActiveFocus());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("Call Anna")}));
        QTRY_COMPARE(part("addInput_")->property("text").toString(), QStringLiteral("Call Anna"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));

        QString uid;
        QTRY_VERIFY(!(uid = scalar(QStringLiteral("select uid from aiitems where name=?"),
                                   {QStringLiteral("Call Anna")})
                             .toString())
                         .isEmpty());
        QCOMPARE(taskColumn(QStringLiteral("aiprojects_uid"), uid), SpecialLists::GlobalInbox);
        QCOMPARE(taskChangeRows(uid), 1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisyncdispatch where uid=?"), {uid}).toInt(), 1);
        QTRY_VERIFY(listHolds(uid));
        QTRY_COMPARE(part("addInput_")->property("text").toString(), QString());
        // The main window shows the Inbox after start-up.
        AIActionMapWidget *scene = m_window.harness->controller.sceneController();
        QCOMPARE(scene->currentProjectUID(), SpecialLists::GlobalInbox);
        QTRY_VERIFY(scene->nodeForUID(uid));
        QVERIFY(keep(QStringLiteral("call-anna.png")));
    }

    void closingThroughTheFrameKeepsItClosedAtTheNextStart()
    {
        QTRY_VERIFY(settingsFileHas("restoreStateMyDayViewOnStartup=1"));
        QVERIFY(closeThroughTheFrame(view()));
        // Under load the first message can come before the window takes
        // it; a window manager would send it again on the next click too.
        QTRY_VERIFY_WITH_TIMEOUT(!view()->isVisible() || (closeThroughTheFrame(view()) && false), 20000);
        QTRY_VERIFY(settingsFileHas("restoreStateMyDayViewOnStartup=0"));
        QVERIFY(!globalIsMyDayViewVisible());
    }
};

QTEST_MAIN(TestMyDayWindowLive)
#include "tst_mydaywindowlive.moc"
