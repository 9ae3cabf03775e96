import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A solid five-pointed star in one colour.
Canvas {
    property real pixelScaleFactor: 1.0
    property color color: "green"
    property color fillColor_: color
    property color strokeColor_: color
    property int strokeWidth_: 0

    height: (kdPlatformOS === "windows" || kdPlatformOS === "osx" ? 7 : 10) * pixelScaleFactor
    width: 2 * height

    onPaint: {
        var ctx = getContext("2d")
        var w = width
        var h = height
        ctx.lineWidth = 1
        ctx.strokeStyle = strokeColor_
        ctx.fillStyle = fillColor_
        ctx.clearRect(0, 0, w, h)
        ctx.beginPath()
        ctx.moveTo(w / 2, 0)
        ctx.lineTo(Math.floor(0.825 * w), h)
        ctx.lineTo(0, Math.floor(0.374 * h))
        ctx.lineTo(w, Math.floor(0.374 * h))
        ctx.lineTo(Math.floor(0.175 * w), h)
        ctx.closePath()
        // Non-zero winding also fills the pentagon where the path crosses itself.
        ctx.fill()
        if (strokeWidth_ > 0)
            ctx.stroke()
    }

    onColorChanged: requestPaint()
    onFillColor_Changed: requestPaint()
    onStrokeColor_Changed: requestPaint()
    Component.onCompleted: requestPaint()
}
