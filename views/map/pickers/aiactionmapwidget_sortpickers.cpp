/*
 * Supplies the texts, selected rows and answer handling of the plain text pickers. An answer is a
 * row index, so the order of the style, filter and library order texts is tied to
 * SortPickerTables, which turns rows into values and back. Those selections are computed from the
 * current member values, not from the last row picked.
 */
#include "views/map/aiactionmapwidget.h"

#include "views/map/documentnames.h"
#include "views/map/pickers/sortpickertables.h"

#include <QQuickItem>

using namespace MapDocuments;

// The string-list pickers of row style, task order, task type filter,
// library orders and scope, and the tab-bar menu. Their answers only tell
// the main window controller, which stores the choice and reloads.

QStringList AIActionMapWidget::tabBarMenuPickerList() const
{
    return {tr("TASKS"), tr("LIBRARY"), tr("SHARE"), tr("VIEW"), tr("HELP")};
}

QStringList AIActionMapWidget::taskStylePickerList() const
{
    // The row numbers matter: taskStylePickerSelection returns 0, 1 or 2 for these texts, and the
    // change handler tests the same numbers.
    return {tr("Single Line"), tr("Compact"), tr("Expanded")};
}

int AIActionMapWidget::taskStylePickerSelection() const
{
    return SortPickerTables::taskStyleRowForPreviewLines(_numberOfPreviewLines);
}

void AIActionMapWidget::taskStylePickerSelectionChanged(int index)
{
    // A map style that keeps no row style has an empty key; the choice is then not stored, but its
    // signal still goes out.
    const QString key = SortPickerTables::taskStyleSettingsKey(_mapStyle);
    if (!key.isEmpty())
        setSettingValue(key, index);
    if (index == 0)
        emit showActionsSingleLine();
    else if (index == 1)
        emit showActionsCompact();
    else if (index == 2)
        emit showActionsExpanded();
}

QStringList AIActionMapWidget::sortTasksPickerList() const
{
    return {tr("Important"), tr("Priority"), tr("Most recent"), tr("Due Next"), tr("Alphabet"), tr("Manual")};
}

void AIActionMapWidget::setItemSortOrder(int order)
{
    // The member is set even when there is no top bar; only the copy on the item depends on it.
    m_itemSortOrder = order;
    if (QQuickItem *topBar = itemWithName(BarStack::kTopBar))
        setOnItem(topBar, MapExtTopBar::kItemSortOrder, order);
}

QStringList AIActionMapWidget::taskFilterPickerList() const
{
    // Picking "Decision", row 4, emits flag 4; "Intelligent Action", row 1, emits 8.
    return {tr("No Filter"), tr("Intelligent Action"), tr("Action"), tr("Information"), tr("Decision")};
}

int AIActionMapWidget::taskFilterPickerSelection() const
{
    return SortPickerTables::taskFilterRowForFlags(m_aidFilter);
}

void AIActionMapWidget::taskFilterPickerSelectionChanged(int index)
{
    emit aidFilterChanged(SortPickerTables::taskFilterFlagsForRow(index));
}

QStringList AIActionMapWidget::sortProjectsPickerList() const
{
    // Has to match kProjectOrders row by row: "Priority" is row 1 and stands for order 5.
    return {tr("Name"), tr("Priority"), tr("Status"), tr("Start Date"), tr("Due Date"), tr("Manual")};
}

int AIActionMapWidget::sortProjectsPickerSelection() const
{
    return SortPickerTables::projectRowForOrder(_projectSortOrder);
}

void AIActionMapWidget::sortProjectsPickerSelectionChanged(int index)
{
    emit projectSortOrderChanged(SortPickerTables::projectOrderForRow(index));
}

QStringList AIActionMapWidget::sortContextsPickerList() const
{
    return {tr("Name"), tr("Contact"), tr("Location"), tr("Manual")};
}

int AIActionMapWidget::sortContextsPickerSelection() const
{
    return SortPickerTables::contextRowForOrder(_contextSortOrder);
}

void AIActionMapWidget::sortContextsPickerSelectionChanged(int index)
{
    emit contextSortOrderChanged(SortPickerTables::contextOrderForRow(index));
}

QStringList AIActionMapWidget::scopePickerList() const
{
    // Selector 0 means the project filters and 1 the context filters; other values give an empty
    // picker.
    if (_currentFilterSelector == 0)
        return _projectFilterNames;
    if (_currentFilterSelector == 1)
        return _contextFilterNames;
    return QStringList();
}

void AIActionMapWidget::scopePickerSelectionChanged(int index)
{
    scopeSelectionChanged(index);
}
