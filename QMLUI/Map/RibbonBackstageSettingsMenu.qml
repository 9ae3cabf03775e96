import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Container"
import "Settings"
import "Settings/SettingsSections.js" as Sections

// The backstage's settings page: the column of section buttons under its
// back button and the details area with the eight settings panels, beside
// the column in the wide layout; in the narrow one over it, and only while
// a section is chosen, so the page is a list and one panel in turn. The
// panels slide by this page's navLayoutWidth. Narrow, a page or panel
// hidden while shown slides out and then asks to be left, so the
// backstage reopens on its list; wide, the chosen section stays.
RibbonBackstageSlidingMenu {
    id: ribbonBackstageSettingsMenuItem
    objectName: "ribbonBackstageSettingsMenuItem"

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string backButtonLabel: qsTr("BACK")
    // The section shown, 0 for none.
    property alias selectedButton: settingsPanelStack_.selectedButton
    property int navLayoutWidth: Math.floor(188 * pixelScaleFactor)
    property int detailsLayoutWidth: Math.floor(320 * pixelScaleFactor)
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: KDTheme.uiSettingsBackgroundSecondLevelColor(wideLayoutMode)
    property alias panels: settingsPanelStack_
    property alias panelGeneral: settingsPanelStack_.general

    slideDistance: navLayoutWidth

    function preselectSection(section) {
        settingsPanelStack_.selectSection(section)
    }

    function reloadSettingsForCalendar() {
        settingsPanelStack_.reloadSettings()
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
            objectName: "settingsMenuTitleButton"
            width: parent.width
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            titleButton: true
            text: qsTr("Settings")
            onTriggered: shared.trace("RIBBON BUTTON for FILE TRIGGERED")
        }

        // One button a section, named after its panel: settingsMenuGeneralButton ...
        Repeater {
            model: Sections.buttonOrder

            RibbonBarBackstageButton {
                readonly property int section: Sections.numberOf(modelData)
                objectName: "settingsMenu" + Sections.sectionNamed(modelData).panel.replace("SettingsPanel", "") + "Button"
                width: parent.width
                pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
                basicBlueColor: basicBackgroundColor
                text: Sections.labelOf(modelData)
                isSelected: selectedButton === section
                // A press whose feedback ends after the page was left
                // chooses nothing, so the page comes back on its list.
                onTriggered: {
                    if (ribbonBackstageSettingsMenuItem.visible)
                        selectedButton = section
                }
            }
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
        visible: wideLayoutMode || selectedButton > 0

        SettingsPanelStack {
            id: settingsPanelStack_
            objectName: "settingsPanelStack_"
            anchors.fill: parent
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            backButtonBackgroundColor: ribbonBackstageSettingsMenuItem.backButtonBackgroundColor
            backButtonDarkTheme: backButtonForOptionsDarkTheme
            wideLayoutMode: ribbonBackstageSettingsMenuItem.wideLayoutMode
            reparentingTarget: ribbonBackstageSettingsMenuItem
        }
    }
}
