import QtQuick 2.10
import ".."

// The style of the top bar.
SettingsOptionBarStyleRow {
    id: settingsMenuOption

    label: qsTr("Top Bar")
    settingsKey: "topBarUIStyle"
}
