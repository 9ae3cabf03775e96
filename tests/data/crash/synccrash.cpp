// The local-network sync server on a file, killed at random moments while a
// paired device pushes to it again and again, or the check of the file
// such a kill left behind: every push the device saw answered with
// "-REQUEST ATTACHMENTS" is there whole, and the partner has one row.
//
//   tst_synccrash_helper FILE             serves the device until killed
//   tst_synccrash_helper --rounds N FILE  serves N exchanges, then ends
//   tst_synccrash_helper --check FILE     exit 0 when the file is sound
//   tst_synccrash_helper --breaks         what the checker must refuse
//   tst_synccrash_helper --peer PORT PIN SECRET FILE [N [TASKS]]   the
//                                          device (own process; PIN and
//                                          SECRET in hex)
//   tst_synccrash_helper --bigpush         one push of 100,000 tasks killed
//                                          while it is written: none or all
//   tst_synccrash_helper --bigserve FILE   serves one such push, saying
//                                          "applying" and "applied"
//
// The device is ours: TLS with the pinned certificate, the secret proved.
//
// The device writes the uids of every answered push to a file beside FILE; it
// outlives the server's kill and ends when its connection does.

#include "data/db/kddbhelper.h"
#include "data/db/syncpartners.h"
#include "sync/syncpartnerkeys.h"
#include "sync/syncserver.h"
#include "tools/syncdevice/syncdevice.h"
#include "tests/data/crash/crashdatabase.h"
#include "tests/data/crash/syncbigpush.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

using namespace CrashDatabase;

const int kTasksPerPush = 20;
const int kWaitMs = 10000;
const QString kPartner = QStringLiteral("tablet");

const char *const kBreaks[] = {
    "delete from aiitems where id = (select max(id) from aiitems where uid like 'crash-%')",
    "insert into aisync (syncpartner, lastsync, success) values ('tablet', '', 'YES')",
    "update aiitems set name = 'half' where id = (select max(id) from aiitems where uid like 'crash-%')",
};

// Beside the file, one for its folder, so that the kill loop's broken
// copies are checked against the same pushes.
QString answeredPath(const QString &database)
{
    return QFileInfo(database).dir().filePath(QStringLiteral("answered-pushes"));
}

QString peerPath(const QString &database)
{
    return QFileInfo(database).dir().filePath(QStringLiteral("device-pid"));
}

struct Device
{
    quint16 port;
    QByteArray pin;
    QByteArray secret;
    // Tasks per push; the large push names them by number alone, so that
    // pushing it again makes the same tasks.
    int tasks = kTasksPerPush;
};

QString taskUid(const Device &device, int number)
{
    if (device.tasks == SyncBigPush::kRecords)
        return SyncBigPush::uid(number % SyncBigPush::kRecords);
    return QStringLiteral("crash-%1-%2").arg(QCoreApplication::applicationPid()).arg(number);
}

// One whole exchange with a push of new tasks; their uids are kept once
// the push is answered.
bool exchange(const Device &device, const QString &database, int *made)
{
    // A large push may take long to write on a loaded machine.
    const int waitMs = device.tasks == SyncBigPush::kRecords ? SyncBigPush::kWaitMs : kWaitMs;
    SyncDevice socket;
    if (!socket.connectTo(device.port, device.pin))
        return false;
    if (socket.getSync(kPartner, device.secret).isEmpty())
        return false;
    QStringList uids;
    QByteArray push = "+PUSH SYNC\n<SYNC Sender=\"ME\" Version=\"1.1\"><INSERT_UPDATE><aiitems>\n";
    for (int i = 0; i < device.tasks; ++i) {
        uids << taskUid(device, (*made)++);
        push += QStringLiteral("<RECORD uid=\"%1\" name=\"pushed %1\"/>\n").arg(uids.last()).toUtf8();
    }
    socket.send(push + "</aiitems></INSERT_UPDATE></SYNC>\n-PUSH SYNC\n");
    if (socket.readUntil("-REQUEST ATTACHMENTS\n", waitMs).isEmpty())
        return false;
    QFile answered(answeredPath(database));
    if (!answered.open(QIODevice::Append) || answered.write((uids.join('\n') + '\n').toUtf8()) <= 0)
        return false;
    answered.close();
    socket.send("+GET ATTACHMENTS\n");
    if (socket.readUntil("+PUSH ATTACHMENTS\n", kWaitMs).isEmpty())
        return false;
    socket.send("-PUSH ATTACHMENTS\n");
    return socket.waitClosed();
}

