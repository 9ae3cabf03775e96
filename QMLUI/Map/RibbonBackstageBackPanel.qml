import QtQuick 2.10

// A panel of a backstage section menu under its own back button, sliding
// like the menu that holds it.
RibbonBackstageSlidingMenu {
    id: ribbonBackstageBackPanel

    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: true
    property string backButtonLabel: qsTr("BACK")
    // A panel shown on its own, outside a menu, hides its back button.
    property bool showsBackButton: true

    Rectangle {
        anchors.fill: parent
        color: "#ededed"
    }

    RibbonBarBackstageButton {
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
}
