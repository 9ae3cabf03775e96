import QtQuick 2.10
import QtTest 1.2
import ".."
import "qrc:/QMLUI/Map"

// The in-place context picker over the context lists of the fixture
// database (Home with Desk below it; the task t1 links Desk). The test
// answers each request of the picker as the scene controller does: a new
// list of the asked kind for the task t1.
DocumentTestCase {
    id: testCase
    name: "ContextPickerModels"

    Component {
        id: contextPicker
        PickerContextInline {
            objectName: "contextPickerUnderTest"
            width: 300
            height: 400
            pixelScaleFactor: 1
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    readonly property int taskSelection: 0
    readonly property int parentSelection: 2

    // The list the controller builds for the picker's last request.
    function answer(picker) {
        var calls = QtHandler.calls()
        var last = calls[calls.length - 1]
        if (last.name === "filterDisplayContentBy")
            picker.contextModel = libraryFixture.contextPickerModel("t1", last.args[1], taskSelection, last.args[2])
        else if (last.name === "resetContextModelForSelector" && last.args[4])
            picker.contextModel = libraryFixture.contextPickerModel("", last.args[1], parentSelection, last.args[2])
        else
            fail("no list was asked for: " + last.name)
        verify(waitForRendering(picker))
    }

    // The rows as shown: the name, as plain text, and the tick.
    function shownRows(picker) {
        var list = part(picker, "pickerContextInlineList")
        var rows = []
        for (var i = 0; i < list.count; ++i) {
            var row = list.itemAtIndex(i)
            var name = findChild(row, "nameTextElement")
            compare(name.textFormat, Text.PlainText)
            var box = findChild(row, "triangleOpenImage")
            rows.push({ name: name.text, ticked: box.visible && box.source.toString().indexOf("Checked16px") > 0
                                                 && box.source.toString().indexOf("Unchecked") < 0 })
        }
        return rows
    }

    function clickRow(picker, index) {
        var row = part(picker, "pickerContextInlineList").itemAtIndex(index)
        mouseClick(row, row.width / 2, row.height / 2)
    }

    // Names typed, created, linked, filtered and listed back exactly, never
    // as markup and never as SQL.
    function test_hostileNamesComeBackAsTyped_data() {
        return [
            { tag: "an existing name", name: "Home" },
            { tag: "blanks", name: " x " },
            { tag: "percent", name: "50%" },
            { tag: "sql", name: "'); drop table aicontexts; --" },
            { tag: "an image", name: "<img src=\"http://127.0.0.1:1/\">" },
            { tag: "right-to-left override", name: "\u202Eabc" }
        ]
    }

    function test_hostileNamesComeBackAsTyped(data) {
        var picker = createItem(contextPicker)
        picker.keyPressed(data.name)
        answer(picker)
        picker.keyReturnPressed()
        compare(picker.text, "")
        answer(picker)
        picker.keyPressed(data.name)
        answer(picker)
        var rows = shownRows(picker)
        verify(rows.length > 0, "the filter lists the new context")
        rows.forEach(function(row) { verify(row.name.indexOf(data.name) >= 0, row.name) })
        verify(rows.some(function(row) { return row.name === data.name && row.ticked }), JSON.stringify(rows))
        picker.resetFilterAndReload()
        answer(picker)
        verify(shownRows(picker).some(function(row) { return row.name === "Desk" }), "every context is listed again")
    }

    // A parent list asked again for every typed filter keeps its "Top
    // Level" row, through which the edited context becomes top level.
    function test_typingKeepsTopLevelInAParentList() {
        var picker = createItem(contextPicker, { processTaskAssignmentOnTrigger: false,
                                                 processContextParentAssignmentOnTrigger: true,
                                                 parentUID: "c-home", itemUID: "c-desk" })
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "triggered" })
        picker.reloadContextListForCurrentFilter()
        answer(picker)
        var names = shownRows(picker).map(function(row) { return row.name })
        compare(names[0], "Top Level")
        verify(names.indexOf("Desk") > names.indexOf("Home"), names)
        picker.keyPressed("De")
        answer(picker)
        compare(shownRows(picker).map(function(row) { return row.name }), ["Top Level", "Desk"])
        QtHandler.clear()
        clickRow(picker, 0)
        compare(QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" }),
                ["endEdit(true)", "moveAIContextToAIContext(,c-desk)"])
        compare([spy.count, spy.signalArguments[0][0]], [1, ""])
    }

    // The quick-add window's controller has no edit to end: the click goes
    // on and switches the placeholder task's link.
    function test_aQuickAddClickSwitchesThePlaceholdersLink() {
        qmlTestHarness.setContextProperty("QtHandler", libraryFixture.quickAddInspector())
        var picker = createItem(contextPicker)
        picker.contextModel = libraryFixture.contextPickerModel("QUICK ADD TEMP", "", taskSelection, "")
        verify(waitForRendering(picker))
        compare(shownRows(picker)[0], { name: "Home", ticked: false })
        clickRow(picker, 0)
        compare(shownRows(picker)[0], { name: "Home", ticked: true })
        compare(libraryFixture.linkedContexts("QUICK ADD TEMP"), ["c-home"])
        clickRow(picker, 0)
        compare(libraryFixture.linkedContexts("QUICK ADD TEMP"), [])
    }
}
