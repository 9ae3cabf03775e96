import QtQuick 2.10
import ".."

// Whether the local-network sync server listens and is announced; the main
// window starts or withdraws both at the choice.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("WiFi Sync Server")
    settingsKey: "enableWiFiServer"
    notification: "defaultWiFiSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Disabled")
        segment1Title: qsTr("Enabled")
    }
}
