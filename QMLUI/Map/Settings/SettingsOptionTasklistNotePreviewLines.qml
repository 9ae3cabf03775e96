import QtQuick 2.10
import ".."

// How many lines a note preview shows, stored as one less than the lines
// (1 to 4). No panel places it, and nothing reads it yet.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Note Preview")
    settingsKey: "displayTaskNumberOfPreviewLinesSelection"
    settingsDefault: 1
    notification: "defaultTaskListSettingsChanged"

    function shownSetting(stored) {
        return stored - 1
    }

    function storedSetting(chosen) {
        return chosen + 1
    }

    MapExtInspectorInlinePicker4Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("2 Lines")
        segment1Title: qsTr("3 Lines")
        segment2Title: qsTr("4 Lines")
        segment3Title: qsTr("5 Lines")
    }
}
