// Parents and children of tasks, the filter bar's counts, notes as HTML and
// reminder events.

#include "tests/data/actionmodelfixture.h"

namespace {

// The project uid the tasks below are filed under. The tests also pass it to listOf, and
// reparenting checks that a task keeps it when no new project is given.
const QString P = QStringLiteral("P");
const QVariant none = QVariant(QVariant::String);

// A > B > C, A > D (completed), E on its own.
void addChain(TaskFixture &fx)
{
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("A"), P);
    // The super_uid column holds the uid of the parent, which is all that makes the tree. C names
    // B and B names A, so C reaches A in two steps.
    fx.addTask(QStringLiteral("B"), P, {{QStringLiteral("super_uid"), QStringLiteral("A")}});
    fx.addTask(QStringLiteral("C"), P, {{QStringLiteral("super_uid"), QStringLiteral("B")}});
    // D is the one completed task in the tree. It lets the tests tell a lookup that skips
    // completed tasks from one that lists them.
    fx.addTask(QStringLiteral("D"), P,
               {{QStringLiteral("super_uid"), QStringLiteral("A")},
                {QStringLiteral("completed_dt"), QStringLiteral("2024-01-01 10:00:00 +0000")}});
    fx.addTask(QStringLiteral("E"), P);
}

} // namespace

// Each test runs once per database engine and starts from an empty fixture: it writes rows, builds
// a model on the same database, then asks the model about single uids. The expected answers follow
// from the stored super_uid, date and comment values, so a change to addChain changes several
// tests at once.
class TstActionModelHierarchy : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, so databases opened for one engine do not stay open
    // into the next row.
    void cleanup() { TestDatabase::closeAll(); }

    void subtasksAndParents_data() { addEngineRows(); }
    void subtasksAndParents();
    void dropGuard_data();
    void dropGuard();
    void dropGuardEndsOnLoops_data() { addEngineRows(); }
    void dropGuardEndsOnLoops();
    void reparenting_data() { addEngineRows(); }
    void reparenting();
    void counts_data() { addEngineRows(); }
    void counts();
    void notesAndEvents_data() { addEngineRows(); }
    void notesAndEvents();
    void projectNamesReadTogether_data() { addEngineRows(); }
    void projectNamesReadTogether();
};

void TstActionModelHierarchy::subtasksAndParents()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addChain(fx);
    auto model = modelOf(listOf(P), fx.db);

    // The list is depth first, so C follows its parent B and comes before A's second child D.
    // Completed D is included, and QCOMPARE checks the order as well as the contents.
    QCOMPARE(model->getSubtasksUIDListForTaskUID(QStringLiteral("A"), QString()),
             (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    QVERIFY(model->hasSubtasks(QStringLiteral("A")));
    QVERIFY(!model->hasSubtasks(QStringLiteral("E")));
    QVERIFY(model->hasOpenSubtasks(QStringLiteral("A")));
    QVERIFY(!model->hasOpenSubtasks(QStringLiteral("C")));
    // B's parent A has no completion date and the answer is still true, so closed does not mean
    // completed here. A has no parent at all, hence false.
    QVERIFY(model->hasClosedSupertasks(QStringLiteral("B")));
    QVERIFY(!model->hasClosedSupertasks(QStringLiteral("A")));
    QVERIFY(model->hasUndeletedSubtasks(QStringLiteral("A")));
    // Both direct children of A are marked as deleted. hasSubtasks goes on counting them while
    // hasUndeletedSubtasks does not, so callers have to choose between the two.
    QVERIFY(model->checkAndMarkAsDeleted(QStringLiteral("B")));
    QVERIFY(model->checkAndMarkAsDeleted(QStringLiteral("D")));
    QVERIFY(model->hasSubtasks(QStringLiteral("A")));
    QVERIFY(!model->hasUndeletedSubtasks(QStringLiteral("A")));
}

// An empty completeFirst leaves all tasks as addChain stored them; otherwise that task is
// completed before the question is asked. The expected value is true when dropped is the target
// itself or lies above it.
void TstActionModelHierarchy::dropGuard_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("completeFirst");
    QTest::addColumn<bool>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " itself").constData())
            << engine << QStringLiteral("E") << QStringLiteral("E") << QString() << true;
        // From C the parents are B and then A, so A is found above its grandchild. Dropping it
        // there would make a loop.
        QTest::newRow((e + " onto a grandchild").constData())
            << engine << QStringLiteral("A") << QStringLiteral("C") << QString() << true;
        QTest::newRow((e + " onto a parent").constData())
            << engine << QStringLiteral("C") << QStringLiteral("A") << QString() << false;
        QTest::newRow((e + " unrelated").constData())
            << engine << QStringLiteral("E") << QStringLiteral("C") << QString() << false;
        // The tree is the same as for the grandchild row, but B is completed first. The walk up
        // from C ends at B and never gets to A, which turns the answer to false.
        QTest::newRow((e + " walk stops at a completed task").constData())
            << engine << QStringLiteral("A") << QStringLiteral("C") << QStringLiteral("B") << false;
    }
}

