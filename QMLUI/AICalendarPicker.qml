import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDPopOverItem 1.0
import com.kandrovell.KDTheme 1.0
import "imports/KDComponents"
import "PopOverInsets.js" as PopOverInsets
import "AICalendarPickerJS.js" as KDCalJS

// A pop-over of its own window for three dates of a task at once: tabs for
// the next review, start and due date over a month calendar beside a clock.
// The document names the cells and holds the state; its script fills the
// cells, marks the selection and hands a chosen or cleared date to the
// host's QtHandler.
Rectangle {
    id: aiCalendarPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string sqlDTS1: qtSqlDTS1
    property string sqlDTS2: qtSqlDTS2
    property string sqlDTS3: qtSqlDTS3
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    // Whether the current tab holds a date; declared here, so it switches no
    // input off.
    property bool enabled: true
    property string theTime: "00:00:00"
    property alias selectedTab: segmentGrid.currentIndex

    color: "transparent"

    Component.onCompleted: {
        KDCalJS.buildClock()
        segmentGrid.currentIndex = 0
    }

    onWindowGotFocusChanged: {
        DocumentTrace.write("FOCUS CHANGED - onWindowGotFocusChanged")
        segmentGrid.focus = true
        segmentGrid.forceActiveFocus()
    }

    function onPresetValuesCompleted() {
        sqlDTS1 = qtSqlDTS1
        sqlDTS2 = qtSqlDTS2
        sqlDTS3 = qtSqlDTS3
    }

    function selectTab(index) {
        segmentGrid.currentIndex = index
        KDCalJS.updatePickerByIndexSelected()
    }

    function selectNextReviewDate() {
        selectTab(0)
    }

    function selectStartDate() {
        selectTab(1)
    }

    function selectDueDate() {
        selectTab(2)
    }

    function doOp(opcode, operation) {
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

    function switchTime() {
        timePicker.enabled = !timePicker.enabled
        KDCalJS.switchTimeSelection(timePicker.enabled)
    }

    ListModel {
        id: dateSelectionModel

        // The labels translated once a picker, kept on the function itself.
        function i18n(index) {
            if (!i18n.text)
                i18n.text = [qsTr("Next Review"), qsTr("Start Date"), qsTr("Due Date")]
            return i18n.text[index]
        }

        ListElement { name: "Next Review" }
        ListElement { name: "Start Date" }
        ListElement { name: "Due Date" }
    }

    KDPopOverItem {
        objectName: "popOverItem"
        anchors.fill: parent
        color: "black"
        showHandle: aiCalendarPicker.pickerShowHandle
        direction: aiCalendarPicker.pickerDirection

        Item {
            objectName: "popOverContent"
            anchors.fill: parent
            anchors.topMargin: PopOverInsets.margin(1, aiCalendarPicker.pickerShowHandle, aiCalendarPicker.pickerDirection,
                                                    aiCalendarPicker.pixelScaleFactor)
            anchors.bottomMargin: PopOverInsets.margin(2, aiCalendarPicker.pickerShowHandle,
                                                       aiCalendarPicker.pickerDirection, aiCalendarPicker.pixelScaleFactor)
            anchors.leftMargin: PopOverInsets.margin(3, aiCalendarPicker.pickerShowHandle, aiCalendarPicker.pickerDirection,
                                                     aiCalendarPicker.pixelScaleFactor)
            anchors.rightMargin: PopOverInsets.margin(4, aiCalendarPicker.pickerShowHandle,
                                                      aiCalendarPicker.pickerDirection, aiCalendarPicker.pixelScaleFactor)

            FocusScope {
                id: contentArea
                objectName: "contentArea"
                anchors.fill: parent
                focus: true

                Item {
                    id: repeatSegmentControl
                    objectName: "repeatSegmentControl"
                    anchors.fill: parent

                    Rectangle {
                        id: repeatSegmentControlRect
                        objectName: "repeatSegmentControlRect"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: 25 * aiCalendarPicker.pixelScaleFactor
                        color: "black"
                        clip: true

                        // The three tabs share the bar, so they fit beside a
                        // side pointer too.
                        GridView {
                            id: segmentGrid
                            objectName: "segmentGrid"
                            anchors.fill: parent
                            anchors.topMargin: 1 * aiCalendarPicker.pixelScaleFactor
                            anchors.leftMargin: 2 * aiCalendarPicker.pixelScaleFactor
                            anchors.rightMargin: 2 * aiCalendarPicker.pixelScaleFactor
                            // No flicking, but the arrow keys move the tab.
                            interactive: false
                            keyNavigationEnabled: true
                            model: dateSelectionModel
                            cellWidth: (repeatSegmentControlRect.width - 5 * aiCalendarPicker.pixelScaleFactor) / 3
                            cellHeight: repeatSegmentControlRect.height - 4 * aiCalendarPicker.pixelScaleFactor
                            highlight: Rectangle {
                                smooth: true
                                color: "#40ffffff"
                                radius: 1
                                border.width: 1 * aiCalendarPicker.pixelScaleFactor
                                border.color: "white"
                            }
                            delegate: AICalendarPickerTab {
                                grid: segmentGrid
                                pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                            }
                            onCurrentIndexChanged: KDCalJS.updatePickerByIndexSelected()
                        }
                    }
                }

                Rectangle {
                    id: contentRectangle
                    objectName: "contentRectangle"
                    anchors.fill: parent
                    anchors.topMargin: 25 * aiCalendarPicker.pixelScaleFactor
                    smooth: true
                    radius: 0
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#222222" }
                        GradientStop { position: 0.5; color: "#3f3b3c" }
                        GradientStop { position: 1; color: "#222222" }
                    }

                    Item {
                        id: calendarBox
                        objectName: "calendarBox"
                        x: 6 * aiCalendarPicker.pixelScaleFactor
                        y: 10 * aiCalendarPicker.pixelScaleFactor
                        width: 180 * aiCalendarPicker.pixelScaleFactor
                        height: 170 * aiCalendarPicker.pixelScaleFactor

                        Item {
                            id: dateNavBox
                            objectName: "dateNavBox"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.leftMargin: 10 * aiCalendarPicker.pixelScaleFactor
                            anchors.rightMargin: 10 * aiCalendarPicker.pixelScaleFactor
                            height: 24 * aiCalendarPicker.pixelScaleFactor

                            AICalendarPickerNavButton {
                                objectName: "dateNavLeft"
                                x: 0
                                pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                                source: "qrc:/Elements/png/CalendarBackButton12px" + aiCalendarPicker.hidpi + ".png"
                                onClicked: aiCalendarPicker.previousMonth()
                            }

                            AICalendarPickerNavButton {
                                objectName: "dateNavToday"
                                x: 14 * aiCalendarPicker.pixelScaleFactor
                                pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                                source: "qrc:/Elements/png/CalendarTodayButton12px" + aiCalendarPicker.hidpi + ".png"
                                onClicked: KDCalJS.loadNow()
                            }

                            AICalendarPickerNavButton {
                                objectName: "dateNavRight"
                                x: 28 * aiCalendarPicker.pixelScaleFactor
                                pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                                source: "qrc:/Elements/png/CalendarNextButton12px" + aiCalendarPicker.hidpi + ".png"
                                onClicked: aiCalendarPicker.nextMonth()
                            }

                            Text {
                                objectName: "dateNavLabel"
                                anchors.left: parent.left
                                anchors.leftMargin: 40 * aiCalendarPicker.pixelScaleFactor
                                anchors.right: parent.right
                                anchors.top: parent.top
                                height: 20 * aiCalendarPicker.pixelScaleFactor
                                text: aiCalendarPicker.currentMonth + " " + aiCalendarPicker.currentYear
                                color: "white"
                                font.bold: true
                                font.family: "Open Sans"
                                font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                            }
                        }

                        Column {
                            id: box
                            objectName: "box"
                            anchors.fill: parent
                            anchors.topMargin: 20 * aiCalendarPicker.pixelScaleFactor
                            anchors.leftMargin: 6 * aiCalendarPicker.pixelScaleFactor
                            anchors.rightMargin: 6 * aiCalendarPicker.pixelScaleFactor
                            spacing: 8 * aiCalendarPicker.pixelScaleFactor

                            Column {
                                id: column
                                objectName: "column"
                                spacing: 2 * aiCalendarPicker.pixelScaleFactor
                                // A row: a sixth of the box, although the grid has seven.
                                property real h: box.height / 6 - 5 * spacing / 6 - 1 * aiCalendarPicker.pixelScaleFactor
                                property real w: box.width / 4 - 3 * spacing / 4

                                Grid {
                                    id: grid
                                    objectName: "grid"
                                    columns: 7
                                    rows: 7
                                    spacing: 0
                                    property real w: box.width / columns - spacing * (columns - 1) / columns

                                KDQMLDatePickerButton {
                                    id: xlwd1
                                    objectName: "xlwd1"
                                    width: grid.w
                                    height: column.h
                                    buttonMode: false
                                    enabled: false
                                    font.bold: true
                                }
                                KDQMLDatePickerButton {
                                    id: xlwd2
                                    objectName: "xlwd2"
                                    width: grid.w
                                    height: column.h
                                    buttonMode: false
                                    enabled: false
                                    font.bold: true
                                }
                                KDQMLDatePickerButton {
                                    id: xlwd3
                                    objectName: "xlwd3"
                                    width: grid.w
                                    height: column.h
                                    buttonMode: false
                                    enabled: false
                                    font.bold: true
                                }
                                KDQMLDatePickerButton {
                                    id: xlwd4
                                    objectName: "xlwd4"
                                    width: grid.w
                                    height: column.h
                                    buttonMode: false
                                    enabled: false
                                    font.bold: true
                                }
                                KDQMLDatePickerButton {
                                    id: xlwd5
                                    objectName: "xlwd5"
                                    width: grid.w
                                    height: column.h
                                    buttonMode: false
                                    enabled: false
                                    font.bold: true
                                }
                                KDQMLDatePickerButton {
                                    id: xlwd6
                                    objectName: "xlwd6"
                                    width: grid.w
                                    height: column.h
                                    buttonMode: false
                                    enabled: false
                                    font.bold: true
                                }
                                KDQMLDatePickerButton {
                                    id: xlwd7
                                    objectName: "xlwd7"
                                    width: grid.w
                                    height: column.h
                                    buttonMode: false
                                    enabled: false
                                    font.bold: true
                                }
                                KDQMLDatePickerButton {
                                    id: xld01
                                    objectName: "xld01"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld02
                                    objectName: "xld02"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld03
                                    objectName: "xld03"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld04
                                    objectName: "xld04"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld05
                                    objectName: "xld05"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld06
                                    objectName: "xld06"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld07
                                    objectName: "xld07"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld11
                                    objectName: "xld11"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld12
                                    objectName: "xld12"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld13
                                    objectName: "xld13"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld14
                                    objectName: "xld14"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld15
                                    objectName: "xld15"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld16
                                    objectName: "xld16"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld17
                                    objectName: "xld17"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld21
                                    objectName: "xld21"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld22
                                    objectName: "xld22"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld23
                                    objectName: "xld23"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld24
                                    objectName: "xld24"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld25
                                    objectName: "xld25"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld26
                                    objectName: "xld26"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld27
                                    objectName: "xld27"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld31
                                    objectName: "xld31"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld32
                                    objectName: "xld32"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld33
                                    objectName: "xld33"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld34
                                    objectName: "xld34"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld35
                                    objectName: "xld35"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld36
                                    objectName: "xld36"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld37
                                    objectName: "xld37"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld41
                                    objectName: "xld41"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld42
                                    objectName: "xld42"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld43
                                    objectName: "xld43"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld44
                                    objectName: "xld44"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld45
                                    objectName: "xld45"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld46
                                    objectName: "xld46"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld47
                                    objectName: "xld47"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld51
                                    objectName: "xld51"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld52
                                    objectName: "xld52"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld53
                                    objectName: "xld53"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld54
                                    objectName: "xld54"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld55
                                    objectName: "xld55"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld56
                                    objectName: "xld56"
                                    width: grid.w
                                    height: column.h
                                }
                                KDQMLDatePickerButton {
                                    id: xld57
                                    objectName: "xld57"
                                    width: grid.w
                                    height: column.h
                                }
                                }
                            }
                        }
                    }

                    KDVDivisionLine {
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 24 * aiCalendarPicker.pixelScaleFactor
                        x: 198 * aiCalendarPicker.pixelScaleFactor
                    }

                    Rectangle {
                        id: timePickerFrame
                        objectName: "timePickerFrame"
                        anchors.right: parent.right
                        anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                        y: 6 * aiCalendarPicker.pixelScaleFactor
                        width: 180 * aiCalendarPicker.pixelScaleFactor
                        height: 170 * aiCalendarPicker.pixelScaleFactor
                        color: "transparent"

                        Rectangle {
                            id: timePickerOnOffSwitch
                            objectName: "timePickerOnOffSwitch"
                            width: 42 * aiCalendarPicker.pixelScaleFactor
                            height: 22 * aiCalendarPicker.pixelScaleFactor
                            border.width: 1 * aiCalendarPicker.pixelScaleFactor
                            border.color: "white"
                            color: timePicker.enabled ? "green" : "transparent"
                            radius: kdPlatformOS === "osx" ? height : 0

                            Rectangle {
                                objectName: "timePickerLeftOffMarker"
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                anchors.left: parent.left
                                width: height
                                color: "white"
                                border.width: 2 * aiCalendarPicker.pixelScaleFactor
                                border.color: "transparent"
                                radius: timePickerOnOffSwitch.radius
                                visible: !timePicker.enabled
                            }

                            Rectangle {
                                objectName: "timePickerRightOnMarker"
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                anchors.right: parent.right
                                width: height
                                color: "white"
                                border.width: 2 * aiCalendarPicker.pixelScaleFactor
                                border.color: "transparent"
                                radius: timePickerOnOffSwitch.radius
                                visible: timePicker.enabled
                            }

                            MouseArea {
                                objectName: "timePickerOnOffSwitchMA"
                                anchors.fill: parent
                                onClicked: aiCalendarPicker.switchTime()
                            }
                        }

                        Rectangle {
                            id: timePicker
                            objectName: "timePicker"
                            // Whether the selection holds a time of day; declared
                            // here, so it switches no input off.
                            property bool enabled: true
                            anchors.fill: parent
                            anchors.topMargin: 34 * aiCalendarPicker.pixelScaleFactor
                            color: "transparent"

                    Grid {
                        id: timePickerGridAM
                        objectName: "timePickerGridAM"
                        anchors.fill: parent
                        anchors.topMargin: 0
                        columns: 6
                        rows: 2
                        spacing: 0
                        height: 2 * grid.w

                        KDQMLDatePickerButton {
                            id: xlt01
                            objectName: "xlt01"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt02
                            objectName: "xlt02"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt03
                            objectName: "xlt03"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt04
                            objectName: "xlt04"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt05
                            objectName: "xlt05"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt06
                            objectName: "xlt06"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt11
                            objectName: "xlt11"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt12
                            objectName: "xlt12"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt13
                            objectName: "xlt13"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt14
                            objectName: "xlt14"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt15
                            objectName: "xlt15"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt16
                            objectName: "xlt16"
                            width: grid.w
                            height: column.h
                        }
                    }

                    Text {
                        id: timePickerAMLabel
                        objectName: "timePickerAMLabel"
                        anchors.top: timePickerGridAM.top
                        anchors.right: parent.right
                        anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                        width: 25 * aiCalendarPicker.pixelScaleFactor
                        height: 2 * grid.w
                        text: qsTr("AM")
                        color: "white"
                        font.family: "Open Sans"
                        font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                    }

                    Grid {
                        id: timePickerGridPM
                        objectName: "timePickerGridPM"
                        anchors.fill: parent
                        anchors.topMargin: 2 * grid.w
                        columns: 6
                        rows: 2
                        spacing: 0
                        height: 2 * grid.w

                        KDQMLDatePickerButton {
                            id: xlt21
                            objectName: "xlt21"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt22
                            objectName: "xlt22"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt23
                            objectName: "xlt23"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt24
                            objectName: "xlt24"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt25
                            objectName: "xlt25"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt26
                            objectName: "xlt26"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt31
                            objectName: "xlt31"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt32
                            objectName: "xlt32"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt33
                            objectName: "xlt33"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt34
                            objectName: "xlt34"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt35
                            objectName: "xlt35"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlt36
                            objectName: "xlt36"
                            width: grid.w
                            height: column.h
                        }
                    }

                    Text {
                        id: timePickerPMLabel
                        objectName: "timePickerPMLabel"
                        anchors.top: timePickerGridPM.top
                        anchors.right: parent.right
                        anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                        width: 25 * aiCalendarPicker.pixelScaleFactor
                        height: 2 * grid.w
                        text: qsTr("PM")
                        color: "white"
                        font.family: "Open Sans"
                        font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                    }

                    Grid {
                        id: timePickerGridMinutes
                        objectName: "timePickerGridMinutes"
                        anchors.fill: parent
                        anchors.topMargin: 4 * grid.w
                        columns: 6
                        rows: 2
                        spacing: 0
                        height: 2 * grid.w

                        KDQMLDatePickerButton {
                            id: xlm01
                            objectName: "xlm01"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm02
                            objectName: "xlm02"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm03
                            objectName: "xlm03"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm04
                            objectName: "xlm04"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm05
                            objectName: "xlm05"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm06
                            objectName: "xlm06"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm11
                            objectName: "xlm11"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm12
                            objectName: "xlm12"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm13
                            objectName: "xlm13"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm14
                            objectName: "xlm14"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm15
                            objectName: "xlm15"
                            width: grid.w
                            height: column.h
                        }
                        KDQMLDatePickerButton {
                            id: xlm16
                            objectName: "xlm16"
                            width: grid.w
                            height: column.h
                        }
                    }

                    Text {
                        id: timePickerMinutesLabel
                        objectName: "timePickerMinutesLabel"
                        anchors.top: timePickerGridMinutes.top
                        anchors.right: parent.right
                        anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                        width: 25 * aiCalendarPicker.pixelScaleFactor
                        height: 2 * grid.w
                        text: qsTr("Min")
                        color: "white"
                        font.family: "Open Sans"
                        font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                    }
                        }
                    }
                }

                KDHDivisionLine {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 23 * aiCalendarPicker.pixelScaleFactor
                }

                Image {
                    objectName: "titlebarCloseImage"
                    anchors.right: parent.right
                    anchors.rightMargin: 3 * aiCalendarPicker.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2 * aiCalendarPicker.pixelScaleFactor
                    width: 19 * aiCalendarPicker.pixelScaleFactor
                    height: 18 * aiCalendarPicker.pixelScaleFactor
                    source: "qrc:/Elements/png/PanelCloseButtonWhite14" + aiCalendarPicker.hidpi + ".png"

                    MouseArea {
                        objectName: "titlebarCloseImageMouseArea"
                        anchors.fill: parent
                        onClicked: KDCalJS.dateDeselected()
                    }
                }

                Rectangle {
                    objectName: "timePickerFooter"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 25 * aiCalendarPicker.pixelScaleFactor
                    anchors.rightMargin: 25 * aiCalendarPicker.pixelScaleFactor
                    height: 20 * aiCalendarPicker.pixelScaleFactor
                    color: "transparent"

                    Text {
                        id: footerLabel
                        objectName: "footerLabel"
                        anchors.fill: parent
                        color: "white"
                        font.family: "Open Sans"
                        font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
