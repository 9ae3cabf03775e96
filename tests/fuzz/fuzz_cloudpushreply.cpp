// A reply to a push, whatever its status, error and body: the handler reads
// it, frees the chain, and removes the queued rows of the record in flight
// only for a true confirmation of exactly that record and change.
#include "data/db/kddbhelper.h"
#include "data/values/json.h"
#include "platform/secretstore.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/fuzz/cloudreplyfuzz.h"

#include <QSettings>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kMaxInputBytes = 1024 * 1024;

int queued()
{
    return KDDBHelper::getValueForSQL(QStringLiteral("select count(*) from aisyncdispatch")).toInt();
}

// A true confirmation of the row in flight, a create or update of F1.
bool confirms(const QByteArray &body)
{
    const QVariantMap reply = Json().rawdecode(QString::fromUtf8(body));
    const QVariant success = reply.value(QStringLiteral("success"));
    const QString action = reply.value(QStringLiteral("action")).toString();
    return success.userType() == QMetaType::Bool && success.toBool()
           && reply.value(QStringLiteral("table")).toString() == QLatin1String("aiitems")
           && reply.value(QStringLiteral("uid")).toString() == QLatin1String("F1")
           && (action == QLatin1String("INSERT") || action == QLatin1String("UPDATE"));
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_cloudpushreply");
    // A token but no access uid: the chain takes its row and sends nothing.
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("fuzz"));
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
        .setValue(QStringLiteral("prefPrivateCloudServer"), QStringLiteral("127.0.0.1:1"));
    KDDBHelper::runSQLNoLog(QStringLiteral("insert into aiitems (uid, name) values ('F1', 'Fuzz')"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    KDDBHelper::runSQLNoLog(QStringLiteral("delete from aisyncdispatch"));
    KDDBHelper::appendDispatchRow(KDDBHelper::masterDatabase(), QStringLiteral("INSERT"), QStringLiteral("aiitems"),
                                  QStringLiteral("F1"));
    KDDBHelper::appendDispatchRow(KDDBHelper::masterDatabase(), QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                                  QStringLiteral("F1"));
    KDPrivateCloudSyncController cloud;
    CloudPace pace;
    pace.stepMs = 0;
    cloud.setPace(pace);
    cloud.dispatchProcessNextPushRequest();
    cloud.replyAccessCloudRequestFinished(CloudReplyFuzz::replyFrom(data, size));
    if (cloud.isPushOngoing())
        __builtin_trap();
    const FinishedReply *given = CloudReplyFuzz::replyFrom(data, size);
    const bool confirmed = given->error() == QNetworkReply::NoError
                           && confirms(size > 2 ? QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2))
                                                : QByteArray());
    delete given;
    if (queued() != (confirmed ? 0 : 2))
        __builtin_trap();
    CloudReplyFuzz::settle();
    return 0;
}
