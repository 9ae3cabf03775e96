// New tasks of the add commands, pasted lines and imported folders: the
// rows, their change-log and push-queue rows and what reaches sync after
// the commit, all of them or none.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"

#include "data/db/connectionwatch.h"
#include "data/tasks/taskadds.h"

#include <QFile>
#include <QSignalSpy>

namespace {

using namespace SpecialLists;

const QString P = QStringLiteral("P");
const QString K = QStringLiteral("K");
// Serves as both uid and name of the seeded template. The SQL in newTasks and
// failedStepLeavesNothing spells the same text out, so a change here has to be made there too.
const QString kTemplate = QStringLiteral("QUICK ADD TEMP");

// Picks a case of the test table; the request the code under test takes is the separate type
// TaskAdds::Beside, which besideRequest builds from it. The same holds for Filing and
// filingRequest.
enum class Beside { DatePerspective, Lane, ContextList, LibraryContextRow, HiddenRichNote, ShownNote };
enum class Filing { PasteWithReview, PasteWithField, QuickAddWithTemplate, ImportWithCompletion };

// Fixed and in UTC, so the expected texts, built with stored(kReview), do not depend on when the
// test runs.
const QDateTime kReview(QDate(2030, 5, 6), QTime(9, 0), Qt::UTC);

// Project P with task A, context K, and the quick-add template carrying K.
void seed(TaskFixture &fx)
{
    // The tests compare the whole change log and push queue with the rows of the add alone, so
    // nothing seeded here may leave a row in either.
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("A"), P);
    fx.addContext(K, QStringLiteral("Kitchen"));
    fx.addTask(kTemplate, kTemplate);
    fx.linkContext(kTemplate, K);
}

// Only the context list case opens the list of K. The library context row runs on P's list as
// well, so there the context has to come from the request and not from the list.
ListModelRequest listFor(Beside kind)
{
    return kind == Beside::ContextList ? listOf(K, ListKind::Context) : listOf(P);
}

// The anchor is an index into the model passed in, so this must be the same model the add then
// works on, and the request must be used before that model changes.
TaskAdds::Beside besideRequest(Beside kind, const ActionModel &model)
{
    TaskAdds::Beside request;
    request.name = QStringLiteral("new");
    const QModelIndex first = model.indexForUID(QStringLiteral("A"));
    switch (kind) {
    case Beside::DatePerspective:
        request.anchor = first;
        // Two fields, so the expected log holds two UPDATE rows after the INSERT. The project
        // given here wins over that of the anchor: the task ends in the inbox although A belongs
        // to P.
        request.fields = {{QStringLiteral("review_dt"), kReview}, {QStringLiteral("aiprojects_uid"), GlobalInbox}};
        break;
    case Beside::Lane:
        request.anchor = first;
        request.lane = QStringLiteral("L1");
        break;
    case Beside::ContextList:
        // Nothing but the name is asked for. The expected inbox project and the link to K
        // therefore follow from the list the model shows.
        break;
    case Beside::LibraryContextRow:
        request.project = GlobalInbox;
        request.context = K;
        break;
    case Beside::HiddenRichNote:
        request.project = GlobalInbox;
        // The task is stored all the same, but the outcome must name no uid to select and the open
        // list must not gain a row.
        request.shown = false;
        request.note = QStringLiteral("<b>bold</b>");
        // The expected rows tell the two kinds of note apart by delegatedto: 1 for this one, null
        // for the plain note of the next case.
        request.noteIsHTML = true;
        break;
    case Beside::ShownNote:
        request.anchor = first;
        request.note = QStringLiteral("plain");
        break;
    }
    return request;
}

