// Completing, reopening, trashing and restoring tasks through their
// services: the rows, their change-log and push-queue rows, all of a
// request or none of it, and the outcome the controller builds on.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/projectlistfixture.h"
#include "tests/data/recordingdispatcher.h"

#include "data/tasks/taskcompletion.h"
#include "data/tasks/taskdeletion.h"

namespace {

const QString P = QStringLiteral("P");

enum class Request {
    Row,
    RowWithSubtasks,
    TaskWithSubtasks,
    Tasks,
    Reopen,
    TrashRow,
    TrashSubtree,
    TrashTasks,
    Restore,
    EmptyTrash,
    CompletedToTrash
};

struct Outcome
{
    bool written = false;
    QStringList uids;
    QStringList contexts;
    QStringList lists;
};

Outcome from(const TaskCompletion::Outcome &outcome)
{
    return {outcome.written, outcome.uids, outcome.contexts, {}};
}

Outcome from(const TaskDeletion::Outcome &outcome)
{
    return {outcome.written, outcome.uids, outcome.contexts, outcome.lists};
}

QStringList sorted(QStringList list)
{
    list.removeDuplicates();
    list.sort();
    return list;
}

QStringList updates(const QStringList &uids)
{
    QStringList rows;
    for (const QString &uid : uids)
        rows << QStringLiteral("UPDATE|aiitems|") + uid;
    return rows;
}

// Project P: A with subtasks A1 and A2, A2 with A21; B; C completed with a
// trashed subtask D; R repeating daily. Joined, read-only project J with J1.
// Contexts: K1 on A and B, K2 on A1.
struct States
{
    explicit States(const QString &engine)
        : fx(engine)
    {
        fx.addProject(P, QStringLiteral("Garden"));
        fx.addJoinedProject(QStringLiteral("J"));
        fx.addContext(QStringLiteral("K1"), QStringLiteral("Home"));
        fx.addContext(QStringLiteral("K2"), QStringLiteral("Shop"));
        const auto sub = [](const char *parent) { return QVariantMap{{QStringLiteral("super_uid"), parent}}; };
        fx.addTask(QStringLiteral("A"), P);
        fx.addTask(QStringLiteral("A1"), P, sub("A"));
        fx.addTask(QStringLiteral("A2"), P, sub("A"));
        fx.addTask(QStringLiteral("A21"), P, sub("A2"));
        fx.addTask(QStringLiteral("B"), P);
        fx.addTask(QStringLiteral("C"), P, {{QStringLiteral("completed_dt"), localDay(-2)}});
        fx.addTask(QStringLiteral("D"), P,
                   {{QStringLiteral("super_uid"), "C"},
                    {QStringLiteral("deleted_flag"), 1},
                    {QStringLiteral("deleted_dt"), localDay(-1)}});
        fx.addTask(QStringLiteral("R"), P,
                   {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(-8, 9)}});
        fx.addTask(QStringLiteral("J1"), QStringLiteral("J"));
        fx.linkContext(QStringLiteral("A"), QStringLiteral("K1"));
        fx.linkContext(QStringLiteral("B"), QStringLiteral("K1"));
        fx.linkContext(QStringLiteral("A1"), QStringLiteral("K2"));
        tasks = modelOf(listOf(P), fx.db);
        trash = modelOf(listOf(SpecialLists::GlobalDeleted), fx.db);
        library = libraryModel(fx.db, ProjectListModel::ProjectTree);
        tasks->setPrivateCloudSyncController(&cloud);
        trash->setPrivateCloudSyncController(&cloud);
        library->setPrivateCloudSyncController(&cloud);
    }

    Outcome run(Request request, const QStringList &uids)
    {
        const QString uid = uids.value(0);
        switch (request) {
        case Request::Row:
            return from(TaskCompletion(tasks.get()).completeRow(tasks->indexForUID(uid), false));
        case Request::RowWithSubtasks:
            return from(TaskCompletion(tasks.get()).completeRow(tasks->indexForUID(uid), true));
        case Request::TaskWithSubtasks:
            return from(TaskCompletion(tasks.get()).completeTask(uid, true));
        case Request::Tasks:
            return from(TaskCompletion(tasks.get()).completeTasks(uids));
        case Request::Reopen:
            return from(TaskCompletion(tasks.get()).reopenTasks(uids));
        case Request::TrashRow:
            return from(TaskDeletion(tasks.get()).trashRow(tasks->indexForUID(uid)));
        case Request::TrashSubtree:
            return from(TaskDeletion(tasks.get()).trashSubtree(uid));
        case Request::TrashTasks:
            return from(TaskDeletion(tasks.get()).trashTasks(uids));
        case Request::Restore:
            return from(TaskDeletion(trash.get()).restoreRow(trash->indexForUID(uid)));
        case Request::EmptyTrash:
            return from(TaskDeletion(tasks.get(), library.get()).emptyTrash());
        case Request::CompletedToTrash:
            return from(TaskDeletion(tasks.get(), library.get()).moveAllCompletedToTrash());
        }
        return {};
    }

