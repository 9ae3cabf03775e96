// An edit's statements are prepared once for the connection's session and
// run again at the next edit, on either engine: the look-up before the
// write, the write and its change-log and push-queue rows. A session opened
// again, another database under the connection or another connection of
// the same name prepares afresh; a refused statement leaves the next edit
// working; no value of one use reaches the next; and nothing is left open
// that would stand in the way of a compaction, a commit elsewhere, a schema
// change or the closing of the connection.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/data/sqlitehandle.h"
#include "tests/support/tracecapture.h"

#include "data/db/kddbhelper.h"
#include "data/db/keptstatement.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

const QString kMaster = QStringLiteral("MASTER");
const QString P = QStringLiteral("P");
const QString T = QStringLiteral("T");

// The ways in which a connection can come to have another session than the one its statements were
// prepared in. The test rows carry the value as an int, because a column of the enum's own type
// would have to be registered with Qt first.
enum class Renewal { OpenedAgain, SessionEnded, AnotherDatabase, AnotherConnection };

void seed(TaskFixture &fx)
{
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addTask(T, P);
}

// The list of P with the edits handed to sync, so that they queue rows.
struct EditedList
{
    // The model reads P's tasks from the connection given here, so after a renewal a test builds a
    // new EditedList instead of keeping the old one.
    explicit EditedList(const QSqlDatabase &db)
        : model(modelOf(listOf(P), db))
    {
        model->setPrivateCloudSyncController(&dispatcher);
    }

    bool rename(const QString &name)
    {
        // The index is looked up for every edit, since a plain QModelIndex is not meant to be kept
        // across changes of the model.
        const QModelIndex row = model->indexForUID(T);
        return model->setData(row.sibling(row.row(), ActionModel::NameColumn), name, Qt::EditRole);
    }

    // Declared before the model, which was given its address: members are destroyed in reverse
    // order, so the dispatcher outlives the model.
    RecordingDispatcher dispatcher;
    std::unique_ptr<ActionModel> model;
};

struct StatementUse
{
    int statements = 0;
    qint64 runs = 0;
};

// The statements the engine holds for the connection whose text has the
// fragment, and how often they ran: SQLite's statements of the handle, the
// server's prepared statements of the session.
StatementUse statementsHolding(const QSqlDatabase &db, const QString &fragment)
{
    StatementUse use;
    if (sqlite3 *handle = sqliteHandleOf(db)) {
        // Passing null asks for the first statement and passing the last one for the next, until
        // null comes back.
        for (sqlite3_stmt *s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s)) {
            if (!QString::fromUtf8(sqlite3_sql(s)).contains(fragment))
                continue;
            ++use.statements;
            // The final 0 leaves the counter as it is, so that asking does not change what a later
            // call finds.
            use.runs += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_RUN, 0);
        }
        return use;
    }
    // The view lists the statements of the session that asks, so this must run on the connection
    // under test. Each run uses either a generic or a custom plan, and their sum is the number of
    // runs; sum over no rows is NULL, hence the coalesce. strpos takes the fragment literally,
    // where LIKE would read an underscore as a wildcard.
    const QString server = QStringLiteral("select count(*), coalesce(sum(generic_plans + custom_plans), 0) "
                                          "from pg_prepared_statements where strpos(statement, ?) > 0");
    QSqlQuery query = TestDatabase::run(db, server, {fragment});
    if (query.next()) {
        use.statements = query.value(0).toInt();
        use.runs = query.value(1).toLongLong();
    }
    return use;
}

// SQLite's statements of the connection that are between a step and a reset.
int openStatements(const QSqlDatabase &db)
{
    int open = 0;
    sqlite3 *handle = sqliteHandleOf(db);
    // Without an SQLite handle the loop does not start and the result is 0, so on the server this
    // count tells nothing.
    for (sqlite3_stmt *s = handle ? sqlite3_next_stmt(handle, nullptr) : nullptr; s; s = sqlite3_next_stmt(handle, s))
        open += sqlite3_stmt_busy(s) ? 1 : 0;
    return open;
}

