// Edits made while another writer holds the database: shown at once,
// written in the order made once it lets go, told by name when it never does.

#include "data/db/kddbhelper.h"
#include "data/db/sqltransaction.h"
#include "data/db/writequeue.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/taskfieldwrites.h"
#include "data/tasks/untitledtasks.h"
#include "tests/data/actionmodelfixture.h"

#include <QSignalSpy>

#include <memory>

namespace {

const QString kOther = QStringLiteral("OTHER-WRITER");

// Another connection to the same database that holds it for writing: the
// file's write lock, or on the server the rows an edit must lock.
class OtherWriter
{
public:
    OtherWriter(const TaskFixture &fixture, const QStringList &tasks, const QStringList &projects)
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(fixture.db, kOther);
        QVERIFY(other.open());
        QSqlQuery query(other);
        if (!fixture.isPostgres()) {
            QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(query.exec(QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) "
                                              "values ('other', 'UPDATE', 'aiitems', '2026-01-01 00:00:00 +0000')")));
            m_holding = true;
            return;
        }
        QVERIFY(query.exec(QStringLiteral("BEGIN")));
        for (const QString &task : tasks)
            QVERIFY(query.exec(QStringLiteral("select uid from aiitems where uid = '%1' for update").arg(task)));
        for (const QString &project : projects)
            QVERIFY(query.exec(QStringLiteral("select uid from aiprojects where uid = '%1' for update").arg(project)));
        m_holding = true;
    }
    ~OtherWriter()
    {
        release();
        QSqlDatabase::removeDatabase(kOther);
    }

    void release()
    {
        if (!std::exchange(m_holding, false))
            return;
        QSqlDatabase other = QSqlDatabase::database(kOther, false);
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }

private:
    bool m_holding = false;
};

// A value as stored, read past the queue's view of it.
QString storedName(const TaskFixture &fixture, const QString &uid)
{
    return fixture.taskField(uid, QStringLiteral("name")).toString();
}

QModelIndex rowOf(ActionModel &model, const QString &uid, int column = ActionModel::NameColumn)
{
    const QModelIndex row = model.indexForUID(uid);
    return row.sibling(row.row(), column);
}

// Project P with task T shown in its list while another writer holds the
// database; the list is read before, as its indexes are made then.
struct HeldList
{
    explicit HeldList(const QString &engine, const QString &taskName = QStringLiteral("T"))
        : f(engine)
    {
        f.addProject(QStringLiteral("P"), QStringLiteral("Home"));
        f.addTask(QStringLiteral("T"), QStringLiteral("P"), {{QStringLiteral("name"), taskName}});
        model = modelOf(listOf(QStringLiteral("P")), f.db);
        other = std::make_unique<OtherWriter>(f, QStringList{QStringLiteral("T")}, QStringList{QStringLiteral("P")});
    }

    QModelIndex task(int column = ActionModel::NameColumn) { return rowOf(*model, QStringLiteral("T"), column); }

    TaskFixture f;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<OtherWriter> other;
};

} // namespace

