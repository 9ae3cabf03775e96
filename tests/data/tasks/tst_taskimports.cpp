// One import written by one call: every record with its change-log and
// push-queue rows, sync told after the commit; a refused row leaves the
// database as it was, tells sync nothing and shows the database's reason.
// Names too long for their columns and HTML from outside are fitted on
// the way in.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/integration/importfixture.h"

#include "data/db/namelimit.h"
#include "data/db/sqltransaction.h"
#include "data/tasks/taskimports.h"
#include "integration/kdimportmanager.h"
#include "platform/scripteddialogservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace ImportFixture;

// Hears the changes, noting whether a transaction was still open then.
struct CommitWatchingDispatcher : RecordingDispatcher
{
    // Looks at the transaction before passing the call on to the base class, which keeps the
    // request for the comparison with the expected log.
    void changesQueued(const QString &changetype, const QString &table, const QStringList &uids) override
    {
        // Or-ed with the earlier result, so one call made inside an open transaction is remembered
        // even if later calls come after the commit.
        openWhileHeard = openWhileHeard || SqlTransaction::isOpenOn(QStringLiteral("MASTER"));
        RecordingDispatcher::changesQueued(changetype, table, uids);
    }
    // Stays false when nothing is heard, so by itself it does not prove that sync was told; the
    // comparison of the requests does that.
    bool openWhileHeard = false;
};

// The smallest import with a record of each kind and a link between them: RP lies in R, CK in C,
// T2 below T1, L1 ties T1 to CK and W1 belongs to T2. Parents stand before their children, and the
// expected log keeps that order. Other tests change single fields by index, so projects[1],
// contexts[1] and the two tasks have to keep their places.
TaskImports::Records smallImport()
{
    TaskImports::Records records;
    records.root = QStringLiteral("R");
    records.projects = {{"R", "Import", ""}, {"RP", "Sub", "R"}};
    records.contexts = {{"C", "Import", ""}, {"CK", "Kitchen", "C"}};
    // Parent and note are left unset here; the test expects them as SQL nulls in the row, not as
    // empty text.
    TaskImports::Task first;
    first.uid = QStringLiteral("T1");
    first.project = QStringLiteral("RP");
    first.name = QStringLiteral("First");
    first.start = QStringLiteral("2030-01-02 08:00:00 +0000");
    first.flagged = true;
    first.duration = 90;
    TaskImports::Task second;
    second.uid = QStringLiteral("T2");
    second.project = QStringLiteral("RP");
    second.parent = QStringLiteral("T1");
    second.name = QStringLiteral("Second");
    // Holds markup while richNote is not set, so it has to arrive letter for letter; a cleaning
    // step applied to plain notes too would show here.
    second.note = QStringLiteral("plain <b>as typed</b>");
    records.tasks = {first, second};
    records.contextLinks = {{"L1", "T1", "CK"}};
    records.webLinks = {{"W1", "T2", "https://example.org/"}};
    return records;
}

// One entry for each of the eight records, in the order projects, contexts, tasks, context links,
// web links. The log, the queue and the requests are compared with this list, so a record added to
// smallImport() needs its entry here at the right place.
const QStringList kSmallImportLog{"INSERT|aiprojects|R",      "INSERT|aiprojects|RP",   "INSERT|aicontexts|C",
                                  "INSERT|aicontexts|CK",     "INSERT|aiitems|T1",      "INSERT|aiitems|T2",
                                  "INSERT|aiitemcontext|L1", "INSERT|aiattachments|W1"};

QStringList queueRows(const TaskFixture &fx)
{
    return fx.rows(QStringLiteral("select action || '|' || tablename || '|' || uid from aisyncdispatch order by id"));
}

// A file of rows action rows, each in one of three projects and contexts.
QByteArray manyRows(int rows)
{
    QList<QStringList> list;
    // Names run from "task 1", so the row refused as 'task 100' really is the 100th data row. The
    // remainder spreads projects and contexts: row 1 goes to P1 and C1, row 2 to P2 and C2, row 3
    // to P0 and C0, row 4 to P1 again.
    for (int i = 1; i <= rows; ++i)
        list << action(QString::number(i), QStringLiteral("task %1").arg(i), QStringLiteral("P%1").arg(i % 3),
                       QStringLiteral("C%1").arg(i % 3));
    return csv12(list);
}

} // namespace

class TstTaskImports : public QObject
{
    Q_OBJECT

private slots:
    // A new service before every data row, so its list of shown messages starts empty and a count
    // of one message means one from this run. The member and the installed instance are the same
    // object.
    void init() { DialogService::setInstance(dialogs = new ScriptedDialogService); }
    void cleanup()
    {
        // Takes the instance out again, so that no later code reaches the service of a finished
        // test; init() puts in the next one.
        DialogService::setInstance(nullptr);
        TestDatabase::closeAll();
    }

