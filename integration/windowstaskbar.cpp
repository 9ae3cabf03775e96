#include "integration/windowstaskbar.h"

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
{
}

QImage WindowsTaskBar::createBadge(int number) const
{
    Q_UNUSED(number)
    return QImage();
}

void WindowsTaskBar::setBadge(int number)
{
    Q_UNUSED(number)
}

bool WindowsTaskBar::setShortcut(const QKeySequence &sequence)
{
    Q_UNUSED(sequence)
    return false;
}
