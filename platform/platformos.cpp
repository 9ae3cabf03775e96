/*
 * Names the platform: a non-empty TOLLIBAR_PLATFORM_OS wins, otherwise "windows".
 */
#include "platform/platformos.h"

#include <QByteArray>

namespace PlatformOS {

QString name()
{
    const QByteArray forced = qgetenv("TOLLIBAR_PLATFORM_OS");
    if (!forced.isEmpty())
        return QString::fromUtf8(forced);
    return QStringLiteral("windows");
}

}
