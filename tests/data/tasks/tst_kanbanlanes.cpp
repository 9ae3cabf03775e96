// The board's lane, card and task-in-lane writes: the rows, their
// change-log rows and what sync is handed, all of an action or none.

#include "tests/data/actionmodelfixture.h"

#include "data/tasks/kanbanlanes.h"
#include "tests/data/recordingdispatcher.h"

namespace {

// The one project behind every case. It is the target of the lanes' order rows and the project of
// all the tasks.
const QString P = QStringLiteral("P");
// The backlog has no row of its own in aikanbanstreams here: addBoard seeds only K1 to K3. Its
// cards' order rows carry this uid, while the tasks themselves have a null kanban_uid.
const QString kBacklog = SpecialLists::InternalSwimlaneBacklog;
const QString kAddList = SpecialLists::InternalAddList;
// Name of a second connection to the same database. It sees only what the tested connection has
// committed.
const QString kSide = QStringLiteral("SIDE");

// A lane is two rows: the stream itself and an order row of type L whose target is the project.
// The order row gets the readable uid "L-" plus the lane, so a later deletion can be recognised in
// the log, as in "L-K1".
void addLane(TaskFixture &fx, const QString &uid, int position)
{
    fx.insert(QStringLiteral("aikanbanstreams"), {{"uid", uid}, {"name", uid}, {"ASSOC_TYPE", "P"},
                                                  {"ASSOC_TARGET", P}, {"deleted_flag", 0}});
    fx.insert(QStringLiteral("aikanbanstreamsorting"),
              {{"uid", "L-" + uid}, {"ASSOC_TYPE", "L"}, {"aikanbanstreams_uid", uid},
               {"aikanbanstreams_super_uid", ""}, {"ASSOC_TARGET", P}, {"sorting", position}});
}

// A card's place is stored twice: kanban_uid on the task says which lane it is in, and an order
// row of type K says where in that lane. Here the target is the task, not the project as for a
// lane.
void addCard(TaskFixture &fx, const QString &uid, const QString &lane, int position)
{
    // A QVariant holding only a type is null, so a backlog task is stored with a null kanban_uid,
    // which boardState prints as "-".
    fx.addTask(uid, P, {{"kanban_uid", lane == kBacklog ? QVariant(QVariant::String) : QVariant(lane)}});
    fx.insert(QStringLiteral("aikanbanstreamsorting"),
              {{"uid", "K-" + uid}, {"ASSOC_TYPE", "K"}, {"aikanbanstreams_uid", lane},
               {"aikanbanstreams_super_uid", ""}, {"ASSOC_TARGET", uid}, {"sorting", position}});
}

// Backlog B1; K1 with T1, T2, T3 (T3 done before); K2 with T4; K3 empty.
void addBoard(TaskFixture &fx)
{
    fx.addProject(P, QStringLiteral("Board"));
    addLane(fx, "K1", 0);
    addLane(fx, "K2", 1);
    addLane(fx, "K3", 2);
    addCard(fx, "B1", kBacklog, 0);
    addCard(fx, "T1", "K1", 0);
    addCard(fx, "T2", "K1", 1);
    addCard(fx, "T3", "K1", 2);
    addCard(fx, "T4", "K2", 0);
    // The fixed date lets boardState tell a task that was done beforehand from one the action
    // completes, whose time cannot be known in advance.
    TestDatabase::run(fx.db, "update aiitems set completed_dt='2026-01-02 10:00:00 +0000' where uid='T3'");
}

// What sync is handed, and how many push-queue rows another connection
// saw at that moment: all of them once the action is committed.
struct WatchingDispatcher : RecordingDispatcher
{
    void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) override
    {
        RecordingDispatcher::changesQueued(changetype, table, uids);
        // Reading through the tested connection would also count rows not yet committed. The side
        // connection makes an early call to sync show up as too low a count.
        QSqlQuery query(QSqlDatabase::database(kSide));
        // A failed query gives -1, which can never equal a log size, so the comparison in the test
        // fails instead of passing by chance.
        seenQueueRows << (query.exec(QStringLiteral("select count(*) from aisyncdispatch")) && query.next()
                              ? query.value(0).toInt()
                              : -1);
    }
    // One count per call. It stays empty when an action hands sync nothing.
    QList<int> seenQueueRows;
};

