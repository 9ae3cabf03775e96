/*
 * The program plays two parts: started plainly it runs the tests, and started with the writer
 * argument, a mode and a path it fills that SQLite file round after round. The test side builds
 * the tables in a new file, starts its own executable as the writer, waits for the report of the
 * wanted round on standard output and sends SIGKILL. It then opens the file again, runs the
 * integrity check and matches aiitems against aisynclog in both directions. That matching rests on
 * uids built from round and index, which do not repeat within one writer run.
 */
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "tests/support/testdatabase.h"

#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

// A writer process is killed in the middle of its work; the file it leaves
// must be sound and its change log must match its data. The writer reads
// its file through a memory mapping, as the program does.

namespace {

const char kWriterArgument[] = "--crash-writer";
// Writer and checks share this figure. The bulk mode writes ten times as many, 3000 tasks, and the
// roundTasks column has to say the same.
const int kRoundSize = 300;

QString taskUid(int round, int index)
{
    return QStringLiteral("r%1-%2").arg(round).arg(index);
}

// The 400 characters of comment give a round of 300 tasks at least 120,000 bytes of text to write.
bool insertLogged(const QString &uid)
{
    return KDDBHelper::runSQLWithSyncLog(QStringLiteral("insert into aiitems (uid, name, comment) values (?, ?, ?)"),
                                         QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid,
                                         {uid, QStringLiteral("Task ") + uid, QString(400, QLatin1Char('x'))});
}

// Each task its own transaction.
bool writeEachByItself(int round)
{
    for (int i = 0; i < kRoundSize; ++i) {
        if (!insertLogged(taskUid(round, i)))
            return false;
    }
    return true;
}

// The same calls inside one transaction of the caller.
bool writeInCallersTransaction(int round)
{
    SqlTransaction transaction(KDDBHelper::masterDatabase());
    // A failed insert short-circuits past commit().
    return writeEachByItself(round) && transaction.commit();
}

// A bulk write: one prepared statement, one transaction, log rows alongside.
bool writeBulk(int round)
{
    QSqlDatabase db = KDDBHelper::masterDatabase();
    SqlTransaction transaction(db);
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"));
    for (int i = 0; i < kRoundSize * 10; ++i) {
        const QString uid = taskUid(round, i);
        // The uid fills both placeholders, uid and name. exec() resets the bind position, so the
        // next pass starts at the first placeholder again.
        insert.addBindValue(uid);
        insert.addBindValue(uid);
        if (!insert.exec()
            || !KDDBHelper::appendSyncLogRow(db, QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid))
            return false;
    }
    return transaction.commit();
}

// Runs in the child: writes rounds until killed, reporting each finished one.
int runWriter(const QString &mode, const QString &path)
{
    // The write functions ask KDDBHelper for the master database, so the connection has to carry
    // that name.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), KDDBHelper::masterConnectionName());
    db.setDatabaseName(path);
    if (!db.open())
        return 2;
    // Read as the program reads its file: through a mapping.
    SqlDialect::tuneForReads(db);
    const auto write = mode == QLatin1String("bulk")           ? writeBulk
                       : mode == QLatin1String("transaction") ? writeInCallersTransaction
                                                               : writeEachByItself;
    // The loop has no end of its own: the process leaves it when it is killed, or with code 3 when
    // a write fails.
    for (int round = 0;; ++round) {
        if (!write(round))
            return 3;
        std::printf("round %d\n", round);
        // Standard output is a pipe here and therefore buffered; without the flush the parent
        // would wait for a report that is still in the child's memory.
        std::fflush(stdout);
    }
}

// A failed query or an empty result gives -1, which no count can be, so the comparisons fail on it
// too.
int scalar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

}

class TstCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void killedWriterLeavesSoundDatabase_data();
    void killedWriterLeavesSoundDatabase();

private:
    QString createDatabase(const QString &journalMode);
    void killWriterAfterRounds(const QString &mode, const QString &path, int rounds);
};

