import QtQuick 2.10
import ".."

// When the last backup was made, as the backup stored it, read at every
// showing and when the host asks. The default is a stored word, not a
// text of this program, so it stays untranslated.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.Info

    onVisibleChanged: {
        if (visible)
            reload()
    }
    Component.onCompleted: reload()

    function reload() {
        label = qsTr("Last Backup: ") + QtPreferencesHandler.getStringFromSettings("lastBackup", qsTr("Never"))
    }
}
