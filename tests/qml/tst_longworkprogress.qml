import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI"

// The progress line of long work: there only while the work runs, its
// share done as the work reports it, Cancel heard, and inside a narrow
// window.
DocumentTestCase {
    name: "LongWorkProgress"

    Component {
        id: host
        Item {
            width: 400
            height: 300
            property alias progress: progress
            property int cancels: 0
            LongWorkProgress {
                id: progress
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                title: "Importing tasks"
                onCancelClicked: parent.cancels += 1
            }
        }
    }

    function test_showsOnlyWhileRunning_data() {
        return [ { tag: "idle", running: false }, { tag: "running", running: true } ]
    }

    function test_showsOnlyWhileRunning(data) {
        var window = createRendered(host, {})
        window.progress.running = data.running
        compare(window.progress.visible, data.running)
    }

    function test_showsTheShareDone_data() {
        return [
            { tag: "nothing yet", done: 0, total: 103800, text: "Importing tasks: 0 %" },
            { tag: "a third", done: 34600, total: 103800, text: "Importing tasks: 33 %" },
            { tag: "all", done: 103800, total: 103800, text: "Importing tasks: 100 %" },
            { tag: "no total", done: 5, total: 0, text: "Importing tasks: 0 %" }
        ]
    }

    function test_showsTheShareDone(data) {
        var window = createRendered(host, {})
        window.progress.running = true
        window.progress.done = data.done
        window.progress.total = data.total
        compare(part(window.progress, "longWorkProgressText").text, data.text)
    }

    function test_cancelIsHeard() {
        var window = createRendered(host, {})
        window.progress.running = true
        verify(waitForRendering(window.progress))
        var cancel = part(window.progress, "longWorkCancel")
        mouseClick(cancel, cancel.width / 2, cancel.height / 2)
        compare(window.cancels, 1)
    }

    function test_staysInsideANarrowWindow_data() {
        return [ { tag: "@1", scale: 1 }, { tag: "@2", scale: 2 } ]
    }

    function test_staysInsideANarrowWindow(data) {
        var window = createRendered(host, {})
        window.width = 200
        window.progress.pixelScaleFactor = data.scale
        window.progress.title = "Exporting the list to a file with a long name"
        window.progress.running = true
        verify(waitForRendering(window.progress))
        verify(window.progress.width <= window.width - 2 * window.progress.margin)
        var cancel = part(window.progress, "longWorkCancel")
        var corner = cancel.mapToItem(window, cancel.width, 0)
        verify(corner.x <= window.width)
    }
}
