// Moving dragged tasks in the tree and into projects, read-only shared
// projects and the mail of a task.

#include "tests/data/actionmodelfixture.h"
#include "tests/support/urlrecorder.h"

#include "integration/kdintegrationservices.h"
#include "platform/scripteddialogservice.h"

#include <QUrlQuery>

namespace {

// Drives KDHelper's move, read-only and mail calls against a database and checks what is stored
// afterwards. Each test builds its own TaskFixture for one engine, wraps a list in a model and
// calls KDHelper; the move tests then read placements, fields, the change log or the manual order
// back with SQL, so a model that merely looks right is not enough. Task rows have to be in place
// before modelOf() runs, because drop targets are looked up in that model. Dialogs go to a
// scripted service that is renewed for every run, which lets the read-only tests count messages.
const QString X = QStringLiteral("X");
const QString Y = QStringLiteral("Y");
const QString J = QStringLiteral("J");

// Held as int because the segment columns of the data tables are declared as int, and Qt Test
// checks the type of each streamed value against its column. Below makes the dropped task a child
// of the target; the other three make it a sibling, under the target's own parent.
const int OnTop = ActionModel::DroppedOnNodeSegmentOnTop;
const int Above = ActionModel::DroppedOnNodeSegmentAbove;
const int Below = ActionModel::DroppedOnNodeSegmentBelow;
const int Other = ActionModel::DroppedOnNodeSegmentOther;

// X: A > A1 > A2. Y: T, B, C, D. J: a project joined from another owner
// that this user may only read.
void addTrees(TaskFixture &fx)
{
    fx.addProject(X, QStringLiteral("Garden"));
    fx.addProject(Y, QStringLiteral("House"));
    fx.addJoinedProject(J);
    fx.addTask(QStringLiteral("A"), X);
    // super_uid is the parent link. Two levels are built so that a move of A has to take A1 along
    // and, through A1, also A2, which does not name A itself.
    fx.addTask(QStringLiteral("A1"), X, {{QStringLiteral("super_uid"), QStringLiteral("A")}});
    fx.addTask(QStringLiteral("A2"), X, {{QStringLiteral("super_uid"), QStringLiteral("A1")}});
    for (const char *uid : {"T", "B", "C", "D"})
        fx.addTask(QString::fromLatin1(uid), Y);
    fx.addTask(QStringLiteral("S"), J);
}

// "uid parent project" of every task, by uid.
QStringList placements(const TaskFixture &fx)
{
    QStringList rows;
    QSqlQuery query(fx.db);
    // Coalesce turns a null parent into an empty text, so a top-level task shows two blanks in a
    // row: "A  Y" is A at the top of Y, while "A1 A Y" is A1 under A. The expected strings in the
    // tests depend on that spacing.
    query.exec(QStringLiteral("select uid, coalesce(super_uid, ''), aiprojects_uid from aiitems order by uid"));
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()}.join(
            QLatin1Char(' '));
    return rows;
}

// Change-log rows of tasks in the order they were written, such as "UPDATE A". Entries for other
// tables are left out. The tests that expect an empty list right after addTrees() also rely on the
// fixture's own inserts leaving no task rows here.
QStringList taskLog(const TaskFixture &fx)
{
    QStringList rows;
    QSqlQuery query(fx.db);
    query.exec(QStringLiteral("select changetype, uid from aisynclog where tablename='aiitems' order by id"));
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    return rows;
}

// Items of the stored manual order of a list, by position.
QStringList storedOrder(const TaskFixture &fx, const QString &list)
{
    QStringList rows;
    QSqlQuery query(fx.db);
    // There is no filter on the parent, so the result is one plain sequence only while the list
    // has a single group of siblings. parentsBySegment() needs the order under one parent and runs
    // its own query for that.
    query.prepare(QStringLiteral("select itemuid from aiitemsorting where aiprojects_uid=? order by sorting"));
    query.addBindValue(list);
    query.exec();
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

} // namespace

