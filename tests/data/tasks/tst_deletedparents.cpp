// Two programs on one database: B deletes a project with its tasks while
// A still shows it. A's adds, field writes, completions and moves under
// the deleted project or task store nothing, log nothing and are told
// once; no live task is left under a deleted project. On the server a
// deletion and a write under the same project cannot both pass.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/statementtrace.h"
#include "tests/support/deletedelsewhere.h"

#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "data/tasks/liveparents.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/taskcompletion.h"
#include "data/tasks/taskfieldwrites.h"

#include <QDeadlineTimer>
#include <QScopedPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

namespace {

using namespace SpecialLists;

const QString P = QStringLiteral("P"); // deleted by the other program
const QString Q = QStringLiteral("Q"); // kept
const QString A = QStringLiteral("A"); // a task of P
const QString Q1 = QStringLiteral("Q1");
const QString I = QStringLiteral("I"); // an Inbox task
const QString kOther = QStringLiteral("PROGRAM B");
const QString kThread = QStringLiteral("PROGRAM B IN A THREAD");

enum class Write { AddBeside, AddFiled, Rename, Priority, Completion, MoveIntoProject, MoveUnderTask };

void seed(TaskFixture &fx)
{
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addProject(Q, QStringLiteral("House"));
    fx.addTask(A, P, {{QStringLiteral("priority"), 1}});
    fx.addTask(Q1, Q);
    fx.addTask(I, GlobalInbox);
}

QModelIndex cell(const ActionModel &model, const QString &uid, const QString &field)
{
    const QModelIndex row = model.indexForUID(uid);
    return row.sibling(row.row(), ActionModel::getColumnIndexForField(field));
}

// The write as program A's user gives it, on the list A still shows.
bool writeUnderDeleted(Write kind, ActionModel &model)
{
    switch (kind) {
    case Write::AddBeside: {
        TaskAdds::Beside request;
        request.anchor = model.indexForUID(A);
        request.name = QStringLiteral("new");
        return TaskAdds(&model).addBeside(request).written;
    }
    case Write::AddFiled: {
        TaskAdds::Filing request;
        request.project = P;
        request.tasks = {TaskAdds::FiledTask{QStringLiteral("new"), {}, {}, {}, {}, {}, false}};
        return TaskAdds(&model).file(request).written;
    }
    case Write::Rename:
        return model.setData(cell(model, A, QStringLiteral("name")), QStringLiteral("renamed"), Qt::EditRole);
    case Write::Priority:
        return TaskFieldWrites(&model).write({model.indexForUID(A)}, QStringLiteral("priority"), 3).written;
    case Write::Completion:
        return TaskCompletion(&model).completeRow(model.indexForUID(A), false).written;
    case Write::MoveIntoProject:
        return model.setProjectUIDForUID(I, P, false);
    case Write::MoveUnderTask:
        return model.setSuperUIDForUID(A, Q1, QString(), true);
    }
    return false;
}

// Program B deletes a project on a thread and a session of its own, as
// the library does: it holds the project, trashes its tasks and marks it.
// B trashes first, or once A waits for the project B holds; either way it
// commits once A waits for it (or after ten seconds).
class DeletionElsewhere
{
public:
    enum Order { TrashFirst, TrashWhenWaitedFor };

    DeletionElsewhere(const QSqlDatabase &db, const QString &project, Order order)
        : m_host(db.hostName()), m_name(db.databaseName()), m_user(db.userName()), m_password(db.password()),
          m_port(db.port()), m_project(project), m_order(order)
    {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->start();
    }
    ~DeletionElsewhere() { m_thread->wait(); }

    // B holds the project (and, trashing first, its tasks).
    bool holds() { return m_held.tryAcquire(1, 10000) && m_holding; }
    bool committed() { return m_thread->wait(10000) && m_committed; }

private:
    void run()
    {
        {
            QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kThread);
            b.setHostName(m_host);
            b.setPort(m_port);
            b.setDatabaseName(m_name);
            b.setUserName(m_user);
            b.setPassword(m_password);
            QSqlQuery query(b);
            m_holding = b.open() && b.transaction()
                && SqlDialect::execBound(query, QStringLiteral("select uid from aiprojects where uid = ? for update"),
                                         {m_project})
                && (m_order != TrashFirst || trash(query));
            m_held.release();
            if (m_holding) {
                waitUntilWaitedFor(query);
                m_committed = (m_order == TrashFirst || trash(query)) && b.commit();
            }
            query.clear();
            b.close();
        }
        QSqlDatabase::removeDatabase(kThread);
    }

