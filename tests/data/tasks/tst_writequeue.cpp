// Edits made while another writer holds the database: shown at once,
// written in the order made once it lets go, told by name when it never does.

#include "data/db/kddbhelper.h"
#include "data/db/sqltransaction.h"
#include "data/db/writequeue.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/taskcompletion.h"
#include "data/tasks/taskdeletion.h"
#include "data/tasks/taskmoves.h"
#include "data/tasks/taskfieldwrites.h"
#include "data/tasks/untitledtasks.h"
#include "tests/data/actionmodelfixture.h"

#include <QSignalSpy>

#include <memory>

namespace {

// Qt finds connections by name, so the constructor, release() and the destructor must use the same
// one, and only one OtherWriter may exist at a time: cloning to a name in use replaces that
// connection.
const QString kOther = QStringLiteral("OTHER-WRITER");

// Another connection to the same database that holds it for writing: the
// file's write lock, or on the server the rows an edit must lock.
class OtherWriter
{
public:
    // A failed check returns from the constructor before m_holding is set, and release() then does
    // nothing. The flag is set only after every statement has succeeded.
    OtherWriter(const TaskFixture &fixture, const QStringList &tasks, const QStringList &projects)
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(fixture.db, kOther);
        QVERIFY(other.open());
        QSqlQuery query(other);
        if (!fixture.isPostgres()) {
            // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write,
            // while other connections can go on reading. The row inserted next is undone by the
            // ROLLBACK in release(), so it never appears in a test's change log.
            QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(query.exec(QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) "
                                              "values ('other', 'UPDATE', 'aiitems', '2026-01-01 00:00:00 +0000')")));
            m_holding = true;
            return;
        }
        QVERIFY(query.exec(QStringLiteral("BEGIN")));
        // FOR UPDATE locks just the named rows until the transaction ends. Rows outside the two
        // lists, such as project Q, stay free, so a test has to name those its edits must wait
        // for.
        for (const QString &task : tasks)
            QVERIFY(query.exec(QStringLiteral("select uid from aiitems where uid = '%1' for update").arg(task)));
        for (const QString &project : projects)
            QVERIFY(query.exec(QStringLiteral("select uid from aiprojects where uid = '%1' for update").arg(project)));
        // New context links wait for the session too.
        QVERIFY(query.exec(QStringLiteral("lock table aiitemcontext in share mode")));
        m_holding = true;
    }
    // Qt wants no query or handle on a connection still in use when it is removed. Those made in
    // the constructor and in release() are locals that are gone by now.
    ~OtherWriter()
    {
        release();
        QSqlDatabase::removeDatabase(kOther);
    }

    void release()
    {
        // Clearing the flag while reading it makes a second call harmless: tests release by hand
        // and the destructor calls this again.
        if (!std::exchange(m_holding, false))
            return;
        // The false asks for the existing connection without opening it if it is closed. The
        // transaction is rolled back and not committed, so nothing this writer did is stored.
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
// database, beside project Q and context C; the list is read before, as
// its indexes are made then.
struct HeldList
{
    // Everything is stored and read before the other writer begins; on SQLite the fixture's own
    // inserts would otherwise run into the lock they are meant to prepare. Only task T and project
    // P are handed over to be locked.
    explicit HeldList(const QString &engine, const QString &taskName = QStringLiteral("T"))
        : f(engine)
    {
        f.addProject(QStringLiteral("P"), QStringLiteral("Home"));
        f.addTask(QStringLiteral("T"), QStringLiteral("P"), {{QStringLiteral("name"), taskName}});
        f.addProject(QStringLiteral("Q"), QStringLiteral("Work"));
        f.addContext(QStringLiteral("C"), QStringLiteral("Phone"));
        model = modelOf(listOf(QStringLiteral("P")), f.db);
        other = std::make_unique<OtherWriter>(f, QStringList{QStringLiteral("T")}, QStringList{QStringLiteral("P")});
    }

    // The index is looked up on each call, so it stays right when an add or a move has shifted the
    // rows since.
    QModelIndex task(int column = ActionModel::NameColumn) { return rowOf(*model, QStringLiteral("T"), column); }

    // Destruction runs from the bottom up: the other writer lets go first, then the model, then
    // the fixture with its connection.
    TaskFixture f;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<OtherWriter> other;
};

} // namespace

