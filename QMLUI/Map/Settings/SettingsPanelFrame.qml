import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import ".."

// The frame of every settings panel: its back button at the top and, below
// it, a scrolling column that holds the panel's rows, which are the
// panel's own children. The column hands the panel's scale to each row;
// a row takes the column's width itself. In the backstage the panel slides
// like the menu holding it, by the navLayoutWidth of the document that
// makes it; it jumps in at its first showing. In the wide layout it stands
// 32 × scale from both sides and its back button is a strip of colour; the
// settings window lays it out itself (autoLayoutEnabled false). A panel's
// first step at a change of visible goes into onAboutToLayOut.
RibbonBackstageSlidingMenu {
    id: settingsMenuGeneral
    objectName: "settingsMenuGeneral"

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool displayBackButton: true
    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: true
    property string backButtonLabel: qsTr("BACK")
    property color basicBackgroundColor: "#4394fd"

    default property alias rows: settingsMenuScrollview.rows

    slideDistance: typeof navLayoutWidth === "undefined" ? Math.floor(188 * pixelScaleFactor) : navLayoutWidth
    wideSideMargin: 32 * pixelScaleFactor
    slidesInFirstTime: false

    onPixelScaleFactorChanged: handOutScale()

    // The rows' metrics follow their scale; a row made later gets it too.
    function handOutScale() {
        var rows = settingsMenuScrollview.column.children
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].pixelScaleFactor !== undefined)
                rows[i].pixelScaleFactor = pixelScaleFactor
        }
    }

    Rectangle {
        id: settingsMenuGeneralActionArea
        objectName: "settingsMenuGeneralActionArea"
        anchors.fill: parent
        color: settingsMenuGeneral.wideLayoutMode ? "transparent" : "#f0f0f0"

        RibbonBarBackstageButton {
            id: ribbonBackstageBackButton
            objectName: "ribbonBackstageBackButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
            darkTheme: settingsMenuGeneral.backButtonDarkTheme
            basicBlueColor: settingsMenuGeneral.backButtonBackgroundColor
            visible: settingsMenuGeneral.displayBackButton
            wideLayoutMode: settingsMenuGeneral.wideLayoutMode
            backButton: true
            text: settingsMenuGeneral.backButtonLabel
            onTriggered: settingsMenuGeneral.leave()
        }

        RibbonBackstageOptionsColumn {
            id: settingsMenuScrollview
            anchors.top: settingsMenuGeneral.displayBackButton ? ribbonBackstageBackButton.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onRowsAddedOrRemoved: settingsMenuGeneral.handOutScale()
        }
    }
}
