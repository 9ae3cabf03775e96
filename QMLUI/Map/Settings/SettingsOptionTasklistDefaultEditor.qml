import QtQuick 2.10
import ".."

// What a double click on a task opens. Read at the next double click.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Default Editor")
    settingsKey: "itemDefaultEditor"
    settingsDefault: 1
    notification: "defaultDisplaySettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Inline Editor")
        segment1Title: qsTr("Details Inspector")
    }
}
