#pragma once

#include <QString>

// Whether a request to a host may expect the network to be there: the
// cloud check asks before each cycle. The program's own state says yes for
// this machine's loopback addresses and otherwise asks the system; tests
// install a fixed answer.
class OnlineState
{
public:
    virtual ~OnlineState() = default;

    virtual bool reaches(const QString &host) const = 0;

    static bool isOnlineFor(const QString &host) { return instance()->reaches(host); }
    static OnlineState *instance();
    // Takes ownership; nullptr restores the system's state.
    static void setInstance(OnlineState *state);
};
