#pragma once

#include <QObject>
#include <QString>

// Notifications of the desktop's own notification service. The session
// bus's freedesktop service by default; tests install a recording one.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Shows title and body with a default action; tag comes back with
    // activated. Without a service nothing is shown and nothing fails.
    virtual void notify(const QString &title, const QString &body, const QString &tag) = 0;

    static DesktopNotifications *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(DesktopNotifications *notifications);

signals:
    // The user invoked the notification given this tag.
    void activated(const QString &tag);
};