    bool trash(QSqlQuery &query)
    {
        return SqlDialect::execBound(query, QStringLiteral("update aiitems set deleted_flag = 1 where aiprojects_uid = ?"),
                                     {m_project})
            && SqlDialect::execBound(query, QStringLiteral("update aiprojects set deleted_flag = 1 where uid = ?"),
                                     {m_project});
    }

    static void waitUntilWaitedFor(QSqlQuery &query)
    {
        QDeadlineTimer bound(10000);
        while (!bound.hasExpired()
               && SqlDialect::execBound(query, QStringLiteral("select count(*) from pg_stat_activity "
                                                              "where pg_backend_pid() = any(pg_blocking_pids(pid))"))
               && query.next() && query.value(0).toInt() == 0)
            QThread::yieldCurrentThread();
    }

    const QString m_host, m_name, m_user, m_password;
    const int m_port;
    const QString m_project;
    const Order m_order;
    QSemaphore m_held;
    bool m_holding = false;
    bool m_committed = false;
    QScopedPointer<QThread> m_thread;
};

// "name|priority|completed|project|parent" of every task, by uid.
QStringList storedTasks(const TaskFixture &fx)
{
    return fx.rows(QStringLiteral("select uid, name, priority, coalesce(completed_dt, ''), aiprojects_uid, "
                                  "coalesce(super_uid, '') from aiitems order by uid"));
}

} // namespace

class TstDeletedParents : public QObject
{
    Q_OBJECT

private slots:
    void init() { LiveParents::instance()->clear(); }
    void cleanup()
    {
        TestDatabase::dropConnection(kOther);
        TestDatabase::closeAll();
    }

    void aWriteUnderAProjectDeletedElsewhereIsRefusedAndTold_data();
    void aWriteUnderAProjectDeletedElsewhereIsRefusedAndTold();
    void theNextStoredChangeEndsTheNotice_data() { addEngineRows(); }
    void theNextStoredChangeEndsTheNotice();
    void aRefusalNamesWhatWasDeleted_data();
    void aRefusalNamesWhatWasDeleted();
    void onTheServerADeletionAndAWriteUnderItWaitForEachOther();
    void aFieldEditChecksItsRowsInTheStatementThatFindsThem_data() { addEngineRows(); }
    void aFieldEditChecksItsRowsInTheStatementThatFindsThem();
    void onTheServerAFieldEditAndADeletionOfItsProjectWaitForEachOther();
    void onTheServerAMoveWaitsForADeletionOfTheProjectItLeaves();
};

void TstDeletedParents::aWriteUnderAProjectDeletedElsewhereIsRefusedAndTold_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("kind");
    const QList<QPair<const char *, Write>> kinds = {{"add beside", Write::AddBeside},
                                                     {"add filed", Write::AddFiled},
                                                     {"rename", Write::Rename},
                                                     {"priority", Write::Priority},
                                                     {"completion", Write::Completion},
                                                     {"move into project", Write::MoveIntoProject},
                                                     {"move under task", Write::MoveUnderTask}};
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &kind : kinds)
            engineRow(engine, kind.first) << int(kind.second);
    }
}

void TstDeletedParents::aWriteUnderAProjectDeletedElsewhereIsRefusedAndTold()
{
    QFETCH(QString, engine);
    QFETCH(int, kind);
    TaskFixture fx(engine);
    seed(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(InternalReviewEverything), fx.db);
    QVERIFY(model->indexForUID(A).isValid());
    QVERIFY(deleteProjectElsewhere(fx.db, P));
    const QStringList before = storedTasks(fx);
    const int logged = fx.logRows().size();
    QSignalSpy told(LiveParents::instance(), &LiveParents::refused);

    QVERIFY(!writeUnderDeleted(Write(kind), *model));
    QCOMPARE(storedTasks(fx), before);
    QCOMPARE(fx.logRows().size(), logged);
    QCOMPARE(liveTasksUnderDeletedProjects(fx.db), 0);
    QVERIFY(LiveParents::instance()->hasRefused());
    QVERIFY(told.wait());
    QCOMPARE(told.count(), 1);
}

