// A click on a task row of My Day, as the handler takes it, on both
// engines: the row, its change-log and push-queue rows written together,
// sync told once the write is committed, and the answer the row shows the
// stored state, also when the change is refused.

#include "data/db/syncdispatcher.h"
#include "tests/data/actionmodelfixture.h"
#include "views/kdmydayhandler.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kInbox = QStringLiteral("GLOBAL INBOX");

// The cloud controller as the handler holds it. Each change it hears of is
// recorded with the queue rows another connection sees at that moment:
// rows of a write not yet committed are not among them.
class RecordingCloud : public QObject, public SyncDispatcher
{
    Q_OBJECT
public:
    explicit RecordingCloud(const QSqlDatabase &db)
        : m_other(QSqlDatabase::cloneDatabase(db, QStringLiteral("OTHER")))
    {
        m_other.open();
    }
    ~RecordingCloud() override
    {
        m_other.close();
        m_other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
    }

    void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) override
    {
        const int committed = TestDatabase::scalar(m_other, QStringLiteral("select count(*) from aisyncdispatch")).toInt();
        for (const QString &uid : uids)
            told << QStringLiteral("%1|%2|%3 with %4 queued").arg(changetype, table, uid).arg(committed);
    }

    QStringList told;

private:
    QSqlDatabase m_other;
};

// The handler on the stand-in My Day document, its Inbox tab built.
struct Panel
{
    explicit Panel(const QString &engine)
        : tasks(engine)
    {
        tasks.addTask(QStringLiteral("single"), kInbox);
        tasks.addTask(QStringLiteral("parent"), kInbox);
        tasks.addTask(QStringLiteral("child"), kInbox, {{QStringLiteral("super_uid"), QStringLiteral("parent")}});
        tasks.addTask(QStringLiteral("done"), kInbox, {{QStringLiteral("completed_dt"), localDay(-1)}});
        tasks.addTask(QStringLiteral("open child"), kInbox, {{QStringLiteral("super_uid"), QStringLiteral("done")}});
        QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/myday/QMLUI/MyDay/KDMyDayOverlay.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        cloud.reset(new RecordingCloud(tasks.db));
        handler.setRootObject(root.get());
        handler.setPrivateCloudSyncController(cloud.get());
        root->findChild<QQuickItem *>(QStringLiteral("taskPanel_"))->setProperty("selectedTab", 1);
        handler.updateModelForMyDay();
    }

    QString completedAt(const QString &uid) const
    {
        return tasks.taskField(uid, QStringLiteral("completed_dt")).toString();
    }

    TaskFixture tasks;
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<RecordingCloud> cloud;
    KDMyDayHandler handler;
};

QStringList changes(int count, const QString &uid)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("UPDATE|aiitems|") + uid;
    return rows;
}

}

class TestMyDayCompletion : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void aClickCompletesAndASecondReopens_data() { addEngineRows(); }
    void aClickCompletesAndASecondReopens()
    {
        QFETCH(QString, engine);
        Panel p(engine);
        QVERIFY2(p.tasks.errors.isEmpty(), qPrintable(p.tasks.errors.join('\n')));
        QSignalSpy projects(&p.handler, &KDMyDayHandler::invalidateProject);
        QSignalSpy rows(&p.handler, &KDMyDayHandler::invalidateTask);

        QCOMPARE(p.handler.setCompletedStateForUID(true, QStringLiteral("single")), true);
        const QDateTime stored = KDHelper::sqlStringToDateTime(p.completedAt(QStringLiteral("single")));
        QVERIFY2(qAbs(stored.secsTo(QDateTime::currentDateTime())) < 60, qPrintable(p.completedAt("single")));
        QCOMPARE(p.tasks.logRows(), changes(1, QStringLiteral("single")));
        QCOMPARE(p.tasks.queueRows(), changes(1, QStringLiteral("single")));
        QCOMPARE(p.cloud->told, QStringList{"UPDATE|aiitems|single with 1 queued"});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.first(), (QVariantList{QStringLiteral("single"), false}));
        QCOMPARE(projects.count(), 1);
        QCOMPARE(projects.first().first().toString(), kInbox);

        QCOMPARE(p.handler.setCompletedStateForUID(false, QStringLiteral("single")), false);
        QCOMPARE(p.completedAt(QStringLiteral("single")), QString());
        QCOMPARE(p.tasks.logRows(), changes(2, QStringLiteral("single")));
        QCOMPARE(p.tasks.queueRows(), changes(2, QStringLiteral("single")));
        QCOMPARE(p.cloud->told.size(), 2);
        QCOMPARE(p.cloud->told.last(), QStringLiteral("UPDATE|aiitems|single with 2 queued"));
        QCOMPARE(rows.count(), 2);
    }

    // Open subtasks keep the task as it is; a change-log or queue row the
    // database refuses takes the whole write back. Either way nothing is
    // stored, nobody is told, and the answer is the stored state.
    void aRefusedChangeLeavesTheTaskAsItIs_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("refusedTable");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            QTest::addRow("%s open subtasks, complete", e.constData()) << engine << "parent" << true << "";
            QTest::addRow("%s open subtasks, reopen", e.constData()) << engine << "done" << false << "";
            QTest::addRow("%s queue row refused, complete", e.constData())
                << engine << "single" << true << "aisyncdispatch";
            QTest::addRow("%s change-log row refused, complete", e.constData())
                << engine << "single" << true << "aisynclog";
            QTest::addRow("%s queue row refused, reopen", e.constData())
                << engine << "done" << false << "aisyncdispatch";
        }
    }
    void aRefusedChangeLeavesTheTaskAsItIs()
    {
        QFETCH(QString, engine);
        QFETCH(QString, uid);
        QFETCH(bool, completed);
        QFETCH(QString, refusedTable);
        Panel p(engine);
        QVERIFY2(p.tasks.errors.isEmpty(), qPrintable(p.tasks.errors.join('\n')));
        if (!refusedTable.isEmpty()) {
            // Opened again without subtasks, so only the refusal stops it.
            QVERIFY(p.tasks.rows(QStringLiteral("delete from aiitems where super_uid is not null")).isEmpty());
            QVERIFY(p.tasks.refuseInserts(refusedTable, QStringLiteral("new.uid = '%1'").arg(uid)));
        }
        const QString before = p.completedAt(uid);
        QSignalSpy projects(&p.handler, &KDMyDayHandler::invalidateProject);
        QSignalSpy rows(&p.handler, &KDMyDayHandler::invalidateTask);

        QCOMPARE(p.handler.setCompletedStateForUID(completed, uid), !before.isEmpty());

        QCOMPARE(p.completedAt(uid), before);
        QCOMPARE(p.tasks.logRows(), QStringList());
        QCOMPARE(p.tasks.queueRows(), QStringList());
        QCOMPARE(p.cloud->told, QStringList());
        QCOMPARE(rows.count(), 0);
        QCOMPARE(projects.count(), 0);
    }
};

QTEST_MAIN(TestMyDayCompletion)
#include "tst_mydaycompletion.moc"
