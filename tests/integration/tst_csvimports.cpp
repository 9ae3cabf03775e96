// CSV files become an import project and context named after the file, a
// project and a context per name in the file, and the tasks with their
// parents, dates, durations, flags and notes: the list export's 12-column
// layout and OmniFocus's 11-column export, on both engines and in zones
// east and west of UTC.

#include "tests/data/recordingdispatcher.h"
#include "tests/integration/importfixture.h"

#include "integration/kdimportmanager.h"
#include "platform/scripteddialogservice.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace ImportFixture;
using Rows = QList<QStringList>;

// The tasks of the import: "name>parent's name" (">" alone at the top).
QStringList parentsOf(const TaskFixture &fx)
{
    // The left join keeps tasks without a parent, and coalesce turns their missing name into an
    // empty string. Ordering by id gives the tasks in the order they were stored, which the tests
    // expect to be the order of the file. Rows without a creation date are left out.
    return fx.rows(QStringLiteral("select t.name || '>' || coalesce(p.name, '') from aiitems t left join aiitems p "
                                  "on p.uid = t.super_uid where t.created_dt is not null order by t.id"));
}

// A file of OmniFocus's layout; lines end as given.
QByteArray omniFocus(const QStringList &lines, const QByteArray &lineEnd = "\n")
{
    // The line end goes before each line and not after it, so the text stops without one; a last
    // line "...,\"cut" really ends inside its quotes. Called with no lines, it gives the header
    // alone.
    QByteArray text = "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes";
    for (const QString &line : lines)
        text += lineEnd + line.toUtf8();
    return text;
}

} // namespace

// A test opens a TaskFixture database, writes a file into the shared folder, hands its path to a
// KDImportManager and then queries the tables. A non-empty return is the uid of the new root
// project, and an empty one means that nothing was imported. Messages go to the scripted dialog
// service and are checked there. Tests of refusals compare a dump of the tables from before the
// import with one from after it.
class TestCsvImports : public QObject
{
    Q_OBJECT

private:
    // The folder lives as long as the test object, and "tasks.csv" is used again from test to
    // test. A test that needs two files at once names them, also because the file name becomes
    // part of the root project's name.
    QTemporaryDir dir;
    // Set anew by init() for each test and data row, and handed to DialogService there. Use it
    // only between init() and cleanup().
    ScriptedDialogService *dialogs = nullptr;