// The board's rows as text, the new task under the name "new" and every
// order row as "type:lane:target:sorting".
QStringList boardState(const TaskFixture &fx, const QString &created)
{
    QStringList state = fx.rows(QStringLiteral(
        "select uid, coalesce(kanban_uid, '-'), case when completed_dt is null then 'open' "
        "when completed_dt='2026-01-02 10:00:00 +0000' then 'before' else 'done' end from aiitems order by uid"));
    state += fx.rows(QStringLiteral("select uid, deleted_flag from aikanbanstreams order by uid"));
    // The order rows' own uids are left out, because rewritten rows get new ones. A card rewritten
    // at the same place, such as T1 at K|K1|T1|0 when T2 leaves the lane, therefore does not count
    // as changed.
    state += fx.rows(QStringLiteral("select ASSOC_TYPE, aikanbanstreams_uid, ASSOC_TARGET, sorting "
                                    "from aikanbanstreamsorting order by ASSOC_TYPE, aikanbanstreams_uid, sorting"));
    // An empty search text would match at every position and put "new" between all characters, so
    // the replacement is made only when a task was created.
    if (!created.isEmpty())
        state.replaceInStrings(created, QStringLiteral("new"));
    return state;
}

// "changetype|table|what" per change-log row: an order row by its
// "type:lane:target", the rows the board started with by their uid.
QStringList logOf(const TaskFixture &fx, const QString &created)
{
    // An order row that still exists is named by what it orders, as its uid is generated:
    // "K:K1:T1". For a deleted order row, a task or a lane the join finds nothing, the
    // concatenation is null and coalesce falls back to the logged uid, as in "K-T1". Ordering by
    // l.id keeps the sequence of the writes.
    QStringList log = fx.rows(QStringLiteral(
        "select l.changetype, l.tablename, coalesce(s.ASSOC_TYPE || ':' || s.aikanbanstreams_uid || ':' || "
        "s.ASSOC_TARGET, l.uid) from aisynclog l left join aikanbanstreamsorting s on s.uid=l.uid order by l.id"));
    if (!created.isEmpty())
        log.replaceInStrings(created, QStringLiteral("new"));
    return log;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The actions the cases run, by name.
KanbanLanes::Outcome run(ActionModel &model, TaskFixture &fx, const QString &action)
{
    // The action names must match the strings in both data tables exactly. A name that matches no
    // branch runs nothing and returns a default Outcome.
    KanbanLanes lanes(&model);
    if (action == QLatin1String("remove, tasks to the backlog"))
        return lanes.removeLane("K1", P, KanbanLanes::LaneTasks::ToBacklog);
    if (action == QLatin1String("remove, tasks completed"))
        return lanes.removeLane("K1", P, KanbanLanes::LaneTasks::Complete);
    if (action == QLatin1String("remove an empty lane"))
        return lanes.removeLane("K3", P, KanbanLanes::LaneTasks::ToBacklog);
    if (action == QLatin1String("complete a lane"))
        return lanes.completeLaneTasks("K1", P);
    // The list is the whole board as shown, with the backlog and the add-list lane in it. Neither
    // gets an order row nor uses up a position: K2 is stored at 0, K1 at 1 and K3 stays at 2.
    if (action == QLatin1String("lane moved left"))
        return lanes.writeLaneOrder(P, {kBacklog, "K2", "K1", "K3", kAddList});
    // Per lane: its uid, its cards after the drop, its cards as shown before, and the card dropped
    // there. The last is empty for K1, the lane T2 leaves.
    if (action == QLatin1String("card into another lane"))
        return lanes.dropCards(P, {{"K1", {"T1", "T3"}, {"T1", "T2", "T3"}, QString()},
                                   {"K2", {"T2", "T4"}, {"T4"}, "T2"}});
    // T2 stands in K1 but in neither list, which is how a hidden card looks to the drop. The
    // stored order becomes T3 at 0, T1 at 1 and T2 at 2.
    if (action == QLatin1String("card order in its lane, one hidden"))
        return lanes.dropCards(P, {{"K1", {"T3", "T1"}, {"T1", "T3"}, "T3"}});
    // This lane takes no cards: the outcome still counts as written, but no row, log entry, task
    // or lane comes of it.
    if (action == QLatin1String("card on the add-list lane"))
        return lanes.dropCards(P, {{kAddList, {"T1"}, {}, "T1"}});
    if (action == QLatin1String("task added in a lane")) {
        // The callback supplies the lane's card order once the task has been inserted, so it can
        // look up the new uid by name. The blank entry between the two cards takes no position:
        // the new task is stored at 0 and T4 at 1.
        return lanes.addTask("K2", P, "new", [&fx](QStringList &cards) {
            cards << fx.rows(QStringLiteral("select uid from aiitems where name='new'")).value(0) << QString()
                  << QStringLiteral("T4");
            return true;
        });
    }
    // Returning false says that no card order can be given. The task already inserted must then be
    // taken back with the rest.
    if (action == QLatin1String("task added, lane not shown"))
        return lanes.addTask("K2", P, "new", [](QStringList &) { return false; });
    return {};
}

} // namespace

