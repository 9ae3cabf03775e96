import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The about panel's banner: the product's band with the maker's mark in
// its corner, the product's name in the middle, sized by the band's width,
// and the application and its version at the bottom. Without the scene
// controller the band is white and its texts are empty.
Rectangle {
    id: infoAboutOption
    objectName: "infoAboutOption"

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool propagateMouseEvents: kdPlatformOS === "osx"
    readonly property bool hasController: typeof QtHandler !== "undefined" && QtHandler !== null

    width: parent ? parent.width : 0
    height: 160 * pixelScaleFactor
    color: "transparent"

    MouseArea {
        anchors.fill: parent
        visible: !infoAboutOption.propagateMouseEvents
        hoverEnabled: true
        preventStealing: false
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        objectName: "infoAboutBand"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height
        color: infoAboutOption.hasController ? QtHandler.getAppSignatureColorCode() : "white"

        Image {
            id: startupProductLogo
            objectName: "startupProductLogo"
            x: 8 * infoAboutOption.pixelScaleFactor
            y: 8 * infoAboutOption.pixelScaleFactor
            width: 22 * infoAboutOption.pixelScaleFactor
            height: width
            source: "qrc:/welcome/QMLUI/Welcome/pics/KDStartupCheck22px" + infoAboutOption.hidpi + ".png"
        }

        Text {
            objectName: "startupCompanyLabel"
            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * infoAboutOption.pixelScaleFactor
            anchors.top: startupProductLogo.top
            anchors.bottom: startupProductLogo.bottom
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: KDTheme.lightFont(16 * infoAboutOption.pixelScaleFactor)
            text: "kandrovell"
        }

        Text {
            objectName: "infoAboutAppName"
            // Large while the band is wide, smaller as it narrows.
            property var pixelSize: infoAboutOption.width > 540 * infoAboutOption.pixelScaleFactor
                                    ? 64 * infoAboutOption.pixelScaleFactor
                                    : infoAboutOption.width > 320 * infoAboutOption.pixelScaleFactor
                                      ? 48 * infoAboutOption.pixelScaleFactor : 38 * infoAboutOption.pixelScaleFactor
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: KDTheme.lightFont(pixelSize)
            textFormat: Text.PlainText
            text: infoAboutOption.hasController ? QtHandler.getFullAppName() : ""
        }

        Text {
            objectName: "infoAboutVersion"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 12
            anchors.bottomMargin: 12
            color: "white"
            font: KDTheme.lightFont(16 * infoAboutOption.pixelScaleFactor)
            textFormat: Text.PlainText
            text: infoAboutOption.hasController ? QtHandler.getFullVersionString() : ""
        }
    }
}
