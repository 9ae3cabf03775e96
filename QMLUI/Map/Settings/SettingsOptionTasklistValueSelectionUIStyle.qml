import QtQuick 2.10
import ".."

// How the inspector opens its value pickers; only In Place (1) changes
// anything, at the inspector's next load.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Value Selection")
    settingsKey: "itemValueSelectionUIStyle"
    notification: "defaultDisplaySettingsChanged"

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("System")
        segment1Title: qsTr("In Place")
        segment2Title: qsTr("Popover")
    }
}
