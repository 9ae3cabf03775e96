// Context links with their role letters, and progress entries.

#include "tests/data/actionmodelfixture.h"

namespace {

// Checks how an action model reads, adds and removes the links between contexts and tasks or
// projects, and how it records progress. Each test fills a fresh fixture for the engine of its
// data row, builds the model on the fixture's database, then compares what the model returns with
// the rows left in the tables and in aisynclog. Links have to be in place before the model is
// built where a test reads them through it. The link helpers write rows directly, so the state
// under test does not depend on the model's own add methods.
const QString P = QStringLiteral("P");
const QString T = QStringLiteral("T");

// The letter is a QVariant so that a caller can store SQL NULL as well as an empty string; both
// stand for a plain link without a role, and the tests need both forms.
void addLink(TaskFixture &fx, const QString &table, const QString &uid, const QString &owner, const QString &context,
             const QVariant &type, int deleted = 0)
{
    // The two link tables differ only in the column that names the owner. Any table other than
    // aiitemcontext gets projectuid.
    const QString ownerColumn
        = table == QLatin1String("aiitemcontext") ? QStringLiteral("itemuid") : QStringLiteral("projectuid");
    fx.insert(table,
              {{QStringLiteral("uid"), uid},
               {ownerColumn, owner},
               {QStringLiteral("contextuid"), context},
               {QStringLiteral("type"), type},
               {QStringLiteral("deleted_flag"), deleted}});
}

// Contexts named so that subject order differs from uid order.
void addContexts(TaskFixture &fx)
{
    // By uid the contexts run Zoe, Anna, Max, Bea; by subject Anna, Bea, Max, Zoe. A list sorted
    // by the wrong key therefore cannot match the expected text.
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addTask(T, P);
    fx.addContext(QStringLiteral("c1"), QStringLiteral("Zoe"));
    fx.addContext(QStringLiteral("c2"), QStringLiteral("Anna"));
    fx.addContext(QStringLiteral("c3"), QStringLiteral("Max"));
    fx.addContext(QStringLiteral("c4"), QStringLiteral("Bea"));
    fx.addContext(QStringLiteral("gone"), QStringLiteral("Gone"));
    // Flags the context itself, not a link, so a live link to it can show that lists also look at
    // the context's own flag.
    QSqlQuery(fx.db).exec(QStringLiteral("update aicontexts set deleted_flag=1 where uid='gone'"));
}

// Flattens entries into one comparable string of letter, colon and subject, joined by spaces.
// Fields 1 and 2 are read, so an entry needs at least three fields. A plain link has an empty
// letter and comes out as ":Bea".
QString entries(const QList<QStringList> &list)
{
    QStringList texts;
    for (const QStringList &entry : list)
        texts << entry.at(1) + QLatin1Char(':') + entry.at(2);
    return texts.join(QLatin1Char(' '));
}

// Reads the table directly, so the result does not rest on what the model holds in memory. A NULL
// deleted_flag counts as live, and the order by id lets callers compare with a fixed list.
QStringList liveLinks(const TaskFixture &fx, const QString &table)
{
    QStringList uids;
    QSqlQuery query(fx.db);
    query.exec(QStringLiteral("select uid from %1 where coalesce(deleted_flag, 0) = 0 order by id").arg(table));
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

} // namespace

class TstActionModelContexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, also when the row failed, so the next row does not
    // start with the previous one's databases open.
    void cleanup() { TestDatabase::closeAll(); }

    // Qt Test finds a data function by its name, the test's name plus _data, and runs the test
    // once per row. Rename both together, or QFETCH finds no engine.
    void roleLists_data() { addEngineRows(); }
    void roleLists();
    void modelContextsOverManyTasks_data() { addEngineRows(); }
    void modelContextsOverManyTasks();
    void removeLinks_data();
    void removeLinks();
    void assign_data() { addEngineRows(); }
    void assign();
    void progress_data() { addEngineRows(); }
    void progress();
};