class TstKanbanLanes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after each data row, also a failed one, so the next row can open its own side
        // connection under the same name. Handles to the connection are locals in board and
        // changesQueued and are gone by now.
        QSqlDatabase::removeDatabase(kSide);
        TestDatabase::closeAll();
    }

    void anActionWritesItsRowsAndLogsThemForSync_data();
    void anActionWritesItsRowsAndLogsThemForSync();
    void aRefusedRowTakesTheWholeActionBack_data();
    void aRefusedRowTakesTheWholeActionBack();

private:
    // The model is given only a pointer to sync, so the callers declare sync before the model and
    // it outlives it. The board is seeded before the model exists, so none of the seeding reaches
    // sync.
    std::unique_ptr<ActionModel> board(TaskFixture &fx, WatchingDispatcher &sync)
    {
        addBoard(fx);
        auto model = modelOf(listOf(P), fx.db);
        model->setPrivateCloudSyncController(&sync);
        QSqlDatabase side = QSqlDatabase::cloneDatabase(fx.db, kSide);
        // QVERIFY cannot be used in a function that returns a value, so a failure is added to the
        // fixture's errors, which both tests check after calling this.
        if (!side.open())
            fx.errors << QStringLiteral("side connection");
        return model;
    }
};

void TstKanbanLanes::anActionWritesItsRowsAndLogsThemForSync_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("action");
    // The rows that changed, against the board as it was.
    QTest::addColumn<QStringList>("gone");
    // Compared sorted, unlike the gone rows, which must be listed in boardState's order: tasks,
    // then lanes, then order rows.
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("log");
    // What the outcome reports, which can be more than was written: completing K1 lists T3
    // although only T1 and T2 get log rows.
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("lanes");
    struct Case
    {
        const char *action;
        QStringList gone, added, log, tasks, lanes;
    };
    // Removing a lane only sets its deleted_flag. Its order row and those of its cards stay, which
    // is why no L or K row appears as gone in the removal cases.
    const QVector<Case> cases{
        {"remove, tasks to the backlog",
         {"T1|K1|open", "T2|K1|open", "T3|K1|before", "K1|0"},
         {"T1|-|open", "T2|-|open", "T3|-|before", "K1|1"},
         {"UPDATE|aiitems|T1", "UPDATE|aiitems|T2", "UPDATE|aiitems|T3", "UPDATE|aikanbanstreams|K1"},
         {"T1", "T2", "T3"},
         {"K1"}},
        // A task done before keeps its date and writes nothing.
        {"remove, tasks completed",
         {"T1|K1|open", "T2|K1|open", "K1|0"},
         {"T1|K1|done", "T2|K1|done", "K1|1"},
         {"UPDATE|aiitems|T1", "UPDATE|aiitems|T2", "UPDATE|aikanbanstreams|K1"},
         {"T1", "T2", "T3"},
         {"K1"}},
        {"remove an empty lane", {"K3|0"}, {"K3|1"}, {"UPDATE|aikanbanstreams|K3"}, {}, {"K3"}},
        {"complete a lane",
         {"T1|K1|open", "T2|K1|open"},
         {"T1|K1|done", "T2|K1|done"},
         {"UPDATE|aiitems|T1", "UPDATE|aiitems|T2"},
         {"T1", "T2", "T3"},
         {}},
        {"lane moved left",
         {"L|K1|P|0", "L|K2|P|1"},
         {"L|K1|P|1", "L|K2|P|0"},
         {"DELETE|aikanbanstreamsorting|L-K1", "DELETE|aikanbanstreamsorting|L-K2", "DELETE|aikanbanstreamsorting|L-K3",
          "INSERT|aikanbanstreamsorting|L:K2:P", "INSERT|aikanbanstreamsorting|L:K1:P",
          "INSERT|aikanbanstreamsorting|L:K3:P"},
         {},
         {"K2", "K1", "K3"}},
        // The source lane is written first; the card keeps no row there.
        {"card into another lane",
         {"T2|K1|open", "K|K1|T2|1", "K|K1|T3|2", "K|K2|T4|0"},
         {"T2|K2|open", "K|K1|T3|1", "K|K2|T2|0", "K|K2|T4|1"},
         {"DELETE|aikanbanstreamsorting|K-T1", "DELETE|aikanbanstreamsorting|K-T2", "DELETE|aikanbanstreamsorting|K-T3",
          "INSERT|aikanbanstreamsorting|K:K1:T1", "INSERT|aikanbanstreamsorting|K:K1:T3", "UPDATE|aiitems|T2",
          "DELETE|aikanbanstreamsorting|K-T4", "INSERT|aikanbanstreamsorting|K:K2:T2",
          "INSERT|aikanbanstreamsorting|K:K2:T4"},
         {"T2"},
         {"K1", "K2"}},
        // T2 was not shown: it keeps its place after the shown cards.
        {"card order in its lane, one hidden",
         {"K|K1|T1|0", "K|K1|T2|1", "K|K1|T3|2"},
         {"K|K1|T1|1", "K|K1|T2|2", "K|K1|T3|0"},
         {"DELETE|aikanbanstreamsorting|K-T1", "DELETE|aikanbanstreamsorting|K-T2", "DELETE|aikanbanstreamsorting|K-T3",
          "INSERT|aikanbanstreamsorting|K:K1:T3", "INSERT|aikanbanstreamsorting|K:K1:T1",
          "INSERT|aikanbanstreamsorting|K:K1:T2"},
         {},
         {"K1"}},
        {"card on the add-list lane", {}, {}, {}, {}, {}},
        {"task added in a lane",
         {"K|K2|T4|0"},
         {"new|K2|open", "K|K2|new|0", "K|K2|T4|1"},
         {"INSERT|aiitems|new", "DELETE|aikanbanstreamsorting|K-T4", "INSERT|aikanbanstreamsorting|K:K2:new",
          "INSERT|aikanbanstreamsorting|K:K2:T4"},
         {"new"},
         {"K2"}},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(engine), c.action)
                << engine << QString::fromLatin1(c.action) << c.gone << c.added << c.log << c.tasks << c.lanes;
    }
}

