/*
 * Computes the dashboard's layout by plain arithmetic, from column count through panel size to
 * positions and map height, without touching an item.
 */
#include "views/map/panels/dashboardgrid.h"

#include "views/map/mapmeasures.h"

int DashboardGrid::columnsForStyle(int columnStyle)
{
    if (columnStyle >= 5)
        return 3;
    if (columnStyle >= 2)
        return 2;
    return 1;
}

DashboardGrid DashboardGrid::compute(int viewportWidth, int columnStyle, double pixelScale, int lineHeight,
                                     int previewRows, int headerHeight, int panelCount)
{
    const auto whole = [pixelScale](double value) { return MapMeasures::wholePart(value * pixelScale); };
    const int m = whole(12);
    DashboardGrid grid;
    grid.columns = columnsForStyle(columnStyle);
    const int c = grid.columns;
    if (c == 1) {
        grid.columnWidth = viewportWidth;
        grid.panelWidth = viewportWidth - 2 * m;
    } else {
        grid.columnWidth = viewportWidth / c;
        // c columns need c + 1 margins: 1000 wide, three columns and a margin of 12 give (1000 -
        // 48) / 3 = 317.
        grid.panelWidth = (viewportWidth - (c + 1) * m) / c;
    }
    const int row = lineHeight > 0 ? lineHeight : whole(44);
    grid.panelHeight = (row + whole(1)) * previewRows + headerHeight + whole(4) + whole(2);
    for (int i = 0; i < panelCount; ++i) {
        grid.positions << QPoint(m + (i % c) * (grid.panelWidth + m), m + (i / c) * (grid.panelHeight + m));
    }
    // Rounds up: 7 panels in 3 columns give 9 / 3 = 3 rows.
    const int rows = (panelCount + c - 1) / c;
    // Without panels, (rows - 1) * m would be negative and eat a margin.
    grid.mapHeight = rows == 0 ? m + whole(32) + m
                               : m + rows * grid.panelHeight + (rows - 1) * m + whole(32) + m;
    return grid;
}
