import QtQuick 2.10
import ".."

// The kind of the manual proxy: HTTP, or SOCKS5 for any other value.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Proxy Type")
    settingsKey: "networkManualProxyConnectionType"
    notification: "defaultNetworkSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("HTTP/HTTPS")
        segment1Title: qsTr("SOCKS5")
    }
}