class TstKDHelperMoves : public QObject
{
    Q_OBJECT

private:
    // The service installed by the latest init(). It is good for one run only, so nothing taken
    // from it should be kept across test functions or data rows.
    ScriptedDialogService *m_dialogs = nullptr;

private slots:
    void initTestCase() { KDIntegrationServices::install(); }
    // Qt Test calls this before every data row, not just once per function, so shownMessages
    // starts empty for each engine and a message of one run is not counted in the next.
    void init()
    {
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
    }
    // Runs after the test function has returned. Its model and fixture are locals and already
    // destroyed by then, so they no longer use the connections closed here.
    void cleanup() { TestDatabase::closeAll(); }

    void movingOntoTaskOfOtherProjectTakesSubtasksAlong_data() { addEngineRows(); }
    void movingOntoTaskOfOtherProjectTakesSubtasksAlong();
    void failedMoveUndoesTheWholeDrop_data() { addEngineRows(); }
    void failedMoveUndoesTheWholeDrop();
    void largeDropMovesEveryTaskOnce_data() { addEngineRows(); }
    void largeDropMovesEveryTaskOnce();
    void movesThatWouldMakeParentLoopsChangeNothing_data();
    void movesThatWouldMakeParentLoopsChangeNothing();
    void movesEndOnParentLoopsFromOutside_data() { addEngineRows(); }
    void movesEndOnParentLoopsFromOutside();
    void dropAboveFirstRewritesManualOrder_data() { addEngineRows(); }
    void dropAboveFirstRewritesManualOrder();
    void parentsBySegment_data();
    void parentsBySegment();
    void dropOnEmptySpace_data() { addEngineRows(); }
    void dropOnEmptySpace();
    void rowUnderSectionHeaderMeansTopLevel_data() { addEngineRows(); }
    void rowUnderSectionHeaderMeansTopLevel();
    void readOnlyProjectsRefuseMoves_data() { addEngineRows(); }
    void readOnlyProjectsRefuseMoves();
    void readOnlyState_data();
    void readOnlyState();
    void moveToProjectCopiesJoinedMarker_data() { addEngineRows(); }
    void moveToProjectCopiesJoinedMarker();
    void mailLinkCarriesNameAndNote_data() { addEngineRows(); }
    void mailLinkCarriesNameAndNote();
};

// The tasks of one drop move together: one refused change-log row leaves
// all of them where they were, and the drop reports the failure.
void TstKDHelperMoves::failedMoveUndoesTheWholeDrop()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = modelOf(listOf(Y), fx.db);
    const QStringList before = placements(fx);
    // A1 is not in the dropped list; it moves only because A does. Refusing its log row makes the
    // drop fail in the middle: B comes before A, so a move that stored each task on its own would
    // leave B under T.
    QVERIFY(fx.refuseInserts(QStringLiteral("aisynclog"), QStringLiteral("new.uid = 'A1'")));

    QVERIFY(!KDHelper::moveUIDListToIndex({QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")},
                                          model->indexForUID(QStringLiteral("T")), Below, model.get()));

    QCOMPARE(placements(fx), before);
    // The log has to be undone together with the tasks, or it would report changes that did not
    // last.
    QCOMPARE(taskLog(fx), QStringList());
}

