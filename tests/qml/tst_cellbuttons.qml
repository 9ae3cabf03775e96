import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/imports/KDComponents.2"

// The note, subtasks, flag and progress buttons of task cells.
DocumentTestCase {
    name: "CellButtons"

    readonly property color hover: "#4d9adf"

    Component { id: noteButton; KDNoteButton {} }
    Component { id: subtasksButton; KDSubtasksButton {} }
    Component { id: flagButton; KDFlagButton {} }
    Component { id: progressButton; KDProgressButton {} }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function watchClicks(control) {
        clickSpy.target = control
        clickSpy.clear()
        return control
    }

    function rect(control, item) {
        var at = origin(control, item)
        return { x: at.x, y: at.y, width: item.width, height: item.height }
    }

    function test_noteSymbolGeometry_data() {
        return [
            { tag: "default", width: 21, height: 24, strip: 7, hole: 3, holeTops: [3, 18], lineX: 8, lineLength: 11 },
            { tag: "row view", width: 12, height: 12, strip: 4, hole: 2, holeTops: [3, 7], lineX: 5, lineLength: 5 }
        ]
    }

    function test_noteSymbolGeometry(data) {
        var control = createRendered(noteButton, { width: data.width, height: data.height })
        compare(part(control, "cellFrameLeft_").width, data.strip)
        for (var h = 0; h < 2; ++h) {
            var hole = part(control, "cellFrameHole" + h)
            verify(hole.visible)
            compare(hole.width, data.hole)
            compare(hole.radius, data.hole / 2)
            compare(rect(control, hole).y, data.holeTops[h])
            compare(rect(control, hole).x, (data.strip - data.hole) / 2)
        }
        for (var i = 0; i < 3; ++i) {
            var line = rect(control, part(control, "cellFrameLine" + i))
            compare(line.y, 2 + 2 * i)
            compare(line.x, data.lineX)
            compare(line.width, data.lineLength)
            compare(line.height, 1)
        }
    }

    function test_noteHolesHideOnANarrowStrip() {
        var control = createItem(noteButton, { width: 5, height: 12 })
        compare(part(control, "cellFrameLeft_").width, 1)
        verify(!part(control, "cellFrameHole0").visible)
        verify(!part(control, "cellFrameHole1").visible)
    }

    function test_subtasksSymbolGeometry_data() {
        return [
            { tag: "1", scale: 1 },
            { tag: "2", scale: 2 }
        ]
    }

    function test_subtasksSymbolGeometry(data) {
        var s = data.scale
        var control = createRendered(subtasksButton, { pixelScaleFactor: s })
        for (var i = 0; i < 4; ++i) {
            var line = rect(control, part(control, "listLine" + i))
            compare(line.y, 8 * s + 2 * s * i)
            compare(line.height, 1 * s)
            compare(line.x, i === 0 ? 0 : 4 * s)
            compare(line.x + line.width, control.width)
        }
    }

    function test_progressFill_data() {
        return [
            { tag: "half", progress: 50, scale: 1, fill: 10, frame: 1 },
            { tag: "none", progress: 0, scale: 1, fill: 0, frame: 1 },
            { tag: "negative", progress: -10, scale: 1, fill: 0, frame: 1 },
            { tag: "over full", progress: 150, scale: 1, fill: 31, frame: 1 },
            { tag: "scale 1.5", progress: 100, scale: 1.5, fill: 31, frame: 1 },
            { tag: "scale 2", progress: 25, scale: 2, fill: 10, frame: 2 }
        ]
    }

    function test_progressFill(data) {
        var control = createItem(progressButton, { progress: data.progress, pixelScaleFactor: data.scale })
        compare(part(control, "cellFilling").width, data.fill)
        compare(part(control, "cellFrame").border.width, data.frame)
        compareColor(part(control, "cellFilling").color, "#c0c0c0")
        compareColor(part(control, "cellFrame").border.color, "#6D7783")
    }

    function test_progressClick() {
        var control = watchClicks(createItem(progressButton, { progress: 30 }))
        mouseClick(control)
        compare(clickSpy.count, 1)
        compare(control.progress, 30)
    }

    // The note and subtasks buttons share their hover behaviour.
    function test_hoverColour_data() {
        return [
            { tag: "note", component: noteButton, normal: "#c0c0c0", probe: "cellFrameLeft_" },
            { tag: "subtasks", component: subtasksButton, normal: "#6D7783", probe: "listLine0" }
        ]
    }

    function test_hoverColour(data) {
        var control = watchClicks(createItem(data.component))
        var probe = part(control, data.probe)
        compareColor(probe.color, data.normal)
        mouseMove(control, 5, 12)
        compareColor(probe.color, hover)
        // While hovered the symbol keeps the hover colour over a host change...
        control.cellBorderNormal = "#123456"
        compareColor(probe.color, hover)
        // ...and a click restores the host's current rest colour.
        mouseClick(control, 5, 12)
        compare(clickSpy.count, 1)
        compareColor(probe.color, "#123456")
        control.cellBorderNormal = "#654321"
        compareColor(probe.color, "#123456")
        mouseMove(control, 5, 12)
        mouseMove(control, control.width + 20, 12)
        compareColor(probe.color, "#654321")
    }

    function test_noHoverFeedbackWhenSwitchedOff_data() {
        return test_hoverColour_data()
    }

    function test_noHoverFeedbackWhenSwitchedOff(data) {
        var control = watchClicks(createItem(data.component, { hoverEnabled: false }))
        var probe = part(control, data.probe)
        mouseMove(control, 5, 12)
        compareColor(probe.color, data.normal)
        mousePress(control, 5, 12)
        compareColor(probe.color, hover)
        mouseRelease(control, 5, 12)
        compare(clickSpy.count, 1)
        compareColor(probe.color, data.normal)
        mouseMove(control, control.width + 20, 12)
    }

    function flagFill(control) {
        return canvasPixel(part(control, "cellFrame"), 10, 6)
    }

    function flagOutline(control) {
        return canvasPixel(part(control, "cellFrame"), 10, 0)
    }

    function paintedFlag(properties) {
        var control = watchClicks(createItem(flagButton, properties))
        waitForPaint(part(control, "cellFrame"))
        return control
    }

    function test_flagColours_data() {
        return [
            { tag: "flagged", flagged: true, colour: "#B32F34" },
            { tag: "unflagged", flagged: false, colour: "#C7C7CC" }
        ]
    }

    function test_flagColours(data) {
        var control = paintedFlag({ isFlagged: data.flagged })
        var canvas = part(control, "cellFrame")
        compareColorNear(flagFill(control), data.colour, "fill")
        // The notch at the bottom is k = floor(width / 2) pixels deep.
        compareColorNear(canvasPixel(canvas, 10, 23), "transparent", "notch")
        compareColorNear(canvasPixel(canvas, 10, 12), data.colour, "above the notch")
        waitForPaint(canvas, function() { mouseMove(control, 10, 6) })
        verify(control.isHovering)
        compareColorNear(flagFill(control), data.colour, "fill while hovered")
        verify(!colorNear(flagOutline(control), data.colour), "no hover outline")
        waitForPaint(canvas, function() { mouseClick(control, 10, 6) })
        compare(clickSpy.count, 1)
        verify(!control.isHovering)
        compare(control.isFlagged, data.flagged)
        compareColorNear(flagOutline(control), data.colour, "state outline after the click")
        mouseMove(control, control.width + 20, 6)
    }

    function test_flagColourChangeShowsAtTheNextRepaint() {
        var control = paintedFlag({ isFlagged: true })
        control.cellBorderNormalFlagged = "#00ff00"
        control.cellBorderNormalUnflagged = "#0000ff"
        waitForPaint(part(control, "cellFrame"), function() { control.isFlagged = false })
        compareColorNear(flagFill(control), "#0000ff")
    }

    function test_flagIsNotChangedByTheButton() {
        var control = paintedFlag({})
        mouseClick(control, 10, 6)
        compare(clickSpy.count, 1)
        verify(!control.isFlagged)
    }
}
