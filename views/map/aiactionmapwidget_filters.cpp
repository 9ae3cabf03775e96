#include "views/map/aiactionmapwidget.h"

// What the list controller reaches of the cloud synchronisation.

void AIActionMapWidget::privateCloudSyncStarted()
{
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int done, int total)
{
    Q_UNUSED(done)
    Q_UNUSED(total)
}
