/*
 * Holds the one hot key registrar of the process, which is created on first use and can be
 * replaced.
 */
#include "platform/globalhotkeyregistrar.h"

#include "platform/xcbhotkeyregistrar.h"

#include <memory>

namespace {
std::unique_ptr<GlobalHotkeyRegistrar> &installed()
{
    static std::unique_ptr<GlobalHotkeyRegistrar> registrar;
    return registrar;
}
}

GlobalHotkeyRegistrar *GlobalHotkeyRegistrar::instance()
{
    // After setInstance(nullptr) the holder is empty, so the next call builds the X11 registrar
    // again.
    if (!installed())
        installed().reset(new XcbHotkeyRegistrar());
    return installed().get();
}

void GlobalHotkeyRegistrar::setInstance(GlobalHotkeyRegistrar *registrar)
{
    installed().reset(registrar);
}
