import QtQuick 2.10

// A bookmark ribbon, filled in the flag colour. It repaints only on the
// events below, so a new colour shows at the next hover, click or flag change.
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property bool isFlagged: false
    property bool isHovering: false
    property color cellBorderNormalFlagged: "#B32F34"
    property color cellBorderNormalUnflagged: "#C7C7CC"
    property color cellBorderHover: "#4d9adf"

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    onIsFlaggedChanged: cellFrame.requestPaint()

    Canvas {
        id: cellFrame
        objectName: "cellFrame"
        anchors.fill: parent

        onPaint: {
            var ctx = getContext("2d")
            var stateColor = container.isFlagged ? container.cellBorderNormalFlagged
                                                 : container.cellBorderNormalUnflagged
            var k = Math.floor(width / 2)
            ctx.lineWidth = 1
            ctx.strokeStyle = container.isHovering ? container.cellBorderHover : stateColor
            ctx.fillStyle = stateColor
            ctx.clearRect(0, 0, width, height)
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(0, height)
            ctx.lineTo(k, height - k)
            ctx.lineTo(width, height)
            ctx.lineTo(width, 0)
            ctx.lineTo(0, 0)
            ctx.fill()
            ctx.stroke()
        }

        Component.onCompleted: requestPaint()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            container.isHovering = true
            cellFrame.requestPaint()
        }
        onExited: {
            container.isHovering = false
            cellFrame.requestPaint()
        }
        onClicked: {
            container.isHovering = false
            cellFrame.requestPaint()
            container.clicked()
        }
    }
}