// More tasks than one statement takes, from two projects, some already in
// the target: each lands once, logged once, and the subtasks of the
// tasks from elsewhere follow them.
void TstKDHelperMoves::largeDropMovesEveryTaskOnce()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    QStringList dropped{QStringLiteral("A")};
    // Odd numbers start under A and even ones at the top; multiples of 3 start in Y and the rest
    // in X. M001 is thus under A in X, M002 at the top of X, M003 under A in Y and M006 at the top
    // of Y, so one drop meets all four cases.
    for (int i = 0; i < 900; ++i) {
        const QString uid = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
        if (i % 2)
            fx.addTask(uid, i % 3 == 0 ? Y : X, {{QStringLiteral("super_uid"), QStringLiteral("A")}});
        else
            fx.addTask(uid, i % 3 == 0 ? Y : X);
        dropped << uid;
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = modelOf(listOf(Y), fx.db);
    dropped << dropped.mid(1, 5); // dragged twice

    // An invalid index stands for empty space, which makes the top level of the listed project Y
    // the target. The list has 906 entries: A, the 900 new tasks, and M000 to M004 a second time.
    QVERIFY(KDHelper::moveUIDListToIndex(dropped, QModelIndex(), Below, model.get()));

    QStringList expected;
    // Rows of dropped tasks are rewritten to "uid  Y"; the blank in "A " keeps A1 and A2 out of
    // that. Other rows are copied as found, which is why A1 and A2 get checks of their own below.
    for (const QString &row : placements(fx)) {
        if (row.startsWith(QLatin1Char('M')) || row.startsWith(QLatin1String("A ")))
            expected << row.section(QLatin1Char(' '), 0, 0) + QStringLiteral("  Y");
        else
            expected << row;
    }
    QCOMPARE(placements(fx), expected);
    QVERIFY(placements(fx).contains(QStringLiteral("A1 A Y")));
    QVERIFY(placements(fx).contains(QStringLiteral("A2 A1 Y")));
    // One row for A, two for its subtasks and 900 for the M tasks, less the 150 multiples of 6
    // from 0 to 894 that need no change: 753 rows.
    QStringList log = taskLog(fx);
    // M000, M006 ... stood at the top of Y already.
    QCOMPARE(log.size(), 1 + 2 + 900 - 150);
    // The size alone could hide one task logged twice and another one missed. The same size
    // without duplicates means 753 different entries.
    log.removeDuplicates();
    QCOMPARE(log.size(), 1 + 2 + 900 - 150);
}

// Dropped below T, A gets T as its parent and T's project as its own. A1 and A2 keep their parents
// and change only the project, since staying in X would cut them off from A. The log names the
// dragged task first and then its subtasks downwards.
void TstKDHelperMoves::movingOntoTaskOfOtherProjectTakesSubtasksAlong()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = modelOf(listOf(Y), fx.db);

    QVERIFY(KDHelper::moveUIDListToIndex({QStringLiteral("A")}, model->indexForUID(QStringLiteral("T")), Below,
                                         model.get()));

    const QStringList after = placements(fx);
    QVERIFY(after.contains(QStringLiteral("A T Y")));
    QVERIFY(after.contains(QStringLiteral("A1 A Y")));
    QVERIFY(after.contains(QStringLiteral("A2 A1 Y")));
    QCOMPARE(taskLog(fx), (QStringList{"UPDATE A", "UPDATE A1", "UPDATE A2"}));
    // The list is not in manual order.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitemsorting")), 0);
}

// The dragged task is A in each row. Below makes A a child of the target, the other segments give
// A the target's parent. On top of A1 therefore means under A itself, and on top of A2 means under
// A1; both would close a loop.
void TstKDHelperMoves::movesThatWouldMakeParentLoopsChangeNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("segment");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " below itself").constData()) << engine << QStringLiteral("A") << Below;
        QTest::newRow((e + " below its child").constData()) << engine << QStringLiteral("A1") << Below;
        QTest::newRow((e + " on top of its child").constData()) << engine << QStringLiteral("A1") << OnTop;
        QTest::newRow((e + " above its child").constData()) << engine << QStringLiteral("A1") << Above;
        QTest::newRow((e + " beside its child").constData()) << engine << QStringLiteral("A1") << Other;
        QTest::newRow((e + " below its grandchild").constData()) << engine << QStringLiteral("A2") << Below;
        QTest::newRow((e + " on top of its grandchild").constData()) << engine << QStringLiteral("A2") << OnTop;
    }
}

void TstKDHelperMoves::movesThatWouldMakeParentLoopsChangeNothing()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    QFETCH(int, segment);
    TaskFixture fx(engine);
    addTrees(fx);
    // The list is in manual order so that a drop that went through would also store positions. The
    // empty order at the end then shows that a refused drop writes none.
    auto model = modelOf(manuallySorted(X), fx.db);
    const QStringList before = placements(fx);

    // A drop that would make a loop counts as handled, not as an error: the call returns true,
    // unlike the failed write in failedMoveUndoesTheWholeDrop().
    QVERIFY(KDHelper::moveUIDListToIndex({QStringLiteral("A")}, model->indexForUID(target), segment, model.get()));

    QCOMPARE(placements(fx), before);
    QCOMPARE(taskLog(fx), QStringList());
    QCOMPARE(storedOrder(fx, X), QStringList());
}

