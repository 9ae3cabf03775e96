import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "Information"

// The backstage's information section: the about panel, the rating prompt
// and the maker's documentation, support and privacy pages.
RibbonBackstageSlidingMenu {
    id: ribbonBackstageInfoMenuItem
    objectName: "ribbonBackstageInfoMenuItem"

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string backButtonLabel: qsTr("BACK")
    // 1 while the about panel is chosen.
    property int selectedButton: 0
    // The about panel slides by this one, read by name from its scope.
    property int navLayoutWidth: Math.floor(188 * pixelScaleFactor)
    property int detailsLayoutWidth: Math.floor(320 * pixelScaleFactor)
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: KDTheme.uiSettingsBackgroundSecondLevelColor(wideLayoutMode)

    slideDistance: navLayoutWidth

    // The backstage goes back to its list before the browser opens.
    function openPage(path) {
        hideBackstage()
        var address = kdGlobalsHandler.webPageAddress(path)
        if (address !== "")
            Qt.openUrlExternally(address)
    }

    RibbonBackstageColumn {
        id: ribbonBackstageButtonBar
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: navLayoutWidth
        color: basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        backButtonLabel: ribbonBackstageInfoMenuItem.backButtonLabel
        backButtonColor: backButtonBackgroundColor
        wideLayoutMode: ribbonBackstageInfoMenuItem.wideLayoutMode
        onBackTriggered: ribbonBackstageInfoMenuItem.leave()

        RibbonBarBackstageButton {
            width: parent.width
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            objectName: "infoMenuAboutTitle"
            titleButton: true
            text: qsTr("About")
        }
        RibbonBarBackstageButton {
            width: parent.width
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            objectName: "infoMenuAboutThisAppButton"
            text: qsTr("About this App")
            isSelected: selectedButton === 1
            onTriggered: selectedButton = 1
        }
        RibbonBarBackstageButton {
            width: parent.width
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            objectName: "infoMenuRateButton"
            text: qsTr("Rate this App")
            onTriggered: QtHandler.rateCurrentVersion(5)
        }
        Item {
            width: parent.width
            height: 32 * pixelScaleFactor
        }
        RibbonBarBackstageButton {
            width: parent.width
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            objectName: "infoMenuLinksTitle"
            titleButton: true
            text: qsTr("External Links")
        }
        RibbonBarBackstageButton {
            width: parent.width
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            objectName: "infoMenuDocumentationButton"
            text: qsTr("Documentation")
            onTriggered: openPage(qsTr("/"))
        }
        RibbonBarBackstageButton {
            width: parent.width
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            objectName: "infoMenuSupportButton"
            text: qsTr("Support")
            onTriggered: openPage(qsTr("/support.php"))
        }
        RibbonBarBackstageButton {
            width: parent.width
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            objectName: "infoMenuPrivacyButton"
            text: qsTr("Privacy")
            onTriggered: openPage(qsTr("/privacy.php"))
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
        visible: selectedButton > 0

        InfoPanelAbout {
            id: infoPanelAbout
            anchors.fill: parent
            pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
            wideLayoutMode: ribbonBackstageInfoMenuItem.wideLayoutMode
            backButtonBackgroundColor: ribbonBackstageInfoMenuItem.backButtonBackgroundColor
            backButtonDarkTheme: backButtonForOptionsDarkTheme
            backButtonLabel: qsTr("About this App")
            visible: selectedButton === 1
            onHideBackstage: selectedButton = 0
        }
    }
}
