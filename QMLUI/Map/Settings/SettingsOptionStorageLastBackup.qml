import QtQuick 2.10
import com.kandrovell.LocaleHelper 1.0
import ".."

// When the last backup was made, in the date and time of the interface
// language of the day, read at every showing and when the host asks;
// whole at every scale and width.
SettingsOptionRow {
    id: settingsMenuOption

    variant: SettingsOptionRow.Info
    labelWraps: true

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
