import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

DocumentTestCase {
    name: "KDProgressSlider"

    readonly property color faintOutline: "#20000000"

    Component { id: slider; KDProgressSlider {} }

    SignalSpy { id: valueSpy; signalName: "valueChanged" }

    function segment(control, i) {
        return part(control, "segment" + i)
    }

    function clickSegment(control, i) {
        mouseClick(control, (i + 0.5) * control.segWidth_, control.height / 2)
    }

    function createWatched(properties) {
        var control = createItem(slider, properties)
        valueSpy.target = control
        valueSpy.clear()
        return control
    }

    function test_clickSetsTheSegmentsValueOnce() {
        var control = createWatched({})
        clickSegment(control, 5)
        compare(control.value, 50)
        compare(valueSpy.count, 1)
        clickSegment(control, 5)
        compare(control.value, 50)
        compare(valueSpy.count, 1)
        clickSegment(control, 0)
        compare(control.value, 0)
        clickSegment(control, 10)
        compare(control.value, 100)
        compare(valueSpy.count, 3)
    }

    function test_clickOnAValueOffTheGridSnapsToTheSegment() {
        var control = createWatched({ value: 47 })
        clickSegment(control, 4)
        compare(control.value, 40)
        compare(valueSpy.count, 1)
    }

    function test_disabledIgnoresClicks() {
        var control = createWatched({ value: 30, enabled: false })
        clickSegment(control, 8)
        clickSegment(control, 3)
        compare(control.value, 30)
        compare(valueSpy.count, 0)
        compareColor(segment(control, 3).color, "blue")
    }

    // lit: segments filled in the active colour; strong: the segment outlined
    // in the border colour; outlinedFrom: first segment with a 1-pixel outline.
    function test_painting_data() {
        return [
            { tag: "0", value: 0, lit: -1, strong: 0, outlinedFrom: 0 },
            { tag: "9", value: 9, lit: -1, strong: 0, outlinedFrom: 0 },
            { tag: "47", value: 47, lit: 4, strong: 4, outlinedFrom: 4 },
            { tag: "50", value: 50, lit: 5, strong: 5, outlinedFrom: 5 },
            { tag: "100", value: 100, lit: 10, strong: 10, outlinedFrom: 10 },
            { tag: "110", value: 110, lit: 10, strong: -1, outlinedFrom: 11 },
            { tag: "negative", value: -5, lit: -1, strong: -1, outlinedFrom: 0 }
        ]
    }

    function test_painting(data) {
        var control = createItem(slider, { value: data.value, markerActiveColor: "#ff8800" })
        for (var i = 0; i < 11; ++i) {
            var seg = segment(control, i)
            compareColor(seg.color, i <= data.lit ? "#ff8800" : "#30000000", "fill of " + i)
            compare(seg.border.width, i >= data.outlinedFrom ? 1 : 0, "outline of " + i)
            if (seg.border.width > 0)
                compareColor(seg.border.color, i === data.strong ? "black" : faintOutline, "outline colour of " + i)
        }
    }

    function test_darkBackgroundColours() {
        var control = createItem(slider, { value: 20, darkBackgroundStyle: true })
        compareColor(segment(control, 5).color, "#30ffffff")
        compareColor(segment(control, 2).border.color, "white")
    }

    function test_segmentGeometry_data() {
        return [
            { tag: "1", scale: 1, slot: 16 },
            { tag: "2", scale: 2, slot: 32 }
        ]
    }

    function test_segmentGeometry(data) {
        var control = createRendered(slider, { pixelScaleFactor: data.scale, segmentRadius: 3 })
        compare(control.width, 180 * data.scale)
        compare(control.segWidth_, data.slot)
        var last = segment(control, 10)
        compare(origin(control, last).x, 10 * data.slot + 3 * data.scale)
        compare(last.width, data.slot - 6 * data.scale)
        compare(last.height, 22 * data.scale)
        compare(origin(control, last).y, 5 * data.scale)
        compare(last.radius, 3)
    }

    function test_scaleDefaultsToTheContextsScale() {
        compare(createItem(slider, {}).pixelScaleFactor, qtPixelScaleFactor)
    }
}
