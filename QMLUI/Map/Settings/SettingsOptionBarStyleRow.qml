import QtQuick 2.10
import ".."

// The style of one bar of the task area, in six segments on two lines;
// each write has the main window apply all four bar styles again. The
// themes set these keys too.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.TallPicker
    notification: "defaultInspectorSettingsChanged"
    clearsTheme: true

    MapExtInspectorInlinePicker6Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Automatic")
        segment1Title: qsTr("Light Glass")
        segment2Title: qsTr("Dark Glass")
        segment3Title: qsTr("Transparent")
        segment4Title: qsTr("Light")
        segment5Title: qsTr("Dark")
    }
}
