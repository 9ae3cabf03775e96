// The subtask picker on every engine: the subtree of a task in name order,
// removed subtasks cut off, the filter, completion ticks, parent loops,
// renaming and removing a subtask, and the statements a list and a tick
// take.

#include "data/pickers/subtasksmodel.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/data/caselessfixture.h"
#include "tests/data/sqlitehandle.h"

#include <QSignalSpy>

namespace {

// Turns the list into text, one line a row: two spaces for each level, the name, then " [x]" if
// the row is ticked. A ticked "z" at level 2 becomes "    z [x]".
QStringList outlineOf(const SubtasksModel &model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        lines << QString(index.data(SubtasksModel::LevelRole).toInt() * 2, QLatin1Char(' ')) + index.data().toString()
                     + (index.data(SubtasksModel::IsSelectedRole).toBool() ? QStringLiteral(" [x]") : QString());
    }
    return lines;
}

void addTask(TaskFixture &f, const QString &uid, const QString &parent, const QVariantMap &fields = {})
{
    QVariantMap row = fields;
    // A top-level task leaves super_uid out of the insert altogether instead of storing an empty
    // text.
    if (!parent.isEmpty())
        row.insert(QStringLiteral("super_uid"), parent);
    // This is the fixture's own addTask, not a recursive call; it puts each task into project p1,
    // the project the models here are built for.
    f.addTask(uid, QStringLiteral("p1"), row);
}

// T > {b, a > {a2, a1}, gone > g1}, other
void addTaskTree(TaskFixture &f)
{
    addTask(f, "T", QString());
    // The only completed task of the tree; its flagged value 2 is read back later through
    // ViewSettingsRole.
    addTask(f, "b", "T", {{"completed_dt", "2024-01-01 10:00:00 +0000"}, {"flagged", 2}});
    addTask(f, "a", "T");
    addTask(f, "a2", "a");
    // An empty completion date is stored here, not a missing one, and must count as not completed.
    addTask(f, "a1", "a", {{"completed_dt", ""}});
    // Only "gone" is marked as deleted. Its subtask g1 is not, so g1 missing from a list shows
    // that the whole branch is cut off at the removed parent.
    addTask(f, "gone", "T", {{"deleted_flag", 1}});
    addTask(f, "g1", "gone");
    addTask(f, "other", QString());
}

// T > subtasks "c00".. stored last first, each > {a > z (completed), B}:
// the outline of T's list and the statements its build ran (-1 on a
// server).
QPair<QStringList, int> deepTree(const QString &engine, int subtasks)
{
    TaskFixture f(engine);
    addTask(f, "T", QString());
    // For three subtasks the order of storage is c02, c01, c00, so a list that forgets to sort
    // comes out reversed.
    for (int i = subtasks - 1; i >= 0; --i) {
        // The number is padded to two digits so that name order equals number order: "c02" sorts
        // before "c10", where "c2" would sort after it. This holds for up to 100 subtasks.
        const QString child = QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
        addTask(f, child, "T");
        addTask(f, child + "-a", child, {{"name", "a"}});
        addTask(f, child + "-a-z", child + "-a", {{"name", "z"}, {"completed_dt", "2024-01-01 10:00:00 +0000"}});
        // Stored after "a" but expected before it: the lists sort capitals first, and an order
        // that ignores case would put "a" ahead of "B".
        addTask(f, child + "-B", child, {{"name", "B"}});
    }
    // A failed insert returns its messages in place of the outline, so the caller's comparison
    // prints them.
    if (!f.errors.isEmpty())
        return {f.errors, 0};
    // The model lives outside the lambda: only its construction is counted, and the outline is
    // read from it after the counting has ended.
    std::unique_ptr<SubtasksModel> model;
    const int statements = statementsRunBy(
        f.db, [&] { model = std::make_unique<SubtasksModel>(f.db, QStringLiteral("p1"), QStringLiteral("T")); });
    return {outlineOf(*model), statements};
}

