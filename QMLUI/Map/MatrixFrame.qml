import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0

// One quadrant of the Eisenhower matrix: the dashboard panel's frame with a
// header that only names the quadrant and a content area that scrolls
// vertically over the nodes the scene controller places in it.
ListPanelFrame {
    id: dashboardFrame_

    Rectangle {
        id: dashboardHeader_
        objectName: "dashboardHeader_"

        property bool displayActions: false
        property bool displayTouchActions: dashboardFrame_.displayTouchInterface

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor
        height: (dashboardFrame_.runsOnTinyScreen ? 24 : 32) * dashboardFrame_.pixelScaleFactor
        color: "#a0343434"

        Text {
            objectName: "matrixHeaderLabel_"
            anchors.centerIn: parent
            color: dashboardFrame_.labelColor
            font: dashboardFrame_.runsOnTinyScreen ? dashboardFrame_.actionLabelFont : dashboardFrame_.navLabelFont
            renderType: KDTheme.uiFeatureRenderStyle
            textFormat: Text.PlainText
            text: dashboardFrame_.sublabel
        }
    }

    Flickable {
        id: dashboardContentFlickable_
        objectName: "dashboardContentFlickable_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dashboardHeader_.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor
        contentWidth: width
        contentHeight: matrixContent_.height
        flickableDirection: Flickable.VerticalFlick
        clip: true
        pixelAligned: true
        ScrollBar.vertical: flickableVerticalScrollbar_.enabled ? flickableVerticalScrollbar_ : null

        // A touch layout flicks without a bar.
        ScrollBar {
            id: flickableVerticalScrollbar_
            objectName: "flickableVerticalScrollbar_"
            parent: dashboardContentFlickable_
            enabled: !KDTheme.uiFeatureTouchOptimized()
            visible: enabled
            interactive: enabled
        }

        Item {
            id: matrixContent_
            objectName: "matrixContent_"

            property alias panelUID: dashboardFrame_.uid
            property alias panel: dashboardFrame_

            width: dashboardContentFlickable_.width

            // Below every node placed later. It reaches at least to the
            // quadrant's bottom, so a click under the last node selects the
            // quadrant too.
            MouseArea {
                objectName: "matrixSelectionArea_"
                width: parent.width
                height: Math.max(parent.height, dashboardContentFlickable_.height)
                onClicked: QtHandler.selectPanel(dashboardFrame_.uid, dashboardFrame_.loadflag)
            }
        }
    }
}
