/*
 * Fetches Qt's own X connection from the platform plugin, checking the platform name first because
 * the cast fits only an xcb connection.
 */
#include "platform/xcbconnection.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

namespace XcbConnection {

xcb_connection_t *current()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<xcb_connection_t *>(native->nativeResourceForIntegration("connection")) : nullptr;
}

}
