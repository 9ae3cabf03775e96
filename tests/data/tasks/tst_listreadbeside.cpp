// A list's main read on a side connection while the window draws: the same
// rows as a read on the list's own connection, and the own connection's
// read again whenever the data changed meanwhile or the side could not read.

#include "data/tasks/listreadbeside.h"
#include "tests/data/actionmodelfixture.h"

#include <QThread>

namespace {

// Every value of every row, group rows included, in tree order.
QStringList everyValue(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList values;
        for (int column = 0; column < model.columnCount(parent); ++column)
            values << model.index(row, column, parent).data().toString();
        rows << values.join(QLatin1Char('|'));
        rows += everyValue(model, model.index(row, 0, parent));
    }
    return rows;
}

// A project with subtasks two levels deep, a sub-project, a completed task
// and notes, durations, dates and flags that read back as texts: the
// sub-project's own read is one more, on the own connection.
void addProject(TaskFixture &fx)
{
    const QString p = QStringLiteral("P");
    fx.addProject(p, QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("S"), QStringLiteral("Shed"), p);
    fx.addTask(QStringLiteral("A"), p, {{QStringLiteral("priority"), 3}, {QStringLiteral("comment"), QStringLiteral("<p>Ünïcode note</p>")}});
    fx.addTask(QStringLiteral("A1"), p, {{QStringLiteral("super_uid"), QStringLiteral("A")}, {QStringLiteral("duration"), 90}});
    fx.addTask(QStringLiteral("A1a"), p, {{QStringLiteral("super_uid"), QStringLiteral("A1")}, {QStringLiteral("flagged"), 1}});
    fx.addTask(QStringLiteral("B"), p, {{QStringLiteral("end_dt"), localDay(2)}});
    fx.addTask(QStringLiteral("B-done"), p, {{QStringLiteral("super_uid"), QStringLiteral("B")}, {QStringLiteral("completed_dt"), localDay(-1)}});
    fx.addTask(QStringLiteral("S-task"), QStringLiteral("S"));
}

// Runs the read on a thread of its own and waits for it, as the window's
// long work does; before and after act once on the main connection.
struct SideRunner
{
    int calls = 0;
    bool refuse = false;
    // The side connection read the rows.
    bool worked = false;
    std::function<void()> before;
    std::function<void()> after;

    ListReadBeside::Runner runner()
    {
        return [this](const ListReadBeside::Work &work) {
            ++calls;
            if (refuse)
                return false;
            if (before)
                std::exchange(before, nullptr)();
            bool ok = false;
            std::unique_ptr<QThread> thread(QThread::create([&] { ok = work(); }));
            thread->start();
            thread->wait();
            worked = ok;
            if (after)
                std::exchange(after, nullptr)();
            return ok;
        };
    }
};

}

class TstListReadBeside : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void rowsReadBesideAreThoseOfTheOwnConnection_data() { addEngineRows(); }
    void rowsReadBesideAreThoseOfTheOwnConnection();
    void aChangeMeanwhileIsReadOnTheOwnConnection_data();
    void aChangeMeanwhileIsReadOnTheOwnConnection();
    void aSideThatCannotReadLeavesTheListAsItIs_data() { addEngineRows(); }
    void aSideThatCannotReadLeavesTheListAsItIs();
    void aListBuiltWhileTheReadWaitsReadsOnItsOwnConnection_data() { addEngineRows(); }
    void aListBuiltWhileTheReadWaitsReadsOnItsOwnConnection();
    void aCommitDuringTheSideReadWaitsForIt();
    void manySectionsAreReadAheadInOneGo_data();
    void manySectionsAreReadAheadInOneGo();
};

void TstListReadBeside::rowsReadBesideAreThoseOfTheOwnConnection()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addProject(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QStringList own = everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db));
    QVERIFY(own.size() > 6);

    SideRunner side;
    QStringList beside;
    {
        const ListReadBeside scope(side.runner());
        beside = everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db));
    }

    // The list's read and its section's.
    QCOMPARE(side.calls, 2);
    QVERIFY(side.worked);
    QCOMPARE(beside, own);
    // The scope gone, lists read as before.
    QCOMPARE(everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db)), own);
    QCOMPARE(side.calls, 2);
}

void TstListReadBeside::aChangeMeanwhileIsReadOnTheOwnConnection_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("whileReading");
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "a task added before the side read") << false;
        engineRow(engine, "a task added while the side read waited") << true;
    }
}

void TstListReadBeside::aChangeMeanwhileIsReadOnTheOwnConnection()
{
    QFETCH(QString, engine);
    QFETCH(bool, whileReading);
    TaskFixture fx(engine);
    addProject(fx);
    SideRunner side;
    auto add = [&fx] { fx.addTask(QStringLiteral("Late"), QStringLiteral("P")); };
    (whileReading ? side.after : side.before) = add;

    std::unique_ptr<ActionModel> model;
    {
        const ListReadBeside scope(side.runner());
        model = modelOf(listOf(QStringLiteral("P")), fx.db);
    }

    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    QCOMPARE(side.calls, 2);
    QVERIFY(side.worked);
    QVERIFY(uidsOf(*model).contains(QStringLiteral("Late")));
    QCOMPARE(everyValue(*model), everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db)));
}

