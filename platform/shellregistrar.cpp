/*
 * Holds the one process-wide registrar, created on first request. Installing another deletes its
 * predecessor, so a pointer from instance() is good only until the next setInstance.
 */
#include "platform/shellregistrar.h"

#include "platform/xdgshellregistrar.h"

#include <memory>

namespace {
std::unique_ptr<ShellRegistrar> &installed()
{
    static std::unique_ptr<ShellRegistrar> registrar;
    return registrar;
}
}

ShellRegistrar *ShellRegistrar::instance()
{
    if (!installed())
        installed().reset(new XdgShellRegistrar());
    return installed().get();
}

void ShellRegistrar::setInstance(ShellRegistrar *registrar)
{
    installed().reset(registrar);
}
