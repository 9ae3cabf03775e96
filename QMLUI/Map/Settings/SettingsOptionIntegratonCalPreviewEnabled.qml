import QtQuick 2.10
import ".."

// Whether the program reads the system calendar, which fills the My Day
// calendar and the calendar preview; applied at once. The panel calls
// reload() after every calendar change. There is no Outlook here, so the
// desktop row names the preview it switches.
SettingsOptionRow {
    id: settingsMenuOption

    label: kdPlatformOS === "osx" ? qsTr("OSX Calendar")
         : kdPlatformOS === "ios" ? qsTr("iOS Calendar")
         : kdPlatformOS === "android" ? qsTr("Android Calendar")
         : qsTr("Calendar Preview")
    settingsKey: "calsidebarScopeSelection"
    settingsDefault: 1
    notification: "defaultCalSidebarSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Disabled")
        segment1Title: qsTr("Enabled")
    }
}
