// Two devices of one account change the same task while apart, each
// through its task model, and send their versions in either order. The
// version changed later, by the time each device's change log gives its
// edit, is then kept whole on both devices and in the stand-in's store.

#include "data/tasks/actionmodel.h"
#include "data/tasks/taskcompletion.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/sync/cloudfixture.h"

#include <QtTest>

using namespace CloudTest;

namespace {

const QString kLastIdKey = QStringLiteral("prefPrivateCloudLastSyncID");
const QString kEarlier = QStringLiteral("2026-03-02 17:07:56 +0000");
const QString kLater = QStringLiteral("2026-03-02 17:08:12 +0000");
const QString kMade = QStringLiteral("2026-03-02 17:00:00 +0000");

// The push requests the stand-in was sent.
int pushesIn(const QJsonArray &log)
{
    int pushes = 0;
    for (const QJsonValue &logged : log)
        pushes += scriptOf(logged.toObject()).contains(QLatin1Char('/')) ? 1 : 0;
    return pushes;
}

}

// One device: its database, its engine signed in under its own access uid,
// and the task model of the project, whose edits wait in the push queue
// until the device sends them. The settings hold one stored change id; a
// device keeps its own and puts it there for its pulls.
struct Device
{
    Device(CloudStandIn &standIn, const QString &engine, const QString &name)
        : accessUID(name + QStringLiteral("/DESKTOP/"))
    {
        db = TestDatabase::openWithTables(engine, TestDatabase::Rows::BuiltIns, name);
        standIn.signIn(false, CloudStandIn::kToken, accessUID);
        cloud.reset(new KDPrivateCloudSyncController);
        cloud->setDatabase(db);
        cloud->setPace(quickPace());
        cloud->reloadSyncConnection();
    }

    void openProject()
    {
        model = modelOf(listOf(QStringLiteral("P")), db);
        model->setPrivateCloudSyncController(&apart);
    }

    // Every edit of the task on this device is dated at that moment.
    void dateEdits(const QString &uid, const QString &dts)
    {
        TestDatabase::run(db, QStringLiteral("update aisynclog set dts = ? where uid = ?"), {dts, uid});
    }

    bool push()
    {
        bool ended = false;
        const QMetaObject::Connection runEnd =
            QObject::connect(cloud.get(), &KDPrivateCloudSyncController::cloudSyncCompleted, [this, &ended] {
                ended = ended || (!cloud->isPushOngoing() && cloud->syncBacklogCount() == 0);
            });
        cloud->dispatchProcessNextPushRequest();
        const bool drained =
            waitFor([this, &ended] { return ended && !cloud->isPushOngoing() && cloud->syncBacklogCount() == 0; });
        QObject::disconnect(runEnd);
        return drained;
    }

    bool pull()
    {
        appSettings().setValue(kLastIdKey, lastId);
        cloud->processCloudUpdateList();
        const bool over = waitFor([this] {
            return !cloud->isUpdateOngoing() && !cloud->isPullOngoing() && cloud->pullQueueCount() == 0
                   && cloud->pendingPullCount() == 0;
        });
        lastId = appSettings().value(kLastIdKey, 0).toInt();
        return over;
    }

    // "name|priority|completed" of the task as stored.
    QString task(const QString &uid) const
    {
        QSqlQuery query = TestDatabase::run(
            db, QStringLiteral("select name, priority, completed_dt from aiitems where uid = ?"), {uid});
        if (!query.next())
            return QStringLiteral("<none>");
        return QStringLiteral("%1|%2|%3")
            .arg(query.value(0).toString(), query.value(1).toString(),
                 query.value(2).toString().isEmpty() ? QStringLiteral("open") : QStringLiteral("completed"));
    }

    QString accessUID;
    QSqlDatabase db;
    std::unique_ptr<KDPrivateCloudSyncController> cloud;
    RecordingDispatcher apart;
    std::unique_ptr<ActionModel> model;
    int lastId = 0;
};

class TstCloudConflicts : public QObject
{
    Q_OBJECT

