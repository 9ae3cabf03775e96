/*
 * Checks which time the scheduler arms its timer to, which popups open when that time comes, and
 * what a click on one reports. Tests fill a database through TaskFixture, call
 * registerNotifications and then advance ViewClock by hand, so reminders come due without real
 * waiting. The popups are read back from the ManagerPopup singleton. Clock, taskbar locator,
 * desktop notifications and stored settings are process-wide: init sets them before each test,
 * with the clock at 09:00, and cleanup undoes all but the settings, which the next init
 * overwrites.
 */
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/managerpopup.h"
#include "integration/reminders/reminderrules.h"
#include "platform/fixedtaskbarlocator.h"
#include "platform/recordingdesktopnotifications.h"
#include "platform/viewclock.h"
#include "platform/viewtimer.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/integration/popupfixture.h"

#include <QSettings>
#include <QSignalSpy>

// The reminder scheduler on a fixture database and a frozen clock: what
// arms its one timer, what a firing shows and what a click reports.

using Times = QMap<QString, QString>;
using TaskTimes = QMap<QString, Times>;
// The aliases are needed here: the macro takes one argument, and the comma between a QMap's two
// types would split it in two.
Q_DECLARE_METATYPE(Times)
Q_DECLARE_METATYPE(TaskTimes)

namespace {
const qint64 kMinute = 60 * 1000;

// Replaces the whole store, so a key that is not in values falls back to the program's default
// instead of keeping what an earlier test wrote.
void storeSettings(const QVariantMap &values)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
}

// Takes the date from the system clock and not from ViewClock, because init uses the result to
// freeze ViewClock in the first place.
QDateTime today(const QString &time)
{
    return QDateTime(QDate::currentDate(), QTime::fromString(time, QStringLiteral("HH:mm")));
}

// The local time the scheduler's timer is armed to; invalid when none runs.
QDateTime armedTime(const KDLoadRemindersFromDatabase &scheduler)
{
    const ViewTimer *timer = scheduler.timer();
    if (!timer || !timer->isActive())
        return QDateTime();
    // The deadline counts on the elapsedMs scale, so the time left is taken first and then added
    // to the clock: 3600000 ms left at 09:00 gives 10:00.
    return ViewClock::currentDateTime().addMSecs(timer->deadline() - ViewClock::elapsedMs());
}
}

using PopupFixture::click;
using PopupFixture::openTitles;

class TestReminderScheduler : public QObject
{
    Q_OBJECT

    // Tasks in the project "Garden", each named after its uid, with the
    // dates given as today's local "HH:mm".
    static void addTasks(TaskFixture &fx, const TaskTimes &tasks)
    {
        fx.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        // QMap iterates by key, so tasks are inserted alphabetically whatever order a row lists
        // them in: Pay goes in before Plan.
        for (auto task = tasks.cbegin(); task != tasks.cend(); ++task) {
            QVariantMap fields{{QStringLiteral("comment"), QStringLiteral("Note of ") + task.key()}};
            for (auto date = task.value().cbegin(); date != task.value().cend(); ++date)
                fields.insert(date.key(), stored(today(date.value())));
            fx.addTask(task.key(), QStringLiteral("P1"), fields);
        }
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Times>();
        qRegisterMetaType<TaskTimes>();
    }

    void init()
    {
        ViewClock::freezeAt(today(QStringLiteral("09:00")).toUTC());
        TaskbarLocator::setInstance(new FixedTaskbarLocator(QRect(0, 0, 1920, 1040), QRect(0, 1040, 1920, 40)));
        DesktopNotifications::setInstance(new RecordingDesktopNotifications());
        // Setting 0 gives a display time of -1, which keeps popups open while the tests move the
        // clock on by hours.
        storeSettings({{QStringLiteral("notificationOnScreenTime"), 0}});
    }

    void cleanup()
    {
        // Popups go first, while the clock, the locator and the notifications they were opened
        // with are still installed.
        PopupFixture::closeAll();
        TestDatabase::closeAll();
        DesktopNotifications::setInstance(nullptr);
        TaskbarLocator::setInstance(nullptr);
        ViewClock::release();
    }

