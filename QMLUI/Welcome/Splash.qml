import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The start-up splash: the product label, the maker's mark and the progress
// message that the start-up writes into displayMessage at each stage. It has
// no behaviour of its own; the view sizes it.
Rectangle {
    id: splashFrame
    objectName: "splashFrame"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string imagePath: ""
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor: "orange"
    property string productLabel: "Tollibar"
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle

    color: "white"
    border.width: 1
    border.color: "white"
    focus: true

    Rectangle {
        objectName: "splashPanel"
        anchors.fill: parent
        anchors.margins: 1
        color: splashFrame.baseColor

        Image {
            id: startupProductLogo
            objectName: "startupProductLogo"
            anchors.left: parent.left
            anchors.leftMargin: 8 * splashFrame.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 8 * splashFrame.pixelScaleFactor
            width: 22 * splashFrame.pixelScaleFactor
            height: 22 * splashFrame.pixelScaleFactor
            source: "qrc:/welcome/QMLUI/Welcome/pics/KDStartupCheck22px" + splashFrame.hidpi + ".png"
        }

        Text {
            id: startupCompanyLabel
            objectName: "startupCompanyLabel"
            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * splashFrame.pixelScaleFactor
            anchors.top: startupProductLogo.top
            anchors.bottom: startupProductLogo.bottom
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: splashFrame.startupCompanyFont
            text: "kandrovell"
            renderType: splashFrame.globalFontRenderType
        }

        Text {
            id: startupProductLabel
            objectName: "startupProductLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: splashFrame.productLabelFont
            text: splashFrame.productLabel
            renderType: splashFrame.globalFontRenderType
        }

        // Its margins stay 12 pixels at every scale.
        Text {
            id: startupInfoLabel
            objectName: "startupInfoLabel"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            color: "white"
            font: splashFrame.startupInfoFont
            text: splashFrame.displayMessage
            renderType: splashFrame.globalFontRenderType
        }
    }
}
