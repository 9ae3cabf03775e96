/*
 * Converts picker rows to sort orders and filter flags and back, and preview lines to style rows.
 * Two templates do the table work: orderForRow passes unknown rows through, while rowForOrder
 * answers -1 for unknown orders. The project and context tables each serve both directions, so the
 * two can't drift apart.
 */
#include "views/map/pickers/sortpickertables.h"

#include <iterator>

namespace {
const int kProjectOrders[] = {1, 5, 2, 3, 4, 0};
const int kContextOrders[] = {6, 7, 8, 0};

template <std::size_t N>
int orderForRow(const int (&orders)[N], int row)
{
    return row >= 0 && row < int(N) ? orders[row] : row;
}

template <std::size_t N>
int rowForOrder(const int (&orders)[N], int order)
{
    for (std::size_t row = 0; row < N; ++row) {
        if (orders[row] == order)
            return int(row);
    }
    return -1;
}
}

int SortPickerTables::taskStyleRowForPreviewLines(int previewLines)
{
    if (previewLines < 0)
        return 0;
    return previewLines == 0 ? 1 : 2;
}

QString SortPickerTables::taskStyleSettingsKey(ViewStyle mapStyle)
{
    // The keys name stored settings; changing a text loses the choice saved under the old one.
    switch (mapStyle) {
    case ViewStyle::MindMap:
        return QStringLiteral("displayLRDiagramShowPreviewLastSelection");
    case ViewStyle::WBS:
        return QStringLiteral("displayWBSShowPreviewLastSelection");
    case ViewStyle::Tree:
        return QStringLiteral("displayTaskShowPreviewLastSelection");
    case ViewStyle::Kanban:
        return QStringLiteral("displayKanbanShowPreviewLastSelection");
    default:
        return QString();
    }
}

int SortPickerTables::taskFilterFlagsForRow(int row)
{
    // Row 4 lies past the end of the table and comes back as itself, which is just the decision
    // flag 4.
    static const int flags[] = {7, 8, 1, 2};
    return orderForRow(flags, row);
}

int SortPickerTables::taskFilterRowForFlags(int flags)
{
    if (flags == 7 || flags == 0)
        return 0;
    // The first match wins for combined flags: 9 (8 + 1) gives row 1, and 3 (1 + 2) gives row 2.
    if (flags & 8)
        return 1;
    if (flags & 1)
        return 2;
    if (flags & 2)
        return 3;
    if (flags & 4)
        return 4;
    return 0;
}

int SortPickerTables::projectOrderForRow(int row)
{
    return orderForRow(kProjectOrders, row);
}

int SortPickerTables::projectRowForOrder(int order)
{
    return rowForOrder(kProjectOrders, order);
}

int SortPickerTables::contextOrderForRow(int row)
{
    return orderForRow(kContextOrders, row);
}

int SortPickerTables::contextRowForOrder(int order)
{
    return rowForOrder(kContextOrders, order);
}
