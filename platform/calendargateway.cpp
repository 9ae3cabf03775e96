/*
 * Keeps the one gateway of the process in a function-local static, filled with the empty default
 * on first use; installing another deletes the previous one, so callers ask instance() again
 * rather than keep its pointer.
 */
#include "platform/calendargateway.h"

#include <memory>

namespace {

std::unique_ptr<CalendarGateway> &installed()
{
    static std::unique_ptr<CalendarGateway> gateway;
    return gateway;
}

}

CalendarGateway *CalendarGateway::instance()
{
    if (!installed())
        installed() = std::make_unique<NoCalendarGateway>();
    return installed().get();
}

void CalendarGateway::setInstance(CalendarGateway *gateway)
{
    installed().reset(gateway);
}
