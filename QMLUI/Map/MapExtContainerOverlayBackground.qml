import QtQuick 2.10

// The ground of the right side bar's navigation bar: a filled rectangle
// whose top-left corner may be rounded, bordered only up its left edge,
// round that corner and along its top edge. Only a new fill colour and a
// change of visibility repaint it; the other values show at the next paint.
Item {
    id: mapExtContainerOverlayBackground
    objectName: "mapExtContainerOverlayBackground"

    property real pixelScaleFactor: 1
    property color color: "white"
    property color borderColor: "white"
    property int borderWidth: 1
    property bool _fill: true
    property bool _stroke: true
    property int _topLeftRadius: 0

    onColorChanged: mapExtContainerOverlayBackgroundCanvas.requestPaint()
    onVisibleChanged: mapExtContainerOverlayBackgroundCanvas.requestPaint()

    Canvas {
        id: mapExtContainerOverlayBackgroundCanvas
        objectName: "overlayBackgroundCanvas"
        anchors.fill: parent

        property color fillColor: mapExtContainerOverlayBackground.color
        property color strokeColor: mapExtContainerOverlayBackground.borderColor

        onPaint: {
            var x = 0
            var y = 0
            var w = width
            var h = height
            var r = { upperLeft: mapExtContainerOverlayBackground._topLeftRadius, upperRight: 0, lowerRight: 0,
                      lowerLeft: 0 }
            var ctx = getContext("2d")
            ctx.fillStyle = fillColor
            ctx.clearRect(0, 0, width, height)
            if (!visible)
                return
            ctx.beginPath()
            ctx.moveTo(x + r.upperLeft, y)
            ctx.lineTo(x + w - r.upperRight, y)
            ctx.arcTo(x + w, y, x + w, y + r.upperRight, r.upperRight)
            ctx.lineTo(x + w, y + h - r.lowerRight)
            ctx.arcTo(x + w, y + h, x + w - r.lowerRight, y + h, r.lowerRight)
            ctx.lineTo(x + r.lowerLeft, y + h)
            ctx.arcTo(x, y + h, x, y + h - r.lowerLeft, r.lowerLeft)
            ctx.lineTo(x, y + r.upperLeft)
            ctx.arcTo(x, y, x + r.upperLeft, y, r.upperLeft)
            ctx.closePath()
            if (mapExtContainerOverlayBackground._fill)
                ctx.fill()
            if (mapExtContainerOverlayBackground._stroke) {
                ctx.lineWidth = mapExtContainerOverlayBackground.borderWidth
                ctx.strokeStyle = strokeColor
                ctx.beginPath()
                ctx.moveTo(x, y + h)
                ctx.lineTo(x, y + r.upperLeft)
                ctx.arcTo(x, y, x + r.upperLeft, y, r.upperLeft)
                ctx.lineTo(x + w, y)
                ctx.stroke()
            }
        }
    }
}
