/*
 * Runs changes and queries through KDDBHelper on each engine the run offers and compares what the
 * tables hold afterwards. A change with a sync log writes the data row and a log row, while
 * addChangeOnTableForUIDOnDatabase() writes a log row and a dispatch row; in both cases the pair
 * is stored as a whole or not at all. The tests force the second half to fail by dropping its
 * table and then look for leftovers of the first. The helpers below take no connection and read
 * the master database, so a test has to call openSchema() before it uses them.
 */
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/sqltransaction.h"
#include "tests/support/testdatabase.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <ctime>

namespace {

// Two placeholders, uid first and name second; the value lists in the tests keep that order.
const QString kInsertTask = QStringLiteral("insert into aiitems (uid, name) values (?, ?)");

QSqlDatabase openSchema(const QString &engine)
{
    return TestDatabase::openWithTables(engine, TestDatabase::Rows::BuiltIns);
}

// A statement that fails gives an invalid value, which toInt() turns into 0. A count of 0
// therefore does not prove that the table exists.
int countRows(const QString &sql, const QVariantList &values = {})
{
    return KDDBHelper::getValueForSQL(sql, values).toInt();
}

int taskCount(const QString &uid)
{
    return countRows(QStringLiteral("select count(*) from aiitems where uid = ?"), {uid});
}

int logCount()
{
    return countRows(QStringLiteral("select count(*) from aisynclog"));
}

int dispatchCount()
{
    return countRows(QStringLiteral("select count(*) from aisyncdispatch"));
}

// Rows of a table as "a|b|c" texts in id order.
QStringList rowsOf(const QString &sql)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    QStringList rows;
    // A failed statement gives the same empty list as a table without rows.
    if (!query.exec(sql))
        return rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Calls addCase once per engine the run offers.
template <typename AddCase>
void forEachEngine(AddCase addCase)
{
    for (const QString &engine : TestDatabase::engines())
        addCase(engine);
}

// Switches the time zone of the whole process for the life of the object. The destructor puts the
// saved value back even when a failed QVERIFY leaves the test early.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone)
        : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Changing the environment alone does not reach the C library's zone data; tzset() makes
        // it read TZ again.
        tzset();
    }
    ~ZoneScope()
    {
        qputenv("TZ", m_old);
        tzset();
    }

private:
    // Filled in the initializer list, which runs before the constructor's body overwrites TZ.
    QByteArray m_old;
};

}

class TstSyncLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void runSQLWithSyncLog_data();
    void runSQLWithSyncLog();
    void runSQLWithSyncLogKeepsNoChangeWithoutItsLogRow_data() { addEngineRows(); }
    void runSQLWithSyncLogKeepsNoChangeWithoutItsLogRow();
    void runSQLWithSyncLogJoinsTheCallersTransaction_data();
    void runSQLWithSyncLogJoinsTheCallersTransaction();
    void logTimestampIsUtcInAnyZone_data() { addEngineRows(); }
    void logTimestampIsUtcInAnyZone();

    void addChangeOnTableForUID_data();
    void addChangeOnTableForUID();
    void addChangeOnTableForUIDWritesBothRowsOrNone_data() { addEngineRows(); }
    void addChangeOnTableForUIDWritesBothRowsOrNone();

    void valueQueries_data();
    void valueQueries();
};

void TstSyncLog::runSQLWithSyncLog_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("changetype");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QStringList>("log");

    const QString task = QStringLiteral("aiitems");
    const QString ins = QStringLiteral("INSERT");
    const QString uid = QStringLiteral("it's T1");
    forEachEngine([&](const QString &engine) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name))) << engine;
        };
        row("logged") << kInsertTask << ins << task << uid << true << QStringList{uid + "|INSERT|aiitems"};
        // With the change type, the table or the uid missing there is nothing to log. The
        // statement still runs and the call still reports success.
        row("no changetype") << kInsertTask << QString() << task << uid << true << QStringList();
        row("no table") << kInsertTask << ins << QString() << uid << true << QStringList();
        // Empty here is the uid meant for the log. The task itself is stored under "it's T1",
        // because the test binds its own taskUid to the statement.
        row("no uid") << kInsertTask << ins << task << QString() << true << QStringList();
        row("failing statement") << QStringLiteral("insert into nosuchtable (uid, name) values (?, ?)") << ins
                                 << task << uid << false << QStringList();
    });
}

