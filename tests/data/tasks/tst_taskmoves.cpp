// What the task-moves service writes for each kind of move: the task rows,
// their change-log rows and what sync is handed after the commit, all of it
// or, when a step fails, none of it; and the outcome the controllers build
// their undo records and recounts from.

#include "tests/data/actionmodelfixture.h"

#include "data/tasks/taskmoves.h"
#include "tests/data/recordingdispatcher.h"

namespace {

// The user may write in P and Q, so moves run between these two; J may only be read, so its task S
// has to stay where it is.
const QString P = QStringLiteral("P");
const QString Q = QStringLiteral("Q");
const QString J = QStringLiteral("J");

// "changetype|table|uid" of every push-queue row, oldest first.
QStringList pushRows(const TaskFixture &fx)
{
    // Sorted by id to give the order of writing, which the tests compare with the change-log and
    // the requests.
    return fx.rows(QStringLiteral("select action || '|' || tablename || '|' || uid from aisyncdispatch order by id"));
}

// Garden (P) holds A with its subtask A1, B and C; Kitchen (Q) holds D;
// the joined project J, which this user may only read, holds S.
void seed(TaskFixture &fx)
{
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addProject(Q, QStringLiteral("Kitchen"));
    fx.addJoinedProject(J);
    fx.addTask(QStringLiteral("A"), P);
    // The only subtask. Cases that move A show by A1 whether the subtasks' project follows; its
    // parent stays A throughout.
    fx.addTask(QStringLiteral("A1"), P, {{QStringLiteral("super_uid"), QStringLiteral("A")}});
    fx.addTask(QStringLiteral("B"), P);
    fx.addTask(QStringLiteral("C"), P);
    fx.addTask(QStringLiteral("D"), Q);
    fx.addTask(QStringLiteral("S"), J);
}

// Garden's list, sorted by hand or not, handing its changes to sync.
std::unique_ptr<ActionModel> gardenList(TaskFixture &fx, bool sortedByHand, RecordingDispatcher &sync)
{
    // Seeds the database itself, so it is called once per fixture and after anything else the
    // model should find there, such as an extra context. It reports no errors; callers look at
    // fx.errors afterwards.
    seed(fx);
    auto model = modelOf(sortedByHand ? manuallySorted(P) : listOf(P), fx.db);
    // Joined after the seeding, so the dispatcher hears only what the moves do.
    model->setPrivateCloudSyncController(&sync);
    return model;
}

// "uid|parent|project" of every task.
QStringList taskRows(const TaskFixture &fx)
{
    // A task without a parent gives an empty middle part, as in "B||P". Sorting by uid makes the
    // list independent of the order in which the rows were written.
    return fx.rows(QStringLiteral("select uid, coalesce(super_uid, ''), aiprojects_uid from aiitems order by uid"));
}

// Compares the sequence only, not the numbers in the sorting column, so a change in how positions
// are numbered does not disturb the tests.
QStringList orderRows(const TaskFixture &fx)
{
    return fx.rows(QStringLiteral("select itemuid from aiitemsorting order by sorting"));
}

// "uid old-parent>new-parent old-project>new-project" per moved task.
QStringList outcomeLines(const TaskMoveOutcome &outcome)
{
    QStringList lines;
    // Walks the uids and reads the other lists with value(), which gives an empty string past the
    // end where at() would assert. A list that is too short thus shows up as a gap in the line. A
    // moved below D from P to Q reads "A >D P>Q".
    for (int i = 0; i < outcome.uids.size(); ++i)
        lines << QStringLiteral("%1 %2>%3 %4>%5")
                     .arg(outcome.uids.at(i), outcome.oldParents.value(i), outcome.newParents.value(i),
                          outcome.oldProjects.value(i), outcome.newProjects.value(i));
    return lines;
}

// Each kind stands for one fixed call in run(), so the data tables can name a move and the success
// and the failure test run the very same one.
enum class Move { OnRow, BelowRow, OnProject, MultiSelection, ManualOrder, WithShownSubtasks, Undo };

// The one place where a kind becomes a call to the service. Fields of the drop that a case does
// not set keep their defaults, so such a case also relies on those.
TaskMoveOutcome run(Move move, ActionModel *model)
{
    TaskMoves moves(model);
    TaskDrop drop;
    switch (move) {
    case Move::OnRow:
        // B onto D: D's sibling in D's project.
        drop.uid = QStringLiteral("B");
        // No parent is set, so B lands at the top level of Q beside D rather than below it.
        drop.project = Q;
        drop.reference = QStringLiteral("D");
        drop.subtasksFollow = true;
        return moves.dropTask(drop);
    case Move::BelowRow:
        drop.uid = QStringLiteral("A");
        // D is both the new parent and the row dropped on, and the project has to be D's own. A's
        // subtask A1 then follows to Q while A stays its parent.
        drop.parent = QStringLiteral("D");
        drop.project = Q;
        drop.reference = QStringLiteral("D");
        drop.orderPosition = 2;
        drop.subtasksFollow = true;
        return moves.dropTask(drop);
    case Move::OnProject:
        return moves.moveTasksToProject({QStringLiteral("A")}, Q);
    case Move::MultiSelection:
        // S stands first in the selection, so the read-only task must be passed over without
        // stopping the two behind it.
        return moves.moveTasksToProject({QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("C")}, Q);
    case Move::ManualOrder:
        // D from Kitchen before B in Garden sorted by hand.
        drop.uid = QStringLiteral("D");
        drop.project = P;
        // B is the row the drop refers to; with A, B, C in the list, D has to come right before B,
        // giving A, D, B, C.
        drop.reference = QStringLiteral("B");
        drop.orderPosition = 0;
        return moves.dropTask(drop);
    case Move::WithShownSubtasks:
        // Gets the model as a further argument to find the subtasks among its rows; A1, shown
        // there, is then named in the outcome's shownSubtasks.
        return moves.moveTaskWithSubtasks(QStringLiteral("A"), Q, true, model);
    case Move::Undo:
        // Three lists read side by side, with the parents first and the uids second: A goes below
        // D, B gets no parent, and both go to Q. Swapping the first two lists would still compile.
        return moves.applyParents({QStringLiteral("D"), QString()}, {QStringLiteral("A"), QStringLiteral("B")},
                                  {Q, Q});
    }
    // The seven kinds return inside the switch, so this is only reached with a value outside the
    // enum. Without a default label a compiler can warn when a new kind has no case.
    return TaskMoveOutcome();
}

} // namespace

