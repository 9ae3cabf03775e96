import QtQuick 2.10
import ".."

// The duration segment By Duration selects when it next opens.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.TallPicker
    label: qsTr("Preselection")
    settingsKey: "reviewByDurationPreSelection"
    settingsDefault: 2
    notification: "defaultReviewSettingsChanged"

    MapExtInspectorInlinePicker8Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Open")
        segment1Title: qsTr("10 mins")
        segment2Title: qsTr("30 mins")
        segment3Title: qsTr("1 hour")
        segment4Title: qsTr("2 hours")
        segment5Title: qsTr("4 hours")
        segment6Title: qsTr("1 day")
        segment7Title: qsTr("2 days")
    }
}
