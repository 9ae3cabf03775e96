import QtQuick 2.10
import ".."

// The database in use, read at every showing and when the host asks:
// the file's path, cut on the left so its name stays whole, or the
// server, its database and user.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.Info
    labelElide: Text.ElideLeft

    onVisibleChanged: {
        if (visible)
            reload()
    }
    Component.onCompleted: reload()

    function reload() {
        label = QtPreferencesHandler.pathForActiveDatabaseFile()
    }
}
