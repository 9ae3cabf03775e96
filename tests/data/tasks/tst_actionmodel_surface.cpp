// The row node and the item-model surface of the task model: columns,
// headers, roles, indexes, reloads and the checks of Qt's model tester.

#include "tests/data/actionmodelfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

using namespace SpecialLists;

namespace {

// A task with a review date and a subtask, a sub-project with a task, and a
// completed task.
void addSurfaceProject(TaskFixture &fx)
{
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    // The third argument places S under P, which gives the list of P a section header for S.
    fx.addProject(QStringLiteral("S"), QStringLiteral("Shed"), QStringLiteral("P"));
    // The review date is tomorrow at 9:00; the role tests rebuild the same moment as a QDateTime
    // and compare it.
    fx.addTask(QStringLiteral("T"), QStringLiteral("P"),
               {{QStringLiteral("name"), QStringLiteral("Task T")}, {QStringLiteral("review_dt"), localDay(1, 9)},
                {QStringLiteral("priority"), 3}});
    // super_uid nests T1 under T. That makes T the row with children and T1 the leaf in the role,
    // parent and removal tests.
    fx.addTask(QStringLiteral("T1"), QStringLiteral("P"), {{QStringLiteral("super_uid"), QStringLiteral("T")}});
    fx.addTask(QStringLiteral("U"), QStringLiteral("P"));
    // Without this task the section of S would have no child, and the "section with tasks" case
    // would have nothing to find.
    fx.addTask(QStringLiteral("S-task"), QStringLiteral("S"));
    // Completed yesterday, D supplies the content of the recently completed group. With
    // completedflag 3 it shows up a second time in the list itself.
    fx.addTask(QStringLiteral("D"), QStringLiteral("P"), {{QStringLiteral("completed_dt"), localDay(-1)}});
}

// Section headers share one identifier, so the project S is passed as well to pick out its header.
// Other rows are found by their own uid.
QModelIndex rowFor(const ActionModel &model, const QString &uid)
{
    return uid == InternalSectionHeader ? model.indexForUID(uid, QStringLiteral("S")) : model.indexForUID(uid);
}

}

// The two node tests work on TreeItem directly and need no database. The model tests fill a fresh
// fixture per engine, mostly through addSurfaceProject, and build the model from it. Where only
// the engine varies, addEngineRows supplies the rows; the other data slots add columns for
// requests, roles or expected results.
class TstActionModelSurface : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void nodeColumnsAndRows();
    void nodeRemovalKeepsTheNode();

    void emptyListHasOnlyHeaders_data() { addEngineRows(); }
    void emptyListHasOnlyHeaders();
    void passesModelTester_data();
    void passesModelTester();
    void roles_data();
    void roles();
    void invalidPositions_data() { addEngineRows(); }
    void invalidPositions();
    void recentlyCompletedGroup_data();
    void recentlyCompletedGroup();
    void rowSearchFindsFirstPlace_data() { addEngineRows(); }
    void rowSearchFindsFirstPlace();
    void reloads_data() { addEngineRows(); }
    void reloads();
    void flatModel_data();
    void flatModel();
    void removeRowFromViewLeavesDatabase_data() { addEngineRows(); }
    void removeRowFromViewLeavesDatabase();
    void removeRowsMovesTasksToTheTrash_data() { addEngineRows(); }
    void removeRowsMovesTasksToTheTrash();
    void listKindsKeepTheirNumbers_data();
    void listKindsKeepTheirNumbers();
};

// Runs after each data row, when the fixture, the model and any signal spies of the test function
// are already gone.
void TstActionModelSurface::cleanup()
{
    TestDatabase::closeAll();
}

