// Library edits: creating records and rows, re-parenting by drop and by
// transfer (with the guard against cycles), soft deletion and row removal.

#include "tests/data/librarywritefixture.h"

#include "data/db/dbhandler.h"
#include "data/pickers/contextmodel.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

using namespace SpecialLists;

namespace {

// Table names as they stand in the SQL and in the change log's lines, such as "UPDATE aiprojects
// B"; the checks build on both uses.
const QString kProjects = QStringLiteral("aiprojects");
const QString kContexts = QStringLiteral("aicontexts");
// The text a stored NULL reads back as in the checks. QString() and QString("") compare equal, so
// without this marker a NULL parent could not be told from an empty one.
const QString kNull = QStringLiteral("<null>");

// A > B > C > E, D on its own, L1 and L2 parents of each other (as a sync
// can leave them), and a context X.
// Every value of every row, as the tree shows them.
QStringList everyValue(const ProjectListModel &model)
{
    // Gives one string per row with its columns joined by '|', so two models can be compared as
    // whole lists and a failing QCOMPARE names the first row that differs.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList values;
        // data() without a role asks for the display role, and toString() turns flags into text: a
        // cleared sub-project flag reads "false".
        for (int column = 0; column < ProjectListModel::ColumnCount; ++column)
            values << model.index(row, column).data().toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The parent goes in as the third argument and the deleted flag as the fourth, so "gone" is a
// top-level project already marked deleted. The uids double as names to keep expected values
// short. Several tests count on B lying below A and on C and E lying below B.
void addProjectTree(TaskFixture &fx)
{
    fx.addProject(QStringLiteral("A"), QStringLiteral("A"));
    fx.addProject(QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("A"));
    fx.addProject(QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("B"));
    fx.addProject(QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("C"));
    fx.addProject(QStringLiteral("D"), QStringLiteral("D"));
    // L1 names L2 as its parent before L2 is in the table, so the fixture has to accept a parent
    // that does not exist yet. The two rows then form the loop that walks up or down the tree must
    // be able to leave.
    fx.addProject(QStringLiteral("L1"), QStringLiteral("L1"), QStringLiteral("L2"));
    fx.addProject(QStringLiteral("L2"), QStringLiteral("L2"), QStringLiteral("L1"));
    fx.addProject(QStringLiteral("gone"), QStringLiteral("gone"), QString(), 1);
    fx.addContext(QStringLiteral("X"), QStringLiteral("X"));
}

}

// Runs each edit against a database built for that one data row, then checks three things: the
// stored columns, the lines the edit added to the change log, and what the model shows. Qt Test
// pairs a slot with the slot of the same name plus _data and runs it once per row made there; the
// rows carry the engine, so an edit is tried on every engine on offer. A usual test fills the
// fixture, loads a model, sets a log mark and only then edits.
class TstProjectListModelEdits : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // Where a test varies nothing but the database, addEngineRows() supplies the "engine" column
    // that the body fetches.
    void createByName_data() { addEngineRows(); }
    void createByName();
    void newLaneSortsAfterOrderedLanes_data() { addEngineRows(); }
    void newLaneSortsAfterOrderedLanes();
    void rowsCreatedInTheTree_data() { addEngineRows(); }
    void rowsCreatedInTheTree();

    void dropProject_data();
    void dropProject();
    void dropContext_data();
    void dropContext();
    void transferParent_data();
    void transferParent();

    void deletingContextMarksSubtreeAndLinks_data() { addEngineRows(); }
    void deletingContextMarksSubtreeAndLinks();
    void removeRowsOnlyBelowAParentRow_data() { addEngineRows(); }
    void removeRowsOnlyBelowAParentRow();
    void removingAProjectTakesOutItsRowsInPlace_data() { addEngineRows(); }
    void removingAProjectTakesOutItsRowsInPlace();
    void taskLists_data() { addEngineRows(); }
    void taskLists();
    void topLevelInEitherFormReadsAlike_data();
    void topLevelInEitherFormReadsAlike();
    void topLevelWritesStoreTheEmptyText_data();
    void topLevelWritesStoreTheEmptyText();
};

// How a library's top-level records hold their absent parent.
enum class TopLevelForm { Null, EmptyText, Mixed };

// The ways of reading the library that have to give the same result whichever form the top-level
// parent is stored in. A new value needs a case in readLibrary() and a row in
// topLevelInEitherFormReadsAlike_data(); without the row it is not run.
enum class LibraryReader {
    ProjectTree,
    QuickAccess,
    ContextTree,
    ProjectPicker,
    ContextParentPicker,
    SubprojectList,
    SubcontextList,
    TemplateExport,
    CollapseAll,
    MovesToTheTopLevel
};
// addColumn() and QFETCH store the value in a QVariant, which needs the type declared to Qt. The
// macro specialises a Qt template and so has to stand at global scope.
Q_DECLARE_METATYPE(LibraryReader)

enum class TopLevelWrite {
    // Up to ProjectFromATask the writes create a record; from DropOnTheGroup on they move an
    // existing one. The last two start from a project that is already at the top level and expect
    // no write.
    ProjectByName,
    ContextByName,
    LaneByName,
    ProjectInTheTree,
    ContextInThePicker,
    ProjectFromATask,
    DropOnTheGroup,
    DropOnItself,
    ParentOfATopLevelSource,
    TopLevelDroppedOnTheGroup,
    TopLevelTakesATopLevelParent
};
Q_DECLARE_METATYPE(TopLevelWrite)