void TstSyncLog::runSQLWithSyncLog()
{
    QFETCH(QString, engine);
    QFETCH(QString, sql);
    QFETCH(QString, changetype);
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QFETCH(bool, succeeds);
    QFETCH(QStringList, log);
    openSchema(engine);

    const QString taskUid = QStringLiteral("it's T1");
    QCOMPARE(KDDBHelper::runSQLWithSyncLog(sql, changetype, table, uid, {taskUid, QStringLiteral("Task")}),
             succeeds);
    QCOMPARE(taskCount(taskUid), succeeds ? 1 : 0);
    QCOMPARE(rowsOf(QStringLiteral("select uid, changetype, tablename from aisynclog order by id")), log);
    const QStringList stamps = rowsOf(QStringLiteral("select dts from aisynclog"));
    // Nineteen characters of date and time, a blank and a literal +0000, as in "2024-04-01
    // 07:30:00 +0000". Rows that expect no log entry have no stamp to check.
    const QRegularExpression utcForm(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\+0000$"));
    for (const QString &dts : stamps)
        QVERIFY2(utcForm.match(dts).hasMatch(), qPrintable(dts));
    // This call writes the log and leaves the dispatch table alone, unlike
    // addChangeOnTableForUIDOnDatabase() further down.
    QCOMPARE(dispatchCount(), 0);
}

void TstSyncLog::runSQLWithSyncLogKeepsNoChangeWithoutItsLogRow()
{
    QFETCH(QString, engine);
    openSchema(engine);
    // Without the log table the insert into aiitems can succeed while its log row cannot. The call
    // must then return false and take the insert back.
    QVERIFY(KDDBHelper::runSQLNoLog(QStringLiteral("drop table aisynclog")));

    QVERIFY(!KDDBHelper::runSQLWithSyncLog(kInsertTask, QStringLiteral("INSERT"), QStringLiteral("aiitems"),
                                           QStringLiteral("T1"), {QStringLiteral("T1"), QStringLiteral("Task")}));
    QCOMPARE(taskCount(QStringLiteral("T1")), 0);
}

void TstSyncLog::runSQLWithSyncLogJoinsTheCallersTransaction_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("commit");
    forEachEngine([](const QString &engine) {
        QTest::newRow(qPrintable(engine + "/committed")) << engine << true;
        QTest::newRow(qPrintable(engine + "/rolled back")) << engine << false;
    });
}

void TstSyncLog::runSQLWithSyncLogJoinsTheCallersTransaction()
{
    QFETCH(QString, engine);
    QFETCH(bool, commit);
    QSqlDatabase db = openSchema(engine);
    {
        // The inner block ends the life of the transaction before the counting starts. Left
        // without commit(), it has to undo both calls.
        SqlTransaction outer(db);
        // Had a call committed on its own, its task and log row would outlive the rollback, and
        // the counts would be above 0.
        for (const QString &uid : {QStringLiteral("T1"), QStringLiteral("T2")}) {
            QVERIFY(KDDBHelper::runSQLWithSyncLog(kInsertTask, QStringLiteral("INSERT"), QStringLiteral("aiitems"),
                                                  uid, {uid, QStringLiteral("Task")}));
        }
        if (commit)
            QVERIFY(outer.commit());
    }
    const int expected = commit ? 2 : 0;
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems where uid in ('T1', 'T2')")), expected);
    QCOMPARE(logCount(), expected);
}