void TstKDHelperMoves::movesEndOnParentLoopsFromOutside()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    // A loop of parent links that arrived from sync; the list shows neither.
    fx.addTask(QStringLiteral("L1"), Y, {{QStringLiteral("super_uid"), QStringLiteral("L2")}});
    // L1 names L2 as its parent and L2 names L1. Following the links up from L3 gives L1, L2, L1
    // and so on, so a walk that waits for an empty parent would not end.
    fx.addTask(QStringLiteral("L2"), Y, {{QStringLiteral("super_uid"), QStringLiteral("L1")}});
    fx.addTask(QStringLiteral("L3"), Y, {{QStringLiteral("super_uid"), QStringLiteral("L1")}});
    auto model = modelOf(listOf(Y), fx.db);
    QModelIndex target = model->indexForUID(QStringLiteral("T"));
    QVERIFY(KDHelper::moveUIDListToIndex({QStringLiteral("L3")}, target, Below, model.get()));
    QCOMPARE(fx.taskField(QStringLiteral("L3"), QStringLiteral("super_uid")).toString(), QStringLiteral("T"));

    // T under L3 would put it into the loop's reach, but not into a loop.
    QVERIFY(!KDHelper::isTaskOrAncestorOf(model.get(), QStringLiteral("T"), QStringLiteral("L1")));
    // The walk starts at the last uid and looks for the one before it. From L1 it meets L2 at once
    // and answers true; looking for T it goes round the loop and has to give up with false.
    QVERIFY(KDHelper::isTaskOrAncestorOf(model.get(), QStringLiteral("L2"), QStringLiteral("L1")));
}

void TstKDHelperMoves::dropAboveFirstRewritesManualOrder()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(Y, QStringLiteral("House"));
    int position = 0;
    // B, C and D get the stored positions 0, 1 and 2, with the project uid and no parent, which is
    // the group of Y's top-level tasks.
    for (const char *uid : {"B", "C", "D"}) {
        fx.addTask(QString::fromLatin1(uid), Y);
        fx.insert(QStringLiteral("aiitemsorting"),
                  {{QStringLiteral("uid"), QStringLiteral("order-") + QLatin1String(uid)},
                   {QStringLiteral("AITYPE"), QStringLiteral("P")},
                   {QStringLiteral("aiprojects_uid"), Y},
                   {QStringLiteral("super_uid"), QString()},
                   {QStringLiteral("itemuid"), QString::fromLatin1(uid)},
                   {QStringLiteral("sorting"), position++}});
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = modelOf(manuallySorted(Y), fx.db);
    // Makes sure the model follows the stored positions before the drop. Otherwise "above B" would
    // not mean the first place.
    QCOMPARE(uidsOf(*model).mid(0, 3), (QStringList{"B", "C", "D"}));

    QVERIFY(KDHelper::moveUIDListToIndex({QStringLiteral("D")}, model->indexForUID(QStringLiteral("B")), Above,
                                         model.get()));

    QCOMPARE(storedOrder(fx, Y), (QStringList{"D", "B", "C"}));
    // D goes from last to first, so all three positions change. A model built anew from the
    // database is compared as well, because the old one could show the new order without it having
    // been saved.
    QCOMPARE(uidsOf(*modelOf(manuallySorted(Y), fx.db)).mid(0, 3), (QStringList{"D", "B", "C"}));
}

// On top, above and outside the row all put A beside C under B: above stores A, C and the other
// two store C, A. Below puts A under C, where it is the only child.
void TstKDHelperMoves::parentsBySegment_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("order");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        // The target C sits under B in the manually sorted list of Y.
        QTest::newRow((e + " on top").constData())
            << engine << OnTop << QStringLiteral("B") << QStringList{"C", "A"};
        QTest::newRow((e + " above").constData())
            << engine << Above << QStringLiteral("B") << QStringList{"A", "C"};
        QTest::newRow((e + " below").constData()) << engine << Below << QStringLiteral("C") << QStringList{"A"};
        QTest::newRow((e + " outside the row").constData())
            << engine << Other << QStringLiteral("B") << QStringList{"C", "A"};
    }
}

