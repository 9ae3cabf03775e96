import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import ".."

// The database file in use: make a new one and switch to it, show its
// folder, or switch to another file. The switch itself is the main
// window's answer to databasePreferencesChanged; `actionFinished()` comes
// after a create or a select once it is done, also when the dialog was
// cancelled, so the host shows the file in use again.
SettingsOptionRow {
    id: settingsMenuOption

    signal actionFinished()

    label: qsTr("Database")
    variant: SettingsOptionRow.Button
    buttonCount: 3

    MapExtInspectorInlineButton {
        objectName: "createDatabaseButton"
        segmentTitle: qsTr("Create...")
        segmentSelected: true
        onTriggered: {
            QtPreferencesHandler.createDatabaseFile()
            settingsMenuOption.actionFinished()
        }
    }
    MapExtInspectorInlineButton {
        objectName: "revealDatabaseButton"
        segmentTitle: qsTr("Reveal")
        segmentSelected: true
        onTriggered: QtPreferencesHandler.revealDatabaseFile()
    }
    MapExtInspectorInlineButton {
        objectName: "selectDatabaseButton"
        segmentTitle: qsTr("Select...")
        segmentSelected: true
        onTriggered: {
            QtPreferencesHandler.selectDatabaseFile()
            settingsMenuOption.actionFinished()
        }
    }
}
