import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "DurationSteps.js" as DurationSteps

// The duration wheels: days, hours and 5-minute steps, each column's
// position being its value. Only Set and Remove reach the controller; the
// duration pop-over hides this bar and calls them from its own footer.
Rectangle {
    id: inplaceDurationPicker

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool showInlineButtons: true
    property bool insetContent: true
    property bool darkBackgroundUIStyle: false
    property int durationInMinutes: 0
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: (kdPlatformOS === "ios" ? 13 : kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 17
                                 : kdPlatformOS === "windows" ? 12 : 13) * pixelScaleFactor
    property color styleColor: darkBackgroundUIStyle ? "#888888" : "#444444"
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property color activatedTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"
    // The wheel rows loadDuration turned to: while the wheels stand there,
    // Set writes the loaded minutes.
    property var loadedRows: DurationSteps.splitForWheels(0)

    signal setButtonPressed()
    signal clearButtonPressed()

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    function loadDuration(loaded) {
        DocumentTrace.write("DURATION loadDuration(_durationInMinutes) " + loaded)
        var _durationInMinutes = DurationSteps.loadable(loaded)
        durationInMinutes = _durationInMinutes
        var parts = DurationSteps.split(_durationInMinutes)
        DocumentTrace.write("loadDuration: " + parts.days + "/" + parts.hours + "/" + _durationInMinutes % 60)
        loadedRows = DurationSteps.splitForWheels(_durationInMinutes)
        dateTumblerColumn.currentIndex = loadedRows.days
        hourTumblerColumn.currentIndex = loadedRows.hours
        minunteTumblerColumn.currentIndex = loadedRows.steps
    }

    function turnedSinceLoad() {
        return dateTumblerColumn.currentIndex !== loadedRows.days || hourTumblerColumn.currentIndex !== loadedRows.hours
                || minunteTumblerColumn.currentIndex !== loadedRows.steps
    }

    function setDurationFromPicker() {
        var d = dateTumblerColumn.currentIndex
        var h = hourTumblerColumn.currentIndex
        var m = minunteTumblerColumn.currentIndex
        DocumentTrace.write("setDurationFromPicker: " + d + "/" + h + "/" + m)
        QtHandler.selectedItemDurationChanged(DurationSteps.toWrite(durationInMinutes, turnedSinceLoad(), d, h, m))
    }

    function clearDuration() {
        DocumentTrace.write("clearDuration")
        QtHandler.selectedItemDurationChanged(0)
    }

    function fill(model, rows, step, suffix) {
        for (var i = 0; i < rows; ++i)
            model.append({ label: (i * step) + suffix })
    }

    ListModel {
        id: dayModel
        Component.onCompleted: fill(dayModel, DurationSteps.wheelDayRows, 1, qsTr(" days"))
    }
    ListModel {
        id: hourModel
        Component.onCompleted: fill(hourModel, 24, 1, qsTr(" hours"))
    }
    ListModel {
        id: minuteModel
        Component.onCompleted: fill(minuteModel, 12, 5, qsTr(" mins"))
    }

    Item {
        id: durationPickerTumbler
        objectName: "durationPickerTumbler"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: (insetContent ? 38 : 0) * pixelScaleFactor
        height: 172 * pixelScaleFactor

        Tumbler {
            id: dateTumblerColumn
            objectName: "dateTumblerColumn"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 3
            model: dayModel
            delegate: tumblerDelegate
        }
        Tumbler {
            id: hourTumblerColumn
            objectName: "hourTumblerColumn"
            anchors.left: dateTumblerColumn.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 3
            model: hourModel
            delegate: tumblerDelegate
        }
        Tumbler {
            id: minunteTumblerColumn
            objectName: "minunteTumblerColumn"
            anchors.left: hourTumblerColumn.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 3
            model: minuteModel
            delegate: tumblerDelegate
        }

        Component {
            id: tumblerDelegate

            Text {
                objectName: "tumblerEntry"
                readonly property real displacement: Math.abs(Tumbler.displacement)
                text: label
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: inplaceDurationPicker.labelFont
                color: inplaceDurationPicker.labelColor
                opacity: Math.max(0.2, 1 - 0.64 * displacement)

                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.Tumbler.tumbler.currentIndex = index
                }
            }
        }
    }

    Item {
        anchors.left: durationPickerTumbler.left
        anchors.right: durationPickerTumbler.right
        anchors.top: durationPickerTumbler.bottom
        anchors.bottom: parent.bottom
        visible: showInlineButtons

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
                objectName: "removeButtonMouseArea"
                anchors.fill: parent
                onClicked: {
                    inplaceDurationPicker.clearDuration()
                    inplaceDurationPicker.clearButtonPressed()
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
                objectName: "setButtonMouseArea"
                anchors.fill: parent
                onClicked: {
                    inplaceDurationPicker.setDurationFromPicker()
                    inplaceDurationPicker.setButtonPressed()
                }
            }
        }
    }
}
