import QtQuick 2.10
import ".."

// The interface language chosen by hand, stored one above the segment
// (0 is the system's language, which highlights none). Read at the next
// start.
SettingsOptionRow {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("UI Language")
    settingsKey: "appLanguage"
    notification: "updateAppLanguageSelection"
    notificationTakesValue: true

    function shownSetting(stored) {
        return stored - 1
    }

    function storedSetting(chosen) {
        return chosen + 1
    }

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("English")
        segment1Title: qsTr("Deutsch")
        segment2Title: qsTr("Français")
    }
}