void TstActionModelHierarchy::dropGuard()
{
    QFETCH(QString, engine);
    QFETCH(QString, dropped);
    QFETCH(QString, target);
    QFETCH(QString, completeFirst);
    QFETCH(bool, expected);
    TaskFixture fx(engine);
    addChain(fx);
    auto model = modelOf(listOf(P), fx.db);
    if (!completeFirst.isEmpty())
        QVERIFY(model->completeItem(completeFirst, QString()));

    QCOMPARE(model->isUIDSuperOfUID(dropped, target), expected);
}

// X and Y are each other's parent, so going up never comes to a task without one. Z is not in the
// loop either, so the walk has to notice the repetition to end.
void TstActionModelHierarchy::dropGuardEndsOnLoops()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("X"), P, {{QStringLiteral("super_uid"), QStringLiteral("Y")}});
    fx.addTask(QStringLiteral("Y"), P, {{QStringLiteral("super_uid"), QStringLiteral("X")}});
    auto model = modelOf(listOf(QStringLiteral("other")), fx.db);

    QVERIFY(!model->isUIDSuperOfUID(QStringLiteral("Z"), QStringLiteral("X")));
    // The walk down meets the same loop: Y's child is X again. X is not listed as its own subtask.
    QCOMPARE(model->getSubtasksUIDListForTaskUID(QStringLiteral("X"), QString()), QStringList{QStringLiteral("Y")});
}

void TstActionModelHierarchy::reparenting()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addChain(fx);
    // Project J carries a value in informonprogress, so the test can see whether a task moved into
    // J takes it over.
    fx.insert(
        QStringLiteral("aiprojects"),
        {{QStringLiteral("uid"), QStringLiteral("J")}, {QStringLiteral("informonprogress"), QStringLiteral("owner")}});
    auto model = modelOf(listOf(P), fx.db);

    // An empty parent lifts C to the top level, and an empty project leaves it in P.
    QVERIFY(model->setSuperUIDForUID(QString(), QStringLiteral("C"), QString(), true));
    QCOMPARE(model->getSuperUIDForUID(QStringLiteral("C")), QString());
    QCOMPARE(model->getProjectUIDForUID(QStringLiteral("C")), P);
    // This call changes parent and project together: C goes below E and into J.
    QVERIFY(model->setSuperUIDForUID(QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("J"), false));
    QCOMPARE(model->getProjectUIDForUID(QStringLiteral("C")), QStringLiteral("J"));
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where uid='C' "
                                     "and informonprogress='owner'")),
             1);
    // C has two log rows in all after the two moves. Fixture inserts that logged, or a move that
    // logged twice, would raise the number.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where uid='C'")), 2);
}

