import QtQuick 2.10
import ".."

// The font and row height of the library's entries; the deck changes at
// once.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Library Font Size")
    settingsKey: "displayLibraryUIFontSize5Selection"
    settingsDefault: 1
    notification: "defaultDisplaySettingsChanged"

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Small")
        segment1Title: qsTr("Medium")
        segment2Title: qsTr("Large")
    }
}