// Every filing goes to project P. The cases differ in where a value is given, on the whole request
// or on a single task, and that decides which log rows are expected.
TaskAdds::Filing filingRequest(Filing kind)
{
    TaskAdds::Filing request;
    request.project = P;
    const auto named = [](const QString &name, bool completed = false) {
        TaskAdds::FiledTask task;
        task.name = name;
        task.completed = completed;
        return task;
    };
    switch (kind) {
    case Filing::PasteWithReview:
        request.tasks = {named(QStringLiteral("a")), named(QStringLiteral("b")), named(QStringLiteral("c"))};
        // A review for the whole request is a date value and is expected as an UPDATE of its own
        // after each task's INSERT.
        request.review = kReview;
        break;
    case Filing::PasteWithField:
        request.tasks = {named(QStringLiteral("a")), named(QStringLiteral("b")), named(QStringLiteral("c"))};
        // Given as text and compared as text: the duration column must read back as 30.
        request.fields = {{QStringLiteral("duration"), QStringLiteral("30")}};
        break;
    case Filing::QuickAddWithTemplate: {
        TaskAdds::FiledTask task = named(QStringLiteral("a"));
        // A review or comment on the task itself is expected to go in with the row: the log for
        // this case has one INSERT for the task and no UPDATE. Unlike the request's review, this
        // one is already in its stored text form.
        task.review = stored(kReview);
        task.comment = QStringLiteral("note");
        request.tasks = {task};
        // Brings the template's link to K along, which is the only source of the context in this
        // case.
        request.templateUID = kTemplate;
        break;
    }
    case Filing::ImportWithCompletion:
        // The open task sits between two completed ones, so a completion written to the wrong task
        // shows. The expected order is INSERT and UPDATE for T1, INSERT for T2, INSERT and UPDATE
        // for T3.
        request.tasks = {named(QStringLiteral("a"), true), named(QStringLiteral("b")), named(QStringLiteral("c"), true)};
        break;
    }
    return request;
}

// Change-log or sync rows with the new tasks' uids as T1, T2 ... and any
// other new row's uid as *.
QStringList shaped(const QStringList &rows, const QStringList &uids)
{
    // New uids are not known beforehand, so they are replaced by their position. With uids {x, y},
    // "UPDATE|aiitems|y" has index 1 and becomes "UPDATE|aiitems|T2"; a context link row carries a
    // uid of its own, is not found and ends in "*".
    QStringList result;
    for (const QString &row : rows) {
        QStringList parts = row.split(QLatin1Char('|'));
        const int task = uids.indexOf(parts.value(2));
        // Rows need at least three fields here: value(2) above returns an empty text for a shorter
        // row, but the assignment by index needs the field to exist.
        parts[2] = task >= 0 ? QStringLiteral("T%1").arg(task + 1) : QStringLiteral("*");
        result << parts.join(QLatin1Char('|'));
    }
    return result;
}

// "name|column|value" per new task and column asked; "set" stands for any
// value, "null" for none.
QStringList storedValues(const TaskFixture &fx, const QStringList &checks)
{
    // Returns the checks unchanged when the database agrees, so a test compares the result with
    // its own input. For "a|completed_dt|set" a stored date gives the same text back, while a
    // missing one gives "a|completed_dt|null" and the comparison shows the difference.
    QStringList result;
    for (const QString &check : checks) {
        const QStringList parts = check.split(QLatin1Char('|'));
        // A column name cannot be bound as a value, so it is put into the statement text; the
        // task's name is bound. The name has to be unique among the stored tasks for the answer to
        // be definite.
        const QVariant value = TestDatabase::scalar(
            fx.db, QStringLiteral("select %1 from aiitems where name=?").arg(parts.value(1)), {parts.value(0)});
        QString text = value.isNull() ? QStringLiteral("null") : value.toString();
        if (parts.value(2) == QLatin1String("set") && !value.isNull())
            text = QStringLiteral("set");
        result << parts.value(0) + QLatin1Char('|') + parts.value(1) + QLatin1Char('|') + text;
    }
    return result;
}

// "action|table|uid" per push-queue row, oldest first.
QStringList queueRows(const TaskFixture &fx)
{
    // Has the same three fields as the change-log rows, so both go through shaped and are held
    // against one expected list. Ordering by id makes the order of writing part of the comparison.
    return fx.rows(QStringLiteral("select action || '|' || tablename || '|' || uid from aisyncdispatch order by id"));
}

// Counts whatever is stored beyond the two seeded tasks. A further task in seed has to be excluded
// here, or every count of new tasks is off by one.
int newTasks(const TaskFixture &fx)
{
    return fx.count(QStringLiteral("select count(*) from aiitems where uid not in ('A', 'QUICK ADD TEMP')"));
}

} // namespace

// Each test seeds a fixture of its own, reads a list from it, runs a single add and then checks
// the outcome against the database.
class TstTaskAdds : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, also when a failed check has left the test early,
    // so no connection is carried over into the next row.
    void cleanup() { TestDatabase::closeAll(); }

    void addBesideWritesTaskValuesAndLog_data();
    void addBesideWritesTaskValuesAndLog();
    void fileWritesEveryTaskInOrder_data();
    void fileWritesEveryTaskInOrder();
    void failedStepLeavesNothing_data();
    void failedStepLeavesNothing();
    void aLostConnectionLeavesTheListAsItWasRead_data();
    void aLostConnectionLeavesTheListAsItWasRead();
    void anAddAfterTheSessionEndedIsStoredOnANewOne();
};

