import QtQuick 2.10
import ".."

// Whether the ribbon collapses by itself on a low main view. The view
// reads it when it next compares its height, so nothing is notified.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Hide on small screen")
    settingsKey: "displayRibbonUIHideOnSmallScreen"

    function defaultSetting() {
        return kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 1 : 0
    }

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Auto-Hide")
        segment1Title: qsTr("Remember")
        segment2Title: qsTr("Show")
    }
}
