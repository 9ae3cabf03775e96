// Documents a paired device may push, of any bytes: applied whole or not at
// all, with no change-log or push-queue row, and never a crash.
#include "data/db/kddbhelper.h"
#include "sync/syncserver.h"
#include "tests/fuzz/importdatabase.h"
#include "tests/fuzz/syncfuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static bool ready = (ImportDatabase::setUp("fuzz_syncpush"), true);
    Q_UNUSED(ready);
    static SyncServer server;
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    server.setDatabase(db);
    // The built-in rows too: a device finds nothing to start with.
    SyncFuzz::clearReachable(db);
    QStringList queue{QStringLiteral("a"), QStringLiteral("b")};
    const QString document = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const SyncServer::PushOutcome outcome = server.processPushedSyncDocument(
        QStringLiteral("tablet"), document, &queue, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    const bool untouched = SyncFuzz::reachableRows(db) == 0 && queue.size() == 2;
    if (SyncFuzz::rowsOf(db, "aisynclog") != 0 || SyncFuzz::rowsOf(db, "aisyncdispatch") != 0
        || (outcome != SyncServer::PushOutcome::Applied && !untouched))
        std::abort();
    SyncFuzz::clearReachable(db);
    return 0;
}
