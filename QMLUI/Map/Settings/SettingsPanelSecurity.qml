import QtQuick 2.10

// The Security section: the universal lock password.
// Not built yet: its rows (set or change the password, the three password
// entries, saving and the status) and the column's two flags; this form is
// the frame with an empty column.
SettingsPanelFrame {
    id: settingsMenuGeneral
}
