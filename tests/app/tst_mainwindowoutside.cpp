// Tasks that arrive from outside the lists: the start-up parameter and the
// URL scheme, items the system hands over, drops on the window and its
// Today and Tomorrow frames with their notice, and the new-task commands
// with their type and level.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/tasks/actionmodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/aidesktopinfoviewer.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Project PROJECT-ONE (a uid long enough to take levels) with t1 (and its subtask t1a) and the task "a+b"; project Q
// is empty.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};

    Database()
    {
        fixture.addProject(QStringLiteral("PROJECT-ONE"), QStringLiteral("Project"));
        fixture.addProject(QStringLiteral("Q"), QStringLiteral("Other"));
        fixture.addTask(QStringLiteral("t1"), QStringLiteral("PROJECT-ONE"));
        // The parent t1 puts this task one level down, so a new task made beside it, below it or
        // at the top ends up with a different super_uid each time.
        fixture.addTask(QStringLiteral("t1a"), QStringLiteral("PROJECT-ONE"), {{"super_uid", "t1"}});
        // The plus sign in the uid tests decoding: an address has to carry it as %2B, and it must
        // not arrive as a blank.
        fixture.addTask(QStringLiteral("a+b"), QStringLiteral("PROJECT-ONE"));
    }
};

// Bases are built left to right and destroyed in reverse, so the tasks are stored before the
// controller starts and the database outlives it.
struct Started : Database, MainWindowHarness
{
    ScriptedDialogService *dialogs = new ScriptedDialogService();

    // The body runs once both bases are built, so the scripted dialogs go in after the controller
    // is constructed but before the wait lets the event loop run. By default a timeout of the wait
    // records a failure and leaves only this constructor.
    Started()
    {
        DialogService::setInstance(dialogs);
        QTRY_VERIFY(finished());
    }
    // Runs before the bases are destroyed, so the scripted dialogs are already uninstalled when
    // the controller goes.
    ~Started() { DialogService::setInstance(nullptr); }

    AIActionMapWidget *scene() const { return controller.sceneController(); }
    QString shownList() const { return scene()->currentListUID(); }
    // Starts at 3, the tasks of Database; tests compare it with an earlier reading, not with a
    // fixed number.
    int tasks() const { return fixture.rows(QStringLiteral("select count(*) from aiitems")).value(0).toInt(); }
    // A missing window and a hidden one both give the text "no notice", so a test can compare the
    // absence of a notice like any other text.
    QString notice() const
    {
        AIDesktopInfoViewer *window = controller.noticeWindow();
        return window && window->isVisible() ? window->findChild<QLabel *>()->text() : QStringLiteral("no notice");
    }
    // Reads the row with the highest id, which is a seeded task as long as nothing was added;
    // check the count first where a task may be refused. NULL comes back as an empty string. The
    // column name goes into the SQL as it is, so pass literal names only.
    QString newTask(const QString &column) const
    {
        return fixture
            .rows(QStringLiteral("select coalesce(%1, '') from aiitems order by id desc limit 1").arg(column))
            .value(0);
    }
};

QDateTime storedTime(const QString &text)
{
    return KDHelper::sqlStringToDateTime(text);
}
}

