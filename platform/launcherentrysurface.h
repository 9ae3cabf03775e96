#pragma once

#include "platform/taskbarsurface.h"

// The launcher-entry "Update" signal that docks and task managers read for
// a count on the program's button; silent without a session bus.
class LauncherEntrySurface : public TaskbarSurface
{
public:
    void setBadgeCount(int count) override;
};
