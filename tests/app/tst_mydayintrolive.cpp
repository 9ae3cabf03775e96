// The My Day window as the program makes it beside the real main window
// under Xvfb, at its first run (no firstRunDialog5Disabled stored), with a
// fixture calendar. As a user: opening it shows the introduction over the
// blurred content; Next five times closes it and stores that it was seen;
// made again as after a restart it stays closed; the strip's button brings
// page 1 back. Pinstripes and title row at 640 x 460 and 1200 x 700; the
// dock lists the fixture events; with calendar access off its notice opens
// the main window's backstage at the calendar settings. Pictures are kept
// under artefacts/myday.

#include "tests/app/mydaywindowfixture.h"

#include <QQmlProperty>

namespace {

// The names the calendar list shows, headers left out.
QStringList shownEvents(QQuickItem *list)
{
    // Collects names in list order. With the fixture calendar the rows are a day header, Standup,
    // a day header and Dentist, which gives Standup and Dentist.
    QStringList names;
    for (int i = 0; i < list->property("count").toInt(); ++i) {
        // Stays null when the list has made no item for that index, for example for a row far
        // outside the visible part; such rows are skipped, so the result covers only rows that
        // exist as items.
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
        QObject *cell = row ? row->findChild<QObject *>(QStringLiteral("actionCell")) : nullptr;
        if (cell && cell->property("level").toInt() != -2)
            names << cell->property("name").toString();
    }
    return names;
}

}

// The tests build on each other and run in the order they are declared: the second closes the
// introduction the first opened, and the third relies on the setting the second stored.
class TestMyDayIntroLive : public QObject
{
    Q_OBJECT

private:
    MyDayWindowFixture m_window;

