import QtQuick 2.10
import ".."

// The border of the task nodes in the list styles; the list is rebuilt
// with it. No panel places it; the themes set this key too.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Node Style")
    settingsKey: "taskViewNodeBorderStyle"
    notification: "defaultTaskListSettingsChanged"
    clearsTheme: true

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Rounded")
        segment1Title: qsTr("Transparent")
        segment2Title: qsTr("Square")
    }
}