void TstProjectListModelEdits::cleanup()
{
    // Qt Test calls this after each data row, also when a failed check has left the test early.
    // The test's locals are gone by then, so its models no longer use the connections.
    TestDatabase::closeAll();
}

void TstProjectListModelEdits::createByName()
{
    QFETCH(QString, engine);
    // The fixture is declared before the model in these tests: locals are destroyed in reverse
    // order, so the model goes first, while the database it reads is still there.
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("A"), QStringLiteral("A"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // added() reports only what was logged after the mark, so the mark is set after the set-up and
    // just before the edits under test.
    const SyncLogMark log(fx.db);

    // The apostrophe is deliberate input: a name pasted unescaped into the SQL text would end the
    // string literal early. The name must come back unchanged.
    const QString project = model->appendProject(QStringLiteral("Bob's plan"));
    const QString context = model->appendContext(QStringLiteral("Calls"), QStringLiteral("A"));

    // The return value must be the new record's uid, as long as a generated one; the lookups below
    // use it as their key.
    QCOMPARE(project.size(), KDHelper::createUID().size());
    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("name"), project), QStringLiteral("Bob's plan"));
    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("super_uid"), project), QString(""));
    QCOMPARE(valueOf(fx.db, kContexts, QStringLiteral("super_uid"), context), QStringLiteral("A"));
    QCOMPARE(log.added(), QStringList({QStringLiteral("INSERT aiprojects ") + project,
                                       QStringLiteral("INSERT aicontexts ") + context}));
    // The tree shows new records after the caller's reload.
    QVERIFY(!model->indexForUID(project).isValid());
    // appendProject() writes the record but leaves the loaded rows alone, so the uid has no index
    // until this call. Callers that need the row at once have to reload first.
    model->reloadProjects();
    QVERIFY(model->indexForUID(project).isValid());
}

void TstProjectListModelEdits::newLaneSortsAfterOrderedLanes()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("P"));
    fx.addProject(QStringLiteral("Q"), QStringLiteral("Q"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    const QString first = model->appendSwimlane(QStringLiteral("first"), QString(), QStringLiteral("P"));
    const QString second = model->appendSwimlane(QStringLiteral("second"), QString(), QStringLiteral("P"));
    // Gives only the second lane a sorting record. That splits the project's lanes into ordered
    // and unordered ones, which is what the expected order turns on.
    fx.insert(QStringLiteral("aikanbanstreamsorting"),
              {{QStringLiteral("uid"), QStringLiteral("s1")}, {QStringLiteral("ASSOC_TYPE"), QStringLiteral("L")},
               {QStringLiteral("ASSOC_TARGET"), QStringLiteral("P")},
               {QStringLiteral("aikanbanstreams_uid"), second}, {QStringLiteral("sorting"), 0}});
    // Added after the sorting record exists, so the new lane has none and must come after the
    // ordered lane and after the older unordered one.
    const QString added = model->appendSwimlane(QStringLiteral("new"), QString(), QStringLiteral("P"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    // Backlog comes first, then "second" with its sorting 0, then the lanes without a sorting
    // record in the order they were created: "first", then "new".
    QCOMPARE(ProjectListModel::getSwimLaneUIDListForProjectUID(QStringLiteral("P"), fx.db),
             QStringList({InternalSwimlaneBacklog, second, first, added}));
    // Q has no lanes of its own: the list still holds the backlog, and none of P's lanes leak into
    // it.
    QCOMPARE(ProjectListModel::getSwimLaneUIDListForProjectUID(QStringLiteral("Q"), fx.db),
             QStringList({InternalSwimlaneBacklog}));
}

void TstProjectListModelEdits::rowsCreatedInTheTree()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("A"), QStringLiteral("A"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // Counted before the first insertion so that the new top-level row can be seen as exactly one
    // more, without a reload in between.
    const int topRows = model->rowCount();

    // Without a parent row: a top-level record of the caller's type.
    const QString context = model->appendRowAsChildReturningUID(QModelIndex(), QStringLiteral("new"),
                                                                 QStringLiteral("C"), 0);
    QCOMPARE(valueOf(fx.db, kContexts, QStringLiteral("super_uid"), context), QString(""));
    QCOMPARE(model->rowCount(), topRows + 1);

    // Below a project row: a project, whatever type the caller passed.
    const QModelIndex parentRow = model->indexForUID(QStringLiteral("A"));
    // Levels are compared relative to the parent row, so the test does not depend on how deep the
    // tree puts its project group.
    const int parentLevel = parentRow.data(ProjectListModel::LevelRole).toInt();
    // The type "C" is passed on purpose although the parent is a project. The record must still
    // land in aiprojects, and the last argument, 2, must end up in its category column.
    const QString child = model->appendRowAsChildReturningUID(parentRow, QStringLiteral("child"),
                                                               QStringLiteral("C"), 2);
    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("super_uid"), child), QStringLiteral("A"));
    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("category"), child), QStringLiteral("2"));
    const QModelIndex childRow = model->index(0, 0, parentRow);
    QCOMPARE(childRow.data(ProjectListModel::LevelRole).toInt(), parentLevel + 1);

    // Beside that child: another project below the same parent.
    const SyncLogMark log(fx.db);
    // appendRowAsSibling() returns a bool and not a uid, so the new record is looked up by parent
    // and name below. Its category is 1 where the child's is 2, which shows that the value comes
    // from the call and is not copied from the neighbour.
    QVERIFY(model->appendRowAsSibling(childRow, QStringLiteral("sibling"), QStringLiteral("P"), 1));
    QCOMPARE(model->rowCount(parentRow), 2);
    QCOMPARE(columnValues(fx.db, QStringLiteral("select category from aiprojects where super_uid=? "
                                                "and name=?"),
                          {QStringLiteral("A"), QStringLiteral("sibling")}),
             QStringList({QStringLiteral("1")}));
    QCOMPARE(log.added().size(), 1);

    // Beside a top-level row the parent is the root: nothing is created.
    const SyncLogMark none(fx.db);
    // The call returns true although it writes nothing, so callers cannot take true as proof that
    // a record was made. A second mark is needed because the first one already has the sibling's
    // insertion after it.
    QVERIFY(model->appendRowAsSibling(parentRow, QStringLiteral("nothing"), QStringLiteral("P"), 0));
    QVERIFY(none.added().isEmpty());
}

