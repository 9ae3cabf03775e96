import QtQuick 2.10
import ".."

// Whether selecting a task shows the inspector. The touch platforms show
// Auto Show while nothing is stored, though the reader takes 0 then.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Show on Task select")
    settingsKey: "itemUIAutoshowInspector"
    notification: "defaultDisplaySettingsChanged"

    function defaultSetting() {
        return kdPlatformOS === "ios" || kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 1 : 0
    }

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Manual Show")
        segment1Title: qsTr("Auto Show")
    }
}