// Most tests take the same path: HeldList blocks the database, edits made through the model report
// success though nothing is stored, release() lets go, and flush() or the written signal marks the
// point from which the fixture reads the new values.
class tst_WriteQueue : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The queue lives for the whole process, so the times the give-up test lowers are set back
        // here. With 30000 as the second value, edits go on waiting for as long as a test holds
        // the database.
        WriteQueue::instance()->setTimes(20, 30000);
        WriteQueue::instance()->clearNotStored();
    }

    void cleanup()
    {
        // The queue outlives the test, so it is told that the database is going before closeAll()
        // ends the connections.
        WriteQueue::instance()->databaseReplaced();
        WriteQueue::instance()->clearNotStored();
        TestDatabase::closeAll();
    }

    void editsMadeWhileAnotherWriterHoldsTheDatabaseAreWrittenInOrderAfterIt_data() { addEngineRows(); }
    void editsMadeWhileAnotherWriterHoldsTheDatabaseAreWrittenInOrderAfterIt()
    {
        QFETCH(QString, engine);
        HeldList held(engine, QStringLiteral("Old name"));
        ActionModel &model = *held.model;
        QVERIFY(model.setData(held.task(), QStringLiteral("Renamed")));
        const TaskAdds::Outcome added = TaskAdds(&model).addBeside(TaskAdds::Beside());
        // written is true for an add that only waits; the count of 0 further down shows that the
        // row is not in the table yet.
        QVERIFY(added.written);
        const QString uid = added.uid();
        // This names a task whose INSERT is itself still waiting, so the queue must keep the two
        // in order or the UPDATE would find no row.
        QVERIFY(model.setData(rowOf(model, uid), QStringLiteral("Buy milk")));

        // Shown as made, stored as before.
        QCOMPARE(held.task().data().toString(), QStringLiteral("Renamed"));
        QCOMPARE(rowOf(model, uid).data().toString(), QStringLiteral("Buy milk"));
        QCOMPARE(model.getItemNameForUID(QStringLiteral("T")), QStringLiteral("Renamed"));
        // The model already shows the new name, while the fixture reads the table and still finds
        // the old one.
        QCOMPARE(storedName(held.f, QStringLiteral("T")), QStringLiteral("Old name"));
        QCOMPARE(held.f.count(QStringLiteral("select count(*) from aiitems where uid = '%1'").arg(uid)), 0);
        QVERIFY(!WriteQueue::isEmpty());

        // A second later, as an exchange with a device recorded meanwhile would be.
        const QString made = KDDBHelper::currentSyncLogTimestamp();
        // Stamps count whole seconds, so this can take up to a second. After it, an edit stamped
        // when it was made would compare lower than the time of release. The stamps can be
        // compared as text because their parts have fixed widths, from year down to second.
        QTRY_VERIFY(KDDBHelper::currentSyncLogTimestamp() > made);
        const QString released = KDDBHelper::currentSyncLogTimestamp();
        // Made before the release, so the signal cannot be missed.
        QSignalSpy written(WriteQueue::instance(), &WriteQueue::written);
        held.other->release();
        QVERIFY(written.wait(5000));
        QVERIFY(WriteQueue::isEmpty());
        QCOMPARE(storedName(held.f, QStringLiteral("T")), QStringLiteral("Renamed"));
        QCOMPARE(storedName(held.f, uid), QStringLiteral("Buy milk"));
        // The rows come in the order of the edits: T's new name, then the insert of the new task,
        // then its title.
        QCOMPARE(held.f.logRows(), (QStringList{QStringLiteral("UPDATE|aiitems|T"),
                                                QStringLiteral("INSERT|aiitems|") + uid,
                                                QStringLiteral("UPDATE|aiitems|") + uid}));
        // Stamped when written: the next exchange sends them.
        for (const QString &stamp : held.f.rows(QStringLiteral("select dts from aisynclog order by id")))
            QVERIFY2(stamp >= released, qPrintable(stamp));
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
        // flush() writes what is waiting within the call, so the test needs no event loop here. It
        // returns true once everything is stored.
        QVERIFY(WriteQueue::instance()->flush());
        QCOMPARE(storedName(held.f, QStringLiteral("T")), QStringLiteral("Third"));
        QCOMPARE(held.f.taskField(QStringLiteral("T"), QStringLiteral("priority")).toString(), QStringLiteral("2"));
        // Three names and one priority give four rows: edits waiting for the same field are
        // written one by one and not merged into the last.
        QCOMPARE(held.f.logRows().size(), 4);
    }

    void aListReadWhileEditsWaitShowsThem_data() { addEngineRows(); }
    void aListReadWhileEditsWaitShowsThem()
    {
        QFETCH(QString, engine);
        HeldList held(engine);
        QVERIFY(held.model->setData(held.task(), QStringLiteral("Renamed")));
        // The table still holds the name "T", so a second model built now can show "Renamed" only
        // by taking the waiting edit into account.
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
        // The model that took the edit is destroyed while the edit waits, so the queue may not
        // depend on it for the write or for the change-log row.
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
        // With the second value down to 150 the queue gives up while the other writer still holds
        // on; init() sets it back for the next test.
        WriteQueue::instance()->setTimes(20, 150);
        HeldList held(engine, QStringLiteral("Call Anna"));
        ActionModel &model = *held.model;
        const TaskAdds::Outcome added = TaskAdds(&model).addBeside(TaskAdds::Beside());
        QVERIFY(model.setData(rowOf(model, added.uid()), QStringLiteral("Buy milk")));
        QVERIFY(model.setData(held.task(ActionModel::PriorityColumn), QStringLiteral("3")));
        QSignalSpy refused(WriteQueue::instance(), &WriteQueue::refused);
        // The macro keeps the event loop running while it waits, which lets the queue try again
        // and then give up. Three edits are dropped, but only two messages are expected, because
        // the add and its title are told as one.
        QTRY_VERIFY_WITH_TIMEOUT(WriteQueue::isEmpty(), 5000);
        QVERIFY(refused.count() > 0);
        // Told once each, the new task by the title typed after its add.
        QCOMPARE(WriteQueue::instance()->notStored(),
                 (QStringList{QStringLiteral("The new task \"Buy milk\" is not stored: the database stayed busy."),
                              QStringLiteral("The change to the task \"Call Anna\" is not stored: the database "
                                             "stayed busy.")}));
        // Once given up, an edit is gone for good: with the database free again and the queue
        // flushed, neither the new task nor T's priority may turn up.
        held.other->release();
        QVERIFY(WriteQueue::instance()->flush());
        QCOMPARE(held.f.count(QStringLiteral("select count(*) from aiitems where uid = '%1'").arg(added.uid())), 0);
        QVERIFY(held.f.logRows().isEmpty());
    }

    // Each kind of edit of the list while another writer holds on: the
    // list shows it, nothing is stored; once it lets go the edit is stored
    // with its change-log row.
    void everyKindOfEditWaits_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("edit");
        // An SQL expression worked out on T's row, not always a plain column. Its value must stay
        // the same while the edit waits and equal "stored" afterwards.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        for (const QString &engine : TestDatabase::engines()) {
            const auto row = [&engine](const char *edit, const char *column, const char *stored) {
                QTest::newRow(qPrintable(engine + QLatin1String(": ") + QLatin1String(edit)))
                    << engine << QString::fromLatin1(edit) << QString::fromLatin1(column) << QString::fromLatin1(stored);
            };
            // The completion time changes with each run, so it is reduced to 0 for open and 1 for
            // completed.
            row("complete", "case when completed_dt is null then 0 else 1 end", "1");
            row("trash", "deleted_flag", "1");
            row("note", "comment", "Ask twice");
            row("priority", "priority", "3");
            row("move", "aiprojects_uid", "Q");
            // Context links are kept in a table of their own, so they are counted for the task by
            // a subquery.
            row("context", "(select count(*) from aiitemcontext c where c.itemuid = aiitems.uid)", "1");
        }
    }
    void everyKindOfEditWaits()
    {
        QFETCH(QString, engine);
        QFETCH(QString, edit);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        HeldList held(engine);
        ActionModel &model = *held.model;
        const QString value = QStringLiteral("select %1 from aiitems where uid = 'T'").arg(column);
        const QString before = held.f.rows(value).value(0);
        const QString task = QStringLiteral("T");
        bool written = false;
        // The last branch takes every name not matched above, so a new kind of edit in the data
        // needs its own branch here or it would run as "context".
        if (edit == QLatin1String("complete"))
            written = TaskCompletion(&model).completeRow(held.task(), false).written;
        else if (edit == QLatin1String("trash"))
            written = TaskDeletion(&model).trashRow(held.task()).written;
        else if (edit == QLatin1String("note"))
            written = model.setCommentForUID(task, QStringLiteral("Ask twice"));
        else if (edit == QLatin1String("priority"))
            written = TaskFieldWrites(&model).write({held.task()}, QStringLiteral("priority"), 3).written;
        else if (edit == QLatin1String("move"))
            written = TaskMoves(&model).moveTasksToProject({task}, QStringLiteral("Q")).written;
        else
            written = model.addContextToItemUID(QStringLiteral("C"), task, QString());
        QVERIFY(written);
        // Success was reported, yet the stored value must still be the one read before the edit.
        QCOMPARE(held.f.rows(value).value(0), before);
        QVERIFY(!WriteQueue::isEmpty());
        if (edit == QLatin1String("note"))
            QCOMPARE(held.task(ActionModel::CommentColumn).data().toString(), QStringLiteral("Ask twice"));
        if (edit == QLatin1String("priority"))
            QCOMPARE(held.task(ActionModel::PriorityColumn).data().toString(), QStringLiteral("3"));

        held.other->release();
        QVERIFY(WriteQueue::instance()->flush());
        QCOMPARE(held.f.rows(value).value(0), stored);
        QVERIFY(held.f.errors.isEmpty());
        // Only the presence of a change-log row is checked, as the number of rows is not laid down
        // for the different kinds of edit.
        QVERIFY(!held.f.logRows().isEmpty());
        QVERIFY(WriteQueue::instance()->notStored().isEmpty());
    }

    void withNothingElseWritingAnEditIsStoredAtOnce_data() { addEngineRows(); }
    void withNothingElseWritingAnEditIsStoredAtOnce()
    {
        QFETCH(QString, engine);
        // HeldList is not used because it brings another writer with it; here the fixture and the
        // model stand alone.
        TaskFixture f(engine);
        f.addProject(QStringLiteral("P"), QStringLiteral("Home"));
        f.addTask(QStringLiteral("T"), QStringLiteral("P"));
        auto model = modelOf(listOf(QStringLiteral("P")), f.db);
        QVERIFY(model->setData(rowOf(*model, QStringLiteral("T")), QStringLiteral("Renamed")));
        // Checked straight after setData, with no flush and no event loop in between, so the edit
        // must have gone to the table directly and not by way of the queue.
        QVERIFY(WriteQueue::isEmpty());
        QCOMPARE(storedName(f, QStringLiteral("T")), QStringLiteral("Renamed"));
    }
};

QTEST_GUILESS_MAIN(tst_WriteQueue)
#include "tst_writequeue.moc"