class TestMainWindowOutside : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    // Runs before each test and again before each data row, so a setting stored by one row does
    // not reach the next.
    void init() { resetStoresPastFirstRun(); }

    // Runs after the test function has returned, when its local Started and the controller in it
    // are already gone.
    void cleanup() { TestDatabase::closeAll(); }

    // "taken" is the return value, "added" the number of new tasks; they are separate because an
    // address can be claimed and still make nothing.
    void startupParameter_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("added");
        QTest::newRow("add form") << "tollibar:///add?name=Buy%20milk" << true << 1;
        QTest::newRow("bare scheme") << "tollibar://" << false << 0;
        QTest::newRow("database path") << "/home/ada/Documents/tollibarme.tdb" << false << 0;
        QTest::newRow("other scheme") << "https://example.test/add?name=x" << false << 0;
        // QUrl turns a scheme into lower case, so this row holds only if the parameter's own text
        // is compared, with case.
        QTest::newRow("scheme in capitals") << "TOLLIBAR:///add?name=x" << false << 0;
        // Taken, and ignored: no task without a name or a link.
        QTest::newRow("a host that does not read") << "tollibar://+/add?name=x" << true << 0;
        QTest::newRow("a blank in the host") << "tollibar://a b/add?name=x" << true << 0;
        QTest::newRow("another path of the scheme") << "tollibar:///settings?name=x" << true << 0;
    }

    void startupParameter()
    {
        QFETCH(QString, parameter);
        QFETCH(bool, taken);
        QFETCH(int, added);
        Started s;
        const int before = s.tasks();
        QCOMPARE(s.controller.parseStartupParameter(parameter), taken);
        QCOMPARE(s.tasks(), before + added);
        // With nothing added, newTask() would read a seeded task, so the name is compared only
        // when a task was made.
        if (added)
            QCOMPARE(s.newTask("name"), QStringLiteral("Buy milk"));
    }

    // The test starts on project Q, so "Q" as the expected list means the address left the view
    // alone, and any other value means it moved there.
    void schemePaths_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("completed");
        QTest::newRow("open") << "tollibar:///open" << "GLOBAL INBOX" << 0 << QStringList();
        QTest::newRow("add task") << "tollibar:///addtask" << "GLOBAL INBOX" << 1 << QStringList();
        // a%2Bb must be read as a+b; the completed task's project is then shown instead of the
        // Inbox.
        QTest::newRow("complete with %2B") << "tollibar:///complete?uid=a%2Bb" << "PROJECT-ONE" << 0 << QStringList{"a+b"};
        QTest::newRow("complete unknown task") << "tollibar:///complete?uid=none" << "GLOBAL INBOX" << 0
                                               << QStringList();
        // Task t1 exists, but its uid comes under the key "id", which is not read: nothing is
        // completed.
        QTest::newRow("complete without uid") << "tollibar:///complete?id=t1" << "GLOBAL INBOX" << 0 << QStringList();
        QTest::newRow("open project") << "tollibar:///openproject?uid=PROJECT-ONE" << "PROJECT-ONE" << 0 << QStringList();
        QTest::newRow("open project without query") << "tollibar:///openproject" << "GLOBAL INBOX" << 0
                                                    << QStringList();
        // The path is compared with case: /open leads to the Inbox, /OPEN does nothing.
        QTest::newRow("path in capitals") << "tollibar:///OPEN" << "Q" << 0 << QStringList();
        QTest::newRow("other path") << "tollibar:///settings" << "Q" << 0 << QStringList();
    }

    void schemePaths()
    {
        QFETCH(QString, address);
        QFETCH(QString, list);
        QFETCH(int, added);
        QFETCH(QStringList, completed);
        Started s;
        // Q is neither the Inbox nor PROJECT-ONE, so a move to either one shows.
        s.controller.goToProject(QStringLiteral("Q"));
        const int before = s.tasks();
        s.controller.urlHandlerForCustomScheme(QUrl(address));
        QCOMPARE(s.shownList(), list);
        QCOMPARE(s.tasks(), before + added);
        // No seeded task is completed, so the rows found are exactly those the address completed.
        QCOMPARE(s.fixture.rows(QStringLiteral("select uid from aiitems where completed_dt is not null")), completed);
    }

    void nothingHappensWhileStartingUp()
    {
        // Database and harness are set up by hand because Started would wait for the start to
        // finish, and this test needs the controller before that.
        Database database;
        MainWindowHarness s;
        QVERIFY(s.controller.isStartingUp());
        s.controller.urlHandlerForCustomScheme(QUrl(QStringLiteral("tollibar:///addtask")));
        QTRY_VERIFY(s.finished());
        // Counted after the start has finished: still the 3 seeded tasks, so the request was
        // dropped and not kept for later.
        QCOMPARE(database.fixture.rows(QStringLiteral("select count(*) from aiitems")), QStringList{"3"});
    }

    void itemFromTheSystemGoesToTheInbox()
    {
        Started s;
        s.controller.goToProject(QStringLiteral("PROJECT-ONE"));
        // Leaves tab 0 first; otherwise the check for tab 0 below would pass without any switch.
        s.scene()->selectLibraryTab(1);
        s.controller.addItemRequestedByOSService(QStringLiteral("Shared"), QStringLiteral("from a friend"));
        QCOMPARE(s.shownList(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(s.scene()->selectedLibraryTab(), 0);
        QCOMPARE(s.newTask("name") + "|" + s.newTask("aiprojects_uid") + "|" + s.newTask("comment"),
                 QStringLiteral("Shared|GLOBAL INBOX|from a friend"));
        QCOMPARE(s.notice(), QStringLiteral("Task added to Inbox"));
    }

    // A shared project the user may only read refuses the task: the Inbox
    // still shows, no success is claimed.
    void refusedTargetShowsNoNotice()
    {
        Started s;
        s.fixture.addJoinedProject(QStringLiteral("S1"));
        const int before = s.tasks();
        s.controller.addItemRequestedByOSService(QStringLiteral("Refused"), QString(), QStringLiteral("S1"), 0);
        QCOMPARE(s.tasks(), before);
        QCOMPARE(s.shownList(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(s.notice(), QStringLiteral("no notice"));
    }

    void fileFromTheSystemIsAttached()
    {
        Started s;
        QTemporaryDir here;
        const QString path = here.filePath(QStringLiteral("plan.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plan");
        // Closing writes the buffered text to disk before the controller is given the path.
        file.close();
        s.controller.fileHandlerForMobile(path);
        // The task name carries the whole path, the attachment row only the file name. rows()
        // joins the columns of a row with "|".
        QCOMPARE(s.newTask("name"), QStringLiteral("DROP:") + path);
        QCOMPARE(s.fixture.rows(QStringLiteral("select link, att_type from aiattachments")),
                 QStringList{"plan.txt|FILE"});
        QCOMPARE(s.notice(), QStringLiteral("Task added to Inbox"));
    }

    void dropFrames_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("days");
        // A value of -1 days stands for no review date; 0 and 1 are added to the moment of the
        // drop.
        QTest::newRow("window") << "GLOBAL INBOX" << "URL added to Inbox" << -1;
        // A project's uid as target does not send the task to that project: it lands in the Inbox,
        // with the plain notice.
        QTest::newRow("other target") << "PROJECT-ONE" << "URL added to Inbox" << -1;
        QTest::newRow("today") << "INTERNAL REVIEW TODAY" << "URL added to Inbox for review today" << 0;
        QTest::newRow("tomorrow") << "INTERNAL REVIEW TOMORROW" << "URL added to Inbox for review tomorrow" << 1;
    }

    // Unset offsets: the frames review at the drop's moment, a day later for
    // Tomorrow; the window sets no review date.
    void dropFrames()
    {
        QFETCH(QString, target);
        QFETCH(QString, notice);
        QFETCH(int, days);
        Started s;
        s.controller.goToProject(QStringLiteral("PROJECT-ONE"));
        // The event keeps only a pointer to this data, so it is declared first and outlives the
        // event.
        QMimeData mime;
        mime.setUrls({QUrl(QStringLiteral("https://example.test/report"))});
        // Move is offered as well, so the check for a copy below has another action to rule out.
        QDropEvent event(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        s.controller.addNewDropItem(&event, target);
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        QVERIFY(event.isAccepted());
        QCOMPARE(event.dropAction(), Qt::CopyAction);
        QCOMPARE(s.notice(), notice);
        QCOMPARE(s.newTask("aiprojects_uid"), QStringLiteral("GLOBAL INBOX"));
        const QString review = s.newTask("review_dt");
        if (days < 0) {
            QCOMPARE(review, QString());
        } else {
            const QDateTime when = storedTime(review);
            // A Tomorrow drop at 10:00:00 on Monday must be stored between about 09:59:59 and
            // 10:00:01 on Tuesday; the second on either side leaves room for rounding in the
            // stored time.
            QVERIFY2(when >= before.addDays(days) && when <= after.addDays(days), qPrintable(review));
        }
        QLabel *label = s.controller.noticeWindow()->findChild<QLabel *>();
        // The cast cuts off the fraction: a scale factor of 1.3 gives 31.2 and so 31 pixels.
        QCOMPARE(label->font().pixelSize(), int(KDHelper::pixelScaleFactor() * 24));
    }

    // The offset comes on top of the day: with 3 hours, a drop on Monday at 10:00 is reviewed on
    // Tuesday at 13:00. The bounds add 3 * 3600 = 10800 seconds to the next day.
    void dropFrameOffsetsInHours()
    {
        Started s;
        PreferencesHandler::storeSetting(QStringLiteral("dropFrameTimeOffsetTomorrow"), 3);
        QMimeData mime;
        mime.setText(QStringLiteral("Call the office"));
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        s.controller.addNewDropItem(&event, QStringLiteral("INTERNAL REVIEW TOMORROW"));
        const QDateTime when = storedTime(s.newTask("review_dt"));
        QVERIFY(when >= before.addDays(1).addSecs(3 * 3600));
        QVERIFY(when <= QDateTime::currentDateTime().addDays(1).addSecs(3 * 3600 + 1));
    }

    // Nothing usable in the drop: nothing made and no success notice; the
    // drop is still taken as a copy.
    void emptyDropShowsNoNotice()
    {
        Started s;
        QMimeData mime;
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        const int before = s.tasks();
        s.controller.addNewDropItem(&event, QStringLiteral("INTERNAL REVIEW TODAY"));
        QCOMPARE(s.tasks(), before);
        QVERIFY(event.isAccepted());
        QCOMPARE(event.dropAction(), Qt::CopyAction);
        QCOMPARE(s.notice(), QStringLiteral("no notice"));
    }

    void webAddressBecomesATask()
    {
        Started s;
        s.controller.goToProject(QStringLiteral("PROJECT-ONE"));
        const int before = s.tasks();
        // An empty address is ignored; the count is checked here, before the next call adds a
        // task.
        s.controller.addURLToDatabase(QUrl());
        QCOMPARE(s.tasks(), before);
        // An address of the program's own scheme is carried out, not stored as a link: the task
        // gets the decoded name from the query.
        s.controller.addURLToDatabase(QUrl(QStringLiteral("tollibar:///add?name=From%20a%20link")));
        QCOMPARE(s.tasks(), before + 1);
        QCOMPARE(s.newTask("name"), QStringLiteral("From a link"));
    }

    // With t1a selected, the parent tells the level: "t1a" is one below, "t1" the same level,
    // empty the top. The rows show the setting as 0 for sublevel, 1 for current level and 2 for
    // top. The first three rows store a setting that contradicts their command, to show that the
    // command wins.
    void newTaskCommands_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("parent");
        QTest::newRow("sublevel") << "addNewItemAtSublevelAsDefault" << 2 << "0" << "t1a";
        QTest::newRow("current level") << "addNewItemAtCurrentLevelAsDefault" << 0 << "0" << "t1";
        QTest::newRow("top level whatever the setting") << "addNewItemAtTopLevelAsDefault" << 0 << "0" << "";
        QTest::newRow("action follows the setting: top") << "addNewItemAsAction" << 2 << "0" << "";
        QTest::newRow("action follows the setting: sublevel") << "addNewItemAsAction" << 0 << "0" << "t1a";
        QTest::newRow("information") << "addNewItemAsInformation" << 1 << "1" << "t1";
        QTest::newRow("decision") << "addNewItemAsDecision" << 2 << "2" << "";
    }

    void newTaskCommands()
    {
        QFETCH(QString, slot);
        QFETCH(int, behaviour);
        QFETCH(QString, type);
        QFETCH(QString, parent);
        PreferencesHandler::storeSetting(QStringLiteral("displayTaskListAddTaskBehaviour"), behaviour);
        Started s;
        s.controller.goToProject(QStringLiteral("PROJECT-ONE"));
        // Looked up after the switch to the project, since an index is valid only for the model it
        // came from.
        const QModelIndex row = s.controller.listController()->model()->indexForUID(QStringLiteral("t1a"), QString());
        QVERIFY(row.isValid());
        // Makes t1a both the current and the selected row, so the command finds it whichever of
        // the two it reads.
        s.scene()->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The call goes by name and returns false if no invokable method has it, so a misspelt row
        // fails here. Within one thread it runs directly, and the task can be read on the next
        // line.
        QVERIFY(QMetaObject::invokeMethod(&s.controller, qPrintable(slot)));
        QCOMPARE(s.newTask("task_type") + "|" + s.newTask("super_uid"), type + "|" + parent);
    }
};

QTEST_MAIN(TestMainWindowOutside)
#include "tst_mainwindowoutside.moc"