// Needed before addColumn<Move>() and QFETCH can carry the enum in a QVariant, and it has to stand
// outside of any namespace, hence its place below the closing brace.
Q_DECLARE_METATYPE(Move)

class TstTaskMoves : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row, so the databases of one move are closed before the next move
    // seeds its own.
    void cleanup() { TestDatabase::closeAll(); }

    void aMoveIsWrittenWholeAndHandedToSync_data();
    void aMoveIsWrittenWholeAndHandedToSync();
    void aFailingStepLeavesNothing_data();
    void aFailingStepLeavesNothing();
    void aDroppedTaskIsMadeWhole_data();
    void aDroppedTaskIsMadeWhole();
    void readOnlyProjectsTakeAndGiveNothing_data() { addEngineRows(); }
    void readOnlyProjectsTakeAndGiveNothing();
};

// "rows" lists all six tasks after the move, so a task changed by mistake shows as well. "log"
// holds the task rows only, in the order written. "order" is filled for the one case that writes a
// manual order and left empty elsewhere, where it is not compared.
void TstTaskMoves::aMoveIsWrittenWholeAndHandedToSync_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Move>("move");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("outcome");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("shownSubtasks");
    const QString u = QStringLiteral("UPDATE|aiitems|");
    for (const QString &engine : TestDatabase::engines()) {
        // The return type is spelled out as a reference; left to deduction, the lambda would try
        // to return a copy of the test data.
        auto row = [&engine](const char *name) -> QTestData & { return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + name)); };
        row("drop on a row") << engine << Move::OnRow
                             << QStringList{"A||P", "A1|A|P", "B||Q", "C||P", "D||Q", "S||J"}
                             << QStringList{u + "B"} << QStringList{"B > P>Q"} << QStringList() << QStringList();
        // A1 is written and logged but missing from the outcome, which names only the tasks that
        // were asked to move. The same goes for the other cases in which A takes A1 along.
        row("drop below a row") << engine << Move::BelowRow
                                << QStringList{"A|D|Q", "A1|A|Q", "B||P", "C||P", "D||Q", "S||J"}
                                << QStringList{u + "A", u + "A1"} << QStringList{"A >D P>Q"} << QStringList()
                                << QStringList();
        row("drop on a project") << engine << Move::OnProject
                                 << QStringList{"A||Q", "A1|A|Q", "B||P", "C||P", "D||Q", "S||J"}
                                 << QStringList{u + "A", u + "A1"} << QStringList{"A > P>Q"} << QStringList()
                                 << QStringList();
        // A1 is logged after C: the subtasks follow once the selected tasks are written. S appears
        // neither in the log nor in the outcome.
        row("multi-selection without the read-only task")
            << engine << Move::MultiSelection << QStringList{"A||Q", "A1|A|Q", "B||P", "C||Q", "D||Q", "S||J"}
            << QStringList{u + "A", u + "C", u + "A1"} << QStringList{"A > P>Q", "C > P>Q"} << QStringList()
            << QStringList();
        row("manual order written") << engine << Move::ManualOrder
                                    << QStringList{"A||P", "A1|A|P", "B||P", "C||P", "D||P", "S||J"}
                                    << QStringList{u + "D"} << QStringList{"D > Q>P"}
                                    << QStringList{"A", "D", "B", "C"} << QStringList();
        // Rows and log equal those of the drop on a project; the difference is the last list,
        // which names the subtask the model was showing.
        row("subtasks through the shown rows")
            << engine << Move::WithShownSubtasks << QStringList{"A||Q", "A1|A|Q", "B||P", "C||P", "D||Q", "S||J"}
            << QStringList{u + "A", u + "A1"} << QStringList{"A > P>Q"} << QStringList() << QStringList{"A1"};
        // Here A1 is logged right after A and before B, as the parents are applied task by task,
        // unlike the multi-selection above.
        row("undo of a move") << engine << Move::Undo
                              << QStringList{"A|D|Q", "A1|A|Q", "B||Q", "C||P", "D||Q", "S||J"}
                              << QStringList{u + "A", u + "A1", u + "B"} << QStringList{"A >D P>Q", "B > P>Q"}
                              << QStringList() << QStringList();
    }
}

