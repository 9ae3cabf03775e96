import QtQuick 2.10

// The ground of the side bars' navigation bars: a filled rectangle whose
// top-left corner may be rounded, with an optional border, painted on a
// canvas.
Item {
    id: overlayBackground

    property color color: "white"
    property int _topLeftRadius: 0
    property int borderWidth: 1
    property color borderColor: "white"
    property bool _stroke: true
    property bool _fill: true
    property real pixelScaleFactor: 1.0

    onColorChanged: overlayBackgroundCanvas.requestPaint()
    onVisibleChanged: overlayBackgroundCanvas.requestPaint()
    on_TopLeftRadiusChanged: overlayBackgroundCanvas.requestPaint()
    onBorderColorChanged: overlayBackgroundCanvas.requestPaint()
    onBorderWidthChanged: overlayBackgroundCanvas.requestPaint()

    // The canvas takes CSS colour texts; a colour's own text puts the alpha
    // first, which CSS does not read.
    function cssColor(c) {
        return "rgba(" + Math.round(c.r * 255) + "," + Math.round(c.g * 255) + "," + Math.round(c.b * 255)
                + "," + c.a + ")"
    }

    Canvas {
        id: overlayBackgroundCanvas
        objectName: "overlayBackgroundCanvas"
        anchors.fill: parent

        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (width <= 0 || height <= 0)
                return
            var r = Math.min(overlayBackground._topLeftRadius, width, height)
            ctx.beginPath()
            ctx.moveTo(r, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width, height)
            ctx.lineTo(0, height)
            ctx.lineTo(0, r)
            if (r > 0)
                ctx.arcTo(0, 0, r, 0, r)
            ctx.closePath()
            if (overlayBackground._fill) {
                ctx.fillStyle = overlayBackground.cssColor(overlayBackground.color)
                ctx.fill()
            }
            if (overlayBackground._stroke && overlayBackground.borderWidth > 0) {
                ctx.lineWidth = overlayBackground.borderWidth
                ctx.strokeStyle = overlayBackground.cssColor(overlayBackground.borderColor)
                ctx.stroke()
            }
        }
    }
}
