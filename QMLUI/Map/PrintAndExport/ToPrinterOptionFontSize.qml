import QtQuick 2.10
import ".."
import "../Settings"

// The task list's type size: 0 large, 1 normal, 2 small; kept in the
// picker only.
SettingsOptionRow {
    id: settingsMenuOption

    property alias currentSegmentSelection: fontSizeSelector.segmentSelected

    label: qsTr("Font Size")

    MapExtInspectorInlinePicker3Elements {
        id: fontSizeSelector
        objectName: "fontSizeSelector"
        segmentSelected: 1
        segment0Title: qsTr("Large")
        segment1Title: qsTr("Normal")
        segment2Title: qsTr("Small")
        onTriggered: segmentSelected = newSegment
    }
}
