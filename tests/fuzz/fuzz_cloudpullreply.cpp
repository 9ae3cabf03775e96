// A change list or a record reply of the pull, whatever its status, error
// and body. The third byte picks which: even, the change list; odd, the
// record reply to the read of one listed change. Whatever came, the run
// ends or goes on with its flags consistent, and no table outside the
// synchronised ones changes.
#include "data/db/kddbhelper.h"
#include "data/db/pushqueue.h"
#include "platform/secretstore.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/fuzz/cloudreplyfuzz.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kMaxInputBytes = 1024 * 1024;

// Every row of every table the pull may not write.
QByteArray otherTablesDigest()
{
    QSqlDatabase db = KDDBHelper::masterDatabase();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    QSqlQuery tables(db);
    tables.exec(QStringLiteral("select name from sqlite_master order by name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        digest.addData(table.toUtf8());
        if (PushQueue::isPushedTable(table) || table.startsWith(QLatin1String("sqlite_")))
            continue;
        QSqlQuery rows(db);
        if (!rows.exec(QStringLiteral("select * from %1").arg(table)))
            continue;
        while (rows.next()) {
            for (int i = 0; i < rows.record().count(); ++i)
                digest.addData(rows.value(i).toString().toUtf8() + '\x1f');
        }
    }
    return digest.result();
}

QByteArray before;

const QByteArray kList = R"({"success":true,"list":[{"id":5,"tablename":"aiitems","uid":"F1",)"
                         R"("syncpartner":"elsewhere","ownerdbname":"","changetype":"UPDATE"}]})";

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_cloudpullreply");
    // A closed port on this machine: a read goes nowhere and fails.
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("fuzz"));
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), QStringLiteral("127.0.0.1:1"));
    settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), QStringLiteral("this device"));
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
    KDDBHelper::runSQLNoLog(QStringLiteral("insert into aiconfig (ckey, value) values ('fuzz', 'kept')"));
    KDDBHelper::appendDispatchRow(KDDBHelper::masterDatabase(), QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                                  QStringLiteral("queued"));
    before = otherTablesDigest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes || size < 3)
        return 0;
    const bool record = data[2] % 2 == 1;
    // The reply's own bytes: status, error, body.
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    bytes.remove(2, 1);
    const auto *reply = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    KDPrivateCloudSyncController cloud;
    CloudPace pace;
    pace.stepMs = 0;
    cloud.setPace(pace);
    if (record) {
        cloud.replyProcessCloudUpdateListRequestFinished(
            new FinishedReply(QUrl(QStringLiteral("https://127.0.0.1/nimba4/updatelist.php")), 200, kList));
        cloud.dispatchProcessNextPullRequest();
        if (cloud.pendingPullCount() != 1)
            __builtin_trap();
        const QUrl read(QStringLiteral("https://127.0.0.1/nimba4/readupdate.php?TABLE=aiitems&UID=F1&VERSION=7"));
        cloud.replyprocessCloudPullRecordRequestFinished(
            CloudReplyFuzz::replyFrom(reply, std::size_t(bytes.size()), read));
        if (cloud.pendingPullCount() != 0)
            __builtin_trap();
    } else {
        cloud.replyProcessCloudUpdateListRequestFinished(CloudReplyFuzz::replyFrom(reply, std::size_t(bytes.size())));
    }
    if (cloud.isUpdateOngoing() || (cloud.pendingPullCount() > 0 && !cloud.isPullOngoing()))
        __builtin_trap();
    CloudReplyFuzz::settle();
    if (otherTablesDigest() != before)
        __builtin_trap();
    return 0;
}
