// Command streams of any bytes from a device on loopback, unpaired or
// paired (the first byte's low bit): no crash, and an unpaired device
// leaves no row behind.
#include "data/db/kddbhelper.h"
#include "sync/syncconnection.h"
#include "sync/syncserver.h"
#include "tests/fuzz/importdatabase.h"
#include "tests/fuzz/syncfuzz.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QThread>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <sys/socket.h>

namespace {

// Runs the event loop until done() holds, a bounded number of rounds.
template<typename Done>
void pump(Done done)
{
    for (int round = 0; round < 4000 && !done(); ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!done())
            QThread::usleep(50);
    }
}

bool serverHoldsConnection(const SyncServer &server)
{
    return server.findChild<SyncConnection *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void pairTablet(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, ?)"));
    query.addBindValue(QStringLiteral("tablet"));
    query.addBindValue(QStringLiteral(""));
    query.addBindValue(QStringLiteral("YES"));
    query.exec();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static bool ready = (ImportDatabase::setUp("fuzz_synccommands"), true);
    Q_UNUSED(ready);
    static SyncServer server;
    if (!server.isListening() && !server.listen(QHostAddress::LocalHost, 0))
        std::abort();
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    server.setDatabase(db);
    // The built-in rows too: a device finds nothing to start with.
    SyncFuzz::clearReachable(db);
    const bool paired = size > 0 && (data[0] & 1);
    QByteArray stream(reinterpret_cast<const char *>(data), int(size));
    stream.remove(0, qMin(1, stream.size()));
    if (paired) {
        pairTablet(db);
        stream.prepend("+GET SYNC tablet\n");
    }
    QTcpSocket device;
    device.connectToHost(QHostAddress::LocalHost, server.serverPort());
    pump([&] { return device.state() == QAbstractSocket::ConnectedState && serverHoldsConnection(server); });
    device.write(stream);
    pump([&] { return device.state() == QAbstractSocket::UnconnectedState || device.bytesToWrite() == 0; });
    // The end of the stream: the server reads every line before it sees the
    // device go, and its connection is gone once it has handled them.
    if (device.state() == QAbstractSocket::ConnectedState)
        ::shutdown(int(device.socketDescriptor()), SHUT_WR);
    pump([&] { return !serverHoldsConnection(server); });
    device.abort();
    if (!paired && SyncFuzz::reachableRows(db) != 0)
        std::abort();
    SyncFuzz::clearReachable(db);
    return 0;
}
