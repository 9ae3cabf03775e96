/*
 * Holds the one notification service, made on first use. Installing another deletes the old object
 * and with it its signal connections, so receivers connect to the new instance() again.
 */
#include "platform/desktopnotifications.h"

#include "platform/freedesktopnotifications.h"

#include <memory>

namespace {
std::unique_ptr<DesktopNotifications> &installed()
{
    static std::unique_ptr<DesktopNotifications> notifications;
    return notifications;
}
}

DesktopNotifications *DesktopNotifications::instance()
{
    if (!installed())
        installed().reset(new FreedesktopNotifications());
    return installed().get();
}

void DesktopNotifications::setInstance(DesktopNotifications *notifications)
{
    installed().reset(notifications);
}