    void writesEveryRecordWithItsLogAndQueueRows_data();
    void writesEveryRecordWithItsLogAndQueueRows();
    void aRefusedRowLeavesTheDatabaseAsItWas_data();
    void aRefusedRowLeavesTheDatabaseAsItWas();
    void longNamesAreCutWithTheirWholeTextInTheNote_data();
    void longNamesAreCutWithTheirWholeTextInTheNote();
    void namesArriveOnOneLineAndNotesKeepTheirBreaks_data();
    void namesArriveOnOneLineAndNotesKeepTheirBreaks();
    void richNotesAreCleanedAndPlainNotesKept_data();
    void richNotesAreCleanedAndPlainNotesKept();

private:
    // Set again by init() before each test and only read to see which messages were shown.
    ScriptedDialogService *dialogs = nullptr;
};

// Runs each engine with and without a dispatcher, as the log and queue rows have to be written
// either way and only the notice to sync may differ.
void TstTaskImports::writesEveryRecordWithItsLogAndQueueRows_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("withDispatcher");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + QStringLiteral("/with the cloud controller"))) << engine << true;
        QTest::newRow(qPrintable(engine + QStringLiteral("/without one"))) << engine << false;
    }
}

// Checks the order of events as well as the rows: the callback and the dispatcher each note
// whether a transaction is still open on MASTER at the moment they are called.
void TstTaskImports::writesEveryRecordWithItsLogAndQueueRows()
{
    QFETCH(QString, engine);
    QFETCH(bool, withDispatcher);
    TaskFixture fx(engine);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    CommitWatchingDispatcher sync;
    // Counted rather than flagged, so that a callback run twice fails as well as one not run at
    // all.
    int committed = 0;
    bool openWhenCommitted = false;

    const TaskImports::Outcome outcome =
        TaskImports(fx.db, withDispatcher ? &sync : nullptr).write(smallImport(), [&] {
            ++committed;
            // Whoever is told about the import has to find it committed; a callback called within
            // the transaction would leave true here.
            openWhenCommitted = SqlTransaction::isOpenOn(QStringLiteral("MASTER"));
        });

    QVERIFY(outcome.written);
    QCOMPARE(outcome.root, QStringLiteral("R"));
    QCOMPARE(outcome.projects, (QStringList{"R", "RP"}));
    QCOMPARE(committed, 1);
    QVERIFY(!openWhenCommitted);
    QCOMPARE(fx.logRows(), kSmallImportLog);
    QCOMPARE(queueRows(fx), kSmallImportLog);
    // Without a dispatcher the queue rows above are still there, while this recorder, never handed
    // over, stays empty.
    QCOMPARE(sync.requests, withDispatcher ? kSmallImportLog : QStringList());
    QVERIFY(!sync.openWhileHeard);
    QCOMPARE(fx.rows(QStringLiteral("select name, super_uid from aiprojects where uid in ('R', 'RP') order by id")),
             (QStringList{"Import|", "Sub|R"}));
    // The coalesce() calls print 'null' for a null, so a missing parent stored as an empty string
    // would not pass. The duration is cast to an integer to read the same on both kinds of engine,
    // with -1 for none. Of the creation time only its presence is asked, since its value changes
    // with every run.
    QCOMPARE(fx.rows(QStringLiteral("select uid, aiprojects_uid, name, task_type, coalesce(super_uid, 'null'), "
                                    "coalesce(start_dt, 'null'), flagged, coalesce(comment, 'null'), "
                                    "coalesce(delegatedto, 'null'), coalesce(cast(duration as integer), -1), "
                                    "case when created_dt is null then 0 else 1 end from aiitems where uid like 'T%' order by id")),
             (QStringList{"T1|RP|First|0|null|2030-01-02 08:00:00 +0000|1|null|null|90|1",
                          "T2|RP|Second|0|T1|null|0|plain <b>as typed</b>|null|-1|1"}));
    // The link is read by its own uid, which shows that task and context were not swapped: task
    // T1, context CK.
    QCOMPARE(fx.rows(QStringLiteral("select itemuid, contextuid from aiitemcontext where uid = 'L1'")),
             QStringList{"T1|CK"});
    QCOMPARE(fx.rows(QStringLiteral("select itemuid, link, att_type from aiattachments where uid = 'W1'")),
             QStringList{"T2|https://example.org/|URL"});
}