void TstActionModelSurface::nodeColumnsAndRows()
{
    QVariantList titles;
    for (int column = 0; column < 28; ++column)
        titles << QStringLiteral("c%1").arg(column);
    // The number of columns follows from the list handed to the constructor: 28 titles give
    // columns 0 to 27, so 28 and -1 below lie just outside and must yield an invalid value.
    TreeItem root(titles, nullptr);
    QCOMPARE(root.columnCount(), 28);
    QCOMPARE(root.childCount(), 0);
    QVERIFY(!root.data(28).isValid());
    QVERIFY(!root.data(-1).isValid());
    // A node without a parent reports row 0.
    QCOMPARE(root.row(), 0);

    // Passing the parent to the constructor sets only the link upwards. Until appendChild is
    // called the parent does not list the node, which is why row() gives -1 at first and 1 once it
    // is the second child.
    auto *first = new TreeItem(QVariantList{1}, &root);
    auto *second = new TreeItem(QVariantList{2}, &root);
    QCOMPARE(second->row(), -1);
    root.appendChild(first);
    root.appendChild(second);
    QCOMPARE(second->row(), 1);
    QCOMPARE(first->row(), 0);
    QCOMPARE(root.child(1), second);
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(2));
    QCOMPARE(second->parentItem(), &root);

    second->setData(0, 20);
    // Writing beyond the last column is ignored. The node was built with one value, so column 5
    // does not exist and the count stays at 1.
    second->setData(5, 50);
    QCOMPARE(second->data(0).toInt(), 20);
    QCOMPARE(second->columnCount(), 1);
}

void TstActionModelSurface::nodeRemovalKeepsTheNode()
{
    TreeItem root(QVariantList{QStringLiteral("title")}, nullptr);
    auto *child = new TreeItem(QVariantList{QStringLiteral("child")}, &root);
    auto *grandchild = new TreeItem(QVariantList{QStringLiteral("grandchild")}, child);
    root.appendChild(child);
    child->appendChild(grandchild);
    TreeItem stranger(QVariantList{QStringLiteral("stranger")}, nullptr);

    // A node that is not among the children is refused, and the list of children stays as it was.
    QVERIFY(!root.removeChild(&stranger));
    QCOMPARE(root.childCount(), 1);
    // Removal only takes the child out of the list. The node keeps its data and its own children,
    // and its row becomes -1 as for a node never appended.
    QVERIFY(root.removeChild(child));
    QCOMPARE(root.childCount(), 0);
    QCOMPARE(child->child(0), grandchild);
    QCOMPARE(child->data(0).toString(), QStringLiteral("child"));
    QCOMPARE(child->row(), -1);
    // After the removal the test is responsible for the child, so it is deleted by hand, and only
    // after the last check that reads it.
    delete child;
}

void TstActionModelSurface::emptyListHasOnlyHeaders()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    // A request with an empty identifier gives a model without rows, yet its columns and headers
    // must be complete, since a view reads them before any task is loaded.
    const auto model = modelOf(listOf(QString()), fx.db);

    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 28);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Task"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("UID"));
    QCOMPARE(model->headerData(27, Qt::Horizontal).toString(), QStringLiteral("kanban_uid"));
    // The 28 columns end at 27, so section 28 has no title. Vertical headers have none at all.
    QVERIFY(!model->headerData(28, Qt::Horizontal).isValid());
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
}

void TstActionModelSurface::passesModelTester_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<ListModelRequest>("options");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + QStringLiteral(": project"))) << engine << listOf(QStringLiteral("P"));
        // The second case adds grouping and completed tasks, so the tester also walks a tree whose
        // top level is made of groups.
        ListModelRequest grouped = listOf(InternalReviewEverything);
        grouped.grouping = 1;
        grouped.completedflag = 3;
        QTest::newRow(qPrintable(engine + QStringLiteral(": grouped"))) << engine << grouped;
    }
}

void TstActionModelSurface::passesModelTester()
{
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, options);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const auto model = modelOf(options, fx.db);
    // On an empty model the tester would have no parent and child relations to check, so passing
    // would prove little.
    QVERIFY(model->rowCount() > 0);

    // The tester checks the model when it is constructed and again whenever the model signals a
    // change. It must therefore exist before the reloads below, which cover the whole list, a
    // single row and a full reload.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model->reloadItems();
    model->reloadItemWithUID(QStringLiteral("T1"), false);
    model->reload();
}

