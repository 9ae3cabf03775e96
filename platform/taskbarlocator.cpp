/*
 * Owns the one installed locator and builds the screen-based default lazily, so a pointer from
 * instance() does not outlive the next setInstance().
 */
#include "platform/taskbarlocator.h"

#include "platform/screentaskbarlocator.h"

#include <memory>

namespace {
std::unique_ptr<TaskbarLocator> &installed()
{
    static std::unique_ptr<TaskbarLocator> locator;
    return locator;
}
}

TaskbarLocator *TaskbarLocator::instance()
{
    if (!installed())
        installed().reset(new ScreenTaskbarLocator());
    return installed().get();
}

void TaskbarLocator::setInstance(TaskbarLocator *locator)
{
    installed().reset(locator);
}
