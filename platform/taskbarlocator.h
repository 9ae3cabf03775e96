#pragma once

#include <QRect>

// Where the desktop's taskbar stands. The primary screen's work area by
// default; tests install a fixed one.
class TaskbarLocator
{
public:
    virtual ~TaskbarLocator() = default;

    // The work area and the taskbar's rectangle; false when there is no
    // taskbar.
    virtual bool taskbarPosition(QRect *workArea, QRect *bar) const = 0;

    static TaskbarLocator *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(TaskbarLocator *locator);
};
