import QtQuick 2.10

// The password of the manual proxy's login, masked. The preferences object
// keeps it in the secret store, never in the settings file.
SettingsOptionTextFieldRow {
    label: qsTr("Proxy Password")
    settingsKey: "networkManualProxyConnectionPassword"
    notification: "defaultNetworkSettingsChanged"
    hidesText: true
}
