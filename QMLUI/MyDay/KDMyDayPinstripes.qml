import QtQuick 2.10

// The My Day window's faint pinstripes: parallel lines stripeSpacing apart
// along the edges, each from the left edge up to the top edge at 45
// degrees, over the whole canvas. The lines are gathered into one path and
// stroked once, which draws the same picture as stroking after each line.
Canvas {
    id: pinstripeCanvas

    property color stripeColor: "white"
    property int stripeWidth: 1
    property int stripeSpacing: 16

    onStripeSpacingChanged: requestPaint()
    onStripeColorChanged: requestPaint()
    onStripeWidthChanged: requestPaint()

    onPaint: {
        var w = width
        var h = height
        var n = (w + h) / stripeSpacing + 12
        var ctx = getContext("2d")
        ctx.lineWidth = stripeWidth
        ctx.strokeStyle = stripeColor
        ctx.clearRect(0, 0, w, h)
        ctx.beginPath()
        for (var i = 0; i < n; ++i) {
            ctx.moveTo(0, i * stripeSpacing)
            ctx.lineTo(i * stripeSpacing, 0)
        }
        ctx.stroke()
    }
}
