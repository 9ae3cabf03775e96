/*
 * Works out where a pop-up goes, as an anchor that rectFor turns into a rectangle. For placement
 * 0, anchorFor asks the locator for the taskbar and falls through to screenAnchor when there is no
 * bar or taskbarCorner gives (-1, -1). No state is kept between calls.
 */
#include "integration/reminders/popupanchor.h"

#include "platform/taskbarlocator.h"

#include <QGuiApplication>
#include <QScreen>

QPoint PopupAnchor::anchorFor(int placement, const QSize &size, const TaskbarLocator &locator)
{
    if (placement == 0) {
        QRect workArea;
        QRect bar;
        if (locator.taskbarPosition(&workArea, &bar)) {
            const QPoint corner = taskbarCorner(workArea, bar, size);
            if (corner != QPoint(-1, -1))
                return corner;
        }
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screenAnchor(placement, screen ? screen->geometry() : QRect(), size);
}

QPoint PopupAnchor::taskbarCorner(const QRect &workArea, const QRect &bar, const QSize &size)
{
    const int left = workArea.x();
    const int top = workArea.y();
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    const QPoint centre((left + right) / 2, (top + bottom) / 2);
    const int barRight = bar.x() + bar.width();
    const int barBottom = bar.y() + bar.height();
    if (centre.y() < bar.top())
        return QPoint(right, bottom);
    // A bar on the left, 60 wide, beside a work area at (60, 0) of 1860x1080: the centre's x is
    // 990 and 60 < 990, so a pop-up 300 wide is anchored at x 360 and its left edge meets the work
    // area's.
    if (barRight < centre.x())
        return QPoint(left + size.width(), bottom);
    if (barBottom < centre.y())
        return QPoint(right, top + size.height());
    if (centre.x() < bar.left())
        return QPoint(right, bottom);
    return QPoint(-1, -1);
}

QPoint PopupAnchor::screenAnchor(int placement, const QRect &screen, const QSize &size)
{
    if (placement == 2) {
        const QPoint centre(screen.x() + screen.width() / 2, screen.y() + screen.height() / 2);
        // Half the size is added because the anchor is the bottom-right: 300x100 on a 1920x1080
        // screen gives (1110, 590), so the pop-up starts at (810, 490).
        return centre + QPoint(size.width() / 2, size.height() / 2);
    }
    return QPoint(screen.x() + screen.width() - 10, screen.y() + screen.height() - 10);
}

QRect PopupAnchor::rectFor(const QPoint &anchor, const QSize &size)
{
    return QRect(anchor.x() - size.width(), anchor.y() - size.height(), size.width(), size.height());
}
