#pragma once

#include <QPoint>
#include <QVector>

// Where the dashboard's panels go: the columns of the chosen column style,
// one width and one height for every panel, rows filled left to right, and
// the height the map needs for them. Integer measures are whole parts of
// their pixel expressions, as everywhere in the task area.
class DashboardGrid
{
public:
    int columns = 1;
    // The width of one column (the controller's panel size).
    int columnWidth = 0;
    int panelWidth = 0;
    int panelHeight = 0;
    int mapHeight = 0;
    // Top-left corner of each panel, in panel order.
    QVector<QPoint> positions;

    // Column style 0 (none chosen yet) and 1 give one column, 2 to 4 two,
    // 5 to 7 three.
    static int columnsForStyle(int columnStyle);
    // lineHeight is the tallest row built; 0 or less takes the default row.
    static DashboardGrid compute(int viewportWidth, int columnStyle, double pixelScale, int lineHeight,
                                 int previewRows, int headerHeight, int panelCount);
};
