#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"

#include <QQuickItem>
#include <QTimer>

// What the list controller's adding and drop commands reach: the part of
// a row a drop lands on, the reload after a drag and the inspector's title.

namespace {
// A drop in the top or bottom quarter of a row goes next to it.
const double kEdgeShare = 0.25;
const int kAfterDragReloadDelay = 0;
}

int AIActionMapWidget::getDropSegmentForNode(QQuickItem *node, int x, int y) const
{
    Q_UNUSED(x)
    if (!node || node->height() <= 0)
        return ActionModel::DroppedOnNodeSegmentOnTop;
    const double offset = y - node->y();
    const double edge = node->height() * kEdgeShare;
    if (offset < edge)
        return ActionModel::DroppedOnNodeSegmentAbove;
    if (offset > node->height() - edge)
        return ActionModel::DroppedOnNodeSegmentBelow;
    return ActionModel::DroppedOnNodeSegmentOnTop;
}

void AIActionMapWidget::reloadAfterDrag()
{
    if (ActionModel *model = activeModel())
        model->reloadItems();
    scheduleReload(kAfterDragReloadDelay);
}
