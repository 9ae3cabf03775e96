import QtQuick 2.10
import QtTest 1.2

// The main window document: opened hidden at the start-up rectangle, titled
// by its controller, and loading its container in the background before it
// hands back to the controller.
TestCase {
    name: "MainWindowsDocument"

    Component {
        id: controller
        QtObject {
            property int finalized: 0
            function windowTitle() { return "Tollibar:Me 4" }
            function finalizeStartup() { finalized += 1 }
        }
    }

    function createWindow(properties) {
        var component = Qt.createComponent("qrc:/QMLUI/mainWindows.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = createTemporaryObject(component, null, properties || {})
        verify(window !== null)
        return window
    }

    function test_opensHiddenAtTheStartupRectangle() {
        var window = createWindow()
        compare(window.visible, false)
        compare(Qt.rect(window.x, window.y, window.width, window.height), Qt.rect(__x, __y, __width, __height))
        compare(window.title, "Loading...")
        compare(window.pixelScaleFactor, 1)
        compare(window.kdGlobalsHandler, __kdGlobalsHandler)
    }

    function test_titleComesFromTheController() {
        var window = createWindow({ applicationHandler: createTemporaryObject(controller, null) })
        compare(window.title, "Tollibar:Me 4")
    }

    function test_containerLoadsInTheBackgroundThenFinishesStartup() {
        var handler = createTemporaryObject(controller, null)
        var window = createWindow({ applicationHandler: handler })
        var loader = findChild(window, "applicationWindowLoader_")
        verify(loader !== null)
        compare(loader.asynchronous, true)
        compare(loader.status, Loader.Null)

        window.loadMapExtContainer()

        tryCompare(handler, "finalized", 1)
        verify(findChild(loader.item, "mapLayoutItem") !== null)
        // Showing the container is the controller's part.
        compare(loader.visible, false)
    }
}
