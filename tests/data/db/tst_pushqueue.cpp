// The push queue as the cloud chain reads and empties it, on both engines:
// the head row and the count skip what is set aside, a confirmation removes
// the rows of its kind of change, a record is read only from the tables
// the cloud keeps, and whole tables are queued in one go.

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/pushqueue.h"
#include "tests/support/testdatabase.h"

#include <QSqlField>
#include <QtTest>

namespace {

QSqlDatabase openSchema(const QString &engine)
{
    // The tables start without rows, and the tests rely on it: the first head() must be invalid
    // and the lists queued() gives hold just what a test put in.
    return TestDatabase::openWithTables(engine, TestDatabase::Rows::None);
}

// Rows as "action table uid", e.g. "UPDATE aiitems it's".
void queue(QSqlDatabase db, const QStringList &rows)
{
    for (const QString &row : rows) {
        const QStringList parts = row.split(QLatin1Char(' '));
        // Everything after the second blank is joined again, so the uid may hold blanks itself.
        // "UPDATE aiitems it's" gives the action UPDATE, the table aiitems and the uid it's.
        QVERIFY(KDDBHelper::appendDispatchRow(db, parts.at(0), parts.at(1), parts.mid(2).join(QLatin1Char(' '))));
    }
}

// Reads the table with plain SQL and not through PushQueue, so rows set aside show up here too.
// The id order makes the result comparable with the list handed to queue().
QStringList queued(QSqlDatabase db)
{
    QStringList rows;
    QSqlQuery query = TestDatabase::run(db, QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()}.join(
            QLatin1Char(' '));
    return rows;
}

QString text(const PushQueue::Row &row)
{
    // An invalid row becomes "none", so an unexpected end of the queue reads clearly in a failed
    // comparison.
    return row.isValid() ? QStringList{row.action, row.table, row.uid}.join(QLatin1Char(' ')) : QStringLiteral("none");
}

// Task T is created, changed twice with a row of another table in between, and removed last. The
// expected lists in the confirmation test are this list less the rows that must go, so a change
// here changes them too.
const QStringList kQueue = {"INSERT aiitems T", "UPDATE aiitems T", "DELETE aiitemsorting S", "UPDATE aiitems T",
                            "UPDATE aiitems it's", "DELETE aiitems T"};

}