void TstActionModelContexts::roleLists()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addContexts(fx);
    const QString items = QStringLiteral("aiitemcontext");
    const QString projects = QStringLiteral("aiprojectcontext");
    addLink(fx, items, QStringLiteral("l1"), T, QStringLiteral("c1"), QStringLiteral(""));
    addLink(fx, items, QStringLiteral("l2"), T, QStringLiteral("c2"), QStringLiteral("A"));
    addLink(fx, items, QStringLiteral("l3"), T, QStringLiteral("c3"), QStringLiteral("R"));
    addLink(fx, items, QStringLiteral("l4"), T, QStringLiteral("c4"), QStringLiteral("C"));
    addLink(fx, items, QStringLiteral("l5"), T, QStringLiteral("c2"), QStringLiteral("I"));
    // A plain link stored as NULL, next to l1 stored as an empty string: both must land in the
    // same group.
    addLink(fx, items, QStringLiteral("l6"), T, QStringLiteral("c4"), QVariant(QVariant::String));
    // A live link to a deleted context, followed by a deleted link to a live context. Neither may
    // appear in any list below.
    addLink(fx, items, QStringLiteral("l7"), T, QStringLiteral("gone"), QStringLiteral("R"));
    addLink(fx, items, QStringLiteral("l8"), T, QStringLiteral("c3"), QStringLiteral("C"), 1);
    addLink(fx, projects, QStringLiteral("p1"), P, QStringLiteral("c1"), QStringLiteral("O"));
    addLink(fx, projects, QStringLiteral("p2"), P, QStringLiteral("c2"), QStringLiteral("R"));
    // A failed insert would otherwise show up only as a missing entry in a later comparison, far
    // from its cause.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);

    // Letters run in descending order, R, I, C, A, then plain, and subjects ascend within a
    // letter. Bea (NULL) and Zoe (empty) are sorted together as one plain group.
    QCOMPARE(entries(model->getContextRACIUIDListForItemUID(T, QStringLiteral("ALL"))),
             QStringLiteral("R:Max I:Anna C:Bea A:Anna :Bea :Zoe"));
    // A null letter asks for the plain links alone, whereas "ALL" asks for plain and role links.
    QCOMPARE(entries(model->getContextRACIUIDListForItemUID(T, QString())), QStringLiteral(":Bea :Zoe"));
    QCOMPARE(entries(model->getContextRACIUIDListForItemUID(T, QStringLiteral("C"))), QStringLiteral("C:Bea"));
    // "ALL" leaves out the project's O link to Zoe; that link is returned only when O is asked for
    // by name, as the next check does.
    QCOMPARE(entries(model->getContextRACIUIDListForProjectUID(P, QStringLiteral("ALL"))), QStringLiteral("R:Anna"));
    QCOMPARE(entries(model->getContextRACIUIDListForProjectUID(P, QStringLiteral("O"))), QStringLiteral("O:Zoe"));
    // One uid per link, not per context, ordered by subject: Anna and Bea each hold two links and
    // so appear twice.
    QCOMPARE(model->getContextUIDListForItemUID(T, QStringLiteral("ALL")),
             (QStringList{QStringLiteral("c2"), QStringLiteral("c2"), QStringLiteral("c4"), QStringLiteral("c4"),
                          QStringLiteral("c3"), QStringLiteral("c1")}));
    // With false only contexts on plain links count: c1 through l1 and c4 through l6. The result
    // is sorted because its order is not part of this check.
    QStringList plain = model->getContextsUIDListForModel(false);
    plain.sort();
    QCOMPARE(plain, (QStringList{QStringLiteral("c1"), QStringLiteral("c4")}));
    // With true role links count too, and each context is listed once: six live links to live
    // contexts give four uids.
    QCOMPARE(model->getContextsUIDListForModel(true).size(), 4);
    // Read for many tasks at once, each task's entries are the same; a task
    // without any and an unknown uid are left out.
    const QHash<QString, QList<QStringList>> bulk
        = model->getContextRACIUIDListsForUIDs({T, QStringLiteral("none"), QStringLiteral("c1")});
    // "none" and "c1" are not task uids, so they must get no key at all rather than an empty list.
    QCOMPARE(bulk.keys(), QList<QString>{T});
    QCOMPARE(bulk.value(T), model->getContextRACIUIDListForItemUID(T, QStringLiteral("ALL")));
}

