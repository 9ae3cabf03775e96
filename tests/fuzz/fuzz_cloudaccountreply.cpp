// A reply to the log-in, the sign-up or the task-by-mail request, whatever
// its status, error and body; the third byte picks the request and the
// merge question's answer. Whatever came, a stored token is one the
// engine can send, a refused or unanswered log-in stores none, and no
// table changes.
#include "data/db/kddbhelper.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/cloudaccount.h"
#include "tests/fuzz/cloudreplyfuzz.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kMaxInputBytes = 1024 * 1024;
const QString kTokenKey = QStringLiteral("prefPrivateCloudToken");

ScriptedDialogService *dialogs = nullptr;

int rows()
{
    return KDDBHelper::getValueForSQL(QStringLiteral("select count(*) from aiitems")).toInt();
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_cloudaccountreply");
    dialogs = new ScriptedDialogService;
    DialogService::setInstance(dialogs);
    KDDBHelper::runSQLNoLog(QStringLiteral("insert into aiitems (uid, name) values ('T1', 'kept')"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    static AICloudLoginInspectorHandler handler;
    handler.setBaseToken(QString());
    const int pick = size > 2 ? data[2] : 0;
    dialogs->messageAnswers.clear();
    dialogs->messageAnswers.enqueue((pick >> 2) % 3);
    const QByteArray rest = size > 3 ? QByteArray(reinterpret_cast<const char *>(data), 2)
                                           + QByteArray(reinterpret_cast<const char *>(data + 3), int(size - 3))
                                     : QByteArray(reinterpret_cast<const char *>(data), int(qMin<std::size_t>(size, 2)));
    QNetworkReply *reply = CloudReplyFuzz::replyFrom(reinterpret_cast<const std::uint8_t *>(rest.constData()),
                                                     std::size_t(rest.size()));
    switch (pick % 3) {
    case 0:
        handler.replyPrivateLoginRequestFinished(reply);
        break;
    case 1:
        handler.replyPrivateSignUpRequestFinished(reply);
        break;
    default:
        handler.replyRetrieveTaskByMailAdressRequestFinished(reply);
        break;
    }
    const QString stored = SecretStore::instance()->read(kTokenKey);
    if (!stored.isNull() && (!CloudAccount::isWellFormedToken(stored) || !CloudAccount::isActiveToken(stored)))
        __builtin_trap();
    if (stored.isNull() != handler.baseToken().isEmpty())
        __builtin_trap();
    CloudReplyFuzz::settle();
    if (rows() != 1)
        __builtin_trap();
    return 0;
}
