/*
 * Starts this same executable as a server under --bigserve, kills it once the database's write
 * lock is seen held, and then counts in the file the tasks it left. drive() repeats the kill on a
 * new database until one lands during the write, then runs the server again on that same file and
 * lets it end by itself. storedTasks() reads the file after each of the two runs, and what it
 * finds wrong is gathered in one list that decides the exit code.
 */
#include "tests/data/crash/syncbigpush.h"

#include "tests/data/crash/crashdatabase.h"
#include "tests/support/writelockprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

namespace SyncBigPush {

namespace {

using namespace CrashDatabase;

// The tries to see the writer's lock, each waiting for the server's output
// at most a few milliseconds; bounded, and far more than a write needs.
const int kLockTries = 20000;
const int kLockTryMs = 5;
// Kills tried when the whole push was written before its lock was seen.
const int kKillTries = 3;

const QString kCheck = QStringLiteral("BIGPUSH-CHECK");

// The pushed tasks stored, -1 when the file does not open; a task whose
// name is not as pushed is told.
int storedTasks(const QString &path, QStringList *problems)
{
    int stored = -1;
    {
        // The inner block ends the lives of db and query before removeDatabase(), which needs the
        // connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("select uid, name from aiitems where uid like 'big-%'"));
            // Set only once the file is open, so an unopened file stays at -1, which is neither 0
            // nor kRecords and fails both checks in drive().
            stored = 0;
            while (query.next()) {
                ++stored;
                if (query.value(1).toString() != QStringLiteral("pushed ") + query.value(0).toString())
                    *problems << QStringLiteral("task %1 is not as pushed").arg(query.value(0).toString());
            }
            query.exec(QStringLiteral("select count(*) from aisync where syncpartner = 'tablet'"));
            if (query.next() && query.value(0).toInt() > 1)
                *problems << QStringLiteral("the partner has %1 rows").arg(query.value(0).toInt());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kCheck);
    return stored;
}

enum class Kill { Done, TooLate, Failed };

// Starts the server, waits until its push is being written and the file's
// write lock is held, and kills it.
Kill killWhileWriting(const QString &path, const PeerWait &waitForThePeer)
{
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bigserve"), path});
    // Output may come in pieces, so it is gathered and the gathered text is searched, not the last
    // piece.
    QByteArray said;
    while (!said.contains("applying\n") && server.waitForReadyRead(kWaitMs))
        said += server.readAllStandardOutput();
    if (!said.contains("applying\n")) {
        say(QStringLiteral("the server never wrote the push: %1").arg(QString::fromUtf8(said)));
        server.kill();
        server.waitForFinished(kWaitMs);
        return Kill::Failed;
    }
    bool locked = false;
    // Ends at "applied" too: a lock seen after that would not belong to the push.
    for (int tries = 0; !locked && tries < kLockTries && !said.contains("applied\n"); ++tries) {
        locked = writeLockHeld(path);
        if (!locked && server.waitForReadyRead(kLockTryMs))
            said += server.readAllStandardOutput();
    }
    server.kill();
    server.waitForFinished(kWaitMs);
    // The device is a detached process that outlives its server, so it must end before the file is
    // read.
    waitForThePeer(path);
    if (server.exitStatus() != QProcess::CrashExit) {
        say(QStringLiteral("the server ended by itself"));
        return Kill::Failed;
    }
    // TooLate is the one outcome drive() tries again; Failed ends its loop at once.
    return locked ? Kill::Done : Kill::TooLate;
}

} // namespace

QString uid(int number)
{
    return QStringLiteral("big-%1").arg(number);
}

int drive(int argc, char **argv, const PeerWait &waitForThePeer)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return NotWritten;
    Kill kill = Kill::TooLate;
    QString path;
    for (int tries = 0; kill == Kill::TooLate && tries < kKillTries; ++tries) {
        // A folder for each try, since the device's pid file and its list of answered pushes lie
        // beside the database under fixed names.
        path = QDir(folder.path()).filePath(QStringLiteral("big-%1/crash.tdb").arg(tries));
        QDir().mkpath(QFileInfo(path).path());
        kill = killWhileWriting(path, waitForThePeer);
    }
    if (kill != Kill::Done) {
        say(QStringLiteral("no kill came while the push was written"));
        return NotWritten;
    }
    QStringList problems;
    const int afterKill = storedTasks(path, &problems);
    if (afterKill != 0 && afterKill != kRecords)
        problems << QStringLiteral("%1 of the %2 pushed tasks are stored after the kill").arg(afterKill).arg(kRecords);
    // Pushed again, the file takes the whole push.
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bigserve"), path});
    // The second push names the same uids, so the count is kRecords whether the kill left none or
    // all of them.
    if (!server.waitForFinished(kWaitMs) || server.exitStatus() != QProcess::NormalExit || server.exitCode() != Sound)
        problems << QStringLiteral("the push after the kill did not run");
    const int afterPush = storedTasks(path, &problems);
    if (afterPush != kRecords)
        problems << QStringLiteral("%1 of the %2 pushed tasks are stored after the push").arg(afterPush).arg(kRecords);
    for (const QString &problem : qAsConst(problems))
        std::printf("FAILED: %s\n", qPrintable(problem));
    std::printf("%s: %d tasks after the kill, %d after the push again\n", problems.isEmpty() ? "ok" : "FAILED",
                afterKill, afterPush);
    return problems.isEmpty() ? Sound : Broken;
}

}
