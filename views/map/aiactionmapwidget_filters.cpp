#include "views/map/aiactionmapwidget.h"

// What the list controller reaches: the top bar's history counts, the
// action bar's buttons and the item commands it forwards.

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
}

void AIActionMapWidget::initTopBar()
{
}

void AIActionMapWidget::updateTopViewTotals()
{
}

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