// Used as the number of stored edits, since a rename of T writes one row to the change log and one
// to the push queue.
int rowsOfT(const TaskFixture &fx, const QString &table)
{
    return TestDatabase::scalar(fx.db, QStringLiteral("select count(*) from %1 where uid=?").arg(table), {T}).toInt();
}

// The server ends the connection's session, as an administrator would.
bool endSessionOnServer(const QSqlDatabase &db)
{
    // The process number has to be asked on the connection itself, before it ends; the clone has a
    // session and a number of its own.
    const QVariant process = TestDatabase::scalar(db, QStringLiteral("select pg_backend_pid()"));
    QSqlDatabase other = QSqlDatabase::cloneDatabase(db, QStringLiteral("ADMIN"));
    bool ended = other.open()
        && TestDatabase::scalar(other, QStringLiteral("select pg_terminate_backend(?)"), {process}).toBool();
    // pg_terminate_backend only sends a signal, so the session may live on for a moment. Waiting
    // until it has left pg_stat_activity makes sure the next edit meets a session that is gone; if
    // the wait runs out, the result is false.
    ended = ended && QTest::qWaitFor([&] {
        return TestDatabase::scalar(other, QStringLiteral("select count(*) from pg_stat_activity where pid=?"),
                                    {process})
                   .toInt()
            == 0;
    });
    other.close();
    // Qt warns when a connection is removed while a handle to it still exists, and the calling
    // test accepts no printed message.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("ADMIN"));
    return ended;
}

// A second database with the tables and P with T, named as the driver names it.
QString anotherSeededDatabase(const QString &engine)
{
    QSqlDatabase other = TestDatabase::openWithTables(engine, TestDatabase::Rows::BuiltIns, QStringLiteral("OTHER"));
    TestDatabase::run(other, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                      {P, QStringLiteral("Garden")});
    TestDatabase::run(other, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                      {T, T, P});
    // The name is read while the connection is there. The database stays after the connection is
    // dropped, so renew() can open it under the fixture's connection.
    const QString name = other.databaseName();
    other = QSqlDatabase();
    TestDatabase::dropConnection(QStringLiteral("OTHER"));
    return name;
}

bool renew(TaskFixture &fx, Renewal renewal)
{
    switch (renewal) {
    case Renewal::OpenedAgain:
        fx.db.close();
        return fx.db.open();
    // Nothing opens the connection again here: the code under test is the first to meet the ended
    // session and has to recover by itself.
    case Renewal::SessionEnded:
        return endSessionOnServer(fx.db);
    case Renewal::AnotherDatabase: {
        const QString name = anotherSeededDatabase(fx.engineName);
        fx.db.close();
        // A new database name counts from the next open, hence the close before it.
        fx.db.setDatabaseName(name);
        return fx.db.open();
    }
    case Renewal::AnotherConnection:
        // Lets go of the old connection before another one is set up. The new database is empty
        // apart from the built-in rows, so P and T have to be added again.
        fx.db = QSqlDatabase();
        fx.db = TestDatabase::openWithTables(fx.engineName, TestDatabase::Rows::BuiltIns);
        seed(fx);
        return fx.db.isOpen();
    }
    // Reached only by a number that is no Renewal, which the cast from the row's int would let
    // through.
    return false;
}

} // namespace

// How often a statement was prepared and run is read from the engine and not from KeptStatement,
// so the tests see what really happened on the connection.
class TstKeptStatement : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void anEditRunsTheStatementsOfTheLastEditAgain_data();
    void anEditRunsTheStatementsOfTheLastEditAgain();
    void anEditInANewSessionIsStoredOnce_data();
    void anEditInANewSessionIsStoredOnce();
    void anEditAfterARefusedStatementIsStored_data();
    void anEditAfterARefusedStatementIsStored();
    void everyUseBindsItsOwnValues_data() { addEngineRows(); }
    void everyUseBindsItsOwnValues();
    void aKeptStatementHoldsNothingOpen_data();
    void aKeptStatementHoldsNothingOpen();
};

