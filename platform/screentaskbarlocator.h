#pragma once

#include "platform/taskbarlocator.h"

// The taskbar is what the primary screen's work area leaves out: the side
// where the available geometry falls short of the screen holds the bar (the
// widest strip when several do); a work area as large as the screen means
// no taskbar.
class ScreenTaskbarLocator : public TaskbarLocator
{
public:
    bool taskbarPosition(QRect *workArea, QRect *bar) const override;

    // The bar's strip of the screen outside the work area; null for none.
    static QRect barOf(const QRect &screen, const QRect &available);
};
