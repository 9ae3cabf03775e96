import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The pop-over frame: its defaults by platform, where it places itself and
// its content, a side frame kept above the window's lower edge, the box it
// paints in every direction, the input it keeps from the views beneath, its
// Done text, the scale a picker gives it and what lays it out and repaints
// it.
DocumentTestCase {
    id: testCase
    name: "PopOverFrame"
    width: 1000
    height: 600

    Component { id: frameComponent; PopOver4Picker {} }
    // Something to centre on, at the frame's parent's origin.
    Component { id: targetComponent; Item { width: 400; height: 300 } }
    // A frame with an item of its own over part of it.
    Component {
        id: contentFrameComponent
        PopOver4Picker {
            property alias contentArea: contentArea_
            MouseArea {
                id: contentArea_
                width: 50
                height: 40
            }
        }
    }
    // A scrolling view with a mouse area, to lie beneath a frame.
    Component {
        id: belowComponent
        Flickable {
            width: 1000
            height: 600
            contentHeight: 6000
            property alias area: belowArea_
            MouseArea {
                id: belowArea_
                width: 1000
                height: 6000
                hoverEnabled: true
                property var events: []
                onPressed: events.push("pressed")
                onReleased: events.push("released")
                onClicked: events.push("clicked")
                onDoubleClicked: events.push("doubleClicked")
            }
        }
    }
    // Stands in for a derived picker that sets the frame's scale itself.
    Component { id: scaledPickerComponent; PopOver4Picker { pixelScaleFactor: 1.5; showNavigationBar: true } }

    SignalSpy { id: doneSpy; signalName: "doneButtonClicked" }
    SignalSpy { id: paintCount; signalName: "painted" }
    SignalSpy { id: contentClicks; signalName: "clicked" }

    readonly property var pickerDocuments: ["PickerRepeat", "PickerUIStyle2", "PickerProject", "PickerDuration",
        "PickerReviewDate", "PickerKanban", "PickerAuthorize", "PickerSubtasks", "PickerCloudLogin",
        "PickerForActionList", "PickerSecurityLevel", "PickerCloudShare", "PickerForStringList", "PickerContext"]

    function cleanup() {
        QtHandler.setRootObjectWidth(0)
        qmlTestHarness.traceDocuments(false)
    }

    function createFrame(properties) {
        return createItem(frameComponent, properties)
    }

    // Shown and painted.
    function showFrame(frame) {
        waitForPaint(frame, function() { frame.visible = true })
    }

    function layoutLines() {
        return qmlTestHarness.traceLines().filter(function(line) { return line.indexOf("POPOVER UPDATELAYOUT") === 0 })
    }

    // Top, bottom, left and right distance of the content from the frame's edges.
    function contentMargins(frame) {
        var holder = part(frame, "placeholder")
        var at = origin(frame, holder)
        return [at.y, frame.height - at.y - holder.height, at.x, frame.width - at.x - holder.width]
    }

    // Gap between the Done text's right end and the bar's.
    function doneRightGap(frame) {
        var done = part(frame, "navigationBarDoneButton_")
        return frame.width - (origin(frame, done).x + done.width)
    }

    // -------------------------------------------------------------- defaults

    function test_defaultsByPlatform_data() {
        return [
            { tag: "windows", os: "windows", s: 1, handle: true, stroke: 1, strokeColor: "#444444",
              fill: "#ffffff", radius: 0, pointer: 0, bar: 32, barColor: "black", titleSize: 14 },
            { tag: "windows S1.5", os: "windows", s: 1.5, handle: true, stroke: 1, strokeColor: "#444444",
              fill: "#ffffff", radius: 0, pointer: 0, bar: 48, barColor: "black", titleSize: 21 },
            { tag: "winrt S2", os: "winrt", s: 2, handle: true, stroke: 2, strokeColor: "#444444",
              fill: "#ffffff", radius: 0, pointer: 0, bar: 64, barColor: "black", titleSize: 28 },
            { tag: "osx S2", os: "osx", s: 2, handle: true, stroke: 1, strokeColor: "#e2c0c0c0",
              fill: "#f2ffffff", radius: 20, pointer: 20, bar: 64, barColor: "black", titleSize: 28 },
            { tag: "ios", os: "ios", s: 1, handle: true, stroke: 1, strokeColor: "transparent",
              fill: "#f2ffffff", radius: 10, pointer: 10, bar: 44, barColor: "black", titleSize: 17 },
            { tag: "android S1.5", os: "android", s: 1.5, handle: false, stroke: 0, strokeColor: "transparent",
              fill: "#f2ffffff", radius: 0, pointer: 10, bar: 72, barColor: "#757575", titleSize: 25 },
            { tag: "linux", os: "linux", s: 1, handle: false, stroke: 1, strokeColor: "#e2dddddd",
              fill: "#f2ffffff", radius: 0, pointer: 7, bar: 32, barColor: "black", titleSize: 14 }
        ]
    }

    function test_defaultsByPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var frame = createFrame({ pixelScaleFactor: data.s })
        compare([frame.showHandle, frame.strokeWidth, frame.radius, frame._pointerSegmentSize,
                 frame.navigationBarHeight_, frame.navigationBarTitleFont_.pixelSize],
                [data.handle, data.stroke, data.radius, data.pointer, data.bar, data.titleSize])
        compareColor(frame.strokeColor, data.strokeColor, "stroke")
        compareColor(frame.fillColor, data.fill, "fill")
        compareColor(frame.navigationBarColor_, data.barColor, "title")
        compareColor(frame.doneButtonColor_, "#427bfb", "done")
        compareColor(frame.divisionLineColor, "transparent", "division line")
        compare([frame.direction, frame.pointToX, frame.pointToY, frame.manualPositioning,
                 frame.positioningTarget, frame.showNavigationBar, frame.showDoneButton, frame.doneButtonLabel_,
                 frame.fontRenderType, frame.hidpi],
                [0, 0, 0, false, undefined, false, false, "Done", Text.NativeRendering, data.s >= 1.1 ? "@2x" : ""])
    }

    // ---------------------------------------------------------------- layout

    // A 200 × 100 frame whose host put it at (33, 44), with a pointer unit
    // of 10; the target is 400 × 300 at the parent's origin.
    function test_layout_data() {
        return [
            { tag: "top pointer: centred on the anchor", direction: 0, pointToX: 300, root: 800, s: 1,
              x: 200, y: 44, margins: [10, 0, 0, 0] },
            { tag: "top pointer near the right edge", direction: 0, pointToX: 750, root: 800, s: 1,
              x: 596, y: 44, margins: [10, 0, 0, 0] },
            { tag: "top pointer near the right edge, S1.5", direction: 0, pointToX: 750, root: 800, s: 1.5,
              x: 594, y: 44, margins: [10, 0, 0, 0] },
            { tag: "top pointer centred at -10", direction: 0, pointToX: 90, root: 800, s: 1.5,
              x: 6, y: 44, margins: [10, 0, 0, 0] },
            { tag: "top pointer centred at 2 stays", direction: 0, pointToX: 102, root: 800, s: 1.5,
              x: 2, y: 44, margins: [10, 0, 0, 0] },
            { tag: "bottom pointer, root width 0", direction: 1, pointToX: 300, root: 0, s: 1,
              x: 4, y: 44, margins: [0, 10, 0, 0] },
            { tag: "bottom pointer, root width 0, S1.5", direction: 1, pointToX: 300, root: 0, s: 1.5,
              x: 6, y: 44, margins: [0, 10, 0, 0] },
            { tag: "wider than the room", direction: 1, pointToX: 100, root: 150, s: 1,
              x: 4, y: 44, margins: [0, 10, 0, 0] },
            { tag: "right pointer", direction: 2, pointToX: 300, root: 800, s: 1,
              x: 100, y: 44, margins: [0, 0, 10, 20] },
            { tag: "right pointer, not kept inside", direction: 2, pointToX: 50, root: 800, s: 1.5,
              x: -150, y: 44, margins: [0, 0, 10, 20] },
            { tag: "left pointer, not kept inside", direction: 3, pointToX: 750, root: 800, s: 1,
              x: 750, y: 44, margins: [0, 0, 20, 10] },
            { tag: "left pointer, root width 0", direction: 3, pointToX: 300, root: 0, s: 1,
              x: 300, y: 44, margins: [0, 0, 20, 10] },
            { tag: "a pointer ignores the target", direction: 0, pointToX: 300, root: 800, s: 1, target: true,
              x: 200, y: 44, margins: [10, 0, 0, 0] },
            { tag: "manual positioning", direction: 0, pointToX: 300, root: 800, s: 1, manual: true,
              x: 33, y: 44, margins: [10, 0, 0, 0] },
            { tag: "manual positioning without pointer", direction: 1, pointToX: 300, root: 800, s: 1,
              manual: true, handle: false, target: true, x: 33, y: 44, margins: [5, 5, 0, 0] },
            { tag: "no pointer: centred in the target", direction: 0, pointToX: 300, root: 800, s: 1,
              handle: false, target: true, width: 201, x: 100, y: 100, margins: [5, 5, 0, 0] },
            { tag: "no pointer, S1.5: centred in the target", direction: 2, pointToX: 300, root: 800, s: 1.5,
              handle: false, target: true, x: 100, y: 100, margins: [0, 0, 0, 0] },
            { tag: "no pointer, no target: by direction", direction: 1, pointToX: 300, root: 800, s: 1,
              handle: false, x: 200, y: 44, margins: [5, 5, 0, 0] },
            { tag: "no pointer, no target, left side", direction: 3, pointToX: 300, root: 800, s: 1,
              handle: false, x: 300, y: 44, margins: [0, 0, 0, 0] },
            { tag: "unknown direction moves nothing", direction: 4, pointToX: 300, root: 800, s: 1,
              x: 33, y: 44, margins: [0, 0, 0, 0] }
        ]
    }

    function test_layout(data) {
        QtHandler.setRootObjectWidth(data.root)
        var frame = createFrame({ width: data.width || 200, height: 100, _pointerSegmentSize: 10, visible: false })
        frame.pixelScaleFactor = data.s
        frame.direction = data.direction
        frame.manualPositioning = !!data.manual
        frame.showHandle = data.handle !== false
        if (data.target)
            frame.positioningTarget = createItem(targetComponent)
        frame.pointToX = data.pointToX
        frame.x = 33
        frame.y = 44
        showFrame(frame)
        compare([frame.x, frame.y], [data.x, data.y])
        compare(contentMargins(frame), data.margins)
    }

    // A side frame 380 × 232 at scale s, wanted 48 × s above the row it
    // points at, as the inspector's pickers stand, in a window of that
    // height: one that would cross the lower edge moves up to end 4 × s
    // inside it, one that fits stays; the pointer's tip stays at the row.
    function test_sideFrameStaysAboveTheLowerEdge_data() {
        return [
            { tag: "a row high up", row: 300, window: 880, s: 1, y: 252 },
            { tag: "ending 4 inside", row: 692, window: 880, s: 1, y: 644 },
            { tag: "a pixel lower", row: 693, window: 880, s: 1, y: 644 },
            { tag: "the lowest row", row: 860, window: 880, s: 1, y: 644 },
            { tag: "a row high up, S2", row: 300, window: 1000, s: 2, y: 204 },
            { tag: "a low row, S2", row: 700, window: 1000, s: 2, y: 528 },
            { tag: "a low row, S1.5", row: 700, window: 880, s: 1.5, y: 526 },
            { tag: "a window lower than the frame", row: 150, window: 200, s: 1, y: 0 }
        ]
    }

    function test_sideFrameStaysAboveTheLowerEdge(data) {
        var target = createItem(targetComponent, { height: data.window, width: 1000 })
        var frame = createFrame({ width: 380 * data.s, height: 232 * data.s, pixelScaleFactor: data.s,
                                  direction: 2, positioningTarget: target, _pointerSegmentSize: 10, visible: false })
        frame.y = Qt.binding(function() { return frame.yInsideTarget(frame.pointToY - 48 * frame.pixelScaleFactor) })
        frame.pointToY = data.row
        frame.pointToX = 900
        showFrame(frame)
        compare(frame.y, data.y)
        if (data.row - frame.y < frame.height) {
            var tip = data.row - frame.y
            verify(canvasPixel(frame, frame.width - 3, tip).a > 0.9, "the pointer at the row")
            compare(canvasPixel(frame, frame.width - 3, tip - 8).a, 0, "beside the pointer")
        }
    }

    // The content takes the frame's own size where it has no pointer.
    function test_defaultContentFillsTheFrame() {
        var frame = createFrame({ width: 200, height: 100, pointToX: 300 })
        compare(contentMargins(frame), [0, 0, 0, 0])
        var content = createItem(contentFrameComponent, { width: 200, height: 100 })
        compare(content.contentArea.parent, part(content, "placeholder"))
    }

    // --------------------------------------------------------------- painting

    // The body's corner one pixel in, the pointer's inside and a pixel
    // beside it at the same depth, the middle of the body and of the edge
    // across from the pointer, in the frame's own coordinates (200 × 100,
    // anchor at 100 across or 50 down, pointer unit 10 when drawn).
    readonly property var probes: [
        { corner: function(p) { return [1, p + 1] }, tip: [100, 5], beside: [90, 5], far: [100, 99] },
        { corner: function(p) { return [1, 1] }, tip: [100, 94], beside: [90, 94], far: [100, 0] },
        { corner: function(p) { return [1, 1] }, tip: [194, 50], beside: [194, 40], far: [0, 50] },
        { corner: function(p) { return [p + 1, 1] }, tip: [5, 50], beside: [5, 40], far: [199, 50] }
    ]

    function test_outline_data() {
        var rows = []
        ;[0, 1, 2, 3].forEach(function(direction) {
            [0, 10].forEach(function(pointer) {
                [0, 12].forEach(function(radius) {
                    rows.push({ tag: "direction " + direction + (pointer ? ", pointer" : "")
                                     + (radius ? ", rounded" : ""),
                                direction: direction, pointer: pointer, radius: radius, handle: true })
                })
            })
            rows.push({ tag: "direction " + direction + ", no handle, rounded", direction: direction, pointer: 10,
                        radius: 12, handle: false })
        })
        return rows
    }

    function test_outline(data) {
        var frame = createFrame({ width: 200, height: 100, x: 0, y: 0, manualPositioning: true, visible: false,
                                  pointToX: 100, pointToY: 50, direction: data.direction, showHandle: data.handle,
                                  _pointerSegmentSize: data.pointer, radius: data.radius })
        showFrame(frame)
        var probe = probes[data.direction]
        var drawn = data.handle && data.pointer > 0
        function at(point) { return canvasPixel(frame, point[0], point[1]) }
        compareColorNear(at([100, 50]), "#ffffff", "body")
        var corner = at(probe.corner(drawn ? data.pointer : 0))
        if (data.radius > 0)
            compare(corner.a, 0, "a rounded corner leaves its outside empty")
        else
            verify(corner.a > 0.9, "a square corner is filled: " + corner)
        compareColorNear(at(probe.tip), "#ffffff", "the pointer's inside")
        var beside = at(probe.beside)
        if (drawn)
            compare(beside.a, 0, "beside the pointer: " + beside)
        else
            compareColorNear(beside, "#ffffff", "no pointer: the body")
        // The border's inner half, darker than the fill.
        var edge = at(probe.far)
        verify(edge.a > 0.9 && edge.r < 0.85 && edge.r > 0.2, "border " + edge)
    }

    // With the pointer's tip outside the frame's reach no outline is made
    // for an unknown direction: the canvas stays empty.
    function test_unknownDirectionPaintsNothing() {
        var frame = createFrame({ width: 200, height: 100, manualPositioning: true, visible: false, direction: 4,
                                  _pointerSegmentSize: 10 })
        showFrame(frame)
        compare(canvasPixel(frame, 100, 50).a, 0)
    }

    // A scale of 2 gives a border 2 wide, the inner pixel of which is the
    // stroke colour itself; at 1 that pixel is the line's half over the fill.
    function test_borderFollowsTheScale_data() {
        return [{ tag: "S1", s: 1, solid: false }, { tag: "S2", s: 2, solid: true }]
    }

    function test_borderFollowsTheScale(data) {
        var frame = createFrame({ width: 200, height: 100, manualPositioning: true, visible: false,
                                  pixelScaleFactor: data.s })
        showFrame(frame)
        var edge = canvasPixel(frame, 0, 50)
        compare(colorNear(edge, "#444444"), data.solid, "edge " + edge)
        compareColorNear(canvasPixel(frame, 2, 50), "#ffffff", "inside")
    }

    // ------------------------------------------------------------------ input

    function test_inputStopsAtTheFrame_data() {
        return [
            { tag: "click", act: function(frame) { mouseClick(frame, 150, 80) } },
            { tag: "double click", act: function(frame) { mouseDoubleClickSequence(frame, 150, 80) } },
            { tag: "press held", act: function(frame) { mousePress(frame, 150, 80); mouseRelease(frame, 150, 80) } },
            { tag: "wheel", act: function(frame) { mouseWheel(frame, 150, 80, 0, -120) } },
            { tag: "hover", act: function(frame) {} }
        ]
    }

    function test_inputStopsAtTheFrame(data) {
        var below = createItem(belowComponent)
        var frame = createItem(contentFrameComponent, { width: 200, height: 100, x: 300, y: 200,
                                                        manualPositioning: true, visible: false })
        showFrame(frame)
        // Away from the frame the view below takes it all.
        mouseMove(below, 50, 50)
        verify(below.area.containsMouse)
        mouseClick(below, 50, 50)
        compare(below.area.events, ["pressed", "released", "clicked"])
        mouseWheel(below, 50, 50, 0, -120)
        verify(below.flicking || below.contentY > 0, "the wheel scrolls the view")
        below.cancelFlick()
        below.contentY = 0
        below.area.events = []
        mouseMove(frame, 150, 80)
        data.act(frame)
        compare([below.area.events, below.contentY, below.flicking, below.area.containsMouse], [[], 0, false, false])
    }

    // The frame's own items lie above its mouse area.
    function test_contentTakesItsClicksFirst() {
        var frame = createItem(contentFrameComponent, { width: 200, height: 100 })
        contentClicks.target = frame.contentArea
        contentClicks.clear()
        mouseClick(frame, 10, 10)
        compare(contentClicks.count, 1)
    }

    // ---------------------------------------------------------- navigation bar

    function test_doneButton_data() {
        return [
            { tag: "on the text", s: 1, at: function(frame, done) { return done.x + done.width / 2 }, count: 1 },
            { tag: "right of the text", s: 1, at: function(frame, done) { return frame.width - 2 }, count: 1 },
            { tag: "on the text, S1.5", s: 1.5, at: function(frame, done) { return done.x + 2 }, count: 1 },
            { tag: "on the title", s: 1, at: function(frame, done) { return frame.width / 2 }, count: 0 },
            { tag: "left of the text", s: 1, at: function(frame, done) { return done.x - 4 }, count: 0 }
        ]
    }

    function test_doneButton(data) {
        var below = createItem(belowComponent)
        var frame = createFrame({ width: 300, height: 200, x: 100, y: 100, manualPositioning: true,
                                  showNavigationBar: true, showDoneButton: false, navigationBarTitle: "Lanes",
                                  pixelScaleFactor: data.s })
        verify(waitForRendering(frame))
        var bar = part(frame, "navigationBar_")
        var done = part(frame, "navigationBarDoneButton_")
        compare([bar.visible, bar.height, doneRightGap(frame), part(frame, "navigationBarDivisionLine_").height],
                [true, 32 * data.s, 8 * data.s, data.s])
        compare(part(frame, "navigationBarTitle_").text, "Lanes")
        doneSpy.clear()
        doneSpy.target = frame
        below.area.events = []
        mouseClick(frame, data.at(frame, done), bar.height / 2)
        compare([doneSpy.count, below.area.events], [data.count, []])
    }

    function test_barHiddenByDefault() {
        var frame = createFrame({ width: 300, height: 200 })
        compare(part(frame, "navigationBar_").visible, false)
    }

    // ------------------------------------------------------------------ scale

    // Each picker on the frame, scaled by its host, scales the frame's
    // border and bar with it.
    function test_pickerScalesTheFrame_data() {
        return pickerDocuments.map(function(name) { return { tag: name, name: name } })
    }

    function test_pickerScalesTheFrame(data) {
        var component = Qt.createComponent("qrc:/QMLUI/Map/" + data.name + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var picker = createItem(component, { pixelScaleFactor: 2, showNavigationBar: true, visible: false })
        compare([picker.strokeWidth, picker.navigationBarHeight_, part(picker, "navigationBar_").height,
                 doneRightGap(picker), picker.hidpi], [2, 64, 64, 16, "@2x"])
    }

    // A picker that sets the scale in its own document: 1.5 cuts the border
    // to 1 and makes the bar 48 high with the Done text 12 from its end.
    function test_derivedPickerScalesTheFrame() {
        var picker = createItem(scaledPickerComponent, { width: 300, height: 200 })
        compare([picker.strokeWidth, picker.navigationBarHeight_, part(picker, "navigationBar_").height,
                 doneRightGap(picker)], [1, 48, 48, 12])
    }

    // ------------------------------------------------------ layout and repaint

    function test_showingLaysOutOnceAndRepaints() {
        QtHandler.setRootObjectWidth(800)
        var frame = createFrame({ width: 200, height: 100, visible: false })
        frame.pointToX = 300
        frame.x = 7
        qmlTestHarness.traceDocuments(true)
        frame.updateLayout(false)
        compare([layoutLines(), frame.x], [[], 7], "hidden, unforced: nothing")
        showFrame(frame)
        compare([layoutLines(), frame.x], [["POPOVER UPDATELAYOUT 300"], 200])
        qmlTestHarness.traceDocuments(false)
        qmlTestHarness.traceDocuments(true)
        frame.visible = false
        compare(layoutLines(), [], "hiding lays nothing out")
    }

    // A visible frame laid out at x 200 (anchor 300, 200 wide, pointer on
    // top): what moves it and repaints it, and what waits for the next of
    // those.
    function test_changeLaysOutAndRepaints_data() {
        return [
            { tag: "pointToY", change: { pointToY: 120 }, x: 200, paints: false },
            { tag: "direction", change: { direction: 2 }, x: 200, paints: false },
            { tag: "stroke colour", change: { strokeColor: "#ff0000" }, x: 200, paints: false },
            { tag: "fill colour", change: { fillColor: "#00ff00" }, x: 200, paints: false },
            { tag: "radius", change: { radius: 12 }, x: 200, paints: false },
            { tag: "pointer unit", change: { _pointerSegmentSize: 10 }, x: 200, paints: false },
            { tag: "pointToX", change: { pointToX: 350 }, x: 250, paints: true },
            { tag: "width", change: { width: 100 }, x: 250, paints: true },
            { tag: "showHandle", change: { showHandle: false }, x: 200, paints: true },
            { tag: "positioningTarget", change: { positioningTarget: true }, x: 200, paints: true }
        ]
    }

    function test_changeLaysOutAndRepaints(data) {
        QtHandler.setRootObjectWidth(800)
        var frame = createFrame({ width: 200, height: 100, pointToX: 300, visible: false })
        var beside = createItem(targetComponent, { x: 900 })
        showFrame(frame)
        compare(frame.x, 200)
        paintCount.target = frame
        paintCount.clear()
        for (var name in data.change)
            frame[name] = name === "positioningTarget" ? createItem(targetComponent) : data.change[name]
        // A frame drawn after the change; a requested paint runs in it.
        beside.width = 10
        verify(waitForRendering(beside))
        compare([frame.x, paintCount.count > 0], [data.x, data.paints])
    }

    // A direction set on a visible frame applies at the next trigger.
    function test_directionAppliesAtTheNextTrigger() {
        QtHandler.setRootObjectWidth(800)
        var frame = createFrame({ width: 200, height: 100, pointToX: 300, visible: false })
        showFrame(frame)
        frame.direction = 2
        compare(frame.x, 200)
        waitForPaint(frame, function() { frame.pointToX = 310 })
        compare(frame.x, 110)
    }
}