// A fragment has to end before the first placeholder, because SQLite keeps the question mark while
// the server's text has $1 in its place. It must also be long enough to match a single statement.
void TstKeptStatement::anEditRunsTheStatementsOfTheLastEditAgain_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("fragment");
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "look-up with deleted flags")
            << QStringLiteral("select uid, case when exists (select 1 from aiprojects p where p.uid = aiitems.");
        engineRow(engine, "update") << QStringLiteral("update aiitems set name=");
        engineRow(engine, "change-log row")
            << QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) values");
        engineRow(engine, "push-queue row")
            << QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values");
    }
}

void TstKeptStatement::anEditRunsTheStatementsOfTheLastEditAgain()
{
    QFETCH(QString, engine);
    QFETCH(QString, fragment);
    TaskFixture fx(engine);
    seed(fx);
    EditedList list(fx.db);
    const QStringList names = {QStringLiteral("Rake"), QStringLiteral("Hoe"), QStringLiteral("Spade")};
    for (const QString &name : names)
        QVERIFY(list.rename(name));

    const StatementUse use = statementsHolding(fx.db, fragment);
    // One statement with three runs is the proof. Preparing for every edit would show several
    // statements, or a single one that had run once.
    QCOMPARE(use.statements, 1);
    QCOMPARE(use.runs, qint64(names.size()));
    QCOMPARE(fx.taskField(T, QStringLiteral("name")).toString(), names.last());
    QCOMPARE(rowsOfT(fx, QStringLiteral("aisynclog")), names.size());
    QCOMPARE(rowsOfT(fx, QStringLiteral("aisyncdispatch")), names.size());
}

void TstKeptStatement::anEditInANewSessionIsStoredOnce_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("renewal");
    // The edits of the database the last edit meets, that one included.
    QTest::addColumn<int>("edits");
    for (const QString &engine : TestDatabase::engines()) {
        // The database is the same one, so the edit made before the renewal is still counted: 1
        // and 1 make 2. In the last two rows the database is another one that never saw the first
        // edit.
        engineRow(engine, "opened again") << int(Renewal::OpenedAgain) << 2;
        // SQLite works within the program and has no session that a server could end.
        if (TestDatabase::isPostgres(engine))
            engineRow(engine, "session ended by the server") << int(Renewal::SessionEnded) << 2;
        engineRow(engine, "another database under the driver") << int(Renewal::AnotherDatabase) << 1;
        engineRow(engine, "another connection of the name") << int(Renewal::AnotherConnection) << 1;
    }
}

// A statement of the session before would fail, or run on the wrong
// database; freeing it on the session after would fail there too.
void TstKeptStatement::anEditInANewSessionIsStoredOnce()
{
    QFETCH(QString, engine);
    QFETCH(int, renewal);
    QFETCH(int, edits);
    // Stands outside the block below, so that it also catches what is printed while the list, the
    // fixture and the connection are taken down.
    TraceCapture printed(false);
    {
        TaskFixture fx(engine);
        seed(fx);
        auto list = std::make_unique<EditedList>(fx.db);
        QVERIFY(list->rename(QStringLiteral("Rake")));
        // The old model has to go before the renewal, as it works on the connection that is about
        // to be closed or replaced.
        list.reset();
        QVERIFY(renew(fx, Renewal(renewal)));

        list = std::make_unique<EditedList>(fx.db);
        QVERIFY(list->rename(QStringLiteral("Hoe")));
        QCOMPARE(fx.taskField(T, QStringLiteral("name")).toString(), QStringLiteral("Hoe"));
        QCOMPARE(rowsOfT(fx, QStringLiteral("aisynclog")), edits);
        QCOMPARE(rowsOfT(fx, QStringLiteral("aisyncdispatch")), edits);
        // The dispatcher is as new as the list, so it has heard of the second edit alone.
        QCOMPARE(list->dispatcher.requests, QStringList{QStringLiteral("UPDATE|aiitems|T")});
        // A single statement in the new session: it was prepared afresh there, and once.
        QCOMPARE(statementsHolding(fx.db, QStringLiteral("update aiitems set name=")).statements, 1);
        list.reset();
        // The handle is released first and the connection dropped after, still inside the block,
        // so a complaint about freeing the kept statements would be among the messages checked
        // below.
        fx.db = QSqlDatabase();
        TestDatabase::dropConnection(kMaster);
    }
    QCOMPARE(printed.messages(), QStringList());
}

