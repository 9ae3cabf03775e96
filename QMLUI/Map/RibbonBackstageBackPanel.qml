import QtQuick 2.10

// A panel of a backstage section menu under its own back button, sliding
// like the menu that holds it; its rows (its children) scroll in a column
// below the button.
RibbonBackstageSlidingMenu {
    id: ribbonBackstageBackPanel

    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: true
    property string backButtonLabel: qsTr("BACK")
    // A panel shown on its own, outside a menu, hides its back button.
    property bool showsBackButton: true
    property color areaColor: "#ededed"

    default property alias rows: settingsMenuScrollview.rows
    readonly property alias optionsColumn: settingsMenuScrollview.column

    Rectangle {
        objectName: "settingsMenuGeneralActionArea"
        anchors.fill: parent
        color: ribbonBackstageBackPanel.areaColor
    }

    RibbonBarBackstageButton {
        id: ribbonBackstagePanelBackButton
        objectName: "ribbonBackstagePanelBackButton"
        visible: ribbonBackstageBackPanel.showsBackButton
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        pixelScaleFactor: ribbonBackstageBackPanel.pixelScaleFactor
        backButton: true
        darkTheme: ribbonBackstageBackPanel.backButtonDarkTheme
        wideLayoutMode: ribbonBackstageBackPanel.wideLayoutMode
        text: ribbonBackstageBackPanel.backButtonLabel
        basicBlueColor: ribbonBackstageBackPanel.backButtonBackgroundColor
        onTriggered: ribbonBackstageBackPanel.leave()
    }

    RibbonBackstageOptionsColumn {
        id: settingsMenuScrollview
        anchors.top: ribbonBackstageBackPanel.showsBackButton ? ribbonBackstagePanelBackButton.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
