import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map/Widgets"

DocumentTestCase {
    name: "ProgressCircle"

    Component { id: circle; ProgressCircle {} }

    SignalSpy { id: slicePaints; signalName: "painted" }

    function painted(properties) {
        var control = createItem(circle, properties)
        var slice = part(control, "progressIcon_")
        slicePaints.target = slice
        slicePaints.clear()
        slicePaints.wait()
        // The first frames may paint again for the size the slice takes.
        wait(50)
        slicePaints.clear()
        return slice
    }

    function test_sizeInsetAndOutlineByScale_data() {
        return [
            { tag: "1", scale: 1, size: 24, inset: 3 },
            { tag: "1.5 cuts the inset", scale: 1.5, size: 36, inset: 4 },
            { tag: "2", scale: 2, size: 48, inset: 6 }
        ]
    }

    function test_sizeInsetAndOutlineByScale(data) {
        var control = createItem(circle, { pixelScaleFactor: data.scale, outlineColor: "#c0c0c0" })
        compare(control.width, data.size)
        compare(control.height, data.size)
        compare(control.inset, data.inset)
        compare(control.radius, data.size / 2)
        compare(control.border.width, 1)
        compareColor(control.border.color, "#c0c0c0")
        compareColor(control.color, "transparent")
    }

    // Points around the centre (12, 12) of a 24-pixel circle, by quadrant.
    function test_sliceGrowsClockwiseFromTwelve_data() {
        return [
            { tag: "0", percent: 0, filled: [] },
            { tag: "25", percent: 25, filled: ["upperRight"] },
            { tag: "50", percent: 50, filled: ["upperRight", "lowerRight"] },
            { tag: "75", percent: 75, filled: ["upperRight", "lowerRight", "lowerLeft"] },
            { tag: "100", percent: 100, filled: ["upperRight", "lowerRight", "lowerLeft", "upperLeft"] }
        ]
    }

    function test_sliceGrowsClockwiseFromTwelve(data) {
        var slice = painted({ percentValue: data.percent, fillColor: "#3eaa09" })
        var points = { upperRight: [16, 7], lowerRight: [16, 16], lowerLeft: [7, 16], upperLeft: [7, 7] }
        for (var name in points) {
            var expected = data.filled.indexOf(name) >= 0 ? "#3eaa09" : "transparent"
            compareColorNear(canvasPixel(slice, points[name][0], points[name][1]), expected, name)
        }
    }

    // The full disc ends at width / 2 - inset from the centre, inside the outline.
    function test_fullDiscRadius_data() {
        return [
            { tag: "scale 1, radius 9", scale: 1, inside: 4, outside: 2 },
            { tag: "scale 2, radius 18", scale: 2, inside: 7, outside: 5 }
        ]
    }

    function test_fullDiscRadius(data) {
        var slice = painted({ pixelScaleFactor: data.scale, percentValue: 100, fillColor: "black" })
        var centre = slice.height / 2
        compareColorNear(canvasPixel(slice, data.inside, centre), "black", "inside")
        compareColorNear(canvasPixel(slice, data.outside, centre), "transparent", "outside")
    }

    function test_onlyANewPercentageRepaints() {
        var slice = painted({ percentValue: 40, fillColor: "black" })
        var control = slice.parent
        control.fillColor = "red"
        control.inset = 0
        wait(100)
        compare(slicePaints.count, 0, "a colour alone asked for a paint")
        compareColorNear(canvasPixel(slice, 16, 16), "black")
        control.percentValue = 60
        slicePaints.wait()
        compareColorNear(canvasPixel(slice, 10, 18), "red", "the new slice in the new colour")
    }

    function test_widerThanHighTakesTheRadiusFromTheWidth() {
        var slice = painted({ width: 40, height: 20, percentValue: 100, inset: 0, fillColor: "black" })
        compare(slice.parent.radius, 10)
        // A disc of radius 20 around (20, 10), clipped by the 20-pixel height.
        compareColorNear(canvasPixel(slice, 3, 10), "black")
        compareColorNear(canvasPixel(slice, 20, 1), "black")
    }
}
