#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A small org.freedesktop.Notifications service for a private bus: it keeps
// every Notify as "app|summary|body|actions" and can report the user's
// invocation of one.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    using QObject::QObject;

    QStringList received;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(appIcon)
        Q_UNUSED(hints)
        Q_UNUSED(expireTimeout)
        received << QStringList{appName, summary, body, actions.join(QLatin1Char(','))}.join(QLatin1Char('|'));
        emit notified();
        return uint(received.size()) + 40;
    }

signals:
    void ActionInvoked(uint id, const QString &actionKey);
    void notified();
};
