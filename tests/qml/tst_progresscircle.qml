import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Map/Widgets"

DocumentTestCase {
    name: "ProgressCircle"

    Component { id: circle; ProgressCircle {} }

    SignalSpy { id: frames; signalName: "frameSwapped" }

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

    // The slice (its pixels are checked with its item, tst_scenegraphitems)
    // takes the circle's percentage, colour and inset.
    function test_theSliceTakesTheCirclesValues() {
        var control = createItem(circle, { pixelScaleFactor: 2, percentValue: 40, fillColor: "#3eaa09" })
        var slice = part(control, "progressIcon_")
        compare(slice.percentValue, 40)
        compareColor(slice.fillColor, "#3eaa09")
        compare(slice.inset, 6)
        compare(slice.width, 48)
        compare(slice.height, 48)
        control.percentValue = 75
        control.inset = 0
        compare(slice.percentValue, 75)
        compare(slice.inset, 0)
    }

    // A circle that comes into view is drawn whole with the frame that shows
    // it: no frame follows for its slice.
    function test_aShownCircleAsksForNoFrameAfterItsFirst() {
        frames.target = Window.window
        var control = createItem(circle, { percentValue: 40 })
        verify(waitForRendering(control))
        frames.clear()
        wait(300)
        compare(frames.count, 0, "frames drawn after the circle's first")
    }
}
