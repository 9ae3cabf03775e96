/*
 * Derives the taskbar from two rectangles of the primary screen. taskbarPosition fetches them and
 * leaves the arithmetic to barOf, which needs no real screen; the output rectangles are written
 * only when a bar was found.
 */
#include "platform/screentaskbarlocator.h"

#include <QGuiApplication>
#include <QScreen>

QRect ScreenTaskbarLocator::barOf(const QRect &screen, const QRect &available)
{
    // Past this check the work area lies inside the screen and is smaller, so at least one margin
    // is above 0 and the strip returned is never empty.
    if (!screen.isValid() || !available.isValid() || !screen.contains(available) || screen == available)
        return QRect();
    const int left = available.left() - screen.left();
    const int top = available.top() - screen.top();
    const int right = screen.right() - available.right();
    const int bottom = screen.bottom() - available.bottom();
    // For a 1920 x 1080 screen at 0,0 with a work area of 1920 x 1040 at the same corner, bottom
    // is 1079 - 1039 = 40 and the strip starts at row 1040. Equal margins are settled by the order
    // of the tests: bottom, left, top, right.
    const int widest = qMax(qMax(left, top), qMax(right, bottom));
    if (widest == bottom)
        return QRect(screen.left(), available.bottom() + 1, screen.width(), bottom);
    if (widest == left)
        return QRect(screen.left(), screen.top(), left, screen.height());
    if (widest == top)
        return QRect(screen.left(), screen.top(), screen.width(), top);
    return QRect(available.right() + 1, screen.top(), right, screen.height());
}

bool ScreenTaskbarLocator::taskbarPosition(QRect *workArea, QRect *bar) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect found = barOf(screen->geometry(), screen->availableGeometry());
    if (found.isNull())
        return false;
    *workArea = screen->availableGeometry();
    *bar = found;
    return true;
}
