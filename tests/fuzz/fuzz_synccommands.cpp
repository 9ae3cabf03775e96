// Command streams of any bytes from our device over TLS on loopback,
// unproved or with its secret proved (the first byte's low bit): no crash,
// and an unproved device leaves no row behind.
#include "data/db/kddbhelper.h"
#include "sync/syncconnection.h"
#include "sync/syncpartnerkeys.h"
#include "sync/syncserver.h"
#include "tests/fuzz/importdatabase.h"
#include "tests/fuzz/syncfuzz.h"
#include "tools/syncdevice/syncdevice.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QThread>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Runs the event loop until done() holds, a bounded number of rounds.
template<typename Done>
void pump(Done done, int rounds = 4000)
{
    for (int round = 0; round < rounds && !done(); ++round) {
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

// The tablet's secret, made once.
QByteArray pairTablet(QSqlDatabase db)
{
    static const QByteArray secret = SyncPartnerKeys::pair(QStringLiteral("tablet"));
    QSqlQuery query(db);
    query.prepare(QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, ?)"));
    query.addBindValue(QStringLiteral("tablet"));
    query.addBindValue(QStringLiteral(""));
    query.addBindValue(QStringLiteral("YES"));
    query.exec();
    return secret;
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
    SyncDevice peer;
    // Streams of failed proofs turn loopback away for a while: so be it.
    if (!peer.connectTo(server.serverPort(), server.certificateFingerprint()))
        return 0;
    if (paired && peer.getSync(QStringLiteral("tablet"), pairTablet(db)).isEmpty())
        std::abort();
    QSslSocket &device = peer.socket();
    device.write(stream);
    pump([&] { return device.state() == QAbstractSocket::UnconnectedState || device.bytesToWrite() == 0; });
    // The end of the stream: the server reads every line before it sees the
    // device go, and its connection is gone once it has handled them.
    device.disconnectFromHost();
    pump([&] { return !serverHoldsConnection(server); });
    device.abort();
    // A push still being written lands before the next input looks.
    pump([] { return !server.isApplying(); }, 100000);
    if (!paired && SyncFuzz::reachableRows(db) != 0)
        std::abort();
    SyncFuzz::clearReachable(db);
    return 0;
}