// The moved project is B, which starts below A. The "parent" column is B's parent after the drop,
// so a refused drop expects "A" and a move to the top level expects the empty text.
void TstProjectListModelEdits::dropProject_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("parent");
    for (const QString &engine : TestDatabase::engines()) {
        // The engine goes into the row's name because the same cases repeat for each engine and a
        // failure has to tell which one it came from.
        auto row = [&](const char *name, const QString &target, bool moved, const QString &parent) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                << engine << target << moved << parent;
        };
        // Accepting this drop would make B the child of C while C is the child of B, and both
        // would be cut off from A. The next row is the same cycle one level further down, so
        // checking only direct children is not enough.
        row("onto its child", QStringLiteral("C"), false, QStringLiteral("A"));
        row("onto its grandchild", QStringLiteral("E"), false, QStringLiteral("A"));
        // Not treated as a cycle: dropping a project on itself is the gesture for taking it to the
        // top level, and it counts as a move.
        row("onto itself", QStringLiteral("B"), true, QString(""));
        row("onto the group", InternalProjects, true, QString(""));
        row("onto the empty text", QString(""), true, QString(""));
        row("onto an unrelated project", QStringLiteral("D"), true, QStringLiteral("D"));
        // Looking for B among the target's ancestors goes L1, L2, L1 and so on without reaching a
        // root. The check has to notice the repeat, stop, and allow the move, since B is not in
        // that loop.
        row("onto a project in a parent loop", QStringLiteral("L1"), true, QStringLiteral("L1"));
        row("onto the archive", GlobalCompleted, false, QStringLiteral("A"));
        row("onto a context", QStringLiteral("X"), false, QStringLiteral("A"));
        // The row exists but is marked deleted, so finding the uid in the table does not make it a
        // valid target. A uid with no row at all is refused in the same way.
        row("onto a deleted project", QStringLiteral("gone"), false, QStringLiteral("A"));
        row("onto nothing", QStringLiteral("missing"), false, QStringLiteral("A"));
    }
}

void TstProjectListModelEdits::dropProject()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    QFETCH(bool, moved);
    QFETCH(QString, parent);
    TaskFixture fx(engine);
    addProjectTree(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // Attached after the model's first load, so only reloads caused by the drop are counted.
    QSignalSpy reloads(model.get(), &ProjectListModel::projectListDidReload);
    const SyncLogMark log(fx.db);

    // The new parent is the first argument and the project being moved the second; swapping them
    // would test moving the target below B.
    QCOMPARE(model->moveAIProjectUIDToAIProjectUID(target, QStringLiteral("B")), moved);

    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("super_uid"), QStringLiteral("B")), parent);
    // The sub-tree travels with it.
    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("super_uid"), QStringLiteral("C")), QStringLiteral("B"));
    // One line only, even with C and E travelling along: their own parent columns do not change,
    // so only B has anything to send.
    QCOMPARE(log.added(), moved ? QStringList({QStringLiteral("UPDATE aiprojects B")}) : QStringList());
    // Checked for refused drops too: the list is reloaded whether or not anything was written.
    QVERIFY(!reloads.isEmpty());
}

// The moved context is c1, the top of c1 > c2 > c3. "moved" and "logged" are separate columns
// because a drop can be accepted and still have nothing to write.
void TstProjectListModelEdits::dropContext_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("logged");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](const char *name, const QString &target, bool moved, const QString &parent, bool logged) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                << engine << target << moved << parent << logged;
        };
        // The target lies two levels below c1, so the guard has to follow c3 to c2 to c1 before it
        // finds the cycle.
        row("onto its grandchild", QStringLiteral("c3"), false, kNull, false);
        row("onto a project", QStringLiteral("P"), false, kNull, false);
        row("onto another context", QStringLiteral("other"), true, QStringLiteral("other"), true);
        // c1 is at the top level already: it stays as it is.
        row("onto the group", InternalContexts, true, kNull, false);
        row("onto the empty text", QString(""), true, kNull, false);
    }
}

