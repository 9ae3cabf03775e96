import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Widgets"
import "PickerCalendarHelperJS.js" as KDCalJS

// A month calendar and, for the review date, a clock of hours and five-minute
// steps. The calendar script reads and writes the properties and the cells
// below by their ids; a pick goes to QtHandler at once, and the footer is the
// footerLabel of the document that holds the picker.
Rectangle {
    id: pickerCalendar
    objectName: "pickerCalendar"

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property color labelColor: "#909090"
    property int labelFontSize: (kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 17 : 13) * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property color timeLabelColor: "#909090"
    property font timeLabelFont: labelFont
    property color weekdayLabelColor: "#909090"
    property int markerRadius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 * pixelScaleFactor : 0
    property color markerColor: "#909090"
    property real markerOpacity: 0.08

    property string sqlDTS: ""
    property int pickerType_: 0
    property int targetType: 0
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    // Whether a date is chosen; declared here, so it switches no input off.
    property bool enabled: true
    property string theTime: "00:00:00"

    color: "white"

    Component.onCompleted: {
        DocumentTrace.write("PickerReviewDateInline Component.onCompleted")
        KDCalJS.buildClock()
        KDCalJS.updateFooter()
    }

    function initFromSQLDTS() {
        DocumentTrace.write("PickerReviewDateInline initFromSQLDTS: " + sqlDTS)
        KDCalJS.setDatePickerFromString(sqlDTS)
        KDCalJS.updateFooter()
    }

    function dateDeselected() {
        KDCalJS.dateDeselected()
    }

    // Headings and blank days carry no opcode and pick nothing.
    function doOp(opcode, operation) {
        if (opcode !== "")
            KDCalJS.doOp(opcode, operation)
    }

    function previousMonth() {
        if (displayMonth > 1) {
            displayMonth -= 1
        } else {
            displayYear -= 1
            displayMonth = 12
        }
        KDCalJS.loadMonth(displayMonth, displayYear)
    }

    function nextMonth() {
        if (displayMonth < 12) {
            displayMonth += 1
        } else {
            displayYear += 1
            displayMonth = 1
        }
        KDCalJS.loadMonth(displayMonth, displayYear)
    }

    function showToday() {
        KDCalJS.loadNow()
    }

    Item {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent

        Rectangle {
            id: calendarBox
            objectName: "calendarBox"
            anchors.top: parent.top
            anchors.topMargin: 8 * pickerCalendar.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
            anchors.bottom: parent.bottom
            width: 196 * pickerCalendar.pixelScaleFactor
            color: "transparent"

            Item {
                id: dateNavBox
                objectName: "dateNavBox"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
                anchors.rightMargin: 4 * pickerCalendar.pixelScaleFactor
                height: 24 * pickerCalendar.pixelScaleFactor

                Item {
                    id: dateNavLeft
                    objectName: "dateNavLeft"
                    x: 0
                    y: 4 * pickerCalendar.pixelScaleFactor
                    width: 12 * pickerCalendar.pixelScaleFactor
                    height: 12 * pickerCalendar.pixelScaleFactor

                    Image {
                        anchors.fill: parent
                        smooth: true
                        source: "qrc:/Elements/png/CalendarBackButton12px" + pickerCalendar.hidpi + ".png"
                    }

                    MouseArea {
                        objectName: "dateNavLeftArea"
                        anchors.fill: parent
                        onClicked: pickerCalendar.previousMonth()
                    }
                }

                Item {
                    id: dateNavToday
                    objectName: "dateNavToday"
                    x: 14 * pickerCalendar.pixelScaleFactor
                    y: 4 * pickerCalendar.pixelScaleFactor
                    width: 12 * pickerCalendar.pixelScaleFactor
                    height: 12 * pickerCalendar.pixelScaleFactor

                    Image {
                        anchors.fill: parent
                        smooth: true
                        source: "qrc:/Elements/png/CalendarTodayButton12px" + pickerCalendar.hidpi + ".png"
                    }

                    MouseArea {
                        objectName: "dateNavTodayArea"
                        anchors.fill: parent
                        onClicked: pickerCalendar.showToday()
                    }
                }

                Item {
                    id: dateNavRight
                    objectName: "dateNavRight"
                    x: 28 * pickerCalendar.pixelScaleFactor
                    y: 4 * pickerCalendar.pixelScaleFactor
                    width: 12 * pickerCalendar.pixelScaleFactor
                    height: 12 * pickerCalendar.pixelScaleFactor

                    Image {
                        anchors.fill: parent
                        smooth: true
                        source: "qrc:/Elements/png/CalendarNextButton12px" + pickerCalendar.hidpi + ".png"
                    }

                    MouseArea {
                        objectName: "dateNavRightArea"
                        anchors.fill: parent
                        onClicked: pickerCalendar.nextMonth()
                    }
                }

                Text {
                    id: dateNavLabel
                    objectName: "dateNavLabel"
                    x: 40 * pickerCalendar.pixelScaleFactor
                    width: parent.width - x
                    height: 20 * pickerCalendar.pixelScaleFactor
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: pickerCalendar.currentMonth + " " + pickerCalendar.currentYear
                    color: pickerCalendar.labelColor
                    font: pickerCalendar.labelFont
                }
            }

            Column {
                id: box
                objectName: "box"
                anchors.fill: parent
                anchors.topMargin: 12 * pickerCalendar.pixelScaleFactor
                anchors.rightMargin: 6 * pickerCalendar.pixelScaleFactor
                spacing: 8 * pickerCalendar.pixelScaleFactor

                Column {
                    id: column
                    objectName: "column"
                    spacing: 2 * pickerCalendar.pixelScaleFactor
                    // One calendar row.
                    property real h: Math.floor(box.height / grid.columns - spacing * (grid.columns - 1) / grid.columns)
                                     + 1 * pickerCalendar.pixelScaleFactor

                    Grid {
                        id: grid
                        objectName: "grid"
                        rows: 7
                        columns: 7
                        spacing: 0
                        // One cell: a seventh of the box's width.
                        property real w: box.width / columns - spacing * (columns - 1) / columns

                        PickerDateButton {
                            id: xlwd1
                            objectName: "xlwd1"
                            width: grid.w
                            height: column.h
                            header: true
                            labelColor: pickerCalendar.weekdayLabelColor
                            enabled: false
                            buttonMode: false
                        }
                        PickerDateButton {
                            id: xlwd2
                            objectName: "xlwd2"
                            width: grid.w
                            height: column.h
                            header: true
                            labelColor: pickerCalendar.weekdayLabelColor
                            enabled: false
                            buttonMode: false
                        }
                        PickerDateButton {
                            id: xlwd3
                            objectName: "xlwd3"
                            width: grid.w
                            height: column.h
                            header: true
                            labelColor: pickerCalendar.weekdayLabelColor
                            enabled: false
                            buttonMode: false
                        }
                        PickerDateButton {
                            id: xlwd4
                            objectName: "xlwd4"
                            width: grid.w
                            height: column.h
                            header: true
                            labelColor: pickerCalendar.weekdayLabelColor
                            enabled: false
                            buttonMode: false
                        }
                        PickerDateButton {
                            id: xlwd5
                            objectName: "xlwd5"
                            width: grid.w
                            height: column.h
                            header: true
                            labelColor: pickerCalendar.weekdayLabelColor
                            enabled: false
                            buttonMode: false
                        }
                        PickerDateButton {
                            id: xlwd6
                            objectName: "xlwd6"
                            width: grid.w
                            height: column.h
                            header: true
                            labelColor: pickerCalendar.weekdayLabelColor
                            enabled: false
                            buttonMode: false
                        }
                        PickerDateButton {
                            id: xlwd7
                            objectName: "xlwd7"
                            width: grid.w
                            height: column.h
                            header: true
                            labelColor: pickerCalendar.weekdayLabelColor
                            enabled: false
                            buttonMode: false
                        }
                        PickerDateButton {
                            id: xld01
                            objectName: "xld01"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld02
                            objectName: "xld02"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld03
                            objectName: "xld03"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld04
                            objectName: "xld04"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld05
                            objectName: "xld05"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld06
                            objectName: "xld06"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld07
                            objectName: "xld07"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld11
                            objectName: "xld11"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld12
                            objectName: "xld12"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld13
                            objectName: "xld13"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld14
                            objectName: "xld14"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld15
                            objectName: "xld15"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld16
                            objectName: "xld16"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld17
                            objectName: "xld17"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld21
                            objectName: "xld21"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld22
                            objectName: "xld22"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld23
                            objectName: "xld23"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld24
                            objectName: "xld24"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld25
                            objectName: "xld25"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld26
                            objectName: "xld26"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld27
                            objectName: "xld27"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld31
                            objectName: "xld31"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld32
                            objectName: "xld32"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld33
                            objectName: "xld33"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld34
                            objectName: "xld34"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld35
                            objectName: "xld35"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld36
                            objectName: "xld36"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld37
                            objectName: "xld37"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld41
                            objectName: "xld41"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld42
                            objectName: "xld42"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld43
                            objectName: "xld43"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld44
                            objectName: "xld44"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld45
                            objectName: "xld45"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld46
                            objectName: "xld46"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld47
                            objectName: "xld47"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld51
                            objectName: "xld51"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld52
                            objectName: "xld52"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld53
                            objectName: "xld53"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld54
                            objectName: "xld54"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld55
                            objectName: "xld55"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld56
                            objectName: "xld56"
                            width: grid.w
                            height: column.h
                        }
                        PickerDateButton {
                            id: xld57
                            objectName: "xld57"
                            width: grid.w
                            height: column.h
                        }
                    }
                }
            }
        }

        Rectangle {
            id: timePickerFrame
            objectName: "timePickerFrame"
            anchors.left: calendarBox.right
            anchors.leftMargin: 12 * pickerCalendar.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 4 * pickerCalendar.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 8 * pickerCalendar.pixelScaleFactor
            anchors.bottom: parent.bottom
            color: "transparent"
            visible: pickerCalendar.pickerType_ === 0

            Text {
                id: timeNavLabel
                objectName: "timeNavLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 20 * pickerCalendar.pixelScaleFactor
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Reminder Time")
                color: pickerCalendar.labelColor
                font: pickerCalendar.labelFont
            }

            Rectangle {
                id: timePicker
                objectName: "timePicker"
                anchors.fill: parent
                anchors.topMargin: 24 * pickerCalendar.pixelScaleFactor
                color: "transparent"
                // True while a time of day belongs to the selection.
                property bool enabled: true
                // One clock row.
                property int h: column.h - 1 * pickerCalendar.pixelScaleFactor

                Grid {
                    id: timePickerGridAM
                    objectName: "timePickerGridAM"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: 28 * pickerCalendar.pixelScaleFactor
                    anchors.top: parent.top
                    height: 2 * timePicker.h
                    rows: 2
                    columns: 6
                    spacing: 0
                    PickerDateButton {
                        id: xlt01
                        objectName: "xlt01"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt02
                        objectName: "xlt02"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt03
                        objectName: "xlt03"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt04
                        objectName: "xlt04"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt05
                        objectName: "xlt05"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt06
                        objectName: "xlt06"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt11
                        objectName: "xlt11"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt12
                        objectName: "xlt12"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt13
                        objectName: "xlt13"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt14
                        objectName: "xlt14"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt15
                        objectName: "xlt15"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt16
                        objectName: "xlt16"
                        width: grid.w
                        height: timePicker.h
                    }
                }

                Text {
                    id: timePickerAMLabel
                    objectName: "timePickerAMLabel"
                    anchors.left: timePickerGridAM.right
                    anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
                    anchors.top: timePickerGridAM.top
                    width: 24 * pickerCalendar.pixelScaleFactor
                    height: 2 * grid.w
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: qsTr("AM")
                    color: pickerCalendar.timeLabelColor
                    font: pickerCalendar.timeLabelFont
                }

                Rectangle {
                    objectName: "timePickerGridAMMarker"
                    anchors.left: timePickerGridAM.left
                    anchors.top: timePickerGridAM.top
                    anchors.bottom: timePickerGridAM.bottom
                    anchors.right: parent.right
                    radius: pickerCalendar.markerRadius
                    color: pickerCalendar.markerColor
                    opacity: pickerCalendar.markerOpacity
                }

                Grid {
                    id: timePickerGridPM
                    objectName: "timePickerGridPM"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: 28 * pickerCalendar.pixelScaleFactor
                    anchors.top: timePickerGridAM.bottom
                    anchors.topMargin: 2 * pickerCalendar.pixelScaleFactor
                    height: 2 * timePicker.h
                    rows: 2
                    columns: 6
                    spacing: 0
                    PickerDateButton {
                        id: xlt21
                        objectName: "xlt21"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt22
                        objectName: "xlt22"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt23
                        objectName: "xlt23"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt24
                        objectName: "xlt24"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt25
                        objectName: "xlt25"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt26
                        objectName: "xlt26"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt31
                        objectName: "xlt31"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt32
                        objectName: "xlt32"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt33
                        objectName: "xlt33"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt34
                        objectName: "xlt34"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt35
                        objectName: "xlt35"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlt36
                        objectName: "xlt36"
                        width: grid.w
                        height: timePicker.h
                    }
                }

                Text {
                    id: timePickerPMLabel
                    objectName: "timePickerPMLabel"
                    anchors.left: timePickerGridPM.right
                    anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
                    anchors.top: timePickerGridPM.top
                    width: 24 * pickerCalendar.pixelScaleFactor
                    height: 2 * grid.w
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: qsTr("PM")
                    color: pickerCalendar.timeLabelColor
                    font: pickerCalendar.timeLabelFont
                }

                Rectangle {
                    objectName: "timePickerGridPMMarker"
                    anchors.left: timePickerGridPM.left
                    anchors.top: timePickerGridPM.top
                    anchors.bottom: timePickerGridPM.bottom
                    anchors.right: parent.right
                    radius: pickerCalendar.markerRadius
                    color: pickerCalendar.markerColor
                    opacity: pickerCalendar.markerOpacity
                }

                Grid {
                    id: timePickerGridMinutes
                    objectName: "timePickerGridMinutes"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: 28 * pickerCalendar.pixelScaleFactor
                    anchors.top: timePickerGridPM.bottom
                    anchors.topMargin: 8 * pickerCalendar.pixelScaleFactor
                    height: 2 * timePicker.h
                    rows: 2
                    columns: 6
                    spacing: 0
                    PickerDateButton {
                        id: xlm01
                        objectName: "xlm01"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm02
                        objectName: "xlm02"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm03
                        objectName: "xlm03"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm04
                        objectName: "xlm04"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm05
                        objectName: "xlm05"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm06
                        objectName: "xlm06"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm11
                        objectName: "xlm11"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm12
                        objectName: "xlm12"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm13
                        objectName: "xlm13"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm14
                        objectName: "xlm14"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm15
                        objectName: "xlm15"
                        width: grid.w
                        height: timePicker.h
                    }
                    PickerDateButton {
                        id: xlm16
                        objectName: "xlm16"
                        width: grid.w
                        height: timePicker.h
                    }
                }

                Text {
                    id: timePickerMinutesLabel
                    objectName: "timePickerMinutesLabel"
                    anchors.left: timePickerGridMinutes.right
                    anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
                    anchors.top: timePickerGridMinutes.top
                    width: 24 * pickerCalendar.pixelScaleFactor
                    height: 2 * grid.w
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: qsTr("Min")
                    color: pickerCalendar.timeLabelColor
                    font: pickerCalendar.timeLabelFont
                }

                Rectangle {
                    objectName: "timePickerGridMinutesMarker"
                    anchors.left: timePickerGridMinutes.left
                    anchors.top: timePickerGridMinutes.top
                    anchors.bottom: timePickerGridMinutes.bottom
                    anchors.right: parent.right
                    radius: pickerCalendar.markerRadius
                    color: pickerCalendar.markerColor
                    opacity: pickerCalendar.markerOpacity
                }
            }
        }
    }
}
