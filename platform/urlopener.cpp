#include "platform/urlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

QtMessageHandler g_previousHandler = nullptr;

// Qt's launcher warns with the whole address, which may hold a list's task
// names; the caller tells the user that nothing opened.
void withoutLaunchFailures(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Launch failed")))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

bool UrlOpener::open(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return false;
    g_previousHandler = qInstallMessageHandler(withoutLaunchFailures);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(g_previousHandler);
    return opened;
}