void TstKDHelperMoves::parentsBySegment()
{
    QFETCH(QString, engine);
    QFETCH(int, segment);
    QFETCH(QString, parent);
    QFETCH(QStringList, order);
    TaskFixture fx(engine);
    addTrees(fx);
    // This has to happen before the model is built: the drop can take B as the new parent only if
    // the model knows C as a child of B.
    TestDatabase::run(fx.db, QStringLiteral("update aiitems set super_uid='B' where uid='C'"));
    auto model = modelOf(manuallySorted(Y), fx.db);

    KDHelper::moveUIDListToIndex({QStringLiteral("A")}, model->indexForUID(QStringLiteral("C")), segment,
                                 model.get());

    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("super_uid")).toString(), parent);
    // A2 sits two levels below the dragged task, so its project tells whether the whole subtree
    // came along.
    QCOMPARE(fx.taskField(QStringLiteral("A2"), QStringLiteral("aiprojects_uid")).toString(), Y);
    QSqlQuery query(fx.db);
    // Reads the order within the expected parent: B for the three sibling cases, C for the drop
    // below.
    query.prepare(QStringLiteral("select itemuid from aiitemsorting where aitype='P' and aiprojects_uid=? "
                                 "and super_uid=? order by sorting"));
    query.addBindValue(Y);
    query.addBindValue(parent);
    QVERIFY(query.exec());
    QStringList stored;
    while (query.next())
        stored << query.value(0).toString();
    QCOMPARE(stored, order);
}

void TstKDHelperMoves::dropOnEmptySpace()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    fx.addContext(QStringLiteral("K"), QStringLiteral("Phone"));
    TestDatabase::run(fx.db, QStringLiteral("update aiitems set super_uid='C' where uid='D'"));

    // In a project list the tasks become top-level tasks of that project.
    auto projectList = modelOf(listOf(Y), fx.db);
    // A1 leaves both A and X. A2 is not dragged; it keeps A1 as its parent and follows it into Y.
    KDHelper::moveUIDListToIndex({QStringLiteral("A1")}, QModelIndex(), Below, projectList.get());
    QVERIFY(placements(fx).contains(QStringLiteral("A1  Y")));
    QVERIFY(placements(fx).contains(QStringLiteral("A2 A1 Y")));

    // A context is no project: the task only leaves its parent.
    auto contextList = modelOf(listOf(QStringLiteral("K"), ListKind::Context), fx.db);
    // D starts under C and ends at the top of Y. Taking the uid of the context for a project would
    // move D out of Y, and the row checked next would be missing.
    KDHelper::moveUIDListToIndex({QStringLiteral("D")}, QModelIndex(), Below, contextList.get());
    QVERIFY(placements(fx).contains(QStringLiteral("D  Y")));
}

void TstKDHelperMoves::rowUnderSectionHeaderMeansTopLevel()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    // The last argument places Ysub under Y, so the list of Y also shows U, in a section of its
    // own.
    fx.addProject(QStringLiteral("Ysub"), QStringLiteral("Shed"), Y);
    fx.addTask(QStringLiteral("U"), QStringLiteral("Ysub"));
    auto model = modelOf(listOf(Y), fx.db);
    const QModelIndex target = model->indexForUID(QStringLiteral("U"));
    QVERIFY(target.isValid());
    // Guards the premise of the test: the row above U is a header and not a task. A drop on top
    // takes the target's parent as the new parent, and the header's marker must not end up in
    // super_uid.
    QCOMPARE(target.parent().sibling(target.parent().row(), ActionModel::UIDColumn).data().toString(),
             SpecialLists::InternalSectionHeader);

    KDHelper::moveUIDListToIndex({QStringLiteral("A")}, target, OnTop, model.get());

    // A gets the project of the row it was dropped on, Ysub, and not Y, the project of the list.
    QVERIFY(placements(fx).contains(QStringLiteral("A  Ysub")));
    QVERIFY(placements(fx).contains(QStringLiteral("A1 A Ysub")));
}

