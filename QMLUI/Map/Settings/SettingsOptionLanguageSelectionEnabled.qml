import QtQuick 2.10
import ".."

// Whether the interface speaks the system's language or one chosen in
// the language row; both rows share the setting. "Manual" stores English,
// whatever was chosen before. Read at the next start.
SettingsOptionRow {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("Language Selection")
    settingsKey: "appLanguage"
    notification: "updateAppLanguageSelection"
    notificationTakesValue: true

    function shownSetting(stored) {
        return stored > 1 ? 1 : stored
    }

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("System")
        segment1Title: qsTr("Manual")
    }
}