int runPeer(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 6)
        return Usage;
    Device device{quint16(arguments.at(2).toUInt()), QByteArray::fromHex(arguments.at(3).toLatin1()),
                  QByteArray::fromHex(arguments.at(4).toLatin1())};
    if (arguments.size() > 7)
        device.tasks = qBound(1, arguments.at(7).toInt(), SyncBigPush::kRecords);
    const int rounds = arguments.size() > 6 ? arguments.at(6).toInt() : -1;
    int made = 0;
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        if (!exchange(device, arguments.at(5), &made))
            return rounds < 0 ? Sound : NotWritten;
    }
    return Sound;
}

// With tasks per push given, the server says on its output when a pushed
// document starts and ends being written, and ends only once it is.
int serve(const QString &path, int rounds, int tasks = 0)
{
    if (!QFile::exists(path))
        QFile::remove(answeredPath(path));
    if (!openAsTheProgramDoes(path))
        return NotOpened;
    QSqlDatabase db = KDDBHelper::masterDatabase();
    const QByteArray secret = SyncPartnerKeys::pair(kPartner);
    if (secret.isEmpty() || !SyncPartners::pair(db, kPartner))
        return NotWritten;
    SyncServer server;
    server.setDatabase(db);
    if (!server.listen(QHostAddress::LocalHost, 0) || server.certificateFingerprint().isEmpty())
        return NotWritten;
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--peer"), QString::number(server.serverPort()),
                          QString::fromLatin1(server.certificateFingerprint().toHex()),
                          QString::fromLatin1(secret.toHex()), path};
    if (rounds >= 0)
        arguments << QString::number(rounds);
    if (tasks > 0)
        arguments << QString::number(tasks);
    qint64 pid = 0;
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments, QString(), &pid))
        return NotWritten;
    QFile peerFile(peerPath(path));
    if (peerFile.open(QIODevice::WriteOnly))
        peerFile.write(QByteArray::number(pid));
    peerFile.close();
    // Until killed, or until the device has made its rounds and what it
    // pushed is written.
    bool applying = false;
    while (rounds < 0 || ::kill(pid_t(pid), 0) == 0 || server.isApplying()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (tasks > 0 && applying != server.isApplying()) {
            applying = server.isApplying();
            std::printf(applying ? "applying\n" : "applied\n");
            std::fflush(stdout);
        }
    }
    return Sound;
}

// The device may still be writing what it heard just before the kill.
void waitForThePeer(const QString &path)
{
    QFile peerFile(peerPath(path));
    if (!peerFile.open(QIODevice::ReadOnly))
        return;
    const pid_t pid = pid_t(peerFile.readAll().toLongLong());
    for (int waits = 0; pid > 0 && waits < 500 && ::kill(pid, 0) == 0; ++waits)
        QThread::msleep(10);
}

QStringList problems(QSqlDatabase db, QString *summary)
{
    waitForThePeer(db.databaseName());
    QStringList found;
    QFile answered(answeredPath(db.databaseName()));
    QStringList uids;
    if (answered.open(QIODevice::ReadOnly))
        uids = QString::fromUtf8(answered.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QSqlQuery query(db);
    query.exec(QStringLiteral("select uid, name from aiitems where uid like 'crash-%'"));
    QHash<QString, QString> names;
    while (query.next())
        names.insert(query.value(0).toString(), query.value(1).toString());
    for (const QString &uid : qAsConst(uids)) {
        if (!names.contains(uid))
            found << QStringLiteral("an answered push's task %1 is missing").arg(uid);
    }
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (it.value() != QStringLiteral("pushed ") + it.key())
            found << QStringLiteral("task %1 is not as pushed: %2").arg(it.key(), it.value());
    }
    query.exec(QStringLiteral("select count(*) from aisync where syncpartner = 'tablet'"));
    const int partners = query.next() ? query.value(0).toInt() : -1;
    if (partners > 1)
        found << QStringLiteral("the partner has %1 rows").arg(partners);
    *summary = QStringLiteral("%1 answered tasks, %2 pushed tasks stored").arg(uids.size()).arg(names.size());
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--peer") == 0)
        return runPeer(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--bigpush") == 0)
        return SyncBigPush::drive(argc, argv, waitForThePeer);
    if (argc == 3 && std::strcmp(argv[1], "--bigserve") == 0) {
        QCoreApplication app(argc, argv);
        return serve(QFileInfo(app.arguments().at(2)).absoluteFilePath(), 1, SyncBigPush::kRecords);
    }
    QStringList breaks;
    for (const char *statement : kBreaks)
        breaks << QString::fromLatin1(statement);
    const auto write = [](const QString &path, int rounds) { return serve(path, rounds); };
    return CrashDatabase::run(argc, argv, {write, problems, breaks, {}});
}
