import QtQuick 2.10
import QtTest 1.2

// The note window's document: a loaded note reports nothing, a typed change
// goes to the controller by the kind of the note, and the editor's ribbon
// shows only for a note that may be changed. In its own window the bar
// below pins, moves and resizes the window and the title bar closes it; in
// the main window there is no such bar, and a read-only note takes no
// typing. A hostile note fetches nothing and keeps its source.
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
            { tag: "another kind", type: 3, call: "" },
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

    function textArea(window) {
        return part(window, "textArea")
    }

    // A note loads as the note windows load it: the note first, then the
    // item's uid and kind.
    function test_loadingReportsNoEdit() {
        var window = createWindow({ itemUID: "" })
        qmlNoteLoader.load(window, "<p>First</p>", "T1", 0)
        qmlNoteLoader.load(window, "<p>Second</p>", "P2", 1)
        compare(QtHandler.calls(), [], "neither the item loaded nor the one before")
        compare([window.itemUID, window.itemType], ["P2", 1])
        verify(part(window, "commentInput").text.indexOf("Second") > 0)

        textArea(window).cursorPosition = 3
        qmlNoteLoader.load(window, window.itemComment, "P2", 1)
        compare(textArea(window).cursorPosition, 3, "the same note leaves the editor untouched")
        compare(QtHandler.calls(), [])
    }

    function drag(area, from, to) {
        mousePress(area, from.x, from.y)
        mouseMove(area, to.x, to.y, -1, Qt.LeftButton)
        mouseRelease(area, to.x, to.y)
    }

    function callsOf(handler) {
        return handler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    function test_theBarPinsMovesAndResizesTheWindow() {
        QtHandler.setWindowPinned(false)
        var window = createWindow({ width: 500, height: 400 })
        var label = part(window, "pinWindowLabel_")
        compare(label.text, "PIN")
        mouseClick(part(window, "pinWindowArea"))
        compare([QtHandler.callNames(), label.text], [["pinWindow"], "UNPIN"])
        mouseClick(part(window, "pinWindowArea"))
        compare([QtHandler.callNames(), label.text], [["pinWindow", "unpinWindow"], "PIN"])

        QtHandler.clear()
        drag(part(window, "bottombarDragArea"), Qt.point(10, 5), Qt.point(30, 8))
        drag(part(window, "bottombarResizeArea"), Qt.point(4, 4), Qt.point(9, 12))
        compare(callsOf(QtHandler), ["startMoveTrigger(10,5)", "moveTrigger(30,8)", "startResizeTrigger(4,4)",
                                     "resizeTrigger(9,12)"])
        var grip = part(window, "bottombarResizeImage")
        compare([grip.width, grip.height, grip.status], [15, 15, Image.Ready])
        compare(origin(window, grip), Qt.point(485, 385))
    }

    // The title bar moves the window and its close control closes it.
    function test_theTitleBarMovesAndClosesTheWindow() {
        var window = createWindow({ width: 500, height: 400, windowTitle: "Groceries" })
        compare(part(window, "labelWindowTitle").text, "Groceries")
        drag(part(window, "titlebarDragArea"), Qt.point(100, 5), Qt.point(140, 9))
        mouseClick(part(window, "titlebarCloseFrame"))
        compare(callsOf(QtWindowHandler), ["startMoveTrigger(100,5)", "moveTrigger(140,9)", "hideCommentInspector()"])
        compare(part(window, "titlebarCloseLabel").text, "X")
    }

    // In the main window the host saves on closing: no bar, no reports, and
    // a read-only note takes no typing, though it can be selected. Its own
    // window answers typing into a read-only note with a warning.
    function test_typingByFormAndReadOnlyState_data() {
        return [
            { tag: "in place", inplace: true, readOnly: false, typed: true, reported: false },
            { tag: "in place, read-only", inplace: true, readOnly: true, typed: false, reported: false },
            { tag: "window, read-only", inplace: false, readOnly: true, typed: true, reported: true }
        ]
    }

    function test_typingByFormAndReadOnlyState(data) {
        var window = createWindow({ displayInplace: data.inplace, itemIsReadOnly: data.readOnly })
        window.setComment("<p>Old</p>")
        compare(shows(window, "bottombarRect"), !data.inplace)
        compare(part(window, "titlebarCloseLabel").text, data.inplace ? "Done" : "X")
        typeInto(window)
        compare(window.itemComment.indexOf("Oldx") > 0, data.typed, window.itemComment)
        compare(QtHandler.calls().length > 0, data.reported)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(textArea(window).selectedText.indexOf("Old") === 0, textArea(window).selectedText)
        mouseDrag(textArea(window), 2, 8, 30, 0)
        verify(textArea(window).selectedText.length > 0, "a drag selects")
    }

    function test_theEditorTakesTheFocusOnActivationWhenItMayBeEdited_data() {
        return [
            { tag: "editable", inplace: false, readOnly: false, focused: true },
            { tag: "read-only in place", inplace: true, readOnly: true, focused: false }
        ]
    }

    function test_theEditorTakesTheFocusOnActivationWhenItMayBeEdited(data) {
        var window = createWindow({ displayInplace: data.inplace, itemIsReadOnly: data.readOnly })
        testCase.forceActiveFocus()
        verify(!textArea(window).activeFocus)
        window.windowGotFocus = true
        compare(textArea(window).activeFocus, data.focused)
    }

    // ------------------------------------------------------- hostile notes

    function nestedTables(depth, inner) {
        return new Array(depth + 1).join("<table><tr><td>") + inner + new Array(depth + 1).join("</td></tr></table>")
    }

    function test_aHostileNoteFetchesNothingAndKeepsItsSource_data() {
        var base = qmlStandInService.baseUrl
        // The editor holds no background pictures: a css one leaves its text.
        var notes = [
            { tag: "picture", html: '<p>x<img src="' + base + '/p.png"></p>', kept: base + "/p.png" },
            { tag: "css url", html: '<p style="background-image:url(' + base + '/css.png)">x</p>', kept: "xx" },
            { tag: "12-deep tables", html: nestedTables(12, "deep"), kept: "deep" },
            { tag: "1 MB", html: new Array(1024 * 64 + 1).join("<b>x</b>abcdefg ") + "<p>last</p>", kept: "last" }
        ]
        var rows = []
        notes.forEach(function(note) {
            rows.push({ tag: note.tag + " in its window", html: note.html, kept: note.kept, inplace: false })
            rows.push({ tag: note.tag + " in place", html: note.html, kept: note.kept, inplace: true })
        })
        return rows
    }

    function test_aHostileNoteFetchesNothingAndKeepsItsSource(data) {
        qmlStandInService.clear()
        var window = createWindow({ itemUID: "", displayInplace: data.inplace })
        qmlNoteLoader.load(window, data.html, "T1", 0)
        verify(waitForRendering(window))
        verify(textArea(window).length > 0, "the note loads")
        typeInto(window)
        wait(300)
        compare(qmlStandInService.requests(), [])
        var calls = QtHandler.calls()
        var stored = data.inplace ? window.itemComment : calls[calls.length - 1].args[1]
        compare(calls.length > 0, !data.inplace)
        verify(stored.indexOf(data.kept) > 0, "the stored note keeps its source")
        verify(stored.indexOf("x</") > 0 || stored.indexOf(">x") > 0, "and holds the typed text")
    }
}