void TstListReadBeside::aSideThatCannotReadLeavesTheListAsItIs()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addProject(fx);
    const QStringList own = everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db));

    SideRunner refused;
    refused.refuse = true;
    {
        const ListReadBeside scope(refused.runner());
        QCOMPARE(everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db)), own);
    }
    QCOMPARE(refused.calls, 2);

    // A transaction open on the list's connection: its writes show only
    // there, so the side is not asked.
    SideRunner side;
    QVERIFY(fx.db.transaction());
    fx.addTask(QStringLiteral("Uncommitted"), QStringLiteral("P"));
    {
        const ListReadBeside scope(side.runner());
        QVERIFY(uidsOf(*modelOf(listOf(QStringLiteral("P")), fx.db)).contains(QStringLiteral("Uncommitted")));
    }
    QVERIFY(fx.db.rollback());
    QCOMPARE(side.calls, 0);
}

void TstListReadBeside::aListBuiltWhileTheReadWaitsReadsOnItsOwnConnection()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addProject(fx);
    const QStringList own = everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db));
    SideRunner side;
    QStringList inner;
    side.before = [&] { inner = everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db)); };

    QStringList outer;
    {
        const ListReadBeside scope(side.runner());
        outer = everyValue(*modelOf(listOf(QStringLiteral("P")), fx.db));
    }

    QCOMPARE(side.calls, 2);
    QCOMPARE(inner, own);
    QCOMPARE(outer, own);
}

// The file's readers hold a lock that a commit must wait for: the main
// connection's commit while the side reads succeeds, and the list shows it.
void TstListReadBeside::aCommitDuringTheSideReadWaitsForIt()
{
    TaskFixture fx(TestDatabase::sqlite());
    addProject(fx);
    fx.db.transaction();
    for (int i = 0; i < 20000; ++i)
        fx.addTask(QStringLiteral("T%1").arg(i), QStringLiteral("P"));
    QVERIFY(fx.db.commit());

    bool committed = false;
    ListReadBeside::Runner runner = [&](const ListReadBeside::Work &work) {
        bool ok = false;
        std::unique_ptr<QThread> thread(QThread::create([&] { ok = work(); }));
        thread->start();
        // Once the side connection is there it opens and reads.
        QTest::qWaitFor([] {
            return !QSqlDatabase::connectionNames().filter(QStringLiteral("list-read-beside")).isEmpty();
        });
        QSqlQuery write(fx.db);
        committed = fx.db.transaction()
                    && write.exec(QStringLiteral("update aiitems set name = 'Renamed' where uid = 'A'"))
                    && fx.db.commit();
        thread->wait();
        return ok;
    };
    std::unique_ptr<ActionModel> model;
    {
        const ListReadBeside scope(runner);
        model = modelOf(listOf(QStringLiteral("P")), fx.db);
    }

    QVERIFY2(committed, qPrintable(fx.db.lastError().text()));
    QVERIFY(outline(*model).contains(QStringLiteral("Renamed")));
}

// A project of many sub-projects, each with a task, a subtask and a
// completed task: in a file the sections' reads go beside in one go, their
// rows the same as the own connection's; after a change while they are
// read, and on a server, each section is read as before, beside while the
// scope's reads last.
void TstListReadBeside::manySectionsAreReadAheadInOneGo_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("changed");
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "unchanged") << false;
        engineRow(engine, "a task added while the sections were read") << true;
    }
}

void TstListReadBeside::manySectionsAreReadAheadInOneGo()
{
    QFETCH(QString, engine);
    QFETCH(bool, changed);
    TaskFixture fx(engine);
    const QString p = QStringLiteral("P");
    fx.addProject(p, QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("Top"), p);
    const int sections = 12;
    for (int i = 0; i < sections; ++i) {
        const QString section = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        fx.addProject(section, QStringLiteral("Shed %1").arg(i), p);
        fx.addTask(section + QStringLiteral("-task"), section);
        fx.addTask(section + QStringLiteral("-sub"), section, {{QStringLiteral("super_uid"), section + QStringLiteral("-task")}});
        fx.addTask(section + QStringLiteral("-done"), section, {{QStringLiteral("completed_dt"), localDay(-1)}});
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    SideRunner side;
    // After the list's own read, so while the sections are read.
    if (changed)
        side.after = [&] { side.after = [&] { fx.addTask(QStringLiteral("Late"), QStringLiteral("S05")); }; };

    std::unique_ptr<ActionModel> model;
    {
        const ListReadBeside scope(side.runner());
        model = modelOf(listOf(p), fx.db);
    }

    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const bool server = TestDatabase::isPostgres(engine);
    QCOMPARE(side.calls, server || changed ? 8 : 2);
    QCOMPARE(uidsOf(*model).contains(QStringLiteral("Late")), changed);
    const QStringList own = everyValue(*modelOf(listOf(p), fx.db));
    QVERIFY(own.size() > 4 * sections);
    QCOMPARE(everyValue(*model), own);
}

QTEST_GUILESS_MAIN(TstListReadBeside)
#include "tst_listreadbeside.moc"
