// The My Day handler on the stand-in My Day document of windowstubs.qrc
// over a real database, with the views clock frozen: the panel's model per
// tab, the review times of tasks added on each tab, completing and
// reopening with open subtasks, row dates, drops and navigation handed to
// the main window, the calendar sidebar and the handler's settings.

#include "data/pickers/kdcalendarmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/views/dock/listcontrollerfixture.h"
#include "views/kdmydayhandler.h"
#include "platform/fixturecalendargateway.h"
#include "platform/viewclock.h"

#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// A fixed day, so that expected review times do not depend on when the tests run. It takes effect
// once freezeLocal() is called with it; a test that leaves the clock running works from the real
// current date instead.
const QDate kToday(2026, 3, 10);

// The cloud controller as the handler hands it to its models.
class RecordingCloud : public QObject, public RecordingDispatcher
{
    Q_OBJECT
};

// Takes the place of the main window and counts the requests to raise it. The count is not reset,
// so a check compares with the total since construction.
class MainWindowStandIn : public QObject
{
    Q_OBJECT
public:
    int raised = 0;
public slots:
    void bringToFront() { ++raised; }
};

// The handler on the stand-in document over a small task database.
struct MyDay
{
    // Loads the document and hands its root item to the handler, then the main window. A failed
    // load prints the component's errors and leaves root null, and panel() and the functions built
    // on it need a root.
    explicit MyDay(const QString &databaseEngine = TestDatabase::sqlite())
        : tasks(databaseEngine)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/myday/QMLUI/MyDay/KDMyDayOverlay.qml")));
        // The cast gives null when create() fails and also when the document's root is not a
        // QQuickItem.
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root)
            qWarning() << component.errors();
        // The handler gets a plain pointer; the item stays owned by root.
        handler.setRootObject(root.get());
        handler.setMainWindowController(&mainWindow);
    }

    QQuickItem *panel() const { return root->findChild<QQuickItem *>(QStringLiteral("taskPanel_")); }
    // Sets the tab in the document and nothing more. The tests ask the handler for its list
    // afterwards, or add a task, to see the effect.
    void selectTab(int tab) { panel()->setProperty("selectedTab", tab); }
    // The model as the document sees it: null when the property holds no object or one of another
    // type. Comparing it with the handler's taskModel() shows whether both sides hold the same
    // object.
    ActionModel *panelModel() const { return qobject_cast<ActionModel *>(panel()->property("model").value<QObject *>()); }
    QString field(const QString &uid, const QString &column) const
    {
        return tasks.taskField(uid, column).toString();
    }
    // The one task whose name is title.
    QString uidOf(const QString &title) const
    {
        // Without a matching row value(0) gives an empty string, which the tests read as "not
        // stored". The title is bound as a parameter, so it needs no quoting.
        return tasks.rows(QStringLiteral("select uid from aiitems where name=?"), {title}).value(0);
    }

    // Members are destroyed in reverse order: the handler goes first, while the main window, the
    // item, the engine and the database it was given still exist. The item also goes before the
    // engine that created it.
    TaskFixture tasks;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    MainWindowStandIn mainWindow;
    KDMyDayHandler handler;
};

void freezeLocal(const QDate &date, const QTime &time)
{
    // Callers think in local wall time, while the clock takes an instant in UTC. At UTC+1, 09:00
    // local is frozen as 08:00 UTC, so the same test rows hold in any time zone.
    ViewClock::freezeAt(QDateTime(date, time, Qt::LocalTime).toUTC());
}

QString storedLocal(const QDate &date, int hour)
{
    // Expected column text for a full local hour. It goes through the application's own
    // conversion, so the tests compare stored strings without spelling out the format.
    return KDHelper::dateTimeToSQLString(QDateTime(date, QTime(hour, 0), Qt::LocalTime));
}
}

