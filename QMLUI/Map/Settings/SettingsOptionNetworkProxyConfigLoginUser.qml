import QtQuick 2.10

// The user of the manual proxy's login, stored as typed.
SettingsOptionTextFieldRow {
    label: qsTr("Proxy User")
    settingsKey: "networkManualProxyConnectionUser"
    notification: "defaultNetworkSettingsChanged"
}
