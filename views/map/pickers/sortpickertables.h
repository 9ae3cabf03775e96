#pragma once

#include "views/map/viewstyle.h"

#include <QString>

// Rows of the sort, task filter and row style pickers and the values they
// stand for, both ways. A row for a value no row has is -1.
class SortPickerTables
{
public:
    // Task row style: below 0 preview lines single line (row 0), 0 compact
    // (row 1), above 0 expanded (row 2).
    static int taskStyleRowForPreviewLines(int previewLines);
    // The setting that remembers the row style of a map style; empty for a
    // style that keeps none.
    static QString taskStyleSettingsKey(ViewStyle mapStyle);

    // Task type filter flags: 1 action, 2 information, 4 decision, 8
    // intelligent action; 7 and 0 filter nothing.
    static int taskFilterFlagsForRow(int row);
    static int taskFilterRowForFlags(int flags);

    // Library project order: 0 manual, 1 name, 2 status, 3 start date, 4 due
    // date, 5 priority. Rows outside the table stand for themselves.
    static int projectOrderForRow(int row);
    static int projectRowForOrder(int order);

    // Library context order: 0 manual, 6 name, 7 contact, 8 location.
    static int contextOrderForRow(int row);
    static int contextRowForOrder(int order);
};
