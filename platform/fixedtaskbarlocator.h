#pragma once

#include "platform/taskbarlocator.h"

// Test double: a work area and a bar given by the test; a null bar means no
// taskbar.
class FixedTaskbarLocator : public TaskbarLocator
{
public:
    FixedTaskbarLocator(const QRect &workArea, const QRect &bar)
        : m_workArea(workArea)
        , m_bar(bar)
    {
    }

    bool taskbarPosition(QRect *workArea, QRect *bar) const override
    {
        if (m_bar.isNull())
            return false;
        *workArea = m_workArea;
        *bar = m_bar;
        return true;
    }

private:
    QRect m_workArea;
    QRect m_bar;
};
