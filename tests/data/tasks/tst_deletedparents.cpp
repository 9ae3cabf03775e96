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

// A thread that a failed check leaves running ends before it is deleted.
struct Joined
{
    static void cleanup(QThread *thread)
    {
        if (thread)
            thread->wait();
        delete thread;
    }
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
    void onTheServerADeletionAndAWriteUnderItWaitForEachOther();
    void aFieldEditChecksItsRowsInTheStatementThatFindsThem_data() { addEngineRows(); }
    void aFieldEditChecksItsRowsInTheStatementThatFindsThem();
    void onTheServerAFieldEditAndADeletionOfItsProjectWaitForEachOther();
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

    QSemaphore held;
    bool deleted = false;
    const QString host = fx.db.hostName(), name = fx.db.databaseName(), user = fx.db.userName();
    const QString password = fx.db.password();
    const int port = fx.db.port();
    QScopedPointer<QThread, Joined> deletion(QThread::create([&] {
        {
            QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kThread);
            b.setHostName(host);
            b.setPort(port);
            b.setDatabaseName(name);
            b.setUserName(user);
            b.setPassword(password);
            QSqlQuery query(b);
            if (b.open() && b.transaction()
                && SqlDialect::execBound(query, QStringLiteral("select uid from aiprojects where uid = ? for update"),
                                         {P})
                && SqlDialect::execBound(query, trash, {P})
                && SqlDialect::execBound(query, QStringLiteral("update aiprojects set deleted_flag = 1 where uid = ?"),
                                         {P})) {
                held.release();
                // Until A's edit waits for the tasks held here.
                QDeadlineTimer bound(10000);
                int waiting = 0;
                while (waiting == 0 && !bound.hasExpired()
                       && SqlDialect::execBound(query,
                                                QStringLiteral("select count(*) from pg_stat_activity "
                                                               "where pg_backend_pid() = any(pg_blocking_pids(pid))"))
                       && query.next()) {
                    waiting = query.value(0).toInt();
                    if (waiting == 0)
                        QThread::yieldCurrentThread();
                }
                query.clear();
                deleted = b.commit();
            } else {
                held.release();
            }
            b.close();
        }
        QSqlDatabase::removeDatabase(kThread);
    }));
    deletion->start();
    QVERIFY(held.tryAcquire(1, 10000));
    QVERIFY(!model->setData(cell(*model, A, QStringLiteral("name")), QStringLiteral("Rake again"), Qt::EditRole));
    QVERIFY(deletion->wait(10000));
    QVERIFY(deleted);
    QVERIFY(LiveParents::instance()->hasRefused());
    QCOMPARE(fx.taskField(A, QStringLiteral("name")).toString(), QStringLiteral("Rake"));
    QCOMPARE(liveTasksUnderDeletedProjects(fx.db), 0);
}

QTEST_GUILESS_MAIN(TstDeletedParents)
#include "tst_deletedparents.moc"
