import QtQuick 2.10
import ".."

// Whether a list shows its note previews when it loads. No panel places
// it, and nothing reads it yet.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Auto Preview Note")
    settingsKey: "displayTaskShowPreviewOnLoad"
    settingsDefault: 1
    notification: "defaultTaskListSettingsChanged"

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Compact")
        segment1Title: qsTr("Preview")
        segment2Title: qsTr("Remember")
    }
}
