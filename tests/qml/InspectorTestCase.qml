import QtQuick 2.10
import QtTest 1.2

// The TestCase of the task inspector's row tests: an inspector on a chosen
// platform, a load as the controller makes it, the recorded controller
// calls as text, and clicks on the rows' parts by name.
DocumentTestCase {
    id: inspectorTestCase
    width: 320
    height: 1000

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")

    function cleanup() {
        QtHandler.setAnyPickerVisible(false)
    }

    function createInspector(platform, properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var values = { width: 300, height: 1000 }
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

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    // The recorded calls but the edit's end, which every click makes.
    function requests() {
        return recorded().filter(function(call) { return call !== "endEdit(true)" })
    }

    function clickPart(inspector, objectName) {
        var item = part(inspector, objectName)
        verify(item.visible, objectName + " is shown")
        mouseClick(item, item.width / 2, item.height / 2)
    }

    // A click on a label line away from its buttons.
    function clickLabelLine(inspector, rowName) {
        var frame = part(inspector, rowName + "LabelFrame")
        mouseClick(frame, 20, frame.height / 2)
    }

    function centreX(inspector, item) {
        return item.mapToItem(inspector, item.width / 2, 0).x
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, inspectorTestCase, { target: target, signalName: signalName })
    }
}
