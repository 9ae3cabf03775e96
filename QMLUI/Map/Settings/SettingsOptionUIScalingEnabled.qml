import QtQuick 2.10
import ".."

// Where the interface scale comes from: the screen, or the factor of the
// scale factor row. Applied at the next start; a stored value above 1
// shows as "Manual", though only 1 chooses the factor.
SettingsOptionRow {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("UI Scaling")
    settingsKey: "appUIScaleFactorSource"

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
