import QtQuick 2.10
import ".."
import "../Settings"

// How many lines of a task's note the task list prints: 0 large, 1
// normal, 2 small, 3 none; kept in the picker only.
SettingsOptionRow {
    id: settingsMenuOption

    property alias currentSegmentSelection: noteSizeSelected.segmentSelected

    label: qsTr("Note Size")

    MapExtInspectorInlinePicker4Elements {
        id: noteSizeSelected
        objectName: "noteSizeSelected"
        segmentSelected: 1
        segment0Title: qsTr("Large")
        segment1Title: qsTr("Normal")
        segment2Title: qsTr("Small")
        segment3Title: qsTr("None")
        onTriggered: segmentSelected = newSegment
    }
}
