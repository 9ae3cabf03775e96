import QtQuick 2.10
import com.kandrovell.LocaleHelper 1.0
import ".."

// When the last backup was made, in the interface language's date and
// time, read at every showing and when the host asks.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.Info

    onVisibleChanged: {
        if (visible)
            reload()
    }
    Component.onCompleted: reload()

    function reload() {
        var stored = QtPreferencesHandler.getStringFromSettings("lastBackup", "")
        label = qsTr("Last Backup: ") + (stored === "" ? qsTr("Never") : localeHelper.textDateToLocaleDateTime(stored))
    }

    LocaleHelper {
        id: localeHelper
    }
}
