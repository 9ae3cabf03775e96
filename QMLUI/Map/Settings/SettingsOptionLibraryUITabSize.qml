import QtQuick 2.10
import ".."

// The library's tabs: small without pictures, or large with them. The
// deck changes at once.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Library Tab Size")
    settingsKey: "displayLibraryUITabSize5Selection"
    settingsDefault: 1
    notification: "defaultDisplaySettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Small")
        segment1Title: qsTr("Large")
    }
}