QString TstCrashSafety::createDatabase(const QString &journalMode)
{
    QString path;
    {
        QSqlDatabase db = TestDatabase::openEmpty(TestDatabase::sqlite());
        DBHandler().createSQLiteTablesOnConnection(db);
        QSqlQuery pragma(db);
        // SQLite records wal in the file itself, so the writer gets that mode just by opening the
        // path; delete is SQLite's default.
        pragma.exec(QStringLiteral("pragma journal_mode = ") + journalMode);
        path = db.databaseName();
    }
    // The handle and the query above have left their scope by now; Qt warns about a connection
    // removed while still in use.
    TestDatabase::closeAll();
    return path;
}

void TstCrashSafety::killWriterAfterRounds(const QString &mode, const QString &path, int rounds)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QCoreApplication::applicationFilePath(), {QLatin1String(kWriterArgument), mode, path});
    QVERIFY(writer.waitForStarted());
    // Rounds count from 0, so three rounds means waiting for "round 2". The newline keeps "round
    // 20" or a half-read line from matching.
    const QByteArray wanted = QByteArrayLiteral("round ") + QByteArray::number(rounds - 1) + '\n';
    QByteArray output;
    while (!output.contains(wanted)) {
        // A writer that ended early fails the test here; otherwise the loop would never finish.
        QVERIFY2(writer.state() == QProcess::Running, output.constData());
        writer.waitForReadyRead(1000);
        output += writer.readAllStandardOutput();
    }
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished());
    // The writer must have died of the signal, not returned an exit code.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
}

void TstCrashSafety::killedWriterLeavesSoundDatabase_data()
{
    QTest::addColumn<QString>("journalMode");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("roundTasks");
    QTest::addColumn<bool>("roundIsAtomic");
    for (const char *journal : {"delete", "wal"}) {
        // The lambda fills the first two columns and returns the row by reference, so that the
        // caller can append the other two in column order.
        const auto row = [&](const char *mode) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(journal, mode))) << QString(journal)
                                                                                       << QString(mode);
        };
        row("each by itself") << kRoundSize << false;
        row("transaction") << kRoundSize << true;
        row("bulk") << kRoundSize * 10 << true;
    }
}

void TstCrashSafety::killedWriterLeavesSoundDatabase()
{
    QFETCH(QString, journalMode);
    QFETCH(QString, mode);
    QFETCH(int, roundTasks);
    QFETCH(bool, roundIsAtomic);
    const QString path = createDatabase(journalMode);
    killWriterAfterRounds(mode, path, 3);
    // QVERIFY in the helper returns from the helper alone, so its failure has to be asked for
    // here.
    if (QTest::currentTestFailed())
        return;

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("CHECK"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery integrity(db);
        QVERIFY(integrity.exec(QStringLiteral("pragma integrity_check")) && integrity.next());
        QCOMPARE(integrity.value(0).toString(), QStringLiteral("ok"));

        const int tasks = scalar(db, QStringLiteral("select count(*) from aiitems"));
        // A round is reported after its writes are done, so rounds 0 to 2 must be there: 900
        // tasks, or 9000 in bulk. The writer may have got further before the signal.
        QVERIFY(tasks >= 3 * roundTasks);
        // With rounds of 300, 1200 tasks are whole rounds, while 1250 would mean that part of a
        // transaction survived.
        if (roundIsAtomic)
            QCOMPARE(tasks % roundTasks, 0);
        // Counts tasks with no INSERT log row as well as tasks with several.
        QCOMPARE(scalar(db, QStringLiteral("select count(*) from aiitems i where (select count(*) from aisynclog l "
                                           "where l.uid = i.uid and l.changetype = 'INSERT' "
                                           "and l.tablename = 'aiitems') <> 1")),
                 0);
        QCOMPARE(scalar(db, QStringLiteral("select count(*) from aisynclog l "
                                           "where not exists (select 1 from aiitems i where i.uid = l.uid)")),
                 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("CHECK"));

    const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (cli.isEmpty())
        QSKIP("the sqlite3 command line is not installed");
    QProcess check;
    check.start(cli, {path, QStringLiteral("pragma integrity_check;")});
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.readAllStandardOutput().trimmed(), QByteArray("ok"));
}

int main(int argc, char **argv)
{
    // This has to come before qExec(), which would take the writer's arguments for its own.
    if (argc == 4 && qstrcmp(argv[1], kWriterArgument) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TstCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
