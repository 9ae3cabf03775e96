// The day-break timer, the taskbar badge and the quick-add hot key of the
// main window controller, through the recording taskbar surface and hot-key
// registrar.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "integration/windowstaskbar.h"
#include "platform/recordinghotkeyregistrar.h"
#include "platform/recordingtaskbarsurface.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/aiquickaddinspector.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>

namespace {
// Stores each pair as one setting. A test row can thus name just the settings that differ from the
// defaults, and an empty map stores nothing.
void storeAll(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
}

// One hour in milliseconds, 3600000. It is a qint64 because Qt Test wants a row's value to have
// exactly its column's type: 12 * kHour can be streamed as it stands, while a plain 500 has to be
// wrapped in qint64().
const qint64 kHour = 3600 * 1000;

// The controller started on the recording window, with the recording
// surface and registrar installed before it exists.
struct Installed
{
    // Nothing here deletes the two objects. They stay installed after this struct is gone, until
    // cleanup() puts null in their place.
    RecordingTaskbarSurface *surface = new RecordingTaskbarSurface();
    RecordingHotkeyRegistrar *registrar = new RecordingHotkeyRegistrar();

    Installed()
    {
        TaskbarSurface::setInstance(surface);
        GlobalHotkeyRegistrar::setInstance(registrar);
    }
};

// The controller started with the recording surface and registrar installed
// before it exists; unfinished on the bare window.
struct Started : Installed, MainWindowHarness
{
    // The base order matters: Installed is constructed before MainWindowHarness, so the controller
    // finds the recording objects from its first call on. With finish false the startup stays open
    // until a test calls _finalizeStartup() itself.
    explicit Started(bool finish = true)
        : MainWindowHarness(finish ? "RecordingMainWindow.qml" : "BareMainWindow.qml")
    {
    }
};
}

