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
