import QtQuick 2.10
import ".."

// How the program reaches the network: directly, through the system's
// proxy configuration or through the manual proxy below it. The panel
// shows its manual section by currentProxySelection, which follows the
// stored mode only after it was written and applied.
SettingsOptionRow {
    id: settingsMenuOption

    property int currentProxySelection: proxyTypeSelector.segmentSelected

    label: qsTr("Proxy Server")
    settingsKey: "networkUseSystemProxy"
    settingsDefault: 1
    notification: "defaultNetworkSettingsChanged"

    MapExtInspectorInlinePicker3Elements {
        id: proxyTypeSelector
        objectName: "proxyTypeSelector"
        segment0Title: qsTr("Disabled")
        segment1Title: qsTr("System")
        segment2Title: qsTr("Manual")
    }
}
