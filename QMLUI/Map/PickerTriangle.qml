import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The small triangle that joins an open in-place picker to the button that
// opened it, its tip up at the button. Its owner repaints it when it shows.
Canvas {
    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int direction: 0
    property color strokeColor: "white"
    property color fillColor: "white"

    height: (kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 7 : 10) * pixelScaleFactor
    width: 2 * height

    onStrokeColorChanged: requestPaint()
    onFillColorChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.lineWidth = 1
        ctx.strokeStyle = strokeColor
        ctx.fillStyle = fillColor
        ctx.beginPath()
        // An odd width puts the tip on the next whole pixel.
        ctx.moveTo(Math.ceil(width / 2), 0)
        ctx.lineTo(width, height)
        ctx.lineTo(0, height)
        ctx.closePath()
        ctx.fill()
        ctx.stroke()
    }
}
