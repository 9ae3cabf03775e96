import QtQuick 2.10
import ".."

// The interface scale chosen by hand, applied at the next start. A write
// also redraws the taskbar badge.
SettingsOptionRow {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("UI Scale Factor")
    settingsKey: "appUIScaleFactor"
    notification: "defaultIconSettingsChanged"

    MapExtInspectorInlinePicker5Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("1x")
        segment1Title: qsTr("1.5x")
        segment2Title: qsTr("2x")
        segment3Title: qsTr("3x")
        segment4Title: qsTr("4x")
    }
}
