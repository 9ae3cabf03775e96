import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The container's right side bar: its place under the bars, the collapsed
// strip, the navigation bar with the flag buttons, the host of the task
// inspector, the footer, the two states with their transitions, what the
// selection count shows, and the control functions that the controllers
// call by name.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerSideBar"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function createContainer(platform, scale, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: width || 1000, height: height || 800 })
        // The rows of buttons are laid out for the first frame.
        verify(waitForRendering(root))
        QtHandler.clear()
        return root
    }

    // Expanded at once, with the inspector made and one writable task
    // selected.
    function createWithTask(platform) {
        var root = createContainer(platform)
        root.preloadInspector()
        root.initSideBarRight(true)
        part(root, "mapSideBarRight").setSelectionCount(1, false)
        verify(waitForRendering(root))
        QtHandler.clear()
        return root
    }

    // The calls, without the size reports of the task area, whose width
    // follows the bar's, unless asked for, and without the reloads of the
    // hidden context picker each time the inspector refills (the picker
    // tests check those).
    function recorded(handler, withSizes) {
        return handler.calls().filter(function(call) {
            return (withSizes || call.name !== "mapSizeChanged") && call.name !== "filterDisplayContentBy"
        }).map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function inspectorOf(root) {
        var loader = part(root, "sbrInspectorLoader_")
        compare(loader.status, Loader.Ready)
        return loader.item
    }

    // The side bar's own width is the animated one; settled means at the
    // state's width with the last step of the transition done.
    function waitExpanded(root) {
        tryCompare(part(root, "mapSideBarRight"), "width", root.detailsInspectorWidth)
        tryCompare(part(root, "sbrNavigationBarLabel"), "visible", true)
    }

    function waitCollapsed(root) {
        tryCompare(part(root, "mapSideBarRight"), "width", 32 * root.pixelScaleFactor)
        tryCompare(part(root, "sbrCollapsedMouseArea"), "enabled", true)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    // ------------------------------------------------------ place, strip

    function test_placeBelowTheVisibleBars() {
        var root = createContainer()
        var bar = part(root, "mapSideBarRight")
        var ribbon = part(root, "mapExtRibbonBar")
        var topBar = part(root, "mapSideBarTop")
        var scopeBar = part(root, "mapExtScopeBarFrame_")
        compare(scopeBar.visible, true, "taller than 600")
        compare(bar.anchors.topMargin, ribbon.height + scopeBar.height + topBar.height)
        verify(scopeBar.height > 0)
        compare(bar.y + bar.height, root.height)
        compare(bar.x + bar.width, root.width)

        root.ribbonBarVisible = false
        scopeBar.showPermanently = false
        topBar.visible = false
        compare(bar.anchors.topMargin, 0)
        compare(bar.y, 0)
    }

    function test_visibleInBothStatesOnTheDesktopOnlyExpandedOnATinyScreen() {
        var root = createContainer("windows", 2, 400, 400)
        var bar = part(root, "mapSideBarRight")
        compare([bar.state, bar.visible, bar.width], ["collapsed", true, 64])
        root = createContainer("android", 1, 400, 700)
        bar = part(root, "mapSideBarRight")
        compare(root.runsOnTinyScreen, true)
        compare(bar.visible, false)
        root.initSideBarRight(true)
        compare(bar.visible, true)
    }

    function test_stripHoverMarksAndClickExpands() {
        var root = createContainer()
        var strip = part(root, "sbrCollapsedFrame")
        var marker = part(root, "sbrCollapsedFrameHoverMarker")
        var label = part(root, "sbrCollapsedFrameLabel")
        compare([label.text, label.rotation], ["Task Details Inspector", -90])
        compare([marker.width, marker.height], [label.height, label.width + 16])

        mouseMove(strip, strip.width / 2, strip.height / 2)
        compare(marker.state, "highlighted")
        verify(marker.color.a > 0, "the marked strip shows its marker")
        mouseMove(root, 10, 10)
        compare(marker.state, "normal")

        mouseMove(strip, strip.width / 2, strip.height / 2)
        mouseClick(strip)
        compare(part(root, "mapSideBarRight").state, "expanded")
        compare(marker.state, "normal")
        compare(recorded(QtHandler), ["endEdit(true)", "inspectorStatusChanged(true)"])
        waitExpanded(root)
    }

    function test_wheelAndPressesStayInTheBar() {
        var root = createContainer()
        root.initSideBarRight(true)
        var bar = part(root, "mapSideBarRight")
        qmlTestHarness.traceDocuments(true)
        // The footer beside its centre row has no button of its own.
        var x = bar.width / 2 + 60
        var y = bar.height - 10
        mousePress(bar, x, y)
        mouseRelease(bar, x, y)
        verify(qmlTestHarness.traceLines().indexOf("QML::MapExtContainer::mapSideBarRight onPressed") >= 0)
        var background = part(root, "mapBackgroundMouseArea")
        var presses = spyOn(background, "pressed")
        var wheels = spyOn(background, "wheel")
        mouseWheel(bar, x, y, 0, -120)
        mouseClick(bar, x, y)
        compare([presses.count, wheels.count], [0, 0])
        compare(bar.state, "expanded")
    }

    // ---------------------------------------------------- selection count

    function test_selectionCount_data() {
        var none = [false, false, false, false, false]
        var all = [true, true, true, true, true]
        return [
            { tag: "nothing on windows", platform: "windows", count: 0, readonly: false,
              text: "No item selected.<br>Click to hide.", rows: none, loader: false, load: false },
            { tag: "nothing on android", platform: "android", count: 0, readonly: false,
              text: "No item selected.<br>Tap to hide.", rows: none, loader: false, load: false },
            { tag: "one task", platform: "windows", count: 1, readonly: false,
              text: "Multiple items selected.", label: false, rows: all, loader: true, load: true },
            { tag: "three tasks", platform: "windows", count: 3, readonly: false,
              text: "Multiple items selected.", rows: none, loader: false, load: false },
            { tag: "one task, read-only", platform: "windows", count: 1, readonly: true,
              text: "Project is read-only.", rows: none, loader: false, load: false },
            { tag: "a negative count changes nothing", platform: "windows", count: -1, readonly: false,
              text: "Multiple items selected.", rows: none, loader: false, load: false },
            { tag: "a text changes nothing", platform: "windows", count: "2", readonly: false,
              text: "Multiple items selected.", rows: none, loader: false, load: false }
        ]
    }

    function test_selectionCount(data) {
        var root = createContainer(data.platform)
        root.preloadInspector()
        root.initSideBarRight(true)
        var bar = part(root, "mapSideBarRight")
        // From two selected tasks.
        bar.setSelectionCount(2, false)
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)

        bar.setSelectionCount(data.count, data.readonly)
        var label = part(root, "noSelectionLabel")
        compare(qmlTestHarness.traceLines()[0], "MapExtContainer setSelectionCount: " + data.count)
        compare(label.visible, data.label !== false)
        compare(label.text, data.text)
        compare(["navBarIconRow_", "navFooterBarDivisionLine_", "navFooterBarLeftIconRow_",
                 "navFooterBarCenterIconRow_", "navFooterBarRightIconRow_"].map(function(name) {
                     return part(root, name).visible
                 }), data.rows)
        compare(part(root, "sbrInspectorLoader_").visible, data.loader)
        compare(recorded(QtHandler), data.load ? ["loadInspectorValues"] : [])
    }

    function test_messageKeepsToFourLines() {
        var root = createContainer()
        var label = part(root, "noSelectionLabel")
        compare([label.maximumLineCount, label.wrapMode], [4, Text.WordWrap])
        root.initSideBarRight(true)
        part(root, "mapSideBarRight").setSelectionCount(0, false)
        verify(label.lineCount === 2, "two lines: " + label.lineCount)
    }

    function test_narrowBarHidesItsSideButtonsUntilTheSelectionDecides() {
        // A floating bar on a narrow iPhone: 100 - 8 wide.
        var root = createContainer("ios", 1, 100, 800)
        root.preloadInspector()
        root.initSideBarRight(true)
        compare(part(root, "sbrExpandedNavigationBar").width, 92)
        var buttons = ["navBarImportantButton_", "navBarUrgentButton_", "navBarShareButton_", "navBarAutomateButton_"]
        buttons.forEach(function(name) { compare(part(root, name).visible, false, name) })
        compare(part(root, "navBarImportantButton").source.toString(), "")
        compare(part(root, "navBarUrgentButton").source.toString(), "")
        compare(part(root, "navFooterBarCenterIconRow_").visible, false, "the centre row follows the width first")

        part(root, "mapSideBarRight").setSelectionCount(1, false)
        compare(part(root, "navFooterBarCenterIconRow_").visible, true, "then the selection alone decides")
        buttons.forEach(function(name) { compare(part(root, name).visible, false, name) })
        compare(part(root, "navBarImportantButton").source.toString(), "")
    }

    // ------------------------------------------------------------- states

    function test_widthsPerStateAndScale_data() {
        return [{ tag: "1", scale: 1 }, { tag: "2", scale: 2 }]
    }

    function test_widthsPerStateAndScale(data) {
        var root = createContainer("windows", data.scale, 1000 * data.scale, 800)
        var bar = part(root, "mapSideBarRight")
        compare(bar.width, 32 * data.scale)
        root.initSideBarRight(true)
        compare(bar.width, 300 * data.scale)
        compare(part(root, "sbrExpandedFrame").visible, true)
        compare(part(root, "sbrCollapsedFrame").visible, false)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", data.scale + 0.5)
        compare(bar.width, Math.trunc(300 * (data.scale + 0.5)), "the width follows the scale")
        root.initSideBarRight(false)
        compare(bar.width, Math.trunc(32 * (data.scale + 0.5)))
        compare(part(root, "sbrExpandedFrame").visible, false)
    }

    function test_expandHidesTheContentWhileTheBarWidens_data() {
        return [
            { tag: "one writable task", count: 1, inspector: true },
            { tag: "nothing selected", count: 0, inspector: false }
        ]
    }

    function test_expandHidesTheContentWhileTheBarWidens(data) {
        var root = createContainer()
        root.preloadInspector()
        var bar = part(root, "mapSideBarRight")
        bar.setSelectionCount(data.count, false)
        // Only the transition asks for the task area's width.
        part(root, "mapScrollView").__readjustingSize = true
        var inspector = inspectorOf(root)
        var seenAtInit = []
        inspector.updateContextPicker.connect(function() { seenAtInit.push(QtHandler.callNames().join(" ")) })
        QtHandler.clear()

        root.showSideBarRight()
        var loader = part(root, "sbrInspectorLoader_")
        compare([loader.visible, part(root, "sbrLabel").visible, part(root, "sbrNavigationBarLabel").visible,
                 part(root, "navigationBarRightButton").visible], [false, false, false, true])
        compare(part(root, "sbrExpandedFrame").visible, true, "the frame shows at once")
        verify(bar.width < 300, "the bar is still widening")

        waitExpanded(root)
        compare(loader.visible, data.inspector)
        compare(part(root, "sbrLabel").visible, true)
        compare(part(root, "noSelectionLabel").visible, !data.inspector)
        compare(recorded(QtHandler, true), ["endEdit(true)", "inspectorStatusChanged(true)", "mapSizeChanged"])
        // The shown inspector fills its rows one turn of the event loop later.
        if (data.inspector)
            tryVerify(function() {
                return seenAtInit.length > 0 && seenAtInit[seenAtInit.length - 1].indexOf("mapSizeChanged") >= 0
            }, 5000, "the task area is refitted before the inspector shows")
        else
            compare(seenAtInit, [])
    }

    function test_clicksOnTheStripDoNothingWhileItShrinks() {
        var root = createContainer()
        root.initSideBarRight(true)
        part(root, "mapScrollView").__readjustingSize = true
        QtHandler.clear()
        root.hideSideBarRight()
        var bar = part(root, "mapSideBarRight")
        var area = part(root, "sbrCollapsedMouseArea")
        compare(area.enabled, false)
        mouseClick(part(root, "sbrCollapsedFrame"))
        compare(bar.state, "collapsed")
        compare(recorded(QtHandler), ["endEdit(true)", "inspectorStatusChanged(false)"])

        waitCollapsed(root)
        compare(recorded(QtHandler, true), ["endEdit(true)", "inspectorStatusChanged(false)", "mapSizeChanged"])
        mouseClick(part(root, "sbrCollapsedFrame"))
        compare(bar.state, "expanded")
    }

    function test_initialStateTakesNoAnimation() {
        var root = createContainer()
        root.preloadInspector()
        var bar = part(root, "mapSideBarRight")
        var loader = part(root, "sbrInspectorLoader_")
        bar.setSelectionCount(0, false)
        // What the last expand step would hide.
        loader.visible = true
        part(root, "mapScrollView").__readjustingSize = true
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)

        root.initSideBarRight(true)
        compare(bar.width, 300)
        compare(loader.visible, true, "no last expand step ran")
        compare(recorded(QtHandler, true), [])
        var lines = qmlTestHarness.traceLines()
        compare(lines.slice(0, 4), ["QML MapExtContainer initSideBarRight true",
                                    "inspectorExpandedBackgroundColor " + root.inspectorExpandedBackgroundColor,
                                    "inspectorDarkUIStyle false", "inspectorSolidBackgroundColor_ 0"])
        compare(lines.filter(function(line) { return line.indexOf("adjustMapWidth") >= 0 }), [])
        wait(200)
        compare(recorded(QtHandler, true), [])

        root.initSideBarRight(false)
        compare(bar.width, 32, "collapsed at once as well")
        compare(part(root, "sbrCollapsedMouseArea").enabled, true)

        root.showSideBarRight()
        verify(bar.width < 300, "later changes animate again")
        waitExpanded(root)
    }

    function test_showAndHideAreStoredTheToggleIsNot() {
        var root = createContainer()
        var bar = part(root, "mapSideBarRight")
        var marker = part(root, "sbrCollapsedFrameHoverMarker")
        var steps = [
            ["showSideBarRight", "expanded", ["endEdit(true)", "inspectorStatusChanged(true)"]],
            ["hideSideBarRight", "collapsed", ["endEdit(true)", "inspectorStatusChanged(false)"]],
            ["toggleSideBarRight", "expanded", ["endEdit(true)"]],
            ["toggleSideBarRight", "collapsed", ["endEdit(true)"]]
        ]
        steps.forEach(function(step) {
            marker.state = "highlighted"
            QtHandler.clear()
            root[step[0]]()
            compare(bar.state, step[1], step[0])
            compare(root.isSideBarRightVisible(), step[1] === "expanded")
            compare(recorded(QtHandler), step[2], step[0])
            compare(marker.state, "normal", step[0])
        })
    }

    // ------------------------------------------------------- flag buttons

    function test_flagFaces_data() {
        var star = "qrc:/Elements/png/iconmonstr-star-2-24"
        var rocket = "qrc:/Elements/png/iconmonstr-rocket-13-24"
        return [
            { tag: "both flags", flag: 3, dark: false, important: "#427afb", urgent: "#b32f34",
              star: star + "White.png", rocket: rocket + "White.png" },
            { tag: "urgent only", flag: 2, dark: false, important: "transparent", urgent: "#b32f34",
              star: star + ".png", rocket: rocket + "White.png" },
            { tag: "important only", flag: 1, dark: false, important: "#427afb", urgent: "transparent",
              star: star + "White.png", rocket: rocket + ".png" },
            { tag: "no flag, dark style", flag: 0, dark: true, important: "transparent", urgent: "transparent",
              star: star + "White.png", rocket: rocket + "White.png" }
        ]
    }

    function test_flagFaces(data) {
        var root = createWithTask()
        root.inspectorDarkUIStyle = data.dark
        inspectorOf(root).itemFlag = data.flag
        compare(part(root, "navBarImportantButton_").isImportant, (data.flag & 1) !== 0)
        compare(part(root, "navBarUrgentButton_").isUrgent, (data.flag & 2) !== 0)
        compareColor(part(root, "navBarImportantButtonBackground_").color, data.important, "important face")
        compareColor(part(root, "navBarUrgentButtonBackground_").color, data.urgent, "urgent face")
        compare(part(root, "navBarImportantButton").source.toString(), data.star)
        compare(part(root, "navBarUrgentButton").source.toString(), data.rocket)
        compare(part(root, "navBarImportantButton").status, Image.Ready)
    }

    function test_flagClickAsksForTheNegatedFlagOfItsOwnBit() {
        var root = createWithTask()
        var inspector = inspectorOf(root)
        inspector.itemFlag = 2
        inspector.itemModelIndex = "INDEX-7"
        mouseClick(part(root, "navBarImportantButton_"))
        compare(recorded(QtHandler), ["endEdit(true)", "setImportantForItem(INDEX-7,true)"])
        QtHandler.clear()
        mouseClick(part(root, "navBarUrgentButton_"))
        compare(recorded(QtHandler), ["endEdit(true)", "setUrgentForItem(INDEX-7,false)"])
        compare(inspector.itemFlag, 2, "the buttons wait for the controller's values")
        compare(part(root, "mapSideBarRight").state, "expanded", "the flag buttons keep the bar open")
    }

    function test_flagClickWithoutAnInspectorOnlyEndsTheEdit() {
        var root = createContainer()
        root.initSideBarRight(true)
        part(root, "mapSideBarRight").setSelectionCount(1, false)
        compare(part(root, "sbrInspectorLoader_").status, Loader.Null)
        compare(part(root, "navBarImportantButton_").isImportant, false)
        QtHandler.clear()
        mouseClick(part(root, "navBarImportantButton_"))
        compare(recorded(QtHandler), ["endEdit(true)"])
        QtHandler.clear()
        mouseClick(part(root, "navBarUrgentButton_"))
        compare(recorded(QtHandler), ["endEdit(true)"])

        // An inspector not yet filled with a task is no task either.
        root.preloadInspector()
        QtHandler.clear()
        mouseClick(part(root, "navBarUrgentButton_"))
        compare(recorded(QtHandler), ["endEdit(true)"])
    }

    function test_clicksOnTheBarBesideTheButtonsCollapse_data() {
        return [
            { tag: "caption", item: "sbrNavigationBarLabel" },
            { tag: "right arrow", item: "navigationBarRightButton" },
            { tag: "free space", item: "sbrExpandedNavigationBar", x: 120 }
        ]
    }

    function test_clicksOnTheBarBesideTheButtonsCollapse(data) {
        var root = createWithTask()
        var target = part(root, data.item)
        if (data.x !== undefined)
            mouseClick(target, data.x, target.height / 2)
        else
            mouseClick(target)
        compare(part(root, "mapSideBarRight").state, "collapsed")
        compare(recorded(QtHandler), ["endEdit(true)", "inspectorStatusChanged(false)"])
        compare(part(root, "sbrNavigationBarLabel").renderType, Text.NativeRendering)
    }

    // ---------------------------------------------------------- the host

    function test_loadAfterPreloadKeepsTheInspector() {
        var root = createContainer()
        root.initSideBarRight(true)
        var loader = part(root, "sbrInspectorLoader_")
        qmlTestHarness.traceDocuments(true)
        root.preloadInspector()
        var first = loader.item
        verify(first !== null)
        compare(first.objectName, "mapExtInspector")
        compare(loader.visible, true, "the preload leaves the loader as it was")
        compare(recorded(QtHandler), ["loadInspectorUIStyle"])
        qmlTestHarness.traceDocuments(false)
        qmlTestHarness.traceDocuments(true)

        root.preloadInspector()
        compare(qmlTestHarness.traceLines(), ["MapExtContainer preloadInspector()"])
        loader.visible = false
        root.loadInspector()
        compare(loader.item, first)
        compare(loader.visible, true)
        compare(recorded(QtHandler), ["loadInspectorUIStyle"], "no second inspector")
        compare([first.pixelScaleFactor, first.layoutFontBaseSize, first._rootView], [1, 13, root])
    }

    function test_unloadThenLoadMakesAFreshInspectorInTheCurrentStyle() {
        var root = createContainer()
        var loader = part(root, "sbrInspectorLoader_")
        root.loadInspector()
        var old = loader.item
        root.inspectorDarkUIStyle = true
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)

        root.unloadInspector()
        compare([loader.status, loader.visible], [Loader.Null, false])
        compare(qmlTestHarness.traceLines(), ["sbrInspectorLoader_ Loader.Null"])
        qmlTestHarness.traceDocuments(false)
        qmlTestHarness.traceDocuments(true)

        root.loadInspector()
        // The host's lines; the new inspector writes its own as it takes the
        // style, its pop-overs theirs as they lay themselves out, and its
        // calendar its marks of today and the selected day.
        var lines = qmlTestHarness.traceLines().filter(function(line) {
            return line.indexOf("MapExtInspector ") !== 0
                    && !/^(POPOVER UPDATELAYOUT |on[A-Za-z]+Changed$|MARK AS )/.test(line)
        })
        compare(lines[0], "MapExtContainer loadInspector()")
        compare(lines.slice(1).sort(), ["MapExtContainer sbrInspector Loaded.", "sbrInspectorLoader_ Loader.Ready"])
        verify(loader.item !== old)
        compare(loader.item.inspectorDarkUIStyle, true)
        compare(recorded(QtHandler), ["loadInspectorUIStyle"])
        compare(root.getInspectorLabelLineHeight(), loader.item.labelLineHeight)
    }

    function test_reexpandingWithOneTaskReinitialisesTheInspector() {
        var root = createWithTask()
        waitExpanded(root)
        var inits = spyOn(inspectorOf(root), "updateContextPicker")
        root.hideSideBarRight()
        waitCollapsed(root)
        wait(50)
        compare(inits.count, 0, "becoming invisible does nothing")
        root.showSideBarRight()
        waitExpanded(root)
        tryCompare(inits, "count", 5)
        wait(50)
        compare(inits.count, 5, "one initialisation: one reload per context type")
    }

    function test_messageClickHidesSwipeOnlyOnTouchPlatforms_data() {
        return [
            { tag: "windows", platform: "windows", swipeHides: false },
            { tag: "android", platform: "android", swipeHides: true },
            { tag: "ios", platform: "ios", swipeHides: true }
        ]
    }

    function test_messageClickHidesSwipeOnlyOnTouchPlatforms(data) {
        var root = createContainer(data.platform)
        // A floating dock's shade would take the presses.
        root.projectDockVisible = false
        root.initSideBarRight(true)
        var bar = part(root, "mapSideBarRight")
        bar.setSelectionCount(0, false)
        var area = part(root, "sbrLabelMouseArea")
        var y = area.height / 2
        mouseDrag(area, area.width / 2, y, -60, 0)
        compare(bar.state, data.swipeHides ? "collapsed" : "expanded", "a sideways drag")

        root.initSideBarRight(true)
        QtHandler.clear()
        mouseWheel(area, area.width / 2, y, 120, 0)
        compare(bar.state, data.swipeHides ? "collapsed" : "expanded", "a sideways wheel turn")

        root.initSideBarRight(true)
        QtHandler.clear()
        mouseClick(area)
        compare(bar.state, "collapsed")
        compare(recorded(QtHandler), ["endEdit(true)", "inspectorStatusChanged(false)"])
    }

    function test_inspectorSwipeOutHides() {
        var root = createWithTask()
        inspectorOf(root).requestSlideOut()
        compare(part(root, "mapSideBarRight").state, "collapsed")
    }

    // ------------------------------------------------------------- footer

    function test_footerButtons() {
        var root = createWithTask()
        compare(part(root, "sbrExpandedNavigationFooter").height, 36)
        compare(part(root, "navFooterBarBottomInset_").visible, false)

        mouseClick(part(root, "navBarPrevTaskButton_"))
        compare(recorded(QtHandler), ["endEdit(true)", "keysUpPressed"])
        QtHandler.clear()
        mouseClick(part(root, "navBarNextTaskButton_"))
        compare(recorded(QtHandler), ["endEdit(true)", "keysDownPressed"])
        QtHandler.clear()
        mouseClick(part(root, "navBarShareButton_"))
        compare(recorded(QtHandler), ["qmlShareCurrentTaskButtonPressed"])
    }

    function test_automateFillsThePickerAtEveryOpening() {
        var root = createWithTask()
        var picker = part(root, "detailsTaskAutomatePicker")
        mouseClick(part(root, "navBarAutomateButton_"))
        compare(picker.visible, true)
        var first = picker.model
        compare(recorded(QtHandler), ["endEdit(true)", "taskAutomateActionList"])
        picker.visible = false
        mouseClick(part(root, "navBarAutomateButton_"))
        compare(picker.visible, true)
        verify(String(picker.model) !== String(first), "a fresh list: " + picker.model)
    }

    function test_footerPicturesPerStyleAndPlatform_data() {
        return [
            { tag: "windows light", platform: "windows", dark: false, share: "Share_win20px" },
            { tag: "windows dark", platform: "windows", dark: true, share: "Share_winWhite20px" },
            { tag: "android", platform: "android", dark: false, share: "Share_android20px" },
            { tag: "osx dark", platform: "osx", dark: true, share: "Share_iosWhite20px" }
        ]
    }

    function test_footerPicturesPerStyleAndPlatform(data) {
        var root = createWithTask(data.platform)
        root.inspectorDarkUIStyle = data.dark
        var white = data.dark ? "White" : ""
        compare(part(root, "navBarShareButton").source.toString(), "qrc:Elements/png/" + data.share + ".png")
        compare(part(root, "navBarPrevTaskButton").source.toString(), "qrc:Elements/png/UpArrow" + white + "20px.png")
        compare(part(root, "navBarNextTaskButton").source.toString(), "qrc:Elements/png/DownArrow" + white + "20px.png")
        compare(part(root, "navigationBarRightButton").source.toString(),
                "qrc:Elements/png/RightArrow" + (data.dark ? "White" : "Gray") + ".png")
        ;["navBarShareButton", "navBarPrevTaskButton", "navBarNextTaskButton", "navigationBarRightButton"]
            .forEach(function(name) { compare(part(root, name).status, Image.Ready, name) })
        compareColor(part(root, "navBarAutomateButton_").dotColor, data.dark ? "white" : "black")
    }

    function test_bottomInsetGrowsTheFooter() {
        var root = createWithTask("android")
        root.navigationBarBottomInset = 24
        var footer = part(root, "sbrExpandedNavigationFooter")
        var band = part(root, "navFooterBarBottomInset_")
        compare(footer.height, 48 + 24)
        compare([band.visible, band.height], [true, 24])
        compareColor(band.color, "black")
    }

    // ------------------------------------------------ the bar's own parts

    Component {
        id: overlayComponent
        MapExtContainerOverlayBackground {
            width: 40
            height: 30
        }
    }

    function test_overlayBackgroundPaintsItsColourAndCorner() {
        var overlay = createItem(overlayComponent, { color: "#427afb", borderColor: "transparent",
                                                    _topLeftRadius: 9 })
        var canvas = part(overlay, "overlayBackgroundCanvas")
        waitForPaint(canvas)
        compareColorNear(canvasPixel(canvas, 20, 15), "#427afb", "inside")
        compare(canvasPixel(canvas, 0, 0).a, 0, "the rounded corner stays clear")
        compareColorNear(canvasPixel(canvas, 39, 0), "#427afb", "the other corners are square")
        waitForPaint(canvas, function() { overlay.color = Qt.rgba(1, 0, 0, 0.5) })
        compareColorNear(canvasPixel(canvas, 20, 15), Qt.rgba(1, 0, 0, 0.5), "a new colour repaints")
    }

    // Only a new fill colour or a change of visibility paints again; an
    // invisible canvas is left clear.
    function test_overlayBackgroundRepaintsOnItsColourAndVisibilityOnly() {
        var overlay = createItem(overlayComponent, { color: "#427afb", borderColor: "#ff0000", borderWidth: 4 })
        var canvas = part(overlay, "overlayBackgroundCanvas")
        waitForPaint(canvas)
        compareColorNear(canvasPixel(canvas, 0, 15), "#ff0000", "the left border")
        compareColorNear(canvasPixel(canvas, 39, 15), "#427afb", "no border on the right")
        compareColorNear(canvasPixel(canvas, 20, 29), "#427afb", "nor at the bottom")

        var paints = spyOn(canvas, "painted")
        overlay.borderColor = "#00ff00"
        overlay.borderWidth = 8
        overlay._topLeftRadius = 9
        wait(100)
        compare(paints.count, 0, "a border or corner change alone")
        compareColorNear(canvasPixel(canvas, 0, 15), "#ff0000")
        waitForPaint(canvas, function() { overlay.color = "#808080" })
        compareColorNear(canvasPixel(canvas, 0, 15), "#00ff00", "shown at the next paint")

        waitForPaint(canvas, function() { overlay.visible = false })
        compare(canvasPixel(canvas, 20, 15).a, 0, "cleared while invisible")
        waitForPaint(canvas, function() { overlay.visible = true })
        compareColorNear(canvasPixel(canvas, 20, 15), "#808080", "drawn again once visible")
    }

    Component {
        id: inlineAreaComponent
        MapExtInspectorInlineMouseArea {
            width: 200
            height: 100
        }
    }

    function test_inlineMouseAreaTellsSwipesFromClicks() {
        var area = createItem(inlineAreaComponent)
        compare(area.dragThreshold, 32)
        var swipes = spyOn(area, "swipedRight")
        var clicks = spyOn(area, "clicked")
        var triggers = spyOn(area, "triggered")
        mouseClick(area, 50, 50)
        compare([swipes.count, clicks.count, triggers.count], [0, 1, 1])
        mouseDrag(area, 50, 50, 30, 0)
        compare([swipes.count, triggers.count], [0, 2], "within the threshold it is a click")
        mouseDrag(area, 100, 50, -40, 0)
        compare([swipes.count, triggers.count], [1, 2], "a swipe to the left, and no click of its own")
        verify(clicks.count >= 2, "the plain click signal stays")
        mouseDrag(area, 50, 50, 40, 0)
        compare(swipes.count, 2, "and to the right")
        mouseWheel(area, 50, 50, 0, 120)
        compare(swipes.count, 2, "a vertical wheel turn")
        mouseWheel(area, 50, 50, 16, 0)
        compare(swipes.count, 3, "a sideways wheel turn")
    }
}
