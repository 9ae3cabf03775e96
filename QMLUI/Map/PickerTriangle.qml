import QtQuick 2.10

// The small triangle that joins an open in-place picker to the button that
// opened it. Its owner repaints it when it shows.
Canvas {
    id: pickerTriangle

    property int direction: 0
    property real pixelScaleFactor: 1
    property color strokeColor: "white"
    property color fillColor: "white"

    height: (kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 7 : 10) * pixelScaleFactor
    width: 2 * height

    onStrokeColorChanged: requestPaint()
    onFillColorChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = strokeColor
        ctx.fillStyle = fillColor
        ctx.beginPath()
        ctx.moveTo(0, height)
        ctx.lineTo(width / 2, 0)
        ctx.lineTo(width, height)
        ctx.closePath()
        ctx.fill()
        ctx.stroke()
    }
}
