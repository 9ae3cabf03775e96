import QtQuick 2.10

// The Library section: the library sidebar's tabs, font, start-up and auto-
// hide.
// Not built yet: its rows (tab size, font size, sidebar at start-up, hiding
// after a choice); this form is the frame with an empty column.
SettingsPanelFrame {
    id: settingsMenuGeneral
}