    // "uid|completed|deleted_flag|super_uid" per task, completed as yes or no.
    QStringList taskRows() const
    {
        return fx.rows(QStringLiteral("select uid, case when completed_dt is null then 'no' else 'yes' end, "
                                      "coalesce(deleted_flag, 0), coalesce(super_uid, '') from aiitems order by uid"));
    }


    TaskFixture fx;
    RecordingDispatcher cloud;
    std::unique_ptr<ActionModel> tasks;
    std::unique_ptr<ActionModel> trash;
    std::unique_ptr<ProjectListModel> library;
};

// The expected rows: those before with the named tasks changed.
QStringList changed(QStringList rows, const QStringList &edits)
{
    for (const QString &edit : edits) {
        const QString uid = edit.section(QLatin1Char('|'), 0, 0);
        for (QString &row : rows) {
            if (row.section(QLatin1Char('|'), 0, 0) == uid)
                row = edit;
        }
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Request)

class TstTaskStates : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void aRequestWritesItsRowsLogAndQueue_data();
    void aRequestWritesItsRowsLogAndQueue();
    void aFailedStepLeavesNothing_data();
    void aFailedStepLeavesNothing();
    void completedRowsShowOneMoment_data() { addEngineRows(); }
    void completedRowsShowOneMoment();
    void loadedRowsFollowTheTrash_data() { addEngineRows(); }
    void loadedRowsFollowTheTrash();
};

void TstTaskStates::aRequestWritesItsRowsLogAndQueue_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QStringList>("uids");
    // The outcome's uids; the change log and the queue hold one row per
    // task change, in writing order.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("contexts");
    QTest::addColumn<QStringList>("lists");
    const QStringList subtree{"A", "A1", "A2", "A21"};
    const QStringList subtasksFirst{"A1", "A2", "A21", "A"};
    const QStringList deleted{SpecialLists::GlobalDeleted};
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::addRow("%s single row", e.constData())
            << engine << Request::Row << QStringList{"A"} << QStringList{"A"} << QStringList{"A"}
            << QStringList{"A|yes|0|"} << QStringList{"K1"} << QStringList();
        QTest::addRow("%s row with its subtasks", e.constData())
            << engine << Request::RowWithSubtasks << QStringList{"A"} << subtree << subtree
            << QStringList{"A|yes|0|", "A1|yes|0|A", "A2|yes|0|A", "A21|yes|0|A2"} << QStringList{"K1", "K2"}
            << QStringList();
        QTest::addRow("%s repeating task", e.constData())
            << engine << Request::Row << QStringList{"R"} << QStringList{"R"} << QStringList{"R"}
            << QStringList{"R|yes|0|"} << QStringList() << QStringList();
        QTest::addRow("%s task with its subtasks", e.constData())
            << engine << Request::TaskWithSubtasks << QStringList{"A"} << subtasksFirst << subtasksFirst
            << QStringList{"A|yes|0|", "A1|yes|0|A", "A2|yes|0|A", "A21|yes|0|A2"} << QStringList() << QStringList();
        QTest::addRow("%s tasks, a completed one keeps its time", e.constData())
            << engine << Request::Tasks << QStringList{"B", "", "C"} << QStringList{"B", "C"} << QStringList{"B"}
            << QStringList{"B|yes|0|"} << QStringList() << QStringList();
        QTest::addRow("%s reopen, an open one left alone", e.constData())
            << engine << Request::Reopen << QStringList{"B", "C"} << QStringList{"C"} << QStringList{"C"}
            << QStringList{"C|no|0|"} << QStringList() << QStringList();
        QTest::addRow("%s trash of one row", e.constData())
            << engine << Request::TrashRow << QStringList{"B"} << QStringList{"B"} << QStringList{"B"}
            << QStringList{"B|no|1|"} << QStringList{"K1"} << deleted;
        QTest::addRow("%s trash of a subtree", e.constData())
            << engine << Request::TrashSubtree << QStringList{"A"} << subtasksFirst << subtasksFirst
            << QStringList{"A|no|1|", "A1|no|1|A", "A2|no|1|A", "A21|no|1|A2"} << QStringList{"K1", "K2"}
            << deleted;
        QTest::addRow("%s trash of a selection, a read-only task skipped", e.constData())
            << engine << Request::TrashTasks << QStringList{"J1", "B", "A2"} << QStringList{"B", "A21", "A2"}
            << QStringList{"B", "A21", "A2"} << QStringList{"B|no|1|", "A2|no|1|A", "A21|no|1|A2"}
            << QStringList{"K1"} << deleted;
        QTest::addRow("%s restore", e.constData())
            << engine << Request::Restore << QStringList{"D"} << QStringList{"D"} << QStringList{"D", "D", "D"}
            << QStringList{"D|no|0|"} << QStringList() << deleted;
        QTest::addRow("%s empty trash", e.constData())
            << engine << Request::EmptyTrash << QStringList() << QStringList() << QStringList{"D"}
            << QStringList{"D|no|2|C"} << QStringList() << deleted;
        QTest::addRow("%s completed to the trash", e.constData())
            << engine << Request::CompletedToTrash << QStringList() << QStringList() << QStringList{"C"}
            << QStringList{"C|yes|1|"} << QStringList() << QStringList{SpecialLists::GlobalDeleted, SpecialLists::GlobalCompleted};
    }
}

