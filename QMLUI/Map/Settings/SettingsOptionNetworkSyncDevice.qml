import QtQuick 2.10
import ".."

// One paired device of the local-network sync: its name, its last
// exchange, and Remove, which forgets its secret and its sync state so
// that its next exchange is refused.
SettingsOptionRow {
    id: settingsMenuOption

    property string deviceName
    property string lastExchange

    label: qsTr("%1 (last exchange: %2)").arg(deviceName)
                                         .arg(lastExchange.length > 0 ? lastExchange : qsTr("never"))
    variant: SettingsOptionRow.Button

    MapExtInspectorInlineButton {
        objectName: "removeButton"
        segmentSelected: true
        segmentTitle: qsTr("Remove")
        Accessible.name: "InlineButtonRemoveSyncDevice"
        onTriggered: QtPreferencesHandler.defaultResetSyncWithPartnerRequested(settingsMenuOption.deviceName)
    }
}