void TstKeptStatement::anEditAfterARefusedStatementIsStored_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("refusedEdit");
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "the edit's own update refused") << true;
        engineRow(engine, "a later statement of the edit's transaction refused") << false;
    }
}

void TstKeptStatement::anEditAfterARefusedStatementIsStored()
{
    QFETCH(QString, engine);
    QFETCH(bool, refusedEdit);
    TaskFixture fx(engine);
    seed(fx);
    EditedList list(fx.db);
    QVERIFY(list.rename(QStringLiteral("Rake")));
    if (refusedEdit) {
        // The condition is on the new name, so Weed is refused while the renames before and after
        // it pass through the same trigger.
        QVERIFY(fx.refuseUpdates(QStringLiteral("aiitems"), QStringLiteral("new.name = 'Weed'")));
        QVERIFY(!list.rename(QStringLiteral("Weed")));
    } else {
        QVERIFY(fx.refuseInserts(QStringLiteral("aiprojects"), QStringLiteral("new.name = 'Weed'")));
        // The rename joins this outer transaction and succeeds at first. The refused insert then
        // leads to the rollback, which takes the rename and its two sync rows back with it.
        SqlTransaction transaction(fx.db);
        QVERIFY(list.rename(QStringLiteral("Weed")));
        QVERIFY(!KDDBHelper::runSQLOnDatabase(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                              fx.db, {QStringLiteral("W"), QStringLiteral("Weed")}));
        transaction.rollback();
    }

    QVERIFY(list.rename(QStringLiteral("Hoe")));
    QCOMPARE(fx.taskField(T, QStringLiteral("name")).toString(), QStringLiteral("Hoe"));
    // Rake and Hoe make 2. Weed has left no row behind, whether its own update was refused or it
    // was rolled back later.
    QCOMPARE(rowsOfT(fx, QStringLiteral("aisynclog")), 2);
    QCOMPARE(rowsOfT(fx, QStringLiteral("aisyncdispatch")), 2);
    // The same count holds for the dispatcher: it was not told of the edit that was rolled back,
    // although that rename had returned true.
    QCOMPARE(list.dispatcher.requests,
             QStringList({QStringLiteral("UPDATE|aiitems|T"), QStringLiteral("UPDATE|aiitems|T")}));
}

