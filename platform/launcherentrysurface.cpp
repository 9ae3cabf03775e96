#include "platform/launcherentrysurface.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QVariantMap>

QDBusMessage LauncherEntrySurface::updateSignal(const QString &desktopFileId, int count)
{
    if (desktopFileId.isEmpty())
        return QDBusMessage();
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/kandrovell/tollibar"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    const QVariantMap properties{{QStringLiteral("count"), qint64(count)},
                                 {QStringLiteral("count-visible"), count != 0}};
    signal << QStringLiteral("application://") + desktopFileId << properties;
    return signal;
}

void LauncherEntrySurface::setBadgeCount(int count)
{
    QString desktopFileId = QGuiApplication::desktopFileName();
    if (!desktopFileId.isEmpty() && !desktopFileId.endsWith(QLatin1String(".desktop")))
        desktopFileId += QLatin1String(".desktop");
    const QDBusMessage signal = updateSignal(desktopFileId, count);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (signal.type() == QDBusMessage::SignalMessage && bus.isConnected())
        bus.send(signal);
}
