import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "MapExtCalendarPickerJS.js" as ExtCalJS

// The month calendar of the filter bar: seven weekday labels over six weeks
// of days, Sunday first. A click on a day hands its date text to the scene
// controller; the host shows the month's name and steps through months.
// The date script keeps its state in the properties below and in the
// cells, which it reaches by their ids.
Item {
    id: barCalendarPicker

    property real pixelScaleFactor: 1
    property bool filterBarDarkUIStyle: false
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    // True while a day is chosen. Declared here, so it never blocks the mouse.
    property bool enabled: true
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    property string currentMonth: "initM"
    property string currentYear: "initY"
    // The clock time of the last load, "HH:mm:ss".
    property string theTime: "00:00:00"
    // The text last reported to the controller.
    property string sqlDTS: ""
    // The date script itself, for its clock helpers, which the calendar
    // does not pass on.
    readonly property var script: ExtCalJS

    implicitHeight: calendarBox.y + calendarBox.height

    // The sizes of the weekday labels' and the days' cells.
    readonly property real labelCellWidth: labelgrid.w
    readonly property real labelCellHeight: labelgrid.h
    readonly property real dayCellWidth: grid.w
    readonly property real dayCellHeight: column.h

    // The current month with no day chosen.
    function loadNow() {
        ExtCalJS.setDatePickerFromString("")
    }

    // The month of a text this calendar composed, with its day chosen; the
    // empty text loads as loadNow() does.
    function preselectDTS(dts) {
        ExtCalJS.setDatePickerFromString(dts === undefined || dts === null ? "" : dts)
    }

    function doOp(opcode, operation) {
        ExtCalJS.doOp(opcode, operation)
    }

    // Only the shown month changes; nothing is reported.
    function nextMonth() {
        if (displayMonth < 12) {
            displayMonth += 1
        } else {
            displayYear += 1
            displayMonth = 1
        }
        ExtCalJS.loadMonth(displayMonth, displayYear)
    }

    function prevMonth() {
        if (displayMonth > 1) {
            displayMonth -= 1
        } else {
            displayYear -= 1
            displayMonth = 12
        }
        ExtCalJS.loadMonth(displayMonth, displayYear)
    }

    FocusScope {
        id: contentArea
        anchors.fill: parent
        focus: true

        Item {
            id: calendarBox
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 4 * barCalendarPicker.pixelScaleFactor
            height: 280 * barCalendarPicker.pixelScaleFactor

            Column {
                id: column
                objectName: "calendarColumn"
                anchors.fill: parent
                spacing: 2 * barCalendarPicker.pixelScaleFactor

                property real h: height / 7 - spacing * 6 / 7 - barCalendarPicker.pixelScaleFactor

                Grid {
                    id: labelgrid
                    objectName: "calendarLabelGrid"
                    rows: 1
                    columns: 7
                    spacing: 1 * barCalendarPicker.pixelScaleFactor

                    property real w: parent.width / columns - spacing * (columns - 1) / columns
                    property real h: column.h / 2

                    MapExtBarCalendarCell { id: xlwd1; calendar: barCalendarPicker; weekdayLabel: true; enabled: false; buttonMode: false }
                    MapExtBarCalendarCell { id: xlwd2; calendar: barCalendarPicker; weekdayLabel: true; enabled: false; buttonMode: false }
                    MapExtBarCalendarCell { id: xlwd3; calendar: barCalendarPicker; weekdayLabel: true; enabled: false; buttonMode: false }
                    MapExtBarCalendarCell { id: xlwd4; calendar: barCalendarPicker; weekdayLabel: true; enabled: false; buttonMode: false }
                    MapExtBarCalendarCell { id: xlwd5; calendar: barCalendarPicker; weekdayLabel: true; enabled: false; buttonMode: false }
                    MapExtBarCalendarCell { id: xlwd6; calendar: barCalendarPicker; weekdayLabel: true; enabled: false; buttonMode: false }
                    MapExtBarCalendarCell { id: xlwd7; calendar: barCalendarPicker; weekdayLabel: true; enabled: false; buttonMode: false }
                }

                Grid {
                    id: grid
                    objectName: "calendarGrid"
                    rows: 6
                    columns: 7
                    spacing: 1 * barCalendarPicker.pixelScaleFactor

                    property real w: parent.width / columns - spacing * (columns - 1) / columns

                    MapExtBarCalendarCell { id: xld01; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld02; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld03; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld04; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld05; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld06; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld07; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld11; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld12; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld13; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld14; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld15; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld16; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld17; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld21; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld22; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld23; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld24; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld25; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld26; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld27; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld31; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld32; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld33; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld34; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld35; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld36; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld37; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld41; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld42; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld43; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld44; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld45; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld46; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld47; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld51; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld52; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld53; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld54; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld55; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld56; calendar: barCalendarPicker }
                    MapExtBarCalendarCell { id: xld57; calendar: barCalendarPicker }
                }
            }
        }
    }
}
