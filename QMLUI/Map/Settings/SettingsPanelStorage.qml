import QtQuick 2.10

// The Storage section: the database file, its backups, clean-up and reset.
// Not built yet: its rows (the database file, backup and its folder, the last
// backup, clean-up, reset and reset with the tour); this form is the frame
// with an empty column.
SettingsPanelFrame {
    id: settingsMenuGeneral
}
