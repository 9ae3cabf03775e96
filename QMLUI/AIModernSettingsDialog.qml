import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Map/Settings"

// The settings window's document: the eight settings panels stacked in its
// content area, the one of the section the window class names shown. It
// has no list of sections of its own; the panels show no back button and
// lay themselves out in their wide look, so none of them ever slides or
// asks to close here. No navLayoutWidth: the panels never collapse.
Rectangle {
    id: ribbonBackstageSettingsMenuItem
    objectName: "ribbonBackstageSettingsMenuItem"

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    // The section shown, 0 for none.
    property alias selectedButton: settingsPanelStack_.selectedButton
    property bool autoLayoutEnabled: false
    property bool wideLayoutMode: true
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: kdPlatformOS === "osx" ? "white" : "#4394fd"
    property alias panels: settingsPanelStack_

    color: "#ECECEC"

    function preselectSection(section) {
        DocumentTrace.write("preselectSection " + section)
        settingsPanelStack_.selectSection(section)
    }

    function reloadSettingsForCalendar() {
        settingsPanelStack_.reloadSettings()
    }

    Item {
        id: contentArea_
        objectName: "contentArea_"
        anchors.fill: parent
        anchors.margins: 12 * pixelScaleFactor

        SettingsPanelStack {
            id: settingsPanelStack_
            objectName: "settingsPanelStack_"
            anchors.fill: parent
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            backButtonBackgroundColor: ribbonBackstageSettingsMenuItem.backButtonBackgroundColor
            backButtonDarkTheme: backButtonForOptionsDarkTheme
            displayBackButton: false
            autoLayoutEnabled: ribbonBackstageSettingsMenuItem.autoLayoutEnabled
            wideLayoutMode: ribbonBackstageSettingsMenuItem.wideLayoutMode
        }
    }
}
