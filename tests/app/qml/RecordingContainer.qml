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
    }
}
