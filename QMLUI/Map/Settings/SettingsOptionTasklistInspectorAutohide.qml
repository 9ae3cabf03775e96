import QtQuick 2.10
import ".."

// Whether the inspector hides once no task stays selected. The phones
// show Auto Hide while nothing is stored, though the reader takes 0 then.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Hide on Task deselect")
    settingsKey: "itemUIAutohideInspector"
    notification: "defaultDisplaySettingsChanged"

    function defaultSetting() {
        return kdPlatformOS === "ios" || kdPlatformOS === "android" ? 1 : 0
    }

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Manual Hide")
        segment1Title: qsTr("Auto Hide")
    }
}