void TstActionModelSurface::roles_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // An invalid value means that there is nothing to show, which differs from an empty text. T1
    // has no review date: role 259 gives a valid empty text for it, role 260 gives no value.
    const QVariant invalid;
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "display") << "T" << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("Task T"));
        engineRow(engine, "edit") << "T" << 2 << int(Qt::EditRole) << QVariant(QStringLiteral("T"));
        // The name is asked for on column 5 and the other custom roles on column 0: these roles
        // describe the whole row, whereas display and edit read the cell.
        engineRow(engine, "name") << "T" << 5 << 257 << QVariant(QStringLiteral("Task T"));
        engineRow(engine, "uid") << "T" << 0 << 258 << QVariant(QStringLiteral("T"));
        engineRow(engine, "review date text") << "T" << 0 << 259 << QVariant(localDay(1, 9));
        engineRow(engine, "review date") << "T" << 0 << 260 << QVariant(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)));
        engineRow(engine, "with subtasks") << "T" << 0 << 261 << QVariant(true);
        engineRow(engine, "no review date text") << "T1" << 0 << 259 << QVariant(QString());
        engineRow(engine, "no review date") << "T1" << 0 << 260 << invalid;
        engineRow(engine, "leaf") << "T1" << 0 << 261 << QVariant(false);
        // The fixture sets no value for this column of T1. The model must hand out an empty text
        // for it, not an invalid value.
        engineRow(engine, "a NULL reads as the empty text") << "T1" << 17 << int(Qt::DisplayRole) << QVariant(QString());
        engineRow(engine, "section with tasks") << InternalSectionHeader << 0 << 261 << QVariant(true);
        engineRow(engine, "section review date") << InternalSectionHeader << 0 << 260 << invalid;
        // The cells of a section header hold the column names as text, so column 15 reads
        // "review_dt". The review date role must still give no value for such a row.
        engineRow(engine, "section column names") << InternalSectionHeader << 15 << int(Qt::DisplayRole)
                                    << QVariant(QStringLiteral("review_dt"));
        engineRow(engine, "unknown role") << "T" << 0 << 999 << invalid;
    }
}

void TstActionModelSurface::roles()
{
    QFETCH(QString, engine);
    QFETCH(QString, uid);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);
    const QModelIndex found = rowFor(*model, uid);
    QVERIFY(found.isValid());

    // The search returns column 0, so the wanted column is reached through the same row and
    // parent. The parent matters for T1, which is a child of T: without it the row number would be
    // taken at the top level.
    const QVariant value = model->index(found.row(), column, found.parent()).data(role);

    // Validity is compared on its own first, so that an empty text cannot pass for a missing
    // value.
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(value, expected);
    QVERIFY(!model->data(QModelIndex(), role).isValid());
    const QHash<int, QByteArray> names{{257, "name"}, {258, "uid"}, {259, "review_dts"}, {260, "review_dt"},
                                       {261, "has_children"}};
    // For roles outside the five, such as Qt::DisplayRole or 999, the expected name is empty. The
    // model must therefore not publish Qt's default role names for the display and edit roles
    // tested here.
    QCOMPARE(model->roleNames().value(role), names.value(role));
}

void TstActionModelSurface::invalidPositions()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);
    const QModelIndex task = model->indexForUID(QStringLiteral("T"));

    QVERIFY(!model->index(-1, 0).isValid());
    // Rows run from 0 to rowCount() - 1, so the count itself is the first row out of range.
    QVERIFY(!model->index(model->rowCount(), 0).isValid());
    QVERIFY(!model->index(0, 28).isValid());
    // Children hang from column 0 only. T has one subtask when asked through column 0 and none
    // through column 1, as Qt's item models conventionally require.
    QCOMPARE(model->rowCount(model->index(task.row(), 1)), 0);
    QCOMPARE(model->rowCount(task), 1);
    // T is a top-level row, so its parent is the invalid index. T1 must lead back to the very
    // index that the search gives for T.
    QVERIFY(!model->parent(task).isValid());
    QCOMPARE(model->parent(model->indexForUID(QStringLiteral("T1"))), task);
    QCOMPARE(model->flags(task), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
}

void TstActionModelSurface::recentlyCompletedGroup_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<ListModelRequest>("options");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<bool>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        // Each case starts from the same project P, so only the kind of list, the search text or
        // the duplication can make the group disappear.
        const ListModelRequest project = listOf(QStringLiteral("P"));
        engineRow(engine, "project list") << project << false << true;
        engineRow(engine, "duplicate for printing") << project << true << false;
        ListModelRequest quadrant = listOf(QStringLiteral("P"), ListKind::MatrixNeither);
        engineRow(engine, "Eisenhower quadrant") << quadrant << false << false;
        ListModelRequest search = project;
        // The text matches the name "Task T", which leaves a row in the list while the group is
        // left out.
        search.search = QStringLiteral("Task");
        engineRow(engine, "search") << search << false << false;
        ListModelRequest panel = listOf(QStringLiteral("P"), ListKind::DashboardPanel);
        engineRow(engine, "dashboard panel") << panel << false << false;
    }
}