// A NULL after a text, a text after a NULL, on the one statement; a value
// left out is no value of the use before.
void TstKeptStatement::everyUseBindsItsOwnValues()
{
    QFETCH(QString, engine);
    QSqlDatabase db = TestDatabase::openEmpty(engine, kMaster);
    TestDatabase::run(db, QStringLiteral("create table pairs (n integer, a varchar(10), b varchar(10))"));
    const QString insert = QStringLiteral("insert into pairs (n, a, b) values (?, ?, ?)");
    const QVariant none(QVariant::String);
    // The order of the rows is the point: the first column goes from text to NULL and back, and
    // the second from text to NULL and then stays NULL.
    const QVector<QVariantList> given = {{1, QStringLiteral("x"), QStringLiteral("y")},
                                         {2, none, QStringLiteral("z")},
                                         {3, QStringLiteral("w"), none},
                                         {4, none, none}};
    for (const QVariantList &values : given)
        QVERIFY(KeptStatement::run(db, insert, values));
    // One left out is not taken from the use before.
    QVERIFY(!KeptStatement::run(db, insert, {5, QStringLiteral("v")}));

    QSqlQuery read = TestDatabase::run(db, QStringLiteral("select n, a, b from pairs order by n"));
    for (const QVariantList &values : given) {
        QVERIFY(read.next());
        for (int column = 0; column < values.size(); ++column) {
            // Compared apart from the text, because NULL and an empty text both read as an empty
            // string.
            QCOMPARE(read.value(column).isNull(), values.at(column).isNull());
            if (!values.at(column).isNull())
                QCOMPARE(read.value(column).toString(), values.at(column).toString());
        }
    }
    QVERIFY(!read.next());
    // Four runs for four rows: the call with a value missing was turned down before the statement
    // ran, which is also why no fifth row was read.
    QCOMPARE(statementsHolding(db, QStringLiteral("insert into pairs")).runs, qint64(given.size()));
}

void TstKeptStatement::aKeptStatementHoldsNothingOpen_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("step");
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "compaction") << QStringLiteral("compact");
        engineRow(engine, "a commit of another connection") << QStringLiteral("commit elsewhere");
        engineRow(engine, "a schema change") << QStringLiteral("schema");
        engineRow(engine, "closing the connection") << QStringLiteral("close");
    }
}

// What each step needs of the connection once an edit and a list read are over.
void TstKeptStatement::aKeptStatementHoldsNothingOpen()
{
    QFETCH(QString, engine);
    QFETCH(QString, step);
    TraceCapture printed(false);
    TaskFixture fx(engine);
    seed(fx);
    EditedList list(fx.db);
    QVERIFY(list.rename(QStringLiteral("Rake")));
    // The reload adds the statements of a list read to those of the edit, so both kinds have been
    // used before the step.
    list.model->reload();
    QVERIFY(list.model->indexForUID(T).isValid());
    QCOMPARE(openStatements(fx.db), 0);

    if (step == QLatin1String("compact")) {
        QVERIFY(SqlDialect::compact(fx.db));
    } else if (step == QLatin1String("commit elsewhere")) {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(fx.db, QStringLiteral("OTHER"));
        // With no busy timeout a lock left by the first connection makes the commit fail at once.
        // Otherwise SQLite would wait, and a lock released in the meantime would go unnoticed.
        if (!fx.isPostgres())
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(other.open() && other.transaction());
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("update aiprojects set name=? where uid=?"), other,
                                             {QStringLiteral("Orchard"), P}));
        QVERIFY2(other.commit(), qPrintable(other.lastError().text()));
        other.close();
        // The handle goes before the removal, for otherwise Qt would print a warning and the last
        // check of this test would fail.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
    } else if (step == QLatin1String("schema")) {
        // SQLite will not drop a table while a statement is still reading. The rename further down
        // then also runs on a schema that changed after its statement was prepared.
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("create table extra (n integer)"), fx.db));
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("drop table extra"), fx.db));
    } else {
        fx.db.close();
        // The same list goes on after the reopening, so its model has to work with statements
        // prepared in the new session.
        QVERIFY(fx.db.open());
    }

    QVERIFY(list.rename(QStringLiteral("Hoe")));
    QCOMPARE(fx.taskField(T, QStringLiteral("name")).toString(), QStringLiteral("Hoe"));
    QCOMPARE(rowsOfT(fx, QStringLiteral("aisynclog")), 2);
    // Closing with a statement still in use, or freeing one too late, might show as nothing more
    // than a warning, so silence is checked as well.
    QCOMPARE(printed.messages(), QStringList());
}

QTEST_GUILESS_MAIN(TstKeptStatement)
#include "tst_keptstatement.moc"
