// Start-up values: the usage counters, the window rectangles, the version
// texts, the web engine's sandbox, and the My Day window host with its
// calendar switches.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startup.h"
#include "app/startupglobals.h"
#include "app/webenginestart.h"
#include "data/pickers/kdcalendarmodel.h"
#include "integration/kdwinsupport.h"
#include "platform/calendargateway.h"
#include "platform/platformos.h"
#include "tests/app/appfixture.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"
#include "data/values/productidentity.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include "platform/fixturecalendargateway.h"

#include <QtTest>

namespace {
// Puts an environment variable back as it was when the case ends.
class KeptVariable
{
public:
    // Takes the value and the fact of being set apart, since a variable that is set but empty must
    // come back as empty and not vanish. Build the guard before the case first changes the
    // variable, or it would keep the changed value as the old one.
    explicit KeptVariable(const char *name)
        : m_name(name)
        , m_value(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
    }
    // Runs at the end of the scope, also when a failed QCOMPARE or QVERIFY returns from the case
    // early, so no row has to clean up by hand.
    ~KeptVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    // A copy would put the variable back a second time, possibly over a change made after the
    // first guard ended.
    KeptVariable(const KeptVariable &) = delete;
    KeptVariable &operator=(const KeptVariable &) = delete;

private:
    // Points to the caller's text without copying it, so that text must outlive the guard. In
    // renderingChoices the byte array is declared before the guard and therefore destroyed after
    // it.
    const char *m_name;
    QByteArray m_value;
    // Decides between qputenv and qunsetenv at the end; m_value means nothing while this is false.
    bool m_wasSet;
};

// Writes through the preferences layer, while most checks read the settings directly with
// rawAppSettings. An empty map stores nothing, which is how the rows for a missing setting are
// made.
void storeAll(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
}

// Follows the view and its root object without a null check, so the My Day window must exist by
// then. The cases that call this stand after the ones that make it.
QVariant myDayRootProperty(const char *name)
{
    return globalMyDayView()->rootObject()->property(name);
}
}

// Qt Test runs the slots in the order they are declared, and this class depends on that: My Day
// must not exist for the first of its cases, and later ones use the window that earlier ones left
// behind. Put a new case that makes or shows the window after those that need it absent or not yet
// shown.
class TestStartupGlobals : public QObject
{
    Q_OBJECT

private slots:
    // The start-up registers the interface types before it opens My Day.
    void initTestCase() { QmlTypes::registerAll(); }
    // Runs before each data row as well as each plain case, so settings stored by one row do not
    // decide the next. The My Day window is not made anew here and lives on from case to case.
    void init() { resetAppStores(); }