    // Some rows have a timer that does not match what is shown. Dig arms 10:00 although review
    // reminders are off, and the firing then shows nothing. Water waits for its repeat at 11:00
    // and skips the review at 10:00. Late passed at 08:30, before the clock's 09:00, so it neither
    // arms nor shows. Pay falls due at the very instant Plan fires and appears with it, although
    // its own review is at 23:00.
    void remindersComeAtTheirTimes_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<TaskTimes>("tasks");
        QTest::addColumn<QString>("armed");
        QTest::addColumn<QStringList>("shown");
        // The notifyOn keys are absent here, and the start, due and review rows still expect
        // popups, so a missing key counts as on.
        const QVariantMap defaults{{QStringLiteral("notificationOnScreenTime"), 0}};
        QVariantMap noStartOrDue = defaults;
        noStartOrDue.insert(QStringLiteral("notifyOnStartDate"), 0);
        noStartOrDue.insert(QStringLiteral("notifyOnDueDate"), 0);
        QVariantMap noReview = defaults;
        noReview.insert(QStringLiteral("notifyOnNextReviewDate"), 0);
        for (const QString &engine : TestDatabase::engines()) {
            // newRow returns a reference, which a lambda with a deduced return type would turn
            // into a copy; handing back the address avoids that.
            auto row = [&engine](const char *name) { return &QTest::newRow(qPrintable(engine + ": " + name)); };
            *row("review at 10:00") << engine << defaults
                                    << TaskTimes{{"Plan", {{"review_dt", "10:00"}}}} << "10:00"
                                    << QStringList{"Plan"};
            *row("two at one time") << engine << defaults
                                    << TaskTimes{{"Alpha", {{"review_dt", "10:00"}}},
                                                            {"Beta", {{"review_dt", "10:00"}}}}
                                    << "10:00" << QStringList{"Alpha", "Beta"};
            *row("repeat date before an earlier review") << engine << defaults
                                    << TaskTimes{{"Water", {{"review_dt", "10:00"}, {"repeat_dt", "11:00"}}}}
                                    << "11:00" << QStringList{"Water"};
            *row("start only") << engine << defaults << TaskTimes{{"Sow", {{"start_dt", "10:15"}}}}
                               << "10:15" << QStringList{"Sow"};
            *row("due only") << engine << defaults << TaskTimes{{"Harvest", {{"end_dt", "10:20"}}}}
                             << "10:20" << QStringList{"Harvest"};
            *row("start and due off") << engine << noStartOrDue
                                      << TaskTimes{{"Sow", {{"start_dt", "10:15"}}},
                                                              {"Harvest", {{"end_dt", "10:20"}}}}
                                      << QString() << QStringList();
            *row("review off arms but shows nothing") << engine << noReview
                                    << TaskTimes{{"Dig", {{"start_dt", "08:00"}, {"review_dt", "10:00"}}}}
                                    << "10:00" << QStringList();
            *row("passed before the registration") << engine << defaults
                                    << TaskTimes{{"Late", {{"review_dt", "08:30"}}},
                                                            {"Plan", {{"review_dt", "10:00"}}}}
                                    << "10:00" << QStringList{"Plan"};
            *row("due at the firing instant") << engine << defaults
                                    << TaskTimes{{"Plan", {{"review_dt", "10:00"}}},
                                                            {"Pay", {{"end_dt", "10:00"}, {"review_dt", "23:00"}}}}
                                    << "10:00" << QStringList{"Plan", "Pay"};
        }
    }

    void remindersComeAtTheirTimes()
    {
        QFETCH(QString, engine);
        QFETCH(QVariantMap, settings);
        QFETCH(TaskTimes, tasks);
        QFETCH(QString, armed);
        QFETCH(QStringList, shown);
        TaskFixture fx(engine);
        addTasks(fx, tasks);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
        storeSettings(settings);
        KDLoadRemindersFromDatabase scheduler;
        scheduler.registerNotifications();
        QCOMPARE(armedTime(scheduler), armed.isEmpty() ? QDateTime() : today(armed));
        if (!armed.isEmpty()) {
            // Stops 1 ms short, at 3599999 ms for a 10:00 row, to prove that nothing opens early;
            // the next advance reaches the instant itself.
            ViewClock::advance(ViewClock::currentDateTime().msecsTo(today(armed)) - 1);
            QCOMPARE(openTitles(), QStringList());
        }
        ViewClock::advance(1);
        // Popups are expected in the order of the scheduler's queue, not in that of the row.
        // Queued events the row does not expect to see are left out.
        QStringList queueOrder;
        for (const ActionModel::NotificationEvent &event : scheduler.queue()) {
            if (shown.contains(event.name))
                queueOrder << event.name;
        }
        // Without this check an expected name missing from the queue would drop out of queueOrder,
        // and the popup comparison could pass without it.
        QCOMPARE(queueOrder.size(), shown.size());
        QCOMPARE(openTitles(), queueOrder);
        // A 10:00 row is now at 14:00: nothing is shown a second time, and nothing has closed by
        // itself.
        ViewClock::advance(4 * 60 * kMinute);
        QCOMPARE(openTitles(), queueOrder);
        for (KDOfficePopupWindow *popup : ManagerPopup::instance()->openPopups()) {
            QCOMPARE(popup->subtitle(), QStringLiteral("Garden"));
            QCOMPARE(popup->content(), QStringLiteral("Note of ") + popup->title());
        }
    }

    void clickReportsTheTaskAlsoAfterARegistration_data() { addEngineRows(); }

    void clickReportsTheTaskAlsoAfterARegistration()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        addTasks(fx, {{"Plan", {{"review_dt", "10:00"}}}, {"Later", {{"review_dt", "11:00"}}}});
        KDLoadRemindersFromDatabase scheduler;
        QSignalSpy activated(&scheduler, &KDLoadRemindersFromDatabase::reminderPopupActivated);
        scheduler.registerNotifications();
        ViewClock::advance(60 * kMinute);
        QCOMPARE(openTitles(), QStringList{"Plan"});
        QPointer<KDOfficePopupWindow> popup = ManagerPopup::instance()->openPopups().first();
        // Registering again at 10:00 passes over Plan, whose time has come, and arms Later at
        // 11:00. The popup already open must still know its task.
        scheduler.registerNotifications();
        QCOMPARE(armedTime(scheduler), today(QStringLiteral("11:00")));
        ViewClock::advance(16 * 15);
        click(popup, QPoint(200, 50));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(), QStringLiteral("Plan"));
        QCOMPARE(openTitles(), QStringList());
    }

    void emptyTextsHaveSubstitutes()
    {
        KDLoadRemindersFromDatabase scheduler;
        scheduler.showNotification(ActionModel::NotificationEvent());
        const QList<KDOfficePopupWindow *> open = ManagerPopup::instance()->openPopups();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->title(), QStringLiteral("untitled"));
        QCOMPARE(open.first()->subtitle(), QStringLiteral("No project assigned."));
        QCOMPARE(open.first()->content(), QStringLiteral("No description available."));
        QVERIFY(open.first()->isClosable());
    }

    void displayTimeFollowsTheSetting_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("displayTime");
        // Settings 1 to 7 run from ten minutes down to five seconds, in milliseconds. Values
        // outside 0 to 7, here 8, 9 and -1, fall back to 200000.
        const QList<QPair<int, int>> table{{0, -1},       {1, 600000}, {2, 300000}, {3, 120000},
                                           {4, 60000},    {5, 30000},  {6, 10000},  {7, 5000},
                                           {8, 200000},   {9, 200000}, {-1, 200000}};
        for (const auto &entry : table)
            QTest::newRow(qPrintable(QString::number(entry.first))) << entry.first << entry.second;
    }

    void displayTimeFollowsTheSetting()
    {
        QFETCH(int, setting);
        QFETCH(int, displayTime);
        storeSettings({{QStringLiteral("notificationOnScreenTime"), setting}});
        KDLoadRemindersFromDatabase scheduler;
        scheduler.showNotification(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        QCOMPARE(ManagerPopup::instance()->openPopups().first()->displayTime(), displayTime);
    }
};

QTEST_MAIN(TestReminderScheduler)
#include "tst_reminderscheduler.moc"
