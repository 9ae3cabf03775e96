#include "platform/urlopener.h"

#include <QDesktopServices>
#include <QUrl>

bool UrlOpener::open(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}
