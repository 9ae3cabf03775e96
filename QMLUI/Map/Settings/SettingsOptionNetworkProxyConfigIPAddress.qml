import QtQuick 2.10

// The host of the manual proxy, stored as typed and never resolved here.
SettingsOptionTextFieldRow {
    label: qsTr("Proxy Address")
    settingsKey: "networkManualProxyConnectionAddress"
    notification: "defaultNetworkSettingsChanged"
}
