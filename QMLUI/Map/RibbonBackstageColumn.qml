import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0

// The navigation column of the File backstage and of its section menus: a
// back button fixed at the top and, below it, the entries, which scroll
// when the window is too short for them. The entries are the column's
// children.
Rectangle {
    id: ribbonBackstageButtonBar
    objectName: "ribbonBackstageButtonBar"

    default property alias entries: ribbonBackstageButtonColumn.data
    property real pixelScaleFactor: 1.0
    property string backButtonLabel: ""
    property color backButtonColor: color
    property bool wideLayoutMode: false
    property bool showBackButtonIcon: true
    property bool backButtonLine: false
    readonly property bool scrollBarShown: !KDTheme.uiFeatureTouchOptimized()
    readonly property real backButtonHeight: ribbonBackstageBackButton.height

    signal backTriggered()

    RibbonBarBackstageButton {
        id: ribbonBackstageBackButton
        objectName: "ribbonBackstageBackButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        pixelScaleFactor: ribbonBackstageButtonBar.pixelScaleFactor
        backButton: true
        showBackButtonIcon: ribbonBackstageButtonBar.showBackButtonIcon
        wideLayoutMode: ribbonBackstageButtonBar.wideLayoutMode
        text: ribbonBackstageButtonBar.backButtonLabel
        basicBlueColor: ribbonBackstageButtonBar.backButtonColor
        onTriggered: ribbonBackstageButtonBar.backTriggered()

        Rectangle {
            objectName: "ribbonBackstageBackButtonLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#919191"
            visible: ribbonBackstageButtonBar.backButtonLine
        }
    }

    Flickable {
        id: ribbonBackstageMenuScrollview
        objectName: "ribbonBackstageMenuScrollview"
        anchors.top: ribbonBackstageBackButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        focus: true
        clip: true
        pixelAligned: true
        contentWidth: width
        contentHeight: ribbonBackstageButtonColumn.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ribbonBackstageButtonBar.scrollBarShown ? verticalScrollbar_ : null

        Column {
            id: ribbonBackstageButtonColumn
            objectName: "ribbonBackstageButtonColumn"
            width: ribbonBackstageMenuScrollview.width
            height: implicitHeight
        }
    }

    // Over the entries, whose buttons keep the wheel from the list.
    WheelStepArea {
        target: ribbonBackstageMenuScrollview
        lineHeight: 20 * ribbonBackstageButtonBar.pixelScaleFactor
    }

    ScrollBar {
        id: verticalScrollbar_
        objectName: "verticalScrollbar_"
        anchors.top: ribbonBackstageMenuScrollview.top
        anchors.right: ribbonBackstageMenuScrollview.right
        anchors.bottom: ribbonBackstageMenuScrollview.bottom
        enabled: ribbonBackstageButtonBar.scrollBarShown
        visible: ribbonBackstageButtonBar.scrollBarShown
        interactive: ribbonBackstageButtonBar.scrollBarShown
    }
}