// The outline after the work and the steps SQLite took for it (-1 on a
// server), with other tasks beside the task tree, each with a subtask.
QPair<QStringList, qint64> afterWorkBesideOthers(const QString &engine, const QString &work, int others)
{
    TaskFixture f(engine);
    addTaskTree(f);
    // One transaction holds all the inserts, 800 of them for 400 others, which spares SQLite a
    // commit for each.
    f.db.transaction();
    // Each of these is a top-level task with one subtask, so none of them belongs to the subtree
    // of T.
    for (int i = 0; i < others; ++i) {
        addTask(f, QStringLiteral("o%1").arg(i), QString());
        addTask(f, QStringLiteral("o%1-s").arg(i), QStringLiteral("o%1").arg(i));
    }
    f.db.commit();
    if (!f.errors.isEmpty())
        return {f.errors, 0};
    std::unique_ptr<SubtasksModel> model;
    // Called once uncounted and, except for a tick, a second time under the step counter; only the
    // filter work passes a search text.
    const auto build = [&] {
        model = std::make_unique<SubtasksModel>(f.db, QStringLiteral("p1"), QStringLiteral("T"), nullptr,
                                                work == QLatin1String("filter") ? QStringLiteral("a") : QString());
    };
    // The first build of a connection makes the indexes the lists read.
    build();
    // A tick is measured on the model from the first build. It has no outline to compare, so an
    // empty one is returned, as the data row expects.
    if (work == QLatin1String("tick"))
        return {QStringList(), stepsRunBy(f.db, [&model] { model->refreshCompletions(); })};
    const qint64 steps = stepsRunBy(f.db, build);
    return {outlineOf(*model), steps};
}

}

class TestSubtasksModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestDatabase::closeAll(); }
    void listsTheSubtreeInNameOrder_data() { addEngineRows(); }
    void listsTheSubtreeInNameOrder();
    void filterListsDirectSubtasksOnly_data() { addEngineRows(); }
    void filterListsDirectSubtasksOnly();
    void filterFindsWhatAnUpperCasedComparisonFinds_data() { addEngineRows(); }
    void filterFindsWhatAnUpperCasedComparisonFinds();
    void emptyTaskListsTopLevelTasks_data() { addEngineRows(); }
    void emptyTaskListsTopLevelTasks();
    void parentLoopGivesAFiniteList_data() { addEngineRows(); }
    void parentLoopGivesAFiniteList();
    void switchingWritesNothing();
    void subtasksAreRenamedAndRemoved_data() { addEngineRows(); }
    void subtasksAreRenamedAndRemoved();
    void aDeepTreeTakesAStatementALevelWhateverItsRows_data() { addEngineRows(); }
    void aDeepTreeTakesAStatementALevelWhateverItsRows();
    void aTickIsReadAgainInPlace_data() { addEngineRows(); }
    void aTickIsReadAgainInPlace();
    void theListReadsNoTaskBesideItsSubtree_data();
    void theListReadsNoTaskBesideItsSubtree();
};

void TestSubtasksModel::listsTheSubtreeInNameOrder()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addTaskTree(f);
    const SubtasksModel model(f.db, QStringLiteral("p1"), QStringLiteral("T"));
    // a comes before b and its own subtasks follow it one level deeper; "gone" and g1 are missing.
    // b is therefore row 3, which the next checks read.
    QCOMPARE(outlineOf(model), (QStringList{"a", "  a1", "  a2", "b [x]"}));
    QCOMPARE(model.index(3, 0).data(SubtasksModel::ViewSettingsRole).toString(), QStringLiteral("2"));
    QCOMPARE(model.index(3, 0).data(SubtasksModel::IsSelectedImagePathRole).toString(),
             QStringLiteral("qrc:/Elements/png/CheckBox2WhiteChecked16px.png"));
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("flagged"));
    // a2 has no subtasks, so its list is empty; the task itself is not part of its own list.
    QVERIFY(outlineOf(SubtasksModel(f.db, QStringLiteral("p1"), QStringLiteral("a2"))).isEmpty());
}

void TestSubtasksModel::filterListsDirectSubtasksOnly()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addTaskTree(f);
    addTask(f, "xa", "a1");
    // The names a1, a2 and xa contain "a" too but lie deeper in the tree. Of the direct subtasks b
    // does not match and "gone" is removed, which leaves a single row at level 0.
    const SubtasksModel model(f.db, QStringLiteral("p1"), QStringLiteral("T"), nullptr, QStringLiteral("a"));
    QCOMPARE(outlineOf(model), (QStringList{"a"}));
}

