import QtQuick 2.10

// A frame filled from the left by a percentage; the value is not clamped.
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property int progress: 0
    property color emptyCellBorder: "#6D7783"
    property color fillColor: "#c0c0c0"

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Rectangle {
        id: cellFilling
        objectName: "cellFilling"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(0, Math.floor(container.width / 100 * container.progress))
        color: container.fillColor
    }

    Rectangle {
        id: cellFrame
        objectName: "cellFrame"
        anchors.fill: parent
        color: "transparent"
        border.width: Math.floor(container.pixelScaleFactor)
        border.color: container.emptyCellBorder
    }

    MouseArea {
        anchors.fill: parent
        onClicked: container.clicked()
    }
}