class TestKDMyDayHandler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row, so settings written by one test do not reach the
    // next.
    void init() { clearSettings(); }
    void cleanup()
    {
        ViewClock::release();
        // Objects released with deleteLater() are still waiting here, as no event loop ran to
        // delete them. They are deleted before the databases are closed below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestDatabase::closeAll();
    }

    void tabsBuildTheirListsAndReleaseThePrevious_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("sortOrder");
        QTest::newRow("today") << 0 << "INTERNAL REVIEW TODAY" << 0;
        QTest::newRow("inbox") << 1 << "GLOBAL INBOX" << 0;
        // The overdue list is the one row with a sort order other than 0.
        QTest::newRow("overdue") << 2 << "INTERNAL REVIEW OVERDUE" << 6;
        // A tab number outside 0 to 2 falls back to the list of today.
        QTest::newRow("unknown tab 3") << 3 << "INTERNAL REVIEW TODAY" << 0;
    }
    void tabsBuildTheirListsAndReleaseThePrevious()
    {
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(int, sortOrder);
        MyDay m;
        m.handler.updateModelForMyDay();
        // A QPointer turns null when its object is destroyed, which is how the end of the first
        // model is seen below.
        QPointer<ActionModel> first = m.handler.taskModel();
        QVERIFY(first);

        m.selectTab(tab);
        // A request builds a new model even if the tab has not changed, so the comparison with the
        // first model below holds for the "today" row as well.
        m.handler.reloadModelRequested(QStringLiteral("any"));
        ActionModel *model = m.handler.taskModel();
        QVERIFY(model && model != first);
        QCOMPARE(m.panelModel(), model);
        QCOMPARE(model->currentProjectUID(), list);
        QCOMPARE(model->itemSortOrder(), sortOrder);
        // The old model is released with a deferred deletion, which Qt holds back until an event
        // loop runs or the event is sent by hand as here. Afterwards the first model is gone and
        // the panel must still hold the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(m.panelModel(), model);
    }

    // Each tab shows what the main window's lists show at the level
    // unlocked there: a task of level 2 joins at level 2 and leaves again
    // when the main window locks.
    void tabsFollowTheUnlockedLevel_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("review");
        // The clock is not frozen in this test, so the review times are counted from the real
        // date: today at 10:00 for the first tab, two days earlier for the overdue tab.
        const QDate today = QDate::currentDate();
        QTest::newRow("today") << 0 << "P" << storedLocal(today, 10);
        // The Inbox row needs no review time; being in the Inbox project is enough to be listed.
        QTest::newRow("inbox") << 1 << "GLOBAL INBOX" << QString();
        QTest::newRow("overdue") << 2 << "P" << storedLocal(today.addDays(-2), 10);
    }

    void tabsFollowTheUnlockedLevel()
    {
        QFETCH(int, tab);
        QFETCH(QString, project);
        QFETCH(QString, review);
        MyDay m;
        m.tasks.addProject(QStringLiteral("P"), QStringLiteral("Errands"));
        QVariantMap fields{{"protectionlevel", 2}};
        // An empty review leaves the key out, so that the task is stored without a review time
        // rather than with an empty one passed in.
        if (!review.isEmpty())
            fields.insert(QStringLiteral("review_dt"), review);
        m.tasks.addTask(QStringLiteral("secret"), project, fields);
        m.selectTab(tab);
        m.handler.updateModelForMyDay();
        // The handler starts below level 2, so the list is built without the task. Without this
        // check the later one could pass for a task that was listed from the start.
        QVERIFY(!m.handler.taskModel()->indexForUID(QStringLiteral("secret")).isValid());

        // No update is requested after the change of level; the handler has to bring the list up
        // to date itself.
        m.handler.setAuthenticationLevel(2);
        QCOMPARE(m.handler.authenticationLevel(), 2);
        // The model is fetched from the handler again instead of being kept in a variable, so the
        // check holds whether the list was changed in place or replaced.
        QVERIFY(m.handler.taskModel()->indexForUID(QStringLiteral("secret")).isValid());
        QCOMPARE(m.panelModel(), m.handler.taskModel());

        m.handler.setAuthenticationLevel(0);
        QVERIFY(!m.handler.taskModel()->indexForUID(QStringLiteral("secret")).isValid());
    }

    // Changes made while the window is hidden build no list; the next
    // request once it is shown does.
    void aHiddenWindowBuildsNoList()
    {
        MyDay m;
        QQuickWindow window;
        // Sets the visual parent, which puts the item into a window not yet shown. Ownership stays
        // with m.
        m.root->setParentItem(window.contentItem());
        // Both forms of the request, with and without an argument, have to be held back while the
        // window is hidden.
        m.handler.reloadModelRequested(QStringLiteral("any"));
        m.handler.reloadModelRequested();
        QVERIFY(!m.handler.taskModel());

        window.show();
        // The test makes a new request after show(); it does not expect the two earlier ones to be
        // caught up.
        m.handler.reloadModelRequested();
        QVERIFY(m.handler.taskModel());
        QCOMPARE(m.panelModel(), m.handler.taskModel());
        // The window is declared after m and so destroyed first. The item is taken out of it
        // beforehand, since m still owns it.
        m.root->setParentItem(nullptr);
    }

    void withoutItsDocumentNothingIsBuilt()
    {
        // A real database is open, so the count at the end shows that the task was not written,
        // and not merely that there was nowhere to write it.
        TaskFixture tasks(TestDatabase::sqlite());
        KDMyDayHandler handler;
        handler.updateModelForMyDay();
        handler.addTaskFromMyDay(QStringLiteral("lost"));
        QVERIFY(!handler.taskModel());
        QVERIFY(!handler.isVisible());
        QVERIFY(!handler.hasOpenSubtasks(QStringLiteral("x")));
        // The answer is false although completing was asked for: without a document the request is
        // not carried out.
        QVERIFY(!handler.setCompletedStateForUID(true, QStringLiteral("x")));
        QCOMPARE(tasks.count("select count(*) from aiitems where name='lost'"), 0);
    }

    // The next of 9, 12, 17, 20 and 22 o'clock; 22 once past.
    void addedOnTheTodayTabAtTheNextReviewHour_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("hour");
        QTest::newRow("08:59") << QTime(8, 59) << 9;
        // An hour that has just been reached no longer counts as the next one: 08:59 gives 9, but
        // 09:00 gives 12. The 20:00 row checks the same edge further on.
        QTest::newRow("09:00") << QTime(9, 0) << 12;
        QTest::newRow("11:59") << QTime(11, 59) << 12;
        QTest::newRow("16:59") << QTime(16, 59) << 17;
        QTest::newRow("19:59") << QTime(19, 59) << 20;
        QTest::newRow("20:00") << QTime(20, 0) << 22;
        // After 22:00 the review stays on the same day at 22:00, a time already past, and does not
        // move to the next morning.
        QTest::newRow("23:30") << QTime(23, 30) << 22;
    }
    void addedOnTheTodayTabAtTheNextReviewHour()
    {
        QFETCH(QTime, now);
        QFETCH(int, hour);
        MyDay m;
        // Frozen before the add, since the review hour is worked out from the clock at that
        // moment.
        freezeLocal(kToday, now);
        QSignalSpy projects(&m.handler, &KDMyDayHandler::invalidateProject);
        QSignalSpy tasks(&m.handler, &KDMyDayHandler::invalidateTask);

        // Before any tab was built: the task still goes to the Inbox.
        m.handler.addTaskFromMyDay(QStringLiteral("call the plumber"));

        const QString uid = m.uidOf(QStringLiteral("call the plumber"));
        QVERIFY(!uid.isEmpty());
        // The whole stored string is compared, so the date and the zero minutes are checked
        // together with the hour.
        QCOMPARE(m.field(uid, QStringLiteral("review_dt")), storedLocal(kToday, hour));
        QCOMPARE(m.field(uid, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(projects.count(), 1);
        QCOMPARE(projects.first().first().toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(tasks.count(), 1);
        // The signal carries the uid of the new task, so whoever listens can find the row just
        // written.
        QCOMPARE(tasks.first(), (QVariantList{uid, true}));
        QCOMPARE(m.panelModel(), m.handler.taskModel());
    }

    void addedOnTheOverdueAndInboxTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("review");
        // Overdue means yesterday at 09:00, whatever the time of day. The two times near midnight
        // catch a day taken from UTC: at UTC+1, 00:10 on 10 March is 23:10 UTC on 9 March, and the
        // day before that would wrongly be 8 March.
        QTest::newRow("overdue early") << 2 << QTime(0, 10) << storedLocal(kToday.addDays(-1), 9);
        QTest::newRow("overdue late") << 2 << QTime(23, 50) << storedLocal(kToday.addDays(-1), 9);
        // On the Inbox tab a task gets no review time, so the column reads back as an empty
        // string.
        QTest::newRow("inbox") << 1 << QTime(10, 0) << QString();
    }
    void addedOnTheOverdueAndInboxTabs()
    {
        QFETCH(int, tab);
        QFETCH(QTime, now);
        QFETCH(QString, review);
        MyDay m;
        m.selectTab(tab);
        // The list is built before the clock is frozen; the expected review time depends on the
        // clock during the add alone.
        m.handler.updateModelForMyDay();
        freezeLocal(kToday, now);
        m.handler.addTaskFromMyDay(QStringLiteral("water plants"));
        const QString uid = m.uidOf(QStringLiteral("water plants"));
        QCOMPARE(m.field(uid, QStringLiteral("review_dt")), review);
        QCOMPARE(m.field(uid, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
    }

    // One call into the data layer per task: the task with its review time,
    // one change-log and one queue row, sync told once after the commit; a
    // refused queue row stores nothing, tells no one and answers false.
    void quickAddIsOneWrite_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("review");
        // Each database engine gets the same four cases, with its name in the row title so that a
        // failure tells which one it was.
        for (const QString &engine : TestDatabase::engines()) {
            // The test freezes the clock at 10:30, and the next review hour after that is 12.
            QTest::newRow(qPrintable(engine + QStringLiteral(" today"))) << engine << 0 << false
                                                                          << storedLocal(kToday, 12);
            QTest::newRow(qPrintable(engine + QStringLiteral(" inbox"))) << engine << 1 << false << QString();
            QTest::newRow(qPrintable(engine + QStringLiteral(" overdue")))
                << engine << 2 << false << storedLocal(kToday.addDays(-1), 9);
            // The review column is empty because the test returns before reading it when the write
            // is refused.
            QTest::newRow(qPrintable(engine + QStringLiteral(" refused"))) << engine << 0 << true << QString();
        }
    }
    void quickAddIsOneWrite()
    {
        QFETCH(QString, engine);
        QFETCH(int, tab);
        QFETCH(bool, refused);
        QFETCH(QString, review);
        MyDay m(engine);
        RecordingCloud cloud;
        // Set before the tab's list is built, so the handler already knows the dispatcher when it
        // creates the model.
        m.handler.setPrivateCloudSyncController(&cloud);
        m.selectTab(tab);
        m.handler.updateModelForMyDay();
        freezeLocal(kToday, QTime(10, 30));
        // The condition "1 = 1" holds for any row, so each insert into the queue table fails while
        // the task table itself would still accept the task.
        if (refused)
            QVERIFY(m.tasks.refuseInserts(QStringLiteral("aisyncdispatch"), QStringLiteral("1 = 1")));
        // The spies start after the list was built, so signals sent while building it are not
        // counted.
        QSignalSpy projects(&m.handler, &KDMyDayHandler::invalidateProject);
        QSignalSpy tasks(&m.handler, &KDMyDayHandler::invalidateTask);

        QCOMPARE(m.handler.addTaskFromMyDay(QStringLiteral("Call Anna")), !refused);

        const QString uid = m.uidOf(QStringLiteral("Call Anna"));
        if (refused) {
            QVERIFY(uid.isEmpty());
            // The database started without tasks, so a count of 0 over the whole table shows that
            // the task row was rolled back along with the failed queue row.
            QCOMPARE(m.tasks.count("select count(*) from aiitems"), 0);
            QCOMPARE(m.tasks.logRows(), QStringList());
            QCOMPARE(projects.count() + tasks.count(), 0);
            QCOMPARE(cloud.requests, QStringList());
            return;
        }
        QVERIFY(!uid.isEmpty());
        QCOMPARE(m.field(uid, QStringLiteral("review_dt")), review);
        QCOMPARE(m.field(uid, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
        // Filtering by uid counts the entries that mention this task, so one entry each in log,
        // queue and sync requests means the add was not split into an insert and a later update.
        QCOMPARE(m.tasks.logRows().filter(uid).size(), 1);
        QCOMPARE(m.tasks.queueRows().filter(uid).size(), 1);
        QCOMPARE(cloud.requests.filter(uid).size(), 1);
        QCOMPARE(projects.count(), 1);
        QCOMPARE(projects.first().first().toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(tasks.count(), 1);
        QCOMPARE(tasks.first(), (QVariantList{uid, true}));
    }

    // The answer is the task's state afterwards: false when completing is
    // refused, true when reopening is.
    void openSubtasksKeepTheTaskAsItIs()
    {
        MyDay m;
        // Three cases: an open task with an open subtask, a completed task with an open subtask,
        // and a task without subtasks that may change both ways.
        m.tasks.addTask(QStringLiteral("parent"), QStringLiteral("GLOBAL INBOX"));
        m.tasks.addTask(QStringLiteral("child"), QStringLiteral("GLOBAL INBOX"), {{"super_uid", "parent"}});
        m.tasks.addTask(QStringLiteral("done"), QStringLiteral("GLOBAL INBOX"),
                        {{"completed_dt", "2026-03-01 10:00:00 +0000"}});
        m.tasks.addTask(QStringLiteral("open child"), QStringLiteral("GLOBAL INBOX"), {{"super_uid", "done"}});
        m.tasks.addTask(QStringLiteral("single"), QStringLiteral("GLOBAL INBOX"));
        m.handler.updateModelForMyDay();
        // Taken after the tasks are set up, so the comparison below shows what the refused calls
        // wrote, which must be nothing.
        const QStringList log = m.tasks.logRows();
        QSignalSpy invalidated(&m.handler, &KDMyDayHandler::invalidateTask);

        QVERIFY(m.handler.hasOpenSubtasks(QStringLiteral("parent")));
        QCOMPARE(m.handler.setCompletedStateForUID(true, QStringLiteral("parent")), false);
        QCOMPARE(m.field(QStringLiteral("parent"), QStringLiteral("completed_dt")), QString());
        // Reopening is refused here too, so the task stays completed and keeps its original
        // completion time.
        QCOMPARE(m.handler.setCompletedStateForUID(false, QStringLiteral("done")), true);
        QCOMPARE(m.field(QStringLiteral("done"), QStringLiteral("completed_dt")),
                 QStringLiteral("2026-03-01 10:00:00 +0000"));
        QCOMPARE(m.tasks.logRows(), log);
        QCOMPARE(invalidated.count(), 0);

        // Without subtasks both directions go through. Each change sends one signal, which makes
        // two in all, as the refused calls above sent none.
        QCOMPARE(m.handler.setCompletedStateForUID(true, QStringLiteral("single")), true);
        QVERIFY(!m.field(QStringLiteral("single"), QStringLiteral("completed_dt")).isEmpty());
        // Reopening answers false because the task is open afterwards, not because the call
        // failed; the cleared completion time shows that it worked.
        QCOMPARE(m.handler.setCompletedStateForUID(false, QStringLiteral("single")), false);
        QCOMPARE(m.field(QStringLiteral("single"), QStringLiteral("completed_dt")), QString());
        QCOMPARE(invalidated.count(), 2);
        QCOMPARE(invalidated.last(), (QVariantList{QStringLiteral("single"), false}));
    }

    void rowDatesShowTheTimeTodayAndTheDateOtherwise()
    {
        // Formatting needs neither a document nor a database, just the clock that decides which
        // day is today.
        KDMyDayHandler handler;
        freezeLocal(kToday, QTime(12, 0));
        const QDateTime today(kToday, QTime(15, 30));
        const QDateTime other(kToday.addDays(3), QTime(15, 30));
        // An invalid date gives an empty text, so a row without a date shows nothing.
        QCOMPARE(handler.dayMarkupFromDateTime(QDateTime()), QString());
        // The expected text comes from the system locale's short format, so the test passes under
        // any language setting.
        QCOMPARE(handler.dayMarkupFromDateTime(today), QLocale::system().toString(QTime(15, 30), QLocale::ShortFormat));
        QCOMPARE(handler.dayMarkupFromDateTime(other), QLocale::system().toString(other.date(), QLocale::ShortFormat));
    }

    void dropsAndNavigationGoToTheMainWindow()
    {
        MyDay m;
        QSignalSpy drops(&m.handler, &KDMyDayHandler::processDropURLOnMap);
        // Called by name with three arguments, the way a document can call it. The arguments left
        // out take their defaults, which this tests together with the call itself.
        QVERIFY(QMetaObject::invokeMethod(&m.handler, "dropURLOnMap", Q_ARG(int, 10), Q_ARG(int, 20),
                                          Q_ARG(QString, "https://a.example")));
        m.handler.dropURLOnMap(1, 2, "u", "n", "P", "F", "c");
        m.handler.dropURLOnMap(1, 2, "u", "n", "P", "C", "c");
        QCOMPARE(drops.count(), 3);
        // The sixth value is a number derived from the type letter: "F" gives 0, "C" gives 2, and
        // a call without a letter gives 1.
        QCOMPARE(drops.at(0), (QVariantList{10, 20, "https://a.example", QString(), QString(), 1, QString()}));
        QCOMPARE(drops.at(1), (QVariantList{1, 2, "u", "n", "P", 0, "c"}));
        QCOMPARE(drops.at(2).at(5).toInt(), 2);

        QSignalSpy lists(&m.handler, &KDMyDayHandler::goToProject);
        m.handler.activateInbox();
        m.handler.activateReviewToday();
        m.handler.activateReviewTomorrow();
        m.handler.activateReviewOverdue();
        m.handler.activateApp();
        m.handler.bringAppToFront();
        // All six calls raise the window, but the last two name no list, so goToProject below
        // carries four entries.
        QCOMPARE(m.mainWindow.raised, 6);
        QStringList uids;
        for (const QVariantList &call : qAsConst(lists))
            uids << call.first().toString();
        QCOMPARE(uids, (QStringList{"GLOBAL INBOX", "INTERNAL REVIEW TODAY", "INTERNAL REVIEW TOMORROW",
                                    "INTERNAL REVIEW OVERDUE"}));
        QSignalSpy preferences(&m.handler, &KDMyDayHandler::requestShowCalendarPreferences);
        m.handler.showCalendarPreferences();
        QCOMPARE(preferences.count(), 1);
    }

    void calendarSidebarIsPublishedOnTheRoot()
    {
        MyDay m;
        // The property returns a plain QObject pointer, so the model is cast to the same type for
        // QCOMPARE.
        QCOMPARE(m.root->property("_calendarSelectionModel").value<QObject *>(),
                 static_cast<QObject *>(m.handler.calendarModel()));
        m.handler.setGlobalEventStoreEnabled(true);
        QVERIFY(m.root->property("_globalEventStoreEnabled").toBool());
        // Taking away the event store switches the published flag off, although it was enabled
        // just before.
        m.handler.setEventStore(nullptr);
        QVERIFY(!m.root->property("_globalEventStoreEnabled").toBool());
        // Here no calendar program serves the entries, so the area says so.
        QVERIFY(!m.root->property("_calendarConnected").toBool());
        // The connection is looked up when the store is enabled, so enabling is repeated after the
        // gateway is put in place.
        CalendarGateway::setInstance(new FixtureCalendarGateway);
        m.handler.setGlobalEventStoreEnabled(true);
        // The gateway is removed before the check: the document keeps the value published by the
        // call above.
        CalendarGateway::setInstance(nullptr);
        QVERIFY(m.root->property("_calendarConnected").toBool());
        m.handler.showCalendarSidebar();
        QVERIFY(m.root->property("calendarDockExpanded").toBool());
        m.handler.hideCalendarSidebar();
        QVERIFY(!m.root->property("calendarDockExpanded").toBool());
        m.handler.reloadCalendar();
        QCOMPARE(m.root->property("_calendarSelectionModel").value<QObject *>(),
                 static_cast<QObject *>(m.handler.calendarModel()));
        // The item is in no window here and still counts as visible; hiding the item itself is
        // what changes the answer.
        QVERIFY(m.handler.isVisible());
        m.root->setVisible(false);
        QVERIFY(!m.handler.isVisible());

        int granted = 0;
        int failed = 0;
        // The first hook is called when access is granted, the second when it fails. Unequal
        // numbers of calls below would reveal a swap.
        KDMyDayHandler::setCalendarAccessHooks({[&] { ++granted; }, [&] { ++failed; }});
        m.handler.iosCalendarRequestAccessGranted();
        m.handler.iosCalendarRequestAccessFailed();
        m.handler.iosCalendarRequestAccessFailed();
        // The hooks are static and outlive the handler. They refer to local counters, so they are
        // cleared before this function ends.
        KDMyDayHandler::setCalendarAccessHooks({});
        QCOMPARE(granted, 1);
        QCOMPARE(failed, 2);
    }

    void settingsOfTheWindow()
    {
        // Stored before the handler is created, so it finds these values from the start.
        storeSettings({{"appUIScaleFactorSource", 1}, {"appUIScaleFactor", 0},
                       {"KDMyDayHandlerWindowWidth", 100}});
        KDMyDayHandler handler;
        // The stored width of 100 is not used as it stands and reads as 320. No height is stored,
        // and 460 is returned. The 300 set next is returned unchanged, so 460 is a default and not
        // a lower limit.
        QCOMPARE(handler.windowPrefsWidth(), 320);
        QCOMPARE(handler.windowPrefsHeight(), 460);
        handler.windowPrefsHeightChanged(300);
        QCOMPARE(handler.windowPrefsHeight(), 300);
        QCOMPARE(handler.lastQOTDIndex(), 0);
        handler.setLastQOTDIndex(7);
        QCOMPARE(handler.lastQOTDIndex(), 7);
        handler.disableFirstRun();
        QCOMPARE(rawSettings().value("firstRunDialog5Disabled").toString(), QStringLiteral("1"));
        // Enabling the first run again removes the key instead of storing another value.
        handler.reenableFirstRun();
        QVERIFY(!rawSettings().contains("firstRunDialog5Disabled"));
        handler.writeCalendarSidebarSetting(false);
        QCOMPARE(rawSettings().value("MainWindow/calendarDock").toBool(), false);
        // Closing accepts a null event and records that the view is not to be restored at the next
        // start.
        handler.closing(nullptr);
        QCOMPARE(rawSettings().value("restoreStateMyDayViewOnStartup").toString(), QStringLiteral("0"));
    }

private:
    // Opens the stored settings directly, so the checks see what was written and not what the
    // handler remembers. QSettings cannot be copied; returning it by value relies on C++17
    // building it in place.
    static QSettings rawSettings() { return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")); }
};

// Makes the application object that Qt Quick items and windows need. The moc output is included
// after it because the Q_OBJECT classes are defined in this .cpp file.
QTEST_MAIN(TestKDMyDayHandler)
#include "tst_kdmydayhandler.moc"
