/*
 * Keeps the one installed surface; after setInstance(nullptr) the next instance() call finds the
 * holder empty and builds the launcher entry surface again.
 */
#include "platform/taskbarsurface.h"

#include "platform/launcherentrysurface.h"

#include <memory>

namespace {
std::unique_ptr<TaskbarSurface> &installed()
{
    static std::unique_ptr<TaskbarSurface> surface;
    return surface;
}
}

TaskbarSurface *TaskbarSurface::instance()
{
    if (!installed())
        installed().reset(new LauncherEntrySurface());
    return installed().get();
}

void TaskbarSurface::setInstance(TaskbarSurface *surface)
{
    installed().reset(surface);
}
