// The real main window under Xvfb while another writer holds its
// database: a device's push held open in the push worker's transaction,
// another program holding the file's write lock, and on the server another
// session holding the rows an edit locks. Meanwhile a rename typed into the
// inspector and a task added by Ctrl+N with a typed title show at once and
// the window keeps drawing; once the other writer lets go both are stored
// in the order made, each with its change-log and push-queue rows, and no
// notice shows. An edit that waits longer than the bound is named in the
// window's notice, which goes when another list opens, and the list shows
// what is stored. Pictures under artefacts/waitingedits.

#include "data/db/kddbhelper.h"
#include "data/db/writequeue.h"
#include "sync/syncpushworker.h"
#include "tests/app/livefixture.h"
#include "tests/support/framegaprecorder.h"
#include "tests/support/testdatabase.h"

#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kTask = QStringLiteral("LIVE-FAIR");
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kOther = QStringLiteral("LIVE-OTHER-WRITER");
const QString kProject = QStringLiteral("LIVE-GARDEN");

enum class Writer { DevicePush, OtherProgram, ServerSession };

// The other writer of the window's database, holding it until released.
class OtherWriter
{
public:
    explicit OtherWriter(Writer kind)
        : m_kind(kind)
    {
    }
    ~OtherWriter() { release(); }

    bool hold()
    {
        switch (m_kind) {
        case Writer::DevicePush:
            return holdPush();
        case Writer::OtherProgram:
            return holdFile();
        case Writer::ServerSession:
            return holdRows();
        }
        return false;
    }

    void release()
    {
        if (!std::exchange(m_holding, false))
            return;
        if (m_kind == Writer::DevicePush) {
            bool done = false;
            QObject::connect(m_worker.get(), &SyncPushWorker::done, [&done] { done = true; });
            m_go.release();
            if (!QTest::qWaitFor([&done] { return done; }, 20000))
                qWarning("the push did not end");
            SyncPushWorker::setBeforeCommit({});
        } else if (m_kind == Writer::OtherProgram) {
            m_program.write("go\n");
            m_program.closeWriteChannel();
            m_program.waitForFinished(10000);
        } else {
            {
                QSqlDatabase other = QSqlDatabase::database(kOther, false);
                QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
                other.close();
            }
            QSqlDatabase::removeDatabase(kOther);
        }
    }

    // The device's push, once its rows are written and not yet committed.
    bool pushWritten() const { return m_kind != Writer::DevicePush || m_entered.available() > 0; }

private:
    bool holdPush()
    {
        QString document = QStringLiteral("<!DOCTYPE SYNC>\n<SYNC Sender=\"ME\" Version=\"1.1\"><INSERT_UPDATE><aiitems>\n");
        for (int i = 0; i < 200; ++i) {
            document += QStringLiteral("<RECORD uid=\"PUSHED-%1\" name=\"Pushed task %1\" aiprojects_uid=\"%2\"/>\n")
                            .arg(i)
                            .arg(kInbox);
        }
        document += QStringLiteral("</aiitems></INSERT_UPDATE></SYNC>\n");
        SyncPushWorker::setBeforeCommit([this] {
            m_entered.release();
            m_go.acquire();
        });
        m_worker = std::make_unique<SyncPushWorker>();
        m_worker->start(KDDBHelper::masterDatabase(), QStringLiteral("tablet"), document.toUtf8(), QDateTime());
        m_holding = true;
        return QTest::qWaitFor([this] { return m_entered.available() > 0; }, 10000);
    }

    bool holdFile()
    {
        m_program.start(QStringLiteral(TOLLIBAR_HOLDWRITELOCK), {KDDBHelper::masterDatabase().databaseName()});
        m_holding = m_program.waitForStarted(5000);
        return m_holding && m_program.waitForReadyRead(10000) && m_program.readLine() == "held\n";
    }

