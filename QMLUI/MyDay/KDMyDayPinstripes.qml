import QtQuick 2.10

// The My Day window's faint pinstripes: parallel lines stripeSpacing apart
// along the edges, each from the left edge up to the top edge at 45
// degrees, over the whole canvas. The pattern repeats every stripeSpacing
// pixels both ways, so one tile of it is made and the canvas filled with
// it at once: stroking the lines one by one costs several frames on a
// large window.
Canvas {
    id: pinstripeCanvas

    property color stripeColor: "white"
    property int stripeWidth: 1
    property int stripeSpacing: 16

    onStripeSpacingChanged: requestPaint()
    onStripeColorChanged: requestPaint()
    onStripeWidthChanged: requestPaint()

    // The lines' pixels of one tile: those whose centre lies within half a
    // stripe width of a line x + y = k * stripeSpacing.
    function stripeTile(ctx) {
        var size = stripeSpacing
        var tile = ctx.createImageData(size, size)
        var rgba = [stripeColor.r * 255, stripeColor.g * 255, stripeColor.b * 255, stripeColor.a * 255]
        for (var y = 0; y < size; ++y) {
            for (var x = 0; x < size; ++x) {
                var offset = (x + y + 1) % size
                if (Math.min(offset, size - offset) * Math.SQRT1_2 >= stripeWidth / 2)
                    continue
                var at = 4 * (y * size + x)
                for (var c = 0; c < 4; ++c)
                    tile.data[at + c] = rgba[c]
            }
        }
        return tile
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        if (stripeSpacing < 1)
            return
        ctx.fillStyle = ctx.createPattern(stripeTile(ctx), "repeat")
        ctx.fillRect(0, 0, width, height)
    }
}