void TstSyncLog::logTimestampIsUtcInAnyZone()
{
    QFETCH(QString, engine);
    openSchema(engine);
    // The zone must be in force before the row is written. It lies 5.5 hours ahead of UTC, far
    // more than the hour allowed below.
    ZoneScope zone("Asia/Kolkata");

    QVERIFY(KDDBHelper::runSQLWithSyncLog(kInsertTask, QStringLiteral("INSERT"), QStringLiteral("aiitems"),
                                          QStringLiteral("T1"), {QStringLiteral("T1"), QStringLiteral("Task")}));
    const QString dts = KDDBHelper::getValueForSQL(QStringLiteral("select dts from aisynclog")).toString();
    // left(19) cuts off the blank and the offset. The parsed value counts as local time at first;
    // setTimeSpec() then relabels the same clock reading as UTC without shifting it.
    QDateTime written = QDateTime::fromString(dts.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    written.setTimeSpec(Qt::UTC);
    // A local wall clock labelled +0000 would be 5.5 hours off.
    QVERIFY2(qAbs(written.secsTo(QDateTime::currentDateTimeUtc())) < 3600, qPrintable(dts));
}

void TstSyncLog::addChangeOnTableForUID_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("queue");
    forEachEngine([](const QString &engine) {
        // An empty uid is no error: the call returns true and writes neither of the two rows.
        QTest::newRow(qPrintable(engine + "/empty uid")) << engine << QString() << QStringList() << QStringList();
        // The two lists name the same change in a different column order, uid first for the log
        // and action first for the queue, as the selects in the test ask for them.
        QTest::newRow(qPrintable(engine + "/uid")) << engine << QStringLiteral("P'1")
                                                   << QStringList{QStringLiteral("P'1|INSERT|aiprojects")}
                                                   << QStringList{QStringLiteral("INSERT|aiprojects|P'1")};
    });
}

void TstSyncLog::addChangeOnTableForUID()
{
    QFETCH(QString, engine);
    QFETCH(QString, uid);
    QFETCH(QStringList, log);
    QFETCH(QStringList, queue);
    QSqlDatabase db = openSchema(engine);

    QVERIFY(KDDBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("INSERT"), QStringLiteral("aiprojects"),
                                                         uid, db));
    QCOMPARE(rowsOf(QStringLiteral("select uid, changetype, tablename from aisynclog order by id")), log);
    QCOMPARE(rowsOf(QStringLiteral("select action, tablename, uid from aisyncdispatch order by id")), queue);
}

void TstSyncLog::addChangeOnTableForUIDWritesBothRowsOrNone()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    // The log table is still there, so its row could be written; without a dispatch row to go with
    // it, it must not stay.
    QVERIFY(KDDBHelper::runSQLNoLog(QStringLiteral("drop table aisyncdispatch")));

    QVERIFY(!KDDBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("INSERT"), QStringLiteral("aiitems"),
                                                          QStringLiteral("T1"), db));
    QCOMPARE(logCount(), 0);
}

void TstSyncLog::valueQueries_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("list");

    const QString byUid = QStringLiteral("select name from aiprojects where uid = ?");
    forEachEngine([&](const QString &engine) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name))) << engine;
        };
        row("one row") << byUid << QVariantList{QStringLiteral("GLOBAL INBOX")} << QVariant(QStringLiteral("Inbox"))
                       << QStringList{QStringLiteral("Inbox")};
        // The single value comes from the first row of the result, the list from all its rows in
        // their order.
        row("rows in order") << QStringLiteral("select uid from aiprojects order by id") << QVariantList()
                             << QVariant(QStringLiteral("GLOBAL INBOX"))
                             << QStringList{QStringLiteral("GLOBAL INBOX"), QStringLiteral("GLOBAL COMPLETED"),
                                            QStringLiteral("GLOBAL DELETED")};
        // The text is bound as one value and matches no uid. Pasted into the statement it would
        // make the condition true for each project.
        row("no row") << byUid << QVariantList{QStringLiteral("x' or '1'='1")} << QVariant() << QStringList();
        // A broken statement gives the same answers as one that finds no row, so a caller cannot
        // tell them apart by the result.
        row("invalid statement") << QStringLiteral("select nosuchcolumn from aiprojects") << QVariantList()
                                 << QVariant() << QStringList();
    });
}

void TstSyncLog::valueQueries()
{
    QFETCH(QString, engine);
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QVariant, value);
    QFETCH(QStringList, list);
    openSchema(engine);

    const QVariant got = KDDBHelper::getValueForSQL(sql, values);
    // An invalid value also reads as empty text, so comparing the texts alone would not notice "no
    // row" turning into an empty value.
    QCOMPARE(got.isValid(), value.isValid());
    QCOMPARE(got.toString(), value.toString());
    QCOMPARE(KDDBHelper::getSQLListNoLog(sql, values), list);
    QCOMPARE(KDDBHelper::getSQLStringList(sql, values), list);
}

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included here, after
// the class.
QTEST_GUILESS_MAIN(TstSyncLog)
#include "tst_synclog.moc"
