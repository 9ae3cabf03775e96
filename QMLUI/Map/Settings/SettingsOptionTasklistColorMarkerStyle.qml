import QtQuick 2.10
import ".."

// How a task node draws its colour marker in the list styles. No panel
// places it; the themes set this key too.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Color Marker")
    settingsKey: "taskViewNodeColorMarkerStyle"
    settingsDefault: 1
    notification: "defaultTaskListSettingsChanged"
    clearsTheme: true

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Background")
        segment1Title: qsTr("Line")
    }
}
