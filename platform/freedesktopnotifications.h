#pragma once

#include "platform/desktopnotifications.h"

#include <QHash>

class QDBusPendingCallWatcher;

// org.freedesktop.Notifications on the session bus. Calls are asynchronous,
// so a service that never answers holds nothing up.
class FreedesktopNotifications : public DesktopNotifications
{
    Q_OBJECT

public:
    explicit FreedesktopNotifications(QObject *parent = nullptr);

    void notify(const QString &title, const QString &body, const QString &tag) override;

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    void keepId(QDBusPendingCallWatcher *watcher, const QString &tag);

    // The tags of the notifications shown and not closed yet, by id.
    QHash<uint, QString> m_tags;
    bool m_listening = false;
};
