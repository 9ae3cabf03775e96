import QtQuick 2.10
import ".."

// The style of the action bar. No panel places it; unset, the bar is
// drawn as Automatic. No theme sets it, so a choice keeps the theme.
SettingsOptionBarStyleRow {
    id: settingsMenuOption

    clearsTheme: false
    label: qsTr("Action Bar")
    settingsKey: "actionBarUIStyle"
}
