import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Container"
import "Settings"

// The backstage's settings section: its column with the back button, and
// the settings panel chosen by name, beside the column in the wide layout
// and over it in the narrow one.
//
// Not built yet: the section buttons and panels but General; another
// chosen section is only named at the column's top, and the calendar
// reload only writes its trace.
RibbonBackstageSlidingMenu {
    id: ribbonBackstageSettingsMenuItem
    objectName: "ribbonBackstageSettingsMenuItem"

    property string backButtonLabel: qsTr("BACK")
    property int navLayoutWidth: Math.floor(188 * pixelScaleFactor)
    property int detailsLayoutWidth: Math.floor(320 * pixelScaleFactor)
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: KDTheme.uiSettingsBackgroundSecondLevelColor(wideLayoutMode)
    // The panel shown; empty for none.
    property string selectedSection: ""
    property alias panelGeneral: settingsPanelGeneral_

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
        RibbonBarBackstageButton {
            objectName: "settingsMenuGeneralButton"
            width: parent.width
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            text: qsTr("General")
            isSelected: selectedSection === "GENERAL"
            onTriggered: selectedSection = "GENERAL"
        }
    }

    Rectangle {
        id: ribbonBackstageActionArea
        objectName: "ribbonBackstageActionArea"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: wideLayoutMode ? ribbonBackstageButtonBar.right : parent.left
        color: "transparent"
        visible: wideLayoutMode || selectedSection !== ""

        SettingsPanelGeneral {
            id: settingsPanelGeneral_
            anchors.fill: parent
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            backButtonBackgroundColor: ribbonBackstageSettingsMenuItem.backButtonBackgroundColor
            backButtonDarkTheme: backButtonForOptionsDarkTheme
            backButtonLabel: qsTr("General")
            wideLayoutMode: ribbonBackstageSettingsMenuItem.wideLayoutMode
            visible: selectedSection === "GENERAL"
            reparentingTarget: ribbonBackstageSettingsMenuItem
            onHideBackstage: selectedSection = ""
        }
    }
}
