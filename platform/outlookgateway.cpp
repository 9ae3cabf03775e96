/*
 * Keeps the process-wide gateway, falling back to the one without Outlook; replacing it deletes
 * the previous one.
 */
#include "platform/outlookgateway.h"

#include <memory>

namespace {

std::unique_ptr<OutlookGateway> &installed()
{
    static std::unique_ptr<OutlookGateway> gateway;
    return gateway;
}

}

OutlookGateway *OutlookGateway::instance()
{
    if (!installed())
        installed() = std::make_unique<NoOutlookGateway>();
    return installed().get();
}

void OutlookGateway::setInstance(OutlookGateway *gateway)
{
    installed().reset(gateway);
}