void TstProjectListModelEdits::dropContext()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    QFETCH(bool, moved);
    QFETCH(QString, parent);
    QFETCH(bool, logged);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("P"));
    fx.addContext(QStringLiteral("c1"), QStringLiteral("c1"));
    fx.addContext(QStringLiteral("c2"), QStringLiteral("c2"), QStringLiteral("c1"));
    fx.addContext(QStringLiteral("c3"), QStringLiteral("c3"), QStringLiteral("c2"));
    fx.addContext(QStringLiteral("other"), QStringLiteral("other"));
    auto model = libraryModel(fx.db, ProjectListModel::ContextTree);
    const SyncLogMark log(fx.db);

    QCOMPARE(model->moveAIContextUIDToAIContextUID(target, QStringLiteral("c1")), moved);

    // An accepted drop on the group still expects the NULL marker here: the stored NULL is not
    // rewritten as the empty text, which would put a needless line in the change log.
    QCOMPARE(valueOf(fx.db, kContexts, QStringLiteral("super_uid"), QStringLiteral("c1")), parent);
    QCOMPARE(log.added(), logged ? QStringList({QStringLiteral("UPDATE aicontexts c1")}) : QStringList());
}

// A transfer gives the target the parent that the source has; it does not put the target below the
// source. The "parent" column is B's parent afterwards, also in the row with an empty target,
// where B must be untouched.
void TstProjectListModelEdits::transferParent_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("parent");
    for (const QString &engine : TestDatabase::engines()) {
        auto row = [&](const char *name, const char *target, const char *source, bool done, const QString &parent) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                << engine << QString::fromLatin1(target) << QString::fromLatin1(source) << done << parent;
        };
        // Target B starts below A.
        row("source top-level", "B", "D", true, QString(""));
        row("source below another", "B", "child of D", true, QStringLiteral("D"));
        row("empty target", "", "D", false, QStringLiteral("A"));
        // C's parent is B itself, so B would become its own parent. In the next row E's parent is
        // C, which would put B below its own child. Both are refused and B stays below A.
        row("source below the target", "B", "C", false, QStringLiteral("A"));
        row("source below a descendant", "B", "E", false, QStringLiteral("A"));
    }
}

void TstProjectListModelEdits::transferParent()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(bool, done);
    QFETCH(QString, parent);
    TaskFixture fx(engine);
    addProjectTree(fx);
    fx.addProject(QStringLiteral("child of D"), QStringLiteral("child of D"), QStringLiteral("D"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    const SyncLogMark log(fx.db);

    // Here the first argument is the record that changes and the second only lends its parent, the
    // reverse of moveAIProjectUIDToAIProjectUID(), whose first argument is the new parent.
    QCOMPARE(model->transferAIProjectSuperUID(target, source), done);

    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("super_uid"), QStringLiteral("B")), parent);
    QCOMPARE(log.added(), done ? QStringList({QStringLiteral("UPDATE aiprojects B")}) : QStringList());
}

void TstProjectListModelEdits::deletingContextMarksSubtreeAndLinks()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addContext(QStringLiteral("c1"), QStringLiteral("c1"));
    fx.addContext(QStringLiteral("c2"), QStringLiteral("c2"), QStringLiteral("c1"));
    fx.addContext(QStringLiteral("keep"), QStringLiteral("keep"));
    fx.addTask(QStringLiteral("t"), GlobalInbox);
    fx.linkContext(QStringLiteral("t"), QStringLiteral("c1"));
    // This link is already marked removed, yet the expected log below still holds an UPDATE for
    // t@c2: removing a context's assignments marks its links whatever their flag was.
    fx.linkContext(QStringLiteral("t"), QStringLiteral("c2"), 1);
    fx.linkContext(QStringLiteral("t"), QStringLiteral("keep"));
    fx.insert(QStringLiteral("aiprojectcontext"),
              {{QStringLiteral("uid"), QStringLiteral("pc")}, {QStringLiteral("projectuid"), QStringLiteral("P")},
               {QStringLiteral("contextuid"), QStringLiteral("c2")}});
    auto model = libraryModel(fx.db, ProjectListModel::ContextTree);
    const SyncLogMark log(fx.db);

    // The scene controller's order: the sub-tree first, the context last.
    QStringList uids = model->getSubcontextUIDListForContextUID(QStringLiteral("c1"));
    uids << QStringLiteral("c1");
    for (const QString &uid : uids) {
        // Links go before their context, and removeContext() is not relied on to clear them. The
        // exact log order below fixes this sequence: for c2 the item link, the project link, then
        // the context, and after that the same for c1.
        model->removeContextAssignmentsForContextUID(uid);
        QVERIFY(model->removeContext(uid));
    }

    QCOMPARE(log.added(), QStringList({QStringLiteral("UPDATE aiitemcontext t@c2"),
                                       QStringLiteral("UPDATE aiprojectcontext pc"),
                                       QStringLiteral("UPDATE aicontexts c2"),
                                       QStringLiteral("UPDATE aiitemcontext t@c1"),
                                       QStringLiteral("UPDATE aicontexts c1")}));
    QCOMPARE(columnValues(fx.db, QStringLiteral("select uid from aiitemcontext where deleted_flag=1 order by uid")),
             QStringList({QStringLiteral("t@c1"), QStringLiteral("t@c2")}));
    // "keep" hangs on the same task as the removed contexts, so this shows that the removal goes
    // by context and not by task. Its flag was not even rewritten as 0.
    QCOMPARE(valueOf(fx.db, kContexts, QStringLiteral("deleted_flag"), QStringLiteral("keep")), kNull);
    QVERIFY(!model->indexForUID(QStringLiteral("c1")).isValid());
}

