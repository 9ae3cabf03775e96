import QtQuick 2.10

// The main container of the task area. For now it only offers the
// controller the preload entry points of its layout item.
Item {
    id: mapExtContainer
    objectName: "mapExtContainer"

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
