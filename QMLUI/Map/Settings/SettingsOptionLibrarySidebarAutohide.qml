import QtQuick 2.10
import ".."

// Whether the library hides after a choice in it, read at the next one.
// A narrow phone shows Auto Hide while nothing is stored, though the
// reader takes 0 then; only the phones ask the controller the width.
SettingsOptionRow {
    id: settingsMenuOption

    label: qsTr("Hide on Select")
    settingsKey: "displayLibraryUIAutohideSelection"
    notification: "defaultDisplaySettingsChanged"

    function defaultSetting() {
        if (kdPlatformOS !== "ios" && kdPlatformOS !== "android")
            return 0
        return QtHandler && !QtHandler.isWideDevice() ? 1 : 0
    }

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        objectName: "_inlinePicker"
        segment0Title: qsTr("Manual Hide")
        segment1Title: qsTr("Auto Hide")
    }
}