void TstTaskAdds::addBesideWritesTaskValuesAndLog_data()
{
    QTest::addColumn<QString>("engine");
    // The enum travels as int, a type the test table already knows, and is cast back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<QStringList>("contexts");
    QTest::addColumn<bool>("selected");
    const QString insert = QStringLiteral("INSERT|aiitems|T1");
    const QString update = QStringLiteral("UPDATE|aiitems|T1");
    const QString link = QStringLiteral("INSERT|aiitemcontext|*");
    for (const QString &engine : TestDatabase::engines()) {
        // A test row is handed out by reference and cannot be copied, so the lambda returns its
        // address and each use dereferences it. The values streamed in must follow the order of
        // the columns above.
        const auto row = [&engine](const char *name) {
            return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)));
        };
        *row("date perspective") << engine << int(Beside::DatePerspective)
                                 << QStringList{QStringLiteral("new|review_dt|") + stored(kReview),
                                                QStringLiteral("new|aiprojects_uid|") + GlobalInbox}
                                 << QStringList{insert, update, update} << QStringList{GlobalInbox} << QStringList()
                                 << true;
        *row("board lane") << engine << int(Beside::Lane) << QStringList{QStringLiteral("new|kanban_uid|L1")}
                           << QStringList{insert, update} << QStringList{P} << QStringList() << true;
        *row("context list") << engine << int(Beside::ContextList)
                             << QStringList{QStringLiteral("new|aiprojects_uid|") + GlobalInbox}
                             << QStringList{insert, link} << QStringList{GlobalInbox} << QStringList{K} << true;
        *row("library context row") << engine << int(Beside::LibraryContextRow)
                                    << QStringList{QStringLiteral("new|aiprojects_uid|") + GlobalInbox}
                                    << QStringList{insert, link} << QStringList{GlobalInbox} << QStringList{K}
                                    << true;
        *row("hidden rich note") << engine << int(Beside::HiddenRichNote)
                                 << QStringList{QStringLiteral("new|comment|<b>bold</b>"),
                                                QStringLiteral("new|delegatedto|1")}
                                 << QStringList{insert, update} << QStringList{GlobalInbox} << QStringList() << false;
        *row("shown note") << engine << int(Beside::ShownNote)
                           << QStringList{QStringLiteral("new|comment|plain"), QStringLiteral("new|delegatedto|null")}
                           << QStringList{insert, update} << QStringList{P} << QStringList() << true;
    }
}

void TstTaskAdds::addBesideWritesTaskValuesAndLog()
{
    QFETCH(QString, engine);
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    QFETCH(QStringList, log);
    QFETCH(QStringList, projects);
    QFETCH(QStringList, contexts);
    QFETCH(bool, selected);
    TaskFixture fx(engine);
    seed(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listFor(Beside(kind)), fx.db);
    RecordingDispatcher sync;
    // Has to be in place before the add, as sync.requests holds only what is handed over from then
    // on.
    model->setPrivateCloudSyncController(&sync);

    const TaskAdds::Outcome outcome = TaskAdds(model.get()).addBeside(besideRequest(Beside(kind), *model));

    QVERIFY(outcome.written);
    QCOMPARE(outcome.uids.size(), 1);
    QCOMPARE(newTasks(fx), 1);
    QCOMPARE(storedValues(fx, values), values);
    // The same expected list is used for the change log, the push queue and sync, so the three
    // must agree in content and in order.
    QCOMPARE(shaped(fx.logRows(), outcome.uids), log);
    QCOMPARE(shaped(queueRows(fx), outcome.uids), log);
    QCOMPARE(shaped(sync.requests, outcome.uids), log);
    QCOMPARE(outcome.projects, projects);
    QCOMPARE(outcome.contexts, contexts);
    // Selection and visibility go together: a task that is to be selected must have a row in the
    // list, and the hidden one has neither.
    QCOMPARE(outcome.selectUID, selected ? outcome.uid() : QString());
    QCOMPARE(model->indexForUID(outcome.uid()).isValid(), selected);
}