    // Returns the path to import, or an empty string if the file could not be written. The name
    // matters to the result: "tasks.csv" gives the root "CSV Import - tasks.csv".
    QString file(const QByteArray &bytes, const QString &name = QStringLiteral("tasks.csv"))
    {
        const QString path = dir.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

    // The informative texts of the messages shown, each after its title.
    QStringList shownReasons() const
    {
        QStringList reasons;
        for (const MessageDialogRequest &shown : dialogs->shownMessages)
            reasons << shown.informativeText;
        return reasons;
    }

private slots:
    // Qt Test runs this before each data row too, so messages and file answers of one row do not
    // reach the next.
    void init() { DialogService::setInstance(dialogs = new ScriptedDialogService); }
    void cleanup()
    {
        // The test of spreadsheet dates changes the default locale. Undoing it here, and not at
        // the end of that test, also works when one of its checks fails and returns early.
        QLocale::setDefault(QLocale::system());
        DialogService::setInstance(nullptr);
        // The TaskFixture is local to the test function, so it is already destroyed when the
        // databases are closed.
        TestDatabase::closeAll();
    }

    // Cancel while the file is read, while its rows are written or, in a
    // file, while they go to the disk before the commit: every import
    // table is as it was, nothing is announced or said.
    void cancelledImportStoresNothing_data()
    {
        // phase is the beginning of the title under which the work is shown, and run says at which
        // start under such a title to cancel, counted from 1.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("run");
        for (const QString &engine : TestDatabase::engines()) {
            engineRow(engine, "while reading") << QStringLiteral("Reading") << 1;
            engineRow(engine, "while writing") << QStringLiteral("Importing") << 1;
            // On an engine that keeps its database in a file, a second run begins under the same
            // "Importing" title, and this row cancels that one. PostgreSQL has no such row.
            if (!TestDatabase::isPostgres(engine))
                engineRow(engine, "while synced") << QStringLiteral("Importing") << 2;
        }
    }

    // Cancels from inside the progress signal, so the stop falls in the chosen phase without any
    // timing. Afterwards the same manager imports the same file again, which shows that the
    // cancelled run left neither the manager nor the database in a state that blocks the next one.
    void cancelledImportStoresNothing()
    {
        QFETCH(QString, engine);
        QFETCH(QString, phase);
        QFETCH(int, run);
        TaskFixture fx(engine);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
        Rows rows;
        for (int i = 0; i < 2000; ++i)
            rows << action(QStringLiteral("1.%1").arg(i + 1), QStringLiteral("Task %1").arg(i), "Garden", "Phone");
        const QString path = file(csv12(rows));
        const QStringList before = tableDump(fx);
        KDImportManager manager;
        LongWork shown;
        manager.setLongWork(&shown);
        QStringList titles;
        int runs = 0;
        // The conditions are evaluated from left to right, so runs grows only when work is running
        // and its title fits the phase; changes to "not running" do not count. For "Importing"
        // with run 2, the first start raises runs to 1 and goes on, and the second raises it to 2
        // and cancels.
        connect(&shown, &LongWork::runningChanged, &shown, [&] {
            titles << shown.title();
            if (shown.isRunning() && shown.title().startsWith(phase) && ++runs == run)
                shown.cancel();
        });
        QSignalSpy completed(&manager, &KDImportManager::importCompleted);
        QCOMPARE(manager.processCSVFile(path), QString());
        // The title is checked in full to show that the signal was heard at all; without it the
        // unchanged tables would prove little.
        QVERIFY2(titles.contains("Reading tasks.csv"), qPrintable(titles.join('|')));
        // Equality also means that no further run of the phase began after the cancel.
        QCOMPARE(runs, run);
        QCOMPARE(tableDump(fx), before);
        QCOMPARE(completed.count(), 0);
        QVERIFY(dialogs->shownMessages.isEmpty());
        // The next import of the file is whole.
        manager.setLongWork(nullptr);
        QVERIFY(!manager.processCSVFile(path).isEmpty());
        // All 2000 tasks are there once: nothing of the cancelled attempt was added to them.
        QCOMPARE(fx.rows("select count(*) from aiitems where created_dt is not null"), QStringList{"2000"});
    }

    void twelveColumnsBecomeATree_data() { addEngineRows(); }

    // Follows one small file through everything an import writes: projects, contexts, tasks, the
    // link between task and context, and the sync records that go with them.
    void twelveColumnsBecomeATree()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
        // action() fills the first six columns, up to the context. What is appended here are
        // start, due and completion date, duration, flag and note.
        QStringList sub = action("1.1.1", "Sub", "Garden", "Kitchen");
        sub << "2030-06-01 10:30:00" << "" << "" << "90m" << "1" << "  a note  ";
        const QString path = file(csv12({{"1", "PROJECT", "Garden"}, action("1.1", "Top", "Garden"), sub}));
        // Taken before the import, so that unloggedRecords() can tell the new records from those
        // the fixture brought along.
        const QSet<QString> before = recordUids(fx);
        KDImportManager manager;
        RecordingDispatcher sync;
        manager.setPrivateCloudSyncController(&sync);
        QStringList heardAtCompletion;
        // Copies the requests at the moment of the signal. A listener of importCompleted may rely
        // on the sync requests having been made by then; the comparison below fails if one comes
        // later.
        connect(&manager, &KDImportManager::importCompleted, this, [&] { heardAtCompletion = sync.requests; });

        const QString root = manager.processCSVFile(path);

        QVERIFY(!root.isEmpty());
        QCOMPARE(fx.rows(QStringLiteral("select name from aiprojects where uid = ?"), {root}),
                 QStringList{"CSV Import - tasks.csv"});
        // Garden is named by the project row and by both tasks, yet it is created once, below the
        // root.
        QCOMPARE(fx.rows(QStringLiteral("select p.name from aiprojects p where p.super_uid = ?"), {root}),
                 QStringList{"Garden"});
        // The contexts get a root of their own with the same name as the root project. The empty
        // context of "Top" creates nothing.
        QCOMPARE(fx.rows(QStringLiteral("select c.subject from aicontexts c join aicontexts r on r.uid = c.super_uid "
                                        "where r.subject = 'CSV Import - tasks.csv'")),
                 QStringList{"Kitchen"});
        QCOMPARE(parentsOf(fx), (QStringList{"Top>", "Sub>Top"}));
        // A date without an offset is local time, so the expected value is computed in the zone
        // the test runs in. A fixed string would be right in one zone only.
        const QString local = KDHelper::dateTimeToSQLString(QDateTime(QDate(2030, 6, 1), QTime(10, 30)));
        // "90m" is stored as the number 90, and the note loses the blanks around it.
        QCOMPARE(fx.rows(QStringLiteral("select cast(duration as integer), flagged, comment, start_dt from aiitems "
                                        "where name = 'Sub'")),
                 QStringList{"90|1|a note|" + local});
        QCOMPARE(fx.rows(QStringLiteral("select c.subject from aiitemcontext l join aicontexts c on c.uid = "
                                        "l.contextuid join aiitems t on t.uid = l.itemuid where t.name = 'Sub'")),
                 QStringList{"Kitchen"});
        QCOMPARE(unloggedRecords(fx, before), QStringList());
        // Root and Garden, root and Kitchen, two tasks and one link.
        QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog")), 7);
        // The log, the dispatch table and the requests to the controller have to agree in number:
        // a record missing from one of them would not be passed on like the others.
        QCOMPARE(fx.count(QStringLiteral("select count(*) from aisyncdispatch")), 7);
        QCOMPARE(sync.requests.size(), 7);
        QCOMPARE(heardAtCompletion, sync.requests);
        QCOMPARE(dialogs->shownMessages.size(), 0);
    }

