#pragma once

#include <QPoint>

// One step of the task area's scrolling while a drag lingers near an edge
// of the visible part, in whole pixels. Both steps keep the offsets within
// the content: never above its start, never past its end.
class DragScrollStep
{
public:
    // A dragged node or card and the scroll view it moves in.
    struct NodeDrag
    {
        // The node's place (map coordinates with relative positions,
        // otherwise view coordinates) and size.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int mapX = 0;
        int mapY = 0;
        int mapWidth = 0;
        int mapHeight = 0;
        int viewWidth = 0;
        int viewHeight = 0;
        bool relativeToMap = true;
        // Left of the map in the view; counts when positions are not relative.
        int leftInset = 0;
        int edgeZone = 0;
        int step = 0;
    };

    // The offsets after one step: a step towards each edge the node comes
    // within edgeZone of, clamped to the content.
    static QPoint forNode(const NodeDrag &drag);

    // The list's vertical offset after one step for a cursor at cursorY
    // (view coordinates below the top inset), or -1 when it stays. The step
    // is the cursor's depth inside the edge zone; the result never passes
    // the content's start or end.
    static int forListCursor(int cursorY, int viewHeight, int edgeZone, int mapY, int mapHeight);

private:
    static int stepAlong(int pos, int size, int offset, int reference, int nearEdge, int viewSize, int contentSize,
                         const NodeDrag &drag);
};
