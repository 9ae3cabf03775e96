#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class TaskbarLocator;

// Where a pop-up stands. Its anchor is the point just below and right of
// its bottom-right pixel; right and bottom edges of the work area are
// taken as exclusive, so the anchor of the corner is (x + width, y + height).
class PopupAnchor
{
public:
    PopupAnchor() = delete;

    // placement 0: the taskbar's corner of the work area, else as for any
    // other placement; 2: centred on the primary screen; any other value:
    // 10 pixels inside the primary screen's bottom-right corner.
    static QPoint anchorFor(int placement, const QSize &size, const TaskbarLocator &locator);
    // The corner of the work area next to the bar; (-1, -1) when the bar
    // stands on no side of it.
    static QPoint taskbarCorner(const QRect &workArea, const QRect &bar, const QSize &size);
    static QPoint screenAnchor(int placement, const QRect &screen, const QSize &size);
    static QRect rectFor(const QPoint &anchor, const QSize &size);
};
