import QtQuick 2.10
import ".."

// Whether the manual proxy gets the user and password below; the panel
// shows those two rows by currentProxySelection.
SettingsOptionRow {
    id: settingsMenuOption

    property int currentProxySelection: proxyTypeSelector.segmentSelected

    label: qsTr("Requires Login")
    settingsKey: "networkManualProxyConnectionNeedsAuthentication"
    notification: "defaultNetworkSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: proxyTypeSelector
        objectName: "proxyTypeSelector"
        segment0Title: qsTr("No Login")
        segment1Title: qsTr("Login")
    }
}
