import QtQuick 2.10
import ".."

// The Inbox's default view. No panel places it.
SettingsOptionDefaultViewRow {
    id: settingsMenuOption

    label: qsTr("Inbox")
    settingsKey: "taskViewDefaultStyleForInbox"
}
