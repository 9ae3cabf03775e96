import QtQuick 2.10
import QtTest 1.2

// The task inspector's header: editing the title and what of it reaches
// the controller, the completion circle, and the header's text functions.
DocumentTestCase {
    id: testCase
    name: "MapExtInspectorTitle"
    width: 320
    height: 600

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")

    // Takes the focus away from the title, as a click on another control
    // would.
    Rectangle {
        id: elsewhere
        width: 10
        height: 10
    }

    // A task as the controller loads it: T1, "Call the printer".
    function createWithTask(readOnly) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        var inspector = createRendered(inspectorComponent, { width: 300, height: 600 })
        inspector.itemIsLoading = true
        inspector.itemModelIndex = "index of T1"
        inspector.itemUID = "T1"
        inspector.itemTitle = "Call the printer"
        inspector.itemIsReadOnly = readOnly === true
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
        QtHandler.clear()
        return inspector
    }

    function titleText(inspector) {
        return part(inspector, "itemTitleInput")
    }

    // A click on the title's text, as a user starts editing.
    function clickTitle(inspector) {
        var preview = part(inspector, "textPreview")
        mouseClick(preview, 10, preview.height / 2)
    }

    function stores() {
        return QtHandler.calls().filter(function(call) { return call.name === "dataChangedByIndex" })
            .map(function(call) { return call.args.join("|") })
    }

    function typeAtTheEnd(text) {
        keyClick(Qt.Key_End)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_aClickOnTheTitleStartsEditingWithTheTextSelected() {
        var inspector = createWithTask()
        qmlTestHarness.traceDocuments(true)
        clickTitle(inspector)
        var field = titleText(inspector).textField
        compare([inspector.isEditing, field.activeFocus, field.selectedText], [true, true, "Call the printer"])
        compare(QtHandler.callNames(), ["closeAllPickers"], "starting closes the pickers")
        verify(qmlTestHarness.traceLines().indexOf("MapExtInspectorTitleInput onFocusReceived") >= 0)
        inspector.editTitle()
        verify(qmlTestHarness.traceLines().indexOf("ALREADY IN EDITING MODE - BAILING OUT.") >= 0)
    }

    function test_returnWithoutTypingAfterALoadSendsNothing() {
        var inspector = createWithTask()
        verify(part(inspector, "extInspectorTitleInput").isModified, "the load itself counts as a change")
        clickTitle(inspector)
        keyClick(Qt.Key_Return)
        compare(inspector.isEditing, false)
        compare(stores(), [])
    }

    function test_aTypedTitleIsStoredOnceByEachCommit_data() {
        return [
            { tag: "Return", commit: function(inspector) { keyClick(Qt.Key_Return) } },
            { tag: "focus loss", commit: function(inspector) { elsewhere.forceActiveFocus() } },
            { tag: "changed selection", commit: function(inspector) { inspector.reviewAllDataForChanges() } },
            { tag: "end of edits", commit: function(inspector) { inspector.deactivateEdit() } }
        ]
    }

    function test_aTypedTitleIsStoredOnceByEachCommit(data) {
        var inspector = createWithTask()
        clickTitle(inspector)
        typeAtTheEnd(" now")
        data.commit(inspector)
        compare(inspector.isEditing, false)
        compare(stores(), ["index of T1||name|Call the printer now"])
        // The reload that follows brings the stored title back.
        elsewhere.forceActiveFocus()
        inspector.reviewAllDataForChanges()
        inspector.deactivateEdit()
        compare(stores().length, 1)
        compare(part(inspector, "extInspectorTitleInput").defaultText, "Call the printer now")
    }

    // Keys typed past the most characters a name holds are not taken.
    function test_aTypedTitleStopsAtTheNameLimit() {
        var inspector = createWithTask()
        var nearly = new Array(255).join("a")
        inspector.itemIsLoading = true
        inspector.itemTitle = nearly
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
        QtHandler.clear()
        clickTitle(inspector)
        typeAtTheEnd("bcd")
        keyClick(Qt.Key_Return)
        compare(stores(), ["index of T1||name|" + nearly + "b"])
    }

    function test_escapeNeverChangesTheStoredTitle() {
        var inspector = createWithTask()
        clickTitle(inspector)
        typeAtTheEnd(" later")
        keyClick(Qt.Key_Escape)
        compare(inspector.isEditing, false)
        compare(part(inspector, "extInspectorTitleInput").itemTitle, "Call the printer")
        elsewhere.forceActiveFocus()
        inspector.reviewAllDataForChanges()
        compare(stores(), [])
    }

    function test_nothingReachesTheControllerWhileATaskLoads() {
        var inspector = createWithTask()
        clickTitle(inspector)
        typeAtTheEnd("!")
        inspector.itemIsLoading = true
        keyClick(Qt.Key_Return)
        mouseClick(part(inspector, "itemCompletedMouseArea"))
        compare(stores(), [])
        compare(QtHandler.callNames().indexOf("toggleCompletedForIndex"), -1)
    }

    function test_aReadOnlyTaskNeitherEditsNorToggles() {
        var inspector = createWithTask(true)
        clickTitle(inspector)
        inspector.editTitle()
        compare(inspector.isEditing, false)
        var field = titleText(inspector).textField
        verify(!field || !field.visible, "the field stays hidden")
        mouseClick(part(inspector, "itemCompletedMouseArea"))
        compare(QtHandler.callNames(), [])
    }

    function test_theCompletionClickEndsTheEditFirst() {
        var inspector = createWithTask()
        clickTitle(inspector)
        QtHandler.clear()
        var circle = part(inspector, "itemCompletedMouseArea")
        compare(circle.width, 40)
        mouseClick(circle)
        compare(QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" }),
                ["endEdit(true)", "closeAllPickers()", "toggleCompletedForIndex(index of T1)"])
    }

    function test_theCheckMarkShowsACompletedTask_data() {
        return [{ tag: "1", scale: 1, source: "qrc:Elements/png/ActionCheckboxTaskOn25.png" },
                { tag: "2", scale: 2, source: "qrc:Elements/png/ActionCheckboxTaskOn25@2x.png" }]
    }

    function test_theCheckMarkShowsACompletedTask(data) {
        var inspector = createWithTask()
        inspector.pixelScaleFactor = data.scale
        var mark = part(inspector, "itemCompletedImage")
        compare(mark.visible, false)
        inspector.itemCompleted = true
        inspector.initUIFromValues()
        compare([mark.visible, mark.source.toString(), mark.status], [true, data.source, Image.Ready])
        compare([mark.width, mark.height], [25 * data.scale, 22 * data.scale])
    }

    function test_aLongTitleWrapsAndMakesTheHeaderTaller() {
        var inspector = createWithTask()
        var header = part(inspector, "extInspectorHeader")
        var view = part(inspector, "extInspectorScrollView")
        var oneLine = header.height
        inspector.itemTitle = "A title long enough to wrap over several lines of the header's band, and on"
        inspector.initUIFromValues()
        verify(header.height > oneLine + 10, header.height + " after " + oneLine)
        compare(view.y, header.height)
        compare(view.height, inspector.height - header.height)
    }

    // However long the title, the rows keep at least half the inspector and
    // scroll under the wheel; a title taller than its share scrolls in its
    // own field, whole, and nothing is stored.
    function test_aLongTitleLeavesTheRowsTheirRoom_data() {
        var eightLines = "Eight lines of a title that wraps in the header band of the inspector and goes on"
        eightLines = eightLines + " " + eightLines + " " + eightLines + " " + eightLines
        var longTitle = ""
        while (longTitle.length < 10000)
            longTitle += "word" + longTitle.length % 97 + " "
        longTitle = longTitle.substr(0, 10000)
        var rows = []
        ;[1, 2].forEach(function(scale) {
            rows.push({ tag: "one line at " + scale, title: "Call the printer", scale: scale, scrolls: false })
            rows.push({ tag: "eight lines at " + scale, title: eightLines, scale: scale, scrolls: true })
            rows.push({ tag: "10000 characters at " + scale, title: longTitle, scale: scale, scrolls: true })
        })
        return rows
    }

    function test_aLongTitleLeavesTheRowsTheirRoom(data) {
        var inspector = createWithTask()
        inspector.pixelScaleFactor = data.scale
        inspector.itemIsLoading = true
        inspector.itemTitle = data.title
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
        var view = part(inspector, "extInspectorScrollView")
        verify(waitForRendering(view))
        var header = part(inspector, "extInspectorHeader")
        compare(view.y, header.height)
        verify(view.height >= inspector.height / 2, view.height + " of " + inspector.height)

        var field = part(inspector, "itemTitleViewport")
        compare(field.contentHeight > field.height, data.scrolls)
        if (data.scrolls) {
            mouseWheel(field, field.width / 2, field.height / 2, 0, -120)
            tryVerify(function() { return field.contentY > 0 }, 1000, "the title scrolls in its field")
            compare(header.height, view.y)
        }

        verify(view.contentHeight > view.height, view.contentHeight + " rows in " + view.height)
        mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
        tryVerify(function() { return view.contentY > 0 }, 1000, "the rows scroll")

        compare(part(inspector, "extInspectorTitleInput").itemTitle, data.title)
        compare(stores(), [])
    }

    function test_theTextFunctionsActOnTheTitle() {
        var inspector = createWithTask()
        clickTitle(inspector)
        compare([inspector.hasSelectedText(), inspector.selectedText()], [true, "Call the printer"])
        inspector.deleteSelectedText()
        inspector.pasteText("Ring")
        compare(part(inspector, "extInspectorTitleInput").itemTitle, "Ring")
        verify(inspector.isUndoAvailable())
        inspector.undo()
        verify(inspector.isRedoAvailable())
        inspector.redo()
        inspector.selectAll()
        compare(inspector.selectedText(), "Ring")
    }
}
