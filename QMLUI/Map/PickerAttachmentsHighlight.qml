import QtQuick 2.10

// The attachment list's current tile: a translucent grey face, and a blue
// band along the bottom behind the tile's type code.
Item {
    property real pixelScaleFactor: 1.0

    Rectangle {
        objectName: "attachmentHighlightFace_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1 * pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * pixelScaleFactor
        color: "#42cbcbcb"
        smooth: true
    }
    Rectangle {
        objectName: "attachmentHighlightBand_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 14 * pixelScaleFactor
        color: "#3875d7"
        smooth: true
    }
}
