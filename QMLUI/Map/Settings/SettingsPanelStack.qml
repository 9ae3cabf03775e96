import QtQuick 2.10
import "SettingsSections.js" as Sections

// The eight settings panels of a host, stacked in one area, each filling
// it and shown while the host's selectedButton holds its section number.
// All are made with the stack and kept, so a switch only changes which one
// is visible and each keeps its place. The host holds its selectedButton
// here. A panel that asks to close leaves no section chosen, unless
// another one was chosen while it slid out. The panels read
// navLayoutWidth, which this stack leaves to the host's scope.
Item {
    id: settingsPanelStack

    property int selectedButton: 0
    property real pixelScaleFactor: 1
    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: false
    property bool displayBackButton: true
    property bool autoLayoutEnabled: true
    property bool wideLayoutMode: true
    // Where the General panel puts its pickers and their shade.
    property var reparentingTarget: undefined

    readonly property alias general: settingsPanelGeneral_
    readonly property alias integration: _settingsPanelIntegration

    // A name not in the table chooses none.
    function selectSection(name) {
        selectedButton = Sections.numberOf(name)
    }

    function leaveSection(number) {
        if (selectedButton === number)
            selectedButton = 0
    }

    function reloadSettings() {
        _settingsPanelIntegration.reloadSettings()
    }

    SettingsPanelGeneral {
        id: settingsPanelGeneral_
        objectName: "settingsPanelGeneral_"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("GENERAL")
        visible: selectedButton === Sections.numberOf("GENERAL")
        reparentingTarget: settingsPanelStack.reparentingTarget
        onHideBackstage: leaveSection(Sections.numberOf("GENERAL"))
    }

    SettingsPanelTasklist {
        objectName: "settingsPanelTasklist_"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("TASKLIST")
        visible: selectedButton === Sections.numberOf("TASKLIST")
        onHideBackstage: leaveSection(Sections.numberOf("TASKLIST"))
    }

    SettingsPanelLibrary {
        objectName: "settingsPanelLibrary_"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("LIBRARY")
        visible: selectedButton === Sections.numberOf("LIBRARY")
        onHideBackstage: leaveSection(Sections.numberOf("LIBRARY"))
    }

    SettingsPanelIntegration {
        id: _settingsPanelIntegration
        objectName: "_settingsPanelIntegration"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("INTEGRATION")
        visible: selectedButton === Sections.numberOf("INTEGRATION")
        onHideBackstage: leaveSection(Sections.numberOf("INTEGRATION"))
    }

    SettingsPanelReview {
        objectName: "settingsPanelReview_"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("REVIEW")
        visible: selectedButton === Sections.numberOf("REVIEW")
        onHideBackstage: leaveSection(Sections.numberOf("REVIEW"))
    }

    SettingsPanelStorage {
        objectName: "settingsPanelStorage_"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("STORAGE")
        visible: selectedButton === Sections.numberOf("STORAGE")
        onHideBackstage: leaveSection(Sections.numberOf("STORAGE"))
    }

    SettingsPanelNetwork {
        objectName: "settingsPanelNetwork_"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("NETWORK")
        visible: selectedButton === Sections.numberOf("NETWORK")
        onHideBackstage: leaveSection(Sections.numberOf("NETWORK"))
    }

    SettingsPanelSecurity {
        objectName: "settingsPanelSecurity_"
        anchors.fill: parent
        pixelScaleFactor: settingsPanelStack.pixelScaleFactor
        backButtonBackgroundColor: settingsPanelStack.backButtonBackgroundColor
        backButtonDarkTheme: settingsPanelStack.backButtonDarkTheme
        displayBackButton: settingsPanelStack.displayBackButton
        autoLayoutEnabled: settingsPanelStack.autoLayoutEnabled
        wideLayoutMode: settingsPanelStack.wideLayoutMode
        backButtonLabel: Sections.labelOf("SECURITY")
        visible: selectedButton === Sections.numberOf("SECURITY")
        onHideBackstage: leaveSection(Sections.numberOf("SECURITY"))
    }
}
