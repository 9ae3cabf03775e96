import QtQuick 2.10
import QtTest 1.2

// The pointer input of the task area that is no task item's own: presses,
// clicks and double clicks on empty space and on the strips around the
// scroll view, the Return key of the mouse area, the scroll bars, the
// kanban board's wheel overlay and the pinch zoom with its preview.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerPointer"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    // Qt::NativeGestureType, as a trackpad reports a pinch.
    readonly property int gestureBegin: 0
    readonly property int gestureEnd: 1
    readonly property int gestureZoom: 3
    readonly property int gestureSmartZoom: 4

    function cleanup() {
        QtHandler.useScaleFactor(1)
    }

    function createContainer(platform) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var root = createItem(containerComponent, { width: 1000, height: 800 })
        var map = part(root, "mapContainer")
        map.width = 3000
        map.height = 3000
        QtHandler.clear()
        return root
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.map(String).join(",") + ")" : call.name
        })
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    // ------------------------------------------------------------- presses

    function test_pressOnEmptySpace_data() {
        return [
            { tag: "left", button: Qt.LeftButton, menu: [] },
            { tag: "right", button: Qt.RightButton, menu: ["showContextMenu(300,340,0,0)"] }
        ]
    }

    function test_pressOnEmptySpace(data) {
        var root = createContainer()
        var area = part(root, "mapMouseArea")
        mousePress(area, 300, 340, data.button)
        compare(recorded(), ["closeAllPickers(null,true)", "deselectAll"].concat(data.menu, ["setFocus"]))
        mouseRelease(area, 300, 340, data.button)
    }

    // The strips around the scroll view press like empty space; the menu
    // opens at the same point of the scrolled map.
    function test_pressOnTheFreeStrip_data() {
        return test_pressOnEmptySpace_data()
    }

    function test_pressOnTheFreeStrip(data) {
        var root = createContainer()
        var background = part(root, "mapBackground")
        var scrollView = part(root, "mapScrollView")
        var flickable = part(root, "flickableItem")
        scrollView.setupFlickableForMap()
        flickable.contentX = 100
        flickable.contentY = 200
        part(root, "mapSideBarRight").visible = false
        var strip = background.width - scrollView.anchors.rightMargin
        verify(strip < background.width - 10, "the right margin leaves a strip")
        QtHandler.clear()
        mousePress(background, background.width - 5, 300, data.button)
        var menu = data.menu.length
                ? ["showContextMenu(" + (background.width - 5 - scrollView.x + 100) + "," + (300 - scrollView.y + 200)
                   + ",0,0)"] : []
        compare(recorded(), ["closeAllPickers(null,true)", "deselectAll"].concat(menu, ["setFocus"]))
        mouseRelease(background, background.width - 5, 300, data.button)
    }

    function test_doubleClickTogglesTheZoom_data() {
        return [
            { tag: "at 100 %", factor: 1, next: "0.70" },
            { tag: "at 70 %", factor: 0.7, next: "1.00" },
            { tag: "at 130 %", factor: 1.3, next: "1.00" }
        ]
    }

    function test_doubleClickTogglesTheZoom(data) {
        var root = createContainer()
        QtHandler.useScaleFactor(data.factor)
        mouseDoubleClickSequence(part(root, "mapMouseArea"), 300, 340)
        var zooms = QtHandler.calls().filter(function(call) { return call.name === "setScaleFactor" })
        compare(zooms.length, 1)
        compare(zooms[0].args, [data.next, true])
    }

    // Return on the mouse area is swallowed before the map's own keys.
    function test_returnOnTheMouseAreaDoesNothing() {
        var root = createContainer()
        var area = part(root, "mapMouseArea")
        area.forceActiveFocus()
        verify(area.activeFocus)
        keyClick(Qt.Key_Return)
        compare(recorded(), [])
        part(root, "mapContainer").setFocus()
        keyClick(Qt.Key_Return)
        compare(recorded(), ["keysEditPressed"])
    }

    // ---------------------------------------------------------- scroll bars

    function test_scrollBarsByFlickableKind_data() {
        return [
            { tag: "list", name: "List", vertical: true, horizontal: false },
            { tag: "map", name: "Map", vertical: true, horizontal: true },
            { tag: "dashboard", name: "Dashboard", vertical: true, horizontal: false },
            { tag: "kanban board", name: "KanbanBoard", vertical: false, horizontal: true },
            { tag: "matrix", name: "Matrix", vertical: false, horizontal: false }
        ]
    }

    function test_scrollBarsByFlickableKind(data) {
        var root = createContainer()
        part(root, "mapScrollView")["setupFlickableFor" + data.name]()
        compare(part(root, "flickableItemVerticalScrollbar_").enabled, data.vertical)
        compare(part(root, "flickableItemHorizontalScrollbar_").enabled, data.horizontal)
        compare(part(root, "flickableItemVerticalScrollbar_").interactive, true, "the desktop bars can be dragged")
    }

    // The content stays while the handle is dragged and moves once, to the
    // end of the content, when it is released at the end of the track.
    function test_draggedBarMovesTheContentOnRelease() {
        var root = createContainer()
        var flickable = part(root, "flickableItem")
        var bar = part(root, "flickableItemVerticalScrollbar_")
        part(root, "mapScrollView").setupFlickableForList()
        flickable.contentY = 0
        var handleY = bar.topPadding + (bar.position + bar.size / 2) * bar.availableHeight
        var moves = spyOn(flickable, "contentYChanged")
        mousePress(bar, bar.width / 2, handleY)
        mouseMove(bar, bar.width / 2, handleY + bar.height / 2)
        mouseMove(bar, bar.width / 2, bar.height + 50)
        verify(bar.position > 0.5, "the handle follows the pointer")
        compare(moves.count, 0, "the content waits for the release")
        mouseRelease(bar, bar.width / 2, bar.height + 50)
        compare(moves.count, 1)
        fuzzyCompare(flickable.contentY, flickable.contentHeight - flickable.height, 1)
        fuzzyCompare(bar.position, 1 - bar.size, 0.001)
    }

    function test_horizontalBarMovesTheContentOnRelease() {
        var root = createContainer()
        var flickable = part(root, "flickableItem")
        var bar = part(root, "flickableItemHorizontalScrollbar_")
        part(root, "mapScrollView").setupFlickableForMap()
        var handleX = bar.leftPadding + (bar.position + bar.size / 2) * bar.availableWidth
        var moves = spyOn(flickable, "contentXChanged")
        mousePress(bar, handleX, bar.height / 2)
        mouseMove(bar, handleX + 100, bar.height / 2)
        compare(moves.count, 0)
        mouseRelease(bar, handleX + 100, bar.height / 2)
        compare(moves.count, 1)
        fuzzyCompare(flickable.contentX / flickable.contentWidth, bar.position, 0.001)
        verify(flickable.contentX > 0)
    }

    // --------------------------------------------------------------- wheel

    function test_wheelOverlayOnlyOnADesktopBoard_data() {
        return [
            { tag: "windows board", platform: "windows", name: "KanbanBoard", active: true },
            { tag: "windows list", platform: "windows", name: "List", active: false },
            { tag: "windows map", platform: "windows", name: "Map", active: false },
            { tag: "android board", platform: "android", name: "KanbanBoard", active: false },
            { tag: "winrt board", platform: "winrt", name: "KanbanBoard", active: false }
        ]
    }

    function test_wheelOverlayOnlyOnADesktopBoard(data) {
        var root = createContainer(data.platform)
        part(root, "mapScrollView")["setupFlickableFor" + data.name]()
        var overlay = part(root, "mapScrollViewOverlayMouseArea_")
        compare(overlay.enabled, data.active)
        compare(overlay.visible, data.active)
    }

    function test_wheelLocksTheLanes_data() {
        return [
            { tag: "sideways", dx: -40, dy: 0, calls: ["kanbanSwimLanesLockInteractive"] },
            { tag: "upright", dx: 0, dy: 30, calls: ["kanbanSwimLanesUnlockInteractive"] },
            { tag: "angles only", dx: 0, dy: 0, calls: [] },
            { tag: "both axes", dx: 20, dy: 20, calls: [] }
        ]
    }

    function test_wheelLocksTheLanes(data) {
        var root = createContainer()
        part(root, "mapScrollView").setupFlickableForKanbanBoard()
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        qmlPointerEvents.wheel(part(root, "mapScrollViewOverlayMouseArea_"), 300, 300, data.dx, data.dy)
        verify(qmlTestHarness.traceLines().some(function(line) { return line.indexOf("overlay onWheel") >= 0 }),
               "the overlay saw the wheel")
        compare(recorded(), data.calls)
    }

    // The overlay lets the wheel and presses through to the board.
    function test_overlayPassesTheWheelOn() {
        var root = createContainer()
        var flickable = part(root, "flickableItem")
        var overlay = part(root, "mapScrollViewOverlayMouseArea_")
        part(root, "mapScrollView").setupFlickableForKanbanBoard()
        QtHandler.clear()
        qmlPointerEvents.wheel(overlay, 300, 300, -120, 0)
        tryVerify(function() { return flickable.contentX > 0 }, 2000, "the board scrolled by the wheel")
        compare(recorded(), ["kanbanSwimLanesLockInteractive"])
    }

    function test_overlayPassesPressesOn() {
        var root = createContainer()
        var overlay = part(root, "mapScrollViewOverlayMouseArea_")
        part(root, "mapScrollView").setupFlickableForKanbanBoard()
        QtHandler.clear()
        mousePress(overlay, 300, 340, Qt.RightButton)
        compare(recorded().slice(0, 2), ["closeAllPickers(null,true)", "deselectAll"], "the press reached the map")
        mouseRelease(overlay, 300, 340, Qt.RightButton)
    }

    // --------------------------------------------------------------- pinch

    function test_zoomSteps_data() {
        return [
            { tag: "1.0 on a step", factor: 1.0, scale: 1.0, step: "1.10" },
            { tag: "1.75 on a step", factor: 1.75, scale: 1.0, step: "2.00" },
            { tag: "0.5 on the lowest step", factor: 0.5, scale: 1.0, step: "0.60" },
            { tag: "below 0.5", factor: 0.7, scale: 0.2, step: "0.50" },
            { tag: "far below", factor: 1.0, scale: 0.3, step: "0.50" },
            { tag: "above 2.25", factor: 1.0, scale: 3, step: "2.50" },
            { tag: "2.25 itself", factor: 2.25, scale: 1.0, step: "2.50" },
            { tag: "2.2", factor: 1.2, scale: 2.0, step: "2.25" },
            { tag: "2.3", factor: 1.3, scale: 2.0, step: "2.50" },
            { tag: "1.6", factor: 1.0, scale: 1.6, step: "1.75" },
            { tag: "0.55", factor: 0.5, scale: 1.05, step: "0.60" }
        ]
    }

    function test_zoomSteps(data) {
        var root = createContainer()
        var pinchArea = part(root, "mapPinchArea_")
        pinchArea.initialScaleFactor = data.factor
        compare(pinchArea.updateScaleFactor(data.scale, true), data.step)
        compare(root._inPinchScaleFactor, Number(data.step))
        compare(pinchArea.updateScaleFactor(data.scale, false), data.step)
        compare(root._inPinchScaleFactor, 0)
    }

    function gesture(root, type, value) {
        qmlPointerEvents.nativeGesture(part(root, "mapPinchArea_"), 300, 300, type, value)
    }

    function documentScale(root) {
        return part(root, "mapDocument").transform[0]
    }

    // A trackpad pinch in a diagram: from 1.0 the first step previews 1.1,
    // growing by a quarter reaches 1.3, and the scroll position follows.
    function test_pinchInADiagram() {
        var root = createContainer()
        var flickable = part(root, "flickableItem")
        var bar = part(root, "flickableItemVerticalScrollbar_")
        var doc = part(root, "mapDocument")
        part(root, "mapExtTopBar").currentMapStyle = 0
        part(root, "mapScrollView").setupFlickableForMap()
        flickable.contentX = 100
        flickable.contentY = 200
        QtHandler.clear()
        gesture(root, gestureBegin, 0)
        gesture(root, gestureZoom, 0)
        compare(root._inPinchScaleFactor, 1.1)
        compare(doc.opacity, 0.7)
        compare(bar.visible, false)
        compare([documentScale(root).xScale, documentScale(root).yScale], [1.1, 1.1],
                "the preview starts at the first step, never at size 0")
        gesture(root, gestureZoom, 0.25)
        compare(root._inPinchScaleFactor, 1.3)
        fuzzyCompare(documentScale(root).xScale, 1.1, 0.0001, "the preview shows the previous event's step")
        compare(QtHandler.callNames(), [])
        gesture(root, gestureEnd, 0)
        compare(recorded(), ["setScaleFactor(1.3,true)"])
        compare(root._inPinchScaleFactor, 0)
        compare([doc.opacity, bar.visible, doc.layer.enabled], [1, true, false])
        compare([documentScale(root).xScale, documentScale(root).yScale], [1, 1])
        fuzzyCompare(flickable.contentX, 130, 1)
        fuzzyCompare(flickable.contentY, 260, 1)
    }

    // Outside the diagram styles the document is only dimmed.
    function test_pinchInAListOnlyDims() {
        var root = createContainer()
        part(root, "mapExtTopBar").currentMapStyle = 2
        gesture(root, gestureBegin, 0)
        gesture(root, gestureZoom, 0.4)
        gesture(root, gestureZoom, 0.1)
        compare(part(root, "mapDocument").opacity, 0.7)
        compare(documentScale(root).xScale, 1)
        gesture(root, gestureEnd, 0)
        compare(QtHandler.calls()[0].name, "setScaleFactor")
    }

    // A gesture ending on the factor it started from calls nothing.
    function test_pinchBackToTheSameStep() {
        var root = createContainer()
        var flickable = part(root, "flickableItem")
        part(root, "mapExtTopBar").currentMapStyle = 1
        part(root, "mapScrollView").setupFlickableForMap()
        QtHandler.useScaleFactor(1.1)
        flickable.contentX = 100
        flickable.contentY = 200
        QtHandler.clear()
        gesture(root, gestureBegin, 0)
        gesture(root, gestureZoom, -0.05)
        compare(root._inPinchScaleFactor, 1.1)
        gesture(root, gestureEnd, 0)
        compare(recorded(), [])
        compare([flickable.contentX, flickable.contentY], [100, 200])
        compare(part(root, "mapDocument").opacity, 1)
    }

    function test_smartZoomChangesNothing() {
        var root = createContainer()
        part(root, "mapExtTopBar").currentMapStyle = 0
        qmlTestHarness.traceDocuments(true)
        gesture(root, gestureSmartZoom, 1)
        verify(qmlTestHarness.traceLines().some(function(line) { return line.indexOf("SMART ZOOM") === 0 }),
               "the pinch area saw the gesture")
        compare(recorded(), [])
        compare([root._inPinchScaleFactor, part(root, "mapDocument").opacity, documentScale(root).xScale], [0, 1, 1])
    }
}
