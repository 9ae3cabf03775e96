// Rows that arrive from elsewhere, on both engines: what an update and an
// insert write, the values, sizes, built-in rows and parent loops they are
// held to, the tables and columns nothing may reach, the share end, the
// local edit that waits to be pushed, a record refused half-way, and
// stored loops that the lists must still build over.

#include "data/db/arrivingrows.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/pushqueue.h"
#include "tests/data/projectlistfixture.h"
#include "tests/support/testdatabase.h"

#include <QSqlRecord>
#include <QtTest>

namespace {

// Tests count and compare whole tables, so they insert the rows they expect themselves.
// laterVersionIsKeptWhole, for one, expects a single row in aiprojects, which a built-in project
// would break.
QSqlDatabase openSchema(const QString &engine)
{
    return TestDatabase::openWithTables(engine, TestDatabase::Rows::None);
}

// Every row the statement reads as text, null shown as "<null>".
QStringList rowsRead(QSqlDatabase db, const QString &sql)
{
    QStringList rows;
    QSqlQuery query = TestDatabase::run(db, sql);
    while (query.next()) {
        // Null and empty text must stay apart here, since the column rules treat them differently:
        // a row holding uid T1, an empty name and no date reads "T1||<null>".
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Every row of the table as text, in id order.
QStringList rowsOf(QSqlDatabase db, const QString &table, const QString &columns)
{
    // Ordering by id gives rows in the order they were inserted, which the expected lists rely on;
    // the table must therefore have an id column.
    return rowsRead(db, QStringLiteral("select %1 from %2 order by id").arg(columns, table));
}

// A PNG's signature and header chunk, declaring the size and nothing more.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // QByteArrayLiteral takes its length from the literal's size, so the zero bytes inside are
    // kept; built from a plain char pointer the array would end at the first of them.
    QByteArray bytes = QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR");
    for (const quint32 side : {width, height}) {
        // Appends the most significant byte first, as PNG stores its numbers: 2048 becomes 0, 0,
        // 8, 0 and 30000 (0x7530) becomes 0, 0, 0x75, 0x30.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((side >> shift) & 0xFF));
    }
    return bytes + QByteArrayLiteral("\x08\x02\0\0\0");
}

QString base64Of(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// How the records arrive: one by one from the cloud's reads (its rules,
// removals one at a time), or gathered from a pushed document and written
// in one go without the push-queue rule, as the local-network server does.
struct Delivery
{
    ArrivingRows::Result result = ArrivingRows::Result::Written;
    int refused = 0;
};

// Gives both senders one interface, so that a data row can demand the same stored rows and the
// same number of refusals from each. The cloud's way writes at once and then removes uid by uid;
// the other way only gathers records and deletes, and its single write() at the end carries them
// all out.
Delivery deliver(QSqlDatabase db, const QString &sender, const QString &table, const QVariantList &records,
                 const QStringList &removals)
{
    Delivery delivery;
    if (sender == QLatin1String("cloud")) {
        ArrivingRows rows(db, ArrivingRows::cloudRules());
        delivery.result = rows.write(table, records);
        delivery.refused = rows.refusedCount();
        for (const QString &uid : removals) {
            // Only a failure replaces the result of the write; a removal that was held back does
            // not show in it.
            if (rows.remove(table, uid) == ArrivingRows::Result::Failed)
                delivery.result = ArrivingRows::Result::Failed;
            // Adds up the refusals of the single calls, so refusedCount() must start anew with
            // each call. For the four removals of "built-in projects are not removed" that gives 1
            // + 1 + 1 + 0 = 3; a running count would add up to 1 + 2 + 3 + 3 = 9.
            delivery.refused += rows.refusedCount();
        }
        return delivery;
    }
    ArrivingRows rows(db, {PushQueue::pushedTables(), ArrivingRows::emptyAsNullColumns(), false});
    for (const QVariant &record : records) {
        // Values go in as text, as a document would carry them, and in the order of their column
        // names, since a QVariantMap iterates by key and not in the order the test wrote them.
        ArrivingRows::Values values;
        const QVariantMap map = record.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            values.append({it.key(), it.value().toString()});
        rows.addRecord(table, values);
    }
    for (const QString &uid : removals)
        rows.addDelete(table, uid);
    delivery.result = rows.write();
    delivery.refused = rows.refusedCount();
    return delivery;
}

int countOf(QSqlDatabase db, const QString &table)
{
    return TestDatabase::scalar(db, QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

}

// Qt Test runs each private slot once for every row its _data partner adds, and QFETCH takes that
// row's values by column name and type. Each run opens a database of its own, and the data rows
// repeat every case for each engine, so a rule that holds on one engine only shows as a failing
// row named after the other.
class TstArrivingRows : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row, not just after every test function, so that the next row starts
    // without the connections of the last.
    void cleanup() { TestDatabase::closeAll(); }

    void rowIsWrittenByTheColumnRules_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QStringList>("rows");
        // Spelled with the separator that rowsRead() puts between values, so the column list lines
        // up with the expected rows below; the test turns it into commas for the select.
        const QString task = QStringLiteral("id|uid|name|start_dt|repeat|priority|comment");
        const QStringList engines = TestDatabase::engines();
        for (const QString &engine : engines) {
            // Streams the engine into the new row already, so each case below gives only the
            // remaining three columns, in the order they were added above: the arriving row, the
            // columns to read, the rows expected.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(engine + ": " + name)) << engine;
            };
            // The arriving id 99 is dropped and the row keeps id 1. The date, repeat and comment
            // are not named by the record and stay as the test stored them.
            row("update overwrites named columns only, never id")
                << QVariantMap{{"uid", "T1"}, {"id", 99}, {"userdbname", "other"}, {"name", "renamed"}, {"priority", 3}}
                << task << QStringList{"1|T1|renamed|2026-01-02|weekly|3|kept"};
            // An insert drops the arriving id as well: the row gets 2, the next free one, and not
            // 99. Columns the record does not name come out null.
            row("new uid is inserted") << QVariantMap{{"uid", "T2"}, {"id", 99}, {"name", "new"}, {"priority", 2}}
                                       << task
                                       << QStringList{"1|T1|local|2026-01-02|weekly|1|kept",
                                                      "2|T2|new|<null>|<null>|2|<null>"};
            // Three kinds of nothing: an empty name is stored as empty text, an empty date as
            // null, and a null comment replaces "kept" with empty text, which is why the expected
            // row ends in a bare separator.
            row("empty date is null, empty name is empty text")
                << QVariantMap{{"uid", "T1"}, {"name", ""}, {"start_dt", ""}, {"comment", QVariant()}} << task
                << QStringList{"1|T1||<null>|weekly|1|"};
            // The value arrives under one name and is stored under another: "daily" sent as
            // repeatpattern replaces "weekly" in repeat.
            row("repeat pattern fills repeat") << QVariantMap{{"uid", "T1"}, {"name", "x"}, {"repeatpattern", "daily"}}
                                               << task << QStringList{"1|T1|x|2026-01-02|daily|1|kept"};
            row("quotes and statements are stored as text")
                << QVariantMap{{"uid", "T1"}, {"name", "'); drop table aiitems; --"}, {"comment", "it's"}} << task
                << QStringList{"1|T1|'); drop table aiitems; --|2026-01-02|weekly|1|it's"};
            // One column the table lacks voids the whole row, so the valid name "x" is not stored
            // either. The result is still Written, as for every case here.
            row("unknown column writes nothing") << QVariantMap{{"uid", "T1"}, {"name", "x"}, {"nosuchcolumn", "1"}}
                                                 << task << QStringList{"1|T1|local|2026-01-02|weekly|1|kept"};
            // Differs from the repeat pattern case only in having two members where that one has
            // three; the third is what makes it count as a row.
            row("two members are no row") << QVariantMap{{"uid", "T1"}, {"name", "x"}} << task
                                          << QStringList{"1|T1|local|2026-01-02|weekly|1|kept"};
            // Reads back only uid and name: the point is that an empty number does not stop the
            // rest of its row from being written.
            row("empty number") << QVariantMap{{"uid", "T1"}, {"name", "n"}, {"progresspercent", ""}}
                                << QStringLiteral("uid|name") << QStringList{"T1|n"};
        }
    }

    void rowIsWrittenByTheColumnRules()
    {
        QFETCH(QString, engine);
        QFETCH(QVariantMap, row);
        QFETCH(QString, columns);
        QFETCH(QStringList, rows);
        QSqlDatabase db = openSchema(engine);
        // Every column read back holds a value beforehand, so that a column left alone, one
        // emptied and one overwritten can be told apart.
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name, start_dt, repeat, priority, comment) "
                                             "values ('T1', 'local', '2026-01-02', 'weekly', 1, 'kept')"));
        bool committed = false;
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aiitems"), {row}, [&] { committed = true; }),
                 ArrivingRows::Result::Written);
        // The callback has to run for the cases that change nothing as well, such as the unknown
        // column: a row passed over does not keep the commit from being reported.
        QVERIFY(committed);
        QCOMPARE(rowsOf(db, QStringLiteral("aiitems"), QString(columns).replace('|', ',')), rows);
        // What arrives must not look like an edit made here. A log row would give it a local time
        // and a queue row would send it out again, and both take part in deciding which version
        // laterVersionIsKeptWhole keeps.
        QCOMPARE(countOf(db, QStringLiteral("aisynclog")), 0);
        QCOMPARE(countOf(db, QStringLiteral("aisyncdispatch")), 0);
    }

    void attachmentArrivesPercentEncoded_data() { addEngineRows(); }

    void attachmentArrivesPercentEncoded()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        // The content is percent-decoded before it is stored: %2B becomes a plus and each %3D an
        // equals sign, giving "aGk+eg==". It stays base64 text in the table, and the link is
        // stored as it came.
        const QVariantMap row{{"uid", "A1"}, {"itemuid", "T1"}, {"attachment", "aGk%2Beg%3D%3D"}, {"link", "/tmp/fifo"}};
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aiattachments"), {row}), ArrivingRows::Result::Written);
        QCOMPARE(rowsOf(db, QStringLiteral("aiattachments"), QStringLiteral("uid, attachment, link")),
                 QStringList{"A1|aGk+eg==|/tmp/fifo"});
    }

    // What arrives obeys the rules typed data obeys, from the cloud and
    // from a paired device alike: a value that does not fit its column is
    // left out, a long name is cut into the note, a record over a size
    // limit or naming a built-in project is refused and counted, a parent
    // that would close a loop is not stored, and the rest of the document
    // is written all the same.
    void arrivingRecordsObeyTheRules_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantList>("records");
        QTest::addColumn<QStringList>("removals");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("refused");
        const QString items = QStringLiteral("aiitems");
        const QString projects = QStringLiteral("aiprojects");
        const QString files = QStringLiteral("aiattachments");
        // The duration is read as whole hundredths, so that both engines print it alike: the
        // stored 1.5 reads 150 and an arriving 2.25 reads 225.
        const QString numbers = QStringLiteral("select uid, name, priority, flagged, deleted_flag, "
                                               "cast(duration * 100 as integer), progresspercent from aiitems "
                                               "where uid = 'T1'");
        // Leaves out R, the extra record the test appends to every case and checks by itself. The
        // attachment query below does the same.
        const QString library = QStringLiteral("select uid, name, deleted_flag from aiprojects where uid <> 'R' "
                                               "order by id");
        const QString kept = QStringLiteral("select uid, att_type from aiattachments where uid <> 'R' order by id");
        // The built-in projects as the fixture makes them. A refused record must leave even the
        // null deleted_flag as it was, although the record sends "1".
        const QStringList builtIns{"GLOBAL INBOX|Inbox|<null>", "GLOBAL COMPLETED|Completed|<null>",
                                   "GLOBAL DELETED|Trash|<null>"};
        const QString mib(1024 * 1024, QLatin1Char('y'));
        const QString tenMiBName(10 * 1024 * 1024, QLatin1Char('N'));
        const auto file = [](const char *uid, const char *kind, const QString &content) {
            return QVariantMap{{"uid", uid}, {"itemuid", "T1"}, {"att_type", kind}, {"attachment", content}};
        };
        // The two sizes close in on the limit from both sides: 16,000,000 bytes are refused and 15
        // * 1024 * 1024 = 15,728,640 are written. The megabytes meant are therefore the binary
        // ones, since 15,728,640 is already more than 15,000,000.
        const QString overLimit = base64Of(QByteArray(16 * 1000 * 1000, 'a'));
        const QString atLimit = base64Of(QByteArray(15 * 1024 * 1024, 'b'));
        // Only the header claims 30000 by 30000; there is no pixel data behind it. The refusal
        // must therefore come from the declared size, without the picture being decoded.
        const QString hugePicture = base64Of(pngHeader(30000, 30000));
        const auto builtIn = [](const char *uid) {
            return QVariantMap{{"uid", uid}, {"name", "taken"}, {"deleted_flag", "1"}};
        };
        const auto task = [](const char *uid, const char *name, const char *parent) {
            return QVariantMap{{"uid", uid}, {"name", name}, {"super_uid", parent}};
        };
        for (const QString &engine : TestDatabase::engines()) {
            // Both senders get the same expected rows and the same refused count, which is what
            // holds the two ways of delivery to one set of rules.
            for (const QString sender : {"cloud", "lan"}) {
                const auto row = [&](const char *name) -> QTestData & {
                    return QTest::newRow(qPrintable(QStringLiteral("%1, %2: %3").arg(engine, sender, name)))
                           << engine << sender;
                };
                // Each value that does not fit leaves its column as stored: priority 2, flags 0,
                // duration 150 hundredths, progress null. 12.5 is left out because progresspercent
                // takes whole numbers. The good name "typed" in the same record is still written,
                // and nothing counts as refused.
                row("wrong types are left out")
                    << items
                    << QVariantList{QVariantMap{{"uid", "T1"}, {"name", "typed"}, {"priority", "abc"}, {"flagged", "x"},
                                                {"deleted_flag", "7"}, {"duration", "many"},
                                                {"progresspercent", "12.5"}}}
                    << QStringList() << numbers << QStringList{"T1|typed|2|0|0|150|<null>"} << 0;
                // The forms that are accepted: a leading space before a number, 2 for flagged
                // although 7 is no deleted_flag, and "40.0" for a whole-number column, since
                // nothing is lost by storing it as 40.
                row("numbers of their columns")
                    << items
                    << QVariantList{QVariantMap{{"uid", "T1"}, {"priority", " 3"}, {"flagged", "2"}, {"deleted_flag", "1"},
                                                {"duration", "2.25"}, {"progresspercent", "40.0"}}}
                    << QStringList() << numbers << QStringList{"T1|local|3|2|1|225|40"} << 0;
                // Well-formed numbers can be out of range too. 99999999999 and 3e9 both exceed
                // 2147483647, the largest signed 32-bit value, and they are left out and not
                // clamped or wrapped, as is the duration of ten million.
                row("numbers beyond their columns")
                    << items
                    << QVariantList{QVariantMap{{"uid", "T1"}, {"priority", "99999999999"}, {"duration", "1e7"},
                                                {"progresspercent", "3e9"}}}
                    << QStringList() << numbers << QStringList{"T1|local|2|0|0|150|<null>"} << 0;
                // Empty is not the same as wrong. The duration of 1.5 is cleared to null, while
                // priority, which needs a number, keeps its 2.
                row("empty numbers are null unless the column needs one")
                    << items
                    << QVariantList{QVariantMap{{"uid", "T1"}, {"priority", ""}, {"duration", ""}, {"progresspercent", ""}}}
                    << QStringList() << numbers << QStringList{"T1|local|2|0|0|<null>|<null>"} << 0;
                // An unreadable date clears its column, unlike an unreadable number, which leaves
                // the stored value: start_dt held a date and ends null. The month 13 is not rolled
                // over into the next year. A readable date keeps its own offset and is not
                // converted to UTC.
                row("unreadable dates are null")
                    << items
                    << QVariantList{QVariantMap{{"uid", "T1"}, {"completed_dt", "garbage"},
                                                {"start_dt", "2026-13-45 10:00:00"},
                                                {"review_dt", "2026-03-01 08:30:00 +0530"}, {"created_dt", "yesterday"}}}
                    << QStringList()
                    << "select completed_dt, start_dt, review_dt, created_dt from aiitems where uid = 'T1'"
                    << QStringList{"<null>|<null>|2026-03-01 08:30:00 +0530|<null>"} << 0;
                // The note grows from "kept" (4 characters) by the 10485760 of the name and one
                // more between them, to 10485765. It may thus pass the 1 MiB that an arriving
                // comment is held to in a case below; the long name is moved, not refused, so the
                // count stays 0.
                row("a 10 MiB name is cut with its whole text in the note")
                    << items << QVariantList{QVariantMap{{"uid", "T1"}, {"name", tenMiBName}, {"priority", "1"}}}
                    << QStringList()
                    << "select length(name), length(comment), substr(comment, 1, 4), priority from aiitems "
                       "where uid = 'T1'"
                    << QStringList{"255|10485765|kept|1"} << 0;
                // A carriage return with its line feed becomes one space, not two, and so does a
                // tab; the 0x7f at the end is dropped. The closing line feed of "new\ttask\n" also
                // turns into a space and is not trimmed, hence the blank at the end of the
                // expected name. The comment keeps its breaks untouched.
                row("names arrive on one line, their notes keep their breaks")
                    << items
                    << QVariantList{QVariantMap{{"uid", "T1"}, {"name", "stored\r\nrenamed\x7f"}, {"priority", "2"}},
                                    QVariantMap{{"uid", "N1"}, {"name", "new\ttask\n"}, {"aiprojects_uid", "P1"},
                                                {"comment", "a\r\nb"}}}
                    << QStringList()
                    << "select uid, name, comment from aiitems where uid in ('T1', 'N1') order by id"
                    << QStringList{"T1|stored renamed|kept", "N1|new task |a\r\nb"} << 0;
                // The refusal takes the whole record: T1 also keeps its old name and its note of 4
                // characters. A comment of exactly 1048576 characters still passes, so the limit
                // itself is allowed.
                row("a text over 1 MiB refuses its record, one of 1 MiB is written")
                    << items
                    << QVariantList{QVariantMap{{"uid", "T1"}, {"name", "changed"}, {"comment", mib + mib}},
                                    QVariantMap{{"uid", "T2"}, {"name", "fits"}, {"comment", mib}}}
                    << QStringList()
                    << "select uid, name, length(comment) from aiitems where uid in ('T1', 'T2') order by id"
                    << QStringList{"T1|local|4", "T2|fits|1048576"} << 1;
                row("an attachment over 15 MB refuses its record, one of 15 MB is written")
                    << files
                    << QVariantList{file("A1", "FILE", overLimit), file("A2", "FILE", atLimit)}
                    << QStringList() << kept << QStringList{"A2|FILE"} << 1;
                // The limit depends on the kind of attachment: the same picture is refused as a
                // Thumbnail and written as a PictureMemo. A side of exactly 2048 is allowed.
                row("a thumbnail over 2048 pixels refuses its record")
                    << files
                    << QVariantList{file("A1", "Thumbnail", hugePicture),
                                    file("A2", "Thumbnail", base64Of(pngHeader(2048, 512))),
                                    file("A3", "PictureMemo", hugePicture)}
                    << QStringList() << kept << QStringList{"A2|Thumbnail", "A3|PictureMemo"} << 1;
                // Only the three built-in records are refused. P1 stands in the same document,
                // sends the same deleted_flag and is both renamed and marked deleted.
                row("built-in projects are not changed")
                    << projects
                    << QVariantList{builtIn("GLOBAL INBOX"), builtIn("GLOBAL DELETED"), builtIn("GLOBAL COMPLETED"),
                                    QVariantMap{{"uid", "P1"}, {"name", "renamed"}, {"deleted_flag", "1"}}}
                    << QStringList() << library << builtIns + QStringList{"P1|renamed|1", "P2|P2|0"} << 3;
                // No records of its own, only removals: P2 goes, the built-in projects stay, and
                // each refused removal is counted.
                row("built-in projects are not removed")
                    << projects << QVariantList()
                    << QStringList{"GLOBAL INBOX", "GLOBAL DELETED", "GLOBAL COMPLETED", "P2"} << library
                    << builtIns + QStringList{"P1|P1|0"} << 3;
                // Links are checked in the order they arrive. A naming B closes nothing yet, as B
                // is not stored, so it is kept; B naming A then would close the loop, and B is
                // inserted without a parent.
                row("a loop of new tasks is cut at its closing link")
                    << items << QVariantList{task("A", "a", "B"), task("B", "b", "A")} << QStringList()
                    << "select uid, super_uid from aiitems where uid in ('A', 'B') order by id"
                    << QStringList{"A|B", "B|<null>"} << 0;
                // The fixture has D below C, so C cannot go below D. Only the link is dropped: the
                // new name c2 is written and C keeps the parent it had, which is none.
                row("a link closing a loop over stored tasks keeps the stored parent")
                    << items << QVariantList{task("C", "c2", "D")} << QStringList()
                    << "select uid, name, super_uid from aiitems where uid in ('C', 'D') order by id"
                    << QStringList{"C|c2|<null>", "D|D|C"} << 0;
                row("a task is not its own parent")
                    << items << QVariantList{task("T1", "self", "T1")} << QStringList()
                    << "select name, super_uid from aiitems where uid = 'T1'" << QStringList{"self|<null>"} << 0;
                // The same rule for projects that exist already: P1 goes below P2 first, so the
                // later record of P2 loses its link but keeps its new name.
                row("projects naming each other")
                    << projects
                    << QVariantList{QVariantMap{{"uid", "P1"}, {"name", "p1"}, {"super_uid", "P2"}},
                                    QVariantMap{{"uid", "P2"}, {"name", "p2"}, {"super_uid", "P1"}}}
                    << QStringList() << "select uid, name, super_uid from aiprojects where uid in ('P1', 'P2') order by id"
                    << QStringList{"P1|p1|P2", "P2|p2|<null>"} << 0;
            }
        }
    }

    void arrivingRecordsObeyTheRules()
    {
        QFETCH(QString, engine);
        QFETCH(QString, sender);
        QFETCH(QString, table);
        QFETCH(QVariantList, records);
        QFETCH(QStringList, removals);
        QFETCH(QString, sql);
        QFETCH(QStringList, stored);
        QFETCH(int, refused);
        TaskFixture fx(engine);
        fx.addProject(QStringLiteral("P1"), QStringLiteral("P1"));
        fx.addProject(QStringLiteral("P2"), QStringLiteral("P2"));
        // The stored values differ from those the cases send, so a column left out can be told
        // from one written. The cases above refer to them: priority 2, duration 1.5 and the note
        // "kept".
        fx.addTask(QStringLiteral("T1"), QStringLiteral("P1"),
                   {{"name", "local"}, {"priority", 2}, {"comment", "kept"}, {"duration", 1.5}, {"flagged", 0},
                    {"deleted_flag", 0}, {"start_dt", "2026-01-02 10:00:00 +0000"}});
        fx.addTask(QStringLiteral("C"), QStringLiteral("P1"));
        fx.addTask(QStringLiteral("D"), QStringLiteral("P1"), {{"super_uid", "C"}});
        // Checked before anything arrives, so that a fixture row that was not stored is reported
        // as such and not as a broken rule.
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(", ")));
        // The rest of the document, after the records of the case.
        records << QVariantMap{{"uid", "R"}, {"comment", "rest"}, {"deleted_flag", "0"}};

        const Delivery delivery = deliver(fx.db, sender, table, records, removals);
        // A refused record, a value left out and a link cut are all still Written: none of them
        // fails the document or holds it back. Refusals show in the count only.
        QCOMPARE(delivery.result, ArrivingRows::Result::Written);
        QCOMPARE(delivery.refused, refused);
        QCOMPARE(rowsRead(fx.db, sql), stored);
        // R comes after the records of the case, so finding its comment proves that a refusal
        // before it did not end the writing.
        QCOMPARE(rowsRead(fx.db, QStringLiteral("select comment from %1 where uid = 'R'").arg(table)),
                 QStringList{"rest"});
        QCOMPARE(countOf(fx.db, QStringLiteral("aisynclog")), 0);
    }

    // Nothing outside the synchronised tables is written, whatever the name.
    void otherTablesAreNotWritten_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        for (const QString &engine : TestDatabase::engines()) {
            // "AIITEMS" is there because SQLite itself ignores case in table names, so the name
            // must be matched exactly before any statement is built. The last name would carry a
            // second statement along if it were put into the SQL text as it is.
            for (const char *table : {"aiconfig", "aisync", "aisyncdispatch", "aisynclog", "sqlite_master", "AIITEMS",
                                      "aiitems; delete from aiprojects"})
                QTest::newRow(qPrintable(engine + ": " + table)) << engine << QString::fromLatin1(table);
        }
    }

    void otherTablesAreNotWritten()
    {
        QFETCH(QString, engine);
        QFETCH(QString, table);
        QSqlDatabase db = openSchema(engine);
        // Includes aiitems and aiprojects, the tables that the last two names would reach if they
        // got through; the others are compared as well in every case, whichever table was named.
        const QStringList tables{"aiconfig", "aisync", "aisyncdispatch", "aisynclog", "aiitems", "aiprojects"};
        const auto snapshot = [&] {
            QStringList rows;
            for (const QString &other : tables)
                rows += rowsOf(db, other, QStringLiteral("*"));
            return rows;
        };
        const QStringList before = snapshot();
        // Mixes column names of several tables and has more than two members, so that the row is
        // not passed over merely for being too small.
        const QVariantMap row{{"uid", "X"}, {"id", 1}, {"name", "x"}, {"success", "x"}, {"action", "x"}, {"tablename", "x"}};
        ArrivingRows rows(db, ArrivingRows::cloudRules());
        // A table that may not be written is passed over without an error, so one such record does
        // not fail the rest of what arrives.
        QCOMPARE(rows.write(table, {row}), ArrivingRows::Result::Written);
        QCOMPARE(rows.remove(table, QStringLiteral("X")), ArrivingRows::Result::Written);
        QCOMPARE(snapshot(), before);
    }

    // A removal: sorting rows go without a test, another record by its uid.
    void removalDeletesTheRecord_data() { addEngineRows(); }

    void removalDeletesTheRecord()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        // Two sorting rows share the uid S and must both go with one removal. The lowercase "s"
        // shows that uids are compared by case on both engines, as do T and t in aiitems.
        TestDatabase::run(db, QStringLiteral("insert into aiitemsorting (uid, itemuid) values ('S', 'a'), ('S', 'b'), ('s', 'c')"));
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name) values ('T', 't'), ('t', 'u')"));
        ArrivingRows rows(db, ArrivingRows::cloudRules());
        QCOMPARE(rows.remove(QStringLiteral("aiitemsorting"), QStringLiteral("S")), ArrivingRows::Result::Written);
        QCOMPARE(rows.remove(QStringLiteral("aiitems"), QStringLiteral("T")), ArrivingRows::Result::Written);
        // Removing what is not there counts as done, so a removal that arrives twice does no harm.
        QCOMPARE(rows.remove(QStringLiteral("aiitems"), QStringLiteral("missing")), ArrivingRows::Result::Written);
        QCOMPARE(rowsOf(db, QStringLiteral("aiitemsorting"), QStringLiteral("uid, itemuid")), QStringList{"s|c"});
        QCOMPARE(rowsOf(db, QStringLiteral("aiitems"), QStringLiteral("uid")), QStringList{"t"});
        QVERIFY(rows.uidExists(QStringLiteral("aiitems"), QStringLiteral("t")));
        QVERIFY(!rows.uidExists(QStringLiteral("aiitems"), QStringLiteral("T")));
        // A table outside the synchronised ones is answered with false, just as its rows cannot be
        // written.
        QVERIFY(!rows.uidExists(QStringLiteral("aiconfig"), QStringLiteral("t")));
    }

    // A member row marked removed ends the share of a project another user
    // shared: it leaves with its tasks and their links; an own project stays.
    void shareEndRemovesSharedProject_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("informonprogress");
        // Says whether the project's rows stay, as 0 or 1, so that the expected counts below can
        // be computed from it for both cases.
        QTest::addColumn<int>("left");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::newRow(qPrintable(engine + ": shared")) << engine << "owner@example.org" << 0;
            QTest::newRow(qPrintable(engine + ": own")) << engine << "" << 1;
        }
    }

    void shareEndRemovesSharedProject()
    {
        QFETCH(QString, engine);
        QFETCH(QString, informonprogress);
        QFETCH(int, left);
        QSqlDatabase db = openSchema(engine);
        // Counted before P is added, so the expected number does not depend on what the schema
        // itself puts into the table.
        const int projects = countOf(db, QStringLiteral("aiprojects"));
        // A filled informonprogress is what marks P as shared by another user; with it empty the
        // project is the user's own.
        TestDatabase::run(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress) values ('P', 'p', ?)"),
                          {informonprogress});
        // T1 and T2 belong to P, U to another project. The links below hang one row on a task of P
        // and one on U, so that a removal reaching too far shows as well as one that stops short.
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, aiprojects_uid) values ('T1', 'P'), ('T2', 'P'), ('U', 'Q')"));
        TestDatabase::run(db, QStringLiteral("insert into aiattachments (uid, itemuid) values ('A1', 'T1'), ('A2', 'U')"));
        TestDatabase::run(db, QStringLiteral("insert into aiitemcontext (uid, itemuid) values ('C1', 'T2'), ('C2', 'U')"));
        TestDatabase::run(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid) values ('PC', 'P')"));
        const QVariantMap member{{"uid", "M"}, {"accessuid", "P"}, {"deleted_flag", 1}, {"ownerdbname", "db"},
                                 {"informonprogress", "x"}, {"email", "me@example.org"}};
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aisyncmembers"), {member}), ArrivingRows::Result::Written);
        QCOMPARE(countOf(db, QStringLiteral("aiprojects")), projects + left);
        // U always stays, and T1 and T2 stay with an own project: 1 + 2 * 0 = 1 task when the
        // share ends, 1 + 2 * 1 = 3 otherwise.
        QCOMPARE(countOf(db, QStringLiteral("aiitems")), 1 + 2 * left);
        QCOMPARE(countOf(db, QStringLiteral("aiattachments")), 1 + left);
        QCOMPARE(countOf(db, QStringLiteral("aiitemcontext")), 1 + left);
        QCOMPARE(countOf(db, QStringLiteral("aiprojectcontext")), left);
        // The member row itself is stored with its removed mark, whether or not the project goes
        // with it.
        QCOMPARE(rowsOf(db, QStringLiteral("aisyncmembers"), QStringLiteral("uid, accessuid, deleted_flag, email")),
                 QStringList{"M|P|1|me@example.org"});
        // The rows that left are neither logged nor queued, so the end of a share is not sent on
        // as deletions made here.
        QCOMPARE(countOf(db, QStringLiteral("aisynclog")), 0);
        QCOMPARE(countOf(db, QStringLiteral("aisyncdispatch")), 0);
    }

    // What waits to be pushed is newer than what arrives for it.
    void queuedLocalEditIsKept_data() { addEngineRows(); }

    void queuedLocalEditIsKept()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'local'), ('T2', 'other')"));
        QVERIFY(KDDBHelper::appendDispatchRow(db, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1")));
        ArrivingRows rows(db, ArrivingRows::cloudRules());
        bool committed = false;
        // Neither version carries a modified_dt, so the queue alone decides: T1 has a change
        // waiting and stays, T2 has none and is overwritten.
        const QVariantList arriving{QVariantMap{{"uid", "T1"}, {"name", "cloud"}, {"priority", 1}},
                                    QVariantMap{{"uid", "T2"}, {"name", "cloud"}, {"priority", 1}}};
        // One held-back row makes the whole result HeldBack, although T2 was written and the
        // commit was reported.
        QCOMPARE(rows.write(QStringLiteral("aiitems"), arriving, [&] { committed = true; }),
                 ArrivingRows::Result::HeldBack);
        QVERIFY(committed);
        // An arriving removal is held back by a waiting edit just as an arriving version is, and
        // the queue row is still there afterwards.
        QCOMPARE(rows.remove(QStringLiteral("aiitems"), QStringLiteral("T1")), ArrivingRows::Result::HeldBack);
        QCOMPARE(rowsOf(db, QStringLiteral("aiitems"), QStringLiteral("uid, name")), (QStringList{"T1|local", "T2|cloud"}));
        QCOMPARE(countOf(db, QStringLiteral("aisyncdispatch")), 1);
    }

    // Of a local version and an arriving one that both carry their time,
    // the later is kept whole: an older local one gives way with its
    // queued change, a newer one stays and is queued to go out again. The
    // time of a version made here is its newest change-log row; of one
    // that arrived, the row's modified_dt where the table has it.
    void laterVersionIsKeptWhole_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<bool>("kept");
        // Sixteen seconds apart, t2 the later. Each row below gives the table, the logged time,
        // the stored modified_dt, whether a change is queued, the arriving time, and whether the
        // local version is kept.
        const QString t1 = QStringLiteral("2026-03-02 17:07:56 +0000");
        const QString t2 = QStringLiteral("2026-03-02 17:08:12 +0000");
        const QString tasks = QStringLiteral("aiitems");
        const QString projects = QStringLiteral("aiprojects");
        for (const QString &engine : TestDatabase::engines()) {
            engineRow(engine, "newer arrives over a queued edit") << tasks << t1 << "" << true << t2 << false;
            // Nothing is queued here, yet the local version is the later one: it is kept and the
            // test expects it in the queue afterwards, so that the other side gets it again.
            engineRow(engine, "older arrives after the edit went out") << tasks << t2 << "" << false << t1 << true;
            engineRow(engine, "older arrives over a queued edit") << tasks << t2 << "" << true << t1 << true;
            // Times count whole seconds, so a tie is possible. The queue settles it: a waiting
            // edit is kept, and with nothing waiting the arriving version is taken.
            engineRow(engine, "same second, the edit waits") << tasks << t1 << "" << true << t1 << true;
            engineRow(engine, "same second, nothing waits") << tasks << t1 << "" << false << t1 << false;
            // 18:08:12 +0100 is 17:08:12 +0000, the same instant as t2 and so later than the
            // logged t1.
            engineRow(engine, "time with an offset is an instant")
                << tasks << t1 << "" << true << "2026-03-02 18:08:12 +0100" << false;
            // When either side lacks a time there is nothing to compare, and the queue decides as
            // it does for a tie. This and the next three rows cover both sides and both states of
            // the queue.
            engineRow(engine, "untimed arrival, the edit waits") << tasks << t2 << "" << true << "" << true;
            engineRow(engine, "untimed arrival, nothing waits") << tasks << t2 << "" << false << "" << false;
            engineRow(engine, "no local time, the edit waits") << tasks << "" << "" << true << t2 << true;
            engineRow(engine, "no local time, nothing waits") << tasks << "" << "" << false << t1 << false;
            // Both local times exist and the later one counts: the log says t1, but modified_dt
            // says t2, so an arrival of t1 is older and is held back.
            engineRow(engine, "older than the version that arrived before")
                << projects << t1 << t2 << false << t1 << true;
            engineRow(engine, "newer than the version that arrived before")
                << projects << "" << t1 << false << t2 << false;
        }
    }

    void laterVersionIsKeptWhole()
    {
        QFETCH(QString, engine);
        QFETCH(QString, table);
        QFETCH(QString, logged);
        QFETCH(QString, stored);
        QFETCH(bool, queued);
        QFETCH(QString, arriving);
        QFETCH(bool, kept);
        QSqlDatabase db = openSchema(engine);
        const bool tasks = table == QLatin1String("aiitems");
        // Only aiprojects gets a modified_dt here; for a task the stored time of a data row is not
        // used, and all task rows leave it empty.
        if (tasks)
            TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name, priority) values ('R', 'local', 1)"));
        else
            TestDatabase::run(db, QStringLiteral("insert into aiprojects (uid, name, priority, modified_dt) "
                                                 "values ('R', 'local', 1, ?)"),
                              {stored});
        if (!logged.isEmpty())
            TestDatabase::run(db, QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) "
                                                 "values ('UPDATE', ?, 'R', ?)"),
                              {table, logged});
        if (queued)
            QVERIFY(KDDBHelper::appendDispatchRow(db, QStringLiteral("UPDATE"), table, QStringLiteral("R")));
        // Three members even without a time, since a record of only two would not count as a row
        // and the untimed cases would write nothing.
        QVariantMap row{{"uid", "R"}, {"name", "arrived"}, {"priority", 2}};
        if (!arriving.isEmpty())
            row.insert(QStringLiteral("modified_dt"), arriving);
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(table, {row}),
                 kept ? ArrivingRows::Result::HeldBack : ArrivingRows::Result::Written);
        // Name and priority are read together to show that a version is kept whole: "local|2" or
        // "arrived|1" would be a mixture of both.
        QCOMPARE(rowsOf(db, table, QStringLiteral("name, priority")),
                 QStringList{kept ? QStringLiteral("local|1") : QStringLiteral("arrived|2")});
        // A kept version has exactly one queue row, whether it was waiting already or is queued
        // anew; a version that gave way has none left, so the older edit cannot go out after it.
        QCOMPARE(rowsRead(db, "select action, tablename, uid from aisyncdispatch"),
                 kept ? QStringList{"UPDATE|" + table + "|R"} : QStringList());
        if (!tasks)
            QCOMPARE(TestDatabase::scalar(db, "select modified_dt from aiprojects").toString(), kept ? stored : arriving);
        // Deciding between versions adds no log row and removes none, even when the logged edit
        // lost.
        QCOMPARE(countOf(db, QStringLiteral("aisynclog")), logged.isEmpty() ? 0 : 1);
    }

    // A record is one transaction: a row refused after another was written
    // takes that one back, and nothing hears of a commit.
    void refusedRowTakesTheRecordBack_data() { addEngineRows(); }

    void refusedRowTakesTheRecordBack()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        TestDatabase::run(db, QStringLiteral("insert into aiitemprogress (uid, itemuid, results) values ('P', 'T', 'old')"));
        // Makes the database itself refuse the second row, so that the failure comes after P has
        // been updated within the same transaction.
        QVERIFY(TestDatabase::refuseRows(db, QStringLiteral("insert"), QStringLiteral("aiitemprogress"),
                                         QStringLiteral("new.results = 'bad'")));
        const QVariantList arriving{QVariantMap{{"uid", "P"}, {"itemuid", "T"}, {"results", "new"}},
                                    QVariantMap{{"uid", "Q"}, {"itemuid", "T"}, {"results", "bad"}}};
        bool committed = false;
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aiitemprogress"), arriving, [&] { committed = true; }),
                 ArrivingRows::Result::Failed);
        QVERIFY(!committed);
        // P reads "old" again, so the update that had succeeded was rolled back, and Q was not
        // added.
        QCOMPARE(rowsOf(db, QStringLiteral("aiitemprogress"), QStringLiteral("uid, results")), QStringList{"P|old"});
    }

    // A stream's records are written as they are added, not held: each is
    // in the rows at once, inside the stream's transaction; finished, they
    // are committed with the sender's step; left unfinished, or failing
    // half-way, none of them stays.
    void streamedRecordsAreWrittenAsTheyCome_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("ending");
        for (const QString &engine : TestDatabase::engines()) {
            for (const char *ending : {"finished", "abandoned", "failed"})
                QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(ending))) << engine << ending;
        }
    }
    void streamedRecordsAreWrittenAsTheyCome()
    {
        QFETCH(QString, engine);
        QFETCH(QString, ending);
        QSqlDatabase db = openSchema(engine);
        QVERIFY(TestDatabase::refuseRows(db, QStringLiteral("insert"), QStringLiteral("aiitemprogress"),
                                         QStringLiteral("new.results = 'bad'")));
        const QString table = QStringLiteral("aiitemprogress");
        const auto progress = [](const QString &uid, const QString &results) {
            return ArrivingRows::Values{{"uid", uid}, {"itemuid", "T"}, {"results", results}};
        };
        bool committed = false;
        {
            // Lives in the inner block so that it is destroyed before the table is checked. For
            // "abandoned" nothing else ends the stream, and its destruction has to roll the
            // transaction back.
            ArrivingRows rows(db, {PushQueue::pushedTables(), ArrivingRows::emptyAsNullColumns(), false});
            QVERIFY(rows.begin());
            for (int i = 0; i < 3; ++i) {
                QVERIFY(rows.addRecord(table, progress(QStringLiteral("P%1").arg(i), QStringLiteral("new"))));
                // Read over the same connection, so the rows show before any commit; records that
                // were only held until finish() would count 0 here.
                QCOMPARE(countOf(db, table), i + 1);
            }
            QVERIFY(rows.addDelete(table, QStringLiteral("P0")));
            QCOMPARE(countOf(db, table), 2);
            // Deletes count as records too: three added and one removed make 4, although only two
            // rows are left.
            QCOMPARE(rows.recordCount(), 4);
            if (ending == QLatin1String("failed")) {
                rows.addRecord(table, progress(QStringLiteral("P3"), QStringLiteral("bad")));
                QVERIFY(rows.failed());
            }
            if (ending != QLatin1String("abandoned")) {
                // The first function is the sender's own step, run within the transaction, and the
                // second hears of the commit. After a failure finish() is still called, and must
                // then neither return Written nor report a commit.
                const ArrivingRows::Result result = rows.finish([] { return true; }, [&] { committed = true; });
                QCOMPARE(result == ArrivingRows::Result::Written, ending == QLatin1String("finished"));
            }
        }
        QCOMPARE(committed, ending == QLatin1String("finished"));
        // P0 was deleted within the stream, so a finished one leaves P1 and P2. The other two
        // endings leave the table empty, as it was before begin().
        const QStringList kept = ending == QLatin1String("finished") ? QStringList{"P1", "P2"} : QStringList();
        QCOMPARE(rowsOf(db, table, QStringLiteral("uid")), kept);
    }

    // Parents that loop, as a database may hold them from before arriving
    // links were checked: the list, the library and its counts still build.
    void loopingLinksStillBuild_data() { addEngineRows(); }

    void loopingLinksStillBuild()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        const auto project = [](const char *uid, const char *parent) {
            return QVariantMap{{"uid", uid}, {"name", uid}, {"super_uid", parent}, {"type", "P"}};
        };
        const auto task = [](const char *uid, const char *parent) {
            return QVariantMap{{"uid", uid}, {"name", uid}, {"super_uid", parent}, {"aiprojects_uid", "X"},
                               {"priority", 1}};
        };
        // A loop of two and a project that is its own parent. These rows go straight into the
        // tables, since ArrivingRows would cut such links.
        for (const QVariantMap &row : {project("X", "Y"), project("Y", "X"), project("Z", "Z")})
            fx.insert(QStringLiteral("aiprojects"), row);
        // The same shapes among the tasks of X, which is itself in a loop, and D without a parent
        // as the one task whose place is not in doubt.
        for (const QVariantMap &row : {task("A", "B"), task("B", "A"), task("C", "C"), task("D", "")})
            fx.insert(QStringLiteral("aiitems"), row);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(", ")));

        const auto list = modelOf(listOf(QStringLiteral("X")), fx.db);
        QVERIFY(list);
        // Only D is asked for; where looping tasks are shown is left open, as long as building the
        // list ends and does not lose the others.
        QVERIFY(outline(*list).join(' ').contains(QLatin1String("D")));
        for (const auto type : {ProjectListModel::ProjectTree, ProjectListModel::FocusTree}) {
            const auto library = libraryModel(fx.db, type);
            QVERIFY(library->rowCount() > 0);
            // The values are not compared. Reading each count is the test itself: a walk along the
            // parent links that did not notice a loop would go from X to Y and back without end.
            for (int row = 0; row < library->rowCount(); ++row)
                library->index(row, ProjectListModel::CountColumn).data();
        }
    }
};

QTEST_MAIN(TstArrivingRows)
#include "tst_arrivingrows.moc"
