import QtQuick 2.10
import ".."
import "../Settings"

// The print's list type: 0 a checklist, 1 a task list. The choice lives
// in the picker for as long as the row does; nothing is stored.
SettingsOptionRow {
    id: settingsMenuOption

    property alias currentSegmentSelection: listTypeSelector.segmentSelected

    label: qsTr("List Type")

    MapExtInspectorInlinePicker2Elements {
        id: listTypeSelector
        objectName: "listTypeSelector"
        segment0Title: qsTr("Checklist")
        segment1Title: qsTr("Tasklist")
        onTriggered: segmentSelected = newSegment
    }
}
