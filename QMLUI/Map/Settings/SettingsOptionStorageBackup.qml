import QtQuick 2.10
import ".."

// A copy of the database file into the backup folder, made inside the
// click; the folder opens in the file manager where the desktop has one
// the program reaches.
SettingsOptionRow {
    id: settingsMenuOption

    signal actionFinished()

    label: qsTr("Backup")
    variant: SettingsOptionRow.Button

    MapExtInspectorInlineButton {
        objectName: "revealBackupButton"
        segmentTitle: qsTr("Reveal")
        segmentSelected: true
        visible: kdPlatformOS === "osx" || kdPlatformOS === "windows"
        onTriggered: QtPreferencesHandler.revealBackupPath()
    }
    SettingsOptionStorageActionButton {
        objectName: "backupNowButton"
        segmentTitle: qsTr("Backup Now")
        operation: "backupDatabase"
        onFinished: settingsMenuOption.actionFinished()
    }
}