// Through the import of a file of 150 rows, as the user starts one.
void TstTaskImports::aRefusedRowLeavesTheDatabaseAsItWas_data()
{
    // Each condition stops the import at another table. In the order smallImport() shows, context
    // links come after the tasks, so when the log or queue row of a link is refused, projects,
    // contexts and tasks are already written and have to go again.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("condition");
    for (const QString &engine : TestDatabase::engines()) {
        const auto row = [&engine](const char *name) {
            return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)));
        };
        *row("the 100th data row") << engine << QStringLiteral("aiitems") << QStringLiteral("new.name = 'task 100'");
        *row("a change-log row") << engine << QStringLiteral("aisynclog")
                                 << QStringLiteral("new.tablename = 'aiitemcontext'");
        *row("a push-queue row") << engine << QStringLiteral("aisyncdispatch")
                                 << QStringLiteral("new.tablename = 'aiitemcontext'");
    }
}

// Imports the same file twice, first with a trigger refusing one row and then without it. The
// second run shows that the failed one left neither rows nor a state in the manager that would
// hinder a new try.
void TstTaskImports::aRefusedRowLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, engine);
    QFETCH(QString, table);
    QFETCH(QString, condition);
    TaskFixture fx(engine);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tasks.csv"));
    QVERIFY(writeFile(path, manyRows(150)));
    QVERIFY(fx.refuseInserts(table, condition));
    // Taken after the trigger is in place and right before the import, so the import is the only
    // thing that can make the two dumps differ.
    const QStringList before = tableDump(fx);
    KDImportManager manager;
    RecordingDispatcher sync;
    manager.setPrivateCloudSyncController(&sync);
    // Connected before the first import, so a completion signalled for the failed run would be
    // counted.
    QSignalSpy completed(&manager, &KDImportManager::importCompleted);

    // An empty string is the sign of failure; the successful run further down returns a text that
    // is not empty.
    QCOMPARE(manager.processCSVFile(path), QString());

    QCOMPARE(tableDump(fx), before);
    QCOMPARE(sync.requests, QStringList());
    QCOMPARE(completed.count(), 0);
    // Exactly one message for 150 rows: the first refused row ends the import, and the user is not
    // told again for each row behind it.
    QCOMPARE(dialogs->shownMessages.size(), 1);
    const MessageDialogRequest shown = dialogs->shownMessages.constFirst();
    QCOMPARE(shown.text, QStringLiteral("Error"));
    // The word comes from the refusal in the database, so a general text without the database's
    // reason would not pass.
    QVERIFY2(shown.informativeText.contains(QStringLiteral("refused")), qPrintable(shown.informativeText));
    QCOMPARE(shown.confirmButton, QStringLiteral("Close"));
    // The same file imports whole once nothing refuses it.
    fx.rows(fx.isPostgres() ? QStringLiteral("drop trigger refuse_rows on %1").arg(table)
                            : QStringLiteral("drop trigger refuse_rows"));
    // The uids known before the second run, so that only the records it adds are looked up in the
    // log.
    const QSet<QString> records = recordUids(fx);
    QVERIFY(!manager.processCSVFile(path).isEmpty());
    // Exactly 150 also rules out leftovers: tasks kept from the failed run would raise the number.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where name like 'task %'")), 150);
    QCOMPARE(unloggedRecords(fx, records), QStringList());
    // Counts over both runs, so the one signal belongs to the successful import.
    QCOMPARE(completed.count(), 1);
}

void TstTaskImports::longNamesAreCutWithTheirWholeTextInTheNote_data()
{
    addEngineRows();
}

// On the server a longer name would refuse the whole import.
void TstTaskImports::longNamesAreCutWithTheirWholeTextInTheNote()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // 250 letters and 19 more characters make 269. The limit has to stay below that, or nothing
    // would be cut and the test would no longer reach the case it is for.
    const QString longName = QString(250, QLatin1Char('n')) + QStringLiteral(" and the rest of it");
    // Taken from the same limit the import uses, so the expected text follows if the limit
    // changes.
    const QString cut = longName.left(NameLimit::kMostCharacters);
    TaskImports::Records records = smallImport();
    records.projects[1].name = longName;
    records.contexts[1].name = longName;
    records.tasks[0].name = longName;
    records.tasks[1].name = longName;
    // T2 has a rich note of its own, so the whole name has to join it as a paragraph; T1 has no
    // note and gets the name as plain text.
    records.tasks[1].note = QStringLiteral("<p>rich</p>");
    records.tasks[1].richNote = true;

    QVERIFY(TaskImports(fx.db).write(records).written);

    // RP had no note, so its comment is the full name and nothing else. The same holds for CK and
    // T1 below.
    QCOMPARE(fx.rows(QStringLiteral("select name, comment from aiprojects where uid = 'RP'")),
             QStringList{cut + QLatin1Char('|') + longName});
    QCOMPARE(fx.rows(QStringLiteral("select subject, comment from aicontexts where uid = 'CK'")),
             QStringList{cut + QLatin1Char('|') + longName});
    QCOMPARE(fx.rows(QStringLiteral("select name, comment from aiitems where uid = 'T1'")),
             QStringList{cut + QLatin1Char('|') + longName});
    const QString richNote = fx.taskField(QStringLiteral("T2"), QStringLiteral("comment")).toString();
    // Looks for the parts only, since a rich note may come back with other HTML around them: the
    // old text must still be there and the full name must stand in its own paragraph.
    QVERIFY2(richNote.contains(QStringLiteral("rich")) && richNote.contains(QStringLiteral("<p>") + longName + QStringLiteral("</p>")),
             qPrintable(richNote));
}

