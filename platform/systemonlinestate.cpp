#include "platform/systemonlinestate.h"

#include <QHostAddress>

// Qt 5.15 marks its bearer classes as going; they are still what tells
// whether the system is online.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfigurationManager>

SystemOnlineState::SystemOnlineState() = default;

SystemOnlineState::~SystemOnlineState() = default;

bool SystemOnlineState::reaches(const QString &host) const
{
    if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
        return true;
    if (!m_bearers)
        m_bearers.reset(new QNetworkConfigurationManager());
    return m_bearers->isOnline();
}
QT_WARNING_POP
