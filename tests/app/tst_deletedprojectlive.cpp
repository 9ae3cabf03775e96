// The real main window while another program deletes the project it
// shows: an add and a rename inside the project store nothing, the window
// says the project was deleted on another computer, the library no longer
// lists it, and no live task is left under the deleted project. A rename
// of a task deleted elsewhere says the task was; either notice stays while
// the same list is read again and goes when another list opens.

#include "tests/app/livefixture.h"
#include "tests/support/deletedelsewhere.h"

#include "views/dock/aiactiondockwidget.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kProject = QStringLiteral("LIVE-GARDEN");
const QString kTask = QStringLiteral("LIVE-HEDGE");
const QString kNotice = QStringLiteral("This project was deleted on another computer.");
const QString kTaskNotice = QStringLiteral("This task was deleted on another computer.");

bool addFixture()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                     {kProject, QStringLiteral("Garden")})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                     {kTask, QStringLiteral("Cut the hedge"), kProject});
}

} // namespace

class TestDeletedProjectLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void aProjectDeletedElsewhereTakesNoNewTask_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }
    void aProjectDeletedElsewhereTakesNoNewTask()
    {
        QFETCH(QString, engine);
        QVERIFY(startOnNewDatabase(engine, {}));
        QVERIFY(addFixture());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kProject));
        QTRY_VERIFY(scene->nodeForUID(kTask));
        auto *notice = root->window()->findChild<QQuickItem *>(QStringLiteral("databaseNotice"));
        QVERIFY(notice && !notice->isVisible());
        QVERIFY(libraryCount(harness.controller, kProject) != QStringLiteral("no row"));
        const int tasks = scalar(QStringLiteral("select count(*) from aiitems")).toInt();
        const int logged = scalar(QStringLiteral("select count(*) from aisynclog")).toInt();

        QVERIFY(deleteProjectElsewhere(KDDBHelper::masterDatabase(), kProject));
        harness.controller.listController()->addNewItem(-1, 0, false);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(namedItem(notice, "databaseNoticeText")->property("text").toString(), kNotice);
        QTRY_COMPARE(libraryCount(harness.controller, kProject), QStringLiteral("no row"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")).toInt(), tasks);

        // The list is read again: what it still shows of the project takes no edit either.
        const QModelIndex row = scene->model()->indexForUID(kTask);
        if (row.isValid())
            QVERIFY(!scene->model()->setData(row.sibling(row.row(), ActionModel::NameColumn),
                                             QStringLiteral("Cut the hedge today"), Qt::EditRole));
        QCOMPARE(taskColumn(QStringLiteral("name"), kTask), QStringLiteral("Cut the hedge"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog")).toInt(), logged);
        QCOMPARE(liveTasksUnderDeletedProjects(KDDBHelper::masterDatabase()), 0);
        QVERIFY(notice->isVisible());
        QVERIFY(nextFrame(root->window()));
        QVERIFY(root->window()->grabWindow().save(artefact(engine + QStringLiteral("-deleted.png"))));
    }

    // The notice names what was deleted, stays while the list it came in
    // is read again, and goes once another list opens.
    void theNoticeNamesWhatWentAndGoesWithItsList_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("taskAlone");
        QTest::addColumn<QString>("told");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::newRow(qPrintable(engine + QStringLiteral(", the project"))) << engine << false << kNotice;
            QTest::newRow(qPrintable(engine + QStringLiteral(", a task"))) << engine << true << kTaskNotice;
        }
    }

    void theNoticeNamesWhatWentAndGoesWithItsList()
    {
        QFETCH(QString, engine);
        QFETCH(bool, taskAlone);
        QFETCH(QString, told);
        QVERIFY(startOnNewDatabase(engine, {}));
        QVERIFY(addFixture());
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {QStringLiteral("LIVE-BED"), QStringLiteral("Dig the bed"), kProject}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kProject));
        QTRY_VERIFY(scene->nodeForUID(kTask));
        auto *notice = root->window()->findChild<QQuickItem *>(QStringLiteral("databaseNotice"));
        QVERIFY(notice && !notice->isVisible());
        const auto noticeText = [notice] {
            return notice->isVisible() ? namedItem(notice, "databaseNoticeText")->property("text").toString()
                                       : QString();
        };

        QVERIFY(taskAlone ? deleteTaskElsewhere(KDDBHelper::masterDatabase(), kTask)
                          : deleteProjectElsewhere(KDDBHelper::masterDatabase(), kProject));
        const QModelIndex row = scene->model()->indexForUID(kTask);
        QVERIFY(row.isValid());
        QVERIFY(!scene->model()->setData(row.sibling(row.row(), ActionModel::NameColumn),
                                         QStringLiteral("Cut the hedge today"), Qt::EditRole));
        QTRY_COMPARE(noticeText(), told);

        // Read again, the list is the same one.
        QSignalSpy lists(harness.controller.listController(), &AIActionDockWidget::actionModelChanged);
        harness.controller.listController()->reloadKeepingPlace();
        QCOMPARE(lists.count(), 1);
        QCOMPARE(noticeText(), told);

        harness.controller.goToInbox();
        QTRY_COMPARE(scene->currentProjectUID(), QStringLiteral("GLOBAL INBOX"));
        QTRY_COMPARE(noticeText(), QString());
    }
};

QTEST_MAIN(TestDeletedProjectLive)
#include "tst_deletedprojectlive.moc"