void TstTaskAdds::fileWritesEveryTaskInOrder_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("contexts");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) {
            return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)));
        };
        const QString review = stored(kReview);
        *row("paste with review") << engine << int(Filing::PasteWithReview)
                                  << QStringList{QStringLiteral("a|review_dt|") + review,
                                                 QStringLiteral("b|review_dt|") + review,
                                                 QStringLiteral("c|review_dt|") + review}
                                  << QStringList{QStringLiteral("INSERT|aiitems|T1"), QStringLiteral("UPDATE|aiitems|T1"),
                                                 QStringLiteral("INSERT|aiitems|T2"), QStringLiteral("UPDATE|aiitems|T2"),
                                                 QStringLiteral("INSERT|aiitems|T3"), QStringLiteral("UPDATE|aiitems|T3")}
                                  << QStringList();
        *row("paste with field") << engine << int(Filing::PasteWithField)
                                 << QStringList{QStringLiteral("a|duration|30"), QStringLiteral("c|duration|30")}
                                 << QStringList{QStringLiteral("INSERT|aiitems|T1"), QStringLiteral("UPDATE|aiitems|T1"),
                                                QStringLiteral("INSERT|aiitems|T2"), QStringLiteral("UPDATE|aiitems|T2"),
                                                QStringLiteral("INSERT|aiitems|T3"), QStringLiteral("UPDATE|aiitems|T3")}
                                 << QStringList();
        *row("quick add with template contexts")
            << engine << int(Filing::QuickAddWithTemplate)
            << QStringList{QStringLiteral("a|review_dt|") + review, QStringLiteral("a|comment|note"),
                           QStringLiteral("a|aiprojects_uid|P")}
            << QStringList{QStringLiteral("INSERT|aiitems|T1"), QStringLiteral("INSERT|aiitemcontext|*")}
            << QStringList{K};
        *row("import with completion")
            << engine << int(Filing::ImportWithCompletion)
            << QStringList{QStringLiteral("a|completed_dt|set"), QStringLiteral("b|completed_dt|null"),
                           QStringLiteral("c|completed_dt|set")}
            << QStringList{QStringLiteral("INSERT|aiitems|T1"), QStringLiteral("UPDATE|aiitems|T1"),
                           QStringLiteral("INSERT|aiitems|T2"), QStringLiteral("INSERT|aiitems|T3"),
                           QStringLiteral("UPDATE|aiitems|T3")}
            << QStringList();
    }
}

void TstTaskAdds::fileWritesEveryTaskInOrder()
{
    QFETCH(QString, engine);
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    QFETCH(QStringList, log);
    QFETCH(QStringList, contexts);
    TaskFixture fx(engine);
    seed(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    RecordingDispatcher sync;
    model->setPrivateCloudSyncController(&sync);
    // Kept in a variable because the counts and names are compared with it after the add.
    const TaskAdds::Filing request = filingRequest(Filing(kind));

    const TaskAdds::Outcome outcome = TaskAdds(model.get()).file(request);

    QVERIFY(outcome.written);
    QCOMPARE(outcome.uids.size(), request.tasks.size());
    QCOMPARE(newTasks(fx), request.tasks.size());
    // Checks that the uids come back in the order of the request. The T1, T2 and T3 of the log
    // comparison rest on this, as shaped numbers tasks by their place in that list.
    for (int i = 0; i < outcome.uids.size(); ++i)
        QCOMPARE(fx.taskField(outcome.uids.at(i), QStringLiteral("name")).toString(), request.tasks.at(i).name);
    QCOMPARE(storedValues(fx, values), values);
    QCOMPARE(shaped(fx.logRows(), outcome.uids), log);
    QCOMPARE(shaped(queueRows(fx), outcome.uids), log);
    QCOMPARE(shaped(sync.requests, outcome.uids), log);
    // Three tasks in one project still name the project once.
    QCOMPARE(outcome.projects, QStringList{P});
    QCOMPARE(outcome.contexts, contexts);
    // Filed tasks ask for no selection, even though the open list is that of their project.
    QCOMPARE(outcome.selectUID, QString());
}

// A statement refused half-way: no task, no change-log row, nothing handed
// to sync, and the shown list holds no row that is not stored.
void TstTaskAdds::failedStepLeavesNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("filing");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("condition");
    // A log row knows the task only by uid, so the name is looked up in aiitems. The condition can
    // hold only once c itself is inserted, which places the refusal after a and b have been
    // written.
    const QString thirdTask = QStringLiteral("new.uid in (select uid from aiitems where name = 'c')");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) {
            return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)));
        };
        *row("context link of a library row") << engine << false << int(Beside::LibraryContextRow)
                                              << QStringLiteral("aiitemcontext") << QStringLiteral("true");
        *row("log row of a second value") << engine << false << int(Beside::DatePerspective)
                                          << QStringLiteral("aisynclog")
                                          << QStringLiteral("new.changetype = 'UPDATE'");
        *row("third pasted line") << engine << true << int(Filing::PasteWithReview) << QStringLiteral("aiitems")
                                  << QStringLiteral("new.name = 'c'");
        *row("log row of the third task") << engine << true << int(Filing::PasteWithField)
                                          << QStringLiteral("aisynclog") << thirdTask;
        *row("log row of a completion") << engine << true << int(Filing::ImportWithCompletion)
                                        << QStringLiteral("aisynclog") << QStringLiteral("new.changetype = 'UPDATE'");
    }
}

