import QtQuick 2.10
import ".."

// Repairs the task tree and compacts the file, once the user confirms. The
// confirmation comes after the click has ended.
SettingsOptionRow {
    id: settingsMenuOption

    signal actionFinished()

    label: qsTr("Clean Up")
    variant: SettingsOptionRow.Button

    SettingsOptionStorageActionButton {
        objectName: "actionButton"
        segmentTitle: qsTr("Clean Up Now")
        Accessible.name: "InlineButtonCleanUpNow"
        operation: "defaultVacuumDatabaseRequested"
        onFinished: settingsMenuOption.actionFinished()
    }
}