void TstActionModelHierarchy::counts()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    const QDateTime from(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime till = from.addDays(1);
    fx.addTask(QStringLiteral("at start"), P,
               {{QStringLiteral("end_dt"), stored(from)}, {QStringLiteral("duration"), 10}});
    fx.addTask(QStringLiteral("at end"), P,
               {{QStringLiteral("end_dt"), stored(till)}, {QStringLiteral("duration"), 30}});
    fx.addTask(QStringLiteral("done"), P,
               {{QStringLiteral("end_dt"), stored(from)},
                {QStringLiteral("duration"), 20},
                {QStringLiteral("completed_dt"), stored(from)}});
    auto model = modelOf(listOf(P), fx.db);

    // Two open tasks lie exactly on the two bounds and one is counted, so neighbouring days do not
    // both claim a task due at midnight. The completed task adds nothing.
    QCOMPARE(model->getItemCountForTimespan(QStringLiteral("end_dt"), from, till), 1);
    // A column name with SQL in it gives 0. Pasted into the statement as it is, its "or (1=1"
    // would match tasks outside the span.
    QCOMPARE(model->getItemCountForTimespan(QStringLiteral("end_dt) or (1=1"), from, till), 0);
    // Both bounds count, so neighbouring bars (1-10, 11-30) leave no gap.
    QCOMPARE(model->getItemCountForDuration(11, 30), 1);
    QCOMPARE(model->getItemCountForDuration(1, 10), 1);
    // Durations 10 and 30 sit on the bounds and both count. The completed task's 20 lies between
    // them and is left out, otherwise this would be 3.
    QCOMPARE(model->getItemCountForDuration(10, 30), 2);
}

void TstActionModelHierarchy::notesAndEvents()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    const QDateTime review(QDate(2024, 5, 1), QTime(9, 0));
    fx.addTask(
        QStringLiteral("plain"), P,
        {{QStringLiteral("comment"), QStringLiteral("a < b\nnext")}, {QStringLiteral("review_dt"), stored(review)}});
    fx.addTask(QStringLiteral("rich"), P,
               {{QStringLiteral("comment"), QStringLiteral("<p>Hi</p>")},
                {QStringLiteral("delegatedto"), QStringLiteral("1")}});
    auto model = modelOf(listOf(P), fx.db);

    // Plain text is escaped and its line break becomes a br element, whereas a comment that is
    // HTML already comes back unchanged.
    QCOMPARE(model->getItemHTMLCommentForUID(QStringLiteral("plain")), QStringLiteral("a &lt; b<br />next"));
    QCOMPARE(model->getItemHTMLCommentForUID(QStringLiteral("rich")), QStringLiteral("<p>Hi</p>"));
    QCOMPARE(model->getItemHTMLCommentForUID(QStringLiteral("none")), QString());
    const QList<ActionModel::NotificationEvent> events = model->getNotificationListForModel();
    QCOMPARE(events.size(), 2);
    for (const ActionModel::NotificationEvent &event : events) {
        QCOMPARE(event.projectName, QStringLiteral("Garden"));
        QVERIFY(!event.instanceDate.isValid());
        // The test looks at the uid instead of relying on the order of the events. The note of the
        // rich task arrives without its tags.
        if (event.uid == QLatin1String("plain"))
            QCOMPARE(event.reviewDate, review);
        else
            QCOMPARE(event.note, QStringLiteral("Hi"));
    }
    QCOMPARE(model->getProjectsUIDListForModel(), QStringList{P});
}

// One read gives every name the single look-up gives: stored projects, the
// fixed lists in both lengths, nothing for an unknown or empty uid.
void TstActionModelHierarchy::projectNamesReadTogether()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("Q"), QStringLiteral("House"));
    auto model = modelOf(listOf(P), fx.db);
    const QStringList uids{P, QStringLiteral("Q"), QStringLiteral("GLOBAL INBOX"),
                           QStringLiteral("INTERNAL REVIEW SOMEDAY"), QStringLiteral("missing"), QString()};
    for (bool shortText : {true, false}) {
        const QHash<QString, QString> names = model->getProjectNamesForProjectUIDs(uids, shortText);
        // QHash::value gives an empty string for a uid that is absent, so this comparison holds
        // for the unknown and the empty uid too. Only contains can show that no entry was made.
        for (const QString &uid : uids)
            QCOMPARE(names.value(uid), model->getProjectNameForProjectUID(uid, shortText));
        QCOMPARE(names.value(QStringLiteral("Q")), QStringLiteral("House"));
        QVERIFY(!names.value(QStringLiteral("GLOBAL INBOX")).isEmpty());
        QVERIFY(!names.contains(QStringLiteral("missing")));
    }
}

// The guiless main sets up a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstActionModelHierarchy)
#include "tst_actionmodel_hierarchy.moc"