    // These helpers look their items up on every call and keep no pointers, because startMyDay is
    // called a second time and items from the earlier window must not be used after that.
    static QQuickView *view() { return MyDayWindowFixture::view(); }
    static QQuickItem *part(const char *name) { return MyDayWindowFixture::part(name); }
    static QQuickItem *loader() { return part("firstRunOverlayLoader_"); }
    // Null while the loader has loaded nothing, which is a stronger statement than a hidden
    // loader.
    static QQuickItem *intro() { return loader()->property("item").value<QQuickItem *>(); }
    // "layer.enabled" is a grouped property: QObject::property does not resolve the dotted name,
    // QQmlProperty does.
    static bool blurred() { return QQmlProperty::read(part("contentPanel_"), QStringLiteral("layer.enabled")).toBool(); }
    // Waits for a new frame first, so that the picture shows the present state; if none comes,
    // nothing is saved and the result is false.
    static bool keep(const QString &name) { return nextFrame(view()) && view()->grabWindow().save(artefact(name)); }

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0},
                                    {QStringLiteral("KDMyDayHandlerWindowWidth"), 1200},
                                    {QStringLiteral("KDMyDayHandlerWindowHeight"), 700}}));
        // Standup is today from 9 to 10, Dentist tomorrow from 10 to 11. The calendar is installed
        // before the main window starts, so that nothing reads another one first.
        auto *calendar = new FixtureCalendarGateway;
        calendar->addEvent(calendarEvent(QStringLiteral("EV-1"), QStringLiteral("Standup"), 0, 9, 10));
        calendar->addEvent(calendarEvent(QStringLiteral("EV-2"), QStringLiteral("Dentist"), 1, 10, 11));
        CalendarGateway::setInstance(calendar);
        QVERIFY(m_window.startMainWindow());
        // The main window past its own first run, My Day at its first.
        PreferencesHandler::removeSetting(QStringLiteral("firstRunDialog5Disabled"));
        // The setting must be gone before this call, as the window decides from it whether to show
        // the introduction.
        m_window.startMyDay();
        globalMyDayHandler()->setGlobalEventStoreEnabled(true);
        // The first test clicks a button in the main window, so that window needs the focus and
        // not My Day.
        QVERIFY(focusWindow(qobject_cast<QQuickWindow *>(m_window.harness->root)));
    }

    void cleanupTestCase()
    {
        // The windows go before the calendar they read from is taken away.
        m_window.stop();
        CalendarGateway::setInstance(nullptr);
    }

    void openingShowsTheIntroductionOverTheBlurredContent()
    {
        QVERIFY(m_window.clickMyDayButton());
        QTRY_VERIFY(globalIsMyDayViewVisible());
        QVERIFY(intro());
        QVERIFY(loader()->isVisible());
        QCOMPARE(intro()->property("currentPageIndex").toInt(), 0);
        QVERIFY(blurred());
        QVERIFY(keep(QStringLiteral("introduction-page-1.png")));
    }

    void nextFiveTimesClosesItAndStoresThatItWasSeen()
    {
        QQuickItem *next = namedItem(intro(), "firstRunOverlayNextButtonMouseArea_");
        for (int page = 1; page <= 5; ++page) {
            // All five clicks land on the same spot; the pause keeps them apart as single clicks.
            QTest::qWait(500);
            QVERIFY(clickOn(next));
            // Clicks 1 to 4 lead to page indexes 1 to 4, kept as pictures 2 to 5, since index 0 is
            // page 1. The fifth click closes the introduction, so there is no index to wait for.
            if (page < 5) {
                QTRY_COMPARE(intro()->property("currentPageIndex").toInt(), page);
                QVERIFY(keep(QStringLiteral("introduction-page-%1.png").arg(page + 1)));
            }
        }
        QTRY_VERIFY(!loader()->isVisible());
        // Polled in the file itself, because the write may come later than the closing, and only
        // what is on disk survives a restart.
        QTRY_VERIFY(settingsFileHas("firstRunDialog5Disabled=1"));
        QVERIFY(!blurred());
        QVERIFY(keep(QStringLiteral("introduction-closed.png")));
    }

    void madeAgainAsAfterARestartItStaysClosed()
    {
        m_window.startMyDay();
        QVERIFY(m_window.clickMyDayButton());
        QTRY_VERIFY(globalIsMyDayViewVisible());
        // Gives the window a full frame, so that an introduction shown by mistake would be there
        // before the two negative checks.
        QVERIFY(nextFrame(view()));
        QVERIFY(!intro());
        QVERIFY(!loader()->isVisible());
    }

    void theStripsButtonBringsPageOneBack()
    {
        QVERIFY(focusWindow(view()));
        QVERIFY(clickOn(part("introButton_")));
        QTRY_VERIFY(loader()->isVisible());
        QCOMPARE(intro()->property("currentPageIndex").toInt(), 0);
        QVERIFY(keep(QStringLiteral("introduction-again.png")));
        QTest::qWait(500);
        // Closed by its other button this time, and closed at all so that it does not cover the
        // items the later tests look at and click.
        QVERIFY(clickOn(namedItem(intro(), "firstRunOverlayCloseButtonMouseArea_")));
        QTRY_VERIFY(!loader()->isVisible());
    }

    void pinstripesAndTitleRow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("640 x 460") << 640 << 460;
        QTest::newRow("1200 x 700") << 1200 << 700;
    }

    void pinstripesAndTitleRow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        view()->resize(width, height);
        // A resize under X11 takes effect later, so wait until the root item has followed before
        // looking at the layout.
        QTRY_COMPARE(view()->rootObject()->width(), qreal(width));
        QVERIFY(part("pinstripeCanvas")->isVisible());
        QVERIFY(part("titleLabel_")->isVisible());
        QCOMPARE(part("titleLabel_")->property("text").toString(), QStringLiteral("Daily Briefing"));
        QVERIFY(!part("closeButton_")->isVisible());
        QVERIFY(keep(QStringLiteral("header-%1x%2.png").arg(width).arg(height)));
    }

    void theDockListsTheFixtureEvents()
    {
        QQuickItem *list = part("calendarGridList_");
        // Retried because the list fills asynchronously. The window still has the 1200 x 700 of
        // the last row above.
        QTRY_COMPARE(shownEvents(list), (QStringList{QStringLiteral("Standup"), QStringLiteral("Dentist")}));
        QVERIFY(part("calendarDock_")->isVisible());
    }

    void withCalendarAccessOffTheNoticeOpensTheCalendarSettings()
    {
        // Taking the event store away stands for calendar access switched off. This comes last,
        // since it is not restored and leaves the main window in its backstage.
        globalMyDayHandler()->setEventStore(nullptr);
        QQuickItem *notice = part("integration_disabled_band_area_");
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(nextFrame(view()));
        QVERIFY(keep(QStringLiteral("calendar-off.png")));
        QTest::qWait(500);
        QVERIFY(clickOn(notice));
        AIActionMapWidget *scene = m_window.harness->controller.sceneController();
        // The click is made in My Day, but the section is read from the main window's scene
        // controller: this checks the connection between the two windows.
        QTRY_COMPARE(scene->preferencesSection(), QStringLiteral("INTEGRATION"));
        auto *mainWindow = qobject_cast<QQuickWindow *>(m_window.harness->root);
        // The backstage has to be drawn before the main window is grabbed.
        QVERIFY(nextFrame(mainWindow));
        QVERIFY(mainWindow->grabWindow().save(artefact(QStringLiteral("calendar-settings.png"))));
    }
};

QTEST_MAIN(TestMyDayIntroLive)
#include "tst_mydayintrolive.moc"
