import QtQuick 2.10
import QtTest 1.2

// The TestCase of the task inspector's rows: an inspector on a platform,
// a task loaded as the controller loads one, and the controller calls
// recorded since.
DocumentTestCase {
    id: testCase
    width: 320
    height: 900

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")

    Component {
        id: rowsSpyComponent
        SignalSpy {}
    }

    function cleanup() {
        QtHandler.setAnyPickerVisible(false)
    }

    function createInspector(platform, properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var values = { width: 300, height: 900 }
        for (var key in properties || {})
            values[key] = properties[key]
        var inspector = createRendered(inspectorComponent, values)
        QtHandler.clear()
        return inspector
    }

    // As the controller loads a task. The rows' column places them anew
    // only at its next polish: a click before that would hit the row that
    // lay there before the load.
    function load(inspector, values) {
        inspector.itemIsLoading = true
        for (var key in values)
            inspector[key] = values[key]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
        verify(waitForItemPolished(part(inspector, "extInspectorTaskDetailsColumn")))
    }

    // An inspector on the platform with an editable task loaded and no
    // call recorded yet.
    function inspectTask(platform, task, properties) {
        var inspector = createInspector(platform, properties)
        var values = { itemUID: "T1", itemModelIndex: "row1" }
        for (var key in task || {})
            values[key] = task[key]
        load(inspector, values)
        QtHandler.clear()
        return inspector
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(rowsSpyComponent, testCase, { target: target, signalName: signalName })
    }

    function clickPart(root, objectName) {
        var item = part(root, objectName)
        verify(item.visible, objectName + " is shown")
        mouseClick(item, item.width / 2, item.height / 2)
    }

    // Where a part lies in the inspector.
    function placeOf(inspector, objectName) {
        return origin(inspector, part(inspector, objectName))
    }
}
