// A reply to the cloud check, whatever its status, error and body: the
// handler reads it, frees the check and asks for nothing it did not report.
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/fuzz/cloudreplyfuzz.h"

#include <cstddef>
#include <cstdint>

namespace {
// The engine reads no more than this of a reply.
constexpr std::size_t kMaxInputBytes = 1024 * 1024;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_cloudcheckreply");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    KDPrivateCloudSyncController cloud;
    CloudPace pace;
    pace.stepMs = 0;
    cloud.setPace(pace);
    cloud.replyCheckCloudForUpdatesRequestFinished(CloudReplyFuzz::replyFrom(data, size));
    if (cloud.isCheckOngoing())
        __builtin_trap();
    CloudReplyFuzz::settle();
    return 0;
}
