import QtQuick 2.10
import QtTest 1.2

// The floating zoom pill and add button over the task area, and the frozen
// glass pairs behind the bars and the right side bar: where they lie, what
// they capture, when they show and what the buttons ask of the scene
// controller.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerFloating"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    function init() {
        resetHarness()
        QtHandler.useScaleFactor(1.0)
    }

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function createContainer(platform, scale, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: width || 1000, height: height || 800 })
        QtHandler.clear()
        return root
    }

    function callNames() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        }).filter(function(call) { return call !== "mapSizeChanged" })
    }

    function rectOf(r) {
        return [r.x, r.y, r.width, r.height]
    }

    function box(root, item) {
        var at = item.mapToItem(root, 0, 0)
        return [at.x, at.y, item.width, item.height]
    }

    // --------------------------------------------------------- zoom pill

    // The factor handed on as two-decimal text; none at the ends of the
    // ladder.
    function test_zoomSteps_data() {
        return [
            { tag: "1.0 +", factor: 1.0, end: "In", expected: ["setScaleFactor(1.10,true)"] },
            { tag: "1.0 -", factor: 1.0, end: "Out", expected: ["setScaleFactor(0.90,true)"] },
            { tag: "0.7 + keeps two decimals", factor: 0.7, end: "In", expected: ["setScaleFactor(0.80,true)"] },
            { tag: "1.5 + takes the quarter step", factor: 1.5, end: "In", expected: ["setScaleFactor(1.75,true)"] },
            { tag: "1.5 -", factor: 1.5, end: "Out", expected: ["setScaleFactor(1.40,true)"] },
            { tag: "2.0 -", factor: 2.0, end: "Out", expected: ["setScaleFactor(1.75,true)"] },
            { tag: "off the ladder +", factor: 1.45, end: "In", expected: ["setScaleFactor(1.55,true)"] },
            { tag: "off the ladder -", factor: 1.45, end: "Out", expected: ["setScaleFactor(1.35,true)"] },
            { tag: "0.55 - clamps", factor: 0.55, end: "Out", expected: ["setScaleFactor(0.50,true)"] },
            { tag: "2.4 + clamps", factor: 2.4, end: "In", expected: ["setScaleFactor(2.50,true)"] },
            { tag: "nothing below 0.5", factor: 0.5, end: "Out", expected: [] },
            { tag: "nothing above 2.5", factor: 2.5, end: "In", expected: [] }
        ]
    }

    function test_zoomSteps(data) {
        var root = createContainer()
        QtHandler.useScaleFactor(data.factor)
        root.uiScaleFactor = data.factor
        // The end takes the click even with its sign hidden.
        mouseClick(part(root, "floatingZoom" + data.end + "MouseArea_"))
        compare(callNames(), data.expected)
    }

    function test_signsHideAtTheEnds() {
        var root = createContainer()
        var minus = part(root, "floatingZoomOutSign_")
        var plus = part(root, "floatingZoomInSign_")
        compare([minus.visible, plus.visible], [true, true])
        root.uiScaleFactor = 0.5
        compare([minus.visible, plus.visible], [false, true])
        root.uiScaleFactor = 2.5
        compare([minus.visible, plus.visible], [true, false])
    }

    // Between 100 % and 70 %; the controller is asked every time.
    function test_autoZoom_data() {
        return [
            { tag: "1.0", factor: 1.0, expected: "0.70" },
            { tag: "0.7", factor: 0.7, expected: "1.00" },
            { tag: "0.75", factor: 0.75, expected: "1.00" },
            { tag: "2.0", factor: 2.0, expected: "1.00" },
            { tag: "near 1 stays 1", factor: 1.001, expected: "1.00" }
        ]
    }

    function test_autoZoom(data) {
        var root = createContainer()
        QtHandler.useScaleFactor(data.factor)
        part(root, "floatingZoomButton").autoZoom()
        compare(callNames(), ["setScaleFactor(" + data.expected + ",true)"])
    }

    function test_zoomLabelAndVisibility() {
        var root = createContainer()
        var pill = part(root, "floatingZoomButton")
        var label = part(root, "floatingZoomButtonLabel_")
        var topBar = part(root, "mapExtTopBar")
        compare([pill.width, pill.height, pill.radius], [96, 24, 24])
        compare(label.text, "100%")
        // Shown in the two diagram styles at any factor.
        compare(pill.visible, true)
        topBar.currentMapStyle = 1
        compare(pill.visible, true)
        topBar.currentMapStyle = 2
        compare(pill.visible, false, "the list at 100 %")
        root.uiScaleFactor = 0.9
        compare([pill.visible, label.text], [true, "90%"])
        root.uiScaleFactor = 1
        root._inPinchScaleFactor = 1.37
        compare([pill.visible, label.text], [true, "137%"])
        root._inPinchScaleFactor = 0
        compare(pill.visible, false)
    }

    // Right of the side filter bar, and of the dock unless it floats.
    function test_zoomPillPlace_data() {
        return [
            { tag: "windows beside the dock", platform: "windows", dock: true, filterBar: false, left: 24 + 240 },
            { tag: "windows without the dock", platform: "windows", dock: false, filterBar: false, left: 24 },
            { tag: "windows beside the filter bar", platform: "windows", dock: true, filterBar: true,
              left: 24 + 85 + 240 },
            { tag: "ios sliding dock", platform: "ios", dock: true, filterBar: false, left: 24 + 240 },
            { tag: "android overlay dock", platform: "android", dock: true, filterBar: false, left: 24 }
        ]
    }

    function test_zoomPillPlace(data) {
        var root = createContainer(data.platform, 1, 1000, 800)
        root.projectDockVisible = data.dock
        root.deviceMarginLeftInset = 3
        if (data.filterBar)
            part(root, "mapFilterBar").showFilterBar(0, true)
        var pill = part(root, "floatingZoomButton")
        compare(pill.anchors.leftMargin, data.left + 3)
        root.navigationBarBottomInset = 5
        compare(pill.y + pill.height, 800 - 24 - 5)
    }

    // -------------------------------------------------------- add button

    function test_addButtonSingleClicksAfterTheInterval() {
        var root = createContainer()
        var button = part(root, "floatingActionButton")
        var timer = part(root, "singleClickTimer_")
        compare(timer.interval, Qt.styleHints.mouseDoubleClickInterval)
        mouseClick(button)
        compare(callNames(), [], "nothing before the interval")
        tryVerify(function() { return QtHandler.calls().length === 1 })
        wait(timer.interval + 50)
        mouseClick(button)
        tryVerify(function() { return QtHandler.calls().length === 2 })
        compare(callNames(), ["qmlAddTopLevelButtonPressed", "qmlAddTopLevelButtonPressed"])
    }

    function test_addButtonDoubleClickAddsOneTask() {
        var root = createContainer()
        var button = part(root, "floatingActionButton")
        mouseDoubleClickSequence(button)
        wait(part(root, "singleClickTimer_").interval + 100)
        compare(callNames(), ["qmlAddButtonPressed(true)"])
    }

    function test_addButtonColoursAndLook() {
        var root = createContainer()
        var button = part(root, "floatingActionButton")
        compare([button.width, button.height, button.z, button.opacity.toFixed(2)], [40, 40, 1000, "0.92"])
        compareColor(button.color, root.floatingActionButtonColor)
        mousePress(button)
        compareColor(button.color, root.floatingActionButtonPressedColor)
        mouseRelease(button)
        compareColor(button.color, root.floatingActionButtonColor)
        root.showActionBar = true
        compare(button.opacity, 1)
    }

    function test_addButtonSizeAndLayer_data() {
        return [
            { tag: "windows", platform: "windows", width: 1000, size: 40, z: 1000 },
            { tag: "osx", platform: "osx", width: 1000, size: 40, z: 1000 },
            { tag: "android", platform: "android", width: 1000, size: 56, z: 1000 },
            { tag: "linux wide", platform: "linux", width: 1000, size: 56, z: 1000 },
            { tag: "linux tiny", platform: "linux", width: 400, size: 40, z: 0 }
        ]
    }

    function test_addButtonSizeAndLayer(data) {
        var root = createContainer(data.platform, 1, data.width, 800)
        var button = part(root, "floatingActionButton")
        compare([button.width, button.radius, button.z], [data.size, data.size, data.z])
    }

    // The first rule that holds hides the button; else showFloatingButton
    // decides.
    function test_addButtonVisibility_data() {
        return [
            { tag: "a list", shown: true },
            { tag: "the kanban board", change: function(root) { part(root, "mapScrollView").setupFlickableForKanbanBoard() },
              shown: false },
            { tag: "the project dashboard",
              change: function(root) { part(root, "mapExtTopBar").projectUID = "INTERNAL PROJECT DASHBOARD" },
              shown: false },
            { tag: "a read-only project", change: function(root) { part(root, "mapExtTopBar").projectIsReadOnly = true },
              shown: false },
            { tag: "switched off", change: function(root) { root.showFloatingButton = false }, shown: false },
            { tag: "tiny screen under the side bar", platform: "android", width: 400,
              change: function(root) { root.initSideBarRight(true) }, shown: false },
            { tag: "tiny screen, side bar shut", platform: "android", width: 400, shown: true },
            { tag: "no room beside a sliding dock", platform: "ios", width: 320, shown: false },
            { tag: "room beside a sliding dock", platform: "ios", width: 1000, shown: true }
        ]
    }

    function test_addButtonVisibility(data) {
        var root = createContainer(data.platform || "windows", 1, data.width || 1000, 800)
        if (data.change)
            data.change(root)
        compare(part(root, "floatingActionButton").visible, data.shown)
    }

    function test_addButtonMovesLeftOfTheSideBar() {
        var root = createContainer()
        var button = part(root, "floatingActionButton")
        var sideBar = part(root, "mapSideBarRight")
        root.deviceMarginRightInset = 4
        compare(button.anchors.rightMargin, 24 + 4 + sideBar.width)
        root.initSideBarRight(true)
        compare(sideBar.width, 300)
        compare(button.x + button.width, 1000 - 24 - 4 - 300)
        root = createContainer("android", 1, 400, 800)
        compare(part(root, "mapSideBarRight").visible, false)
        compare(part(root, "floatingActionButton").anchors.rightMargin, 16)
    }

    // ------------------------------------------------------------- glass

    function glassParts(root) {
        return {
            ribbon: part(root, "mapExtRibbonBarBackgroundEffectSource_"),
            ribbonBlur: part(root, "mapExtRibbonBarBackgroundBlur_"),
            library: part(root, "mapLibraryEffectSource_"),
            libraryBlur: part(root, "mapLibraryBlur_"),
            filterBar: part(root, "mapFilterBarEffectSource_"),
            filterBarBlur: part(root, "mapFilterBarBlur_"),
            tasks: part(root, "mapExtRibbonBarTasksEffectSource_"),
            tasksBlur: part(root, "mapExtRibbonBarTasksBlur_"),
            side: part(root, "mapSideBarRightBackgroundEffectSource_"),
            sideBlur: part(root, "mapSideBarRightBackgroundBlur_"),
            sideTasks: part(root, "mapSideBarRightTasksEffectSource_"),
            sideTasksBlur: part(root, "mapSideBarRightTasksBlur_")
        }
    }

    // The bar stack: ribbon, scope bar (on a window taller than 600) and
    // top bar; a side filter bar is left out of it and moves the task glass.
    function test_glassUnderTheBars_data() {
        return [
            { tag: "with the scope bar", height: 800, scopeBar: true },
            { tag: "without the scope bar", height: 600, scopeBar: false },
            { tag: "with the filter bar at the left", height: 800, scopeBar: true, filterBar: true }
        ]
    }

    function test_glassUnderTheBars(data) {
        var root = createContainer("windows", 1, 1000, data.height)
        root.deviceMarginLeftInset = 2
        root.deviceMarginRightInset = 3
        var glass = glassParts(root)
        var ribbon = part(root, "mapExtRibbonBar")
        var host = part(root, "mapSideBarTop")
        var filterBar = part(root, "mapFilterBar")
        if (data.filterBar)
            filterBar.showFilterBar(0, true)
        // The opaque ribbon covers all but the blur's reach of its glass.
        var cut = ribbon.height - 32
        var stack = ribbon.height + (data.scopeBar ? 24 : 0) + host.height - cut
        compare(box(root, glass.ribbon), [240, cut, 760, stack])
        compare(box(root, glass.ribbonBlur), box(root, glass.ribbon))
        compare(rectOf(glass.ribbon.sourceRect), [240, cut, 760, stack])
        compare(glass.ribbon.sourceItem, part(root, "contentAreaBackgroundColor"), "the wallpaper is hidden")
        var taskLeft = 240 + 2 + (data.filterBar ? filterBar.width : 0)
        compare(box(root, glass.tasks), [taskLeft, 0, 1000 - taskLeft - 3, stack])
        compare(box(root, glass.tasksBlur), [taskLeft, cut, 1000 - taskLeft - 3, stack])
        compare(rectOf(glass.tasks.sourceRect), [0, -stack, 1000 - taskLeft - 3, stack])
        compare(glass.tasks.sourceItem, part(root, "mapScrollView"))
        compare([glass.ribbonBlur.visible, glass.tasksBlur.visible], [true, true])
        compare(glass.tasksBlur.opacity.toFixed(2), "0.52")

        compare(glass.filterBarBlur.visible, data.filterBar === true)
        if (data.filterBar) {
            compare(box(root, glass.filterBar), [240, root.height - filterBar.height, filterBar.width,
                                                 filterBar.height])
            compare(rectOf(glass.filterBar.sourceRect), [240, root.height - filterBar.height, filterBar.width,
                                                        filterBar.height])
        }
    }

    function test_glassOnATinyScreen() {
        // The filter bar along the top belongs to the bar stack; the
        // library floats and starts nothing beside it.
        var root = createContainer("android", 1, 400, 800)
        var glass = glassParts(root)
        var filterBar = part(root, "mapFilterBar")
        var stack = part(root, "mapExtRibbonBar").height + part(root, "mapSideBarTop").height
        compare(glass.ribbon.height, stack)
        filterBar.showFilterBar(0, true)
        compare(glass.ribbon.height, stack + 64)
        compare(glass.tasks.height, stack + 64)
        compare(glass.filterBarBlur.visible, false, "no glass of its own at the top")
        compare(glass.ribbon.x, 0)
        compare(glass.tasksBlur.opacity.toFixed(2), "0.42")
    }

    // Where the ribbon is opaque (the desktop off macOS) the glass leaves
    // out what it covers but for the blur's reach, and ends at the bars'
    // foot as before; the tasks blurred there are those just above the
    // task view. Where the ribbon shows its glass, or is hidden, the glass
    // is whole.
    function test_glassLeavesOutWhatTheRibbonCovers_data() {
        return [
            { tag: "windows", platform: "windows", covered: true },
            { tag: "linux", platform: "linux", covered: true },
            { tag: "linux at 1.5", platform: "linux", scale: 1.5, covered: true },
            { tag: "linux without the ribbon", platform: "linux", noRibbon: true, covered: false },
            { tag: "macos", platform: "osx", covered: false },
            { tag: "ios", platform: "ios", covered: false }
        ]
    }

    function test_glassLeavesOutWhatTheRibbonCovers(data) {
        var root = createContainer(data.platform, data.scale, 1000, 800)
        if (data.noRibbon)
            root.ribbonBarVisible = false
        var glass = glassParts(root)
        var ribbon = part(root, "mapExtRibbonBar")
        var host = part(root, "mapSideBarTop")
        var foot = host.mapToItem(root, 0, host.height).y
        var reach = 32 * (data.scale || 1)
        var top = data.covered ? ribbon.height - reach : (data.platform === "osx" && !data.noRibbon ? ribbon.height : 0)
        compare(glass.ribbon.y, top)
        compare(glass.ribbon.y + glass.ribbon.height, foot, "down to the bars' foot")
        compare(glass.ribbon.sourceRect.y, data.platform === "osx" ? 0 : top, "the wallpaper under it")
        compare([glass.ribbonBlur.y, glass.ribbonBlur.height], [glass.ribbon.y, glass.ribbon.height])
        compare([glass.tasksBlur.y, glass.tasksBlur.height], [glass.ribbon.y, glass.ribbon.height])
        compare([glass.tasks.sourceRect.y, glass.tasks.sourceRect.height],
                [-glass.ribbon.height, glass.ribbon.height], "the band just above the task view")
        compare([glass.ribbonBlur.visible, glass.tasksBlur.visible, glass.ribbon.live], [true, true, true])
    }

    function test_libraryGlass() {
        var root = createContainer("windows", 1, 1000, 800)
        var glass = glassParts(root)
        var dock = part(root, "projectDock_")
        compare(box(root, glass.library), [0, 800 - dock.height, dock.width, dock.height])
        compare(rectOf(glass.library.sourceRect), [0, 800 - dock.height, dock.width, dock.height])
        compare(glass.library.sourceItem, part(root, "contentAreaBackgroundImage"), "always the wallpaper")
        compare(glass.libraryBlur.visible, true)
        root.projectDockVisible = false
        compare(glass.libraryBlur.visible, false)
        compare(glass.ribbon.x, 0, "the bars' glass starts at the left edge")
    }

    // On macOS the wallpaper and the glass start below the ribbon.
    function test_glassOnMacOS() {
        var root = createContainer("osx", 1, 1000, 800)
        var glass = glassParts(root)
        var ribbon = part(root, "mapExtRibbonBar")
        var background = part(root, "mapBackground")
        background.backgroundStyle = 2
        compare(glass.ribbon.height, 24 + part(root, "mapSideBarTop").height)
        compare(glass.ribbon.y, ribbon.height)
        compare(glass.tasksBlur.y, ribbon.height)
        compare(glass.ribbon.sourceItem, part(root, "contentAreaBackgroundImage"))
        root.ribbonBarVisible = false
        compare(glass.ribbon.y, 0)
    }

    function test_glassBehindTheSideBar() {
        var root = createContainer("windows", 1, 1000, 800)
        var glass = glassParts(root)
        var sideBar = part(root, "mapSideBarRight")
        root.initSideBarRight(true)
        var top = sideBar.anchors.topMargin
        compare(box(root, glass.sideBlur), [700, top, 300, 800 - top])
        compare(box(root, glass.sideTasksBlur), [700, top, 300, 800 - top])
        compare(box(root, glass.side), [700, top, 300, 800 - top])
        compare(rectOf(glass.side.sourceRect), [700, top, 300, 800 - top])
        var frame = part(root, "mapExtScopeBarFrame_")
        compare([glass.sideTasks.x, glass.sideTasks.width], [frame.x, frame.width])
        compare(rectOf(glass.sideTasks.sourceRect), [700, 0, 300, 800 - top])
        compare(glass.sideTasksBlur.opacity.toFixed(2), "0.52")
        compare(glass.sideBlur.opacity, 1)
        // The collapsed strip takes its own backdrop.
        root.initSideBarRight(false)
        compare(box(root, glass.sideBlur), [968, top, 32, 800 - top])
    }

    function test_blurRadius_data() {
        return [{ tag: "1", scale: 1, radius: 32 }, { tag: "1.5", scale: 1.5, radius: 48 }]
    }

    function test_blurRadius(data) {
        var root = createContainer("windows", data.scale, 1200, 900)
        var glass = glassParts(root)
        ;["ribbonBlur", "libraryBlur", "filterBarBlur", "tasksBlur", "sideBlur", "sideTasksBlur"]
            .forEach(function(name) { compare(glass[name].radius, data.radius, name) })
    }

    // Solid (1) and transparent (2) backgrounds take their glass away.
    function test_solidCodesSwitchThePairsOff_data() {
        return [
            { tag: "library 1", code: "librarySolidBackgroundColor_", value: 1, off: ["libraryBlur"] },
            { tag: "filter bar 2", code: "filterBarSolidBackgroundColor_", value: 2, off: ["filterBarBlur"] },
            { tag: "inspector 1", code: "inspectorSolidBackgroundColor_", value: 1,
              off: ["sideBlur", "sideTasksBlur"] },
            { tag: "inspector 2", code: "inspectorSolidBackgroundColor_", value: 2,
              off: ["sideBlur", "sideTasksBlur"] },
            { tag: "ribbon 1", code: "ribbonBarSolidBackgroundColor_", value: 1, off: ["ribbonBlur", "tasksBlur"] },
            { tag: "ribbon 2", code: "ribbonBarSolidBackgroundColor_", value: 2, off: ["ribbonBlur", "tasksBlur"] }
        ]
    }

    function test_solidCodesSwitchThePairsOff(data) {
        var root = createContainer()
        part(root, "mapFilterBar").showFilterBar(0, true)
        var glass = glassParts(root)
        var blurs = ["ribbonBlur", "libraryBlur", "filterBarBlur", "tasksBlur", "sideBlur", "sideTasksBlur"]
        blurs.forEach(function(name) { compare(glass[name].visible, true, name) })
        root[data.code] = data.value
        blurs.forEach(function(name) { compare(glass[name].visible, data.off.indexOf(name) < 0, name) })
        capturesFollowTheirBlurs(glass)
        var sidesOn = data.off.indexOf("sideBlur") < 0
        compare([glass.side.enabled, glass.sideTasks.enabled], [sidesOn, sidesOn])
        root[data.code] = 0
        blurs.forEach(function(name) { compare(glass[name].visible, true, name) })
    }

    // A capture follows its source live only while its blur shows; a
    // task capture besides only while tasks reach into it.
    function capturesFollowTheirBlurs(glass) {
        ;["ribbon", "library", "filterBar", "side"].forEach(function(name) {
            compare(glass[name].live, glass[name + "Blur"].visible, name)
        })
        ;["tasks", "sideTasks"].forEach(function(name) {
            verify(!glass[name].live || glass[name + "Blur"].visible, name)
        })
    }

    // The captures are never drawn themselves, and follow their source
    // while their blur shows: a hidden dock's or filter bar's glass stops.
    function test_capturesAreHiddenAndLive() {
        var root = createContainer()
        var glass = glassParts(root)
        ;["ribbon", "library", "side"].forEach(function(name) {
            compare([glass[name].visible, glass[name].live], [false, true], name)
        })
        compare([glass.filterBar.visible, glass.filterBar.live], [false, false], "no filter bar shown")
        capturesFollowTheirBlurs(glass)
        part(root, "mapFilterBar").showFilterBar(0, true)
        compare(glass.filterBar.live, true)
        root.projectDockVisible = false
        compare(glass.library.live, false)
        capturesFollowTheirBlurs(glass)
    }

    // The task band above the view follows the tasks once some have
    // scrolled up into it; the side bar's rectangle, right of the list's
    // rows, once the content is wide enough to reach it.
    function test_taskCapturesFollowOnlyWhatTheyMeet() {
        var root = createContainer("windows", 1, 1000, 800)
        root.initSideBarRight(true)
        var glass = glassParts(root)
        var flickable = part(root, "flickableItem")
        var document = part(root, "mapDocument")
        document.height = 3000
        compare([glass.tasks.live, glass.sideTasks.live], [false, false], "nothing above the first task")
        flickable.contentY = 200
        compare(glass.tasks.live, true, "tasks scrolled up under the bars")
        flickable.contentY = 0
        compare(glass.tasks.live, false)
        verify(flickable.width <= glass.sideTasks.sourceRect.x)
        document.width = glass.sideTasks.sourceRect.x + 1 - flickable.x
        compare(glass.sideTasks.live, true, "content reaching under the side bar")
        root.inspectorSolidBackgroundColor_ = 1
        compare(glass.sideTasks.live, false, "no glass behind a solid side bar")
    }
}