void TstTaskAdds::failedStepLeavesNothing()
{
    QFETCH(QString, engine);
    QFETCH(bool, filing);
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(QString, condition);
    TaskFixture fx(engine);
    seed(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(filing ? listOf(P) : listFor(Beside(kind)), fx.db);
    // Taken before the add and compared again at the end, including the order of the rows.
    const QStringList rowsBefore = uidsOf(*model);
    RecordingDispatcher sync;
    model->setPrivateCloudSyncController(&sync);
    // Set up only after seeding: with the condition "true" on aiitemcontext, the template's own
    // link to K would be refused as well.
    QVERIFY(fx.refuseInserts(table, condition));

    TaskAdds adds(model.get());
    const TaskAdds::Outcome outcome
        = filing ? adds.file(filingRequest(Filing(kind))) : adds.addBeside(besideRequest(Beside(kind), *model));

    QVERIFY(!outcome.written);
    QCOMPARE(outcome.uids, QStringList());
    QCOMPARE(outcome.selectUID, QString());
    QCOMPARE(newTasks(fx), 0);
    // The template's link is left out because seed made it; any other link would belong to a task
    // that was not kept.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitemcontext where itemuid <> 'QUICK ADD TEMP'")), 0);
    QCOMPARE(fx.logRows(), QStringList());
    QCOMPARE(queueRows(fx), QStringList());
    QCOMPARE(sync.requests, QStringList());
    QCOMPARE(uidsOf(*model), rowsBefore);
}

// Where the database goes away: before the add, or once the new row is
// written and its context is linked.
enum class Cut { FileUnreadable, SessionEndedBefore, SessionEndedAfterTheRow };

void TstTaskAdds::aLostConnectionLeavesTheListAsItWasRead_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("cut");
    QTest::newRow("sqlite/file unreadable") << TestDatabase::sqlite() << int(Cut::FileUnreadable);
    // Without a server the SQLite row above still runs, so the test is not skipped as a whole.
    if (!TestDatabase::postgresConfigured())
        return;
    QTest::newRow("postgresql/session ended after the row")
        << TestDatabase::postgresql() << int(Cut::SessionEndedAfterTheRow);
}

