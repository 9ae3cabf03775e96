/*
 * Turns badge and progress requests into LauncherEntry signals and broadcasts them on the session
 * bus. Building a message is static and free of the bus, while sending is the one step that needs
 * a connection. A missing desktop file id travels through as an invalid message, which the sending
 * step drops.
 */
#include "platform/launcherentrysurface.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QWindow>

QDBusMessage LauncherEntrySurface::signalFor(const QString &desktopFileId, const QVariantMap &properties)
{
    if (desktopFileId.isEmpty())
        return QDBusMessage();
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/kandrovell/tollibar"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    signal << QStringLiteral("application://") + desktopFileId << properties;
    return signal;
}

QDBusMessage LauncherEntrySurface::updateSignal(const QString &desktopFileId, int count)
{
    // The cast fixes the D-Bus type at 64 bits; a count of 0 hides the badge.
    return signalFor(desktopFileId, {{QStringLiteral("count"), qint64(count)},
                                     {QStringLiteral("count-visible"), count != 0}});
}

QDBusMessage LauncherEntrySurface::progressSignal(const QString &desktopFileId, int percent, bool visible)
{
    // Clamped, then divided as a double: 42 gives 0.42, 150 gives 1.0.
    return signalFor(desktopFileId, {{QStringLiteral("progress"), qBound(0, percent, 100) / 100.0},
                                     {QStringLiteral("progress-visible"), visible}});
}

QString LauncherEntrySurface::desktopFileId()
{
    QString id = QGuiApplication::desktopFileName();
    // "tollibar" becomes "tollibar.desktop"; an empty name stays empty so that signalFor can still
    // refuse it.
    if (!id.isEmpty() && !id.endsWith(QLatin1String(".desktop")))
        id += QLatin1String(".desktop");
    return id;
}

void LauncherEntrySurface::send(const QDBusMessage &signal)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (signal.type() == QDBusMessage::SignalMessage && bus.isConnected())
        bus.send(signal);
}

// The launcher draws its own badge from the count; the picture is for
// surfaces that take one.
void LauncherEntrySurface::setBadge(int count, const QImage &picture)
{
    Q_UNUSED(picture)
    send(updateSignal(desktopFileId(), count));
}

void LauncherEntrySurface::setProgress(int percent, bool visible)
{
    send(progressSignal(desktopFileId(), percent, visible));
}

void LauncherEntrySurface::alert(QWindow *window)
{
    // Zero sets no time limit: the alert lasts until the window becomes active.
    if (window)
        window->alert(0);
}