// The picker's filter finds the subtasks an upper-cased comparison of both
// sides finds, without upper-casing every task name on SQLite.
void TestSubtasksModel::filterFindsWhatAnUpperCasedComparisonFinds()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addTask(f, "T", QString());
    const QStringList &texts = Caseless::texts();
    // The uids are s0, s1 and so on, so the comparison can go by uid however much the names
    // resemble each other.
    for (int i = 0; i < texts.size(); ++i)
        addTask(f, QStringLiteral("s%1").arg(i), "T", {{"name", texts.at(i)}});
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    // The reference statement is limited to the children of T because the filtered list holds
    // direct subtasks only.
    const QString former = QStringLiteral("select uid from aiitems where upper(name) like upper(?) escape '\\' "
                                          "and super_uid = 'T'");
    const int found = Caseless::compareWithUpperCasedComparison(f.db, former, [&f](const QString &search) {
        const SubtasksModel model(f.db, QStringLiteral("p1"), QStringLiteral("T"), nullptr, search);
        QStringList uids;
        for (int row = 0; row < model.rowCount(); ++row)
            uids << model.index(row, 0).data(SubtasksModel::UidRole).toString();
        return uids;
    });
    // Two empty results would agree as well, so a minimum is asked for.
    QVERIFY(found > 10);
}

void TestSubtasksModel::emptyTaskListsTopLevelTasks()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addTaskTree(f);
    const SubtasksModel model(f.db, QStringLiteral("p1"), QString());
    // Without a task the list starts from the tasks that have no parent, so T is at level 0 and
    // everything below it is one level deeper than in its own list.
    QCOMPARE(outlineOf(model), (QStringList{"T", "  a", "    a1", "    a2", "  b [x]", "other"}));
}

void TestSubtasksModel::parentLoopGivesAFiniteList()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    // T and S are each other's parent. The walk from T finds S, then U below it, and must not
    // enter T again from S, or it would never end.
    addTask(f, "T", "S");
    addTask(f, "S", "T");
    addTask(f, "U", "S");
    const SubtasksModel model(f.db, QStringLiteral("p1"), QStringLiteral("T"));
    QCOMPARE(outlineOf(model), (QStringList{"S", "  U"}));
}

void TestSubtasksModel::switchingWritesNothing()
{
    TaskFixture f(TestDatabase::sqlite());
    addTaskTree(f);
    SubtasksModel model(f.db, QStringLiteral("p1"), QStringLiteral("T"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Row 1 exists and signals one change; row 42 is past the end of the four rows and must do
    // nothing, so the count stays at 1.
    model.switchSelectionOnItem(1);
    model.switchSelectionOnItem(42);
    QCOMPARE(changed.count(), 1);
    // Only b has a completion date that is neither null nor empty, so a written tick would raise
    // this to 2.
    QCOMPARE(f.count("select count(*) from aiitems where completed_dt is not null and completed_dt <> ''"), 1);
    // Switching must leave no entry in the sync log either.
    QCOMPARE(f.count("select count(*) from aisynclog"), 0);
}

void TestSubtasksModel::subtasksAreRenamedAndRemoved()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addTaskTree(f);
    SubtasksModel model(f.db, QStringLiteral("p1"), QStringLiteral("T"));
    QVERIFY(model.setData(model.index(1, 0), QStringLiteral("first")));
    // The renamed row keeps its place: by name "first" would belong after a2, but the open list is
    // not sorted again.
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("first"));
    QCOMPARE(f.count("select count(*) from aiitems where uid = 'a1' and name = 'first'"), 1);
    // Row 3 is b, which has no subtasks, so the list shrinks by exactly one row.
    QVERIFY(model.removeRows(3, 1));
    QCOMPARE(model.rowCount(), 3);
    // Removing sets the flag and keeps the table row, which is why this query still finds b.
    QCOMPARE(f.count("select deleted_flag from aiitems where uid = 'b'"), 1);
    // One log entry for the rename and one for the removal.
    QCOMPARE(f.count("select count(*) from aisynclog where tablename = 'aiitems'"), 2);
}

