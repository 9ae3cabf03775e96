#include "views/map/aiactionmapwidget.h"

// What the main container document calls and no other theme offers yet.

// Not built yet: the lane positions of the kanban board; the board stays
// where the swipe left it.
int AIActionMapWidget::kanbanSwimLaneSnapXForSwipeX(int swipeX, int direction, int adjustToViewportWidth)
{
    Q_UNUSED(direction)
    Q_UNUSED(adjustToViewportWidth)
    return swipeX;
}
