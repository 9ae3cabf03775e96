import QtQuick 2.10

// A cell of the filter bar's month calendar, a weekday label or a day,
// sized by the grid the calendar gives it.
MapExtBarCalendarPickerButton {
    // The calendar whose scale and style the cell takes.
    property Item calendar: null
    // A weekday label: not a button, and sized as the label row's cells.
    property bool weekdayLabel: false

    width: weekdayLabel ? calendar.labelCellWidth : calendar.dayCellWidth
    height: weekdayLabel ? calendar.labelCellHeight : calendar.dayCellHeight
    pixelScaleFactor: calendar.pixelScaleFactor
    filterBarDarkUIStyle: calendar.filterBarDarkUIStyle
}