void TstKDHelperMoves::readOnlyProjectsRefuseMoves()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    auto model = modelOf(listOf(Y), fx.db);
    const QStringList before = placements(fx);

    // Out of the read-only project, shown in a list the user may change.
    KDHelper::moveUIDListToIndex({QStringLiteral("S")}, model->indexForUID(QStringLiteral("T")), Below,
                                 model.get());
    // Into it, whatever list is on screen.
    QCOMPARE(KDHelper::moveUIDListToProject({QStringLiteral("B")}, J, model.get(), false), QStringList());
    // This time the list on screen is itself the read-only project, and C comes from a project the
    // user may change.
    auto shared = modelOf(listOf(J, ListKind::SharedProject), fx.db);
    KDHelper::moveUIDListToIndex({QStringLiteral("C")}, shared->indexForUID(QStringLiteral("S")), OnTop,
                                 shared.get());

    QCOMPARE(placements(fx), before);
    QCOMPARE(taskLog(fx), QStringList());
    // One message for each refused call: S dragged out of J, B sent into J by uid, and C dropped
    // into J.
    QCOMPARE(m_dialogs->shownMessages.size(), 3);
    for (const MessageDialogRequest &shown : qAsConst(m_dialogs->shownMessages)) {
        QCOMPARE(shown.windowTitle, QStringLiteral("Read Only Access"));
        QVERIFY(shown.informativeText.startsWith(QStringLiteral("This is a Shared Project.")));
        QCOMPARE(shown.confirmButton, QStringLiteral("Close"));
    }

    // A list mixing both moves the task it may.
    m_dialogs->shownMessages.clear();
    KDHelper::moveUIDListToIndex({QStringLiteral("S"), QStringLiteral("B")}, model->indexForUID(QStringLiteral("T")),
                                 Below, model.get());
    // S keeps its empty parent while B goes under T. The refusal of one task does not stop the
    // other, and it is still reported once.
    QCOMPARE(fx.taskField(QStringLiteral("S"), QStringLiteral("super_uid")).toString(), QString());
    QCOMPARE(fx.taskField(QStringLiteral("B"), QStringLiteral("super_uid")).toString(), QStringLiteral("T"));
    QCOMPARE(m_dialogs->shownMessages.size(), 1);
}

void TstKDHelperMoves::readOnlyState_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVariant>("informOnProgress");
    QTest::addColumn<QVariant>("publishFlag");
    QTest::addColumn<bool>("readOnly");
    // A typed null stands for a column without a value. Read-only takes both a value in
    // informonprogress and a publish flag of 0 or no value; with informonprogress null the project
    // is the user's own and stays writable even with flag 0.
    const QVariant null(QVariant::String);
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " joined, publish 0").constData()) << engine << QVariant("owner") << QVariant("0") << true;
        QTest::newRow((e + " joined, publish empty").constData()) << engine << QVariant("owner") << null << true;
        QTest::newRow((e + " joined, publish 1").constData()) << engine << QVariant("owner") << QVariant("1") << false;
        QTest::newRow((e + " own project").constData()) << engine << null << QVariant("0") << false;
    }
}

void TstKDHelperMoves::readOnlyState()
{
    QFETCH(QString, engine);
    QFETCH(QVariant, informOnProgress);
    QFETCH(QVariant, publishFlag);
    QFETCH(bool, readOnly);
    TaskFixture fx(engine);
    fx.insert(QStringLiteral("aiprojects"), {{QStringLiteral("uid"), QStringLiteral("R")},
                                             {QStringLiteral("informonprogress"), informOnProgress},
                                             {QStringLiteral("publish_flag"), publishFlag}});
    auto model = modelOf(listOf(QStringLiteral("R")), fx.db);

    QCOMPARE(KDHelper::isProjectReadOnly(model.get(), false, QStringLiteral("R")), readOnly);
    QVERIFY(m_dialogs->shownMessages.isEmpty());
    // The second argument decides only whether a message appears; the answer is the same as in the
    // silent call above.
    QCOMPARE(KDHelper::isProjectReadOnly(model.get(), true, QStringLiteral("R")), readOnly);
    QCOMPARE(m_dialogs->shownMessages.size(), readOnly ? 1 : 0);
    // Neither the inbox nor an unknown uid counts as read-only, so a project that cannot be found
    // does not block a move.
    QVERIFY(!KDHelper::isProjectReadOnly(model.get(), true, SpecialLists::GlobalInbox));
    QVERIFY(!KDHelper::isProjectReadOnly(model.get(), true, QStringLiteral("no such project")));
}

