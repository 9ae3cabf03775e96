import QtQuick 2.10
import ".."

// Whether the task inspector shows at start-up. Only the next start reads
// it; the start-up itself counts a missing value as Show.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Show on Startup")
    settingsKey: "itemUIShowInspectorOnStartup"
    notification: "defaultDisplaySettingsChanged"

    function defaultSetting() {
        return kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 1 : 0
    }

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Hide")
        segment1Title: qsTr("Show")
        segment2Title: qsTr("Remember")
    }
}
