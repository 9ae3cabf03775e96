import QtQuick 2.10

Item {
    Item {
        objectName: "mapLayoutItem"
        property var calls: []

        function record(name) { calls = calls.concat([name]) }
        function preloadInspector() { record("preloadInspector") }
        function preloadProjectInspector() { record("preloadProjectInspector") }
        function preloadContextInspector() { record("preloadContextInspector") }
        function preloadDashboardInspector() { record("preloadDashboardInspector") }
        function preloadRibbonBackstage() { record("preloadRibbonBackstage") }
        function loadHelpOverlay() { record("loadHelpOverlay") }
        // The right side bar with the task inspector: its state only.
        property bool sideBarRightVisible: false
        property bool projectDockVisible: true
        property bool ribbonBarVisible: true
        // The settings inspector of the shown list, for a project.
        function showProjectSettingsOverlay() { record("showProjectSettingsOverlay") }
        Item {
            objectName: "mapExtTopBar"
            property bool projectActionEnabled: true
            property bool contextActionEnabled: false
            property bool dashboardActionEnabled: false
        }
        Item {
            objectName: "mapExtRibbonBar"
            property int currentPerspective: 0
        }
        // The library deck: its tab and marked row.
        Item {
            objectName: "menu_content_"
            property int selectedTab: 0
            property string selectedUID: ""
            function changeTabBarSelection(name) {
                selectedTab = name === "PROJECT" ? 1 : (name === "CONTEXT" ? 2 : 0)
            }
        }
        function initSideBarRight(visible) { sideBarRightVisible = visible }
        function showSideBarRight() { sideBarRightVisible = true }
        function hideSideBarRight() { sideBarRightVisible = false }
        function toggleSideBarRight() { sideBarRightVisible = !sideBarRightVisible }
        function isSideBarRightVisible() { return sideBarRightVisible }

        // The filter bar keeps the button picked.
        Item {
            objectName: "mapFilterBar"
            property int selection: -1
            function showFilterBar(preselection, animated) { selection = preselection }
            function hideFilterBar() {}
            function setFilterBarPickerSelection(row) { selection = row }
            function filterBarPickerSelection() { return selection }
        }
    }
}
