import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The duration of the selected task from three wheel columns: days, hours
// and minutes in steps of five. "Set" sends the sum in minutes, "Remove"
// sends 0; the picker stays open.
//
// Not built yet: the tumblers and the two buttons; the columns are the
// three index properties, and the frame shows them as text.
PopOver4Picker {
    id: pickerDuration
    objectName: "pickerDuration_"

    property int dayIndex: 0
    property int hourIndex: 0
    property int minuteIndex: 0

    function loadDuration(minutes) {
        DocumentTrace.write("PickerDuration loadDuration: " + minutes)
        var total = Math.max(0, Math.floor(minutes))
        dayIndex = Math.floor(total / 1440)
        hourIndex = Math.floor(total % 1440 / 60)
        minuteIndex = Math.floor(total % 60 / 5)
    }

    function setPressed() {
        QtHandler.selectedItemDurationChanged(dayIndex * 1440 + hourIndex * 60 + minuteIndex * 5)
    }

    function removePressed() {
        QtHandler.selectedItemDurationChanged(0)
    }

    PopOverTitledContent {
        popOver: pickerDuration

        Row {
            anchors.centerIn: parent
            spacing: 16 * pixelScaleFactor

            Repeater {
                model: [[dayIndex, qsTr("days")], [hourIndex, qsTr("hours")], [minuteIndex * 5, qsTr("min")]]
                Column {
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData[0]
                        font: KDTheme.lightFont(28 * pixelScaleFactor)
                        renderType: fontRenderType
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData[1]
                        color: "#6d6d72"
                        font: KDTheme.lightFont(12 * pixelScaleFactor)
                        renderType: fontRenderType
                    }
                }
            }
        }
    }
}