    // The total count goes up at each start, while the count for the version goes up only if the
    // stored version text equals the present one. With 4 and 2 stored under 4.9 the result is 5
    // and 3; with 4 and 7 stored under 4.8 it is 5 and 1, the old 7 being dropped.
    void startupCounters_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("appOpenCounter");
        QTest::addColumn<int>("currentVersionOpenCounter");
        QTest::newRow("first start") << QVariantMap() << 1 << 1;
        QTest::newRow("later start of the same version")
            << QVariantMap{{"UUID", "{kept}"}, {"firstRunDTS", QDate(2020, 1, 2)}, {"appOpenCounter", 4},
                           {"lastOpenedVersion", "TollibarMe 4.9"}, {"currentVersionOpenCounter", 2}}
            << 5 << 3;
        QTest::newRow("first start of a new version")
            << QVariantMap{{"UUID", "{kept}"}, {"firstRunDTS", QDate(2020, 1, 2)}, {"appOpenCounter", 4},
                           {"lastOpenedVersion", "TollibarMe 4.8"}, {"currentVersionOpenCounter", 7}}
            << 5 << 1;
    }

    void startupCounters()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(int, appOpenCounter);
        QFETCH(int, currentVersionOpenCounter);
        storeAll(stored);
        // The day is handed in, so the stored first-run date can be compared with a fixed value
        // whatever the clock says.
        const QDate today(2024, 5, 6);

        Startup::updateStartupCounters(QStringLiteral("TollibarMe 4.9"), today);

        QSettings settings = rawAppSettings();
        QCOMPARE(settings.value("appOpenCounter").toInt(), appOpenCounter);
        QCOMPARE(settings.value("currentVersionOpenCounter").toInt(), currentVersionOpenCounter);
        QCOMPARE(settings.value("lastOpenedVersion").toString(), QStringLiteral("TollibarMe 4.9"));
        // Only a start with nothing stored may create the identifier and the first-run date. The
        // other rows store the text {kept}, which is no real UUID, so a value generated anew could
        // not pass for it.
        if (stored.isEmpty()) {
            const QString uuid = settings.value("UUID").toString();
            // 32 hex digits, 4 hyphens and 2 braces make 38 characters; a UUID written without
            // braces would have 36.
            QCOMPARE(uuid.size(), 38);
            QVERIFY(!QUuid(uuid).isNull());
            QCOMPARE(settings.value("firstRunDTS").toDate(), today);
        } else {
            QCOMPARE(settings.value("UUID").toString(), QStringLiteral("{kept}"));
            QCOMPARE(settings.value("firstRunDTS").toDate(), QDate(2020, 1, 2));
        }
    }

    // The wait between a window's update and its frame: none unless the
    // user chose one; glyph textures grown from a copy in memory, scripts
    // compiled once hot and text edges shaded in grey unless the user chose
    // otherwise.
    void renderingChoices_data()
    {
        QTest::addColumn<QByteArray>("variable");
        // A null array stands for a variable the user did not set. It differs from an empty array,
        // which would be a value the user set.
        QTest::addColumn<QByteArray>("userValue");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("frame wait not set") << QByteArray("QT_QPA_UPDATE_IDLE_TIME") << QByteArray()
                                            << QByteArray("0");
        QTest::newRow("frame wait set by the user") << QByteArray("QT_QPA_UPDATE_IDLE_TIME") << QByteArray("7")
                                                    << QByteArray("7");
        QTest::newRow("glyph copies not set") << QByteArray("QML_USE_GLYPHCACHE_WORKAROUND") << QByteArray()
                                              << QByteArray("1");
        QTest::newRow("glyph copies refused by the user") << QByteArray("QML_USE_GLYPHCACHE_WORKAROUND")
                                                          << QByteArray("0") << QByteArray("0");
        QTest::newRow("script compile threshold not set") << QByteArray("QV4_JIT_CALL_THRESHOLD") << QByteArray()
                                                          << QByteArray("50");
        QTest::newRow("script compile threshold set by the user")
            << QByteArray("QV4_JIT_CALL_THRESHOLD") << QByteArray("3") << QByteArray("3");
        QTest::newRow("text edges not set") << QByteArray("QSG_DISTANCEFIELD_ANTIALIASING") << QByteArray()
                                            << QByteArray("gray");
        QTest::newRow("text edges chosen by the user") << QByteArray("QSG_DISTANCEFIELD_ANTIALIASING")
                                                       << QByteArray("subpixel") << QByteArray("subpixel");
    }

    void renderingChoices()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, userValue);
        QFETCH(QByteArray, value);
        // Must come after the row's name is fetched, as the guard holds a pointer into it, and
        // before the variable is set or removed below.
        const KeptVariable kept(variable.constData());
        // Removing the variable matters as much as setting it: a value inherited from the shell
        // that runs the tests would look like the user's own choice.
        if (userValue.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), userValue);

        // All four run in each row though one variable is checked, so a row also shows that the
        // other three calls leave its value alone.
        Startup::startFramesWithoutWait();
        Startup::growGlyphTexturesFromMemory();
        Startup::compileScriptsWhenHot();
        Startup::shadeTextEdgesInGrey();

        QCOMPARE(qgetenv(variable.constData()), value);
    }

    // The web engine refuses to start as root with its sandbox on; for
    // every other user the sandbox stays.
    void webEngineSandboxIsOffForRootOnly_data()
    {
        // The user number is an argument and not read from the process, so the root row can be
        // tested by any user. 1 is the nearest number to root that must keep the sandbox.
        QTest::addColumn<uint>("user");
        QTest::addColumn<QByteArray>("switchedOff");
        QTest::newRow("root") << 0u << QByteArray("1");
        QTest::newRow("first system user") << 1u << QByteArray();
        QTest::newRow("first person") << 1000u << QByteArray();
        QTest::newRow("nobody") << 65534u << QByteArray();
    }

    void webEngineSandboxIsOffForRootOnly()
    {
        QFETCH(uint, user);
        QFETCH(QByteArray, switchedOff);
        const KeptVariable kept("QTWEBENGINE_DISABLE_SANDBOX");
        // Cleared first, so that a switch set outside the test is not taken for the answer of
        // chooseSandbox.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");

        WebEngineStart::chooseSandbox(user);

        // For an unset variable qgetenv gives a null array, which compares equal to the empty one
        // expected for users other than root.
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), switchedOff);
    }

    void shortVersionIgnoresTheLaterParts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("release") << "4.9.54.0" << "TollibarMe 4.9";
        QTest::newRow("patch only") << "4.9.55.1" << "TollibarMe 4.9";
        QTest::newRow("new minor") << "4.10.0.0" << "TollibarMe 4.10";
        QTest::newRow("major only") << "4" << "TollibarMe 4";
    }

    void shortVersionIgnoresTheLaterParts()
    {
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(shortVersionString(QStringLiteral("TollibarMe"), version), expected);
    }

    // The expected texts are written out here and not built from the product's own values, so a
    // deliberate change to any of them has to be made here too.
    void fixedTexts()
    {
        QCOMPARE(productLabel(), QStringLiteral("Tollibar:Me 4"));
        QCOMPARE(globalShortVersionString(), QStringLiteral("TollibarMe 4.9"));
        QCOMPARE(productAccentColor(), QStringLiteral("#3e84d4"));
    }

    // The least size is 1100 x 650 times the scale, centred across the screen. At scale 1 the top
    // is 60 above centre: (1920 - 1100) / 2 = 410 and (1080 - 650) / 2 - 60 = 155. The top does
    // not go above 30 times the scale, which gives 60 at scale 2 and 45 at scale 1.5. The left
    // edge has no such limit and may be negative.
    void startupWindowRect_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("altHeld");
        QTest::addColumn<QRect>("expected");
        const QSize fullHD(1920, 1080);
        QTest::newRow("small stored size grows") << fullHD << 1.0 << QSize(800, 600) << false
                                                 << QRect(410, 155, 1100, 650);
        QTest::newRow("no stored size") << fullHD << 1.0 << QSize() << false << QRect(410, 155, 1100, 650);
        QTest::newRow("no stored size at scale 2") << fullHD << 2.0 << QSize() << false
                                                   << QRect(-140, 60, 2200, 1300);
        QTest::newRow("no stored size at scale 1.5") << fullHD << 1.5 << QSize() << false
                                                     << QRect(135, 45, 1650, 975);
        // Exactly on the limit: (1080 - 900) / 2 - 60 = 30.
        QTest::newRow("large stored size") << fullHD << 1.0 << QSize(1600, 900) << false
                                           << QRect(160, 30, 1600, 900);
        // A stored size is not cut to the screen. The left edge becomes (1920 - 2500) / 2 = -290,
        // while the top stays at 30 to keep the title reachable.
        QTest::newRow("larger than the screen") << fullHD << 1.0 << QSize(2500, 1400) << false
                                                << QRect(-290, 30, 2500, 1400);
        // Alt replaces the size but not the place: 410, 155 is the corner for 1100 x 650, so the
        // 1366 x 768 window is not centred.
        QTest::newRow("Alt held") << fullHD << 1.0 << QSize(800, 600) << true << QRect(410, 155, 1366, 768);
    }

    void startupWindowRect()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QFETCH(QSize, stored);
        QFETCH(bool, altHeld);
        QFETCH(QRect, expected);
        QCOMPARE(MainWindowQMLIntegrated::startupWindowRect(screen, scale, stored, altHeld), expected);
    }

    // The offscreen screen is 800 x 600 at scale 1.
    void storedSizeAndPlaceCountOnlyWhenWhole_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QRect>("expected");
        // (800 - 1100) / 2 = -150 across, and the top is held at 30 because the window is taller
        // than the screen.
        QTest::newRow("none") << QVariantMap() << QRect(-150, 30, 1100, 650);
        // Half a size counts as none: the stored 1300 is ignored and the default 1100 x 650 is
        // used.
        QTest::newRow("width only") << QVariantMap{{"MainWindow/width", 1300}} << QRect(-150, 30, 1100, 650);
        QTest::newRow("both") << QVariantMap{{"MainWindow/width", 1300}, {"MainWindow/height", 700}}
                              << QRect(-250, 30, 1300, 700);
        // The place the window closed at opens it again while its title
        // is on the screen.
        QTest::newRow("stored place") << QVariantMap{{"MainWindow/x", 40}, {"MainWindow/y", 70}}
                                      << QRect(40, 70, 1100, 650);
        // Half a place counts as none too, so the window is centred as if nothing were stored.
        QTest::newRow("place only x") << QVariantMap{{"MainWindow/x", 40}} << QRect(-150, 30, 1100, 650);
        // From -600 a window 1100 wide reaches to 500, so part of its title is still on the screen
        // and the place is kept.
        QTest::newRow("place left of the screen") << QVariantMap{{"MainWindow/x", -600}, {"MainWindow/y", 10}}
                                                  << QRect(-600, 10, 1100, 650);
        // 900 lies beyond the 800 pixels of the screen's width, so nothing would show and the
        // window is centred instead.
        QTest::newRow("place off the screen") << QVariantMap{{"MainWindow/x", 900}, {"MainWindow/y", 10}}
                                              << QRect(-150, 30, 1100, 650);
        // The left edge would do, but a title at 620 is below the 600 pixels of height and could
        // not be grasped. The whole place is dropped, not just the bad half.
        QTest::newRow("title below the screen") << QVariantMap{{"MainWindow/x", 40}, {"MainWindow/y", 620}}
                                                << QRect(-150, 30, 1100, 650);
    }

    // Unlike startupWindowRect, this function takes no arguments and finds the screen and the
    // stored values itself, so the values have to be stored before the call.
    void storedSizeAndPlaceCountOnlyWhenWhole()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QRect, expected);
        storeAll(stored);
        QCOMPARE(MainWindowQMLIntegrated::getStartupWindowRect(), expected);
    }

    // The window leaves 120 at the left and right and 100 at the top and bottom, and these margins
    // do not grow with the scale. Full HD leaves 1920 - 240 = 1680 across, capped at 1480 for
    // scale 1; at scale 1.5 the cap no longer bites and 1680 stays.
    void firstRunWindowRect_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("full HD, width capped") << QRect(0, 0, 1920, 1080) << 1.0 << QRect(120, 100, 1480, 880);
        QTest::newRow("full HD at scale 1.5") << QRect(0, 0, 1920, 1080) << 1.5 << QRect(120, 100, 1680, 880);
        QTest::newRow("small screen") << QRect(0, 0, 1280, 800) << 1.0 << QRect(120, 100, 1040, 600);
        // The margins count from the screen's own corner: 1920 + 120 = 2040.
        QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << 1.0 << QRect(2040, 100, 1480, 880);
        // Without the cap the height would be 1440 - 200 = 1240. Full HD cannot show this cap,
        // since 1080 - 200 is already 880.
        QTest::newRow("tall screen, height capped") << QRect(0, 0, 1920, 1440) << 1.0
                                                    << QRect(120, 100, 1480, 880);
    }

    void firstRunWindowRect()
    {
        QFETCH(QRect, screen);
        QFETCH(double, scale);
        QFETCH(QRect, expected);
        QCOMPARE(MainWindowQMLIntegrated::firstRunWindowRect(screen, scale), expected);
    }

    // The gap is 100 times the scale from the top and the right. QRect::right() is left + width -
    // 1, so the sums start from 1919: 1919 - 640 - 100 = 1179, and at scale 1.5, 1919 - 960 - 150
    // = 809. The size is passed in already scaled and comes back unchanged.
    void myDayWindowSitsAtTheTopRight_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("full HD work area") << QRect(0, 0, 1920, 1040) << 1.0 << QSize(640, 460)
                                           << QRect(1179, 100, 640, 460);
        QTest::newRow("scale 1.5") << QRect(0, 0, 1920, 1040) << 1.5 << QSize(960, 690)
                                   << QRect(809, 150, 960, 690);
        // A panel moves the work area down by 40, and the gap is measured from there: 40 + 100 =
        // 140.
        QTest::newRow("panel at the top") << QRect(0, 40, 1920, 1040) << 1.0 << QSize(640, 460)
                                          << QRect(1179, 140, 640, 460);
    }

    void myDayWindowSitsAtTheTopRight()
    {
        QFETCH(QRect, area);
        QFETCH(double, scale);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(myDayWindowRect(area, scale, size.width(), size.height()), expected);
    }

    // Width and height each have a floor, 320 and 260, which is lower than the 640 x 460 used when
    // nothing is stored.
    void rememberedMyDaySizeHasAMinimum_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("nothing stored") << QVariantMap() << QSize(640, 460);
        QTest::newRow("too small") << QVariantMap{{"KDMyDayHandlerWindowWidth", 200},
                                                  {"KDMyDayHandlerWindowHeight", 100}}
                                   << QSize(320, 260);
        QTest::newRow("larger") << QVariantMap{{"KDMyDayHandlerWindowWidth", 900},
                                               {"KDMyDayHandlerWindowHeight", 700}}
                                << QSize(900, 700);
    }

    void rememberedMyDaySizeHasAMinimum()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QSize, expected);
        storeAll(stored);
        // Made after the values are stored, so it finds them whether it reads them at once or when
        // asked.
        KDMyDayHandler handler;
        QCOMPARE(QSize(handler.windowPrefsWidth(), handler.windowPrefsHeight()), expected);
    }

    // The host functions before the window exists; must run before
    // myDayWindowOpensHiddenAtTheTopRight creates it.
    void myDayCommandsBeforeTheWindowExistDoNothing()
    {
        // Guards the case's own precondition: with a window left by an earlier case, the calls
        // below would act on it.
        QVERIFY(!globalMyDayView());
        globalShowMyDayView(QStringLiteral("GLOBAL INBOX"));
        globalHideMyDayView();
        globalToggleMyDayView(QString());
        QVERIFY(!globalIsMyDayViewVisible());
        // Not even the hide may write its choice here, or a command given too early would change
        // what the next start restores.
        QVERIFY(!rawAppSettings().contains("restoreStateMyDayViewOnStartup"));
    }

    // A window that does not show at start is made after the main
    // window's first frame; one that is still owed then is made by the
    // first command that needs it, and asking whether it shows makes none.
    void aDeferredMyDayWindowIsMadeByItsFirstCommand()
    {
        // Marks the window as owed without making it. The two questions come before the null
        // check, so the check proves that neither of them made it.
        deferMyDayView();
        QVERIFY(!globalIsMyDayViewVisible());
        QVERIFY(!KDQMLHelper::isMyDayViewVisible());
        QVERIFY(!globalMyDayView());

        // Goes through the dialog helper, so the helper's show must also pay off an owed window.
        KDQMLHelper::showMyDayView();
        QQuickView *view = globalMyDayView();
        QVERIFY(view);
        QVERIFY(globalIsMyDayViewVisible());
        QCOMPARE(rawAppSettings().value("restoreStateMyDayViewOnStartup").toString(), QStringLiteral("1"));
        // The start-up still makes this call after the first frame. Nothing is owed by then, so it
        // must keep the shown window and not put a second one in its place.
        makeDeferredMyDayView();
        QCOMPARE(globalMyDayView(), view);
        // The window is hidden but stays in existence, and becomes the earlier one in the next
        // case.
        globalHideMyDayView();
    }

    // Made at once or made later for a start that defers it, the window is
    // the same.
    void myDayWindowOpensHiddenAtTheTopRight_data()
    {
        QTest::addColumn<bool>("deferred");
        QTest::newRow("made at once") << false;
        QTest::newRow("made after the first frame") << true;
    }

    void myDayWindowOpensHiddenAtTheTopRight()
    {
        QFETCH(bool, deferred);
        // Each row makes a new window although one exists already, so the old pointer is kept to
        // tell them apart.
        QQuickView *earlier = globalMyDayView();
        if (deferred) {
            deferMyDayView();
            // Deferring alone must leave the present window in place; the change comes with
            // makeDeferredMyDayView.
            QCOMPARE(globalMyDayView(), earlier);
            makeDeferredMyDayView();
        } else {
            initMyDayView();
        }
        QQuickView *view = globalMyDayView();
        QVERIFY(view != earlier);
        // Needed beside the comparison above, because a null view would also differ from an
        // earlier window.
        QVERIFY(view);
        QCOMPARE(view->status(), QQuickView::Ready);
        QVERIFY(!view->isVisible());
        // Qt::Tool is made of several bits, some shared with plain windows and dialogs, so the
        // masked flags are compared with the whole value. A test for nonzero would accept an
        // ordinary window.
        QCOMPARE(view->flags() & Qt::Tool, Qt::Tool);
        // The offscreen screen's work area is 800 x 600.
        QCOMPARE(view->geometry(), QRect(59, 100, 640, 460));
        // The same floor as for the remembered size, so the user cannot drag the window smaller
        // than a later start would accept.
        QCOMPARE(view->minimumSize(), QSize(320, 260));
        QCOMPARE(myDayRootProperty("_firstRun").toBool(), true);
        QCOMPARE(myDayRootProperty("baseColor").value<QColor>(), QColor(QStringLiteral("#e2000000")));
        // Its documents branch on the platform name as the main window's do.
        QCOMPARE(view->rootContext()->contextProperty(QStringLiteral("kdPlatformOS")).toString(), PlatformOS::name());
    }

    // The first run's introduction is made when My Day first shows, not
    // with the hidden window at start.
    void myDayIntroductionIsMadeWhenMyDayFirstShows()
    {
        // Relies on the window from the last row above, which has not been shown yet. A case that
        // shows My Day in between would make the introduction early and fail the checks below.
        auto *loader =
            globalMyDayView()->rootObject()->findChild<QQuickItem *>(QStringLiteral("firstRunOverlayLoader_"));
        QVERIFY(loader);
        QVERIFY(!loader->property("item").value<QQuickItem *>());
        QVERIFY(!myDayRootProperty("contentBlurEffect").value<QObject *>());

        // The item is expected as soon as this call returns, without waiting, so the loader has to
        // finish within the show.
        globalShowMyDayView(QString());
        auto *intro = loader->property("item").value<QQuickItem *>();
        QVERIFY(intro);
        QVERIFY(loader->isVisible());
        QCOMPARE(intro->property("currentPageIndex").toInt(), 0);
        globalHideMyDayView();
    }

    void myDayShowHideAndToggleAreRemembered()
    {
        // Hiding a window that is already hidden still records 0. Before the window exists the
        // same call records nothing.
        globalHideMyDayView();
        QCOMPARE(rawAppSettings().value("restoreStateMyDayViewOnStartup").toString(), QStringLiteral("0"));

        globalShowMyDayView(QStringLiteral("GLOBAL INBOX"));
        QVERIFY(globalIsMyDayViewVisible());
        QCOMPARE(myDayRootProperty("preloadTaskList").toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(rawAppSettings().value("restoreStateMyDayViewOnStartup").toString(), QStringLiteral("1"));

        // Toggling goes by whether the window shows, and records the new state just as show and
        // hide do.
        globalToggleMyDayView(QString());
        QVERIFY(!globalIsMyDayViewVisible());
        QCOMPARE(rawAppSettings().value("restoreStateMyDayViewOnStartup").toString(), QStringLiteral("0"));

        // From hidden, a toggle acts as a show and passes its list on to the document.
        globalToggleMyDayView(QStringLiteral("INTERNAL REVIEW TODAY"));
        QVERIFY(globalIsMyDayViewVisible());
        QCOMPARE(myDayRootProperty("preloadTaskList").toString(), QStringLiteral("INTERNAL REVIEW TODAY"));
        QCOMPARE(rawAppSettings().value("restoreStateMyDayViewOnStartup").toString(), QStringLiteral("1"));
        globalHideMyDayView();
    }

    // Controllers below the application layer reach the window through the
    // dialog helper's statics once the window exists.
    void myDayStaticsOfTheDialogHelperReachTheWindow()
    {
        KDQMLHelper::showMyDayView();
        QVERIFY(globalIsMyDayViewVisible());
        QVERIFY(KDQMLHelper::isMyDayViewVisible());
        // The case before left INTERNAL REVIEW TODAY in this property of the same window, so an
        // empty text shows that a show without a list clears the old one.
        QCOMPARE(myDayRootProperty("preloadTaskList").toString(), QString());
        KDQMLHelper::toggleMyDayView();
        QVERIFY(!KDQMLHelper::isMyDayViewVisible());
        KDQMLHelper::toggleMyDayView();
        QVERIFY(globalIsMyDayViewVisible());
        KDQMLHelper::hideMyDayView();
        QVERIFY(!globalIsMyDayViewVisible());
        QCOMPARE(rawAppSettings().value("restoreStateMyDayViewOnStartup").toString(), QStringLiteral("0"));
        // A visible or toggled My Day must not be counted as the settings view.
        QVERIFY(!KDQMLHelper::settingsViewIsVisible());
    }

    void loadAnimationFollowsStartup()
    {
        globalStartLoadAnimation();
        QCOMPARE(myDayRootProperty("showLoadAnimation").toBool(), true);
        globalEndLoadAnimation();
        QCOMPARE(myDayRootProperty("showLoadAnimation").toBool(), false);
    }

    // 0 hides the sidebar and 1 shows it, both writing over the remembered dock state; 2, or no
    // choice stored, follows that state. With nothing remembered the sidebar is shown and no dock
    // state is written, hence the invalid QVariant.
    void calendarSidebarAtStartup_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariant>("dockAfter");
        QTest::addColumn<bool>("expanded");
        QTest::newRow("always hide") << QVariantMap{{"displayCalSidebarUIShowOnStartup", 0}} << QVariant(0) << false;
        QTest::newRow("always show over hidden")
            << QVariantMap{{"displayCalSidebarUIShowOnStartup", 1}, {"MainWindow/calendarDock", 0}} << QVariant(1)
            << true;
        QTest::newRow("remember, nothing stored") << QVariantMap() << QVariant() << true;
        QTest::newRow("remember hidden") << QVariantMap{{"MainWindow/calendarDock", 0}} << QVariant(0) << false;
        QTest::newRow("remember shown") << QVariantMap{{"displayCalSidebarUIShowOnStartup", 2},
                                                       {"MainWindow/calendarDock", 1}}
                                        << QVariant(1) << true;
    }

    void calendarSidebarAtStartup()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariant, dockAfter);
        QFETCH(bool, expanded);
        storeAll(stored);
        // Starts from the opposite of the expected state, so a call that changes nothing cannot
        // pass.
        globalMyDayView()->rootObject()->setProperty("calendarDockExpanded", !expanded);

        _loadMyDayViewSettings();

        // Compared as text because settings may give a number back as a string. A missing key and
        // an invalid QVariant both become an empty text, which covers the row where nothing is
        // written.
        QCOMPARE(rawAppSettings().value("MainWindow/calendarDock").toString(), dockAfter.toString());
        QCOMPARE(myDayRootProperty("calendarDockExpanded").toBool(), expanded);
    }

    // A missing answer counts as access: only a stored 0 keeps the hooks off.
    void calendarHooksFollowAccess_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("hooked");
        QTest::newRow("not asked yet") << QVariantMap() << true;
        QTest::newRow("granted") << QVariantMap{{"calsidebarScopeSelection", 1}} << true;
        QTest::newRow("refused") << QVariantMap{{"calsidebarScopeSelection", 0}} << false;
    }

    void calendarHooksFollowAccess()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, hooked);
        storeAll(stored);
        // The hook needs a calendar program to hook into.
        CalendarGateway::setInstance(new FixtureCalendarGateway);
        KDWinSupport winSupport;
        // Set to the opposite first, so the expected state has to come from initCalendarAccess.
        winSupport.registerEventStoreChangeHandler(!hooked);
        setGlobalWinSupport(&winSupport);

        initCalendarAccess();

        // The state is kept in three places, the system support, the My Day handler and the
        // document, and they must agree.
        QCOMPARE(winSupport.eventStoreChangeHandlerEnabled(), hooked);
        QCOMPARE(globalMyDayHandler()->globalEventStoreEnabled(), hooked);
        QCOMPARE(myDayRootProperty("_globalEventStoreEnabled").toBool(), hooked);
        // winSupport lives on this function's stack, so the global pointer has to be cleared
        // before it goes.
        setGlobalWinSupport(nullptr);
        CalendarGateway::setInstance(nullptr);
    }

    // Refused, the My Day calendar empties; granted again, it is read
    // again at once.
    void calendarAccessGrantedAgainReadsTheCalendar()
    {
        auto *calendar = new FixtureCalendarGateway;
        CalendarEvent event;
        event.subject = QStringLiteral("Standup");
        event.start = QDateTime(QDate::currentDate(), QTime(9, 0));
        event.end = QDateTime(QDate::currentDate(), QTime(10, 0));
        calendar->addEvent(event);
        CalendarGateway::setInstance(calendar);
        // The braces matter: with round brackets C++ would read this line as the declaration of a
        // function.
        KDCalendarModel model{QDateTime(), QDateTime()};
        globalMyDayHandler()->setKDCalendarModel(&model);
        // Counts by name and not by rowCount, so rows of the model that are not the event do not
        // matter, while an event read twice would give 2.
        const auto events = [&model] {
            int count = 0;
            for (int row = 0; row < model.rowCount(); ++row)
                count += model.index(row, 0).data(KDCalendarModel::NameRole).toString() == QLatin1String("Standup");
            return count;
        };

        storeAll({{"calsidebarScopeSelection", 0}});
        initCalendarAccess();
        // Asked for by hand, so that the empty result comes from a fresh read under refused access
        // and not from a model that was never filled.
        globalMyDayHandler()->reloadCalendar();
        QCOMPARE(events(), 0);
        storeAll({{"calsidebarScopeSelection", 1}});
        // No reloadCalendar follows here: regaining access has to bring the event back by itself.
        initCalendarAccess();
        QCOMPARE(events(), 1);

        // The model is local, so the handler must let go of it before the case returns.
        globalMyDayHandler()->setKDCalendarModel(nullptr);
        CalendarGateway::setInstance(nullptr);
    }

    // The answers are stored as the same 0 and 1 that calendarHooksFollowAccess feeds in. Granting
    // after refusing shows that a later answer replaces the earlier one.
    void calendarAccessAnswersAreStored()
    {
        globalIOSCalendarRequestAccessFailed();
        QCOMPARE(rawAppSettings().value("calsidebarScopeSelection").toInt(), 0);
        globalIOSCalendarRequestAccessGranted();
        QCOMPARE(rawAppSettings().value("calsidebarScopeSelection").toInt(), 1);
    }
};

// Creates the application object before the cases run, which the windows need. The class is
// declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestStartupGlobals)
#include "tst_startupglobals.moc"
