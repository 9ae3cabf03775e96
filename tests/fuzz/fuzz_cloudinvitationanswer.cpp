// A reply to an invitation answer, whatever its status, error and body:
// either the list is read again once, or the reply failed on the network.
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/fuzz/cloudreplyfuzz.h"

#include <cstddef>
#include <cstdint>

namespace {
constexpr std::size_t kMaxInputBytes = 1024 * 1024;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_cloudinvitationanswer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    KDPrivateCloudSyncController cloud;
    int changed = 0;
    int failed = 0;
    QObject::connect(&cloud, &KDPrivateCloudSyncController::invitationListChanged, [&] { ++changed; });
    QObject::connect(&cloud, &KDPrivateCloudSyncController::cloudSyncFailed, [&] { ++failed; });
    cloud.replyProcessInvitationRequestFinished(CloudReplyFuzz::replyFrom(data, size));
    if (changed + failed != 1)
        __builtin_trap();
    CloudReplyFuzz::settle();
    return 0;
}