    bool holdRows()
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(KDDBHelper::masterDatabase(), kOther);
        if (!other.open())
            return false;
        m_holding = true;
        QSqlQuery query(other);
        return query.exec(QStringLiteral("BEGIN"))
            && query.exec(QStringLiteral("select uid from aiitems where uid = 'LIVE-FAIR' for update"))
            && query.exec(QStringLiteral("select uid from aiprojects where uid = 'GLOBAL INBOX' for update"));
    }

    Writer m_kind;
    bool m_holding = false;
    QSemaphore m_entered;
    QSemaphore m_go;
    std::unique_ptr<SyncPushWorker> m_worker;
    QProcess m_program;
};

bool key(const char *name)
{
    return xdotool({QStringLiteral("key"), QLatin1String(name)});
}

bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

QString uidNamed(const QString &name)
{
    return scalar(QStringLiteral("select coalesce(max(uid), '') from aiitems where name = ?"), {name}).toString();
}

// "changetype|uid" of the rows of a change table, oldest first, but the other writer's.
QStringList changeRows(const QString &sql)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    QStringList rows;
    if (!query.exec(sql))
        return rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    return rows;
}

// The main window on a new database of the engine holding one Inbox task,
// with the list shown.
struct ShownTask
{
    bool show(const QString &engine)
    {
        if (!startOnNewDatabase(engine, {{QStringLiteral("itemUIShowInspectorOnStartup"), 1}})
            || !execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {kTask, QStringLiteral("Plan the fair"), kInbox})
            || !execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {kProject, QStringLiteral("Garden")}))
            return false;
        harness = std::make_unique<MainWindowHarness>(mainDocument());
        root = focusedContainer(*harness);
        if (!root)
            return false;
        window = root->window();
        scene = harness->controller.sceneController();
        notice = window->findChild<QQuickItem *>(QStringLiteral("databaseNotice"));
        AIActionMapWidget *shown = scene;
        return notice && QTest::qWaitFor([shown] { return shown->nodeForUID(kTask) != nullptr; }, 10000);
    }

    // A new task typed into the list with Ctrl+N and Return.
    bool addTyped(const QString &title)
    {
        AIActionMapWidget *shown = scene;
        return key("ctrl+n") && QTest::qWaitFor([shown] { return shown->isEditing(); }, 5000) && typeText(title)
            && key("Return");
    }

    std::unique_ptr<MainWindowHarness> harness;
    QQuickItem *root = nullptr;
    QQuickWindow *window = nullptr;
    AIActionMapWidget *scene = nullptr;
    QQuickItem *notice = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestWaitingEditsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void cleanup()
    {
        WriteQueue::instance()->setTimes(100, 30000);
        WriteQueue::instance()->clearNotStored();
    }

    void editsWaitForAnotherWriterAndAreStoredInOrder_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Writer>("writer");
        QTest::newRow("file: a device's push") << TestDatabase::sqlite() << Writer::DevicePush;
        QTest::newRow("file: another program") << TestDatabase::sqlite() << Writer::OtherProgram;
        if (TestDatabase::engines().contains(TestDatabase::postgresql()))
            QTest::newRow("server: another session") << TestDatabase::postgresql() << Writer::ServerSession;
    }
    void editsWaitForAnotherWriterAndAreStoredInOrder()
    {
        QFETCH(QString, engine);
        QFETCH(Writer, writer);
        ShownTask t;
        QVERIFY(t.show(engine));
        AIActionMapWidget *scene = t.scene;
        QQuickWindow *window = t.window;
        QQuickItem *inspector = selectForInspector(scene, t.root, kTask);
        QVERIFY(inspector);

        OtherWriter other(writer);
        QVERIFY(other.hold());
        FrameGapRecorder frames(window);
        frames.start();

        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(key("End"));
        QVERIFY(typeText(QStringLiteral(" today")));
        QVERIFY(key("Return"));
        QTRY_VERIFY(!inspector->property("isEditing").toBool());
        QCOMPARE(inspectorTitle(inspector), QStringLiteral("Plan the fair today"));
        // Back to the list, where Ctrl+N adds.
        QQuickItem *list = namedItem(t.root, "mapScrollView");
        QVERIFY(clickAt(list->mapToGlobal(QPointF(60, list->height() - 60)).toPoint()));
        QVERIFY(t.addTyped(QStringLiteral("Buy paint")));
        QTRY_VERIFY(shownNames(scene->model()).contains(QStringLiteral("Buy paint")));
        QTRY_VERIFY(shownNames(scene->model()).contains(QStringLiteral("Plan the fair today")));
        QVERIFY(!shownNames(scene->model()).contains(QString()));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QTest::currentDataTag() + QStringLiteral("-waiting.png"))));

        // Nothing of it is stored while the other writer holds on.
        QVERIFY(other.pushWritten());
        QVERIFY(!WriteQueue::isEmpty());
        QCOMPARE(taskColumn(QStringLiteral("name"), kTask), QStringLiteral("Plan the fair"));
        QVERIFY(uidNamed(QStringLiteral("Buy paint")).isEmpty());

        other.release();
        QTRY_COMPARE_WITH_TIMEOUT(taskColumn(QStringLiteral("name"), kTask), QStringLiteral("Plan the fair today"),
                                  10000);
        QTRY_VERIFY(!uidNamed(QStringLiteral("Buy paint")).isEmpty());
        frames.stop();
        const QString added = uidNamed(QStringLiteral("Buy paint"));
        const QStringList order{QStringLiteral("UPDATE|") + kTask, QStringLiteral("INSERT|") + added,
                                QStringLiteral("UPDATE|") + added};
        QCOMPARE(changeRows(QStringLiteral("select changetype, uid from aisynclog where tablename = 'aiitems' and uid "
                                           "not like 'PUSHED-%' order by id")),
                 order);
        QCOMPARE(changeRows(QStringLiteral("select action, uid from aisyncdispatch where tablename = 'aiitems' and uid "
                                           "not like 'PUSHED-%' order by id")),
                 order);
        QVERIFY(!t.notice->isVisible());
        // A generous bound: the window drew all along, whatever the machine's load.
        QVERIFY(frames.frames() > 5);
        QVERIFY2(frames.longestGap() < 1000, qPrintable(QString::number(frames.longestGap())));
    }

    void anEditThatWaitsInVainIsNamedInTheNotice()
    {
        ShownTask t;
        QVERIFY(t.show(TestDatabase::sqlite()));
        WriteQueue::instance()->setTimes(50, 1500);
        OtherWriter other(Writer::OtherProgram);
        QVERIFY(other.hold());
        QVERIFY(t.addTyped(QStringLiteral("Buy paint")));
        QTRY_VERIFY_WITH_TIMEOUT(t.notice->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(WriteQueue::isEmpty(), 10000);
        QCOMPARE(namedItem(t.notice, "databaseNoticeText")->property("text").toString(),
                 QStringLiteral("The new task \"Buy paint\" is not stored: the database stayed busy."));
        QTRY_VERIFY(!shownNames(t.scene->model()).contains(QStringLiteral("Buy paint")));
        QVERIFY(!shownNames(t.scene->model()).contains(QString()));
        QVERIFY(nextFrame(t.window));
        QVERIFY(t.window->grabWindow().save(artefact(QStringLiteral("given-up.png"))));
        other.release();
        QVERIFY(uidNamed(QStringLiteral("Buy paint")).isEmpty());
        // The notice speaks of the list it was given on.
        QVERIFY(t.notice->isVisible());
        QVERIFY(showProjectList(*t.harness, kProject));
        QTRY_VERIFY(!t.notice->isVisible());
    }
};

QTEST_MAIN(TestWaitingEditsLive)
#include "tst_waitingeditslive.moc"