void TstTaskImports::namesArriveOnOneLineAndNotesKeepTheirBreaks_data()
{
    addEngineRows();
}

// What every import writes through here: a map's, a CSV file's or Google's.
void TstTaskImports::namesArriveOnOneLineAndNotesKeepTheirBreaks()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // Mixes several kinds of break with a control character. Line feed and tab each end as a
    // space, the run of carriage return, line feed and U+2028 ends as two, and the delete
    // character after the x leaves nothing: "Buy milk now  x".
    const QString name = QStringLiteral("Buy\nmilk\tnow\r\n") + QChar(0x2028) + QStringLiteral("x\x7f");
    const QString note = QStringLiteral("line one\r\nline two\n\tindented");
    TaskImports::Records records = smallImport();
    records.projects[1].name = name;
    records.contexts[1].name = name;
    records.tasks[0].name = name;
    // The name is changed but not cut, so nothing may be added to this note: its comment has to
    // equal the note exactly, with \r\n, \n and the tab as they were.
    records.tasks[0].note = note;

    QVERIFY(TaskImports(fx.db).write(records).written);

    const QString line = QStringLiteral("Buy milk now  x");
    QCOMPARE(fx.rows(QStringLiteral("select name from aiprojects where uid = 'RP'")), QStringList{line});
    QCOMPARE(fx.rows(QStringLiteral("select subject from aicontexts where uid = 'CK'")), QStringList{line});
    QCOMPARE(fx.rows(QStringLiteral("select name from aiitems where uid = 'T1'")), QStringList{line});
    QCOMPARE(fx.taskField(QStringLiteral("T1"), QStringLiteral("comment")).toString(), note);
}

void TstTaskImports::richNotesAreCleanedAndPlainNotesKept_data()
{
    addEngineRows();
}

// A map's note is HTML from anyone; a long link goes whole to the note.
void TstTaskImports::richNotesAreCleanedAndPlainNotesKept()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // Has a script, an event handler on an image and an image fetched from another host, around
    // one paragraph that has to survive.
    const QString hostile = QStringLiteral("<html><body><p>kept</p><script>alert(1)</script>"
                                           "<img src=\"x.png\" onerror=\"alert(2)\"/>"
                                           "<img src=\"https://example.org/track.png\"/></body></html>");
    // 20 characters of address and 1100 letters, 1120 in all.
    const QString longLink = QStringLiteral("https://example.org/") + QString(1100, QLatin1Char('a'));
    TaskImports::Records records = smallImport();
    records.tasks[0].note = hostile;
    records.tasks[0].richNote = true;
    // The same text as on T1 but without richNote: on a plain task it is only text and has to be
    // kept unchanged.
    records.tasks[1].note = hostile;
    records.webLinks << TaskImports::WebLink{QStringLiteral("W2"), QStringLiteral("T2"), longLink};

    QVERIFY(TaskImports(fx.db).write(records).written);

    const QString rich = fx.taskField(QStringLiteral("T1"), QStringLiteral("comment")).toString();
    QVERIFY2(rich.contains(QStringLiteral("kept")), qPrintable(rich));
    // "alert" stands in both the script's body and the handler, so it also catches a script whose
    // tags went while its text stayed. T1 has no web link, so "example.org" can only come from the
    // remote image.
    for (const char *gone : {"<script", "alert", "onerror", "example.org"})
        QVERIFY2(!rich.contains(QLatin1String(gone)), qPrintable(rich));
    // The mark of a rich note: "1" here, while the plain tasks of the small import have null in
    // this column.
    QCOMPARE(fx.taskField(QStringLiteral("T1"), QStringLiteral("delegatedto")).toString(), QStringLiteral("1"));
    // T2 shows both rules at once: its markup is untouched, and the long link follows on a line of
    // its own.
    QCOMPARE(fx.taskField(QStringLiteral("T2"), QStringLiteral("comment")).toString(),
             hostile + QLatin1Char('\n') + longLink);
    // W2 gets no attachment row, since its link went to the note; W1, short enough, keeps its row.
    QCOMPARE(fx.rows(QStringLiteral("select uid from aiattachments where uid like 'W%' order by id")),
             QStringList{"W1"});
}

// QTEST_MAIN takes the application class that fits the Qt modules the test is built with, unlike
// the guiless macro, which offers the core application only.
QTEST_MAIN(TstTaskImports)
#include "tst_taskimports.moc"
