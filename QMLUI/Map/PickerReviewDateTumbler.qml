import QtQuick 2.10
// 2.5 for positionViewAtIndex.
import QtQuick.Controls 2.5
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The review date picker of three wheels (day, hour, minute) that the task
// inspector's review row shows on the touch and Apple platforms. The day
// wheel's entries come from the controller, and a position is an index into
// them; "Set" hands the three positions over. It reads markerActiveColor and
// activatedTextColor from the inspector around it.
Rectangle {
    id: inplaceDateTimePicker

    property real pixelScaleFactor: 1
    property bool darkBackgroundUIStyle: false
    property int labelFontSize: (kdPlatformOS === "windows" ? 12 : kdPlatformOS === "ios" ? 13
                                 : kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 17 : 13) * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property color styleColor: darkBackgroundUIStyle ? "#888888" : "#444444"
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property int todayIndex: QtHandler.dayPickerMaxDelta()
    // The local day the day list was built on: its labels belong to that
    // day, while the controller counts an index from the day of "Set".
    property date dayListBuiltOn: new Date()

    signal setButtonPressed()
    signal clearButtonPressed()

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    onVisibleChanged: {
        reloadDayList()
        if (visible)
            Qt.callLater(showCurrentRows)
    }

    // A wheel given its row before it was ever drawn still shows its first
    // row, and a drag would start from there: shown, each wheel stands on
    // its row at once.
    function showCurrentRows() {
        [dateTumblerColumn, hourTumblerColumn, minunteTumblerColumn].forEach(function(wheel) {
            wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center)
        })
    }

    function reloadDayList() {
        dayListBuiltOn = new Date()
        dateTumblerColumn.model = QtHandler.dayPickerModel()
    }

    function localMidnight(moment) { return new Date(moment.getFullYear(), moment.getMonth(), moment.getDate()) }

    // Whole days from the list's day to today; rounding absorbs a
    // daylight-saving hour.
    function daysSinceTheListWasBuilt() {
        return Math.round((localMidnight(new Date()) - localMidnight(dayListBuiltOn)) / 86400000)
    }

    // A day outside the list stands on its nearer end.
    function setWheels(date, hour, minutes) {
        dateTumblerColumn.currentIndex = Math.max(0, Math.min(date, dateTumblerColumn.count - 1))
        hourTumblerColumn.currentIndex = hour
        minunteTumblerColumn.currentIndex = minutes
    }

    function goToNow() {
        DocumentTrace.write("PickerReviewDateTumbler goToNow()")
        var now = new Date()
        goToToday(now.getHours(), now.getMinutes())
    }

    function goToToday(hour, minutes) {
        DocumentTrace.write("PickerReviewDateTumbler goToToday()")
        setWheels(todayIndex, hour, minutes)
    }

    function goToTomorrow(hour, minutes) {
        DocumentTrace.write("PickerReviewDateTumbler goToTomorrow()")
        setWheels(todayIndex + 1, hour, minutes)
    }

    function goToIndex(date, hour, minutes) {
        DocumentTrace.write("PickerReviewDateTumbler goToIndex()")
        setWheels(date, hour, minutes)
    }

    Component {
        id: tumblerDelegate

        Text {
            objectName: "tumblerEntry"
            readonly property real displacement: Math.abs(Tumbler.displacement)
            text: modelData
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: inplaceDateTimePicker.labelFont
            color: inplaceDateTimePicker.labelColor
            opacity: Math.max(0.2, 1 - 0.64 * displacement)
        }
    }

    Item {
        id: dateTimePickerTumbler
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 38 * pixelScaleFactor
        height: 172 * pixelScaleFactor

        Tumbler {
            id: dateTumblerColumn
            objectName: "dateTumblerColumn"
            x: 0
            width: parent.width / 2
            height: parent.height
            model: QtHandler.dayPickerModel()
            delegate: tumblerDelegate
        }
        Tumbler {
            id: hourTumblerColumn
            objectName: "hourTumblerColumn"
            anchors.left: dateTumblerColumn.right
            width: parent.width / 4
            height: parent.height
            model: 24
            delegate: tumblerDelegate
        }
        Tumbler {
            id: minunteTumblerColumn
            objectName: "minunteTumblerColumn"
            anchors.left: hourTumblerColumn.right
            width: parent.width / 4
            height: parent.height
            model: 60
            delegate: tumblerDelegate
        }
    }

    Item {
        objectName: "nowStrip"
        anchors.left: parent.left
        anchors.right: dateTimePickerTumbler.left
        anchors.top: dateTimePickerTumbler.top
        anchors.bottom: dateTimePickerTumbler.bottom

        Text {
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            font: labelFont
            color: markerActiveColor
            text: qsTr("Now")
        }
        MouseArea {
            objectName: "nowStripMouseArea"
            anchors.fill: parent
            onClicked: goToNow()
        }
    }

    Item {
        anchors.left: dateTimePickerTumbler.left
        anchors.right: dateTimePickerTumbler.right
        anchors.top: dateTimePickerTumbler.bottom
        anchors.bottom: parent.bottom

        Rectangle {
            objectName: "buttonRowDivider"
            width: parent.width
            height: 1
            color: styleColor
        }
        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: labelFont
                color: activatedTextColor
                text: qsTr("Remove")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    QtHandler.reviewDatePickerClearDate()
                    inplaceDateTimePicker.clearButtonPressed()
                }
            }
        }
        Item {
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: labelFont
                color: markerActiveColor
                text: qsTr("Set")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    QtHandler.reviewDatePickerTumblerSetDate(
                                dateTumblerColumn.currentIndex - daysSinceTheListWasBuilt(),
                                hourTumblerColumn.currentIndex, minunteTumblerColumn.currentIndex)
                    inplaceDateTimePicker.setButtonPressed()
                }
            }
        }
    }
}
