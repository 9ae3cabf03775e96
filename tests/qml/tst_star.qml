import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

DocumentTestCase {
    name: "KDStar"

    Component { id: star; KDStar {} }

    function test_defaultSizeByPlatform_data() {
        return [
            { tag: "windows", os: "windows", height: 7 },
            { tag: "osx", os: "osx", height: 7 },
            { tag: "linux", os: "linux", height: 10 }
        ]
    }

    function test_defaultSizeByPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var control = createItem(star, { pixelScaleFactor: 2 })
        compare(control.height, data.height * 2)
        compare(control.width, data.height * 4)
    }

    function paintedStar(properties) {
        properties.width = 40
        properties.height = 40
        var control = createItem(star, properties)
        waitForPaint(control)
        return control
    }

    // Centre, the inner pentagon where the path crosses itself, and the
    // notch between the two legs, which stays clear.
    function checkStar(control, fill) {
        compareColorNear(canvasPixel(control, 20, 20), fill, "centre")
        compareColorNear(canvasPixel(control, 20, 26), fill, "inner pentagon")
        compareColorNear(canvasPixel(control, 20, 38), "transparent", "between the legs")
        compareColorNear(canvasPixel(control, 2, 38), "transparent", "outside")
    }

    function test_paintsASolidStar() {
        checkStar(paintedStar({}), "green")
    }

    function test_colourChangeRepaints() {
        var control = paintedStar({})
        waitForPaint(control, function() { control.color = "#2167e5" })
        checkStar(control, "#2167e5")
    }

    function test_ownFillColourIsNoLongerFollowed() {
        var control = paintedStar({ fillColor_: "#b32f34" })
        checkStar(control, "#b32f34")
        waitForPaint(control, function() { control.color = "#2167e5" })
        checkStar(control, "#b32f34")
    }

    function test_outlineOnlyWithAStrokeWidth_data() {
        return [
            { tag: "none", strokeWidth: 0, outlined: false },
            { tag: "one", strokeWidth: 1, outlined: true }
        ]
    }

    function test_outlineOnlyWithAStrokeWidth(data) {
        var control = paintedStar({ fillColor_: "white", strokeColor_: "#2167e5", strokeWidth_: data.strokeWidth })
        // The pixel row just above the left arm: only a 1-pixel outline on the
        // arm's edge at y = floor(0.374 h) reaches into it.
        var above = canvasPixel(control, 3, Math.floor(0.374 * 40) - 1)
        if (data.outlined)
            verify(above.a > 0.3 && above.b > above.r, "no outline: " + above)
        else
            compareColor(above, "transparent")
    }

    function test_stretchedStarStaysSymmetric() {
        var control = createItem(star, { width: 40, height: 20 })
        waitForPaint(control)
        for (var y = 2; y < 20; y += 3) {
            for (var x = 0; x < 20; x += 3) {
                var left = canvasPixel(control, x, y)
                var right = canvasPixel(control, 39 - x, y)
                verify(Math.abs(left.a - right.a) < 0.05 && Math.abs(left.g - right.g) < 0.05,
                       x + "," + y + ": " + left + " against " + right)
            }
        }
    }
}
