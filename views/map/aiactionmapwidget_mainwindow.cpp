#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"

// What the main window controller reaches of the scene controller for its
// badge, settings and menus.

QString AIActionMapWidget::currentListUID() const
{
    ActionModel *current = model();
    return current ? current->currentProjectUID() : QString();
}

int AIActionMapWidget::projectCounterForUID(const QString &uid) const
{
    return _projectModel ? _projectModel->countItemsForProject(uid, 0).toInt() : 0;
}

// Not built yet: the date bars show no counters, so only the recount is noted.
void AIActionMapWidget::reloadCalendarBarCounters()
{
    ++m_calendarBarRecounts;
}
