import QtQuick 2.10

// The start-up splash: the product label and the progress text the
// start-up sequence writes into displayMessage.
Rectangle {
    id: splash
    objectName: "splash"

    property real pixelScaleFactor: 1
    property color baseColor: "#3e84d4"
    property string productLabel
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property string displayMessage
    readonly property string activeLanguage: kdGlobalsHandler ? kdGlobalsHandler.activeLanguage() : ""

    color: baseColor

    Text {
        id: productLabelText
        objectName: "productLabel_"
        anchors.left: parent.left
        anchors.leftMargin: 24 * splash.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -12 * splash.pixelScaleFactor
        text: splash.productLabel
        font: splash.productLabelFont
        color: "white"
    }

    Text {
        anchors.left: productLabelText.left
        anchors.top: productLabelText.bottom
        text: "kandrovell"
        font: splash.startupCompanyFont
        color: "white"
    }

    Text {
        objectName: "displayMessage_"
        anchors.left: productLabelText.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * splash.pixelScaleFactor
        text: splash.displayMessage
        font: splash.startupInfoFont
        color: "white"
    }
}
