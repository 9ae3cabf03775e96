import QtQuick 2.10

// The small triangle that points up at the button whose picker lies open
// under it.
Canvas {
    id: pickerTriangle

    property real pixelScaleFactor: 1.0
    property color strokeColor: "white"
    property color fillColor: "white"

    height: 7 * pixelScaleFactor
    width: 2 * height

    onStrokeColorChanged: requestPaint()
    onFillColorChanged: requestPaint()

    onPaint: {
        var context = getContext("2d")
        context.reset()
        context.beginPath()
        context.moveTo(0, height)
        context.lineTo(width / 2, 0)
        context.lineTo(width, height)
        context.closePath()
        context.fillStyle = fillColor
        context.fill()
        context.strokeStyle = strokeColor
        context.lineWidth = 1
        context.stroke()
    }
}
