import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Container"

// The backstage's settings section: its column with the back button, and
// the settings panel chosen by name.
//
// Not built yet: the settings panels themselves; the chosen panel is only
// named beside the column, and the calendar reload only writes its trace.
RibbonBackstageSlidingMenu {
    id: ribbonBackstageSettingsMenuItem
    objectName: "ribbonBackstageSettingsMenuItem"

    property string backButtonLabel: qsTr("BACK")
    property int navLayoutWidth: Math.floor(188 * pixelScaleFactor)
    property int detailsLayoutWidth: Math.floor(320 * pixelScaleFactor)
    property color backButtonBackgroundColor: basicBackgroundColor
    property color basicBackgroundColor: KDTheme.uiSettingsBackgroundSecondLevelColor(wideLayoutMode)
    // The panel shown; empty for none.
    property string selectedSection: ""

    slideDistance: navLayoutWidth

    function preselectSection(section) {
        var known = ["GENERAL", "TASKLIST", "LIBRARY", "REVIEW", "STORAGE", "NETWORK", "SECURITY", "INTEGRATION"]
        selectedSection = known.indexOf(section) >= 0 ? section : ""
    }

    function reloadSettingsForCalendar() {
        shared.trace("RibbonBackstageSettingsMenu reloadSettingsForCalendar")
    }

    ContainerShared { id: shared }

    RibbonBackstageColumn {
        id: ribbonBackstageButtonBar
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: navLayoutWidth
        color: basicBackgroundColor
        pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
        backButtonLabel: ribbonBackstageSettingsMenuItem.backButtonLabel
        backButtonColor: backButtonBackgroundColor
        wideLayoutMode: ribbonBackstageSettingsMenuItem.wideLayoutMode
        onBackTriggered: ribbonBackstageSettingsMenuItem.leave()

        RibbonBarBackstageButton {
            objectName: "settingsMenuSectionTitle"
            width: parent.width
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            titleButton: true
            text: selectedSection
        }
    }
}
