import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The fill and the outline of a ribbon tab on a canvas: a rectangle whose
// two upper corners may be rounded, and an outline along the left, top and
// right sides that stays open at the bottom. Nothing here scales; a caller
// that wants scaled corners passes a scaled radius. A change of the radius,
// the fill flag or the border width alone waits for the next paint.
Item {
    id: ribbonTabButtonBackgroundItem
    objectName: "ribbonTabButtonBackgroundItem"
    clip: true

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property color color: "white"
    property color strokeColor: "white"
    property int borderWidth: 1
    property bool _fill: true
    property bool _stroke: true
    property int _topRadius: 0

    function repaintWhileShown() {
        if (visible)
            ribbonTabButtonBackgroundCanvas.requestPaint()
    }

    onColorChanged: repaintWhileShown()
    onStrokeColorChanged: repaintWhileShown()
    // Painting while hidden clears the canvas.
    onVisibleChanged: ribbonTabButtonBackgroundCanvas.requestPaint()
    // A handler name cannot start with "on_".
    Component.onCompleted: _strokeChanged.connect(repaintWhileShown)

    Canvas {
        id: ribbonTabButtonBackgroundCanvas
        objectName: "ribbonTabButtonBackgroundCanvas"
        anchors.fill: parent

        property color strokeColor: ribbonTabButtonBackgroundItem.strokeColor
        property color fillColor: ribbonTabButtonBackgroundItem.color

        // Upper corners rounded by `upper`, lower ones square; inset by one
        // unit at either side.
        function fillShape(ctx, w, h, upper) {
            if (upper === 0) {
                ctx.fillRect(0, 0, w, h)
                return
            }
            var lower = 0
            ctx.beginPath()
            ctx.moveTo(upper + 1, 0)
            ctx.lineTo(w - upper - 1, 0)
            ctx.arcTo(w - 1, 0, w - 1, upper, upper)
            ctx.lineTo(w - 1, h - lower)
            ctx.arcTo(w - 1, h, w - lower - 1, h, lower)
            ctx.lineTo(lower + 1, h)
            ctx.arcTo(1, h, 1, h - lower, lower)
            ctx.lineTo(1, upper)
            ctx.arcTo(1, 0, upper + 1, 0, upper)
            ctx.closePath()
            ctx.fill()
        }

        function strokeOutline(ctx, w, h, upper, b) {
            ctx.lineWidth = b
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            ctx.moveTo(b, h)
            ctx.lineTo(b, upper + b)
            ctx.arcTo(b, b, b + upper, b, upper)
            ctx.lineTo(w - upper - b, b)
            ctx.arcTo(w - b, b, w - b, b + upper, upper)
            ctx.lineTo(w - b, h)
            ctx.stroke()
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.lineWidth = 1
            ctx.strokeStyle = strokeColor
            ctx.fillStyle = fillColor
            ctx.clearRect(0, 0, width, height)
            if (!ribbonTabButtonBackgroundItem.visible)
                return
            var upper = ribbonTabButtonBackgroundItem._topRadius
            if (ribbonTabButtonBackgroundItem._fill)
                fillShape(ctx, width, height, upper)
            if (ribbonTabButtonBackgroundItem._stroke)
                strokeOutline(ctx, width, height, upper, ribbonTabButtonBackgroundItem.borderWidth)
        }
    }
}