void TstProjectListModelEdits::removeRowsOnlyBelowAParentRow()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("A"), QStringLiteral("A"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    const QModelIndex parentRow = model->indexForUID(QStringLiteral("A"));
    const QString child = model->appendRowAsChildReturningUID(parentRow, QStringLiteral("child"), QString(), 0);
    // Taken after the child was added, so that the refused call is measured against the tree as it
    // stands now.
    const int topRows = model->rowCount();
    const SyncLogMark log(fx.db);

    // Without a parent index the row number means a top-level row, and removeRows() refuses those:
    // it returns false and the project stays.
    QVERIFY(!model->removeRows(parentRow.row(), 1));
    QCOMPARE(model->rowCount(), topRows);

    // Asks for five rows where the parent has one. The surplus is ignored, the call succeeds, and
    // the log holds a single line for the one child that was there.
    QVERIFY(model->removeRows(0, 5, parentRow));
    QCOMPARE(model->rowCount(parentRow), 0);
    QCOMPARE(valueOf(fx.db, kProjects, QStringLiteral("deleted_flag"), child), QStringLiteral("1"));
    QCOMPARE(log.added(), QStringList({QStringLiteral("UPDATE aiprojects ") + child}));
}

// A removed project's rows and those below it go out of the tree without a
// reload, and the tree then shows what a fresh load of it shows (the
// parent's sub-project flag included).
void TstProjectListModelEdits::removingAProjectTakesOutItsRowsInPlace()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addProjectTree(fx);
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    // Both spies start after the first load, which would otherwise be counted as a reset of its
    // own.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removals(model.get(), &QAbstractItemModel::rowsRemoved);
    // Must be read before the removal; afterwards C has no index to ask.
    const int rowOfC = model->indexForUID(QStringLiteral("C")).row();

    QVERIFY(model->removeProject(QStringLiteral("C")));

    QCOMPARE(resets.count(), 0);
    QCOMPARE(removals.count(), 1);
    // Arguments 1 and 2 of rowsRemoved are the first and last row. C and E lie next to each other
    // in one flat run of rows, so with C at row 4 the signal must say 4 to 5, in one go rather
    // than once per project.
    QCOMPARE(removals.first().at(1).toInt(), rowOfC);
    QCOMPARE(removals.first().at(2).toInt(), rowOfC + 1);
    // C was B's only child, so B's flag has to be cleared in place; no reload comes along to work
    // it out again.
    QCOMPARE(libraryValue(*model, QStringLiteral("B"), ProjectListModel::HasChildrenColumn), QStringLiteral("false"));
    // The second model is loaded fresh from the same database, so any row or column that the
    // removal in place failed to update shows up as a difference.
    QCOMPARE(everyValue(*model), everyValue(*libraryModel(fx.db, ProjectListModel::ProjectTree)));

    // Goes on upwards, so each removal meets a tree that was already changed in place. L1 comes
    // last: its parent loop with L2 must neither keep the removal from ending nor leave rows that
    // a fresh load would not show.
    QVERIFY(model->removeProject(QStringLiteral("B")));
    QVERIFY(model->removeProject(QStringLiteral("A")));
    QVERIFY(model->removeProject(QStringLiteral("L1")));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(everyValue(*model), everyValue(*libraryModel(fx.db, ProjectListModel::ProjectTree)));
}

