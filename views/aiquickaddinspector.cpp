#include "views/aiquickaddinspector.h"

AIQuickAddInspector::AIQuickAddInspector(QWindow *parent)
    : QQuickView(parent)
{
}

void AIQuickAddInspector::closeAllPicker()
{
}

// Not built yet: without a document there is no title to show and no
// pop-over; the target is kept and the window comes to the front.
void AIQuickAddInspector::showForProject(const QString &projectuid, bool show, int x, int y, bool asPopover)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(asPopover)
    m_projectUID = projectuid;
    if (!show)
        return;
    QQuickView::show();
    raise();
    requestActivate();
}
