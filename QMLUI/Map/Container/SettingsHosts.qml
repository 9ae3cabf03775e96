import QtQuick 2.10
import ".."

// The hosts of the project, context and dashboard settings inspectors at the
// left edge, right of the library dock and under the bars shown, and the
// shade behind them over the task area. The hosts are shown one at a time
// as overlays; the inspectors inside are made once, ahead of need.
Item {
    id: settingsHosts

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property string hidpi: ""
    property font frameLabelFont
    property color labelColor: "black"
    property bool inspectorDarkUIStyle: false
    property color inspectorExpandedBackgroundColor: "white"
    // The colour the loaded inspectors take: that of the side bar's
    // navigation bar.
    property color inspectorColor: "white"
    property color divisionLineColor: "#c8c7cc"
    property color frameLineColor: "#c8c7cc"
    property color popoverShadeOverlayColor: "transparent"
    property bool runsOnTinyScreen: false
    property bool showNavigationBarForInspectors: false
    property int navigationBarHeaderHeight: 0
    property int navigationBarFooterHeight: 0
    property int navigationBarBottomInset: 0
    property bool navigationBarBottomInsetBorder: false
    property int barButtonInset: 0
    property int barButtonWidth: 0
    property int inspectorWidth: 0
    property int deviceMarginLeftInset: 0
    property int actionBarHeight: 0
    // The library dock's width while it is shown, and the top of the hosts.
    property int dockOffset: 0
    property int inspectorTop: 0
    // The shade lies over the task area, below it over the action bar.
    property rect taskAreaRect

    readonly property Item projectHost: mapExtPSInspector
    readonly property Item contextHost: mapExtCSInspector
    readonly property Item dashboardHost: mapExtDashboardInspector
    readonly property bool projectShown: mapExtPSInspector.visible
    readonly property bool contextShown: mapExtCSInspector.visible
    readonly property bool dashboardShown: mapExtDashboardInspector.visible
    // The right edge of the host shown in the hosts' coordinates; 0 with
    // none shown.
    readonly property int shownRight: projectShown || contextShown || dashboardShown
                                      ? dockOffset + deviceMarginLeftInset + inspectorWidth : 0

    // The automate buttons of the project and context hosts.
    signal projectAutomateClicked()
    signal contextAutomateClicked()

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }

    // Settings overlays, always in the order project, context, dashboard.
    function settingsOverlays() {
        return [mapExtPSInspector, mapExtCSInspector, mapExtDashboardInspector]
    }

    // 1, 2 or 3 for the first overlay shown; 0 for none.
    function currentSettingsOverlay() {
        var overlays = settingsOverlays()
        for (var i = 0; i < overlays.length; ++i) {
            if (overlays[i].visible)
                return i + 1
        }
        return 0
    }

    // The inspectors inside stay made.
    function hideSettingsOverlays() {
        trace("QML++ hideSettingsOverlays")
        settingsOverlays().forEach(function(overlay) { overlay.visible = false })
    }

    // Shows one overlay and hides the other two first.
    function showSettingsOverlay(name, shown, load) {
        trace("QML++ show" + name + "SettingsOverlay")
        settingsOverlays().forEach(function(overlay) {
            if (overlay !== shown && overlay.visible)
                overlay.visible = false
        })
        load()
        shown.visible = true
    }

    // The other overlays stay as they are.
    function toggleSettingsOverlay(name, overlay, load) {
        trace("QML++ toggle" + name + "SettingsOverlay")
        load()
        overlay.visible = !overlay.visible
    }

    // The inspectors' documents compile on the engine's loader thread after
    // the first frame, so that their preload finds them compiled; the
    // container's own document leaves them out.
    property var compiling: []

    function compileInspectors() {
        if (compiling.length > 0)
            return
        compiling = [mapExtPSInspector, mapExtCSInspector, mapExtDashboardInspector].map(function(host) {
            return Qt.createComponent(host.inspectorDocument, Component.Asynchronous)
        })
    }

    // A settings inspector is made once, ahead of need; its loader stays
    // visible until the inspector is unloaded.
    function preloadSettingsInspector(host) {
        if (host.loader.status !== Loader.Ready)
            host.loader.setSource(host.inspectorDocument, host.inspectorProperties)
    }

    // A loader that holds its inspector is left as it is.
    function loadSettingsInspector(host) {
        if (host.loader.status !== Loader.Ready) {
            host.loader.setSource(host.inspectorDocument, host.inspectorProperties)
            host.loader.visible = true
        }
    }

    function unloadSettingsInspector(host) {
        host.loader.visible = false
        host.loader.source = ""
    }

    function loadProjectInspector() { loadSettingsInspector(mapExtPSInspector) }
    function loadContextInspector() { loadSettingsInspector(mapExtCSInspector) }
    function loadDashboardInspector() { loadSettingsInspector(mapExtDashboardInspector) }
    function showProjectSettingsOverlay() { showSettingsOverlay("Project", mapExtPSInspector, loadProjectInspector) }
    function showContextSettingsOverlay() { showSettingsOverlay("Context", mapExtCSInspector, loadContextInspector) }
    function showDashboardSettingsOverlay() {
        showSettingsOverlay("Dashboard", mapExtDashboardInspector, loadDashboardInspector)
    }
    function toggleProjectSettingsOverlay() { toggleSettingsOverlay("Project", mapExtPSInspector, loadProjectInspector) }
    function toggleContextSettingsOverlay() { toggleSettingsOverlay("Context", mapExtCSInspector, loadContextInspector) }
    function toggleDashboardSettingsOverlay() {
        toggleSettingsOverlay("Dashboard", mapExtDashboardInspector, loadDashboardInspector)
    }

    // Every overlay the top bar enables is toggled, the project's first.
    function toggleEnabledOverlays(topBar) {
        if (topBar.projectActionEnabled)
            toggleProjectSettingsOverlay()
        if (topBar.contextActionEnabled)
            toggleContextSettingsOverlay()
        if (topBar.dashboardActionEnabled)
            toggleDashboardSettingsOverlay()
    }

    // A settings inspector is on screen while its loader and the overlay
    // that holds it are shown.
    function isInspectorVisible(host) {
        return host.loader.visible
    }

    // Hides the overlay of the first inspector on screen, the dashboard's
    // first; false when none is.
    function hideShownInspector() {
        var shown = [mapExtDashboardInspector, mapExtCSInspector, mapExtPSInspector].filter(isInspectorVisible)
        if (shown.length === 0)
            return false
        trace("FOUND " + shown[0].objectName + " > HIDE")
        shown[0].visible = false
        return true
    }

    // The shade behind the settings inspectors: it takes every press
    // and the wheel while one is open, and a press closes them all.
    Rectangle {
        id: inspectorBackgroundOverlay
        objectName: "inspectorBackgroundOverlay"
        x: kdPlatformOS === "ios" ? 0 : taskAreaRect.x
        y: kdPlatformOS === "ios" ? 0 : taskAreaRect.y
        width: kdPlatformOS === "ios" ? settingsHosts.width : taskAreaRect.width
        height: (kdPlatformOS === "ios" ? settingsHosts.height : taskAreaRect.height) + actionBarHeight
        color: popoverShadeOverlayColor
        visible: mapExtPSInspector.visible || mapExtCSInspector.visible || mapExtDashboardInspector.visible

        MouseArea {
            id: inspectorBackgroundOverlayMouseArea_
            objectName: "inspectorBackgroundOverlayMouseArea_"
            anchors.fill: parent
            enabled: inspectorBackgroundOverlay.visible
            preventStealing: visible
            propagateComposedEvents: false
            hoverEnabled: true
            onWheel: wheel.accepted = true
            onPressed: {
                trace("MapExtContainer inspectorBackgroundOverlay")
                mapExtPSInspector.visible = false
                mapExtCSInspector.visible = false
                mapExtDashboardInspector.visible = false
            }
        }
    }

    Rectangle {
        id: mapSideBarLeftDeviceMarginBackground_
        objectName: "mapSideBarLeftDeviceMarginBackground_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: deviceMarginLeftInset
        visible: deviceMarginLeftInset > 0 && inspectorBackgroundOverlay.visible
        color: divisionLineColor
    }

    SettingsInspectorHost {
        id: mapExtPSInspector
        hosts: settingsHosts
        objectName: "mapExtPSInspector"
        title: qsTr("Project Settings")
        navigationBarTrace: "QML::MapExtContainer::mapExtPSInspectorNavigationBar onPressed"
        inspectorDocument: Qt.resolvedUrl("../MapExtProjectSettingsInspector.qml")
        inspectorProperties: ({ objectName: "mapExtPSInspectorDetails" })
        onVisibleChanged: visible ? QtHandler.reloadValuesForProjectSettingsInspector()
                                  : QtHandler.projectSettingsInpectorDidHide()
        onNavigationBarClicked: {
            visible = false
            unloadSettingsInspector(mapExtPSInspector)
        }
        onAutomateClicked: {
            QtHandler.endEdit(true)
            settingsHosts.projectAutomateClicked()
        }
    }

    SettingsInspectorHost {
        id: mapExtCSInspector
        hosts: settingsHosts
        objectName: "mapExtCSInspector"
        title: qsTr("Context Settings")
        navigationBarTrace: "QML::MapExtContainer::navigationBar onPressed"
        inspectorDocument: Qt.resolvedUrl("../MapExtContextSettingsInspector.qml")
        inspectorProperties: ({ objectName: "mapExtCSInspectorDetails" })
        onVisibleChanged: visible ? QtHandler.reloadValuesForContextSettingsInspector()
                                  : QtHandler.contextSettingsInpectorDidHide()
        onNavigationBarClicked: {
            visible = false
            unloadSettingsInspector(mapExtCSInspector)
        }
        onAutomateClicked: {
            QtHandler.endEdit(true)
            settingsHosts.contextAutomateClicked()
        }
    }

    SettingsInspectorHost {
        id: mapExtDashboardInspector
        hosts: settingsHosts
        objectName: "mapExtDashboardInspector"
        title: qsTr("Dashboard Settings")
        navigationBarTrace: "QML::MapExtContainer::mapExtDashboardInspectorNavigationBar onPressed"
        hasFooter: false
        inspectorDocument: Qt.resolvedUrl("../MapExtDashboardSettingsInspector.qml")
        inspectorProperties: ({ objectName: "mapExtDashboardInspectorDetails" })
        onVisibleChanged: visible ? QtHandler.loadProjectDashboardMenuFromSettings()
                                  : QtHandler.dashboardSettingsInpectorDidHide()
        onNavigationBarClicked: {
            visible = false
            unloadSettingsInspector(mapExtDashboardInspector)
        }
    }
}
