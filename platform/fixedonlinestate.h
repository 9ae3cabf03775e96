#pragma once

#include "platform/onlinestate.h"

// The same answer for every host, loopback included: tests take the
// network away with it.
class FixedOnlineState : public OnlineState
{
public:
    explicit FixedOnlineState(bool online) : m_online(online) {}

    bool reaches(const QString &) const override { return m_online; }

private:
    bool m_online;
};
