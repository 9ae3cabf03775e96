// Two programs on one database: B deletes a project with its tasks while
// A still shows it. A's adds, field writes, completions and moves under
// the deleted project or task store nothing, log nothing and are told
// once; no live task is left under a deleted project. On the server a
// deletion and a write under the same project cannot both pass.

#include "tests/data/actionmodelfixture.h"
#include "tests/support/deletedelsewhere.h"

#include "data/db/sqltransaction.h"
#include "data/tasks/liveparents.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/taskcompletion.h"
#include "data/tasks/taskfieldwrites.h"

#include <QSignalSpy>

namespace {

using namespace SpecialLists;

const QString P = QStringLiteral("P"); // deleted by the other program
const QString Q = QStringLiteral("Q"); // kept
const QString A = QStringLiteral("A"); // a task of P
const QString Q1 = QStringLiteral("Q1");
const QString I = QStringLiteral("I"); // an Inbox task
const QString kOther = QStringLiteral("PROGRAM B");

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

QTEST_GUILESS_MAIN(TstDeletedParents)
#include "tst_deletedparents.moc"