// The list cannot be read again: it keeps the rows it had, without the
// new one, and once the connection is back nothing of the add is stored.
void TstTaskAdds::aLostConnectionLeavesTheListAsItWasRead()
{
    QFETCH(QString, engine);
    QFETCH(int, cut);
    TaskFixture fx(engine);
    seed(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    const QStringList rowsBefore = uidsOf(*model);
    // Holds the database's original bytes in the file case and stays empty otherwise, which is how
    // the end of the test knows whether there is something to put back.
    QByteArray file;
    switch (Cut(cut)) {
    case Cut::FileUnreadable: {
        QFile stored(fx.db.databaseName());
        QVERIFY(stored.open(QIODevice::ReadWrite));
        file = stored.readAll();
        // Overwrites every byte in place, header included, while path and size stay the same. The
        // file can still be opened, but SQLite no longer finds a database in it.
        QVERIFY(stored.seek(0) && stored.write(QByteArray(file.size(), 'x')) == file.size());
        break;
    }
    case Cut::SessionEndedBefore: {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(fx.db, QStringLiteral("OTHER"));
        QVERIFY(other.open());
        const int session = TestDatabase::scalar(fx.db, QStringLiteral("select pg_backend_pid()")).toInt();
        TestDatabase::run(other, QStringLiteral("select pg_terminate_backend(?)"), {session});
        other.close();
        break;
    }
    case Cut::SessionEndedAfterTheRow:
        // Ends the very session that inserts a context link. By then the task's row has been
        // written in the same add, so the server has to drop it along with the unfinished
        // transaction.
        TestDatabase::run(fx.db, QStringLiteral("create function end_session() returns trigger as $$ begin "
                                                "perform pg_terminate_backend(pg_backend_pid()); return new; end $$ "
                                                "language plpgsql"));
        TestDatabase::run(fx.db, QStringLiteral("create trigger end_session before insert on aiitemcontext "
                                                "for each row execute procedure end_session()"));
        break;
    }
    // Qt wants no handle in use when a connection is removed, so this stands after the switch,
    // where the one named other has gone out of scope. If none was opened, there is nothing to
    // remove.
    QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
    TaskAdds::Beside request;
    request.name = QStringLiteral("new");
    // Makes the add insert a context link, without which the trigger on aiitemcontext would not
    // fire.
    request.context = K;

    const TaskAdds::Outcome outcome = TaskAdds(model.get()).addBeside(request);

    QVERIFY(!outcome.written);
    QCOMPARE(uidsOf(*model), rowsBefore);
    ConnectionWatch *watch = ConnectionWatch::instance();
    // Checked before the file is put back, since the watch may report the database reachable again
    // any time after that.
    QVERIFY(!watch->isReachable());
    if (!file.isEmpty()) {
        QFile stored(fx.db.databaseName());
        QVERIFY(stored.open(QIODevice::WriteOnly) && stored.write(file) == file.size());
    }
    // The watch notices the return by itself while the event loop runs, so the test waits up to
    // ten seconds. The queries below need the connection back: a failed read would say nothing
    // about what is stored.
    QTRY_VERIFY_WITH_TIMEOUT(watch->isReachable(), 10000);
    QCOMPARE(newTasks(fx), 0);
    QCOMPARE(fx.logRows(), QStringList());
    // The trigger was created before the add and so is not undone with it. As long as it exists,
    // every inserted context link ends its session.
    if (Cut(cut) == Cut::SessionEndedAfterTheRow)
        TestDatabase::run(fx.db, QStringLiteral("drop trigger end_session on aiitemcontext"));
}

// The server ended the session while nothing ran on it: the add finds
// that before its first statement and is stored on a new session, with
// its change-log row, and nothing is told lost.
void TstTaskAdds::anAddAfterTheSessionEndedIsStoredOnANewOne()
{
    if (!TestDatabase::postgresConfigured())
        QSKIP("no PostgreSQL server");
    TaskFixture fx(TestDatabase::postgresql());
    seed(fx);
    auto model = modelOf(listOf(P), fx.db);
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(fx.db, QStringLiteral("OTHER"));
        QVERIFY(other.open());
        // Asked on the fixture's own connection, so it names the session to end; the second
        // connection then ends it from outside.
        const int session = TestDatabase::scalar(fx.db, QStringLiteral("select pg_backend_pid()")).toInt();
        // The second argument makes the server wait up to 5000 milliseconds for the session to be
        // gone, so the add does not start while it is still shutting down.
        TestDatabase::run(other, QStringLiteral("select pg_terminate_backend(?, 5000)"), {session});
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
    // Starts listening after the session has ended and before the add, so it counts what the add
    // itself sets off.
    QSignalSpy told(ConnectionWatch::instance(), &ConnectionWatch::reachableChanged);
    TaskAdds::Beside request;
    request.name = QStringLiteral("new");
    request.context = K;

    const TaskAdds::Outcome outcome = TaskAdds(model.get()).addBeside(request);

    QVERIFY(outcome.written);
    QCOMPARE(newTasks(fx), 1);
    // The link to K is logged too, so only inserts into aiitems are counted. One row shows that
    // the add was not logged twice across the two sessions.
    QCOMPARE(fx.logRows().filter(QStringLiteral("INSERT|aiitems|")).size(), 1);
    QCOMPARE(told.count(), 0);
}

// Runs on a QCoreApplication, so the tests need no display but still have the event loop that the
// timed wait above relies on.
QTEST_GUILESS_MAIN(TstTaskAdds)
#include "tst_taskadds.moc"
