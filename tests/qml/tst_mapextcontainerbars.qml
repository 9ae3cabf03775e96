import QtQuick 2.10
import QtTest 1.2

// The bars around the task area: the ribbon's place, colours and requests,
// the scope bar frame and when it shows, the top bar host with its search
// mode, collapse and line, and the filter bar host with the functions the
// scene controller calls by name.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerBars"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
        qmlTestHarness.setContextProperty("sideBarFilterCalendarButtonModel", null)
        qmlTestHarness.setContextProperty("sideBarFilterDurationButtonModel", null)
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

    function sceneBox(root, name) {
        var item = part(root, name)
        var at = item.mapToItem(root, 0, 0)
        return { x: at.x, y: at.y, width: item.width, height: item.height }
    }

    // ------------------------------------------------------------- ribbon

    // Per platform and interface style: the background and the markers.
    // On the touch platforms both follow the top bar's colour mode.
    function test_ribbonColours_data() {
        return [
            { tag: "windows light", platform: "windows", style: 0, colour: "white", white: false },
            { tag: "windows dark", platform: "windows", style: 1, colour: "#252525", white: true },
            { tag: "winrt light", platform: "winrt", style: 0, colour: "#d2cfd2", white: false },
            { tag: "linux dark", platform: "linux", style: 1, colour: "#252525", white: true },
            { tag: "osx under the title", platform: "osx", style: 1, colour: "transparent", white: true },
            { tag: "osx dark", platform: "osx", style: 1, extends: false, colour: "#0c0c0c", white: true },
            { tag: "osx light", platform: "osx", style: 0, extends: false, colour: "white", white: false },
            { tag: "ios light top bar", platform: "ios", style: 1, colour: "top bar", white: false },
            { tag: "android dark top bar", platform: "android", style: 0, darkTopBar: true, colour: "top bar",
              white: true }
        ]
    }

    function test_ribbonColours(data) {
        var root = createContainer(data.platform)
        var ribbon = part(root, "mapExtRibbonBar")
        root.uiStyle = data.style
        if (data.extends === false)
            root.topBarExtendsWindowTitle = false
        root.topBarDarkUIStyle = data.darkTopBar === true
        compare(ribbon.uiStyle, data.style)
        compareColor(ribbon.ribbonBackgroundColor,
                     data.colour === "top bar" ? root.topBarExpandedBackgroundColor : data.colour)
        compare(ribbon.markerIsWhite, data.white)
    }

    function test_ribbonValuesFromTheContainer() {
        var root = createContainer("windows", 1.5)
        var ribbon = part(root, "mapExtRibbonBar")
        root.statusBarTopInset = 7
        root.deviceMarginLeftInset = 3
        root.deviceMarginRightInset = 4
        part(root, "mapExtTopBar").projectTitle = "Garden shed"
        compare([ribbon.pixelScaleFactor, ribbon._statusBarTopInset, ribbon._deviceMarginLeftInset,
                 ribbon._deviceMarginRightInset, ribbon.optimizeForTouch, ribbon.projectTitle],
                [1.5, 7, 3, 4, false, "Garden shed"])
        compare(ribbon.height, ribbon.implicitHeight)
        compare(ribbon.searchFieldTemporaryDisabled, true, "the mind map offers no search")
        part(root, "mapExtTopBar").currentMapStyle = 2
        compare(ribbon.searchFieldTemporaryDisabled, false)
        root.ribbonBarVisible = false
        compare(ribbon.visible, false)
    }

    // The ribbon spans the content area beside the dock on the desktop; a
    // sliding dock on iOS pushes it right and, without a static right
    // side, out past the right edge.
    function test_ribbonPlace_data() {
        return [
            { tag: "windows", platform: "windows", width: 1000, left: 0, right: 0 },
            { tag: "ios wide", platform: "ios", width: 1000, left: 240, right: 0 },
            { tag: "ios narrow", platform: "ios", width: 700, left: 240, right: -240 }
        ]
    }

    function test_ribbonPlace(data) {
        var root = createContainer(data.platform, 1, data.width, 800)
        root.projectDockVisible = true
        var ribbon = part(root, "mapExtRibbonBar")
        compare([ribbon.anchors.leftMargin, ribbon.anchors.rightMargin], [data.left, data.right])
        compare(ribbon.y, 0)
        compare(ribbon.width, data.width - data.left - data.right)
        root.projectDockVisible = false
        compare([ribbon.anchors.leftMargin, ribbon.anchors.rightMargin, ribbon.width], [0, 0, data.width])
    }

    // Shown permanently the scope bar has its own search field: the
    // ribbon's button is on only while the temporary bar is open too.
    function test_searchButtonFollowsTheScopeBar_data() {
        return [
            { tag: "tall window", height: 601, permanent: true },
            { tag: "at the threshold", height: 600, permanent: false }
        ]
    }

    function test_searchButtonFollowsTheScopeBar(data) {
        var root = createContainer("windows", 1, 1000, data.height)
        var ribbon = part(root, "mapExtRibbonBar")
        var frame = part(root, "mapExtScopeBarFrame_")
        compare(frame.showPermanently, data.permanent)
        compare(ribbon.enableSearchButton, !data.permanent)
        frame.showTemporary = true
        compare(ribbon.enableSearchButton, true)
        frame.showTemporary = false
        compare(ribbon.enableSearchButton, !data.permanent)
    }

    // Each press clears the search; only the opening press puts the focus
    // into the scope bar's field, which shows on the touch platforms.
    function test_searchButtonPressedTwice() {
        var root = createContainer("android", 1, 1000, 600)
        var ribbon = part(root, "mapExtRibbonBar")
        var frame = part(root, "mapExtScopeBarFrame_")
        var scopeBar = part(root, "mapExtScopeBar")
        var field = part(root, "searchFieldInputMobile")
        // The list style offers the search.
        part(root, "mapExtTopBar").currentMapStyle = 2
        field.text = "garden"

        ribbon.toggleSearch()
        compare(frame.showTemporary, true)
        compare(frame.visible, true)
        compare(field.text, "")
        compare([field.visible, field.enabled, field.activeFocus], [true, true, true])
        compare(scopeBar.isSearching, true, "a focused field searches")

        field.text = "shed"
        ribbon.toggleSearch()
        compare(frame.showTemporary, false)
        compare(frame.visible, false)
        compare([field.text, field.visible, field.enabled], ["", false, false])
        compare(scopeBar.isSearching, false)
        // Each text typed asks for a search.
        var asked = ["startSearch", "resetSearch", "startSearch", "resetSearch"]
        compare(callNames(), asked)

        // An empty field is cleared without asking the controller.
        ribbon.toggleSearch()
        compare(callNames(), asked)
    }

    function test_ribbonRequests() {
        var root = createContainer()
        var ribbon = part(root, "mapExtRibbonBar")
        ribbon.showLibrary()
        compare(callNames(), ["toggleProjectDockVisible"])
        QtHandler.clear()
        QtHandler.setShortCutHelpText("<p>keys</p>")
        ribbon.showHelp()
        compare(part(root, "helpOverlayLoader_").visible, true)
        compare(callNames(), ["shortCutHelpText"])
        QtHandler.clear()
        ribbon.showBackstage()
        compare(part(root, "mapExtRibbonBackstageLoader_").visible, true)
        compare(callNames(), ["updateNativeStatusBarColor"])
    }

    // The collapse control asks the controller; the top bar turns compact
    // with a collapsed ribbon, which keeps its tab row.
    function test_ribbonCollapse() {
        // Only the touch platforms show the ribbon's collapse tab.
        var root = createContainer("android")
        var ribbon = part(root, "mapExtRibbonBar")
        var topBar = part(root, "mapExtTopBar")
        part(ribbon, "ribbonButtonToggleRibbonTab").triggered()
        compare(callNames(), ["closeAllPickers", "setQMLRibbonUIShowExpanded(false)"])
        compare(topBar.showCompact, false)
        root.ribbonBarShowExpanded = false
        compare(topBar.showCompact, true)
        compare(ribbon.height, ribbon.implicitHeightTabBar)
        compare(part(root, "mapExtScopeBarFrame_").y, ribbon.implicitHeightTabBar)
    }

    // --------------------------------------------------- scope bar frame

    function test_scopeBarAtTheThreshold_data() {
        return [
            { tag: "600 at 1", platform: "windows", scale: 1, height: 600, permanent: false },
            { tag: "601 at 1", platform: "windows", scale: 1, height: 601, permanent: true },
            { tag: "900 at 1.5", platform: "windows", scale: 1.5, height: 900, permanent: false },
            { tag: "901 at 1.5", platform: "windows", scale: 1.5, height: 901, permanent: true },
            { tag: "never on android", platform: "android", scale: 1, height: 1200, permanent: false }
        ]
    }

    function test_scopeBarAtTheThreshold(data) {
        var root = createContainer(data.platform, data.scale, 1000, data.height)
        var frame = part(root, "mapExtScopeBarFrame_")
        compare(frame.showPermanently, data.permanent)
        compare(frame.visible, data.permanent)
        // A temporary opening outlasts the window growing and shrinking.
        frame.showTemporary = true
        root.height = data.height + 400
        root.height = data.height
        compare(frame.visible, true)
    }

    function test_scopeBarHeightAndBindings_data() {
        return [
            { tag: "windows", platform: "windows", scale: 1.5, height: 36 },
            { tag: "touch", platform: "ios", scale: 1, height: 38 },
            { tag: "other", platform: "linux", scale: 1, height: 24 }
        ]
    }

    function test_scopeBarHeightAndBindings(data) {
        var root = createContainer(data.platform, data.scale, 1200, 1000)
        var frame = part(root, "mapExtScopeBarFrame_")
        var scopeBar = part(root, "mapExtScopeBar")
        frame.showTemporary = true
        compare(frame.height, data.height)
        compare(scopeBar.height, data.height)
        root.topBarDarkUIStyle = true
        root.uiStyle = 1
        compare([scopeBar.markerIsWhite, scopeBar.uiStyle, scopeBar.pixelScaleFactor, scopeBar.desktopStyle,
                 scopeBar.enableLibrarySidebarToggle, scopeBar.enableCalendarSidebarToggle],
                [true, 1, data.scale, data.platform !== "ios", false, false])
        compareColor(scopeBar.backgroundColor, data.platform === "ios"
                     ? part(root, "mapExtRibbonBar").ribbonBackgroundColor : root.topBarExpandedBackgroundColor)
    }

    // Below a hidden scope bar the top bar hangs from the ribbon; the
    // temporary bar pushes it down by its height and back.
    function test_topBarMovesWithTheTemporaryScopeBar() {
        var root = createContainer("windows", 1, 1000, 600)
        var ribbon = part(root, "mapExtRibbonBar")
        var host = part(root, "mapSideBarTop")
        compare(host.y, ribbon.height)
        ribbon.toggleSearch()
        compare(host.y, ribbon.height + 24)
        ribbon.toggleSearch()
        compare(host.y, ribbon.height)
        // A hidden ribbon still holds the top bar below its height; the
        // scope bar moves up to the top.
        root.ribbonBarVisible = false
        compare(host.y, ribbon.height)
        ribbon.toggleSearch()
        compare(part(root, "mapExtScopeBarFrame_").y, 0)
        compare(host.y, 24)
    }

    // On Windows the dock does not slide: the scope and top bars start
    // beside it, while the ribbon above spans it.
    function test_barsKeepClearOfTheDock() {
        var root = createContainer("windows", 1, 1000, 800)
        root.projectDockVisible = true
        var dock = part(root, "projectDock_")
        var frame = sceneBox(root, "mapExtScopeBarFrame_")
        var host = sceneBox(root, "mapSideBarTop")
        var ribbon = sceneBox(root, "mapExtRibbonBar")
        compare([frame.x, frame.width], [dock.width, 1000 - dock.width])
        compare([host.x, host.width], [dock.width, 1000 - dock.width])
        compare([ribbon.x, ribbon.width], [0, 1000])
        root.projectDockVisible = false
        compare(sceneBox(root, "mapSideBarTop").x, 0)
    }

    // --------------------------------------------------------- top bar

    function test_searchTextMakesTheSearchSaveable_data() {
        return [
            { tag: "scope bar text", scopeText: "garden", ribbonText: "", options: true, saveable: true },
            { tag: "ribbon text", scopeText: "", ribbonText: "shed", options: true, saveable: true },
            { tag: "focused empty field", scopeText: "", ribbonText: "", focus: true, options: true,
              saveable: false },
            { tag: "ribbon searching, empty", scopeText: "", ribbonText: "", ribbonSearching: true, options: true,
              saveable: false },
            { tag: "nothing", scopeText: "", ribbonText: "", options: false, saveable: false }
        ]
    }

    function test_searchTextMakesTheSearchSaveable(data) {
        var root = createContainer("windows", 1, 1000, 800)
        var topBar = part(root, "mapExtTopBar")
        var ribbon = part(root, "mapExtRibbonBar")
        part(root, "mapExtScopeBar").searchText = data.scopeText
        ribbon.searchText = data.ribbonText
        if (data.ribbonSearching)
            ribbon.activateSearch()
        if (data.focus)
            part(root, "mapExtScopeBar").activateSearch()
        compare(topBar.showSearchModeOptions, data.options)
        compare(topBar.showSearchModeSaveable, data.saveable)
        compare(topBar.searchUpdatesEnabled, data.saveable)
    }

    function test_topBarValuesFromTheContainer() {
        var root = createContainer("windows", 1.5, 1000, 800)
        var topBar = part(root, "mapExtTopBar")
        var host = part(root, "mapSideBarTop")
        root.deviceMarginLeftInset = 5
        root.deviceMarginRightInset = 6
        compare([topBar.pixelScaleFactor, topBar._deviceMarginLeftInset, topBar._deviceMarginRightInset,
                 topBar.optimizeForTouch, topBar.darkColorMode, topBar.autoCollapseEnabled],
                [1.5, 5, 6, false, true, false])
        root.topBarDarkUIStyle = true
        compare(topBar.darkColorMode, false)
        compareColor(topBar.backgroundColor, root.topBarExpandedBackgroundColor)
        // The settings hosts' visibility marks the top bar's actions.
        part(root, "mapExtCSInspector").visible = true
        compare([topBar.projectActionDisplayed, topBar.contextActionDisplayed, topBar.dashboardActionDisplayed],
                [false, true, false])
        // The host follows the part scrolled away.
        topBar.collapsibleAreaAdjust = 9
        compare(host.height, topBar.implicitHeight - 9)
        // A tiny screen lets the top bar collapse, but not on the board.
        root = createContainer("android", 1, 400, 800)
        topBar = part(root, "mapExtTopBar")
        compare(topBar.autoCollapseEnabled, true)
        topBar.currentMapStyle = 4
        compare(topBar.autoCollapseEnabled, false)
    }

    // The one-pixel line along the host's lower edge, while the task
    // inspector is docked.
    function test_lineUnderTheTopBar() {
        var root = createContainer("windows", 1.5, 1000, 800)
        var host = part(root, "mapSideBarTop")
        var line = part(root, "mapSideBarTopDivisionLine_")
        compare([line.height, line.visible, line.width, line.y], [1, true, host.width, host.height - 1])
        compareColor(line.color, root.divisionLineColor)
        root.inspectorDarkUIStyle = true
        compareColor(line.color, "black")
        root = createContainer("android", 1, 400, 800)
        compare(part(root, "mapSideBarTopDivisionLine_").visible, false)
    }

    // A new view style shows the whole top bar again and scrolls to the
    // top, the kanban board too.
    function test_styleChangeRestoresTheTopBar_data() {
        return [
            { tag: "list to mind map", from: 2, to: 0 },
            { tag: "list to the kanban board", from: 2, to: 4 }
        ]
    }

    function test_styleChangeRestoresTheTopBar(data) {
        var root = createContainer("windows", 1, 1000, 800)
        var topBar = part(root, "mapExtTopBar")
        var host = part(root, "mapSideBarTop")
        var flickable = part(root, "flickableItem")
        part(root, "mapContainer").height = 3000
        topBar.currentMapStyle = data.from
        flickable.contentY = 200
        topBar.collapsibleAreaAdjust = 12
        compare(host.height, topBar.implicitHeight - 12)
        qmlTestHarness.traceDocuments(true)
        topBar.currentMapStyle = data.to
        compare(topBar.collapsibleAreaAdjust, 0)
        compare(host.height, topBar.implicitHeight)
        compare(flickable.contentY, 0)
        verify(qmlTestHarness.traceLines().indexOf("mapExtTopBar onCurrentMapStyleChanged") >= 0)
    }

    // ------------------------------------------------------- filter bar

    // The real entry sets, as the scene controller publishes them.
    function publishEntrySets() {
        qmlTestHarness.setContextProperty("sideBarFilterCalendarButtonModel", qmlFilterBarSets.create(0))
        qmlTestHarness.setContextProperty("sideBarFilterDurationButtonModel", qmlFilterBarSets.create(1))
    }

    readonly property string chosenDay: "2024-05-01 09:00:00 +0000"

    // Each row: the calls in order, then the host's visibility and size,
    // the bar's expanded and expandable flags, the chosen entry, and the
    // loads of the calendar: "now" for loadNow(), "day" for preselectDTS
    // with a day (one with the empty text loads as loadNow() does). The
    // calendar is given a chosen day before each call, so each loadNow()
    // shows. A position change is the tiny screen turned.
    function test_filterBarFunctions_data() {
        var day = chosenDay
        var sequences = [
            { tag: "show on a collapsed bar", calls: [["showFilterBar", 2, true]],
              visible: true, expanded: false, expandable: true, selection: 2, loads: [] },
            { tag: "expand on a day", calls: [["expandFilterBar", false, day]],
              visible: true, expanded: true, expandable: true, selection: -1, loads: ["now", "day"] },
            { tag: "show, not expandable, collapses", calls: [["expandFilterBar", false, day],
                                                              ["showFilterBar", 1, false]],
              visible: true, expanded: false, expandable: false, selection: 1, loads: ["now", "day"] },
            { tag: "show keeps an expanded bar", calls: [["expandFilterBar", false, ""], ["showFilterBar", 0, true]],
              visible: true, expanded: true, expandable: true, selection: 0, loads: ["now", "now"] },
            { tag: "collapse shows a hidden host", calls: [["collapseFilterBar"]],
              visible: true, expanded: false, expandable: true, selection: -1, loads: [] },
            { tag: "collapse keeps the anchors", calls: [["expandFilterBar", false, day], ["collapseFilterBar"]],
              visible: true, expanded: false, expandable: true, selection: -1, loads: ["now", "day"] },
            { tag: "hide keeps the expanded state", calls: [["expandFilterBar", false, ""], ["hideFilterBar"]],
              visible: false, expanded: true, expandable: true, selection: -1, loads: ["now"] },
            { tag: "shown again expanded", calls: [["expandFilterBar", false, ""], ["hideFilterBar"],
                                                   ["showFilterBar", 3, true]],
              visible: true, expanded: true, expandable: true, selection: 3, loads: ["now", "now"] },
            { tag: "toggle stays expanded", calls: [["expandFilterBar", false, ""],
                                                    ["toggleFilterBarExpandedState"]],
              visible: true, expanded: true, expandable: true, selection: -1, loads: ["now", "now"] },
            { tag: "toggle expands", calls: [["showFilterBar", 0, true], ["toggleFilterBarExpandedState"]],
              visible: true, expanded: true, expandable: true, selection: 0, loads: ["now"] },
            { tag: "turned while collapsed", calls: [["showFilterBar", 1, true], ["turn"]],
              visible: true, expanded: false, expandable: true, selection: 1, loads: [], turned: true },
            { tag: "turned while expanded", calls: [["expandFilterBar", false, day], ["turn"]],
              visible: true, expanded: true, expandable: true, selection: -1, loads: ["now", "day", "now"],
              turned: true }
        ]
        var rows = []
        sequences.forEach(function(row) {
            rows.push({ tag: row.tag + " at the left", edge: "left", row: row })
            rows.push({ tag: row.tag + " at the top", edge: "top", row: row })
        })
        return rows
    }

    // Records the calendar's loads: "now" for loadNow(), "day" for
    // preselectDTS with a day. arm() gives it a chosen day first, unrecorded,
    // so that every later loadNow() shows.
    function loadRecorder(calendar) {
        var recorder = { loads: [], arming: false }
        calendar.enabledChanged.connect(function() {
            if (!recorder.arming)
                recorder.loads.push(calendar.enabled ? "day" : "now")
        })
        recorder.arm = function() {
            recorder.arming = true
            calendar.enabled = false
            calendar.enabled = true
            recorder.arming = false
        }
        return recorder
    }

    // The header's place in the bar: across the top at the left, down the
    // right end at the top.
    function headerBox(bar) {
        var header = part(bar, "navigationBar")
        var at = header.mapToItem(bar, 0, 0)
        return [at.x, at.y, header.width, header.height]
    }

    function test_filterBarFunctions(data) {
        publishEntrySets()
        var left = data.edge === "left"
        var turned = data.row.turned === true
        // The tiny screen is turned by swapping its sides.
        var root = left && !turned ? createContainer("windows", 1, 1000, 800)
                                   : left ? createContainer("android", 1, 800, 400)
                                          : createContainer("android", 1, 400, 800)
        compare(root.showFilterBarPosition_, left ? 1 : 0)
        root.deviceMarginLeftInset = 10
        var host = part(root, "mapFilterBar")
        var bar = part(root, "mapExtButtonFilterBar")
        var calendar = part(root, "filterBarCalendarPicker")
        var recorder = loadRecorder(calendar)
        compare(host.visible, false)
        data.row.calls.forEach(function(call) {
            recorder.arm()
            if (call[0] === "turn") {
                var width = root.width
                root.width = root.height
                root.height = width
                left = !left
                compare(root.showFilterBarPosition_, left ? 1 : 0)
            } else {
                host[call[0]].apply(host, call.slice(1))
            }
        })
        compare(host.visible, data.row.visible)
        compare(bar.isExpanded, data.row.expanded)
        compare(bar.isExpandable, data.row.expandable)
        compare(host.filterBarPickerSelection(), data.row.selection)
        compare(bar.menuListView.currentIndex, data.row.selection)
        compare(recorder.loads, data.row.loads)
        compare(part(bar, "filterBarCollapsedFrame").visible, data.row.visible && !data.row.expanded)
        compare(part(bar, "filterBarExpandedFrame").visible, data.row.visible && data.row.expanded)
        compare(calendar.visible, data.row.visible && data.row.expanded)
        // Touch platforms have the larger header.
        var header = kdPlatformOS === "android" ? 44 : 32
        if (left) {
            compare(host.width, data.row.expanded ? 274 : 92, "with the device inset")
            compare(host.y + host.height, root.height)
            compare(bar.height, host.height)
            compare(headerBox(bar), [0, 0, bar.width, header])
        } else {
            compare(host.height, data.row.expanded ? 264 : 64)
            compare(host.width, root.width - part(root, "mapScrollView").anchors.rightMargin)
            compare(bar.width, host.width)
            compare(headerBox(bar), [bar.width - header, 0, header, bar.height])
        }
        compare(part(bar, "navigationBar").visible, data.row.visible && data.row.expandable)
        if (data.row.loads.indexOf("day") >= 0 && !turned && data.row.expanded)
            compare([calendar.displayMonth, calendar.displayYear, calendar.theDay], [5, 2024, 1])
        if (data.row.expanded) {
            var box = part(bar, "filterBarExpandedFrame")
            var at = calendar.mapToItem(box, 0, 0)
            if (left)
                compare([at.x, calendar.width], [0, box.width])
            else
                compare([at.x + calendar.width / 2, at.y + calendar.height], [box.width / 2, box.height])
        }
        compare(bar.sideBarPosition, root.showFilterBarPosition_)
        compare(host.y, part(root, "mapSideBarTop").y + part(root, "mapSideBarTop").height)
    }

    // The bar's own start: the expanded state from the argument, the
    // calendar loaded now and then on the day given, only when expanded.
    function test_initFilterBar_data() {
        return [
            { tag: "expanded", expanded: true, dts: chosenDay, loads: ["now", "day"] },
            { tag: "expanded without a day", expanded: true, dts: "", loads: ["now"] },
            { tag: "collapsed", expanded: false, dts: chosenDay, loads: [] },
            { tag: "no argument", expanded: undefined, dts: undefined, loads: [] }
        ]
    }

    function test_initFilterBar(data) {
        var root = createContainer()
        var bar = part(root, "mapExtButtonFilterBar")
        var calendar = part(root, "filterBarCalendarPicker")
        var recorder = loadRecorder(calendar)
        part(root, "mapFilterBar").visible = true
        bar.isExpanded = true
        recorder.arm()
        if (data.expanded === undefined)
            bar.initFilterBar()
        else
            bar.initFilterBar(data.expanded, data.dts)
        compare(bar.isExpanded, data.expanded === true)
        compare(recorder.loads, data.loads)
        compare(calendar.visible, data.expanded === true)
        if (data.loads.indexOf("day") >= 0)
            compare([calendar.displayMonth, calendar.displayYear, calendar.theDay, calendar.enabled], [5, 2024, 1, true])
    }

    function test_filterBarBesideTheDock() {
        var root = createContainer("windows", 1.5, 1200, 900)
        var host = part(root, "mapFilterBar")
        root.projectDockVisible = true
        host.showFilterBar(0, true)
        compare(host.x, part(root, "projectDock_").width)
        compare(host.width, 123)
        root.projectDockVisible = false
        compare(host.x, 0)
    }

    // The date entries under a header; the duration entries cannot expand
    // and fill the whole bar.
    function test_filterBarEntrySets_data() {
        return [
            { tag: "at the left", platform: "windows", width: 1000, height: 800 },
            { tag: "at the top", platform: "android", width: 400, height: 800 }
        ]
    }

    function test_filterBarEntrySets(data) {
        publishEntrySets()
        var root = createContainer(data.platform, 1, data.width, data.height)
        var host = part(root, "mapFilterBar")
        var bar = part(root, "mapExtButtonFilterBar")
        var list = bar.menuListView
        var frame = part(bar, "filterBarCollapsedFrame")
        var left = root.showFilterBarPosition_ === 1
        host.showFilterBar(0, true)
        verify(waitForRendering(bar))
        compare(list.count, 19)
        compare(list.itemAtIndex(0).isCurrentEntry, true)
        compare(part(list.itemAtIndex(0), "menu_item_title_large_").text, "Month")
        compare(part(bar, "navigationBar").visible, true)
        compare(left ? frame.y : frame.width, left ? 32 : bar.width - 44)

        host.sideBarButtonType = 1
        host.showFilterBar(3, false)
        verify(waitForRendering(bar))
        compare(bar.isExpandable, false)
        compare(list.count, 9)
        compare(part(list.itemAtIndex(0), "menu_item_title_").text, "Open")
        compare(part(list.itemAtIndex(3), "menu_item_title_large_").text, "Hour")
        compare(list.currentIndex, 3)
        compare(part(bar, "navigationBar").visible, false)
        compare([frame.y, frame.width], [0, left ? bar.width - root.deviceMarginLeftInset : bar.width])
        compareColor(bar.color, root.filterBarExpandedBackgroundColor)
        compareColor(bar.navigationOverlayColor, "transparent")
        compare(bar.sideBarCollapsedSize, root.filterBarCollapsedSize)
        compare(bar.sideBarExpandedSize, root.filterBarExpandedSize)
    }
}
