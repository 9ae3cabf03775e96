import QtQuick 2.10
import QtTest 1.2

// The library dock: its panel, the resizer at its right edge, the shade
// and shadow of the overlay layout, and the list's requests it answers.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerDock"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    Component { id: rowsComponent; LibraryRows {} }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.setContextProperty("focusSelectionModel", null)
    }

    function createContainer(platform, scale, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: width || 1000, height: height || 800 })
        root.projectDockVisible = true
        QtHandler.clear()
        return root
    }

    function dockCalls() {
        return QtHandler.calls().filter(function(call) {
            return ["updateLayoutForProjectDockWidth", "saveProjectDockWidth", "setProjectDockVisible",
                    "showPreferences"].indexOf(call.name) >= 0
        }).map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    // Moves the pressed resizer so that its mouse lands at a dock width.
    function dragTo(root, width) {
        var resizer = part(root, "projectDock_Resizer_")
        mouseMove(part(root, "projectDockResizerMouseArea_"), width - resizer.x, 10)
    }

    // ------------------------------------------------------------ resizer

    // Each step sets and reports the width; at or below 200 scaled pixels
    // the dock keeps the width it had.
    function test_resizeSteps_data() {
        return [
            { tag: "S1 wider", scale: 1, to: 300, width: 300, reported: true },
            { tag: "S1 just above the floor", scale: 1, to: 201, width: 201, reported: true },
            { tag: "S1 at the floor", scale: 1, to: 200, width: 240, reported: false },
            { tag: "S1 below the floor", scale: 1, to: 190, width: 240, reported: false },
            { tag: "S2 wider", scale: 2, to: 700, width: 700, reported: true },
            { tag: "S2 just above the floor", scale: 2, to: 401, width: 401, reported: true },
            { tag: "S2 at the floor", scale: 2, to: 400, width: 480, reported: false }
        ]
    }

    function test_resizeSteps(data) {
        var root = createContainer("windows", data.scale, 1600, 800)
        var dock = part(root, "projectDock_")
        var area = part(root, "projectDockResizerMouseArea_")
        compare(dock.width, 240 * data.scale)
        mousePress(area, 0, 10)
        compare(part(root, "projectDock_Resizer_").inResize, true)
        dragTo(root, data.to)
        compare(dock.width, data.width)
        compare(dockCalls(), data.reported ? ["updateLayoutForProjectDockWidth(" + data.width + ")"] : [])
        mouseRelease(area, 0, 10)
        compare(part(root, "projectDock_Resizer_").inResize, false)
    }

    // One save per drag, in pixels, the unit the controller reads back.
    function test_oneSaveAtTheRelease() {
        var root = createContainer("windows", 2, 1600, 800)
        var area = part(root, "projectDockResizerMouseArea_")
        mousePress(area, 0, 10)
        dragTo(root, 600)
        dragTo(root, 500)
        compare(dockCalls(), ["updateLayoutForProjectDockWidth(600)", "updateLayoutForProjectDockWidth(500)"])
        mouseRelease(area, 0, 10)
        compare(dockCalls().filter(function(call) { return call.indexOf("save") === 0 }),
                ["saveProjectDockWidth(500)"])
    }

    function test_resizerCursorStaysDuringADrag() {
        var root = createContainer("windows", 1, 1000, 800)
        var area = part(root, "projectDockResizerMouseArea_")
        mouseMove(area, 0, 10)
        compare(area.cursorShape, Qt.SizeHorCursor)
        mousePress(area, 0, 10)
        area.exited()
        compare(area.cursorShape, Qt.SizeHorCursor, "a drag keeps the resize cursor")
        mouseRelease(area, 0, 10)
        compare(area.cursorShape, Qt.ArrowCursor)
    }

    // ---------------------------------------------------------------- dock

    // The panel never covers the last 56 scaled pixels of the container,
    // while the dock keeps the width it was given.
    function test_panelCap_data() {
        return [
            { tag: "S1", scale: 1, dock: 990, panel: 944 },
            { tag: "S2", scale: 2, dock: 950, panel: 888 },
            { tag: "S1 below the cap", scale: 1, dock: 500, panel: 500 }
        ]
    }

    function test_panelCap(data) {
        var root = createContainer("windows", data.scale, 1000, 800)
        var dock = part(root, "projectDock_")
        dock.width = data.dock
        var panel = part(root, "projectDockPanel_")
        compare([dock.width, panel.width], [data.dock, data.panel])
        compare(part(root, "menu_content_").width, data.panel)
        compare(part(root, "projectDock_Resizer_").x, data.panel - 1)
        root.width = 2000
        compare(panel.width, data.dock)
    }

    function test_fadesInAndHidesAtOnce() {
        var root = createContainer("windows", 1, 1000, 800)
        var dock = part(root, "projectDock_")
        var panel = part(root, "projectDockPanel_")
        tryCompare(panel, "opacity", 1)
        root.projectDockVisible = false
        compare(dock.visible, false, "no fade on hide")
        tryCompare(panel, "opacity", 0)
        root.projectDockVisible = true
        compare(dock.visible, true)
        verify(panel.opacity < 1, "the panel fades in")
        tryCompare(panel, "opacity", 1, 1000)
        compareColor(panel.color, root.libraryBackgroundColor)
    }

    function test_topInset_data() {
        return [
            { tag: "windows ribbon shown", platform: "windows", ribbon: true, inset: "ribbon" },
            { tag: "windows ribbon hidden", platform: "windows", ribbon: false, inset: 0 },
            { tag: "ios slides in", platform: "ios", ribbon: true, inset: 0 },
            { tag: "android overlay", platform: "android", ribbon: true, inset: 0 }
        ]
    }

    function test_topInset(data) {
        var root = createContainer(data.platform, 1, 1000, 800)
        root.ribbonBarVisible = data.ribbon
        var dock = part(root, "projectDock_")
        var inset = data.inset === "ribbon" ? part(root, "mapExtRibbonBar").height : data.inset
        verify(data.inset !== "ribbon" || inset > 0)
        compare([dock.topInset, dock.y], [inset, inset])
    }

    // Shade and shadow only in the overlay layout; the resizer only
    // beside the task area.
    function test_overlayLayout_data() {
        return [
            { tag: "windows", platform: "windows", overlay: false },
            { tag: "android", platform: "android", overlay: true }
        ]
    }

    function test_overlayLayout(data) {
        var root = createContainer(data.platform, 1, 1000, 800)
        var shade = part(root, "projectDockOverlayShade_")
        var shadow = part(root, "projectDockOverlayShadow_")
        compare([shade.visible, shadow.visible], [data.overlay, data.overlay])
        compare(part(root, "projectDock_Resizer_").visible, !data.overlay)
        if (data.overlay) {
            var dock = part(root, "projectDock_")
            compare([shadow.x, shadow.width], [dock.x + dock.width, 16])
            compareColor(shade.color, root.popoverShadeOverlayColor)
        }
        root.projectDockVisible = false
        compare([shade.visible, shadow.visible], [false, false])
    }

    function test_shadeClickClosesThroughTheController() {
        var root = createContainer("android", 1, 1000, 800)
        mouseClick(part(root, "projectDockOverlayShade_"), 800, 400)
        compare(dockCalls(), ["setProjectDockVisible(false)"])
    }

    function test_swipeLeft_data() {
        return [
            { tag: "still", flicking: false, calls: ["setProjectDockVisible(false)"] },
            { tag: "flicking", flicking: true, calls: [] },
            { tag: "a row dragged or swiped", flicking: false, rowDrag: true, calls: [] }
        ]
    }

    // A flick of a long library list, or a row's drag or swipe, keeps the
    // dock open.
    function test_swipeLeft(data) {
        qmlTestHarness.setContextProperty("focusSelectionModel",
                                          createTemporaryObject(rowsComponent, testCase).fillNumbered("P", 200))
        var root = createContainer("windows", 2, 1000, 800)
        var dock = part(root, "projectDock_")
        compare(dock.swipeThreshold, 128)
        var list = part(root, "menu_content_").menuGridView
        verify(waitForRendering(list))
        if (data.flicking)
            list.flick(0, -2000)
        compare(part(root, "menu_content_").flicking, data.flicking)
        if (data.rowDrag)
            part(root, "menu_content_").isInSourceDragOperation = true
        dock.swipeLeftDetected()
        compare(dockCalls(), data.calls)
    }

    // ------------------------------------------------------ list requests

    function test_backstageRequest_data() {
        return [
            { tag: "windows", platform: "windows", preferences: false },
            { tag: "osx", platform: "osx", preferences: true }
        ]
    }

    function test_backstageRequest(data) {
        var root = createContainer(data.platform, 1, 1000, 800)
        part(root, "menu_content_").showBackstage()
        compare(dockCalls(), data.preferences ? ["showPreferences(LIBRARY)"] : [])
        compare(part(root, "mapExtRibbonBackstageLoader_").visible, !data.preferences)
    }

    function test_sortFocusRequestOpensNothing() {
        var root = createContainer("windows", 1, 1000, 800)
        part(root, "menu_content_").showSortFocusPicker()
        compare(QtHandler.calls().length, 0)
        compare(part(root, "pickerBackgroundOverlay").visible, false)
    }

    function test_slideInAdjust() {
        var ios = createContainer("ios", 1, 1000, 800)
        compare(part(ios, "menu_content_").slideInAdjustX, 240)
        ios.projectDockVisible = false
        compare(part(ios, "menu_content_").slideInAdjustX, 0)
        compare(part(createContainer("windows", 1, 1000, 800), "menu_content_").slideInAdjustX, 0)
    }
}