void TstDeletedParents::theNextStoredChangeEndsTheNotice()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    seed(fx);
    auto model = modelOf(listOf(InternalReviewEverything), fx.db);
    QVERIFY(deleteProjectElsewhere(fx.db, P));
    QVERIFY(!writeUnderDeleted(Write::Rename, *model));
    QSignalSpy notice(LiveParents::instance(), &LiveParents::refusedChanged);
    // A write that changes nothing is no stored change.
    QVERIFY(model->setData(cell(*model, Q1, QStringLiteral("name")), Q1, Qt::EditRole));
    QVERIFY(LiveParents::instance()->hasRefused());
    QVERIFY(model->setData(cell(*model, Q1, QStringLiteral("name")), QStringLiteral("Paint"), Qt::EditRole));
    QCOMPARE(fx.taskField(Q1, QStringLiteral("name")).toString(), QStringLiteral("Paint"));
    QVERIFY(!LiveParents::instance()->hasRefused());
    QCOMPARE(notice.count(), 1);
}

// A task deleted on its own is told as a task; a task of a deleted
// project, or a write into one, as the project.
void TstDeletedParents::aRefusalNamesWhatWasDeleted_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("deletedTask");
    QTest::addColumn<bool>("projectDeleted");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("told");
    const int task = LiveParents::TaskGone;
    const int project = LiveParents::ProjectGone;
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "rename of a deleted task") << A << false << int(Write::Rename) << task;
        engineRow(engine, "completion of a deleted task") << A << false << int(Write::Completion) << task;
        engineRow(engine, "move under a deleted task") << Q1 << false << int(Write::MoveUnderTask) << task;
        engineRow(engine, "rename in a deleted project") << QString() << true << int(Write::Rename) << project;
        engineRow(engine, "move into a deleted project") << QString() << true << int(Write::MoveIntoProject)
                                                          << project;
    }
}

void TstDeletedParents::aRefusalNamesWhatWasDeleted()
{
    QFETCH(QString, engine);
    QFETCH(QString, deletedTask);
    QFETCH(bool, projectDeleted);
    QFETCH(int, kind);
    QFETCH(int, told);
    TaskFixture fx(engine);
    seed(fx);
    auto model = modelOf(listOf(InternalReviewEverything), fx.db);
    if (projectDeleted)
        QVERIFY(deleteProjectElsewhere(fx.db, P));
    if (!deletedTask.isEmpty())
        QVERIFY(deleteTaskElsewhere(fx.db, deletedTask));
    QSignalSpy notice(LiveParents::instance(), &LiveParents::refusedChanged);

    QVERIFY(!writeUnderDeleted(Write(kind), *model));

    QCOMPARE(int(LiveParents::instance()->refusedFor()), told);
    QCOMPARE(notice.count(), 1);
    LiveParents::instance()->clear();
    QCOMPARE(int(LiveParents::instance()->refusedFor()), int(LiveParents::Live));
}

// A's check holds the project until A commits, and B's deletion holds it
// until B commits: the other side's statement waits (here, up to a lock
// timeout of its session, so that the test sees it wait).
void TstDeletedParents::onTheServerADeletionAndAWriteUnderItWaitForEachOther()
{
    if (!TestDatabase::postgresConfigured())
        QSKIP("no server");
    TaskFixture fx(TestDatabase::postgresql());
    seed(fx);
    QSqlDatabase other = QSqlDatabase::cloneDatabase(fx.db, kOther);
    QVERIFY(other.open());
    for (QSqlDatabase db : {fx.db, other})
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("set lock_timeout = '100ms'")));
    {
        SqlTransaction writer(fx.db);
        QVERIFY(LiveParents::hold(fx.db, {P}));
        SqlTransaction deletion(other);
        QVERIFY(!LiveParents::holdForDeletion(other, QStringLiteral("aiprojects"), {P}));
        QVERIFY(writer.commit());
    }
    {
        SqlTransaction deletion(other);
        QVERIFY(LiveParents::holdForDeletion(other, QStringLiteral("aiprojects"), {P}));
        SqlTransaction writer(fx.db);
        QVERIFY(!LiveParents::hold(fx.db, {P}));
        // A statement that waited too long is no refusal.
        QVERIFY(!LiveParents::instance()->hasRefused());
    }
}

