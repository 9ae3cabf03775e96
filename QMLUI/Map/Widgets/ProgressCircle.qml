import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A thin round outline with a pie slice that grows clockwise from twelve
// o'clock with the completion percentage.
Rectangle {
    property real pixelScaleFactor: 1.0
    property int percentValue: 0
    property color outlineColor: "white"
    property color fillColor: "white"
    property int inset: 3 * pixelScaleFactor

    height: 24 * pixelScaleFactor
    width: height
    radius: height / 2
    border.width: 1
    border.color: outlineColor
    color: "transparent"

    // Only a new percentage repaints: the colours and the inset take effect
    // with the next one.
    onPercentValueChanged: progressIcon_.requestPaint()

    Canvas {
        id: progressIcon_
        objectName: "progressIcon_"
        anchors.fill: parent

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var cx = width / 2
            var cy = height / 2
            var start = -Math.PI / 2
            ctx.beginPath()
            ctx.fillStyle = fillColor
            ctx.moveTo(cx, cy)
            ctx.arc(cx, cy, width / 2 - inset, start, start + percentValue * 2 * Math.PI / 100, false)
            ctx.lineTo(cx, cy)
            ctx.fill()
        }

        Component.onCompleted: requestPaint()
    }
}