// More tasks than one statement asks for: contexts found in the first, a
// middle and the last batch of tasks, a deleted context, a deleted link, a
// role link, and a context only tasks of another list use.
void TstActionModelContexts::modelContextsOverManyTasks()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("other"), QStringLiteral("Other"));
    const int tasks = 1200;
    // One transaction around the 1200 inserts spares a commit per task, which would slow the test
    // badly on a file or server database.
    QVERIFY(fx.db.transaction());
    for (int i = 0; i < tasks; ++i)
        fx.addTask(QStringLiteral("t%1").arg(i), P);
    QVERIFY(fx.db.commit());
    fx.addTask(QStringLiteral("elsewhere"), QStringLiteral("other"));
    // Each uid doubles as the subject, so the expected lists below read as the names of the cases.
    for (const QString context : {"first", "middle", "last", "role", "gone", "unlinked", "otherList"})
        fx.addContext(context, context);
    QSqlQuery(fx.db).exec(QStringLiteral("update aicontexts set deleted_flag=1 where uid='gone'"));
    const QString items = QStringLiteral("aiitemcontext");
    addLink(fx, items, QStringLiteral("l1"), QStringLiteral("t0"), QStringLiteral("first"), QStringLiteral(""));
    addLink(fx, items, QStringLiteral("l2"), QStringLiteral("t700"), QStringLiteral("middle"), QVariant(QVariant::String));
    addLink(fx, items, QStringLiteral("l3"), QStringLiteral("t1199"), QStringLiteral("last"), QStringLiteral(""));
    addLink(fx, items, QStringLiteral("l4"), QStringLiteral("t1100"), QStringLiteral("role"), QStringLiteral("R"));
    addLink(fx, items, QStringLiteral("l5"), QStringLiteral("t1"), QStringLiteral("gone"), QStringLiteral(""));
    addLink(fx, items, QStringLiteral("l6"), QStringLiteral("t2"), QStringLiteral("unlinked"), QStringLiteral(""), 1);
    addLink(fx, items, QStringLiteral("l7"), QStringLiteral("elsewhere"), QStringLiteral("otherList"),
            QStringLiteral(""));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    // Makes sure that the model really holds all 1200 tasks; with fewer, the batch cases below
    // would prove nothing.
    QCOMPARE(model->getItemsUIDListForModel().size(), tasks);

    QStringList plain = model->getContextsUIDListForModel(false);
    // Checked before sorting: the context of t0 has to come first. The order of the remaining ones
    // is left open.
    QCOMPARE(plain.value(0), QStringLiteral("first"));
    plain.sort();
    QCOMPARE(plain, (QStringList{QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("middle")}));
    QStringList all = model->getContextsUIDListForModel(true);
    QCOMPARE(all.value(0), QStringLiteral("first"));
    all.sort();
    // Compared with the plain list only "role" is added; the deleted context, the deleted link and
    // the other project's context stay out here too.
    QCOMPARE(all, (QStringList{QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("middle"),
                               QStringLiteral("role")}));
}

void TstActionModelContexts::removeLinks_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVariant>("storedLetter");
    QTest::addColumn<QString>("removedLetter");
    QTest::addColumn<QStringList>("live");
    // Links: old (live), new (live), newest (already removed), all of one
    // context and letter, and a plain link "other" of the same context.
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        // What stays live when the R link "new" is removed: the older duplicate and the plain
        // link.
        const QStringList newestGone = {QStringLiteral("old"), QStringLiteral("other")};
        QTest::newRow((e + " role R").constData())
            << engine << QVariant(QStringLiteral("R")) << QStringLiteral("R") << newestGone;
        QTest::newRow((e + " plain as NULL").constData())
            << engine << QVariant(QVariant::String) << QString() << QStringList{QStringLiteral("old")};
        QTest::newRow((e + " plain as empty").constData())
            << engine << QVariant(QStringLiteral("")) << QString() << QStringList{QStringLiteral("old")};
        // Nothing matches the letter A, so all three live links stay, yet the remove calls must
        // still return true.
        QTest::newRow((e + " letter not held").constData())
            << engine << QVariant(QStringLiteral("R")) << QStringLiteral("A")
            << QStringList{QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("other")};
    }
}

