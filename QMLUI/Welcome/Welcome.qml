import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The welcome panel: the splash's mark, labels and message over a picture of
// the application window. Nothing writes its properties, so it shows its
// defaults; it takes the picture's natural size plus a border.
Rectangle {
    id: splashFrame
    objectName: "welcomeFrame"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string imagePath: ""
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor: "#ececf8"
    property string productLabel: "Tollibar"
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle

    width: startupAppWindowImage.implicitWidth + 96 * pixelScaleFactor
    height: startupAppWindowImage.implicitHeight + 96 * pixelScaleFactor
    color: baseColor

    Item {
        id: introPage
        objectName: "introPage"
        anchors.fill: parent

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

        Image {
            id: startupAppWindowImage
            objectName: "startupAppWindowImage"
            anchors.fill: parent
            anchors.margins: 48 * splashFrame.pixelScaleFactor
            source: "qrc:/QMLUI/Intro/mac/images/screen.png"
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
