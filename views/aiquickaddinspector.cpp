#include "views/aiquickaddinspector.h"

AIQuickAddInspector::AIQuickAddInspector(QWindow *parent)
    : QQuickView(parent)
{
}

void AIQuickAddInspector::closeAllPicker()
{
}

void AIQuickAddInspector::showForProject(const QString &projectuid, bool show, int x, int y, bool asPopover)
{
    Q_UNUSED(projectuid)
    Q_UNUSED(show)
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(asPopover)
}
