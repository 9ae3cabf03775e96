import QtQuick 2.10
import ".."

// Empties the database as the reset does, then runs the screenshot tour. The
// confirmation comes after the click has ended.
SettingsOptionRow {
    id: settingsMenuOption

    signal actionFinished()

    label: qsTr("Reset and create Tour")
    variant: SettingsOptionRow.Button

    SettingsOptionStorageActionButton {
        objectName: "actionButton"
        segmentTitle: qsTr("Reset & Tour")
        operation: "defaultResetAllTablesAndCreateTourRequested"
        onFinished: settingsMenuOption.actionFinished()
    }
}