void TstActionModelSurface::recentlyCompletedGroup()
{
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, options);
    QFETCH(bool, duplicate);
    QFETCH(bool, expected);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // The pointer is not const because the duplicate may take its place. duplicateModel runs
    // before reset deletes the original, so the checks below use a copy that has to work without
    // its source.
    std::unique_ptr<ActionModel> model = modelOf(options, fx.db);
    if (duplicate)
        model.reset(model->duplicateModel(false));

    QCOMPARE(model->indexForUID(InternalRecentlyCompleted).isValid(), expected);
    // Where the group is expected to be missing, this makes sure that the list still has rows and
    // the group is not absent merely because nothing was loaded.
    QVERIFY(model->rowCount() > 0);
}

void TstActionModelSurface::rowSearchFindsFirstPlace()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    ListModelRequest options = listOf(QStringLiteral("P"));
    // This value puts D into the list in addition to the recently completed group, hence the count
    // of 2 below.
    options.completedflag = 3;
    const auto model = modelOf(options, fx.db);
    const QStringList uids = uidsOf(*model);
    QCOMPARE(uids.count(QStringLiteral("D")), 2);

    const QModelIndex found = model->indexForUID(QStringLiteral("D"));

    // Of the two places of D, the search must return the one at the top level; the one inside the
    // group would have a valid parent.
    QVERIFY(!found.parent().isValid());
    QCOMPARE(found.column(), 0);
    QVERIFY(!model->indexForUID(QStringLiteral("missing")).isValid());
}

void TstActionModelSurface::reloads()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);
    const int rows = model->rowCount();
    // V and the new name of T1 are written to the database behind the model's back. The model
    // keeps its old state until it is told to reload.
    fx.addTask(QStringLiteral("V"), QStringLiteral("P"));
    QSqlQuery rename(fx.db);
    QVERIFY(rename.exec(QStringLiteral("update aiitems set name = 'Renamed' where uid = 'T1'")));
    // The spies are created after the setup, so they count only what the reload calls cause.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);

    // V has no row in the model yet. With false the call leaves it that way: no row is added and
    // no reset is sent.
    model->reloadItemWithUID(QStringLiteral("V"), false);
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(resets.count(), 0);

    // A row that is present is refreshed in place, with one dataChanged that spans columns 0 to 27
    // instead of a reset, so views can keep their selection and expanded rows.
    model->reloadItemWithUID(QStringLiteral("T1"), false);
    const QModelIndex t1 = model->indexForUID(QStringLiteral("T1"));
    QCOMPARE(t1.data().toString(), QStringLiteral("Renamed"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), t1);
    QCOMPARE(changes.first().at(1).toModelIndex().column(), 27);

    // With true an unknown uid leads to a reload of the list. The count of 1 also confirms that
    // the two earlier calls sent no reset.
    model->reloadItemWithUID(QStringLiteral("V"), true);
    QCOMPARE(resets.count(), 1);
    QVERIFY(model->indexForUID(QStringLiteral("V")).isValid());
    // loadItemByUID returns the values of one task in column order, and an empty list when no task
    // has the uid.
    QCOMPARE(model->loadItemByUID(QStringLiteral("V")).value(ActionModel::UIDColumn).toString(), QStringLiteral("V"));
    QVERIFY(model->loadItemByUID(QStringLiteral("missing")).isEmpty());
}

void TstActionModelSurface::flatModel_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<ListModelRequest>("options");
    QTest::addColumn<bool>("flat");
    for (const QString &engine : TestDatabase::engines()) {
        // The same request is changed step by step, so the order of the rows matters: the third
        // keeps structure at 1 and also turns off inPlaceSubfolders. Each row stores a copy, so
        // later changes do not reach earlier rows.
        ListModelRequest options = listOf(QStringLiteral("P"));
        engineRow(engine, "subtasks and sections") << options << false;
        options.structure = 1;
        engineRow(engine, "sections") << options << false;
        options.inPlaceSubfolders = 0;
        // The recently completed group still has D as a child here, and the model must count as
        // flat all the same.
        engineRow(engine, "only the completed group has children") << options << true;
    }
}

