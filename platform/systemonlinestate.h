#pragma once

#include "platform/onlinestate.h"

#include <memory>

class QNetworkConfigurationManager;

// Loopback is always there; any other host needs the system online, as its
// network bearers report it. The bearers are asked for the first time a
// host that is not loopback is.
class SystemOnlineState : public OnlineState
{
public:
    SystemOnlineState();
    ~SystemOnlineState() override;

    bool reaches(const QString &host) const override;

private:
    mutable std::unique_ptr<QNetworkConfigurationManager> m_bearers;
};
