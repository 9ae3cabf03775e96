import QtQuick 2.10
import QtTest 1.2

// The main container's root: its layout state per platform and scale, the
// bar backgrounds, the functions that tell the scene controller about size
// changes, the ribbon's auto-hide and the anchors of the inspector rows.
DocumentTestCase {
    id: testCase
    name: "MapExtContainer"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.removeSetting("displayRibbonUIHideOnSmallScreen")
    }

    function createContainer(platform, scale, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale)
        return createItem(containerComponent, { width: width, height: height })
    }

    // A stand-in for the task inspector with its row positions.
    Component {
        id: inspectorComponent
        Item {
            property int labelLineHeight: 21
            property int reviewLineY: 100
            property int timelineLineY: 140
            property int contextLineY: 180
            property int raciLineY: 220
            property int securityLineY: 260
            property int projectLineY: 300
            property int kanbanLineY: 340
            property int subtasksLineY: 380
        }
    }

    // ------------------------------------------------------- root table

    // Per platform column (windows, osx, winrt, ios, android, other): the
    // sizes as multiples of the scale factor and the fixed flags.
    readonly property var platforms: ["windows", "osx", "winrt", "ios", "android", "linux"]
    readonly property var sizeColumns: ({
        barButtonInset: [8, 8, 8, 8, 8, 8],
        barButtonWidth: [28, 28, 42, 42, 42, 28],
        barRoundButtonSize: [26, 26, 28, 32, 32, 26],
        navigationBarHeaderHeight: [32, 32, 32, 44, 44, 32],
        navigationBarFooterHeight: [36, 36, 36, 44, 48, 48],
        actionBarHeight: [36, 36, 36, 44, 48, 48],
        wideLayoutThreshold: [460, 460, 460, 460, 460, 460],
        compactStyleThreshold: [600, 600, 600, 600, 600, 600],
        layoutFontBaseSize: [13, 13, 13, 13, 13, 13],
        infoLabelFontBaseSize: [24, 24, 24, 24, 24, 24],
        filterBarExpandedSize: [264, 264, 264, 264, 264, 264],
        floatingButtonMiniSize: [40, 40, 40, 40, 40, 40],
        frozenGlassEffectRadius_: [32, 32, 32, 32, 32, 32]
    })
    readonly property var flagColumns: ({
        desktopStyle: [true, true, true, false, false, true],
        optimizeForTouch: [false, false, false, true, true, false],
        leftNavIsOverlay: [false, false, false, false, true, true],
        leftNavIsSlideIn: [false, false, false, true, false, false],
        leftTopBarIsSlideIn: [true, true, true, true, false, false],
        navigationBarBottomInsetBorder: [false, false, false, true, false, false],
        ribbonBarFrozenGlasEffectEnabled: [true, true, true, true, true, true],
        frozenGlassEffectTaskOpacity_: [0.52, 0.52, 0.52, 0.42, 0.42, 0.52]
    })

    function test_rootPerPlatformAndScale_data() {
        var rows = []
        platforms.forEach(function(platform, column) {
            [1, 1.5, 2].forEach(function(scale) {
                rows.push({ tag: platform + " at " + scale, platform: platform, column: column, scale: scale })
            })
        })
        return rows
    }

    function test_rootPerPlatformAndScale(data) {
        // 1000 x 800 is a tiny screen only at scale 2 (threshold 920).
        var root = createContainer(data.platform, data.scale, 1000, 800)
        var desktopName = data.platform === "windows" || data.platform === "osx"
        var tiny = !desktopName && data.scale === 2
        var touch = data.platform === "ios" || data.platform === "android"

        for (var name in sizeColumns)
            compare(root[name], Math.trunc(sizeColumns[name][data.column] * data.scale), name)
        for (name in flagColumns)
            compare(root[name], flagColumns[name][data.column], name)

        compare(root.runsOnTinyScreen, tiny, "runsOnTinyScreen")
        compare(root.navigationBarDisplayedAsOverlay, tiny)
        compare(root.taskDetailsInspectorIsDocked, !tiny)
        compare(root.showNavigationBarForInspectors, touch || tiny)
        compare(root.showFilterBarPosition_, 1, "a wide window keeps the filter bar at the side")
        compare(root.filterBarCollapsedSize, Math.trunc(82 * data.scale))
        compare(root.floatingButtonInset, Math.trunc((tiny ? 16 : 24) * data.scale))
        compare(root.frameLabelFontSize, Math.trunc(13 * data.scale)
                + (data.platform === "ios" ? Math.trunc(3 * data.scale) : 0)
                + (data.platform === "android" ? Math.trunc(data.scale) : 0))
        compare(root.rightNavIsStatic, data.platform !== "ios" || 1000 > 700 * data.scale)
        compare(root.inspectorWidth, Math.trunc(380 * data.scale))
        compare(root.hidpi, data.scale < 1.1 ? "" : "@2x")
        compare(root.pixelScaleFactor, data.scale)
        compare(root.topBarExtendsWindowTitle, true)
        compareColor(root.navigationBarBottomInsetBackgroundColor,
                     data.platform === "android" ? "black" : "transparent")
    }

    function test_fractionsAreDroppedAtOneAndAHalf() {
        var root = createContainer("ios", 1.5, 1000, 800)
        compare([root.barRoundButtonSize, root.layoutFontBaseSize, root.frameLabelFontSize,
                 root.filterBarCollapsedSize, root.wideLayoutThreshold],
                [48, 19, 23, 123, 690])
        root = createContainer("windows", 1.5, 1000, 800)
        compare([root.barRoundButtonSize, root.frameLabelFontSize, root.actionBarHeight], [39, 19, 54])
    }

    function test_detailsInspectorWidth_data() {
        return [
            { tag: "windows keeps its fixed width", platform: "windows", scale: 1.5, width: 700, expected: 450 },
            { tag: "static bar, width below twice D", platform: "android", scale: 1, width: 700, expected: 320 },
            { tag: "static bar, wide window", platform: "android", scale: 1, width: 1000, expected: 400 },
            { tag: "static bar at scale 2", platform: "linux", scale: 2, width: 1000, expected: 640 },
            { tag: "floating bar within the window", platform: "ios", scale: 1.5, width: 1000, expected: 600 },
            { tag: "floating bar cut to the window", platform: "ios", scale: 1, width: 400, expected: 392 }
        ]
    }

    function test_detailsInspectorWidth(data) {
        var root = createContainer(data.platform, data.scale, data.width, 800)
        compare(root.detailsInspectorWidth, data.expected)
    }

    function test_smallWindowsKeepTheirLayoutOnTheDesktop_data() {
        return [
            { tag: "windows at 1", platform: "windows", scale: 1, tiny: false, position: 1 },
            { tag: "windows at 2", platform: "windows", scale: 2, tiny: false, position: 1 },
            { tag: "osx at 1.5", platform: "osx", scale: 1.5, tiny: false, position: 1 },
            { tag: "android switches to the tiny layout", platform: "android", scale: 1, tiny: true, position: 0 },
            { tag: "other platforms too", platform: "linux", scale: 1, tiny: true, position: 0 }
        ]
    }

    function test_smallWindowsKeepTheirLayoutOnTheDesktop(data) {
        // Narrower and lower than 460 x S, and taller than wide.
        var root = createContainer(data.platform, data.scale, 300 * data.scale, 450 * data.scale)
        compare(root.runsOnTinyScreen, data.tiny)
        compare(root.taskDetailsInspectorIsDocked, !data.tiny)
        compare(root.showFilterBarPosition_, data.position)
        compare(root.filterBarCollapsedSize, Math.trunc((data.position === 0 ? 64 : 82) * data.scale))
        compare(root.inspectorWidth, Math.trunc(300 * data.scale - 12 * data.scale))
    }

    function test_inspectorWidthNeedsMoreThan412() {
        compare(createContainer("windows", 1, 412, 800).inspectorWidth, 400)
        compare(createContainer("windows", 1, 413, 800).inspectorWidth, 380)
    }

    // ------------------------------------------------- background rule

    function test_barBackgrounds_data() {
        var rows = []
        ;[0, 1, 2].forEach(function(solid) {
            [false, true].forEach(function(dark) {
                rows.push({ tag: "solid " + solid + (dark ? " dark" : " light"), solid: solid, dark: dark })
            })
        })
        return rows
    }

    function test_barBackgrounds(data) {
        var root = createContainer("windows", 1, 1000, 800)
        var bars = ["library", "filterBar", "topBar", "inspector"]
        bars.forEach(function(bar) {
            root[bar + "SolidBackgroundColor_"] = data.solid
            root[bar + "DarkUIStyle"] = data.dark
        })
        var base = data.dark ? "#252525" : "#f0eff5"
        var c = Qt.tint(base, "transparent")
        var expected = data.solid === 2 ? "transparent"
                     : data.solid === 1 ? base : Qt.rgba(c.r, c.g, c.b, 192 / 255)
        compareColor(root.libraryBackgroundColor, expected, "library")
        compareColor(root.filterBarExpandedBackgroundColor, expected, "filter bar")
        compareColor(root.topBarExpandedBackgroundColor, expected, "top bar")
        compareColor(root.inspectorExpandedBackgroundColor, expected, "inspector")
        compareColor(root.inspectorCollapsedBackgroundColor, expected, "collapsed inspector")
        var glass = data.solid === 0
        compare([root.libraryFrozenGlasEffectEnabled, root.leftSideBarFrozenGlasEffectEnabled,
                 root.topSideBarFrozenGlasEffectEnabled, root.rightSideBarFrozenGlasEffectEnabled],
                [glass, glass, glass, glass])
    }

    function test_overlayLibraryAndTinyInspectorAreOpaque() {
        // The dock floats over the task area on android; the inspector
        // covers it on a tiny screen.
        var root = createContainer("android", 1, 400, 800)
        compare(root.projectDockVisible, true)
        compareColor(root.libraryBackgroundColor, "#f0eff5")
        compareColor(root.inspectorExpandedBackgroundColor, "#f0eff5")
        root.projectDockVisible = false
        compareColor(root.libraryBackgroundColor, Qt.rgba(0xf0 / 255, 0xef / 255, 0xf5 / 255, 192 / 255))
        root = createContainer("windows", 1, 400, 800)
        compareColor(root.libraryBackgroundColor, Qt.rgba(0xf0 / 255, 0xef / 255, 0xf5 / 255, 192 / 255))
    }

    function test_ribbonGlassAndActionBarGlass() {
        var root = createContainer("windows", 1, 1000, 800)
        root.ribbonBarSolidBackgroundColor_ = 1
        compare(root.ribbonBarFrozenGlasEffectEnabled, false)
        root.actionBarSolidBackgroundColor_ = 2
        compare(root.bottomSideBarFrozenGlasEffectEnabled, false)
        root = createContainer("ios", 1, 1000, 800)
        root.ribbonBarSolidBackgroundColor_ = 2
        compare(root.ribbonBarFrozenGlasEffectEnabled, true)
    }

    // The library's dark style darkens the window's title bar through the
    // library's own style value.
    function test_lineAndTitleColours() {
        var root = createContainer("windows", 1, 1000, 800)
        compare([String(root.navBarLabelColor), String(root.divisionLineColor), String(root.libraryDivisionLineColor)],
                ["#000000", "#c8c7cc", "#c8c7cc"])
        var spy = createTemporaryObject(signalSpyComponent, testCase, { target: root,
                                                                        signalName: "updateWindowTitleBarRequested" })
        compareColor(root.windowTitleBarColor, "#d2cfd2")
        root.inspectorDarkUIStyle = true
        root.libraryDarkUIStyle = true
        compare([String(root.navBarLabelColor), String(root.frameLineColor), String(root.libraryDivisionLineColor)],
                ["#ffffff", "#000000", "#000000"])
        compare(root.uiStyle, 1)
        compareColor(root.windowTitleBarColor, "#252525")
        compare(spy.count, 1)
        root.uiStyle = 1
        compare(spy.count, 1)
        compareColor(createContainer("android", 1, 1000, 800).windowTitleBarColor, "#252525")
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    // ------------------------------------------------ view state, search

    function test_searchOnlyInTheListStyle_data() {
        return [
            { tag: "list", style: 2, uid: "PROJECT-1", disabled: false },
            { tag: "list of the project dashboard", style: 2, uid: "INTERNAL PROJECT DASHBOARD", disabled: true },
            { tag: "dashboard", style: 3, uid: "PROJECT-1", disabled: true },
            { tag: "kanban", style: 4, uid: "PROJECT-1", disabled: true },
            { tag: "mind map", style: 0, uid: "PROJECT-1", disabled: true }
        ]
    }

    function test_searchOnlyInTheListStyle(data) {
        var root = createContainer("windows", 1, 1000, 800)
        var topBar = part(root, "mapExtTopBar")
        topBar.projectUID = data.uid
        topBar.currentMapStyle = data.style
        compare(root.searchDisabledBasedOnCurrentViewStyle, data.disabled)
    }

    function test_searchRuleFollowsTheProjectOnlyInTheListStyle() {
        var root = createContainer("windows", 1, 1000, 800)
        var topBar = part(root, "mapExtTopBar")
        qmlTestHarness.traceDocuments(true)
        topBar.currentMapStyle = 4
        topBar.projectUID = "INTERNAL PROJECT DASHBOARD"
        topBar.projectUID = "PROJECT-1"
        compare(searchLines(), ["UPDATE searchDisabledBasedOnCurrentViewStyle for mapExtTopBar.currentMapStyle 4"])
        topBar.currentMapStyle = 2
        topBar.projectUID = "INTERNAL PROJECT DASHBOARD"
        compare(root.searchDisabledBasedOnCurrentViewStyle, true)
        compare(searchLines().length, 3)
    }

    function searchLines() {
        return qmlTestHarness.traceLines().filter(function(line) { return line.indexOf("UPDATE search") === 0 })
    }

    function test_traceIsSilentUnlessSwitchedOn() {
        var root = createContainer("windows", 1, 1000, 800)
        qmlTestHarness.traceDocuments(false)
        root.adjustMapWidth()
        compare(qmlTestHarness.traceLines(), [])
        qmlTestHarness.traceDocuments(true)
        root.adjustMapWidth()
        compare(qmlTestHarness.traceLines(), ["MapExtContainer adjustMapWidth 1000"])
    }

    function test_projectDockFollowsItsStartValueUntilWritten() {
        qmlTestHarness.setContextProperty("qtProjectDockVisible", false)
        var root = createContainer("windows", 1, 1000, 800)
        compare(root.projectDockVisible, false)
        compare(part(root, "projectDock_").visible, false)
        qmlTestHarness.setContextProperty("qtProjectDockVisible", true)
        compare(root.projectDockVisible, true)
        root.projectDockVisible = false
        qmlTestHarness.setContextProperty("qtProjectDockVisible", false)
        qmlTestHarness.setContextProperty("qtProjectDockVisible", true)
        compare(root.projectDockVisible, false, "a write ends the binding")

        qmlTestHarness.setContextProperty("qtEnableInlineSidebars", false)
        compare(createContainer("windows", 1, 1000, 800).projectDockVisible, false)
        qmlTestHarness.setContextProperty("qtEnableInlineSidebars", true)
    }

    function test_layoutItemTakesEveryPreload() {
        var root = createContainer("windows", 1, 1000, 800)
        compare(root.objectName, "mapLayoutItem")
        var preloads = [["ProjectInspector", "mapExtPSInspector"], ["ContextInspector", "mapExtCSInspector"],
                        ["DashboardInspector", "mapExtDashboardInspector"]]
        preloads.forEach(function(preload) {
            var host = part(root, preload[1])
            compare(host.loader.item, null, preload[1])
            root["preload" + preload[0]]()
            verify(host.loader.item !== null, preload[1])
            compare(host.visible, false, preload[1])
        })
    }

    // The inspectors the first frame does not show compile only when the
    // start-up asks, once that frame is drawn, and their documents come
    // ready from the bundle.
    function test_heldBackDocumentsCompileWhenAsked() {
        var root = createContainer("windows", 1, 1000, 800)
        var sideBar = part(root, "mapSideBarRight").parent
        var hosts = part(root, "mapExtPSInspector").parent
        compare(sideBar.inspectorCompiling, null)
        compare(hosts.compiling.length, 0)

        root.compileHeldBackDocuments()
        var compiling = [sideBar.inspectorCompiling].concat(hosts.compiling)
        compare(compiling.length, 4)
        compiling.forEach(function(component) {
            tryVerify(function() { return component.status !== Component.Loading })
            compare(component.status, Component.Ready, component.errorString())
            verify(component.url.toString().indexOf("qrc:/QMLUI/Map/") === 0, component.url)
        })
    }

    // ---------------------------------------------- size functions

    function test_sizeChangesReachTheSceneForTheirKinds_data() {
        return [
            { tag: "list", kind: 0, width: 1, height: 0 },
            { tag: "map", kind: 1, width: 0, height: 0 },
            { tag: "dashboard", kind: 2, width: 1, height: 0 },
            { tag: "kanban board", kind: 3, width: 0, height: 1 },
            { tag: "matrix", kind: 4, width: 1, height: 1 }
        ]
    }

    function test_sizeChangesReachTheSceneForTheirKinds(data) {
        var root = createContainer("windows", 1, 1000, 800)
        var scrollView = part(root, "mapScrollView")
        scrollView.__currentFlickableType = data.kind
        QtHandler.clear()
        root.adjustMapWidth()
        compare(QtHandler.callNames().length, data.width, "adjustMapWidth")
        QtHandler.clear()
        root.adjustMapHeight()
        compare(QtHandler.callNames().length, data.height, "adjustMapHeight")

        // A window resize changes the viewport in both directions.
        QtHandler.clear()
        root.width = 1100
        root.height = 900
        compare(QtHandler.callNames().length, data.width + data.height, "resize")
        QtHandler.callNames().forEach(function(name) { compare(name, "mapSizeChanged") })
    }

    function test_noSizeCallsWhileTheSceneResizes() {
        var root = createContainer("windows", 1, 1000, 800)
        var scrollView = part(root, "mapScrollView")
        scrollView.__currentFlickableType = 4
        scrollView.__readjustingSize = true
        QtHandler.clear()
        root.width = 1100
        root.height = 900
        compare(QtHandler.callNames(), [])
        scrollView.__readjustingSize = false
        root.width = 1000
        compare(QtHandler.callNames(), ["mapSizeChanged"])
    }

    function test_completionFitsTheListOnceAndNothingWithoutController() {
        var root = createContainer("windows", 1, 1000, 800)
        verify(QtHandler.callNames().length > 0)
        QtHandler.callNames().forEach(function(name) { compare(name, "mapSizeChanged") })
        QtHandler.clear()
        qmlTestHarness.publishQtHandler(false)
        root = createContainer("windows", 1, 1000, 800)
        root.adjustMapWidth()
        root.adjustMapHeight()
        qmlTestHarness.publishQtHandler(true)
        compare(QtHandler.callNames(), [])
    }

    function test_ribbonAutoHide_data() {
        return [
            { tag: "windows default remembers", platform: "windows", setting: undefined, collapses: false },
            { tag: "windows with auto-hide", platform: "windows", setting: 0, collapses: true },
            { tag: "windows with show", platform: "windows", setting: 2, collapses: false },
            { tag: "android default auto-hides", platform: "android", setting: undefined, collapses: true }
        ]
    }

    function test_ribbonAutoHide(data) {
        if (data.setting !== undefined)
            QtPreferencesHandler.setIntForSettings("displayRibbonUIHideOnSmallScreen", data.setting)
        var root = createContainer(data.platform, 1.5, 1000, 1000)
        var ribbon = part(root, "mapExtRibbonBar")
        compare(ribbon.showRibbonExpanded, true)
        root.height = 900
        compare(ribbon.showRibbonExpanded, true, "900 is not below 600 x 1.5")
        root.height = 899
        compare(ribbon.showRibbonExpanded, !data.collapses)
        compare(root.ribbonBarShowExpanded, !data.collapses)
        root.height = 1200
        compare(ribbon.showRibbonExpanded, !data.collapses, "a taller window never expands it again")
    }

    // ------------------------------------------ inspector row anchors

    function test_anchorsWithoutInspectorAreZero() {
        var root = createContainer("windows", 1, 1000, 800)
        compare([root.getTopForReview(), root.getTopForTimeline(), root.getTopForContext(""),
                 root.getTopForContext("R"), root.getTopForSecurity(), root.getTopForProject(),
                 root.getTopForKanban(), root.getTopForSubtasks(), root.getInspectorLabelLineHeight()],
                [0, 0, 0, 0, 0, 0, 0, 0, 0])
    }

    function test_anchorsMapTheInspectorRows() {
        var root = createContainer("windows", 1, 1000, 800)
        var loader = part(root, "sbrInspectorLoader_")
        loader.sourceComponent = inspectorComponent
        verify(loader.item)
        var top = origin(root, loader).y
        verify(top > 0, "the inspector lies below the bars")
        compare([root.getTopForReview(), root.getTopForTimeline(), root.getTopForContext(""),
                 root.getTopForContext("A"), root.getTopForSecurity(), root.getTopForProject(),
                 root.getTopForKanban(), root.getTopForSubtasks()],
                [100, 140, 180, 220, 260, 300, 340, 380].map(function(y) { return top + y }))
        compare(root.getInspectorLabelLineHeight(), 21)
    }

    function test_libraryEditEnds() {
        var root = createContainer("windows", 1, 1000, 800)
        var library = part(root, "menu_content_")
        library.inReorderMode = true
        root.endMenuGridEdit(false)
        root.endMenuGridEdit(true)
        compare(library.inReorderMode, true)
        root.endEditMode()
        compare(library.inReorderMode, false)
    }
}