void TstTaskStates::aRequestWritesItsRowsLogAndQueue()
{
    QFETCH(QString, engine);
    QFETCH(Request, request);
    QFETCH(QStringList, uids);
    QFETCH(QStringList, written);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, contexts);
    QFETCH(QStringList, lists);
    States s(engine);
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));
    const QStringList before = s.taskRows();
    const int taskCount = before.size();

    const Outcome outcome = s.run(request, uids);

    QVERIFY(outcome.written);
    QCOMPARE(outcome.uids, written);
    QCOMPARE(sorted(outcome.contexts), contexts);
    QCOMPARE(outcome.lists, lists);
    QCOMPARE(s.taskRows(), changed(before, edits));
    QCOMPARE(s.taskRows().size(), taskCount);
    QCOMPARE(s.fx.logRows(), updates(logged));
    QCOMPARE(s.fx.queueRows(), updates(logged));
    QCOMPARE(s.cloud.requests, updates(logged));
}

void TstTaskStates::aFailedStepLeavesNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QStringList>("uids");
    QTest::addColumn<QString>("refused");
    // The change-log or the push-queue row of that task.
    QTest::addColumn<QString>("table");
    const QString kLog = QStringLiteral("aisynclog");
    const QString kQueue = QStringLiteral("aisyncdispatch");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::addRow("%s row with its subtasks", e.constData())
            << engine << Request::RowWithSubtasks << QStringList{"A"} << QStringLiteral("A2") << kLog;
        QTest::addRow("%s task with its subtasks", e.constData())
            << engine << Request::TaskWithSubtasks << QStringList{"A"} << QStringLiteral("A21") << kLog;
        QTest::addRow("%s tasks", e.constData())
            << engine << Request::Tasks << QStringList{"B", "A1", "A2", "A21"} << QStringLiteral("A2") << kLog;
        QTest::addRow("%s reopen", e.constData())
            << engine << Request::Reopen << QStringList{"C", "R"} << QStringLiteral("R") << kLog;
        QTest::addRow("%s trash of a subtree", e.constData())
            << engine << Request::TrashSubtree << QStringList{"A"} << QStringLiteral("A21") << kLog;
        QTest::addRow("%s trash of a selection", e.constData())
            << engine << Request::TrashTasks << QStringList{"B", "A"} << QStringLiteral("A2") << kLog;
        QTest::addRow("%s trash of one row", e.constData())
            << engine << Request::TrashRow << QStringList{"B"} << QStringLiteral("B") << kLog;
        QTest::addRow("%s row with its subtasks, queue row refused", e.constData())
            << engine << Request::RowWithSubtasks << QStringList{"A"} << QStringLiteral("A2") << kQueue;
        QTest::addRow("%s trash of a selection, queue row refused", e.constData())
            << engine << Request::TrashTasks << QStringList{"B", "A"} << QStringLiteral("A2") << kQueue;
        QTest::addRow("%s restore", e.constData())
            << engine << Request::Restore << QStringList{"D"} << QStringLiteral("D") << kLog;
    }
}