void TstKanbanLanes::anActionWritesItsRowsAndLogsThemForSync()
{
    QFETCH(QString, engine);
    QFETCH(QString, action);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, added);
    QFETCH(QStringList, log);
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, lanes);
    TaskFixture fx(engine);
    WatchingDispatcher sync;
    auto model = board(fx, sync);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QStringList before = boardState(fx, QString());

    const KanbanLanes::Outcome outcome = run(*model, fx, action);

    QVERIFY(outcome.written);
    const QString created = outcome.createdTask;
    // A created uid is expected exactly in the cases whose tasks column names "new".
    QCOMPARE(created.isEmpty(), !tasks.contains(QStringLiteral("new")));
    const QStringList after = boardState(fx, created);
    QStringList removed;
    for (const QString &row : before)
        if (!after.contains(row))
            removed << row;
    QStringList made;
    for (const QString &row : after)
        if (!before.contains(row))
            made << row;
    QCOMPARE(removed, gone);
    QCOMPARE(sorted(made), sorted(added));
    // Not sorted: the order of the writes is part of what is checked, such as a lane's old order
    // rows being deleted before the new ones go in.
    QCOMPARE(logOf(fx, created), log);
    // Every logged row is queued for the push in the same commit, and sync
    // hears of each once, after it.
    const QStringList logged = fx.logRows();
    QCOMPARE(sorted(fx.rows(QStringLiteral("select action, tablename, uid from aisyncdispatch"))), sorted(logged));
    QCOMPARE(sorted(sync.requests), sorted(logged));
    // Each call must have seen the full queue, not a growing one: with four logged rows, every
    // count is 4.
    for (int seen : qAsConst(sync.seenQueueRows))
        QCOMPARE(seen, log.size());
    QStringList outcomeTasks = outcome.tasks;
    if (!created.isEmpty())
        outcomeTasks.replaceInStrings(created, QStringLiteral("new"));
    QCOMPARE(outcomeTasks, tasks);
    QCOMPARE(outcome.lanes, lanes);
}

