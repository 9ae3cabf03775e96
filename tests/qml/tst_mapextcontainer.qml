import QtQuick 2.10
import QtTest 1.2

// The main container offers the controller its layout item with the
// preload entry points.
DocumentTestCase {
    name: "MapExtContainer"

    function test_layoutItemTakesEveryPreload() {
        var component = Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")
        compare(component.status, Component.Ready, component.errorString())
        var layout = part(createItem(component), "mapLayoutItem")
        var preloads = ["Inspector", "ProjectInspector", "ContextInspector", "DashboardInspector", "RibbonBackstage"]
        preloads.forEach(function(name) {
            var flag = name.charAt(0).toLowerCase() + name.slice(1) + "Preloaded"
            compare(layout[flag], false, flag)
            layout["preload" + name]()
            compare(layout[flag], true, flag)
        })
    }
}