// Runs one move on a list that has a dispatcher and compares the whole task table, the three
// records of the change and the outcome with the data row.
void TstTaskMoves::aMoveIsWrittenWholeAndHandedToSync()
{
    QFETCH(QString, engine);
    QFETCH(Move, move);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, log);
    QFETCH(QStringList, outcome);
    QFETCH(QStringList, order);
    QFETCH(QStringList, shownSubtasks);
    TaskFixture fx(engine);
    RecordingDispatcher sync;
    auto model = gardenList(fx, move == Move::ManualOrder, sync);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    const TaskMoveOutcome moved = run(move, model.get());

    QVERIFY(moved.written);
    QCOMPARE(taskRows(fx), rows);
    // A move may log rows of other tables too, such as the manual order, so only the task rows are
    // compared with the fixed list. The two checks below take the whole log and ask that queue and
    // requests match it row by row.
    QCOMPARE(fx.logRows().filter(QStringLiteral("|aiitems|")), log);
    QCOMPARE(pushRows(fx), fx.logRows());
    QCOMPARE(sync.requests, fx.logRows());
    QCOMPARE(outcomeLines(moved), outcome);
    QCOMPARE(moved.shownSubtasks, shownSubtasks);
    if (!order.isEmpty())
        QCOMPARE(orderRows(fx), order);
}

