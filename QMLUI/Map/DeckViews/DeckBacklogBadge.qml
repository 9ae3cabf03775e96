import QtQuick 2.10

// A green pill on the cloud button's right edge counting what waits to
// go up or come down; it grows with the number.
Rectangle {
    // The deck whose scale and fonts the pill takes, and the button whose
    // picture it sits beside.
    property Item deck: null
    property Item button: null

    property alias count: backlogLabel.text
    property alias labelName: backlogLabel.objectName
    anchors.left: button.image.right
    anchors.leftMargin: Math.floor(width / 2) - 6 * deck.pixelScaleFactor - Math.floor(backlogLabel.implicitWidth / 2)
    height: 11 * deck.pixelScaleFactor
    width: backlogLabel.implicitWidth + 6 * deck.pixelScaleFactor
    radius: height
    color: "green"

    Text {
        id: backlogLabel
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font: deck.cloudSyncStatusFont
        color: "white"
        renderType: deck.globalFontRenderType
    }
}