// The change-log or push-queue row of one task is refused halfway: no task keeps its
// change, no change-log or queue row stays, sync hears of nothing, and the
// loaded rows show the stored state.
void TstTaskStates::aFailedStepLeavesNothing()
{
    QFETCH(QString, engine);
    QFETCH(Request, request);
    QFETCH(QStringList, uids);
    QFETCH(QString, refused);
    QFETCH(QString, table);
    States s(engine);
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));
    if (request == Request::Reopen)
        QVERIFY(s.fx.rows(QStringLiteral("update aiitems set completed_dt=? where uid='R'"), {localDay(-1)}).isEmpty());
    // The restore writes three changes of D: the last one is refused.
    const QString condition = request == Request::Restore
        ? QStringLiteral("new.uid = 'D' and (select count(*) from aisynclog) = 2")
        : QStringLiteral("new.uid = '%1'").arg(refused);
    QVERIFY(s.fx.refuseInserts(table, condition));
    const QStringList before = s.taskRows();
    const QStringList loaded = uidsOf(*s.tasks);

    const Outcome outcome = s.run(request, uids);

    QVERIFY(!outcome.written);
    QCOMPARE(outcome.uids, QStringList());
    QCOMPARE(s.taskRows(), before);
    QCOMPARE(s.fx.logRows(), QStringList());
    QCOMPARE(s.fx.queueRows(), QStringList());
    QCOMPARE(s.cloud.requests, QStringList());
    QCOMPARE(uidsOf(*s.tasks), loaded);
    for (const char *uid : {"A", "A1", "A2", "B"}) {
        const QModelIndex row = s.tasks->indexForUID(uid);
        QCOMPARE(row.sibling(row.row(), ActionModel::CompletedDateColumn).data().toString(), QString());
    }
    const QModelIndex restored = s.trash->indexForUID(QStringLiteral("D"));
    QCOMPARE(restored.sibling(restored.row(), ActionModel::DeletedFlagColumn).data().toString(), QStringLiteral("1"));
    QCOMPARE(restored.sibling(restored.row(), ActionModel::SuperUIDColumn).data().toString(), QStringLiteral("C"));
}

// The rows of a subtree completed through the list, the occurrences of a
// repeating task among them, show the one moment the outcome gives for the
// undo records.
void TstTaskStates::completedRowsShowOneMoment()
{
    QFETCH(QString, engine);
    States s(engine);
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));
    QVERIFY(s.fx.rows(QStringLiteral("update aiitems set super_uid='A2' where uid='R'")).isEmpty());
    s.tasks = modelOf(listOf(P), s.fx.db);

    const TaskCompletion::Outcome outcome
        = TaskCompletion(s.tasks.get()).completeRow(s.tasks->indexForUID(QStringLiteral("A")), true);

    QVERIFY(outcome.written);
    QVERIFY(outcome.uids.contains(QStringLiteral("R")));
    QVERIFY(qAbs(outcome.completedAt.secsTo(QDateTime::currentDateTime())) < 3600);
    const QString moment = stored(outcome.completedAt);
    QStringList shown;
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < s.tasks->rowCount(parent); ++row) {
            const QModelIndex index = s.tasks->index(row, 0, parent);
            const QString uid = index.sibling(row, ActionModel::UIDColumn).data().toString();
            if (outcome.uids.contains(uid))
                shown << index.sibling(row, ActionModel::CompletedDateColumn).data().toString();
            walk(index);
        }
    };
    walk(QModelIndex());
    QVERIFY(shown.size() >= outcome.uids.size());
    QCOMPARE(sorted(shown), QStringList{moment});
    for (const QString &uid : outcome.uids)
        QCOMPARE(s.fx.taskField(uid, QStringLiteral("completed_dt")).toString(), moment);
}

// A trashed row leaves the loaded list; a restored one stays in the
// loaded Trash as a top-level task of its project.
void TstTaskStates::loadedRowsFollowTheTrash()
{
    QFETCH(QString, engine);
    States s(engine);
    QVERIFY2(s.fx.errors.isEmpty(), qPrintable(s.fx.errors.join(QLatin1Char('\n'))));

    QVERIFY(TaskDeletion(s.tasks.get()).trashRow(s.tasks->indexForUID(QStringLiteral("B"))).written);
    QVERIFY(TaskDeletion(s.trash.get()).restoreRow(s.trash->indexForUID(QStringLiteral("D"))).written);

    QVERIFY(!s.tasks->indexForUID(QStringLiteral("B")).isValid());
    const QModelIndex restored = s.trash->indexForUID(QStringLiteral("D"));
    QVERIFY(restored.isValid());
    QCOMPARE(restored.sibling(restored.row(), ActionModel::SuperUIDColumn).data().toString(), QString());
}

QTEST_GUILESS_MAIN(TstTaskStates)
#include "tst_taskstates.moc"
