import QtQuick 2.10
import ".."

// The view style a list opens in, or the one last chosen there. The
// list controller reads it at the next list selection, so nothing is
// announced; the value is its own numbering, not the view style's.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.TallPicker
    settingsDefault: 1
    clearsTheme: true

    MapExtInspectorInlinePicker6Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Remember")
        segment1Title: qsTr("Task List")
        segment2Title: qsTr("Mind Map")
        segment3Title: qsTr("WBS")
        segment4Title: qsTr("Kanban")
        segment5Title: qsTr("Eisenhower")
    }
}
