import QtQuick 2.10
import QtTest 1.2

// The project, context and dashboard settings inspector hosts of the
// container: where they sit, what they tell the controller as they show and
// hide, the shade behind them, the device-margin strips, the list standing
// right of a host shown, Escape closing it, and the functions through which
// the controllers and the ribbon open and close them.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerSettings"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")
    readonly property var hostNames: ["mapExtPSInspector", "mapExtCSInspector", "mapExtDashboardInspector"]

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    // Without the library dock, whose shade would take the presses on a
    // touch layout.
    function createContainer(platform, scale, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", scale || 1)
        var root = createItem(containerComponent, { width: width || 1000, height: height || 800 })
        root.projectDockVisible = false
        verify(waitForRendering(root))
        QtHandler.clear()
        return root
    }

    function hosts(root) {
        return hostNames.map(function(name) { return part(root, name) })
    }

    function shown(root) {
        return hosts(root).map(function(host) { return host.visible })
    }

    function inspectors(root) {
        return hosts(root).map(function(host) { return host.loader.item })
    }

    function hostCalls() {
        return QtHandler.callNames().filter(function(name) {
            return name.indexOf("SettingsInspector") >= 0 || name.indexOf("Inpector") >= 0
                   || name === "loadProjectDashboardMenuFromSettings" || name === "endEdit"
        })
    }

    // -------------------------------------------------------- placement

    // Under the bars that are shown and right of the dock; on a touch
    // layout under the status bar, with the host's own navigation bar.
    function test_placement_data() {
        return [
            { tag: "all bars, dock", platform: "windows", height: 800, ribbon: true, dock: true },
            { tag: "no ribbon", platform: "windows", height: 800, ribbon: false, dock: true },
            { tag: "no scope bar, no dock", platform: "windows", height: 500, ribbon: true, dock: false },
            { tag: "android", platform: "android", height: 800, ribbon: true, dock: false, touch: true }
        ]
    }

    function test_placement(data) {
        var root = createContainer(data.platform, 1, 1000, data.height)
        root.ribbonBarVisible = data.ribbon
        root.projectDockVisible = data.dock
        root.deviceMarginLeftInset = 3
        root.statusBarTopInset = 24
        part(root, "projectDock_").width = 250
        var host = part(root, "mapExtPSInspector")
        var bars = [["mapExtRibbonBar", data.ribbon], ["mapSideBarTop", true],
                    ["mapExtScopeBarFrame_", data.height > 600]]
        var top = 0
        bars.forEach(function(bar) {
            compare(part(root, bar[0]).visible || !!data.touch, bar[1] || !!data.touch, bar[0])
            if (bar[1])
                top += part(root, bar[0]).height
        })
        verify(top > 0)
        root.showProjectSettingsOverlay()
        var navigationBar = part(root, "mapExtPSInspectorNavigationBar")
        compare([host.x, host.y, host.width, host.y + host.height],
                [(data.dock ? 250 : 0) + 3, data.touch ? 24 : top, root.inspectorWidth, root.height])
        compare(navigationBar.visible, !!data.touch)
        compare(host.loader.y, data.touch ? navigationBar.height : 0)
        hosts(root).forEach(function(other) {
            compare([other.x, other.y, other.width, other.height], [host.x, host.y, host.width, host.height])
        })
    }

    function test_labels_data() {
        return [
            { tag: "project", host: "mapExtPSInspector", text: "Project Settings" },
            { tag: "context", host: "mapExtCSInspector", text: "Context Settings" },
            { tag: "dashboard", host: "mapExtDashboardInspector", text: "Dashboard Settings" }
        ]
    }

    function test_labels(data) {
        var root = createContainer("android", 1, 1000, 800)
        var label = part(root, data.host + "NavigationBarLabel")
        compare(label.text, data.text)
        compare(label.font, root.frameLabelFont)
        compareColor(label.color, part(root, "sbrCollapsedFrameLabel").color)
    }

    // The dashboard inspector reaches the host's bottom, or the bottom
    // inset; the other two stop above their footers.
    function test_inspectorBottom_data() {
        return [
            { tag: "project", show: "showProjectSettingsOverlay", host: "mapExtPSInspector", footer: true, inset: 0 },
            { tag: "context", show: "showContextSettingsOverlay", host: "mapExtCSInspector", footer: true, inset: 0 },
            { tag: "dashboard", show: "showDashboardSettingsOverlay", host: "mapExtDashboardInspector",
              footer: false, inset: 0 },
            { tag: "project inset", show: "showProjectSettingsOverlay", host: "mapExtPSInspector", footer: true,
              inset: 20 },
            { tag: "dashboard inset", show: "showDashboardSettingsOverlay", host: "mapExtDashboardInspector",
              footer: false, inset: 20 }
        ]
    }

    function test_inspectorBottom(data) {
        var root = createContainer("windows", 1, 1000, 800)
        root.navigationBarBottomInset = data.inset
        root[data.show]()
        var host = part(root, data.host)
        var inspector = host.loader.item
        var bottom = inspector.mapToItem(host, 0, inspector.height).y
        var footerHeight = data.footer ? root.navigationBarFooterHeight + data.inset : 0
        compare(host.footer.visible, data.footer)
        compare(bottom, host.height - (data.footer ? footerHeight : data.inset))
        compare(inspector.width, host.width - 1, "the division line stays uncovered")
        var strip = data.footer ? null : part(root, data.host + "BottomInsetStrip_")
        if (strip)
            compare([strip.visible, strip.height], [data.inset > 0, data.inset])
    }

    // The host hands its scale, rendering, style and colour to the
    // inspector; the dashboard's object name is the host's, not its own.
    function test_inspectorInputs() {
        var root = createContainer("windows", 2, 1000, 800)
        root.inspectorDarkUIStyle = true
        root.showDashboardSettingsOverlay()
        var inspector = part(root, "mapExtDashboardInspector").loader.item
        compare(inspector.objectName, "mapExtDashboardInspectorDetails")
        compare([inspector.pixelScaleFactor, inspector._globalFontRenderType, inspector.inspectorDarkUIStyle],
                [2, root.fontRenderType, true])
        compareColor(inspector.color, part(root, "sbrExpandedNavigationBar").color)
        root.inspectorDarkUIStyle = false
        compare(inspector.inspectorDarkUIStyle, false)
        compareColor(inspector.color, part(root, "sbrExpandedNavigationBar").color)
    }

    // ---------------------------------------------------- controller calls

    function test_visibilityCalls_data() {
        return [
            { tag: "project", host: "mapExtPSInspector", show: "reloadValuesForProjectSettingsInspector",
              hide: "projectSettingsInpectorDidHide" },
            { tag: "context", host: "mapExtCSInspector", show: "reloadValuesForContextSettingsInspector",
              hide: "contextSettingsInpectorDidHide" },
            { tag: "dashboard", host: "mapExtDashboardInspector", show: "loadProjectDashboardMenuFromSettings",
              hide: "dashboardSettingsInpectorDidHide" }
        ]
    }

    function test_visibilityCalls(data) {
        var root = createContainer()
        var host = part(root, data.host)
        host.visible = true
        host.visible = true
        compare(hostCalls(), [data.show], "a second show reloads nothing")
        host.visible = false
        compare(hostCalls(), [data.show, data.hide])
    }

    // Hide, tell the controller while the inspector still exists, then
    // unload; the next opening makes a new inspector.
    function test_navigationBarClick_data() {
        return [
            { tag: "project", host: "mapExtPSInspector", show: "showProjectSettingsOverlay",
              hide: "projectSettingsInpectorDidHide" },
            { tag: "context", host: "mapExtCSInspector", show: "showContextSettingsOverlay",
              hide: "contextSettingsInpectorDidHide" },
            { tag: "dashboard", host: "mapExtDashboardInspector", show: "showDashboardSettingsOverlay",
              hide: "dashboardSettingsInpectorDidHide" }
        ]
    }

    function test_navigationBarClick(data) {
        var root = createContainer("android", 1, 1000, 800)
        root[data.show]()
        var host = part(root, data.host)
        var first = host.loader.item
        verify(first !== null)
        QtHandler.clear()
        var callsAtUnload = []
        var onItem = function() { callsAtUnload.push(hostCalls()) }
        host.loader.itemChanged.connect(onItem)
        mouseClick(part(root, data.host + "NavigationBar"))
        host.loader.itemChanged.disconnect(onItem)
        compare(host.visible, false)
        compare(callsAtUnload, [[data.hide]])
        compare([host.loader.item, host.loader.visible], [null, false])
        root[data.show]()
        verify(host.loader.item !== null && host.loader.item !== first, "a new inspector")
        compare(host.loader.visible, true)
    }

    function test_automateButton_data() {
        return [
            { tag: "project", host: "mapExtPSInspector", show: "showProjectSettingsOverlay",
              picker: "detailsProjectAutomatePicker", other: "detailsContextAutomatePicker" },
            { tag: "context", host: "mapExtCSInspector", show: "showContextSettingsOverlay",
              picker: "detailsContextAutomatePicker", other: "detailsProjectAutomatePicker" }
        ]
    }

    function test_automateButton(data) {
        var root = createContainer("windows", 1, 1000, 800)
        root[data.show]()
        QtHandler.clear()
        var button = part(root, data.host + "FooterBarAutomateButton_")
        var picker = part(root, data.picker)
        var endedBeforeOpening = []
        var onVisible = function() { endedBeforeOpening.push(hostCalls()) }
        picker.visibleChanged.connect(onVisible)
        mouseClick(button)
        picker.visibleChanged.disconnect(onVisible)
        compare(endedBeforeOpening, [["endEdit"]])
        compare(QtHandler.calls()[0].args, [true])
        compare([picker.visible, part(root, data.other).visible], [true, false])
        compare(part(root, data.host).visible, true)
        // 28 by 36 at 8 pixels from the footer's right edge.
        var footer = part(root, data.host).footer
        var corner = button.mapToItem(footer, button.width, 0)
        compare([button.width, button.height, footer.width - corner.x], [28, 36, 8])
        // The picker is placed by these parts under their own names.
        compare([root[data.host + "FooterBarAutomateButton_"], root[data.host + "FooterBarRightIconRow_"]],
                [button, part(root, data.host + "FooterBarRightIconRow_")])
    }

    // ------------------------------------------------------------- shade

    // A press on the shade hides every host and keeps the inspectors; so
    // does a press on a footer beside its automate button.
    function test_shadePress_data() {
        return [
            { tag: "on the task area", target: "inspectorBackgroundOverlay", x: 600, y: 300 },
            { tag: "on the footer", target: "mapExtPSInspectorFooter_", x: 10, y: 10 }
        ]
    }

    function test_shadePress(data) {
        var root = createContainer("windows", 1, 1000, 800)
        root.showProjectSettingsOverlay()
        root.toggleDashboardSettingsOverlay()
        root.toggleContextSettingsOverlay()
        root.hideSettingsOverlays()
        root.toggleProjectSettingsOverlay()
        root.toggleContextSettingsOverlay()
        var overlay = part(root, "inspectorBackgroundOverlay")
        compare(overlay.visible, true)
        compareColor(overlay.color, root.popoverShadeOverlayColor)
        var made = inspectors(root)
        QtHandler.clear()
        var target = part(root, data.target)
        mousePress(target, data.x, data.y)
        mouseRelease(target, data.x, data.y)
        compare(shown(root), [false, false, false])
        compare(hostCalls(), ["projectSettingsInpectorDidHide", "contextSettingsInpectorDidHide"])
        compare(inspectors(root), made)
        compare(overlay.visible, false)
        compare(part(root, "inspectorBackgroundOverlayMouseArea_").enabled, false)
    }

    // A press inside the inspector stays with it.
    function test_pressInsideTheInspectorKeepsTheHost() {
        var root = createContainer("windows", 1, 1000, 800)
        root.showContextSettingsOverlay()
        mouseClick(part(root, "mapExtCSInspector").loader.item, 50, 50)
        compare(shown(root), [false, true, false])
    }

    // A host shown covers no row: the list's view starts at its right edge,
    // with the library dock beside the task area or over it, and goes back
    // to the area's edge once the host hides.
    function test_theListStandsRightOfAShownHost_data() {
        return [
            { tag: "project, dock", host: "Project", dock: true, platform: "windows" },
            { tag: "context, no dock", host: "Context", dock: false, platform: "windows" },
            { tag: "dashboard, dock", host: "Dashboard", dock: true, platform: "windows" },
            { tag: "project, dock over the area", host: "Project", dock: true, platform: "linux" }
        ]
    }

    function test_theListStandsRightOfAShownHost(data) {
        var root = createContainer(data.platform, 1, 1400, 800)
        root.projectDockVisible = data.dock
        var view = part(root, "mapScrollView")
        var area = part(root, "mapBackground")
        var edge = view.mapToItem(root, 0, 0).x
        root["show" + data.host + "SettingsOverlay"]()
        var host = hosts(root).filter(function(one) { return one.visible })[0]
        verify(host)
        var right = host.mapToItem(root, host.width, 0).x
        tryVerify(function() { return view.mapToItem(root, 0, 0).x >= right - 0.5 }, 1000,
                  "the list starts under the host")
        fuzzyCompare(view.mapToItem(root, 0, 0).x, right, 0.5)
        verify(view.width > 0)
        root.hideSettingsOverlays()
        tryCompare(view, "x", edge - area.mapToItem(root, 0, 0).x)
    }

    // Escape that no field of the host took closes it, and passes on once
    // none is shown.
    function test_escapeClosesTheShownHost_data() {
        return [
            { tag: "project", host: "Project", shownAt: 0 },
            { tag: "context", host: "Context", shownAt: 1 }
        ]
    }

    Component {
        id: keyHostComponent
        Item {
            property bool passedOn: false
            property alias container: loader.item
            width: 1000
            height: 800
            Keys.onPressed: passedOn = true
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/QMLUI/Map/MapExtContainer.qml"
            }
        }
    }

    function test_escapeClosesTheShownHost(data) {
        qmlTestHarness.usePlatform("windows")
        var keyHost = createItem(keyHostComponent)
        var root = keyHost.container
        verify(root)
        root.projectDockVisible = false
        root["show" + data.host + "SettingsOverlay"]()
        var host = hosts(root)[data.shownAt]
        verify(host.visible)
        host.forceActiveFocus()
        verify(host.activeFocus)
        qmlTestHarness.pressKey(keyHost, Qt.Key_Escape, Qt.NoModifier, "")
        compare(shown(root), [false, false, false])
        compare(keyHost.passedOn, false)
        qmlTestHarness.pressKey(keyHost, Qt.Key_Escape, Qt.NoModifier, "")
        compare(keyHost.passedOn, true)
    }

    // The shade covers the task area and the action bar under it; on iOS
    // the whole content area.
    function test_shadeArea_data() {
        return [
            { tag: "windows", platform: "windows" },
            { tag: "ios", platform: "ios" }
        ]
    }

    function test_shadeArea(data) {
        var root = createContainer(data.platform, 1, 1000, 800)
        root.showActionBar = true
        root.showDashboardSettingsOverlay()
        var overlay = part(root, "inspectorBackgroundOverlay")
        var area = data.platform === "ios" ? part(root, "contentArea_") : part(root, "mapBackground")
        var corner = area.mapToItem(root, 0, 0)
        compare([overlay.x, overlay.y, overlay.width, overlay.height],
                [corner.x, corner.y, area.width, area.height + root.actionBarHeight])
    }

    function test_deviceMarginStrips_data() {
        return [
            { tag: "no insets", left: 0, right: 0, sideBar: true, overlay: true, leftShown: false, rightShown: false },
            { tag: "right inset, side bar open", left: 0, right: 12, sideBar: true, overlay: false,
              leftShown: false, rightShown: true },
            { tag: "right inset, side bar closed", left: 0, right: 12, sideBar: false, overlay: false,
              leftShown: false, rightShown: false },
            { tag: "left inset, no host", left: 9, right: 0, sideBar: false, overlay: false,
              leftShown: false, rightShown: false },
            { tag: "left inset, host open", left: 9, right: 0, sideBar: false, overlay: true,
              leftShown: true, rightShown: false }
        ]
    }

    function test_deviceMarginStrips(data) {
        var root = createContainer("windows", 1, 1000, 800)
        root.deviceMarginLeftInset = data.left
        root.deviceMarginRightInset = data.right
        root.initSideBarRight(data.sideBar)
        if (data.overlay)
            root.showContextSettingsOverlay()
        var left = part(root, "mapSideBarLeftDeviceMarginBackground_")
        var right = part(root, "mapSideBarRightDeviceMarginBackground_")
        compare([left.visible, right.visible], [data.leftShown, data.rightShown])
        if (data.leftShown)
            compare([left.x, left.width, left.height], [0, data.left, root.height])
        if (data.rightShown) {
            var sideBar = part(root, "mapSideBarRight")
            compare([right.x, right.y, right.width, right.height],
                    [sideBar.x + sideBar.width, sideBar.y, data.right, sideBar.height])
            compareColor(right.color, root.divisionLineColor)
        }
    }

    // --------------------------------------------------------- functions

    // Call sequences on the root, then the hosts shown, the first of them,
    // the top bar's flags and which inspectors exist.
    function test_functions_data() {
        return [
            { tag: "nothing", calls: [], shown: [false, false, false], current: 0, made: [false, false, false] },
            { tag: "show context", calls: [["showContextSettingsOverlay"]], shown: [false, true, false],
              current: 2, made: [false, true, false] },
            { tag: "show hides the others", calls: [["toggleProjectSettingsOverlay"],
              ["toggleContextSettingsOverlay"], ["showDashboardSettingsOverlay"]], shown: [false, false, true],
              current: 3, made: [true, true, true] },
            { tag: "toggle leaves the others", calls: [["toggleDashboardSettingsOverlay"],
              ["toggleContextSettingsOverlay"]], shown: [false, true, true], current: 2, made: [false, true, true] },
            { tag: "toggle twice", calls: [["toggleProjectSettingsOverlay"], ["toggleProjectSettingsOverlay"]],
              shown: [false, false, false], current: 0, made: [true, false, false] },
            { tag: "enable shows none", calls: [["setProjectSettingsOverlayEnabled", false],
              ["setContextSettingsOverlayEnabled", true], ["setDashboardSettingsOverlayEnabled", false]],
              shown: [false, false, false], current: 0, made: [false, false, false], flags: [false, true, false] },
            { tag: "disable hides and keeps", calls: [["showContextSettingsOverlay"],
              ["setContextSettingsOverlayEnabled", false]], shown: [false, false, false], current: 0,
              made: [false, true, false], flags: [true, false, true] },
            { tag: "disable by a non-boolean keeps it", calls: [["showContextSettingsOverlay"],
              ["setContextSettingsOverlayEnabled", 0]], shown: [false, true, false], current: 2,
              made: [false, true, false], flags: [true, false, true] },
            { tag: "hide all", calls: [["toggleProjectSettingsOverlay"], ["toggleDashboardSettingsOverlay"],
              ["hideSettingsOverlays"]], shown: [false, false, false], current: 0, made: [true, false, true] },
            { tag: "ribbon toggles every enabled", calls: [["setContextSettingsOverlayEnabled", false],
              ["ribbon"]], shown: [true, false, true], current: 1, made: [true, false, true],
              flags: [true, false, true] },
            { tag: "ribbon twice", calls: [["setProjectSettingsOverlayEnabled", false], ["ribbon"], ["ribbon"]],
              shown: [false, false, false], current: 0, made: [false, true, true], flags: [false, true, true] },
            { tag: "back closes the dashboard first", calls: [["toggleProjectSettingsOverlay"],
              ["toggleDashboardSettingsOverlay"], ["back"]], shown: [true, false, false], current: 1,
              made: [true, false, true] }
        ]
    }

    function test_functions(data) {
        var root = createContainer()
        data.calls.forEach(function(call) {
            if (call[0] === "ribbon")
                part(root, "mapExtRibbonBar").toggleInspector()
            else if (call[0] === "back")
                verify(root.handleBackButtonPressed())
            else
                root[call[0]].apply(root, call.slice(1))
        })
        compare(shown(root), data.shown)
        compare([root.currentSettingsOverlay(), root.isSettingsOverlayVisible()], [data.current, data.current !== 0])
        compare(inspectors(root).map(function(item) { return item !== null }), data.made)
        var topBar = part(root, "mapExtTopBar")
        compare([topBar.projectActionEnabled, topBar.contextActionEnabled, topBar.dashboardActionEnabled],
                data.flags || [true, true, true])
        compare([topBar.projectActionDisplayed, topBar.contextActionDisplayed, topBar.dashboardActionDisplayed],
                data.shown)
    }

    function test_titleOptionsMenu() {
        var root = createContainer()
        root.setTitleOptionsMenuEnabled(true)
        compare([part(root, "mapExtTopBar").titleOptionsMenuEnabled,
                 part(root, "mapExtRibbonBar").titleOptionsMenuEnabled], [true, true])
        root.setTitleOptionsMenuEnabled(false)
        compare([part(root, "mapExtTopBar").titleOptionsMenuEnabled,
                 part(root, "mapExtRibbonBar").titleOptionsMenuEnabled], [false, false])
    }

    // Made once ahead of need and kept through hiding; only an unload
    // destroys it, and the next load makes a new one.
    function test_inspectorLifecycle() {
        var root = createContainer()
        var host = part(root, "mapExtCSInspector")
        var made = 0
        host.loader.loaded.connect(function() { ++made })
        root.preloadContextInspector()
        root.preloadContextInspector()
        compare([made, root.isContextInspectorVisible(), host.visible], [1, false, false])
        var first = host.loader.item
        root.loadContextInspector()
        compare([made, host.loader.item], [1, first])
        root.showContextSettingsOverlay()
        compare([made, root.isContextInspectorVisible()], [1, true])
        root.unloadContextInspector()
        compare([host.loader.item, host.loader.visible, root.isContextInspectorVisible()], [null, false, false])
        root.loadContextInspector()
        compare([made, host.loader.visible, root.isContextInspectorVisible()], [2, true, true])
        verify(host.loader.item !== first)
    }
}
