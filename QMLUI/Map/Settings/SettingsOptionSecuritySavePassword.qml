import QtQuick 2.10
import ".."

// The button that asks the panel to check and store the entered password;
// a row without a caption.
SettingsOptionRow {
    id: settingsMenuOption

    signal actionFinished()

    variant: SettingsOptionRow.Button
    labelOptional: true

    MapExtInspectorInlineButton {
        id: settingsButton1
        objectName: "settingsButton1"
        segmentSelected: true
        segmentTitle: qsTr("Set new Password")
        onTriggered: settingsMenuOption.actionFinished()
    }
}