// What an edit of a live task reads before its write: the one statement
// that finds the rows to change reads their own and their projects'
// deleted flags and, on the server, holds the rows until the commit.
void TstDeletedParents::aFieldEditChecksItsRowsInTheStatementThatFindsThem()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    seed(fx);
    auto model = modelOf(listOf(InternalReviewEverything), fx.db);
    bool written = false;
    const QStringList statements = statementsRunOn(
        fx.db,
        [&] {
            written = model->setData(cell(*model, A, QStringLiteral("name")), QStringLiteral("Rake"), Qt::EditRole);
        },
        true);
    QVERIFY(written);
    QStringList reads;
    for (const QString &statement : statements) {
        const QString text = statement.simplified().toLower();
        if (text.startsWith(QLatin1String("update aiitems")))
            break;
        if (text.startsWith(QLatin1String("select")))
            reads << text;
    }
    QCOMPARE(reads.size(), 1);
    QVERIFY(reads.first().contains(QLatin1String("aiprojects")));
    QCOMPARE(reads.first().endsWith(QLatin1String("for no key update of aiitems")), TestDatabase::isPostgres(engine));
    QCOMPARE(fx.taskField(A, QStringLiteral("name")).toString(), QStringLiteral("Rake"));
}

// B holds the project for its deletion: A's edit of a task of it passes
// and B's trashing of the tasks waits for A's commit (here, up to a lock
// timeout). B's trashing holds the tasks: A's edit waits for it, and when
// B commits while A waits, A reads the task as B left it and is refused.
void TstDeletedParents::onTheServerAFieldEditAndADeletionOfItsProjectWaitForEachOther()
{
    if (!TestDatabase::postgresConfigured())
        QSKIP("no server");
    TaskFixture fx(TestDatabase::postgresql());
    seed(fx);
    auto model = modelOf(listOf(InternalReviewEverything), fx.db);
    const QString trash = QStringLiteral("update aiitems set deleted_flag = 1 where aiprojects_uid = ?");
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(fx.db, kOther);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("set lock_timeout = '100ms'")));
        SqlTransaction deletion(other);
        QVERIFY(LiveParents::holdForDeletion(other, QStringLiteral("aiprojects"), {P}));
        SqlTransaction writer(fx.db);
        QVERIFY(model->setData(cell(*model, A, QStringLiteral("name")), QStringLiteral("Rake"), Qt::EditRole));
        QSqlQuery trashing(other);
        QVERIFY(!SqlDialect::execBound(trashing, trash, {P}));
        QVERIFY(writer.commit());
    }
    QCOMPARE(fx.taskField(A, QStringLiteral("name")).toString(), QStringLiteral("Rake"));

    DeletionElsewhere deletion(fx.db, P, DeletionElsewhere::TrashFirst);
    QVERIFY(deletion.holds());
    QVERIFY(!model->setData(cell(*model, A, QStringLiteral("name")), QStringLiteral("Rake again"), Qt::EditRole));
    QVERIFY(deletion.committed());
    QVERIFY(LiveParents::instance()->hasRefused());
    QCOMPARE(fx.taskField(A, QStringLiteral("name")).toString(), QStringLiteral("Rake"));
    QCOMPARE(liveTasksUnderDeletedProjects(fx.db), 0);
}

// B holds the project a task leaves and trashes its tasks once A's move
// waits: A's move holds the project before the task, so B does not wait
// for A, commits, and A finds the project deleted.
void TstDeletedParents::onTheServerAMoveWaitsForADeletionOfTheProjectItLeaves()
{
    if (!TestDatabase::postgresConfigured())
        QSKIP("no server");
    TaskFixture fx(TestDatabase::postgresql());
    seed(fx);
    auto model = modelOf(listOf(InternalReviewEverything), fx.db);
    DeletionElsewhere deletion(fx.db, P, DeletionElsewhere::TrashWhenWaitedFor);
    QVERIFY(deletion.holds());
    QVERIFY(!model->setProjectUIDForUID(A, Q, false));
    QVERIFY(deletion.committed());
    QVERIFY(LiveParents::instance()->hasRefused());
    QCOMPARE(fx.taskField(A, QStringLiteral("aiprojects_uid")).toString(), P);
    QCOMPARE(liveTasksUnderDeletedProjects(fx.db), 0);
}

QTEST_GUILESS_MAIN(TstDeletedParents)
#include "tst_deletedparents.moc"
