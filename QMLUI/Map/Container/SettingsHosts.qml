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

    // A settings inspector is made once, ahead of need; its loader stays
    // visible until the inspector is unloaded.
    function preloadSettingsInspector(host) {
        if (host.loader.status !== Loader.Ready)
            host.loader.sourceComponent = host.inspectorComponent
    }

    // A loader that holds its inspector is left as it is.
    function loadSettingsInspector(host) {
        if (host.loader.status !== Loader.Ready) {
            host.loader.sourceComponent = host.inspectorComponent
            host.loader.visible = true
        }
    }

    function unloadSettingsInspector(host) {
        host.loader.visible = false
        host.loader.sourceComponent = undefined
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

    // A settings inspector is on screen while its loader and the overlay
    // that holds it are shown.
    function isInspectorVisible(host) {
        return host.loader.visible
    }

    // The frame of a settings inspector at the left edge, right of the
    // library dock and under the bars shown: the navigation bar of the touch
    // layouts, the inspector's loader, a footer with the automate button
    // where the host has one, and a division line along its right edge.
    // Only the navigation bar and the automate button take presses; a press
    // elsewhere on the footer reaches the shade beneath.
    component SettingsInspectorHost: Item {
        id: settingsHost

        // Object names of the parts: the host's name followed by theirs.
        property string partNames: objectName
        property string title: ""
        property string navigationBarTrace: ""
        property bool hasFooter: true
        property Component inspectorComponent
        readonly property alias loader: settingsHostLoader_
        readonly property alias footer: settingsHostFooter_
        readonly property alias footerRightIconRow: settingsHostFooterRightIconRow_
        readonly property alias automateButton: settingsHostAutomateButton_

        signal navigationBarClicked()
        signal automateClicked()

        anchors.left: parent.left
        anchors.leftMargin: settingsHosts.dockOffset + settingsHosts.deviceMarginLeftInset
        anchors.top: parent.top
        anchors.topMargin: settingsHosts.inspectorTop
        anchors.bottom: parent.bottom
        width: settingsHosts.inspectorWidth
        visible: false

        Rectangle {
            id: settingsHostNavigationBar_
            objectName: settingsHost.partNames + "NavigationBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: settingsHosts.navigationBarHeaderHeight
            color: settingsHosts.inspectorExpandedBackgroundColor
            border.color: settingsHosts.runsOnTinyScreen ? settingsHosts.divisionLineColor : "transparent"
            border.width: 1 * settingsHosts.pixelScaleFactor
            visible: settingsHosts.showNavigationBarForInspectors

            Text {
                objectName: settingsHost.partNames + "NavigationBarLabel"
                anchors.centerIn: parent
                text: settingsHost.title
                font: settingsHosts.frameLabelFont
                color: settingsHosts.labelColor
                renderType: settingsHosts.fontRenderType
                smooth: false
            }

            Image {
                objectName: settingsHost.partNames + "NavigationBarLeftButton"
                anchors.left: parent.left
                anchors.leftMargin: 8 * settingsHosts.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 32 * settingsHosts.pixelScaleFactor
                height: 22 * settingsHosts.pixelScaleFactor
                source: "qrc:Elements/png/LeftArrow" + (settingsHosts.inspectorDarkUIStyle ? "White" : "Gray")
                        + settingsHosts.hidpi + ".png"
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: settingsHosts.frameLineColor
            }

            MouseArea {
                objectName: settingsHost.partNames + "NavigationBarMouseArea"
                anchors.fill: parent
                onPressed: settingsHosts.trace(settingsHost.navigationBarTrace)
                onClicked: settingsHost.navigationBarClicked()
            }
        }

        Loader {
            id: settingsHostLoader_
            objectName: settingsHost.partNames + "Loader_"
            anchors.fill: parent
            // The inspector leaves the division line uncovered.
            anchors.rightMargin: 1
            anchors.topMargin: settingsHostNavigationBar_.visible ? settingsHostNavigationBar_.height : 0
            anchors.bottomMargin: !settingsHost.hasFooter ? settingsHosts.navigationBarBottomInset
                                  : settingsHostFooter_.visible ? settingsHostFooter_.height : 0
        }

        // The four values the host hands to whichever inspector is loaded.
        Binding { target: settingsHostLoader_.item; property: "pixelScaleFactor"; value: settingsHosts.pixelScaleFactor }
        Binding { target: settingsHostLoader_.item; property: "_globalFontRenderType"; value: settingsHosts.fontRenderType }
        Binding { target: settingsHostLoader_.item; property: "inspectorDarkUIStyle"; value: settingsHosts.inspectorDarkUIStyle }
        Binding { target: settingsHostLoader_.item; property: "color"; value: settingsHosts.inspectorColor }

        Rectangle {
            id: settingsHostFooter_
            objectName: settingsHost.partNames + "Footer_"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            height: settingsHosts.navigationBarBottomInset + settingsHosts.navigationBarFooterHeight
            visible: settingsHost.hasFooter
                     && (!settingsHosts.runsOnTinyScreen || settingsHosts.width < settingsHosts.height)
            color: settingsHosts.inspectorExpandedBackgroundColor

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: settingsHosts.frameLineColor
            }

            Item {
                objectName: settingsHost.partNames + "FooterBarIconRowContainer_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.right: parent.right
                height: settingsHosts.navigationBarFooterHeight

                Row {
                    id: settingsHostFooterRightIconRow_
                    objectName: settingsHost.partNames + "FooterBarRightIconRow_"
                    anchors.right: parent.right
                    anchors.rightMargin: settingsHosts.barButtonInset
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    spacing: 4 * settingsHosts.pixelScaleFactor

                    AutomateDotsButton {
                        id: settingsHostAutomateButton_
                        width: settingsHosts.barButtonWidth
                        pixelScaleFactor: settingsHosts.pixelScaleFactor
                        darkUIStyle: settingsHosts.inspectorDarkUIStyle
                        objectName: settingsHost.partNames + "FooterBarAutomateButton_"
                        height: settingsHostFooterRightIconRow_.height
                        onClicked: settingsHost.automateClicked()
                    }
                }
            }

            SettingsInsetStrip {
                height: settingsHosts.navigationBarBottomInset - 1 * settingsHosts.pixelScaleFactor
            }
        }

        SettingsInsetStrip {
            objectName: settingsHost.partNames + "BottomInsetStrip_"
            visible: !settingsHost.hasFooter && settingsHosts.navigationBarBottomInset > 0
            height: settingsHosts.navigationBarBottomInset
        }

        Rectangle {
            objectName: settingsHost.partNames + "DivisionLine_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: settingsHosts.navigationBarBottomInsetBorder ? 0 : settingsHosts.navigationBarBottomInset
            width: 1
            color: settingsHosts.divisionLineColor
        }
    }

    // The strip over the bottom inset of a touch screen.
    component SettingsInsetStrip: Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: settingsHosts.navigationBarBottomInset > 0
        color: kdPlatformOS === "android" ? "black" : settingsHosts.inspectorExpandedBackgroundColor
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
        objectName: "mapExtPSInspector"
        title: qsTr("Project Settings")
        navigationBarTrace: "QML::MapExtContainer::mapExtPSInspectorNavigationBar onPressed"
        inspectorComponent: mapExtPSInspectorComponent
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

        Component {
            id: mapExtPSInspectorComponent
            MapExtProjectSettingsInspector { objectName: "mapExtPSInspectorDetails" }
        }
    }

    SettingsInspectorHost {
        id: mapExtCSInspector
        objectName: "mapExtCSInspector"
        title: qsTr("Context Settings")
        navigationBarTrace: "QML::MapExtContainer::navigationBar onPressed"
        inspectorComponent: mapExtCSInspectorComponent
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

        Component {
            id: mapExtCSInspectorComponent
            MapExtContextSettingsInspector { objectName: "mapExtCSInspectorDetails" }
        }
    }

    SettingsInspectorHost {
        id: mapExtDashboardInspector
        objectName: "mapExtDashboardInspector"
        title: qsTr("Dashboard Settings")
        navigationBarTrace: "QML::MapExtContainer::mapExtDashboardInspectorNavigationBar onPressed"
        hasFooter: false
        inspectorComponent: mapExtDashbaordInspectorComponent
        onVisibleChanged: visible ? QtHandler.loadProjectDashboardMenuFromSettings()
                                  : QtHandler.dashboardSettingsInpectorDidHide()
        onNavigationBarClicked: {
            visible = false
            unloadSettingsInspector(mapExtDashboardInspector)
        }

        Component {
            id: mapExtDashbaordInspectorComponent
            MapExtDashboardSettingsInspector { objectName: "mapExtDashboardInspectorDetails" }
        }
    }
}
