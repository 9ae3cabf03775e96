/*
 * Checks the daily briefing's composed texts and its delivery through the desktop notification
 * layer. The composing tests pass events straight to DailyBriefing::compose, while the delivery
 * tests register a briefing with KDLoadRemindersFromDatabase and move a frozen ViewClock forward
 * by hand, so 08:55 comes without waiting for it. Notifications end either in a recorder or, over
 * a private bus, in a service run by the test itself. The clock and the notification instance
 * outlive a single test, so both are reset after each one.
 */
#include "integration/reminders/dailybriefing.h"
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "platform/freedesktopnotifications.h"
#include "platform/recordingdesktopnotifications.h"
#include "platform/viewclock.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/integration/notificationservice.h"
#include "tests/support/privatesessionbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>

// The daily briefing: its day, time and texts, and its delivery at 08:55
// to the desktop's notification service, here one on a private bus.

using Events = QList<ActionModel::NotificationEvent>;
// Lets a QVariant carry the list, which the "events" column and QFETCH need. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Events)

namespace {
// In milliseconds, the unit the clock is advanced by: 55 * kMinute is 3,300,000.
const qint64 kMinute = 60 * 1000;

// Local time, since QDateTime assumes it when no zone is given. Callers add toUTC() before handing
// the moment to the clock.
QDateTime today(int hour, int minute)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute));
}

// Every notification from now on, recorded instead of shown.
RecordingDesktopNotifications *recordNotifications()
{
    // The pointer is returned so a test can read what was shown and invoke it. Use it within that
    // test only, because cleanup() takes the instance out again.
    auto *recording = new RecordingDesktopNotifications();
    DesktopNotifications::setInstance(recording);
    return recording;
}

// Only the review date is set, so the time in the briefing's text can come from nowhere else.
ActionModel::NotificationEvent reminderEvent(const QString &name, const QTime &review)
{
    ActionModel::NotificationEvent made;
    made.name = name;
    made.reviewDate = QDateTime(QDate::currentDate(), review);
    return made;
}

// An event on the day by its start or due date alone.
ActionModel::NotificationEvent datedEvent(const QString &name, QDateTime ActionModel::NotificationEvent::*date,
                                          const QTime &time)
{
    ActionModel::NotificationEvent made;
    made.name = name;
    made.*date = QDateTime(QDate::currentDate(), time);
    return made;
}
}

