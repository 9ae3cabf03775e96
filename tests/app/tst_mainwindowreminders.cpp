// The reminders as the main window controller drives them: the triggers of
// one pass register once, and a click on a reminder shows Next Steps with
// its task selected. Another database opened, or this one reset, takes the
// reminders on screen away and reads those of the database now open.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "app/qmltypes.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/managerpopup.h"
#include "platform/fixedtaskbarlocator.h"
#include "platform/recordingdesktopnotifications.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/integration/popupfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Project P with count tasks t0 … reviewed today, one a minute from 10:00.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};

    explicit Database(int count)
    {
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
        // One transaction around the loop spares SQLite a commit of its own for each insert, which
        // counts in the row with 2000 tasks.
        fixture.db.transaction();
        for (int i = 0; i < count; ++i) {
            // The minute offset starts over after 600 tasks: t599 stands at 19:59, t600 at 10:00
            // again and t1999 (offset 199) at 13:19. Without the remainder QTime::addSecs would
            // wrap at midnight and give later tasks early morning times of the same date.
            const QDateTime review(QDate::currentDate(), QTime(10, 0).addSecs(60 * (i % 600)));
            fixture.addTask(QStringLiteral("t%1").arg(i), QStringLiteral("P"), {{"review_dt", stored(review)}});
        }
        fixture.db.commit();
    }
};

// The order of the bases matters: Database is built first, so the tasks are stored before the
// harness creates the controller that reads them, and it is destroyed last.
struct Started : Database, MainWindowHarness
{
    explicit Started(int count)
        : Database(count)
    {
        QTRY_VERIFY(finished());
        // Delivers what startup has posted, so that a registration still pending from it does not
        // slip into the counts a test takes afterwards.
        QCoreApplication::sendPostedEvents();
    }

    AIActionMapWidget *scene() const { return controller.sceneController(); }
    AIActionDockWidget *list() const { return controller.listController(); }

    // UID of the scene's current task. With no current index the sibling is invalid too and its
    // data converts to an empty string, which is what the "no longer listed" row expects.
    QString selectedUID() const
    {
        const QModelIndex current = scene()->selectionModel()->currentIndex();
        return current.sibling(current.row(), ActionModel::UIDColumn).data().toString();
    }
};
}

