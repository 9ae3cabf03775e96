// An invitation list reply, whatever its status, error and body: the
// controller hands a successful one to the invitation model, whose rows all
// have their eight text columns; the body is also fed to the model as it
// is.
#include "sync/kdprivatecloudsynccontroller.h"
#include "sync/sharing/invitationmodel.h"
#include "tests/fuzz/cloudreplyfuzz.h"

#include <cstddef>
#include <cstdint>

namespace {
constexpr std::size_t kMaxInputBytes = 1024 * 1024;

void checkRows(const InvitationModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int role = 17; role <= 24; ++role) {
            if (model.index(row, 0).data(role).userType() != QMetaType::QString)
                __builtin_trap();
        }
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_cloudinvitationlist");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    KDPrivateCloudSyncController cloud;
    InvitationModel model(&cloud);
    cloud.replyCheckForInvitationsRequestFinished(CloudReplyFuzz::replyFrom(data, size));
    checkRows(model);
    if (size > 2)
        model._setupModelFromCloud(QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2)));
    checkRows(model);
    CloudReplyFuzz::settle();
    return 0;
}
