import QtQuick 2.10

// The X of the rating panel's close button: both diagonals of its own
// rectangle, corner to corner, in one colour and one pixel wide at every
// scale. It sizes itself as the shared star does until its user sets a
// size.
Canvas {
    property real pixelScaleFactor: 1.0
    property color color: "green"
    property color strokeColor_: color
    // Set as the fill style; nothing is filled.
    property color fillColor_: color
    // Without a width the diagonals are not stroked.
    property int strokeWidth_: 1

    height: (kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 7 : 10) * pixelScaleFactor
    width: 2 * height

    onPaint: {
        var ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        ctx.lineWidth = 1
        ctx.strokeStyle = strokeColor_
        ctx.fillStyle = fillColor_
        strokeLine(ctx, 0, 0, width, height)
        strokeLine(ctx, width, 0, 0, height)
    }

    function strokeLine(ctx, fromX, fromY, toX, toY) {
        ctx.beginPath()
        ctx.moveTo(fromX, fromY)
        ctx.lineTo(toX, toY)
        ctx.closePath()
        if (strokeWidth_ > 0)
            ctx.stroke()
    }

    onColorChanged: requestPaint()
    onStrokeColor_Changed: requestPaint()
    onFillColor_Changed: requestPaint()
    Component.onCompleted: requestPaint()
}