// A task with nested subtasks lists them all, by name under each parent,
// in as many statements for ten times the rows.
void TestSubtasksModel::aDeepTreeTakesAStatementALevelWhateverItsRows()
{
    QFETCH(QString, engine);
    QList<int> statements;
    // Each subtask brings four rows, so the lists have 12 and 120 rows.
    for (int subtasks : {3, 30}) {
        const auto built = deepTree(engine, subtasks);
        QStringList expected;
        for (int i = 0; i < subtasks; ++i)
            expected << QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')) << "  B" << "  a" << "    z [x]";
        QCOMPARE(built.first, expected);
        statements << built.second;
    }
    // On other engines the count is -1, which says nothing about the statements.
    if (engine == TestDatabase::sqlite()) {
        // Without this check, two counts of zero would pass as equal.
        QVERIFY(statements.first() > 0);
        QCOMPARE(statements.last(), statements.first());
    }
}

// A tick written elsewhere (a subtask and its own completed, another
// reopened) shows in the open list without a rebuild: the rows that
// changed are repainted, read in one statement.
void TestSubtasksModel::aTickIsReadAgainInPlace()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addTaskTree(f);
    SubtasksModel model(f.db, QStringLiteral("p1"), QStringLiteral("T"));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QString now = QStringLiteral("2024-02-01 09:00:00 +0000");
    // These updates go to the database past the model, so it can learn of them only through
    // refreshCompletions.
    TestDatabase::run(f.db, QStringLiteral("update aiitems set completed_dt = ? where uid in ('a', 'a2')"), {now});
    TestDatabase::run(f.db, QStringLiteral("update aiitems set completed_dt = null where uid = 'b'"));

    const int statements = statementsRunBy(f.db, [&model] { model.refreshCompletions(); });

    QCOMPARE(outlineOf(model), (QStringList{"a [x]", "  a1", "  a2 [x]", "b"}));
    QList<int> rows;
    // Only the first row of each signal is collected, so every changed row needs a signal of its
    // own: one signal for rows 2 to 3 would show up as 2 alone.
    for (const QList<QVariant> &signal : qAsConst(changed))
        rows << signal.at(0).toModelIndex().row();
    // The rows may be reported in any order. Expected are a, a2 and b at 0, 2 and 3; a1 at row 1
    // did not change and must not be repainted.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, (QList<int>{0, 2, 3}));
    QCOMPARE(reset.count() + inserted.count() + removed.count(), 0);
    if (engine == TestDatabase::sqlite())
        QCOMPARE(statements, 1);
}

void TestSubtasksModel::theListReadsNoTaskBesideItsSubtree_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("outline");
    for (const QString &engine : TestDatabase::engines()) {
        // Hands back the unfinished data row, so that each call below adds the last column, the
        // outline.
        const auto row = [&engine](const char *work) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(work)))
                   << engine << QString::fromLatin1(work);
        };
        row("tree") << QStringList{"a", "  a1", "  a2", "b [x]"};
        row("filter") << QStringList{"a"};
        row("tick") << QStringList();
    }
}

// A build, a filtered build and a tick's refresh read the task's subtree by
// index: on SQLite as many steps beside ten other tasks as beside four
// hundred.
void TestSubtasksModel::theListReadsNoTaskBesideItsSubtree()
{
    QFETCH(QString, engine);
    QFETCH(QString, work);
    QFETCH(QStringList, outline);
    // Ten others mean 20 more tasks in the table and 400 mean 800, all outside the subtree.
    const auto few = afterWorkBesideOthers(engine, work, 10);
    const auto many = afterWorkBesideOthers(engine, work, 400);

    QCOMPARE(few.first, outline);
    QCOMPARE(many.first, outline);
    if (engine == TestDatabase::sqlite()) {
        QVERIFY(few.second > 0);
        // The step counts must be equal, not just close: a single scan of the whole table would
        // add steps for each of the other tasks.
        QCOMPARE(many.second, few.second);
    }
}

QTEST_MAIN(TestSubtasksModel)
#include "tst_subtasksmodel.moc"
