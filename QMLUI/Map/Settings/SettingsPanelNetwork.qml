import QtQuick 2.10

// The Network section: how the program reaches the network.
// Not built yet: its rows (the proxy server choice, the manual proxy's
// address, port, type, login and password); this form is the frame with an
// empty column.
SettingsPanelFrame {
    id: settingsMenuGeneral
}
