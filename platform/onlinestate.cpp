/*
 * Keeps the process-wide online state, creating the system's own on first use; replacing it
 * deletes the previous one.
 */
#include "platform/onlinestate.h"

#include "platform/systemonlinestate.h"

#include <memory>

namespace {
std::unique_ptr<OnlineState> &installed()
{
    static std::unique_ptr<OnlineState> state;
    return state;
}
}

OnlineState *OnlineState::instance()
{
    if (!installed())
        installed().reset(new SystemOnlineState());
    return installed().get();
}

void OnlineState::setInstance(OnlineState *state)
{
    installed().reset(state);
}
