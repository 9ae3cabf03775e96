import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import ".."

// The task inspector's style; a phone's tiny screen starts on Light Glass.
SettingsOptionBarStyleRow {
    id: settingsMenuOption

    property bool runsOnTinyScreen: KDTheme.runsOnTinyScreen()

    function defaultSetting() {
        return (kdPlatformOS === "ios" || kdPlatformOS === "android") && runsOnTinyScreen ? 1 : 0
    }

    label: qsTr("Task Inspector")
    settingsKey: "itemInspectorUIStyle"
}