class TstPushQueue : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void confirmationRemovesItsKindOfChange_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<QStringList>("left");
        for (const QString &engine : TestDatabase::engines()) {
            // The return type has to be spelled out: a plain lambda would return QTestData by
            // value, and it cannot be copied. The engine is streamed here, the other columns by
            // the caller.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name))) << engine;
            };
            // INSERT and UPDATE count as one kind of change. Confirming the create of T takes its
            // rows one, two and four and leaves its DELETE.
            row("create takes the updates") << "INSERT aiitems T"
                                            << QStringList{"DELETE aiitemsorting S", "UPDATE aiitems it's",
                                                           "DELETE aiitems T"};
            row("update takes the create") << "UPDATE aiitems T"
                                           << QStringList{"DELETE aiitemsorting S", "UPDATE aiitems it's",
                                                          "DELETE aiitems T"};
            // The DELETE of S stays as well, since its table and uid are others; what was queued
            // for T before its removal is not touched.
            row("removal takes removals only")
                << "DELETE aiitems T"
                << QStringList{"INSERT aiitems T", "UPDATE aiitems T", "DELETE aiitemsorting S", "UPDATE aiitems T",
                               "UPDATE aiitems it's"};
            row("quote in the uid") << "UPDATE aiitems it's"
                                    << QStringList{"INSERT aiitems T", "UPDATE aiitems T", "DELETE aiitemsorting S",
                                                   "UPDATE aiitems T", "DELETE aiitems T"};
        }
    }

    void confirmationRemovesItsKindOfChange()
    {
        QFETCH(QString, engine);
        QFETCH(QString, confirmed);
        QFETCH(QStringList, left);
        QSqlDatabase db = openSchema(engine);
        queue(db, kQueue);
        PushQueue pushQueue;
        const QStringList parts = confirmed.split(QLatin1Char(' '));
        PushQueue::Row row;
        // This row is made by hand and not read by head(). With id 0 the matching rows are
        // expected to go wherever they stand in the queue, before or after each other.
        row.id = 0;
        row.action = parts.at(0);
        row.table = parts.at(1);
        row.uid = parts.at(2);

        QVERIFY(pushQueue.removeConfirmed(db, row));
        QCOMPARE(queued(db), left);
    }

    // What was sent for the head covers no change queued after it was read.
    void confirmationLeavesRowsQueuedLater_data() { addEngineRows(); }
    void confirmationLeavesRowsQueuedLater()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        queue(db, {"INSERT aiitems T", "UPDATE aiitems T"});
        PushQueue pushQueue;
        // The head has to be read before the third row is queued, because that moment divides what
        // the confirmation covers from what it leaves. The INSERT and the first UPDATE go; the
        // late UPDATE stays although its action, table and uid equal those of the one removed.
        const PushQueue::Row head = pushQueue.head(db);
        queue(db, {"UPDATE aiitems T"});

        QVERIFY(pushQueue.removeConfirmed(db, head));
        QCOMPARE(queued(db), QStringList{"UPDATE aiitems T"});
    }

    void headAndCountSkipRowsSetAside_data() { addEngineRows(); }
    void headAndCountSkipRowsSetAside()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        PushQueue pushQueue;
        // An empty queue is an ordinary state: head() answers with an invalid row and count() with
        // 0.
        QVERIFY(!pushQueue.head(db).isValid());
        QCOMPARE(pushQueue.count(db), 0);
        queue(db, kQueue);

        PushQueue::Row head = pushQueue.head(db);
        QCOMPARE(text(head), QStringLiteral("INSERT aiitems T"));
        QCOMPARE(pushQueue.count(db), 6);
        // Setting aside works on one row by its id, not on the record: with the INSERT of T aside,
        // the UPDATE of the same T is the next head. Two rows aside bring the count from 6 to 4.
        QVERIFY(pushQueue.setAside(head.id));
        const PushQueue::Row second = pushQueue.head(db);
        QCOMPARE(text(second), QStringLiteral("UPDATE aiitems T"));
        QVERIFY(pushQueue.setAside(second.id));
        QCOMPARE(text(pushQueue.head(db)), QStringLiteral("DELETE aiitemsorting S"));
        QCOMPARE(pushQueue.count(db), 4);
        // Kept for the next session, which starts with a queue of its own.
        QCOMPARE(queued(db), kQueue);
        // The list of ids set aside lives in the object and not in the database, so a new
        // PushQueue sees the first row again.
        QCOMPARE(text(PushQueue().head(db)), QStringLiteral("INSERT aiitems T"));
    }

    void asideHasItsLimit()
    {
        PushQueue pushQueue;
        // No database is needed, as setAside() takes bare ids. The loop fills the list exactly,
        // with the ids 0 to kMaxAside - 1.
        for (int id = 0; id < PushQueue::kMaxAside; ++id)
            QVERIFY(pushQueue.setAside(id));
        // An id already in the list is accepted even when the list is full, and it is not counted
        // twice; the first new id beyond the limit is refused.
        QVERIFY(pushQueue.setAside(0));
        QVERIFY(!pushQueue.setAside(PushQueue::kMaxAside));
        QCOMPARE(pushQueue.asideCount(), PushQueue::kMaxAside);
    }

    void recordRowsComeOnlyFromCloudTables_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        for (const QString &engine : TestDatabase::engines()) {
            const auto row = [&](const QString &table, int rows) {
                QTest::newRow(qPrintable(engine + QLatin1Char('/') + table)) << engine << table << rows;
            };
            row(QStringLiteral("aiitems"), 1);
            // The test puts a row with the wanted uid into this table, so 0 means that the table
            // was refused, not that nothing matched.
            row(QStringLiteral("aisynclog"), 0);
            // Pasted into a statement, this name would turn the condition on the uid into one that
            // is true for all rows.
            row(QStringLiteral("aiitems where 1=1 or uid"), 0);
            // The name must match exactly. Both engines would find the table under this spelling,
            // so the refusal has to come before the SQL.
            row(QStringLiteral("AIITEMS"), 0);
        }
    }

    void recordRowsComeOnlyFromCloudTables()
    {
        QFETCH(QString, engine);
        QFETCH(QString, table);
        QFETCH(int, rows);
        QSqlDatabase db = openSchema(engine);
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                          {QStringLiteral("it's"), QStringLiteral("Task")});
        TestDatabase::run(db, QStringLiteral("insert into aisynclog (uid, changetype, tablename) values (?, ?, ?)"),
                          {QStringLiteral("it's"), QStringLiteral("UPDATE"), QStringLiteral("aiitems")});

        const QVector<QSqlRecord> found = PushQueue::recordRows(db, table, QStringLiteral("it's"));
        QCOMPARE(found.size(), rows);
        // first() needs a filled vector; the comparison above has already ended the test if the
        // size is not the expected one.
        if (rows) {
            QCOMPARE(found.first().field(0).name().toLower(), QStringLiteral("id"));
            QCOMPARE(found.first().value(QStringLiteral("name")).toString(), QStringLiteral("Task"));
        }
    }

    // A list naming a table the cloud does not keep queues nothing at all;
    // the emptying takes rows set aside too.
    void wholeTablesQueueAndClear_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<bool>("queuedAll");
        QTest::addColumn<QStringList>("rows");
        for (const QString &engine : TestDatabase::engines()) {
            const auto row = [&](const char *name, const QStringList &tables, bool queuedAll, const QStringList &rows) {
                QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)))
                    << engine << tables << queuedAll << rows;
            };
            // The row queued earlier stays in front and is not merged with the new INSERT of the
            // same T. Then come the tables as listed, and within aiitems T before it's, as they
            // were inserted.
            row("in the order given", {"aiprojects", "aiitems"}, true,
                {"UPDATE aiitems T", "INSERT aiprojects P", "INSERT aiitems T", "INSERT aiitems it's"});
            row("an empty table", {"aiattachments"}, true, {"UPDATE aiitems T"});
            // The first table could be queued, yet nothing of it may remain once the second is
            // refused.
            row("a table not pushed", {"aiitems", "aisynclog"}, false, {"UPDATE aiitems T"});
            row("a name with a statement", {"aiitems where 1=1 or uid"}, false, {"UPDATE aiitems T"});
        }
    }

    void wholeTablesQueueAndClear()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, tables);
        QFETCH(bool, queuedAll);
        QFETCH(QStringList, rows);
        QSqlDatabase db = openSchema(engine);
        for (const QString &uid : {QStringLiteral("T"), QStringLiteral("it's")})
            TestDatabase::run(db, QStringLiteral("insert into aiitems (uid) values (?)"), {uid});
        TestDatabase::run(db, QStringLiteral("insert into aiprojects (uid) values ('P')"));
        queue(db, {QStringLiteral("UPDATE aiitems T")});

        QCOMPARE(PushQueue::queueAllRecords(db, tables), queuedAll);
        QCOMPARE(queued(db), rows);
        // Queueing whole tables fills the dispatch table alone; the sync log gets no entry for it.
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from aisynclog")).toInt(), 0);
        PushQueue pushQueue;
        // clear() is static and cannot know this object's list, so the row set aside leaves the
        // table with the others.
        QVERIFY(pushQueue.setAside(pushQueue.head(db).id));
        QVERIFY(PushQueue::clear(db));
        QCOMPARE(queued(db), QStringList());
    }
};

QTEST_MAIN(TstPushQueue)
#include "tst_pushqueue.moc"
