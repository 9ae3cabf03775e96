import QtQuick 2.10
import QtTest 1.2

// The note window's document: a loaded note reports nothing, a typed change
// goes to the controller by the kind of the note, and the editor's ribbon
// shows only for a note that may be changed.
DocumentTestCase {
    id: testCase
    name: "AICommentInspector"
    width: 400
    height: 300

    property var windowComponent: Qt.createComponent("qrc:/QMLUI/AICommentInspector.qml")

    function createWindow(properties) {
        compare(windowComponent.status, Component.Ready, windowComponent.errorString())
        var values = { width: 400, height: 300, itemUID: "T1" }
        for (var key in properties || {})
            values[key] = properties[key]
        var window = createRendered(windowComponent, values)
        QtHandler.clear()
        return window
    }

    function typeInto(window) {
        part(window, "commentInput").activateFocus()
        keyClick(Qt.Key_End, Qt.ControlModifier)
        keyClick(Qt.Key_X)
    }

    function test_aTypedChangeGoesToTheControllerByKind_data() {
        return [
            { tag: "task", type: 0, call: "cachedCommentChanged" },
            { tag: "project", type: 1, call: "cachedProjectCommentChanged" },
            { tag: "context", type: 2, call: "cachedContextCommentChanged" },
            { tag: "in the main window", type: 0, inplace: true, call: "" },
            { tag: "no item", type: 0, uid: "", call: "" }
        ]
    }

    function test_aTypedChangeGoesToTheControllerByKind(data) {
        var window = createWindow({ itemType: data.type, displayInplace: data.inplace === true,
                                    itemUID: data.uid === undefined ? "T1" : data.uid })
        window.setComment("<p>Old</p>")
        compare(QtHandler.calls(), [], "a load reports nothing")
        verify(part(window, "commentInput").text.indexOf("Old") > 0)

        typeInto(window)
        var calls = QtHandler.calls()
        compare(calls.map(function(call) { return call.name }), data.call ? [data.call] : [])
        if (data.call) {
            compare(calls[0].args[0], "T1")
            verify(calls[0].args[1].indexOf("Oldx") > 0, calls[0].args[1])
            compare(window.itemComment, calls[0].args[1], "the window holds the typed note")
        }
    }

    function test_aHostsWriteIsReportedAsItStands() {
        var window = createWindow()
        window.itemComment = "<p>from the host</p>"
        compare(QtHandler.calls().map(function(call) { return call.args.join("|") }), ["T1|<p>from the host</p>"])
        verify(part(window, "commentInput").text.indexOf("from the host") > 0)
    }

    function test_theRibbonShowsOnlyForANoteThatMayBeChanged() {
        var window = createWindow()
        compare(shows(window, "ribbonBarForNotes"), true)
        window.itemIsReadOnly = true
        compare(shows(window, "ribbonBarForNotes"), false)
    }
}
