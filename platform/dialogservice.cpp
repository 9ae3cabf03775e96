/*
 * Holds the one dialog service, owned here and made as a DesktopDialogService on first use;
 * setInstance() deletes the previous one, so it must not run while that one shows a dialog.
 */
#include "platform/dialogservice.h"

#include "platform/desktopdialogservice.h"

#include <memory>

namespace {
std::unique_ptr<DialogService> &installed()
{
    static std::unique_ptr<DialogService> service;
    return service;
}
}

DialogService *DialogService::instance()
{
    if (!installed())
        installed().reset(new DesktopDialogService());
    return installed().get();
}

void DialogService::setInstance(DialogService *service)
{
    installed().reset(service);
}
