import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "Container"
import "PrintAndExport"

// The backstage's Print section: a column with "To Printer" and, beside it
// in the wide layout or over it in the narrow one, the print panel.
RibbonBackstageSlidingMenu {
    id: ribbonBackstagePrintMenuItem
    objectName: "ribbonBackstagePrintMenuItem"

    property string backButtonLabel: qsTr("BACK")
    // 0 none, 1 "To Printer".
    property int selectedButton: 0
    // The print panel slides by this one, read by name from its scope.
    property int navLayoutWidth: Math.floor(188 * pixelScaleFactor)
    property int detailsLayoutWidth: Math.floor(320 * pixelScaleFactor)
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: KDTheme.uiSettingsBackgroundSecondLevelColor(wideLayoutMode)

    slideDistance: navLayoutWidth

    ContainerShared { id: shared }

    RibbonBackstageColumn {
        id: ribbonBackstageButtonBar
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: navLayoutWidth
        color: basicBackgroundColor
        pixelScaleFactor: ribbonBackstagePrintMenuItem.pixelScaleFactor
        backButtonLabel: ribbonBackstagePrintMenuItem.backButtonLabel
        backButtonColor: backButtonBackgroundColor
        wideLayoutMode: ribbonBackstagePrintMenuItem.wideLayoutMode
        onBackTriggered: ribbonBackstagePrintMenuItem.leave()

        RibbonBarBackstageButton {
            objectName: "printMenuTitleButton"
            width: parent.width
            pixelScaleFactor: ribbonBackstagePrintMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            titleButton: true
            text: qsTr("Print and Export")
            onTriggered: shared.trace("RIBBON BUTTON for FILE TRIGGERED")
        }

        RibbonBarBackstageButton {
            objectName: "printMenuToPrinterButton"
            width: parent.width
            pixelScaleFactor: ribbonBackstagePrintMenuItem.pixelScaleFactor
            basicBlueColor: basicBackgroundColor
            text: qsTr("To Printer")
            isSelected: selectedButton === 1
            onTriggered: selectedButton = 1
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

        PrintPanelToPrinter {
            id: printPanelToPrinter
            anchors.fill: parent
            pixelScaleFactor: ribbonBackstagePrintMenuItem.pixelScaleFactor
            backButtonBackgroundColor: ribbonBackstagePrintMenuItem.backButtonBackgroundColor
            backButtonDarkTheme: backButtonForOptionsDarkTheme
            backButtonLabel: qsTr("To Printer")
            wideLayoutMode: ribbonBackstagePrintMenuItem.wideLayoutMode
            visible: selectedButton === 1
            onHideBackstage: selectedButton = 0
        }
    }
}