class tst_WriteQueue : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WriteQueue::instance()->setTimes(20, 30000);
        WriteQueue::instance()->clearNotStored();
    }

    void cleanup()
    {
        WriteQueue::instance()->databaseReplaced();
        WriteQueue::instance()->clearNotStored();
        TestDatabase::closeAll();
    }

    void editsMadeWhileAnotherWriterHoldsTheDatabaseAreWrittenInOrderAfterIt_data() { addEngineRows(); }
    void editsMadeWhileAnotherWriterHoldsTheDatabaseAreWrittenInOrderAfterIt()
    {
        QFETCH(QString, engine);
        const QString before = KDDBHelper::currentSyncLogTimestamp();
        HeldList held(engine, QStringLiteral("Old name"));
        ActionModel &model = *held.model;
        QVERIFY(model.setData(held.task(), QStringLiteral("Renamed")));
        const TaskAdds::Outcome added = TaskAdds(&model).addBeside(TaskAdds::Beside());
        QVERIFY(added.written);
        const QString uid = added.uid();
        QVERIFY(model.setData(rowOf(model, uid), QStringLiteral("Buy milk")));

        // Shown as made, stored as before.
        QCOMPARE(held.task().data().toString(), QStringLiteral("Renamed"));
        QCOMPARE(rowOf(model, uid).data().toString(), QStringLiteral("Buy milk"));
        QCOMPARE(model.getItemNameForUID(QStringLiteral("T")), QStringLiteral("Renamed"));
        QCOMPARE(storedName(held.f, QStringLiteral("T")), QStringLiteral("Old name"));
        QCOMPARE(held.f.count(QStringLiteral("select count(*) from aiitems where uid = '%1'").arg(uid)), 0);
        QVERIFY(!WriteQueue::isEmpty());

        QSignalSpy written(WriteQueue::instance(), &WriteQueue::written);
        held.other->release();
        QVERIFY(written.wait(5000));
        QVERIFY(WriteQueue::isEmpty());
        QCOMPARE(storedName(held.f, QStringLiteral("T")), QStringLiteral("Renamed"));
        QCOMPARE(storedName(held.f, uid), QStringLiteral("Buy milk"));
        QCOMPARE(held.f.logRows(), (QStringList{QStringLiteral("UPDATE|aiitems|T"),
                                                QStringLiteral("INSERT|aiitems|") + uid,
                                                QStringLiteral("UPDATE|aiitems|") + uid}));
        // Stamped when made, not when written.
        QVERIFY(held.f.rows(QStringLiteral("select dts from aisynclog order by id")).constFirst() >= before);
        QVERIFY(WriteQueue::instance()->notStored().isEmpty());
    }

    void editsOfOneTaskKeepTheirOrder_data() { addEngineRows(); }
    void editsOfOneTaskKeepTheirOrder()
    {
        QFETCH(QString, engine);
        HeldList held(engine);
        TaskFieldWrites writes(held.model.get());
        const QModelIndexList rows{held.task()};
        for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")})
            QVERIFY(writes.write(rows, QStringLiteral("name"), name).written);
        QVERIFY(writes.write(rows, QStringLiteral("priority"), QStringLiteral("2")).written);
        held.other->release();
        QVERIFY(WriteQueue::instance()->flush());
        QCOMPARE(storedName(held.f, QStringLiteral("T")), QStringLiteral("Third"));
        QCOMPARE(held.f.taskField(QStringLiteral("T"), QStringLiteral("priority")).toString(), QStringLiteral("2"));
        QCOMPARE(held.f.logRows().size(), 4);
    }

    void aListReadWhileEditsWaitShowsThem_data() { addEngineRows(); }
    void aListReadWhileEditsWaitShowsThem()
    {
        QFETCH(QString, engine);
        HeldList held(engine);
        QVERIFY(held.model->setData(held.task(), QStringLiteral("Renamed")));
        auto again = modelOf(listOf(QStringLiteral("P")), held.f.db);
        QCOMPARE(rowOf(*again, QStringLiteral("T")).data().toString(), QStringLiteral("Renamed"));
    }

    // The list that showed the edit is gone before it is written.
    void anEditIsWrittenAfterItsListIsGone_data() { addEngineRows(); }
    void anEditIsWrittenAfterItsListIsGone()
    {
        QFETCH(QString, engine);
        HeldList held(engine);
        QVERIFY(held.model->setData(held.task(), QStringLiteral("Renamed")));
        held.model.reset();
        held.other->release();
        QVERIFY(WriteQueue::instance()->flush());
        QCOMPARE(storedName(held.f, QStringLiteral("T")), QStringLiteral("Renamed"));
        QCOMPARE(held.f.logRows(), QStringList{QStringLiteral("UPDATE|aiitems|T")});
    }

    void anEditThatWaitsTooLongIsGivenUpAndToldByName_data() { addEngineRows(); }
    void anEditThatWaitsTooLongIsGivenUpAndToldByName()
    {
        QFETCH(QString, engine);
        WriteQueue::instance()->setTimes(20, 150);
        HeldList held(engine, QStringLiteral("Call Anna"));
        ActionModel &model = *held.model;
        const TaskAdds::Outcome added = TaskAdds(&model).addBeside(TaskAdds::Beside());
        QVERIFY(model.setData(rowOf(model, added.uid()), QStringLiteral("Buy milk")));
        QVERIFY(model.setData(held.task(ActionModel::PriorityColumn), QStringLiteral("3")));
        QSignalSpy refused(WriteQueue::instance(), &WriteQueue::refused);
        QTRY_VERIFY_WITH_TIMEOUT(WriteQueue::isEmpty(), 5000);
        QVERIFY(refused.count() > 0);
        // Told once each, the new task by the title typed after its add.
        QCOMPARE(WriteQueue::instance()->notStored(),
                 (QStringList{QStringLiteral("The new task \"Buy milk\" is not stored: the database stayed busy."),
                              QStringLiteral("The change to the task \"Call Anna\" is not stored: the database "
                                             "stayed busy.")}));
        held.other->release();
        QVERIFY(WriteQueue::instance()->flush());
        QCOMPARE(held.f.count(QStringLiteral("select count(*) from aiitems where uid = '%1'").arg(added.uid())), 0);
        QVERIFY(held.f.logRows().isEmpty());
    }

    void withNothingElseWritingAnEditIsStoredAtOnce_data() { addEngineRows(); }
    void withNothingElseWritingAnEditIsStoredAtOnce()
    {
        QFETCH(QString, engine);
        TaskFixture f(engine);
        f.addProject(QStringLiteral("P"), QStringLiteral("Home"));
        f.addTask(QStringLiteral("T"), QStringLiteral("P"));
        auto model = modelOf(listOf(QStringLiteral("P")), f.db);
        QVERIFY(model->setData(rowOf(*model, QStringLiteral("T")), QStringLiteral("Renamed")));
        QVERIFY(WriteQueue::isEmpty());
        QCOMPARE(storedName(f, QStringLiteral("T")), QStringLiteral("Renamed"));
    }
};

QTEST_GUILESS_MAIN(tst_WriteQueue)
#include "tst_writequeue.moc"
