import QtQuick 2.10
import ".."

// The paired devices below the sync server's switch, one row each, read
// again when shown and after a device is removed. Few devices pair with
// one desktop, so every row is made.
Column {
    id: syncDevices

    property var devices: []

    width: parent ? parent.width : 0

    function reload() {
        devices = QtPreferencesHandler.pairedSyncDevices()
    }

    Component.onCompleted: reload()
    onVisibleChanged: {
        if (visible)
            reload()
    }

    Connections {
        target: QtPreferencesHandler
        function onPairedSyncDevicesChanged() { syncDevices.reload() }
    }

    Repeater {
        model: syncDevices.devices
        SettingsOptionNetworkSyncDevice {
            width: syncDevices.width
            deviceName: modelData.name
            lastExchange: modelData.lastExchange
        }
    }
}
