import QtQuick 2.10
import ".."
import "../Settings"

// The print button, in the right half of the control area behind an
// empty label column.
SettingsOptionRow {
    id: settingsMenuOption

    signal actionFinished()

    variant: SettingsOptionRow.Button
    labelOptional: true

    MapExtInspectorInlineButton {
        objectName: "printNowButton"
        segmentTitle: qsTr("Print Now")
        segmentSelected: true
        onTriggered: settingsMenuOption.actionFinished()
    }
}