// A context's tasks are those of its live links: a removed link, a task in
// the trash, a purged task and a link to no task do not count; a completed
// task is still assigned.
void TstProjectListModelEdits::taskLists()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addContext(QStringLiteral("C"), QStringLiteral("C"));
    fx.addTask(QStringLiteral("live"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("unlinked"), QStringLiteral("P"));
    // Flag 1 is a task in the trash and flag 2 a purged one. Both must stay out of the lists, so a
    // test for the value 1 alone would let the purged task through.
    fx.addTask(QStringLiteral("trashed"), QStringLiteral("P"), {{QStringLiteral("deleted_flag"), 1}});
    fx.addTask(QStringLiteral("purged"), QStringLiteral("P"), {{QStringLiteral("deleted_flag"), 2}});
    fx.addTask(QStringLiteral("done"), QStringLiteral("P"),
               {{QStringLiteral("completed_dt"), QStringLiteral("2024-01-01 10:00:00 +0000")}});
    fx.linkContext(QStringLiteral("live"), QStringLiteral("C"));
    fx.linkContext(QStringLiteral("unlinked"), QStringLiteral("C"), 1);
    fx.linkContext(QStringLiteral("trashed"), QStringLiteral("C"));
    fx.linkContext(QStringLiteral("purged"), QStringLiteral("C"));
    fx.linkContext(QStringLiteral("done"), QStringLiteral("C"));
    fx.linkContext(QStringLiteral("no such task"), QStringLiteral("C"));
    // A second link between the same task and context, under a uid of its own. It makes "live"
    // appear twice in the context's list.
    fx.insert(QStringLiteral("aiitemcontext"), {{QStringLiteral("uid"), QStringLiteral("again")},
                                                {QStringLiteral("itemuid"), QStringLiteral("live")},
                                                {QStringLiteral("contextuid"), QStringLiteral("C")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);

    // Membership of a project does not go through links, so "unlinked" counts here although its
    // link to the context is removed.
    QCOMPARE(model->getUndeletedTasksForProjectUID(QStringLiteral("P")),
             QStringList({QStringLiteral("live"), QStringLiteral("unlinked"), QStringLiteral("done")}));
    // The handle passed is a default-constructed, invalid one, and the tasks must be found all the
    // same. Links are not merged: "live" is listed once for each of its two links, so callers that
    // need distinct tasks have to drop repeats themselves.
    QCOMPARE(ProjectListModel::getTasksUIDListForContextUID(QStringLiteral("C"), QSqlDatabase()),
             QStringList({QStringLiteral("live"), QStringLiteral("done"), QStringLiteral("live")}));
}

namespace {

// Projects A > A1 > A11 and B > B1, a flagged top-level F, contexts X > X1
// and Y, a task in A1; the top-level records hold their absent parent in
// the form asked (alternating for a mix).
void addLibraryInForm(TaskFixture &fx, TopLevelForm form)
{
    // Counts calls of top() in the mixed form only, as the && stops before the increment in the
    // others. The calls run A, B, F, X, Y, so A, F and Y get NULL while B and X get the empty
    // text. Adding a top-level record in between shifts that pattern, and
    // topLevelWritesStoreTheEmptyText() needs A to hold NULL.
    int topLevel = 0;
    const auto top = [&]() -> QVariant {
        const bool null = form == TopLevelForm::Null || (form == TopLevelForm::Mixed && topLevel++ % 2 == 0);
        // A null QVariant of type String is bound as SQL NULL, whereas QStringLiteral("") is an
        // empty but non-null string and is stored as text. QString() in its place would give NULL
        // again.
        return null ? QVariant(QVariant::String) : QVariant(QStringLiteral(""));
    };
    const auto project = [&](const QString &uid, const QVariant &parent, const QVariantMap &more = {}) {
        // The extra fields go in first, so uid, name and super_uid win if a caller passes one of
        // them as well.
        QVariantMap fields = more;
        fields.insert(QStringLiteral("uid"), uid);
        fields.insert(QStringLiteral("name"), uid);
        fields.insert(QStringLiteral("super_uid"), parent);
        fx.insert(kProjects, fields);
    };
    const auto context = [&](const QString &uid, const QVariant &parent) {
        fx.insert(kContexts, {{QStringLiteral("uid"), uid}, {QStringLiteral("subject"), uid},
                              {QStringLiteral("super_uid"), parent}});
    };
    project(QStringLiteral("A"), top());
    project(QStringLiteral("A1"), QStringLiteral("A"));
    project(QStringLiteral("A11"), QStringLiteral("A1"));
    project(QStringLiteral("B"), top());
    project(QStringLiteral("B1"), QStringLiteral("B"));
    project(QStringLiteral("F"), top(), {{QStringLiteral("flagged"), 1}});
    context(QStringLiteral("X"), top());
    context(QStringLiteral("X1"), QStringLiteral("X"));
    context(QStringLiteral("Y"), top());
    fx.addTask(QStringLiteral("T"), QStringLiteral("A1"));
}

// One "uid/level" line per row, so a context shown at the wrong depth changes the result even when
// the order of the rows is right.
QStringList contextOutline(const ContextModel &picker)
{
    QStringList lines;
    for (int row = 0; row < picker.rowCount(); ++row) {
        const QModelIndex index = picker.index(row, 0);
        lines << index.data(ContextModel::UidRole).toString() + QLatin1Char('/')
                     + index.data(ContextModel::LevelRole).toString();
    }
    return lines;
}

// What the reader makes of the library of fx.
QStringList readLibrary(TaskFixture &fx, LibraryReader reader)
{
    // Each case reduces its reader to a list of strings, which lets a single comparison serve
    // trees, pickers, uid lists and an exported file alike.
    switch (reader) {
    case LibraryReader::ProjectTree:
        // The model is a temporary that lives until the end of the full expression, so its rows
        // are copied out before it is destroyed.
        return everyValue(*libraryModel(fx.db, ProjectListModel::ProjectTree));
    case LibraryReader::QuickAccess: {
        auto focus = libraryModel(fx.db, ProjectListModel::FocusTree, QString(), 99, QString());
        return everyValue(*focus);
    }
    case LibraryReader::ContextTree:
        return everyValue(*libraryModel(fx.db, ProjectListModel::ContextTree));
    case LibraryReader::ProjectPicker:
        return everyValue(*libraryModel(fx.db, ProjectListModel::ProjectPicker));
    case LibraryReader::ContextParentPicker:
        return contextOutline(ContextModel(fx.db, QString(), QString(), nullptr, ContextModel::ParentSelection));
    case LibraryReader::SubprojectList:
        return ProjectListModel::getSubprojectUIDListForProjectUID(QString(), fx.db);
    case LibraryReader::SubcontextList:
        return libraryModel(fx.db, ProjectListModel::ContextTree)->getSubcontextUIDListForContextUID(QString());
    case LibraryReader::TemplateExport: {
        // The directory and the exported file vanish with this object, so the rows have to be read
        // before the case returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("A.ttb"));
        if (!DBHandler().exportProjectToTemplateFile(QStringLiteral("A"), path))
            return {QStringLiteral("<not exported>")};
        QStringList rows;
        {
            // The handle lives in a block of its own so that it is gone before the connection is
            // dropped; Qt warns when a connection is removed while a handle still uses it.
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("EXPORTED"));
            file.setDatabaseName(path);
            if (file.open())
                rows = columnValues(file, QStringLiteral("select uid || ' ' || coalesce(super_uid, '<null>') "
                                                         "from aiprojects order by uid"));
        }
        TestDatabase::dropConnection(QStringLiteral("EXPORTED"));
        return rows;
    }
    case LibraryReader::CollapseAll: {
        auto tree = libraryModel(fx.db, ProjectListModel::ProjectTree);
        tree->collapseAllProjects();
        // The rows are taken while the tree is collapsed; expanding it first would make this case
        // the same as the plain project tree.
        QStringList rows = everyValue(*tree);
        tree->expandAllProjects();
        return rows;
    }
    case LibraryReader::MovesToTheTopLevel: {
        // Moves that leave the records at the top level, and what the change
        // log has to send for them.
        auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
        auto contexts = libraryModel(fx.db, ProjectListModel::ContextTree);
        // Set after both models are loaded, so the log part of the result comes from the six moves
        // alone.
        const SyncLogMark log(fx.db);
        projects->moveAIProjectUIDToAIProjectUID(InternalProjects, QStringLiteral("A"));
        // B goes onto itself, F onto the empty text, and B then takes A's parent, so each way to
        // the top level is tried on records that are there already. In the mixed form A holds NULL
        // and B the empty text, so the transfer also crosses the two forms.
        projects->moveAIProjectUIDToAIProjectUID(QStringLiteral("B"), QStringLiteral("B"));
        projects->moveAIProjectUIDToAIProjectUID(QString(""), QStringLiteral("F"));
        projects->transferAIProjectSuperUID(QStringLiteral("B"), QStringLiteral("A"));
        contexts->moveAIContextUIDToAIContextUID(InternalContexts, QStringLiteral("X"));
        contexts->transferAIContextSuperUID(QStringLiteral("Y"), QStringLiteral("X"));
        // The log lines are part of the result: a write made in one form but not in the other
        // shows up even if the trees end up alike.
        return log.added() + everyValue(*projects) + everyValue(*contexts);
    }
    }
    // Reached only for a value without a case. The empty list then fails the check that the first
    // reading is not empty.
    return {};
}

}

void TstProjectListModelEdits::topLevelInEitherFormReadsAlike_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<LibraryReader>("reader");
    const QVector<QPair<const char *, LibraryReader>> readers = {
        {"project tree", LibraryReader::ProjectTree},
        {"quick access", LibraryReader::QuickAccess},
        {"context tree", LibraryReader::ContextTree},
        {"project picker", LibraryReader::ProjectPicker},
        {"context parent picker", LibraryReader::ContextParentPicker},
        {"sub-project list", LibraryReader::SubprojectList},
        {"sub-context list", LibraryReader::SubcontextList},
        {"template export", LibraryReader::TemplateExport},
        {"collapse all", LibraryReader::CollapseAll},
        {"moves to the top level", LibraryReader::MovesToTheTopLevel}};
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &reader : readers)
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(reader.first)))
                << engine << reader.second;
    }
}