void TstActionModelSurface::flatModel()
{
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, options);
    QFETCH(bool, flat);
    TaskFixture fx(engine);
    addSurfaceProject(fx);

    QCOMPARE(modelOf(options, fx.db)->isFlatModel(), flat);
}

void TstActionModelSurface::removeRowFromViewLeavesDatabase()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addSurfaceProject(fx);
    const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);
    const QModelIndex task = model->indexForUID(QStringLiteral("T1"));
    QSignalSpy removals(model.get(), &QAbstractItemModel::rowsRemoved);

    // T1 sits below T, so its row number is only meaningful together with the parent.
    QVERIFY(model->removeRowFromView(task.row(), task.parent()));

    QCOMPARE(removals.count(), 1);
    QVERIFY(!model->indexForUID(QStringLiteral("T1")).isValid());
    // The task is still in the table and not marked as deleted: the call changes what is shown,
    // not what is stored.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where uid = 'T1' and deleted_flag is null")), 1);
}

void TstActionModelSurface::removeRowsMovesTasksToTheTrash()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("R"), QStringLiteral("Rows"));
    for (const char *uid : {"R1", "R2", "R3"})
        fx.addTask(QString::fromLatin1(uid), QStringLiteral("R"));
    // R1a is nested under R1, so the top level has three rows although the project has four tasks.
    fx.addTask(QStringLiteral("R1a"), QStringLiteral("R"), {{QStringLiteral("super_uid"), QStringLiteral("R1")}});
    const auto model = modelOf(listOf(QStringLiteral("R")), fx.db);
    QCOMPARE(model->rowCount(), 3);
    QStringList removed;
    // The test reads which two tasks come first instead of assuming an order. Sorting them
    // afterwards matches the "order by uid" of the query below.
    for (int row = 0; row < 2; ++row)
        removed << model->index(row, ActionModel::UIDColumn).data().toString();
    removed.sort();
    QSignalSpy removals(model.get(), &QAbstractItemModel::rowsRemoved);
    // The log may already have entries from the setup, so only the growth is compared.
    const int logged = fx.count(QStringLiteral("select count(*) from aisynclog"));

    // A count of zero is refused, and so is a range that runs past the end: rows 2 and 3 are asked
    // for, but 2 is the last one. Neither call may remove anything, not even the row that does
    // exist.
    QVERIFY(!model->removeRows(0, 0));
    QVERIFY(!model->removeRows(2, 2));
    QVERIFY(model->removeRows(0, 2));

    // The rows are taken out one at a time, giving two signals for two rows instead of one signal
    // for the range.
    QCOMPARE(removals.count(), 2);
    QCOMPARE(model->rowCount(), 1);
    // Both the flag and the deletion time must be set. A NULL deleted_dt has no length, so such a
    // task would be missing from the result.
    QCOMPARE(fx.rows(QStringLiteral("select uid from aiitems where deleted_flag=1 and length(deleted_dt)=25 "
                                    "order by uid")),
             removed);
    // Each removed task adds one entry to the log, two in all.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog")), logged + 2);
    // Subtasks are not the rows given: they stay.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where uid='R1a' and deleted_flag is null")), 1);
}

// The nodes and panels carry these numbers.
void TstActionModelSurface::listKindsKeepTheirNumbers_data()
{
    // The enumerators are compared with literal numbers, so moving or inserting one shows up here:
    // if SwimLane became 5, its row would fail against 4.
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("project") << ListKind::Project << 0;
    QTest::newRow("context") << ListKind::Context << 1;
    QTest::newRow("dashboard panel") << ListKind::DashboardPanel << 2;
    QTest::newRow("shared project") << ListKind::SharedProject << 3;
    QTest::newRow("swim lane") << ListKind::SwimLane << 4;
    QTest::newRow("important") << ListKind::MatrixImportant << 5;
    QTest::newRow("urgent") << ListKind::MatrixUrgent << 6;
    QTest::newRow("urgent and important") << ListKind::MatrixUrgentAndImportant << 7;
    QTest::newRow("neither") << ListKind::MatrixNeither << 8;
}

void TstActionModelSurface::listKindsKeepTheirNumbers()
{
    QFETCH(ListKind, kind);
    QFETCH(int, number);
    QCOMPARE(int(kind), number);
}

// The tests run with a QCoreApplication and need no display. The moc file is included below
// because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TstActionModelSurface)
#include "tst_actionmodel_surface.moc"
