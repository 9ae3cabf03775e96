#pragma once

class QImage;
class QWindow;

// Where the program's taskbar button shows its badge and progress. The
// desktop's launcher entry by default; tests install a recording surface.
class TaskbarSurface
{
public:
    virtual ~TaskbarSurface() = default;

    // The count with its drawn badge; 0 and no picture hide it. A text
    // badge comes as a picture with no count.
    virtual void setBadge(int count, const QImage &picture) = 0;
    // percent 0..100, shown while visible.
    virtual void setProgress(int percent, bool visible) = 0;
    // Asks for the user's attention once.
    virtual void alert(QWindow *window) = 0;

    static TaskbarSurface *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(TaskbarSurface *surface);
};