// Each test builds its window and fixtures as locals. A slot ending in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestDaybreakBadge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    // Qt Test calls this before every data row, not just once per test. The row "defaults" relies
    // on that, as it expects the built-in hot key with nothing stored.
    void init()
    {
        resetStoresPastFirstRun();
    }

    // Runs after the test's locals are destroyed, also when a failed check has returned early. The
    // controller is therefore gone before its database is closed and the recording objects are
    // taken out.
    void cleanup()
    {
        TestDatabase::closeAll();
        GlobalHotkeyRegistrar::setInstance(nullptr);
        TaskbarSurface::setInstance(nullptr);
    }

    void timeToNextDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("expected");
        // Reads date and time as wall-clock time in the zone, so the expected values do not depend
        // on the zone of the machine that runs the test.
        const auto at = [](const char *zone, const QDate &date, const QTime &time) {
            return QDateTime(date, time, QTimeZone(zone));
        };
        QTest::newRow("half a second before midnight")
            << QByteArray("UTC") << at("UTC", {2024, 5, 10}, {23, 59, 59, 500}) << qint64(500);
        QTest::newRow("noon") << QByteArray("Europe/Berlin") << at("Europe/Berlin", {2024, 5, 10}, {12, 0})
                              << 12 * kHour;
        // At 02:00 the clock jumps to 03:00, so midnight to midnight is 24 - 1 = 23 hours. Adding
        // a fixed 24 hours would land at 01:00 on 1 April.
        QTest::newRow("spring forward: 23 hours")
            << QByteArray("Europe/Berlin") << at("Europe/Berlin", {2024, 3, 31}, {0, 0}) << 23 * kHour;
        // The hour from 02:00 to 03:00 runs twice, which makes 24 + 1 = 25 hours. A fixed 24 hours
        // would end at 23:00 of the same day.
        QTest::newRow("fall back: 25 hours")
            << QByteArray("Europe/Berlin") << at("Europe/Berlin", {2024, 10, 27}, {0, 0}) << 25 * kHour;
        // The day of 8 September 2024 begins at 01:00 there.
        QTest::newRow("midnight skipped")
            << QByteArray("America/Santiago") << at("America/Santiago", {2024, 9, 7}, {12, 0}) << 12 * kHour;
        // 6 April 2024 ends at 23:59:59 twice.
        QTest::newRow("midnight repeated hour before")
            << QByteArray("America/Santiago") << at("America/Santiago", {2024, 4, 6}, {12, 0}) << 13 * kHour;
        // The smallest interval: one millisecond, not zero, which would still lie in the old day.
        QTest::newRow("last instant of the day")
            << QByteArray("UTC") << at("UTC", {2024, 5, 10}, {23, 59, 59, 999}) << qint64(1);
    }

    void timeToNextDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(qint64, expected);
        // Zone data comes from the system or the Qt build. Without this check an absent zone would
        // show up as a puzzling wrong interval; the message names the zone instead.
        QVERIFY2(QTimeZone(zone).isValid(), zone.constData());
        // An int is wide enough: the longest row, 25 hours, is 90000000 ms.
        const int interval = MainWindowQMLIntegrated::msecsToNextLocalMidnight(now);
        QCOMPARE(qint64(interval), expected);
        // Checks the boundary from both sides. For 23:59:59.500 the interval is 500: 500 ms later
        // it is the next day, 499 ms later it is still 23:59:59.999 of the old one.
        QCOMPARE(now.addMSecs(interval).date(), now.date().addDays(1));
        QCOMPARE(now.addMSecs(interval - 1).date(), now.date());
    }

    void daybreakTimerIsReplacedNotPiledUp()
    {
        Started s;
        QTRY_VERIFY(s.finished());
        // A QPointer turns null when its timer is deleted, which lets the test see the deletion
        // without touching a dangling pointer.
        QPointer<QTimer> first = s.controller.daybreakTimer();
        QVERIFY(first);
        QVERIFY(first->isActive());

        s.controller.setNextDaybreakTimer();
        s.controller.dayBreakUpdate();

        // The test does not return to the event loop before this check, so the old timer has to be
        // deleted within the calls above.
        QVERIFY(first.isNull());
        QTimer *current = s.controller.daybreakTimer();
        QVERIFY(current && current->isActive());
        QVERIFY(current->interval() > 0);
        // 25 hours is the length of a day on which the clock goes back one hour.
        QVERIFY(current->interval() <= 25 * kHour);
        // Counts the active timers directly below the controller that run for more than a minute.
        // Timers left behind by the calls above would raise the sum over 1.
        int daybreakTimers = 0;
        for (QTimer *timer : s.controller.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            daybreakTimers += timer->isActive() && timer->interval() > 60 * 1000 ? 1 : 0;
        QCOMPARE(daybreakTimers, 1);
    }

    void activationDuringStartupDoesNothing()
    {
        Started s(false);
        QVERIFY(s.controller.isStartingUp());
        // Before startup is finalized an activation must neither arm the timer nor write a badge
        // count.
        s.controller.applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!s.controller.daybreakTimer());
        QVERIFY(s.surface->counts.isEmpty());

        s.controller._finalizeStartup();
        QPointer<QTimer> armed = s.controller.daybreakTimer();
        s.controller.applicationStateChanged(Qt::ApplicationInactive);
        // Checked after the deactivation, so it shows two things: finalizing armed the timer, and
        // going inactive left it alone.
        QVERIFY(armed);
        QVERIFY(s.surface->counts.isEmpty());
        s.controller.applicationStateChanged(Qt::ApplicationActive);
        // Once startup is over, an activation replaces the timer and writes the badge exactly
        // once.
        QVERIFY(armed.isNull());
        QCOMPARE(s.surface->counts.size(), 1);
    }

    void hotkeyTextFromSettings_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("defaults") << QVariantMap() << "Ctrl+Shift+A";
        // The modifiers come out in the order Meta, Alt, Ctrl, Shift, whatever the order of the
        // settings, and a blank as letter is spelled Space.
        QTest::newRow("meta alt space")
            << QVariantMap{{"globalHotkeyQuickAddMeta", 1}, {"globalHotkeyQuickAddAlt", 1},
                           {"globalHotkeyQuickAddCtrl", 0}, {"globalHotkeyQuickAddShift", 0},
                           {"globalHotkeyQuickAddLetter", " "}}
            << "Meta+Alt+Space";
        QTest::newRow("letter alone") << QVariantMap{{"globalHotkeyQuickAddCtrl", 0}, {"globalHotkeyQuickAddShift", 0}}
                                      << "A";
        QTest::newRow("no modifier, no letter")
            << QVariantMap{{"globalHotkeyQuickAddCtrl", 0}, {"globalHotkeyQuickAddShift", 0},
                           {"globalHotkeyQuickAddLetter", ""}}
            << "";
        // Ctrl and Shift are on by default, yet without a letter the whole text is empty rather
        // than "Ctrl+Shift+".
        QTest::newRow("modifiers without a letter") << QVariantMap{{"globalHotkeyQuickAddLetter", ""}} << "";
        QTest::newRow("switched off") << QVariantMap{{"globalHotkeyQuickAdd", 0}} << "";
        // A modifier setting is not limited to 0 and 1: 5 switches Alt on just as 1 does.
        QTest::newRow("values above one count") << QVariantMap{{"globalHotkeyQuickAddAlt", 5},
                                                               {"globalHotkeyQuickAddLetter", "K"}}
                                                << "Alt+Ctrl+Shift+K";
    }

    void hotkeyTextFromSettings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, text);
        storeAll(stored);
        QCOMPARE(MainWindowQMLIntegrated::globalHotkeyText(), text);
    }

    void hotkeyRegistration_data()
    {
        QTest::addColumn<QVariantMap>("changed");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("enabled");
        // The startup itself makes this one grab. The signal sent with the same key must not add a
        // second.
        QTest::newRow("unchanged") << QVariantMap() << QStringList{"grab Ctrl+Shift+A"} << true;
        QTest::newRow("changed letter releases the old key")
            << QVariantMap{{"globalHotkeyQuickAddLetter", "B"}}
            << QStringList{"grab Ctrl+Shift+A", "release Ctrl+Shift+A", "grab Ctrl+Shift+B"} << true;
        // The log shows no release: the key stays grabbed and only the task bar object is
        // disabled.
        QTest::newRow("switched off only disables")
            << QVariantMap{{"globalHotkeyQuickAdd", 0}} << QStringList{"grab Ctrl+Shift+A"} << false;
        QTest::newRow("empty letter registers nothing")
            << QVariantMap{{"globalHotkeyQuickAddLetter", ""}} << QStringList{"grab Ctrl+Shift+A"} << false;
    }

    void hotkeyRegistration()
    {
        QFETCH(QVariantMap, changed);
        QFETCH(QStringList, log);
        QFETCH(bool, enabled);
        Started s;
        QTRY_VERIFY(s.finished());

        storeAll(changed);
        // The checks follow at once, so the controller has to react within the emit.
        emit globalPreferencesHandler()->quickAddSettingsChanged();

        QCOMPARE(s.registrar->log, log);
        QCOMPARE(s.controller.taskBar()->isEnabled(), enabled);
    }

    void hotkeyPressOpensQuickAddWhileEnabled()
    {
        Started s;
        QTRY_VERIFY(s.finished());
        AIQuickAddInspector *quickAdd = s.controller.quickAddInspector();
        QVERIFY(!quickAdd->isVisible());

        PreferencesHandler::storeSetting(QStringLiteral("globalHotkeyQuickAdd"), 0);
        s.controller.setGlobalHotkey();
        // The registrar still holds the key grabbed at startup, so it is the disabled state that
        // must keep the window shut.
        s.registrar->press(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
        // The window shows itself 50 ms after it is asked to.
        QTest::qWait(100);
        QVERIFY(!quickAdd->isVisible());

        PreferencesHandler::storeSetting(QStringLiteral("globalHotkeyQuickAdd"), 1);
        s.controller.setGlobalHotkey();
        s.registrar->press(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
        QTRY_VERIFY(quickAdd->isVisible());
        quickAdd->hide();
    }

    void refusedHotkeyWarnsAndStaysEnabled()
    {
        Started s;
        QTRY_VERIFY(s.finished());
        // Set only after startup, so that Ctrl+Shift+A was grabbed normally and just the change to
        // Q is refused.
        s.registrar->refuse = true;
        PreferencesHandler::storeSetting(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("Q"));

        // Has to stand before the call that warns. It also makes the test fail if the warning does
        // not come.
        QTest::ignoreMessage(QtWarningMsg, "WindowsTaskBar Global Shortcut failed to register: Ctrl+Shift+Q");
        s.controller.setGlobalHotkey();

        QVERIFY(s.controller.taskBar()->isEnabled());
        // Empty means that the old key was released before the new one was tried, and that the
        // refused key was not recorded as held.
        QVERIFY(s.registrar->grabbed.isEmpty());
    }

    // The Inbox holds two open tasks, one completed and one deleted.
    void badgeCountsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("inbox") << 3 << 2;
        // An unknown mode behaves like mode 0: a count of 0 is written, not skipped.
        QTest::newRow("out of range") << 7 << 0;
        QTest::newRow("negative") << -1 << 0;
    }

    void badgeCountsByMode()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addTask(QStringLiteral("open 1"), QStringLiteral("GLOBAL INBOX"));
        fixture.addTask(QStringLiteral("open 2"), QStringLiteral("GLOBAL INBOX"));
        fixture.addTask(QStringLiteral("done"), QStringLiteral("GLOBAL INBOX"),
                        {{"completed_dt", localDay(-1)}});
        fixture.addTask(QStringLiteral("gone"), QStringLiteral("GLOBAL INBOX"), {{"deleted_flag", 1}});
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(", ")));
        // No row uses mode 1, so each one is a real change of mode after the start.
        PreferencesHandler::storeSetting(QStringLiteral("appIconBadge"), 1);
        Started s;
        QTRY_VERIFY(s.finished());

        PreferencesHandler::storeSetting(QStringLiteral("appIconBadge"), mode);
        // Drops whatever the startup wrote; the comparison below then demands exactly one write,
        // caused by the signal.
        s.surface->counts.clear();
        emit globalPreferencesHandler()->iconSettingsChanged();

        QCOMPARE(s.surface->counts, QList<int>{count});
    }

    // Today: one task and the first occurrence of a daily repeating task;
    // overdue: two tasks of earlier days; a task of tomorrow counts nowhere.
    void badgeCountsTheReviewList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::newRow("today") << 1 << 2;
        QTest::newRow("overdue") << 2 << 2;
        QTest::newRow("inbox") << 3 << 1;
    }

    void badgeCountsTheReviewList()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fixture.addTask(QStringLiteral("today"), QStringLiteral("P"), {{"review_dt", localDay(0, 10)}});
        fixture.addTask(QStringLiteral("two days ago"), QStringLiteral("P"), {{"review_dt", localDay(-2, 10)}});
        fixture.addTask(QStringLiteral("yesterday"), QStringLiteral("P"), {{"review_dt", localDay(-1, 10)}});
        fixture.addTask(QStringLiteral("tomorrow"), QStringLiteral("P"), {{"review_dt", localDay(1, 10)}});
        // It has no review_dt; it reaches today's count through its start_dt, giving 2 together
        // with the task "today".
        fixture.addTask(QStringLiteral("daily"), QStringLiteral("P"),
                        {{"repeat", "d01"}, {"start_dt", localDay(0, 9)}});
        fixture.addTask(QStringLiteral("filed"), QStringLiteral("GLOBAL INBOX"));
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(", ")));
        Started s;
        QTRY_VERIFY(s.finished());
        // Puts the Inbox, with its single task, in the list. The 2 expected for today and for
        // overdue can therefore not be the number of rows on show.
        s.controller.listController()->reloadItemsBySelection(QStringLiteral("GLOBAL INBOX"), ListKind::Project, 0, 0,
                                                              QString(), AIActionMapWidget::KD_GroupingStyles(0));

        PreferencesHandler::storeSetting(QStringLiteral("appIconBadge"), mode);
        s.surface->counts.clear();
        s.controller.updateAppBadge();

        QCOMPARE(s.surface->counts, QList<int>{count});
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestDaybreakBadge)
#include "tst_daybreakbadge.moc"