class TestMainWindowReminders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init()
    {
        resetStoresPastFirstRun();
        TaskbarLocator::setInstance(new FixedTaskbarLocator(QRect(0, 0, 1920, 1040), QRect(0, 1040, 1920, 40)));
        DesktopNotifications::setInstance(new RecordingDesktopNotifications());
    }

    void cleanup()
    {
        // Popups are closed while the database is still open; the replaced services go last.
        PopupFixture::closeAll();
        TestDatabase::closeAll();
        DesktopNotifications::setInstance(nullptr);
        TaskbarLocator::setInstance(nullptr);
    }

    void triggersOfOnePassRegisterOnce()
    {
        Started s(3);
        KDLoadRemindersFromDatabase *reminders = s.controller.reminders();
        QVERIFY(reminders);
        const int before = reminders->registrations();
        // Twenty triggers in one pass of the event loop. The count must stand still until posted
        // events are delivered and then rise by one, which shows that a trigger posts its
        // registration and that further ones join the pending one.
        for (int i = 0; i < 10; ++i) {
            s.controller.updateAppBadge();
            s.controller.reloadReminders();
        }
        QCOMPARE(reminders->registrations(), before);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reminders->registrations(), before + 1);
        QCOMPARE(reminders->queue().size(), 3);
        // The change of day goes the same way: one more registration, again counted after the
        // posted events.
        s.controller.dayBreakUpdate();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reminders->registrations(), before + 2);
    }

    void invokedBriefingShowsNextStepsOfItsDay()
    {
        // Replaces the recorder from init() so that the test holds a pointer through which it can
        // invoke a notification.
        auto *notifications = new RecordingDesktopNotifications();
        DesktopNotifications::setInstance(notifications);
        Started s(3);
        KDLoadRemindersFromDatabase *reminders = s.controller.reminders();
        reminders->registerDailyBriefing();
        const DailyBriefing briefing = reminders->briefing();
        // Leaves for the Inbox first, so that Next Steps can be on show afterwards only because
        // the briefing was invoked.
        s.controller.goToInbox();
        notifications->invoke(briefing.storedTime);
        QTRY_VERIFY(s.list()->model()->currentProjectUID() == SpecialLists::InternalReviewNextSteps);
        // The expected start is midnight of the day stored in the briefing, not of the current
        // date, as the two need not be the same.
        QCOMPARE(s.list()->model()->fromDateTime(), QDateTime(briefing.day, QTime(0, 0)));
    }

    void clickShowsNextStepsWithTheTaskSelected_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("uid");
        // With count 3 the fixture makes t0 to t2, with 2000 it ends at t1999, far down the list.
        // The uid "gone" is never added, so its reminder points at a task no list contains.
        QTest::newRow("small list") << 3 << "t1";
        QTest::newRow("last of 2000") << 2000 << "t1999";
        QTest::newRow("no longer listed") << 3 << "gone";
    }

    void clickShowsNextStepsWithTheTaskSelected()
    {
        QFETCH(int, count);
        QFETCH(QString, uid);
        Started s(count);
        s.controller.goToInbox();
        // Shown by a direct call, so the test need not wait for a review time to come.
        s.controller.reminders()->showNotification(uid, QStringLiteral("Garden"), QString(), uid);
        // value(0) yields a null pointer for an empty list, so a missing popup fails the check
        // below instead of reading past the end.
        KDOfficePopupWindow *popup = ManagerPopup::instance()->openPopups().value(0);
        QVERIFY(popup);
        PopupFixture::click(popup, QPoint(200, 50));
        // The scene has switched by the time the click returns, whereas the list is waited for
        // below.
        QCOMPARE(s.scene()->currentProjectUID(), SpecialLists::InternalReviewNextSteps);
        // Next Steps loads once its date bar has settled.
        QTRY_VERIFY(s.list()->model()->currentProjectUID() == SpecialLists::InternalReviewNextSteps);
        QCOMPARE(s.selectedUID(), uid == QLatin1String("gone") ? QString() : uid);
        QVERIFY(ManagerPopup::instance()->openPopups().isEmpty());
    }

    void theOpenDatabasesRemindersAloneShow_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QStringList>("queued");
        QTest::newRow("another file opened") << false << QStringList{"n1"};
        QTest::newRow("the database reset") << true << QStringList();
    }

    void theOpenDatabasesRemindersAloneShow()
    {
        QFETCH(bool, reset);
        QFETCH(QStringList, queued);
        Started s(3);
        KDLoadRemindersFromDatabase *reminders = s.controller.reminders();
        for (const char *uid : {"t0", "t1"})
            reminders->showNotification(QLatin1String(uid), QStringLiteral("Garden"), QString(), QLatin1String(uid));
        // Makes sure there is something to take away; otherwise the check for no open popups
        // further down would pass without proving anything.
        QCOMPARE(ManagerPopup::instance()->openPopups().size(), 2);
        const int before = reminders->registrations();
        QTemporaryDir dir;

        if (reset) {
            s.controller.resetAllTablesRequested();
        } else {
            const QString next = dir.filePath(QStringLiteral("next.tdb"));
            // Creates the file together with the tables, which the insert below relies on.
            PreferencesHandler().createDatabaseWithPath(next);
            {
                // This connection and its query live in a block of their own, because
                // QSqlDatabase::removeDatabase() wants no object left that still uses the
                // connection.
                QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("NEXTFILE"));
                file.setDatabaseName(next);
                QVERIFY(file.open());
                QSqlQuery insert(file);
                insert.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt) "
                                              "values ('n1', 'Water', 'GLOBAL INBOX', ?)"));
                insert.addBindValue(stored(QDateTime(QDate::currentDate(), QTime(11, 0))));
                QVERIFY(insert.exec());
                file.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("NEXTFILE"));
            PreferencesHandler::storeSetting(QStringLiteral("prefDBDatabaseName"), next);
            // The signal carries no values, so the new file name has to be stored before it is
            // emitted.
            emit globalPreferencesHandler()->databasePreferencesChanged();
        }

        // Checked before posted events are delivered: the old reminders must vanish within the
        // call itself, while the new ones are read afterwards.
        QVERIFY(ManagerPopup::instance()->openPopups().isEmpty());
        QCoreApplication::sendPostedEvents();
        QVERIFY(reminders->registrations() > before);
        QStringList uids;
        for (const ActionModel::NotificationEvent &event : reminders->queue())
            uids << event.uid;
        // The queue may hold more than one event for a task; what counts here is which tasks are
        // in it.
        uids.removeDuplicates();
        QCOMPARE(uids, queued);
    }
};

QTEST_MAIN(TestMainWindowReminders)
#include "tst_mainwindowreminders.moc"
