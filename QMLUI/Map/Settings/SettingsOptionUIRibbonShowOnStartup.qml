import QtQuick 2.10
import ".."

// Whether the ribbon shows when the program starts: hidden, shown, or as
// the user left it. Read at the next start, so nothing is notified.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Show on Startup")
    settingsKey: "displayRibbonUIShowOnStartup"

    function defaultSetting() {
        if (kdPlatformOS === "windows" || kdPlatformOS === "osx")
            return 1
        if (kdPlatformOS === "winrt" || kdPlatformOS === "ios" || kdPlatformOS === "android")
            return 2
        return 0
    }

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Hide")
        segment1Title: qsTr("Show")
        // Both stand for 2.
        segment2Title: kdPlatformOS === "windows" || kdPlatformOS === "osx" ? qsTr("Remember") : qsTr("Automatic")
    }
}
