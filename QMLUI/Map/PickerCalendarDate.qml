import QtQuick 2.10
import Qt.labs.calendar 1.0
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The in-place month calendar of a start or end date: a click on a day
// selects it, Set hands the selected day back with its field, Remove the
// field alone. It writes nothing itself; months count from 0 in here and in
// calendarPickerSetDate, as the script engine's dates do.
Rectangle {
    id: inplaceDatePicker

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: pixelScaleFactor * 11
    property bool darkBackgroundUIStyle: false
    property font calendarDayFont: KDTheme.lightFont(pixelScaleFactor * 13)
    property font calendarWeekNumberFont: KDTheme.regularFont(pixelScaleFactor * 9)
    property color styleColor: "#444444"
    property color markerActiveColor: "#444444"
    property color activatedTextColor: "#444444"
    property color labelMonthColor: darkBackgroundUIStyle ? "white" : "black"
    property string fieldIndex: ""

    signal calendarPickerSetDate(string fieldIndex, int dateYear, int dateMonth, int dateDay)
    signal calendarPickerClearDate(string fieldIndex)
    signal setButtonPressed()
    signal clearButtonPressed()

    width: 320
    height: 220
    color: "white"

    function trace(text) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(text)
    }

    function goToToday() {
        datePickerCalendar.selectedDate = new Date()
    }

    // Three zeros stand for today; parts out of range roll over as the
    // Date constructor rolls them.
    function goToDate(year, month, day) {
        if (year === 0 && month === 0 && day === 0) {
            goToToday()
            return
        }
        datePickerCalendar.selectedDate = new Date(year, month, day)
    }

    Item {
        id: datePickerCalendar
        objectName: "datePickerCalendar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: inplaceDatePicker.pixelScaleFactor * 38
        height: inplaceDatePicker.pixelScaleFactor * 172

        property bool showWeekDays: kdPlatformOS !== "ios" && kdPlatformOS !== "android"
        property var selectedDate: new Date()
        property alias visibleMonth: grid.month
        property alias visibleYear: grid.year

        onSelectedDateChanged: {
            visibleMonth = selectedDate.getMonth()
            visibleYear = selectedDate.getFullYear()
        }

        Rectangle {
            id: calendarNavigation_
            objectName: "calendarNavigation_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: inplaceDatePicker.pixelScaleFactor * 32
            color: "transparent"

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: inplaceDatePicker.styleColor
            }

            Item {
                id: previousMonth
                objectName: "previousMonth"
                anchors.left: parent.left
                anchors.leftMargin: inplaceDatePicker.pixelScaleFactor * 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height
                height: parent.height

                Image {
                    objectName: "previousMonthImage"
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    opacity: 0.6
                    width: Math.min(sourceSize.width, parent.width * 0.9)
                    height: Math.min(sourceSize.height, parent.height * 0.9)
                    source: (inplaceDatePicker.darkBackgroundUIStyle ? "qrc:Elements/png/LeftArrowWhite"
                                                                     : "qrc:Elements/png/LeftArrowGray")
                            + inplaceDatePicker.hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: grid.showPreviousMonth()
                }
            }

            Text {
                id: dateText
                objectName: "dateText"
                anchors.left: previousMonth.right
                anchors.leftMargin: 2
                anchors.right: nextMonth.left
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: grid.title
                font: inplaceDatePicker.labelFont
                color: inplaceDatePicker.labelMonthColor
            }

            Item {
                id: nextMonth
                objectName: "nextMonth"
                anchors.right: parent.right
                anchors.rightMargin: inplaceDatePicker.pixelScaleFactor * 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height
                height: parent.height

                Image {
                    objectName: "nextMonthImage"
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    opacity: 0.6
                    width: Math.min(sourceSize.width, parent.width * 0.9)
                    height: Math.min(sourceSize.height, parent.height * 0.9)
                    source: (inplaceDatePicker.darkBackgroundUIStyle ? "qrc:Elements/png/RightArrowWhite"
                                                                     : "qrc:Elements/png/RightArrowGray")
                            + inplaceDatePicker.hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: grid.showNextMonth()
                }
            }
        }

        WeekNumberColumn {
            id: calendarWeekNumbers_
            objectName: "calendarWeekNumbers_"
            anchors.left: parent.left
            anchors.top: calendarNavigation_.bottom
            anchors.bottom: parent.bottom
            width: inplaceDatePicker.pixelScaleFactor * 24
            month: grid.month
            year: grid.year
            locale: grid.locale
            font: inplaceDatePicker.calendarWeekNumberFont
            visible: datePickerCalendar.showWeekDays

            delegate: Text {
                text: model.weekNumber
                font: inplaceDatePicker.calendarWeekNumberFont
                color: "#888888"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Rectangle {
                objectName: "weekNumberCover"
                anchors.fill: parent
                color: "#10000000"
            }
        }

        MonthGrid {
            id: grid
            objectName: "grid"
            anchors.left: calendarWeekNumbers_.right
            anchors.right: parent.right
            anchors.top: calendarNavigation_.bottom
            anchors.topMargin: inplaceDatePicker.pixelScaleFactor * 3
            anchors.bottom: parent.bottom
            anchors.bottomMargin: inplaceDatePicker.pixelScaleFactor * 4
            month: Calendar.March
            year: 2018
            locale: Qt.locale("en_US")

            function showNextMonth() {
                if (month === 11) {
                    year += 1
                    month = 0
                } else {
                    month += 1
                }
            }

            function showPreviousMonth() {
                if (month === 0) {
                    year -= 1
                    month = 11
                } else {
                    month -= 1
                }
            }

            delegate: Item {
                id: dayCell

                property bool isToday: {
                    var now = new Date()
                    var today = model.month === now.getMonth() && model.day === now.getDate()
                            && model.year === now.getFullYear()
                    if (today)
                        inplaceDatePicker.trace("MARK AS TODAY: " + now.getDate() + " " + now)
                    return today
                }

                Rectangle {
                    id: selectedCircle
                    objectName: "selectedCircle"
                    anchors.centerIn: parent
                    width: dayCell.height + inplaceDatePicker.pixelScaleFactor * 8
                    height: width
                    radius: height
                    color: inplaceDatePicker.styleColor
                    visible: {
                        var selected = datePickerCalendar.selectedDate
                        var shown = model.month === selected.getMonth() && model.day === selected.getDate()
                                && model.year === selected.getFullYear()
                        if (shown)
                            inplaceDatePicker.trace("MARK AS SELECTED DATE: " + selected.getDate() + " " + selected)
                        return shown
                    }
                }

                Text {
                    objectName: "dayNumber"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: model.day
                    font: inplaceDatePicker.calendarDayFont
                    color: dayCell.isToday ? inplaceDatePicker.markerActiveColor : inplaceDatePicker.activatedTextColor
                    opacity: model.month === datePickerCalendar.visibleMonth
                             && model.year === datePickerCalendar.visibleYear ? 1.0 : 0.3
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        datePickerCalendar.selectedDate = new Date(model.year, model.month, model.day)
                        inplaceDatePicker.trace("UPDATE SELECTE DATE TO " + model.year + "/" + model.month + "/"
                                                + model.day)
                        inplaceDatePicker.trace("" + datePickerCalendar.selectedDate)
                        grid.update()
                    }
                }
            }
        }
    }

    Item {
        id: todayStrip
        objectName: "todayStrip"
        anchors.left: parent.left
        anchors.right: datePickerCalendar.left
        anchors.top: datePickerCalendar.top
        anchors.bottom: datePickerCalendar.bottom

        Text {
            objectName: "todayText"
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            text: qsTr("Today")
            font: inplaceDatePicker.labelFont
            color: inplaceDatePicker.markerActiveColor
        }

        MouseArea {
            anchors.fill: parent
            onClicked: inplaceDatePicker.goToToday()
        }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.left: datePickerCalendar.left
        anchors.right: datePickerCalendar.right
        anchors.top: datePickerCalendar.bottom
        anchors.bottom: parent.bottom

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: inplaceDatePicker.styleColor
        }

        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: inplaceDatePicker.pixelScaleFactor * 80

            Text {
                anchors.centerIn: parent
                text: qsTr("Remove")
                font: inplaceDatePicker.labelFont
                color: inplaceDatePicker.activatedTextColor
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    inplaceDatePicker.calendarPickerClearDate(inplaceDatePicker.fieldIndex)
                    inplaceDatePicker.clearButtonPressed()
                }
            }
        }

        Item {
            objectName: "setButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: inplaceDatePicker.pixelScaleFactor * 80

            Text {
                anchors.centerIn: parent
                text: qsTr("Set")
                font: inplaceDatePicker.labelFont
                color: inplaceDatePicker.markerActiveColor
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    var day = datePickerCalendar.selectedDate
                    inplaceDatePicker.calendarPickerSetDate(inplaceDatePicker.fieldIndex, day.getFullYear(),
                                                            day.getMonth(), day.getDate())
                    inplaceDatePicker.setButtonPressed()
                }
            }
        }
    }
}