// A top-level record may hold NULL (older rows, peers) or the empty text:
// every reader of the library makes the same of a library in either form
// or in both as of one whose records all hold the empty text.
void TstProjectListModelEdits::topLevelInEitherFormReadsAlike()
{
    QFETCH(QString, engine);
    QFETCH(LibraryReader, reader);
    // Builds a separate library for each form and reads it before the fixture goes out of scope,
    // so one reading cannot affect the next.
    const auto readIn = [&](TopLevelForm form) {
        TaskFixture fx(engine);
        addLibraryInForm(fx, form);
        return fx.errors.isEmpty() ? readLibrary(fx, reader) : fx.errors;
    };
    const QStringList oneForm = readIn(TopLevelForm::EmptyText);
    // Without this, a reader that returned nothing for every form would pass, since empty lists
    // compare equal.
    QVERIFY(!oneForm.isEmpty());
    QCOMPARE(readIn(TopLevelForm::Null), oneForm);
    QCOMPARE(readIn(TopLevelForm::Mixed), oneForm);
}

void TstProjectListModelEdits::topLevelWritesStoreTheEmptyText_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<TopLevelWrite>("write");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("logged");
    // "stored" is the record's parent after the write and "logged" the number of log lines for
    // that record. The NULL marker with 0 lines stands for a record that must be left as it was.
    const struct {
        const char *name;
        TopLevelWrite write;
        QString stored;
        int logged;
    } writes[] = {
        {"project by name", TopLevelWrite::ProjectByName, QString(""), 1},
        {"context by name", TopLevelWrite::ContextByName, QString(""), 1},
        {"lane by name", TopLevelWrite::LaneByName, QString(""), 1},
        {"project in the tree", TopLevelWrite::ProjectInTheTree, QString(""), 1},
        {"context in the picker", TopLevelWrite::ContextInThePicker, QString(""), 1},
        // Inserted, then given the task's values.
        {"project from a task", TopLevelWrite::ProjectFromATask, QString(""), 2},
        {"sub-project dropped on the group", TopLevelWrite::DropOnTheGroup, QString(""), 1},
        {"sub-project dropped on itself", TopLevelWrite::DropOnItself, QString(""), 1},
        {"parent of a top-level source", TopLevelWrite::ParentOfATopLevelSource, QString(""), 1},
        // Already at the top level in the other form: nothing to write or send.
        {"top-level project dropped on the group", TopLevelWrite::TopLevelDroppedOnTheGroup, kNull, 0},
        {"top-level project given a top-level parent", TopLevelWrite::TopLevelTakesATopLevelParent, kNull, 0}};
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &w : writes)
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(w.name)))
                << engine << w.write << w.stored << w.logged;
    }
}

