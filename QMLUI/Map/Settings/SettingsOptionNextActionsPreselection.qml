import QtQuick 2.10
import ".."

// The date segment Next Actions selects when it next opens.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.TallPicker
    label: qsTr("Preselection")
    settingsKey: "reviewPreSelection"
    settingsDefault: 5
    notification: "defaultReviewSettingsChanged"

    MapExtInspectorInlinePicker8Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Month")
        segment1Title: qsTr("Week")
        segment2Title: qsTr("Overdue")
        segment3Title: qsTr("Upcoming")
        segment4Title: qsTr("Yesterday")
        segment5Title: qsTr("Today")
        segment6Title: qsTr("Tomorrow")
        segment7Title: qsTr("+2 Days")
    }
}
