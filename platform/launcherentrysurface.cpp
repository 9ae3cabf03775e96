#include "platform/launcherentrysurface.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

void LauncherEntrySurface::setBadgeCount(int count)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/kandrovell/tollibar"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    const QVariantMap properties{{QStringLiteral("count"), qint64(count)},
                                 {QStringLiteral("count-visible"), count != 0}};
    signal << QStringLiteral("application://tollibar.desktop") << properties;
    bus.send(signal);
}