void TstKDHelperMoves::moveToProjectCopiesJoinedMarker()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTrees(fx);
    // A value in informonprogress with publish flag 1 makes a joined project that may be changed.
    // The move is accepted, and the marker can then be looked for on the tasks.
    fx.insert(QStringLiteral("aiprojects"), {{QStringLiteral("uid"), QStringLiteral("M")},
                                             {QStringLiteral("informonprogress"), QStringLiteral("manager")},
                                             {QStringLiteral("publish_flag"), QStringLiteral("1")}});
    auto model = modelOf(listOf(X), fx.db);

    const QStringList moved = KDHelper::moveUIDListToProject({QStringLiteral("A1"), QStringLiteral("T")},
                                                             QStringLiteral("M"), model.get(), true);

    // The result names all moved tasks, also those not asked for: A2 comes right after its parent
    // A1.
    QCOMPARE(moved, (QStringList{"A1", "A2", "T"}));
    for (const QString &uid : moved) {
        QCOMPARE(fx.taskField(uid, QStringLiteral("aiprojects_uid")).toString(), QStringLiteral("M"));
        QCOMPARE(fx.taskField(uid, QStringLiteral("informonprogress")).toString(), QStringLiteral("manager"));
    }
    // A stays in X, so A1 cannot keep it as a parent in another project and becomes top-level. A2
    // keeps A1 because both moved.
    QCOMPARE(fx.taskField(QStringLiteral("A1"), QStringLiteral("super_uid")).toString(), QString());
    QCOMPARE(fx.taskField(QStringLiteral("A2"), QStringLiteral("super_uid")).toString(), QStringLiteral("A1"));
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("aiprojects_uid")).toString(), X);
}

void TstKDHelperMoves::mailLinkCarriesNameAndNote()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(X, QStringLiteral("Garden"));
    // These characters have a meaning in a link: "&" and "=" divide the query, "#" ends it and "%"
    // starts an escape. Left as they are, they would cut or change the subject.
    const QString name = QStringLiteral("Call Bob & Anna? #1 = 100% über");
    const QString note = QStringLiteral("Ask about\nthe fence+gate");
    fx.addTask(QStringLiteral("A"), X, {{QStringLiteral("name"), name}, {QStringLiteral("comment"), note}});
    auto model = modelOf(listOf(X), fx.db);
    UrlRecorder mail(QStringLiteral("mailto"));

    // An invalid index must open nothing. The single entry expected in the recorder covers both
    // calls.
    KDHelper::sendItemByEmail(QModelIndex());
    KDHelper::sendItemByEmail(model->indexForUID(QStringLiteral("A")));

    QCOMPARE(mail.opened.size(), 1);
    const QUrl url = mail.opened.first();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // An empty path means a mail without a recipient, which is left for the user to fill in.
    QCOMPARE(url.path(), QString());
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), name);
    // The line break of the note arrives as CR LF, the form that mail bodies use, and the closing
    // text follows after three more of them.
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QStringLiteral("Ask about\r\nthe fence+gate\r\n\r\n\r\nTask generated by Kandrovell\r\nGet it from ")
                 + QStringLiteral("https://www.kandrovell.example/"));
    // RFC 6068: "&", "=", "#", "+" and blanks of the texts are escaped.
    QStringList keys;
    for (const auto &item : query.queryItems())
        keys << item.first;
    // An unescaped "&" in the name would show up here as an additional key.
    QCOMPARE(keys, (QStringList{"subject", "body"}));
    // QUrlQuery does not read "+" as a blank, so the comparisons above would not notice a bare
    // one, although programs that decode links like web forms would turn it into a blank.
    QVERIFY(!url.query(QUrl::FullyEncoded).contains(QLatin1Char('+')));
}

// The test class is declared in this source file, so the moc output has to be included after it
// for its signals and slots to be linked.
QTEST_MAIN(TstKDHelperMoves)
#include "tst_kdhelper_moves.moc"
