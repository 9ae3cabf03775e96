// A merge-list reply, whatever its status, error and body. Whatever came,
// the run ends, the push queue keeps its rows, nothing is read before the
// pull step runs, and no table changes.
#include "data/db/kddbhelper.h"
#include "data/db/pushqueue.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/fuzz/cloudreplyfuzz.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kMaxInputBytes = 1024 * 1024;

int queued()
{
    return KDDBHelper::getValueForSQL(QStringLiteral("select count(*) from aisyncdispatch")).toInt();
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_cloudmergelistreply");
    KDDBHelper::appendDispatchRow(KDDBHelper::masterDatabase(), QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                                  QStringLiteral("queued"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    // No account: a pull step that a listed reply schedules reads nothing.
    KDPrivateCloudSyncController cloud;
    CloudPace pace;
    pace.stepMs = 60 * 1000;
    cloud.setPace(pace);
    cloud.replyProcessCloudMergeListRequestFinished(CloudReplyFuzz::replyFrom(data, size));
    if (cloud.isUpdateOngoing() || cloud.isPullOngoing() || cloud.pendingPullCount() != 0)
        __builtin_trap();
    CloudReplyFuzz::settle();
    if (queued() != 1)
        __builtin_trap();
    return 0;
}
