/*
 * Shows notifications through an asynchronous D-Bus call and reports clicks on them. The id is
 * known only once the reply arrives, so keepId() files the tag under it then; actionInvoked()
 * turns the id back into the tag for activated(), and notificationClosed() drops it.
 */
#include "platform/freedesktopnotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const char kService[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";
const char kInterface[] = "org.freedesktop.Notifications";
const int kMaxKeptIds = 64;
}

FreedesktopNotifications::FreedesktopNotifications(QObject *parent)
    : DesktopNotifications(parent)
{
}

void FreedesktopNotifications::notify(const QString &title, const QString &body, const QString &tag)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed once, ahead of the first Notify call, so signals about that notification are not
    // missed and later calls do not make every slot run twice.
    if (!m_listening) {
        bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                    QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
        bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                    QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
        m_listening = true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("Notify"));
    // Actions go in pairs of key and label; the key "default" is the one actionInvoked() accepts.
    const QStringList actions{QStringLiteral("default"), title};
    // The argument types form the D-Bus signature, hence the explicit uint and int. Id 0 asks for
    // a new notification instead of replacing one, and -1 leaves the display time to the server.
    call << QStringLiteral("Tollibar") << uint(0) << QString() << title << body << actions << QVariantMap()
         << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, tag](QDBusPendingCallWatcher *finished) { keepId(finished, tag); });
}

void FreedesktopNotifications::keepId(QDBusPendingCallWatcher *watcher, const QString &tag)
{
    // Deletion is deferred because this runs inside the watcher's own finished signal.
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError())
        return;
    // Bounds the map if closing signals never come: with 64 tags held, all are dropped before the
    // new one goes in, and clicks on the older notifications are then ignored.
    if (m_tags.size() >= kMaxKeptIds)
        m_tags.clear();
    m_tags.insert(reply.value(), tag);
}

void FreedesktopNotifications::actionInvoked(uint id, const QString &action)
{
    const auto found = m_tags.constFind(id);
    // An id without a stored tag, such as one belonging to another program, is ignored.
    if (found == m_tags.constEnd() || action != QLatin1String("default"))
        return;
    emit activated(found.value());
}

void FreedesktopNotifications::notificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    m_tags.remove(id);
}
