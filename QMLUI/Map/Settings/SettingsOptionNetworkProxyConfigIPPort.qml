import QtQuick 2.10

// The port of the manual proxy, stored as typed: the main window reads it
// when it applies the proxy, and anything but a port number gives 0.
SettingsOptionTextFieldRow {
    label: qsTr("Proxy Port")
    settingsKey: "networkManualProxyConnectionPort"
    notification: "defaultNetworkSettingsChanged"
}
