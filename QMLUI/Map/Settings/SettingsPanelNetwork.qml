import QtQuick 2.10
import ".."

// The Network section: no proxy, the system's proxy configuration or a
// manual HTTP or SOCKS5 proxy with or without a login, and the
// local-network sync server with its paired devices. Each row stores and applies its own value;
// the panel only shows the manual rows while the two choices above them
// ask for them, and a hidden row takes no room.
SettingsPanelFrame {
    id: settingsMenuGeneral

    readonly property bool manualProxy: settingsProxyTypeSelector.currentProxySelection === 2
    readonly property bool proxyLogin: settingsProxyConfigLoginSelector.currentProxySelection === 1

    SettingsOptionSectionHeader {
        label: qsTr("Proxy Settings")
    }
    SettingsOptionNetworkProxySelector {
        id: settingsProxyTypeSelector
    }
    SettingsOptionSectionSpacer {
        visible: settingsMenuGeneral.manualProxy
    }
    SettingsOptionSectionHeader {
        label: qsTr("Manual Proxy Configuration")
        visible: settingsMenuGeneral.manualProxy
    }
    SettingsOptionNetworkProxyConfigType {
        visible: settingsMenuGeneral.manualProxy
    }
    SettingsOptionNetworkProxyConfigIPAddress {
        visible: settingsMenuGeneral.manualProxy
    }
    SettingsOptionNetworkProxyConfigIPPort {
        visible: settingsMenuGeneral.manualProxy
    }
    SettingsOptionNetworkProxyConfigLoginSelector {
        id: settingsProxyConfigLoginSelector
        visible: settingsMenuGeneral.manualProxy
    }
    SettingsOptionNetworkProxyConfigLoginUser {
        visible: settingsMenuGeneral.manualProxy && settingsMenuGeneral.proxyLogin
    }
    SettingsOptionNetworkProxyConfigLoginPassword {
        visible: settingsMenuGeneral.manualProxy && settingsMenuGeneral.proxyLogin
    }

    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Local Network Sync")
    }
    SettingsOptionNetworkWiFiServer {
    }
    SettingsOptionNetworkSyncDevices {
    }
}