    // "name|priority|completed" of the store's record.
    static QString stored(CloudStandIn &standIn, const QString &uid)
    {
        const QJsonObject row = standIn.control().store(CloudStandIn::kToken).value("aiitems|" + uid).toObject();
        if (row.isEmpty())
            return QStringLiteral("<none>");
        return QStringLiteral("%1|%2|%3")
            .arg(row.value("name").toString(), row.value("priority").toVariant().toString(),
                 row.value("completed_dt").toString().isEmpty() ? QStringLiteral("open") : QStringLiteral("completed"));
    }

    // As the devices' checks go: each sends what it queued, then pulls;
    // until a round sends nothing.
    static bool settle(CloudStandIn &standIn, Device &one, Device &other)
    {
        for (int round = 0; round < 6; ++round) {
            const int before = pushesIn(standIn.control().log());
            for (Device *device : {&one, &other}) {
                if (!device->push() || !device->pull())
                    return false;
            }
            if (pushesIn(standIn.control().log()) == before && one.cloud->syncBacklogCount() == 0
                && other.cloud->syncBacklogCount() == 0)
                return true;
        }
        return false;
    }

private slots:
    void init() { forgetAccount(); }
    void cleanup() { TestDatabase::closeAll(); }

    // A edits at t1, B at t2 > t1; B's version is kept whole everywhere,
    // whoever sends first: a rename, and a completion against a priority
    // set earlier, which goes with the version that lost.
    void laterEditIsKeptEverywhere_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<bool>("laterSendsFirst");
        QTest::addColumn<QString>("kept");
        for (const QString &engine : TestDatabase::engines()) {
            engineRow(engine, "rename, the later sent first") << "rename" << true << "B's name|1|open";
            engineRow(engine, "rename, the later sent last") << "rename" << false << "B's name|1|open";
            engineRow(engine, "completion, the later sent first") << "completion" << true << "Task|1|completed";
            engineRow(engine, "completion, the later sent last") << "completion" << false << "Task|1|completed";
        }
    }

    void laterEditIsKeptEverywhere()
    {
        QFETCH(QString, engine);
        QFETCH(QString, edits);
        QFETCH(bool, laterSendsFirst);
        QFETCH(QString, kept);
        CloudStandIn standIn;
        Device a(standIn, engine, QStringLiteral("A"));
        Device b(standIn, TestDatabase::sqlite(), QStringLiteral("B"));
        TestDatabase::run(a.db, "insert into aiprojects (uid, name, type) values ('P', 'Project', 'P')");
        TestDatabase::run(a.db, "insert into aiitems (uid, name, priority, aiprojects_uid) values ('R', 'Task', 1, 'P')");
        a.openProject();
        a.model->addChangeOnTableForUID(QStringLiteral("INSERT"), QStringLiteral("aiprojects"), QStringLiteral("P"));
        a.model->addChangeOnTableForUID(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("R"));
        a.dateEdits(QStringLiteral("R"), kMade);
        QVERIFY(a.push());
        QVERIFY(b.pull());
        QCOMPARE(b.task("R"), QStringLiteral("Task|1|open"));
        b.openProject();

        // Both apart: A first, B later.
        if (edits == QLatin1String("rename")) {
            QVERIFY(a.model->setValueForUID("R", "name", "A's name"));
            QVERIFY(b.model->setValueForUID("R", "name", "B's name"));
        } else {
            QVERIFY(a.model->setPriorityForUID("R", 3));
            QVERIFY(TaskCompletion(b.model.get()).completeTask("R", false).written);
        }
        a.dateEdits(QStringLiteral("R"), kEarlier);
        b.dateEdits(QStringLiteral("R"), kLater);

        Device &first = laterSendsFirst ? b : a;
        Device &last = laterSendsFirst ? a : b;
        QVERIFY(first.push());
        QVERIFY(last.push());
        QVERIFY(settle(standIn, a, b));
        QCOMPARE(stored(standIn, "R"), kept);
        QCOMPARE(a.task("R"), kept);
        QCOMPARE(b.task("R"), kept);
    }
};

QTEST_MAIN(TstCloudConflicts)
#include "tst_cloudconflicts.moc"
