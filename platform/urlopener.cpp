#include "platform/urlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

QtMessageHandler g_previousHandler = nullptr;
QString g_opening;

// Qt's launcher and platform plugins warn with the whole address, which may
// hold a list's task names; the caller tells the user that nothing opened.
void withoutTheAddress(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(g_opening))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

bool UrlOpener::open(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return false;
    g_opening = url.scheme() + QLatin1Char(':');
    g_previousHandler = qInstallMessageHandler(withoutTheAddress);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(g_previousHandler);
    g_opening.clear();
    return opened;
}