void TstKanbanLanes::aRefusedRowTakesTheWholeActionBack_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("table");
    // An SQL condition on the row being inserted, which "new" stands for. With new.uid = 'K1' on
    // aisynclog, the three tasks are already moved and logged when the lane's own log row is
    // refused. The condition 'none' matches no row; there the callback's false is what stops the
    // action.
    QTest::addColumn<QString>("condition");
    struct Case
    {
        const char *action, *table, *condition;
    };
    // Each refusal falls after some rows of the action are written.
    const QVector<Case> cases{
        {"remove, tasks to the backlog", "aisynclog", "new.uid = 'K1'"},
        {"remove, tasks completed", "aisynclog", "new.uid = 'T2'"},
        {"complete a lane", "aisynclog", "new.uid = 'T2'"},
        {"lane moved left", "aikanbanstreamsorting", "new.aikanbanstreams_uid = 'K3'"},
        {"card into another lane", "aikanbanstreamsorting", "new.ASSOC_TARGET = 'T4'"},
        {"card order in its lane, one hidden", "aikanbanstreamsorting", "new.ASSOC_TARGET = 'T2'"},
        {"task added in a lane", "aikanbanstreamsorting", "new.ASSOC_TARGET = 'T4'"},
        {"task added, lane not shown", "aisynclog", "new.uid = 'none'"},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(engine), c.action)
                << engine << QString::fromLatin1(c.action) << QString::fromLatin1(c.table)
                << QString::fromLatin1(c.condition);
    }
}

void TstKanbanLanes::aRefusedRowTakesTheWholeActionBack()
{
    QFETCH(QString, engine);
    QFETCH(QString, action);
    QFETCH(QString, table);
    QFETCH(QString, condition);
    TaskFixture fx(engine);
    WatchingDispatcher sync;
    auto model = board(fx, sync);
    // Set up only after the board is seeded, since the seed inserts rows that match some
    // conditions, such as the order row of K3.
    QVERIFY(fx.refuseInserts(table, condition));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QStringList before = boardState(fx, QString());

    const KanbanLanes::Outcome outcome = run(*model, fx, action);

    QVERIFY(!outcome.written);
    QVERIFY(outcome.createdTask.isEmpty());
    // No created uid is passed, so a new task left behind would appear under its own uid and break
    // the comparison.
    QCOMPARE(boardState(fx, QString()), before);
    QCOMPARE(fx.logRows(), QStringList());
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisyncdispatch")), 0);
    // Sync must not hear of an action that was taken back, not even of the rows written before the
    // refusal.
    QCOMPARE(sync.requests, QStringList());
}

QTEST_GUILESS_MAIN(TstKanbanLanes)
#include "tst_kanbanlanes.moc"
