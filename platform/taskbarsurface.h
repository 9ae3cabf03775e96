#pragma once

// Where the number on the program's taskbar button goes. The desktop's
// launcher entry by default; tests install a recording surface.
class TaskbarSurface
{
public:
    virtual ~TaskbarSurface() = default;

    // 0 hides the number.
    virtual void setBadgeCount(int count) = 0;

    static TaskbarSurface *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(TaskbarSurface *surface);
};
