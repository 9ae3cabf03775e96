import QtQuick 2.10

// The Review section: what Next Actions and By Duration choose when they
// open.
// Not built yet: its rows (the Next Actions and By Duration preselections,
// whether start and due dates count for Next Actions); this form is the frame
// with an empty column.
SettingsPanelFrame {
    id: settingsMenuGeneral
}
