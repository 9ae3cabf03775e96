import QtQuick 2.10
import ".."

// Whether a start date in the window lists a task in Next Actions; the
// shown list is reloaded at once.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Start Date")
    settingsKey: "reviewScopeOnStartDate"
    settingsDefault: 1
    notification: "defaultReviewSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Disabled")
        segment1Title: qsTr("Enabled")
    }
}