    // Each file differs from an accepted one in a single respect or is no task list at all. The
    // header decides: the number of names, their order and their case.
    void refusedFilesWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QStringList eleven = header12().mid(0, 11);
        QStringList lowerFirst = header12();
        lowerFirst[0] = QStringLiteral("task id");
        QStringList omni = header12();
        // This is the OmniFocus name of the third column. With twelve columns it is still refused,
        // so the count alone does not admit a file.
        omni[2] = QStringLiteral("Task");
        QTest::newRow("11 columns") << CsvWriter::compose({eleven, action("1", "A")});
        QTest::newRow("13 columns") << CsvWriter::compose({header12() + QStringList{"Tags"}, action("1", "A")});
        QTest::newRow("first name in lower case") << CsvWriter::compose({lowerFirst, action("1", "A")});
        QTest::newRow("Task for Name") << CsvWriter::compose({omni, action("1", "A")});
        QTest::newRow("empty file") << QByteArray();
        // The layout is not detected from the content. processCSVFile refuses the OmniFocus layout
        // even though processOmniFocusCSVFile reads it.
        QTest::newRow("OmniFocus's layout") << omniFocus({"1,Action,A,,,,,,,,"});
        // A marker, not content: the test function sees it and passes the path of a file that was
        // not written.
        QTest::newRow("no file") << QByteArray("(none)");
        // Fields are separated by commas only. Split at commas, this header is a single field and
        // not twelve.
        QTest::newRow("semicolons") << QByteArray("Task ID;Type;Name;Status;Project;Context;Start Date;Due Date;"
                                                  "Completion Date;Duration;Flagged;Notes\r\n1;ACTION;A;;;;;;;;0;\r\n");
        QTest::newRow("cut in the header") << csv12({action("1", "A")}).left(40);
        // The length is given because the literal contains zero bytes, and without it the array
        // would end at the first of them, after eight bytes.
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }

    void refusedFilesWriteNothing()
    {
        QFETCH(QByteArray, bytes);
        TaskFixture fx(TestDatabase::sqlite());
        const QStringList before = tableDump(fx);
        const QString path = bytes == "(none)" ? dir.filePath(QStringLiteral("none.csv")) : file(bytes);
        KDImportManager manager;
        QSignalSpy completed(&manager, &KDImportManager::importCompleted);
        QCOMPARE(manager.processCSVFile(path), QString());
        QCOMPARE(tableDump(fx), before);
        QCOMPARE(completed.count(), 0);
        // A missing file and one with the wrong columns give the same single message, so callers
        // can't tell the two apart by its text.
        QCOMPARE(shownReasons(), QStringList{"This file is not a task list in the expected columns."});
    }

    // A file that ends inside a quoted field was cut off, or a quote was
    // left open and took the rows after it: nothing of it is imported, and
    // the user learns on which line the field begins. A quote inside a
    // field that did not start with one is a character like any other.
    void fileEndingInsideAQuotedFieldImportsNothing_data()
    {
        QTest::addColumn<bool>("omni");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line"); // 0: imported
        const QByteArray twelve = csv12({action("1", "A")});
        QTest::newRow("last note cut") << false << twelve + "\"2\",\"ACTION\",\"B\",,,,,,,,\"0\",\"a cut note" << 3;
        QTest::newRow("cut after a line break in the note")
            << false << twelve + "2,ACTION,B,,,,,,,,0,\"first line\r\nsecond" << 3;
        // The quote before B takes in the rest of the text, including the row for C. Importing
        // what could be read would lose that row silently, so the whole file is refused.
        QTest::newRow("an open quote takes the rows after it")
            << false << twelve + "2,ACTION,\"B,,,,,,,,0,\r\n3,ACTION,C,,,,,,,,0,\r\n" << 3;
        QTest::newRow("lines counted with line feeds alone")
            << false << QByteArray(twelve).replace("\r\n", "\n") + "\n\n2,ACTION,B,,,,,,,,0,\"x" << 5;
        // The field starts with S, so the quote before "hi" is an ordinary character and opens
        // nothing.
        QTest::newRow("a quote inside a field") << false << twelve + "2,ACTION,Say \"hi,,,,,,,,0,\r\n" << 0;
        QTest::newRow("OmniFocus, last note cut") << true << omniFocus({"1,Action,A,,,,,,,0,\"cut"}) << 2;
        QTest::newRow("OmniFocus, a quote opened inside a field")
            << true << omniFocus({"1,Action,A,,,,,,,0,", "2,Action,B \"x,,,,,,,0,", "3,Action,C,,,,,,,0,"}) << 3;
        // A line break between closed quotes belongs to the name and does not end the row.
        QTest::newRow("OmniFocus, closed quotes") << true << omniFocus({"1,Action,\"A\nB\",,,,,,,0,"}) << 0;
    }

    void fileEndingInsideAQuotedFieldImportsNothing()
    {
        QFETCH(bool, omni);
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        TaskFixture fx(TestDatabase::sqlite());
        const QStringList before = tableDump(fx);
        KDImportManager manager;
        QSignalSpy completed(&manager, &KDImportManager::importCompleted);
        const QString path = file(bytes);
        const QString root = omni ? manager.processOmniFocusCSVFile(path) : manager.processCSVFile(path);
        // These rows guard against refusing too much: the import must succeed and show no message.
        // The checks for a refusal don't apply to them.
        if (line == 0) {
            QVERIFY(!root.isEmpty());
            QCOMPARE(shownReasons(), QStringList());
            return;
        }
        QCOMPARE(root, QString());
        // The fault is found at the end of the text, yet the complete rows before it must not be
        // stored either.
        QCOMPARE(tableDump(fx), before);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(shownReasons(),
                 QStringList{QStringLiteral("The file ends inside a quoted field, which begins on line %1: the file may "
                                            "have been cut off, or a quote is not closed. Nothing was imported.")
                                 .arg(line)});
        QCOMPARE(dialogs->shownMessages.constFirst().windowTitle, QStringLiteral("Error"));
    }

    // What a header row alone, a byte-order mark and a second import give.
    void headerAloneByteOrderMarkAndSecondImport()
    {
        TaskFixture fx(TestDatabase::sqlite());
        KDImportManager manager;
        QSignalSpy completed(&manager, &KDImportManager::importCompleted);
        // A header without rows is a valid, empty list: the root is created and completion is
        // announced, unlike the refusal of an empty file.
        const QString alone = manager.processCSVFile(file(csv12({}), QStringLiteral("alone.csv")));
        QVERIFY(!alone.isEmpty());
        QCOMPARE(completed.count(), 1);
        // The three bytes are the UTF-8 byte-order mark. If it stayed in the text, the first
        // column name would no longer match "Task ID" and the file would be refused.
        const QString marked = file("\xEF\xBB\xBF" + csv12({action("1", "Marked")}), QStringLiteral("marked.csv"));
        const QString first = manager.processCSVFile(marked);
        const QString second = manager.processCSVFile(marked);
        // Importing a file twice does not update the first import. The second gets a root with a
        // uid of its own, and both the task and the root context exist twice.
        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
        QCOMPARE(fx.rows(QStringLiteral("select count(*) from aiitems where name = 'Marked'")), QStringList{"2"});
        QCOMPARE(fx.rows(QStringLiteral("select count(*) from aicontexts where subject = 'CSV Import - marked.csv'")),
                 QStringList{"2"});
        QCOMPARE(fx.rows(QStringLiteral("select subject from aicontexts where subject like 'CSV Import - alone%'")),
                 QStringList{"CSV Import - alone.csv"});
    }

    // The parent's id is the row's id cut at its last dot, looked up among the rows already read.
    // The order of the rows therefore matters as much as the numbers.
    void parentsFollowTheOutlineNumbers_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("parents");
        // "1.2.3" looks for "1.2", which has not been read yet, so Early stays at the top. It is
        // not attached afterwards when Late arrives.
        QTest::newRow("a parent that comes later is no parent")
            << Rows{action("1.2.3", "Early"), action("1.2", "Late")} << QStringList{"Early>", "Late>"};
        // "1.1" has three characters and is not looked up, so Short stays at the top although One
        // has the id "1". "1.1.1" has five, is cut to "1.1" and finds Short.
        QTest::newRow("three characters or fewer never look")
            << Rows{action("1", "One"), action("1.1", "Short"), action("1.1.1", "Long")}
            << QStringList{"One>", "Short>", "Long>Short"};
        // The second row replaces the first under the id "1.10", so Child goes below Second. The
        // two rows themselves look for "1", which no row has.
        QTest::newRow("the later of two rows with the id wins")
            << Rows{action("1.10", "First"), action("1.10", "Second"), action("1.10.1", "Child")}
            << QStringList{"First>", "Second>", "Child>Second"};
        // The project row takes over the id "1.10" from the task. Child finds that row, which is
        // no task, and is left at the top instead of going below Task.
        QTest::newRow("a project row makes no parent")
            << Rows{action("1.10", "Task"), {"1.10", "PROJECT", "Folder"}, action("1.10.1", "Child")}
            << QStringList{"Task>", "Child>"};
        // A row of another type and a row with nothing but an id create no task, but they don't
        // disturb the rows around them: Child still finds "1.10".
        QTest::newRow("rows of other types and short rows keep their places")
            << Rows{action("1.10", "Parent"), {"1.10.1", "NOTE", "x"}, {"1.10.2"}, action("1.10.3", "Child")}
            << QStringList{"Parent>", "Child>Parent"};
        // The type is compared without regard to case here, unlike the names in the header.
        QTest::newRow("a type in lower case makes a task")
            << Rows{{"1.10", "action", "lower"}, action("1.10.1", "Child")} << QStringList{"lower>", "Child>lower"};
        // With no dot to cut at, the whole id is looked up. First finds nothing because a row is
        // entered after its own lookup; Again then finds First under the same id.
        QTest::newRow("an id without a dot looks for itself")
            << Rows{action("1234", "First"), action("1234", "Again")} << QStringList{"First>", "Again>First"};
    }

    void parentsFollowTheOutlineNumbers()
    {
        QFETCH(Rows, rows);
        QFETCH(QStringList, parents);
        TaskFixture fx(TestDatabase::sqlite());
        // A manager with neither a progress object nor a sync controller set is enough for an
        // import.
        QVERIFY(!KDImportManager().processCSVFile(file(csv12(rows))).isEmpty());
        QCOMPARE(parentsOf(fx), parents);
    }

    // "column=value" of the one task of a row whose field at column is the
    // text; null for a value not written.
    void fieldsAreReadAsStored_data()
    {
        // column is the index from 0 in the twelve columns: 6 is the start date, 9 the duration,
        // 10 the flag and 11 the note. sql is the expression that reads the stored value back as
        // text.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("stored");
        // 23:00 UTC on 30 March is the same instant as 01:00 on 31 March at +0200, so the text
        // with an offset and the ISO text ending in Z are both compared with this value, whatever
        // the local zone.
        const QString berlin = KDHelper::dateTimeToSQLString(QDateTime(QDate(2031, 3, 30), QTime(23, 0), Qt::UTC));
        const QString localNoon = KDHelper::dateTimeToSQLString(QDateTime(QDate(2031, 3, 31), QTime(12, 0)));
        // A day without a time means midnight on the local clock. In UTC that may fall on the day
        // before or be a later hour of the same day.
        const QString localMidnight = KDHelper::dateTimeToSQLString(QDateTime(QDate(2031, 3, 31), QTime(0, 0)));
        // The inner cast makes both engines print a whole number. The outer one turns it into
        // text, because coalesce needs one type for the value and the word 'null'.
        const QString dur = QStringLiteral("coalesce(cast(cast(duration as integer) as varchar(20)), 'null')");
        const QString start = QStringLiteral("coalesce(start_dt, 'null')");
        // Among the durations, a bare number means minutes and "2h" gives 2 × 60 = 120. One
        // character that is no digit writes nothing, while two such characters write 0, and a
        // value too large is held at 9999999. Of the two flag texts, "1" sets the flag and "yes"
        // leaves it 0. A note of blanks is not written at all.
        for (const QString &engine : TestDatabase::engines()) {
            // Returns a pointer because a lambda returning the reference without a stated type
            // would try to copy QTestData, which can't be copied. The engine goes into the name so
            // that rows for different engines stay distinct.
            const auto row = [&engine](const char *name) {
                return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)));
            };
            *row("minutes") << engine << 9 << "30m" << dur << "30";
            *row("hours") << engine << 9 << "2h" << dur << "120";
            *row("a plain number as the export writes it") << engine << 9 << "45" << dur << "45";
            *row("one character that is no number") << engine << 9 << "m" << dur << "null";
            *row("two characters that are no number") << engine << 9 << "xy" << dur << "0";
            *row("beyond the column") << engine << 9 << "99999999999h" << dur << "9999999";
            *row("a date with an offset") << engine << 6 << "2031-03-31 01:00:00 +0200" << start << berlin;
            *row("a date without one is local") << engine << 6 << "2031-03-31 12:00:00" << start << localNoon;
            *row("a day is its local midnight") << engine << 6 << "2031-03-31" << start << localMidnight;
            *row("an ISO instant") << engine << 6 << "2031-03-30T23:00:00Z" << start << berlin;
            *row("not a date") << engine << 6 << "next Tuesday" << start << "null";
            *row("flag 1") << engine << 10 << "1" << "flagged" << "1";
            *row("flag as a word") << engine << 10 << "yes" << "flagged" << "0";
            *row("note trimmed") << engine << 11 << "  two\nlines  " << "comment" << "two\nlines";
            *row("blank note") << engine << 11 << "   " << "coalesce(comment, 'null')" << "null";
        }
    }

    void fieldsAreReadAsStored()
    {
        QFETCH(QString, engine);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, sql);
        QFETCH(QString, stored);
        TaskFixture fx(engine);
        QStringList row = action("1", "Task");
        // The row is filled up to twelve fields first, since assigning to an index past the end of
        // a QStringList is not allowed.
        while (row.size() < 12)
            row << QString();
        row[column] = text;
        QVERIFY(!KDImportManager().processCSVFile(file(csv12({row}))).isEmpty());
        QCOMPARE(fx.rows(QStringLiteral("select %1 from aiitems where name = 'Task'").arg(sql)), QStringList{stored});
    }

    // Dates as spreadsheets write them: with dots day first under every
    // locale, with slashes or dashes the locale's order of day and month,
    // the other order when only it gives a date; "null" for none.
    void spreadsheetDatesFollowTheLocale_data()
    {
        // wallClock is the expected local time, not the stored UTC text; the test function
        // converts it.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wallClock");
        QTest::newRow("US month first, 12-hour clock") << "en_US" << "6/8/2026 4:00 PM" << "2026-06-08 16:00:00";
        // The locale decides the order of day and month even when the time has the 12-hour form:
        // 6/8 is 6 August here and 8 June in the row above.
        QTest::newRow("German day first") << "de_DE" << "6/8/2026 4:00 PM" << "2026-08-06 16:00:00";
        QTest::newRow("British slashes day first") << "en_GB" << "6/8/2026" << "2026-08-06 00:00:00";
        QTest::newRow("US dashes month first") << "en_US" << "6-8-2026" << "2026-06-08 00:00:00";
        // With dots the result must be the same under all four locales. "10.13.2026" has no month
        // 13 and gives no date, even under en_US, where exchanging the two numbers would produce
        // one.
        for (const QString &locale : {"de_DE", "en_US", "en_GB", "fr_FR"}) {
            const auto row = [&locale](const char *name) {
                return &QTest::newRow(qPrintable(locale + QLatin1Char(' ') + QLatin1String(name)));
            };
            *row("dots day first") << locale << "08.10.2026" << "2026-10-08 00:00:00";
            *row("dots with a time") << locale << "09.10.2026 14:30" << "2026-10-09 14:30:00";
            *row("dots, two-digit year") << locale << "8.10.26" << "2026-10-08 00:00:00";
            *row("dots never month first") << locale << "10.13.2026" << "null";
            *row("dots, year first") << locale << "2026.10.08" << "2026-10-08 00:00:00";
        }
        QTest::newRow("British day first") << "en_GB" << "13/12/2026" << "2026-12-13 00:00:00";
        // Month first would need a month 13, so the other order is tried and gives 13 December. A
        // text that reads in both orders does not get this far: the locale's order wins.
        QTest::newRow("US, only day first reads") << "en_US" << "13/12/2026" << "2026-12-13 00:00:00";
        // Both rules at once: there is no month 13, so the month is read first, and 12:30 AM is
        // half past midnight, stored as 00:30.
        QTest::newRow("German, only month first reads") << "de_DE" << "12/13/2026 12:30 AM" << "2026-12-13 00:30:00";
        // 12 PM stays 12 and does not become 24, and the marker may be in lower case.
        QTest::newRow("noon") << "en_US" << "12/8/2026 12:00 pm" << "2026-12-08 12:00:00";
        // The year 26 is taken as 2026, not 1926.
        QTest::newRow("two-digit year, seconds") << "en_GB" << "8/6/26 16:05:30" << "2026-06-08 16:05:30";
        QTest::newRow("year first") << "de_DE" << "2026/08/06 09:15" << "2026-08-06 09:15:00";
        QTest::newRow("no reading is a date") << "en_US" << "13/13/2026" << "null";
        // February has no day 30, and in the other order there is no month 30, so both readings
        // fail.
        QTest::newRow("no such day either way") << "en_GB" << "30/2/2026" << "null";
        // An hour above 12 contradicts the PM. The whole text is dropped; the date is not kept
        // without its time.
        QTest::newRow("13 PM") << "en_US" << "6/8/2026 13:00 PM" << "null";
        QTest::newRow("three-digit year") << "en_US" << "6/8/202" << "null";
    }

    void spreadsheetDatesFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, wallClock);
        // Set before the import, because the dates are read under the default locale in force at
        // that moment.
        QLocale::setDefault(QLocale(locale));
        TaskFixture fx(TestDatabase::sqlite());
        QStringList row = action("1", "Task");
        // The row ends after its seventh field. Missing fields at the end are read as empty and
        // the row is still imported.
        row << text;
        QVERIFY(!KDImportManager().processCSVFile(file(csv12({row}))).isEmpty());
        // "null" does not fit the pattern and gives an invalid QDateTime, which below stands for a
        // start date that was not written.
        const QDateTime local = QDateTime::fromString(wallClock, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(fx.rows(QStringLiteral("select coalesce(start_dt, 'null') from aiitems where name = 'Task'")),
                 QStringList{local.isValid() ? KDHelper::dateTimeToSQLString(local) : QStringLiteral("null")});
    }

    // A date that does not read stays in the task's note under its column,
    // and the end of the import counts them.
    void unreadDatesAreKeptInTheNotesAndCounted_data() { addEngineRows(); }

    void unreadDatesAreKeptInTheNotesAndCounted()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        QStringList first = action("1", "First");
        // The start date can't be read but the due date can. The unread one must not spoil the
        // row: the task is stored, without a start date.
        first << "next Tuesday" << "2031-03-31" << "" << "" << "0" << "a note";
        QStringList second = action("2", "Second");
        second << "" << "" << "31/31/2031";
        KDImportManager manager;
        QSignalSpy completed(&manager, &KDImportManager::importCompleted);
        QVERIFY(!manager.processCSVFile(file(csv12({first, second, action("3", "Third")}))).isEmpty());
        QCOMPARE(completed.count(), 1);
        // The unread text goes on a line of its own below an existing note, and is the whole note
        // where there was none. Third has no unread date, and its note stays empty.
        QCOMPARE(fx.rows(QStringLiteral("select name || '|' || coalesce(start_dt, '') || '|' || coalesce(comment, '') "
                                        "from aiitems where created_dt is not null order by id")),
                 (QStringList{"First||a note\nStart Date: next Tuesday", "Second||Completion Date: 31/31/2031",
                              "Third||"}));
        // One message for the whole import, after completion, with the number of values and not
        // one message per value.
        QCOMPARE(dialogs->shownMessages.size(), 1);
        const MessageDialogRequest shown = dialogs->shownMessages.constFirst();
        QCOMPARE((QStringList{shown.windowTitle, shown.informativeText}),
                 (QStringList{"Import", "Values not read as dates: 2. Each is kept in the note of its task."}));
    }

    // Names taken whole and compared as written; an empty project is the root.
    void projectsAndContextsAreCollectedByName()
    {
        TaskFixture fx(TestDatabase::sqlite());
        // "Calls, Errands" is one context, not two. "Home" and "home" are two projects because
        // case counts, and the third row goes to the "Home" that exists already.
        const Rows rows{action("1", "a", "Home", "Calls, Errands"), action("2", "b", "home"),
                        action("3", "c", "Home"), action("4", "d")};
        const QString root = KDImportManager().processCSVFile(file(csv12(rows)));
        QCOMPARE(fx.rows(QStringLiteral("select name from aiprojects where super_uid = ? order by id"), {root}),
                 (QStringList{"Home", "home"}));
        QCOMPARE(fx.rows(QStringLiteral("select c.subject from aicontexts c join aicontexts r on r.uid = c.super_uid "
                                        "where r.subject like 'CSV Import%'")),
                 QStringList{"Calls, Errands"});
        // A task without a project is attached to the root itself, so no project with an empty
        // name appears.
        QCOMPARE(fx.rows(QStringLiteral("select name from aiitems where aiprojects_uid = ?"), {root}),
                 QStringList{"d"});
    }

    // The list export's cells, written by the CSV writer, come back as they were.
    void exportedListComesBack_data() { addEngineRows(); }

    // Checks that the import undoes what the export does to its cells. The values are chosen to be
    // hard to carry: commas, quotes and line breaks, texts that begin like a formula, and a name
    // with an apostrophe of its own.
    void exportedListComesBack()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        const QString due = QStringLiteral("2031-11-02 22:15:00 +0000");
        const QString done = QStringLiteral("2031-07-01 00:00:00 +0000");
        const QString note = QStringLiteral("commas, \"quotes\"\nand a line feed");
        // Prepares a row as the list export does: name, project and note pass through textCell,
        // and the three stored UTC dates become local date texts. The import has to reverse both.
        const auto exported = [](QStringList row) {
            row[2] = CsvWriter::textCell(row[2]);
            row[4] = CsvWriter::textCell(row[4]);
            row[11] = CsvWriter::textCell(row[11]);
            row[6] = KDHelper::sqlDateToLocalDateTimeString(row[6]);
            row[7] = KDHelper::sqlDateToLocalDateTimeString(row[7]);
            row[8] = KDHelper::sqlDateToLocalDateTimeString(row[8]);
            return row;
        };
        const Rows rows{{"1", "PROJECT", "Garden", "", "", "", "", "", "", "", "0", ""},
                        exported({"1.1", "ACTION", "Dig", "", "Garden", "", "", due, "", "90", "1", note}),
                        exported({"1.1.1", "ACTION", "=SUM(A1)", "", "Garden", "", "", "", done, "5", "0", "-dash\n+plus"}),
                        exported({"1.1.2", "ACTION", "'@quoted", "", "+Shed", "", "", "", "", "7", "0", ""})};
        QVERIFY(!KDImportManager().processCSVFile(file(csv12(rows))).isEmpty());
        // The dates are compared with the original UTC strings, so the way through local time must
        // not shift them. The apostrophe of "'@quoted" belongs to the name and must survive, while
        // nothing may be left in front of "=SUM(A1)".
        QCOMPARE(fx.rows(QStringLiteral("select t.name, coalesce(p.name, ''), coalesce(t.end_dt, ''), "
                                        "coalesce(t.completed_dt, ''), cast(t.duration as integer), t.flagged, "
                                        "coalesce(t.comment, '') from aiitems t left join aiitems p on p.uid = "
                                        "t.super_uid where t.created_dt is not null order by t.id")),
                 (QStringList{"Dig||" + due + "||90|1|" + note, "=SUM(A1)|Dig||" + done + "|5|0|-dash\n+plus",
                              "'@quoted|Dig|||7|0|"}));
        // The pattern allows anything before "Shed", so a name stored with an extra leading
        // character would be found too and fail the comparison.
        QCOMPARE(fx.rows(QStringLiteral("select name from aiprojects where name like '%Shed'")), QStringList{"+Shed"});
    }

    // from and next are character positions in the text; next is where the following call has to
    // start.
    void processCSVLineReadsOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("next");
        // The line feed is at position 3 and is consumed with the line, so the next call starts at
        // 4.
        QTest::newRow("line feed") << "a,b\nc" << 0 << QStringList{"a", "b"} << 4;
        QTest::newRow("CR LF is one line end") << "a,b\r\nc" << 0 << QStringList{"a", "b"} << 5;
        // After a bare line feed a second one is consumed as well, and the blank line gives no
        // row. The next row shows that CR LF behaves differently.
        QTest::newRow("LF blank line goes with the line end") << "a\n\nb" << 0 << QStringList{"a"} << 3;
        // Starting at 3, the second CR LF is a row with one empty field, and both of its
        // characters are consumed: 3 + 2 = 5.
        QTest::newRow("CR LF blank line is a row") << "a\r\n\r\nb" << 3 << QStringList{""} << 5;
        QTest::newRow("lone CR ends the line") << "a\rb" << 0 << QStringList{"a"} << 2;
        QTest::newRow("end of text") << "x,last" << 2 << QStringList{"last"} << 6;
        // A comma always has a field after it, so a text ending in one gives an empty last field.
        QTest::newRow("end of text after a comma") << "x," << 0 << QStringList{"x", ""} << 2;
        // At the end of the text the list is empty and the position stays. That differs from a
        // blank line, whose list holds one empty string, and lets a caller recognise the end.
        QTest::newRow("nothing left") << "x" << 1 << QStringList() << 1;
        // The comma and line feed between the quotes are part of the field. The quoted part takes
        // 6 characters; the comma, c and the line feed bring the position to 9.
        QTest::newRow("quoted comma and line end") << "\"a,\nb\",c\n" << 0 << QStringList{"a,\nb", "c"} << 9;
        // Two quotes in a row inside a quoted field stand for one. The third of the last three
        // closes the field, so it ends at 12 and the line feed makes 13.
        QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\"\n" << 0 << QStringList{"say \"hi\""} << 13;
        QTest::newRow("an empty quoted field is empty") << "\"\",\"\"\n" << 0 << QStringList{"", ""} << 6;
        // The field gets all the remaining text, line feed included, and this function reports no
        // error. Refusing such a file is left to the import.
        QTest::newRow("unclosed quote runs to the end") << "\"open\nrest" << 0 << QStringList{"open\nrest"} << 10;
    }

    void processCSVLineReadsOneLine()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(QStringList, fields);
        QFETCH(int, next);
        // Passed by reference: the call reads its start from it and leaves the start of the next
        // line in it.
        int position = from;
        QCOMPARE(KDImportManager::processCSVLine(text, position), fields);
        QCOMPARE(position, next);
    }

    void omniFocusExportImports_data() { addEngineRows(); }

    // Sends a file with OmniFocus's column names through the second reader: doubled quotes in a
    // name, a line feed inside a note, CR LF line ends and a blank line between two tasks, which
    // must create nothing and must not part Dial from its parent.
    void omniFocusExportImports()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        const QStringList lines{"1,Project,Home,,,,,,,,",
                                "1.10,Action,\"Call \"\"Mum\"\"\",Home,Phone,,2031-01-01 09:00:00 +0000,,15m,1,\"rings,\nlong\"",
                                "",
                                "1.10.1,Action,Dial,Home,Phone,,,,,0,last"};
        KDImportManager manager;
        QSignalSpy completed(&manager, &KDImportManager::importCompleted);
        const QString root = manager.processOmniFocusCSVFile(file(omniFocus(lines, "\r\n")));
        QVERIFY(!root.isEmpty());
        QCOMPARE(completed.count(), 1);
        // "1.10" looks for "1", which is the id of a project row and no task, so the call is at
        // the top. "1.10.1" then finds it.
        QCOMPARE(parentsOf(fx), (QStringList{"Call \"Mum\">", "Dial>Call \"Mum\""}));
        QCOMPARE(fx.rows(QStringLiteral("select end_dt, cast(duration as integer), flagged, comment from aiitems "
                                        "where name = 'Call \"Mum\"'")),
                 QStringList{"2031-01-01 09:00:00 +0000|15|1|rings,\nlong"});
        QCOMPARE(fx.rows(QStringLiteral("select comment from aiitems where name = 'Dial'")), QStringList{"last"});
        // The project row and the two tasks name the same project, and it is created once.
        QCOMPARE(fx.rows(QStringLiteral("select name from aiprojects where super_uid = ?"), {root}),
                 QStringList{"Home"});
    }

    void omniFocusRefusesOtherLayouts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The counterpart to the refusal of the OmniFocus layout by the other operation: neither
        // reader accepts the other's files.
        QTest::newRow("12 columns") << csv12({action("1", "A")});
        QTest::newRow("13 columns") << QByteArray("Task ID,Type,Task,Project,Context,S,D,C,Dur,F,N,Tags,X\n");
        QTest::newRow("14 columns") << QByteArray("Task ID,Type,Task,Project,Context,S,D,C,Dur,F,N,Tags,X,Y\n");
        QTest::newRow("Name for Task") << QByteArray("Task ID,Type,Name,Project,Context,S,D,C,Dur,F,N\n");
        QTest::newRow("empty") << QByteArray();
    }

    void omniFocusRefusesOtherLayouts()
    {
        QFETCH(QByteArray, bytes);
        TaskFixture fx(TestDatabase::sqlite());
        const QStringList before = tableDump(fx);
        // The file is written under the usual name with the right ending, so it is the header that
        // gets it refused.
        QCOMPARE(KDImportManager().processOmniFocusCSVFile(file(bytes)), QString());
        QCOMPARE(tableDump(fx), before);
        QCOMPARE(shownReasons(), QStringList{"This file is not a task list in the expected columns."});
    }

    // The dialog of each start operation; a path of another ending reads nothing.
    void fileChoice_data()
    {
        // An empty chosen stands for a dialog the user cancelled. format is both the value of the
        // enum and the index of the operation to call.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("imported");
        // Copied into int because the column was declared as int, and QTest insists that the type
        // streamed in is exactly that of the column.
        const int csv = KDImportManager::CSVFile;
        const int omni = KDImportManager::OmniFocusCSVFile;
        QTest::newRow("csv") << csv << "Import" << "CSV File (*.csv)" << "tasks.csv" << true;
        // The ending is compared without regard to case.
        QTest::newRow("ending in capitals") << csv << "Import" << "CSV File (*.csv)" << "TASKS.CSV" << true;
        QTest::newRow("another ending") << csv << "Import" << "CSV File (*.csv)" << "tasks.txt" << false;
        QTest::newRow("cancelled") << csv << "Import" << "CSV File (*.csv)" << "" << false;
        QTest::newRow("omnifocus") << omni << "Import" << "OmniFocus CSV Export (*.csv)" << "of.csv" << true;
        // "map.mmap" begins with the right letters but is not an .mm file. The ending has to match
        // as a whole, and the next row checks the reverse.
        QTest::newRow("freemind") << int(KDImportManager::MindMapFile) << "Select MindMap (*.mm)" << "MindMap (*.mm)"
                                  << "map.mmap" << false;
        QTest::newRow("mindmanager") << int(KDImportManager::MindManagerMapFile) << "Select MindMap (*.mmap)"
                                     << "MindMap (*.mmap)" << "map.mm" << false;
    }

    void fileChoice()
    {
        QFETCH(int, format);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        QFETCH(bool, imported);
        TaskFixture fx(TestDatabase::sqlite());
        // The content suits the CSV readers in their rows, so for "tasks.txt" the ending alone can
        // be the reason that nothing is imported.
        const QByteArray bytes = format == KDImportManager::OmniFocusCSVFile ? omniFocus({"1,Action,A,,,,,,,,"})
                                                                             : csv12({action("1", "A")});
        // The answer is queued before the operation starts, because the scripted service has to
        // have it ready when the operation asks for a file.
        dialogs->fileAnswers.enqueue(chosen.isEmpty() ? QString() : file(bytes, chosen));
        KDImportManager manager;
        // Indexed by format, so the order of the names must follow the values of the manager's
        // enum. A new format in the middle of the enum needs its name at the same place here.
        const char *operations[] = {"startCSVImport", "startMindMapImport", "startMindManagerMapImport",
                               "startOmniFocusCSVImport"};
        QString root;
        // Calls by name through the meta-object, which works only while the operations stay
        // invokable and return a QString. Manager and test share a thread, so the call is direct
        // and root is filled when it returns.
        QVERIFY(QMetaObject::invokeMethod(&manager, operations[format], Q_RETURN_ARG(QString, root)));
        QCOMPARE(dialogs->fileDialogTitles, QStringList{caption});
        QCOMPARE(dialogs->fileDialogFilters, QStringList{filter});
        // The dialog starts in the first documents folder of the user; value(0) gives an empty
        // string instead of failing when the platform names none.
        QCOMPARE(dialogs->fileDialogPaths,
                 QStringList{QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)});
        QCOMPARE(!root.isEmpty(), imported);
        // Asks the table as well as the return value, so a refused file that had still stored its
        // task would be noticed.
        QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where name = 'A'")), imported ? 1 : 0);
    }
};

QTEST_MAIN(TestCsvImports)
#include "tst_csvimports.moc"
