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

    implicitHeight: calendarBox.y + calendarBox.height

    component LabelCell: MapExtBarCalendarPickerButton {
        width: labelgrid.w
        height: labelgrid.h
        enabled: false
        buttonMode: false
        pixelScaleFactor: barCalendarPicker.pixelScaleFactor
        filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle
    }

    component DayCell: MapExtBarCalendarPickerButton {
        width: grid.w
        height: column.h
        pixelScaleFactor: barCalendarPicker.pixelScaleFactor
        filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle
    }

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

                    LabelCell { id: xlwd1 }
                    LabelCell { id: xlwd2 }
                    LabelCell { id: xlwd3 }
                    LabelCell { id: xlwd4 }
                    LabelCell { id: xlwd5 }
                    LabelCell { id: xlwd6 }
                    LabelCell { id: xlwd7 }
                }

                Grid {
                    id: grid
                    objectName: "calendarGrid"
                    rows: 6
                    columns: 7
                    spacing: 1 * barCalendarPicker.pixelScaleFactor

                    property real w: parent.width / columns - spacing * (columns - 1) / columns

                    DayCell { id: xld01 }
                    DayCell { id: xld02 }
                    DayCell { id: xld03 }
                    DayCell { id: xld04 }
                    DayCell { id: xld05 }
                    DayCell { id: xld06 }
                    DayCell { id: xld07 }
                    DayCell { id: xld11 }
                    DayCell { id: xld12 }
                    DayCell { id: xld13 }
                    DayCell { id: xld14 }
                    DayCell { id: xld15 }
                    DayCell { id: xld16 }
                    DayCell { id: xld17 }
                    DayCell { id: xld21 }
                    DayCell { id: xld22 }
                    DayCell { id: xld23 }
                    DayCell { id: xld24 }
                    DayCell { id: xld25 }
                    DayCell { id: xld26 }
                    DayCell { id: xld27 }
                    DayCell { id: xld31 }
                    DayCell { id: xld32 }
                    DayCell { id: xld33 }
                    DayCell { id: xld34 }
                    DayCell { id: xld35 }
                    DayCell { id: xld36 }
                    DayCell { id: xld37 }
                    DayCell { id: xld41 }
                    DayCell { id: xld42 }
                    DayCell { id: xld43 }
                    DayCell { id: xld44 }
                    DayCell { id: xld45 }
                    DayCell { id: xld46 }
                    DayCell { id: xld47 }
                    DayCell { id: xld51 }
                    DayCell { id: xld52 }
                    DayCell { id: xld53 }
                    DayCell { id: xld54 }
                    DayCell { id: xld55 }
                    DayCell { id: xld56 }
                    DayCell { id: xld57 }
                }
            }
        }
    }
}