// An insert of the move is refused (a task's change-log row, a row of the
// manual order): the move's other writes, before it and after it, go with it.
void TstTaskMoves::aFailingStepLeavesNothing_data()
{
    // "table" and "refused" say which insert fails. The refused rows are chosen so that the move
    // has written something before: A before A1, or A and A1 before B.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Move>("move");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("refused");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&engine](const char *name) -> QTestData & { return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + name)); };
        row("subtask of a drop below a row") << engine << Move::BelowRow << QStringLiteral("aisynclog") << QStringLiteral("new.uid = 'A1'");
        row("subtask of a drop on a project") << engine << Move::OnProject << QStringLiteral("aisynclog") << QStringLiteral("new.uid = 'A1'");
        // The log of this move runs A, C, A1, so two tasks are already written when the refusal
        // comes.
        row("third task of a multi-selection") << engine << Move::MultiSelection << QStringLiteral("aisynclog") << QStringLiteral("new.uid = 'A1'");
        // The refusal hits the order row and not the task, so D's change of project has to be
        // taken back although it met no error itself.
        row("order of a drop sorted by hand") << engine << Move::ManualOrder << QStringLiteral("aiitemsorting") << QStringLiteral("new.itemuid = 'D'");
        row("shown subtask") << engine << Move::WithShownSubtasks << QStringLiteral("aisynclog") << QStringLiteral("new.uid = 'A1'");
        row("second task of an undo") << engine << Move::Undo << QStringLiteral("aisynclog") << QStringLiteral("new.uid = 'B'");
    }
}

// Differs from the test of a whole move only in the refusal: same list, same call, but afterwards
// everything has to equal what was read before.
void TstTaskMoves::aFailingStepLeavesNothing()
{
    QFETCH(QString, engine);
    QFETCH(Move, move);
    QFETCH(QString, table);
    QFETCH(QString, refused);
    TaskFixture fx(engine);
    RecordingDispatcher sync;
    auto model = gardenList(fx, move == Move::ManualOrder, sync);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QStringList rowsBefore = taskRows(fx);
    const QStringList orderBefore = orderRows(fx);
    // Set after the seeding and the two readings, so it can only meet an insert made by the move.
    QVERIFY(fx.refuseInserts(table, refused));

    const TaskMoveOutcome moved = run(move, model.get());

    QVERIFY(!moved.written);
    QCOMPARE(taskRows(fx), rowsBefore);
    // Tells most in the case sorted by hand, where rows of the order may have been written before
    // D's is refused.
    QCOMPARE(orderRows(fx), orderBefore);
    QCOMPARE(fx.logRows(), QStringList());
    QCOMPARE(pushRows(fx), QStringList());
    QCOMPARE(sync.requests, QStringList());
}

// A mail item dropped on a project with a context to add, and text dropped
// on the empty space of the flagged list: the task with its note and what
// the place gives it, or, when one of its writes is refused, nothing.
void TstTaskMoves::aDroppedTaskIsMadeWhole_data()
{
    // An empty "refused" means that no insert is refused, an empty "made" that no task may be
    // left. "made" reads project, name, note, flag and context, so "Q|Mail|body|0|K" is an
    // unflagged task in Q with the context K.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("mail");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("made");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&engine](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + name));
        };
        row("mail item on a project") << engine << true << QString() << QStringLiteral("Q|Mail|body|0|K");
        // The link is logged for a task that already exists by then, so its refusal has to take
        // the task away as well.
        row("mail item, its context link refused")
            << engine << true << QStringLiteral("new.tablename = 'aiitemcontext'") << QString();
        row("text on the flagged list") << engine << false << QString()
                                        << QStringLiteral("GLOBAL INBOX|Call Bob|note|1|");
        // The flag is set by an update after the task is inserted; refusing the log row of an
        // update therefore stops the drop between the two.
        row("text, its mark refused") << engine << false << QStringLiteral("new.changetype = 'UPDATE'") << QString();
    }
}

