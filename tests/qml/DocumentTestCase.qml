import QtQuick 2.10
import QtQuick.Window 2.2
import QtTest 1.2

// The TestCase for documents. Its tests wait for the window: run during the
// creation of the test file, the engine holds warnings back until the end and
// drops those of objects destroyed by then, so the no-warnings rule would miss
// them. Each test starts on the start-up platform name with empty call
// records; a test that overrides init() must call resetHarness() itself.
TestCase {
    id: testCase
    width: 400
    height: 300
    visible: true
    when: windowShown

    // The main container's drop mode, which the documents made inside it
    // read through their context; a document made here reads this one.
    property bool acceptDrop: true

    SignalSpy {
        id: paintSpy
        signalName: "painted"
    }

    function resetHarness() {
        acceptDrop = true
        qmlTestHarness.resetPlatform()
        qmlTestHarness.publishQtHandler(true)
        QtHandler.clear()
        QtWindowHandler.clear()
        QtApplicationHandler.clear()
        QtCloudLoginHandler.clear()
        qmlTestHarness.clearOpenedUrls()
        qmlTestHarness.traceDocuments(false)
    }

    function init() {
        resetHarness()
    }

    function createItem(component, properties) {
        var item = createTemporaryObject(component, testCase, properties || {})
        verify(item !== null, "the document could not be created")
        return item
    }

    // A frame of the item's window, asked for first: a change that shows
    // nothing new brings no frame of its own, and the wait would run out.
    function waitForRendering(item, timeout) {
        if (item && item.Window.window)
            item.Window.window.update()
        return qtest_results.waitForRendering(item, timeout === undefined ? 5000 : timeout)
    }

    // Positioners lay their children out when the window next renders.
    function createRendered(component, properties) {
        var item = createItem(component, properties)
        verify(waitForRendering(item))
        return item
    }

    function part(root, objectName) {
        var child = findChild(root, objectName)
        verify(child !== null, "no child " + objectName)
        return child
    }

    // Whether the named part is there and visible: a part made only while
    // it shows is not there otherwise.
    function shows(root, objectName) {
        var child = findChild(root, objectName)
        return child !== null && child.visible
    }

    function compareColor(actual, expected, message) {
        verify(Qt.colorEqual(actual, expected), (message ? message + ": " : "") + actual + " is not " + expected)
    }

    // Painted pixels may be off by a rounding step.
    function colorNear(actual, expected) {
        var want = Qt.tint(expected, "transparent")
        return ["r", "g", "b", "a"].every(function(channel) {
            return Math.abs(actual[channel] - want[channel]) <= 2 / 255
        })
    }

    function compareColorNear(actual, expected, message) {
        verify(colorNear(actual, expected), (message ? message + ": " : "") + actual + " is not near " + expected)
    }

    // Position of a child's top left corner inside root.
    function origin(root, child) {
        return child.mapToItem(root, 0, 0)
    }

    // Runs change (if any) and waits until the canvas has painted after it.
    function waitForPaint(canvas, change) {
        paintSpy.target = canvas
        paintSpy.clear()
        if (change)
            change()
        paintSpy.wait()
    }

    function canvasPixel(canvas, x, y) {
        var rgba = canvas.getContext("2d").getImageData(x, y, 1, 1).data
        return Qt.rgba(rgba[0] / 255, rgba[1] / 255, rgba[2] / 255, rgba[3] / 255)
    }

    // The cell of the date picker's month grid showing that day number, in
    // the month shown or (inMonth false) in a month beside it.
    function calendarDayCell(picker, day, inMonth) {
        var cells = part(picker, "grid").contentItem.children
        for (var i = 0; i < cells.length; ++i) {
            var number = cells[i].isToday === undefined ? null : part(cells[i], "dayNumber")
            if (number && number.text === "" + day && (number.opacity === 1) === inMonth)
                return cells[i]
        }
        fail("no cell for day " + day)
    }
}
