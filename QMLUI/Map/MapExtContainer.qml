import QtQuick 2.10

// The main container of the task area.
// Not built yet: the task area, bars, side bars, inspectors and pickers;
// this form offers the controller the preload entry points of its layout
// item, takes the safe-area insets of the touch windows, answers the
// back button for five panels that open and close by their flags and offers
// the title bar colour with its change signal.
Item {
    id: mapExtContainer
    objectName: "mapExtContainer"

    property int statusBarTopInset: 0
    property int navigationBarBottomInset: 0
    property int deviceMarginLeftInset: 0
    property int deviceMarginRightInset: 0

    // The library deck's style (0 light, 1 dark); the deck is not built yet.
    property int uiStyle: 0
    property color windowTitleBarColor: kdPlatformOS === "ios" || kdPlatformOS === "android" || uiStyle === 1
                                        ? "#252525" : "#d2cfd2"

    // A hosting window recolours its title bar on this.
    signal updateWindowTitleBarRequested()

    onWindowTitleBarColorChanged: {
        console.debug("MapExtContainer windowTitleBarColor", windowTitleBarColor)
        updateWindowTitleBarRequested()
    }

    property bool ribbonBackstageOpen: false
    property bool sideBarRightOpen: false
    property bool dashboardInspectorOpen: false
    property bool contextInspectorOpen: false
    property bool projectInspectorOpen: false

    // Closes the first open panel; false when none was open.
    function handleBackButtonPressed() {
        var panels = ["ribbonBackstageOpen", "sideBarRightOpen", "dashboardInspectorOpen",
                      "contextInspectorOpen", "projectInspectorOpen"]
        for (var i = 0; i < panels.length; ++i) {
            if (mapExtContainer[panels[i]]) {
                mapExtContainer[panels[i]] = false
                return true
            }
        }
        return false
    }

    Rectangle {
        id: mapLayoutItem
        objectName: "mapLayoutItem"
        anchors.fill: parent
        color: "#f4f4f4"

        property bool inspectorPreloaded: false
        property bool projectInspectorPreloaded: false
        property bool contextInspectorPreloaded: false
        property bool dashboardInspectorPreloaded: false
        property bool ribbonBackstagePreloaded: false

        function preloadInspector() { inspectorPreloaded = true }
        function preloadProjectInspector() { projectInspectorPreloaded = true }
        function preloadContextInspector() { contextInspectorPreloaded = true }
        function preloadDashboardInspector() { dashboardInspectorPreloaded = true }
        function preloadRibbonBackstage() { ribbonBackstagePreloaded = true }
    }
}