// One bus serves the whole class; a test that needs it checks for an address first.
class TestDailyBriefing : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Events>();
        // Without the daemon the bus is not started and its address stays empty. Only the bus test
        // is skipped then, whereas a failed check here would stop the whole class.
        if (PrivateSessionBus::daemonInstalled())
            QVERIFY(m_bus.start());
    }

    // Runs after every test and every data row, even when a check failed midway. The test's local
    // fixture and scheduler are already destroyed by then, so the databases are closed after their
    // users are gone.
    void cleanup()
    {
        TestDatabase::closeAll();
        DesktopNotifications::setInstance(nullptr);
        ViewClock::release();
    }

    void briefingIsComposed_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<Events>("events");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("body");
        const QString tap = QStringLiteral("Tap to access your daily briefing.");
        const QList<ActionModel::NotificationEvent> none;
        const QList<ActionModel::NotificationEvent> one{reminderEvent(QStringLiteral("Plan"), QTime(10, 30))};
        const QList<ActionModel::NotificationEvent> several{reminderEvent(QString(), QTime(7, 5)),
                                                            reminderEvent(QStringLiteral("Plan"), QTime(10, 30)),
                                                            reminderEvent(QStringLiteral("Pay"), QTime(11, 0))};
        // From midnight on, the next briefing is still today's, hence offset 0.
        QTest::newRow("early, none") << QTime(0, 0) << none << 0 << "You have no events today." << tap;
        QTest::newRow("just before, one") << QTime(8, 54, 59) << one << 0 << "You have one event today."
                                          << "Your first event is 'Plan' at 10:30. " + tap;
        // The boundary row: at exactly 08:55:00 today's briefing counts as past and tomorrow's is
        // composed, one second after the row above still gave today. The events keep today's date
        // and all 3 are counted, so compose does not filter by day. An empty name reads as
        // 'untitled'.
        QTest::newRow("at 08:55, several, untitled first")
            << QTime(8, 55) << several << 1 << "You have 3 events today."
            << "Your first event is 'untitled' at 07:05. " + tap;
        // The name has to arrive escaped, so that a service which renders markup shows the
        // characters and neither bold text nor an image.
        const QList<ActionModel::NotificationEvent> marked{
            reminderEvent(QStringLiteral("<b>x</b><img src=\"file:///tmp/a.png\"> & co"), QTime(9, 0))};
        QTest::newRow("a name in markup shows as typed")
            << QTime(8, 0) << marked << 0 << "You have one event today."
            << "Your first event is '&lt;b&gt;x&lt;/b&gt;&lt;img src=&quot;file:///tmp/a.png&quot;&gt; &amp; co' at 09:00. "
                + tap;
        QTest::newRow("evening, one") << QTime(23, 59) << one << 1 << "You have one event today."
                                      << "Your first event is 'Plan' at 10:30. " + tap;
        // Neither event has a review date, so the time shown must be taken from the start date
        // here and from the due date below.
        const Events byStart{datedEvent(QStringLiteral("Start"), &ActionModel::NotificationEvent::startDate,
                                        QTime(9, 15))};
        const Events byDue{datedEvent(QStringLiteral("Due"), &ActionModel::NotificationEvent::dueDate,
                                      QTime(17, 45))};
        QTest::newRow("due by its start date") << QTime(8, 0) << byStart << 0 << "You have one event today."
                                               << "Your first event is 'Start' at 09:15. " + tap;
        QTest::newRow("due by its due date") << QTime(8, 0) << byDue << 0 << "You have one event today."
                                             << "Your first event is 'Due' at 17:45. " + tap;
    }

    void briefingIsComposed()
    {
        QFETCH(QTime, now);
        QFETCH(Events, events);
        QFETCH(int, dayOffset);
        QFETCH(QString, countText);
        QFETCH(QString, body);
        // Composing takes the briefing's moment, not the present one: 08:54:59 gives today 08:55,
        // and 23:59 gives tomorrow 08:55.
        const QDateTime time = DailyBriefing::briefingTime(QDateTime(QDate::currentDate(), now));
        const DailyBriefing briefing = DailyBriefing::compose(time, events);
        QCOMPARE(briefing.day, QDate::currentDate().addDays(dayOffset));
        QCOMPARE(briefing.time, QDateTime(briefing.day, QTime(8, 55)));
        QCOMPARE(briefing.storedTime, KDHelper::dateTimeToSQLString(briefing.time));
        QVERIFY(briefing.storedTime.endsWith(QLatin1String(" +0000")));
        QCOMPARE(briefing.title, QStringLiteral("Daily Briefing"));
        QCOMPARE(briefing.countText, countText);
        QCOMPARE(briefing.body, body);
    }

    // Registration only arms the timer: the day's events are read when the
    // briefing is delivered, so a task written after it is in it too.
    void briefingIsDeliveredAtItsTime_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("writtenLater");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::addRow("%s, task written before", qPrintable(engine)) << engine << false;
            QTest::addRow("%s, task written after registering", qPrintable(engine)) << engine << true;
        }
    }

    void briefingIsDeliveredAtItsTime()
    {
        QFETCH(QString, engine);
        QFETCH(bool, writtenLater);
        auto *recording = recordNotifications();
        TaskFixture fx(engine);
        fx.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        const auto writeTask = [&fx] {
            fx.addTask(QStringLiteral("Plan"), QStringLiteral("P1"),
                       {{QStringLiteral("review_dt"), stored(today(10, 0))}});
        };
        if (!writtenLater)
            writeTask();
        // The clock must be frozen before registering, because the wait is measured from it: 08:00
        // to 08:55 is 55 minutes.
        ViewClock::freezeAt(today(8, 0).toUTC());
        KDLoadRemindersFromDatabase scheduler;
        QSignalSpy activated(&scheduler, &KDLoadRemindersFromDatabase::dailyBriefingActivated);
        scheduler.registerDailyBriefing();
        if (writtenLater)
            writeTask();
        // Stops at 08:54:59.999, where nothing may have been shown yet; the single millisecond
        // below completes the wait.
        ViewClock::advance(55 * kMinute - 1);
        QCOMPARE(recording->shown, QStringList());
        ViewClock::advance(1);
        // The stored time identifies the notification: it is the last part of the recorded text,
        // the key for invoke() and the argument of dailyBriefingActivated.
        const QString stamp = KDHelper::dateTimeToSQLString(today(8, 55));
        QCOMPARE(recording->shown, QStringList{"Daily Briefing|You have one event today.\nYour first event is 'Plan' "
                                               "at 10:00. Tap to access your daily briefing.|"
                                               + stamp});
        QCOMPARE(scheduler.briefing().countText, QStringLiteral("You have one event today."));
        // A whole day later the count is still one: a registration delivers a single briefing and
        // does not renew itself.
        ViewClock::advance(24 * 60 * kMinute);
        QCOMPARE(recording->shown.size(), 1);
        recording->invoke(stamp);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(), stamp);
    }

    void serviceOnTheBusShowsTheBriefing()
    {
        if (m_bus.address().isEmpty())
            QSKIP("dbus-daemon is not installed");
        DesktopNotifications::setInstance(new FreedesktopNotifications());
        ViewClock::freezeAt(today(8, 0).toUTC());
        TaskFixture fx(TestDatabase::sqlite());
        KDLoadRemindersFromDatabase scheduler;
        QSignalSpy activated(&scheduler, &KDLoadRemindersFromDatabase::dailyBriefingActivated);
        scheduler.registerDailyBriefing();
        // No service yet: the call fails quietly.
        ViewClock::advance(55 * kMinute);

        // A second connection to the same bus lets this process play the notification service
        // beside the program's own client.
        QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("service"));
        NotificationService service;
        QVERIFY(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        // The name is claimed after the object is in place, so a call sent to the name finds
        // something to answer it.
        QVERIFY(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QSignalSpy notified(&service, &NotificationService::notified);
        // This reaches 08:55 tomorrow with nothing registered. Registering at exactly 08:55 aims
        // at the day after, so another 24 hours are needed, and exactly one notification is
        // received.
        ViewClock::advance(24 * 60 * kMinute);
        scheduler.registerDailyBriefing();
        ViewClock::advance(24 * 60 * kMinute);
        // Bus traffic runs in real time, not on the frozen clock, so the event loop gets up to ten
        // seconds.
        QVERIFY(notified.wait(10000));
        QCOMPARE(service.received, QStringList{"Tollibar|Daily Briefing|You have no events today.\nTap to access "
                                               "your daily briefing.|default,Daily Briefing"});
        // Plays the user's tap: the service reports the "default" action, which the notification
        // above offered.
        QVERIFY(serviceBus.send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                           QStringLiteral("org.freedesktop.Notifications"),
                                                           QStringLiteral("ActionInvoked"))
                                << uint(41) << QStringLiteral("default")));
        QVERIFY(activated.wait(10000));
        QCOMPARE(activated.first().first().toString(), scheduler.briefing().storedTime);
        serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    }
};

QTEST_MAIN(TestDailyBriefing)
#include "tst_dailybriefing.moc"
