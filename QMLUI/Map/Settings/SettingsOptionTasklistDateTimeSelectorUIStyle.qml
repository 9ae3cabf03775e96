import QtQuick 2.10
import ".."

// The style of the date and duration filter bar.
SettingsOptionBarStyleRow {
    id: settingsMenuOption

    label: qsTr("Date/Duration Filter")
    settingsKey: "dateTimeSelectorUIStyle"
}
