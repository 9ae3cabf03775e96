import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import ".."

// Whether the library shows at start-up; read at the next start.
SettingsOptionRow {
    id: settingsMenuOption

    property bool runsOnTinyScreen: KDTheme.runsOnTinyScreen()

    label: qsTr("Show on Startup")
    settingsKey: "displayLibraryUIShowOnStartup"
    notification: "defaultDisplaySettingsChanged"

    function defaultSetting() {
        return runsOnTinyScreen ? 0 : 2
    }

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Hide")
        segment1Title: qsTr("Show")
        segment2Title: qsTr("Remember")
    }
}