void TstActionModelContexts::removeLinks()
{
    QFETCH(QString, engine);
    QFETCH(QVariant, storedLetter);
    QFETCH(QString, removedLetter);
    QFETCH(QStringList, live);
    TaskFixture fx(engine);
    addContexts(fx);
    // The same uids go into both tables, so one expected list serves the task and the project, and
    // the log count further down covers both.
    for (const QString &table : {QStringLiteral("aiitemcontext"), QStringLiteral("aiprojectcontext")}) {
        const QString owner = table == QLatin1String("aiitemcontext") ? T : P;
        addLink(fx, table, QStringLiteral("old"), owner, QStringLiteral("c1"), storedLetter);
        addLink(fx, table, QStringLiteral("new"), owner, QStringLiteral("c1"), storedLetter);
        addLink(fx, table, QStringLiteral("newest"), owner, QStringLiteral("c1"), storedLetter, 1);
        addLink(fx, table, QStringLiteral("other"), owner, QStringLiteral("c1"),
                storedLetter.toString().isEmpty() ? QVariant(QStringLiteral("C")) : QVariant(QStringLiteral("")));
    }
    // With a plain stored letter "other" holds C and is left alone too.
    if (storedLetter.toString().isEmpty())
        live << QStringLiteral("other");
    auto model = modelOf(listOf(P), fx.db);

    // One call removes one link: of the two live duplicates "new" goes and "old" stays, and the
    // already deleted "newest" must not be picked in its place.
    QVERIFY(model->removeContextForTypeFromUID(QStringLiteral("c1"), T, removedLetter));
    QVERIFY(model->removeContextForTypeFromProjectUID(QStringLiteral("c1"), P, removedLetter));
    QCOMPARE(liveLinks(fx, QStringLiteral("aiitemcontext")), live);
    QCOMPARE(liveLinks(fx, QStringLiteral("aiprojectcontext")), live);
    // By now "live" includes "other" in the plain rows as well, so two entries mean that a link
    // was removed and three mean that none was.
    const int changed = live.size() < 3 ? 1 : 0;
    // One UPDATE per table, two in total, or none when the letter was not held: a call that
    // changes nothing must not be logged.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where "
                                     "changetype='UPDATE' and uid='new'")),
             2 * changed);
}

void TstActionModelContexts::assign()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addContexts(fx);
    // A deleted plain link of c2, there to show whether adding c2 again revives this row or writes
    // a new one.
    addLink(fx, QStringLiteral("aiitemcontext"), QStringLiteral("was"), T, QStringLiteral("c2"), QStringLiteral(""), 1);
    auto model = modelOf(listOf(P), fx.db);

    QVERIFY(model->addContextToItemUID(QStringLiteral("c1"), T, QStringLiteral("R")));
    // c1 is already linked with R, so the plain add succeeds without a second row. Only the R link
    // of c1 and the new link of c2 are live afterwards.
    QVERIFY(model->addContextToItemUID(QStringLiteral("c1"), T, QString()));
    QVERIFY(model->addContextToItemUID(QStringLiteral("c2"), T, QString()));
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitemcontext where "
                                     "coalesce(deleted_flag, 0) = 0")),
             2);
    // The old row stays deleted; c2 got a fresh row, which is why two INSERT entries are expected
    // below.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitemcontext where "
                                     "uid='was' and deleted_flag=1")),
             1);
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where changetype='INSERT' "
                                     "and tablename='aiitemcontext'")),
             2);
    QCOMPARE(entries(model->getContextRACIUIDListForItemUID(T, QStringLiteral("ALL"))), QStringLiteral("R:Zoe :Anna"));
}

void TstActionModelContexts::progress()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addContexts(fx);
    // This task lies outside the model's list, and its starting value of 5 differs from the 60
    // reported later, so a change to it would be seen.
    fx.addTask(QStringLiteral("elsewhere"), QStringLiteral("other project"), {{QStringLiteral("progresspercent"), 5}});
    auto model = modelOf(listOf(P), fx.db);

    // The apostrophes check that text reaches the table unchanged; in the SQL below each one is
    // doubled, as a string literal requires.
    QVERIFY(model->addProgressForUID(T, QStringLiteral("o'neil@x"), QStringLiteral("it's done"), QString(), 40));
    QVERIFY(model->addProgressForUID(QStringLiteral("elsewhere"), QString(), QStringLiteral("r"), QString(), 60));
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitemprogress where processedby='o''neil@x' "
                                     "and results='it''s done' and progresspercent=40")),
             1);
    QCOMPARE(fx.count(QStringLiteral("select progresspercent from aiitems where uid='T'")), 40);
    // Read through the model without a reload, so the new percentage must have reached its row in
    // memory as well as the table.
    QCOMPARE(
        model->indexForUID(T).sibling(model->indexForUID(T).row(), ActionModel::ProgressPercentColumn).data().toInt(),
        40);
    // For a task the model does not hold, the progress entry is stored but the task's own
    // percentage stays at 5. Hence two log entries for aiitemprogress and just one for aiitems.
    QCOMPARE(fx.count(QStringLiteral("select progresspercent from aiitems where uid='elsewhere'")), 5);
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where tablename='aiitemprogress'")), 2);
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where tablename='aiitems'")), 1);
}

// Runs on a QCoreApplication, so no display is needed; a test that used widgets or other GUI
// classes would need a different main macro.
QTEST_GUILESS_MAIN(TstActionModelContexts)
#include "tst_actionmodel_contexts.moc"
