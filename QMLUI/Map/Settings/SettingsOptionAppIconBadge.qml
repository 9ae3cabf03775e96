import QtQuick 2.10
import ".."

// Which count the badge of the program's taskbar button shows; the main
// window redraws it, and registers the reminders again, at each write.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("App Icon Badge")
    settingsKey: "appIconBadge"
    settingsDefault: 1
    notification: "defaultIconSettingsChanged"

    MapExtInspectorInlinePicker4Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("None")
        segment1Title: qsTr("Today")
        segment2Title: qsTr("Overdue")
        segment3Title: qsTr("Inbox")
    }
}