// Makes a task by one of two calls, depending on "mail", and finds it again as the one row that
// was not seeded.
void TstTaskMoves::aDroppedTaskIsMadeWhole()
{
    QFETCH(QString, engine);
    QFETCH(bool, mail);
    QFETCH(QString, refused);
    QFETCH(QString, made);
    TaskFixture fx(engine);
    // Added before gardenList() builds the model, so the context is in the database when the mail
    // item is linked to it.
    fx.addContext(QStringLiteral("K"), QStringLiteral("Phone"));
    RecordingDispatcher sync;
    auto model = gardenList(fx, false, sync);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // The refusal works on the change-log in both cases; only the condition differs, on the table
    // for the mail item and on the kind of change for the text.
    if (!refused.isEmpty())
        QVERIFY(fx.refuseInserts(QStringLiteral("aisynclog"), refused));
    TaskMoves moves(model.get());

    // The text is dropped on the flagged list while the model shows Garden: what the task is given
    // comes from the list named in the call, so it goes to the inbox and not to P.
    const QString uid = mail
        ? moves.addMailItemToProject(Q, false, QStringLiteral("Mail"), QStringLiteral("body"), QString(),
                                     QStringLiteral("K"))
        : moves.addDroppedTaskToList(-1, SpecialLists::InternalReviewFlagged, ListKind::Project,
                                     {QStringLiteral("Call Bob"), QString(), QStringLiteral("note"), QString()},
                                     QString(), false);

    // The left join keeps a task without a context, which then ends in an empty part. Grouping
    // with max() gives one line per task even if it had several contexts. A task added to seed()
    // has to be added to the list of uids here too.
    const QStringList newRows = fx.rows(
        QStringLiteral("select i.aiprojects_uid, i.name, i.comment, coalesce(i.flagged, 0), "
                       "coalesce(max(c.contextuid), '') from aiitems i left join aiitemcontext c on c.itemuid = i.uid "
                       "where i.uid not in ('A', 'A1', 'B', 'C', 'D', 'S') "
                       "group by i.uid, i.aiprojects_uid, i.name, i.comment, i.flagged"));
    QCOMPARE(newRows, made.isEmpty() ? QStringList() : QStringList{made});
    // The uid is the caller's only sign of success, so it has to be empty exactly when nothing was
    // made.
    QCOMPARE(uid.isEmpty(), made.isEmpty());
    // Holds for the refused cases as well, where the three lists have to be empty; the check on
    // the log below settles that.
    QCOMPARE(pushRows(fx), fx.logRows());
    QCOMPARE(sync.requests, fx.logRows());
    if (made.isEmpty())
        QCOMPARE(fx.logRows(), QStringList());
    else
        QVERIFY(fx.logRows().contains(QStringLiteral("INSERT|aiitems|") + uid));
}

// No task moves into or out of the joined project; nothing is written.
void TstTaskMoves::readOnlyProjectsTakeAndGiveNothing()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    // Seeds directly instead of through gardenList(), as no dispatcher is needed: the empty log at
    // the end shows that nothing was written.
    seed(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    const QStringList before = taskRows(fx);
    TaskMoves moves(model.get());
    // The drop in the other direction: S, which may only be read, into the writable project P.
    TaskDrop out;
    out.uid = QStringLiteral("S");
    out.project = P;

    // A and B may be written themselves; it is the target J that forbids this move, while in the
    // next two calls it is the task S.
    QVERIFY(!moves.moveTasksToProject({QStringLiteral("A"), QStringLiteral("B")}, J).written);
    QVERIFY(!moves.moveTasksToProject({QStringLiteral("S")}, P).written);
    QVERIFY(!moves.dropTask(out).written);
    // Reaches J through a parent: A would become a subtask of S, and the move has to be refused
    // there too.
    QVERIFY(!moves.reparentTask(QStringLiteral("A"), QStringLiteral("S"), J, true).written);
    QVERIFY(!moves.moveTaskWithSubtasks(QStringLiteral("S"), P, true, model.get()).written);

    // Compared once after the five calls, which is enough, as a row changed by one of them would
    // still differ here unless a later call put it back.
    QCOMPARE(taskRows(fx), before);
    QCOMPARE(fx.logRows(), QStringList());
}

// A core application is enough here, although the moves work through a list model; the models need
// no GUI application.
QTEST_GUILESS_MAIN(TstTaskMoves)
#include "tst_taskmoves.moc"