// The library writes the top level as the empty text alone, and a record
// already at the top level, in either form, stays as it is.
void TstProjectListModelEdits::topLevelWritesStoreTheEmptyText()
{
    QFETCH(QString, engine);
    QFETCH(TopLevelWrite, write);
    QFETCH(QString, stored);
    QFETCH(int, logged);
    TaskFixture fx(engine);
    // In the mixed form A holds NULL and B the empty text. The cases below use A as the top-level
    // project to leave alone and B as the source whose parent is taken.
    addLibraryInForm(fx, TopLevelForm::Mixed);
    fx.addTask(QStringLiteral("U"), QStringLiteral("A"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
    const SyncLogMark log(fx.db);
    // Most writes touch a project; the cases for contexts and lanes switch the table, which steers
    // both the parent lookup and the log lines searched for.
    QString table = kProjects;
    QString uid;
    switch (write) {
    case TopLevelWrite::ProjectByName:
        uid = projects->appendProject(QStringLiteral("new"));
        break;
    case TopLevelWrite::ContextByName:
        table = kContexts;
        uid = projects->appendContext(QStringLiteral("new"));
        break;
    case TopLevelWrite::LaneByName:
        table = QStringLiteral("aikanbanstreams");
        uid = projects->appendSwimlane(QStringLiteral("new"), QString(), QStringLiteral("A"));
        break;
    case TopLevelWrite::ProjectInTheTree:
        uid = projects->appendRowAsChildReturningUID(QModelIndex(), QStringLiteral("new"), QStringLiteral("P"), 0);
        break;
    case TopLevelWrite::ContextInThePicker:
        table = kContexts;
        uid = ContextModel(fx.db, QStringLiteral("U"), QString()).appendContext(QStringLiteral("new"));
        break;
    case TopLevelWrite::ProjectFromATask:
        // The task lies in project A, but the project made from it is expected at the top level
        // and not below A.
        uid = modelOf(listOf(QStringLiteral("A")), fx.db)->convertUIDToProject(QStringLiteral("U"));
        break;
    case TopLevelWrite::DropOnTheGroup:
        uid = QStringLiteral("A1");
        QVERIFY(projects->moveAIProjectUIDToAIProjectUID(InternalProjects, uid));
        break;
    case TopLevelWrite::DropOnItself:
        // A1 starts below A, so this move has a real change to write; the same goes for the other
        // cases that use A1.
        uid = QStringLiteral("A1");
        QVERIFY(projects->moveAIProjectUIDToAIProjectUID(uid, uid));
        break;
    case TopLevelWrite::ParentOfATopLevelSource:
        uid = QStringLiteral("A1");
        QVERIFY(projects->transferAIProjectSuperUID(uid, QStringLiteral("B")));
        break;
    case TopLevelWrite::TopLevelDroppedOnTheGroup:
        uid = QStringLiteral("A");
        QVERIFY(projects->moveAIProjectUIDToAIProjectUID(InternalProjects, uid));
        break;
    case TopLevelWrite::TopLevelTakesATopLevelParent:
        uid = QStringLiteral("A");
        // A holds NULL and B the empty text, so comparing the raw values would see a change. The
        // two have to count as the same parent: the call succeeds, A keeps its NULL, and nothing
        // is logged.
        QVERIFY(projects->transferAIProjectSuperUID(uid, QStringLiteral("B")));
        break;
    }

    // Catches a creation that failed and returned no uid, before the empty uid is used in the
    // lookups below.
    QVERIFY(!uid.isEmpty());
    QCOMPARE(valueOf(fx.db, table, QStringLiteral("super_uid"), uid), stored);
    const QStringList written = {QStringLiteral("INSERT %1 %2").arg(table, uid),
                                 QStringLiteral("UPDATE %1 %2").arg(table, uid)};
    const QStringList added = log.added();
    // Counts only lines for this table and uid, since a write may log other records too, such as
    // the task turned into a project. That case expects 2, one INSERT and one UPDATE of the new
    // project.
    QCOMPARE(int(std::count_if(added.cbegin(), added.cend(),
                               [&written](const QString &row) { return written.contains(row); })),
             logged);
}

// Supplies main() with an application object and runs the slots. The include after it is needed
// because a class with Q_OBJECT is declared in a .cpp file, so its moc output has to be compiled
// in here.
QTEST_MAIN(TstProjectListModelEdits)
#include "tst_projectlistmodel_edits.moc"
