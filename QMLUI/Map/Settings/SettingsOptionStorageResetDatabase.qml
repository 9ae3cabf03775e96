import QtQuick 2.10
import ".."

// Empties the database but its configuration, once the user confirms. The
// confirmation comes after the click has ended.
SettingsOptionRow {
    id: settingsMenuOption

    signal actionFinished()

    label: qsTr("Reset Database")
    variant: SettingsOptionRow.Button

    SettingsOptionStorageActionButton {
        objectName: "actionButton"
        segmentTitle: qsTr("Reset Now")
        Accessible.name: "InlineButtonResetNow"
        operation: "defaultResetAllTablesRequested"
        onFinished: settingsMenuOption.actionFinished()
    }
}
