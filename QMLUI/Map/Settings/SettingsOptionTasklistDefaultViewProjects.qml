import QtQuick 2.10
import ".."

// The default view of projects without one of their own. No panel
// places it.
SettingsOptionDefaultViewRow {
    id: settingsMenuOption

    label: qsTr("Projects")
    settingsKey: "taskViewDefaultStyleForProjects"
}
