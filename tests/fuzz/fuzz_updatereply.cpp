// A reply of the version service to the update check, whatever its status,
// error and body (a finished reply, CloudReplyFuzz): no crash, and
// - only a reply that names a release of five characters or more counts
//   as a check: the day of the check is stored then, and only then;
// - a newer release, and no other, is offered, in a message whose text is
//   the program's own markup with the release's text escaped in it;
// - nothing is opened unless the user asks: the dialogs answer Close.
#include "app/kdupdatemanager.h"
#include "app/preferenceshandler.h"
#include "platform/scripteddialogservice.h"
#include "tests/fuzz/cloudreplyfuzz.h"
#include "tests/support/urlrecorder.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kMaxInputBytes = 1024 * 1024;
const QString kRunning = QStringLiteral("4.9.54.0");

ScriptedDialogService *dialogs = nullptr;

void check(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "update reply: %s\n", what);
    std::abort();
}

// The release the reply names, as the check reads it.
QString releaseOf(QNetworkReply::NetworkError error, const QByteArray &body)
{
    if (error != QNetworkReply::NoError)
        return QString();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object().value(QStringLiteral("release")).toString() : QString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_updatereply");
    QCoreApplication::setApplicationVersion(kRunning);
    DialogService::setInstance(dialogs = new ScriptedDialogService);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    PreferencesHandler::removeSetting(QStringLiteral("lastUpdateCheckDate"));
    dialogs->shownMessages.clear();
    FinishedReply *reply = CloudReplyFuzz::replyFrom(data, size);
    const QString release = releaseOf(reply->error(), size > 2 ? QByteArray(reinterpret_cast<const char *>(data + 2),
                                                                            int(size - 2))
                                                               : QByteArray());
    UrlRecorder web(QStringLiteral("https"));
    UrlRecorder plainWeb(QStringLiteral("http"));
    {
        KDUpdateManager manager;
        manager.replyCheckForUpdateRequestFinished(reply);
        CloudReplyFuzz::settle();
    }
    CloudReplyFuzz::settle();
    check(web.opened.isEmpty() && plainWeb.opened.isEmpty(), "a page opened that the user did not ask for");
    const bool counted = release.size() >= 5;
    check(PreferencesHandler::containsSetting(QStringLiteral("lastUpdateCheckDate")) == counted,
          "the check's day stored otherwise than for a release");
    const bool newer = counted && KDUpdateManager::isNewerRelease(kRunning, release);
    check(dialogs->shownMessages.size() == (newer ? 1 : 0), "an offer without a newer release, or none for one");
    if (newer) {
        const MessageDialogRequest &offer = dialogs->shownMessages.constFirst();
        QString text = offer.informativeText;
        check(text.contains(release.toHtmlEscaped()), "the release is not shown as it came");
        text.remove(release.toHtmlEscaped());
        text.remove(QStringLiteral("<br><br>"));
        check(!text.contains(QLatin1Char('<')), "markup of the reply in the message");
        check(offer.confirmButton == QLatin1String("Download"), "the offer is not one");
    }
    return 0;
}
