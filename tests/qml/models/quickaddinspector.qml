import QtQuick 2.10
import QtTest 1.2
import ".."

// The quick-add window's document in the window its controller makes, over
// the fixture database (contexts Home and Desk, the project House): tabs
// and panels, Clear, Add with and without a title, the reminder's Remove,
// and the calls the embedded controls make on the controller.
DocumentTestCase {
    id: testCase
    name: "QuickAddInspector"

    readonly property string placeholder: "QUICK ADD TEMP"

    property var window: quickAddFixture.window(0)
    property var root: quickAddFixture.document(window)
    // The placeholder's contexts when the task went out.
    property var linkedAtAdd: []

    SignalSpy {
        id: addSpy
        target: testCase.window
        signalName: "quickAddTask"
    }
    Connections {
        target: testCase.window
        function onQuickAddTask() { testCase.linkedAtAdd = libraryFixture.linkedContexts(testCase.placeholder) }
    }

    // Showing comes 50 ms later and selects the Note tab: a window shown
    // already is left alone.
    function showWindow() {
        if (!window.visible)
            quickAddFixture.show(window, "p-house", 0)
        tryVerify(function() { return window.visible && window.active })
    }

    function init() {
        resetHarness()
        showWindow()
        root.doOp("clear", "")
        part(root, "detailsPanel").selectTab(0)
        quickAddFixture.clearMessages()
        addSpy.clear()
        linkedAtAdd = []
        verify(waitForRendering(root))
    }

    function cleanupTestCase() {
        window.hide()
    }

    function detailsPanel() { return part(root, "detailsPanel") }
    function picker() { return part(root, "pickerContextInlinePicker_") }
    function reviewPicker() { return part(root, "taskReviewPicker") }
    function titleInput() { return part(root, "titleInput") }
    function noteText() { return part(part(root, "commentInput"), "textArea") }

    // The shown tab and panel, by number.
    function shownTab() {
        var tabs = ["tab0", "tab1", "tab2"].filter(function(name) { return part(root, name).isSelected })
        var panels = ["tabPanelForComment_", "tabPanelForReview_", "tabPanelForContext_"]
                .filter(function(name) { return part(root, name).visible })
        return tabs.join() + "/" + panels.join()
    }

    function typeTitle(text) {
        var box = part(titleInput(), "titleInputBox")
        mouseClick(box, 40, box.height / 2)
        var input = part(titleInput(), "addInput_")
        for (var i = 0; i < text.length; ++i)
            qmlTestHarness.pressKey(input, 0, 0, text[i])
        compare(titleInput().text, text)
    }

    function typeNote(text) {
        part(root, "commentInput").activateFocus()
        for (var i = 0; i < text.length; ++i)
            qmlTestHarness.pressKey(noteText(), 0, 0, text[i])
    }

    // A day of the fourth week of the shown month.
    function pickReminder() {
        detailsPanel().selectTab(1)
        verify(waitForRendering(root))
        mouseClick(part(reviewPicker(), "xld31"))
        verify(root.itemSQLDTS !== "")
        compare(quickAddFixture.pendingReviewDate(window), root.itemSQLDTS)
    }

    function rowsOfPicker() {
        var list = part(picker(), "pickerContextInlineList")
        var rows = []
        for (var i = 0; i < list.count; ++i)
            rows.push(list.itemAtIndex(i))
        return rows
    }

    function tickBothContexts() {
        detailsPanel().selectTab(2)
        verify(waitForRendering(root))
        compare(rowsOfPicker().length, 2)
        // A click may make the rows anew.
        for (var i = 0; i < 2; ++i) {
            var row = rowsOfPicker()[i]
            mouseClick(row, row.width / 2, row.height / 2)
            verify(waitForRendering(root))
        }
        compare(libraryFixture.linkedContexts(placeholder), ["c-desk", "c-home"])
    }

    function fillEverythingBut(title) {
        typeNote("milk")
        pickReminder()
        tickBothContexts()
        if (title !== "")
            typeTitle(title)
    }

    function test_aTabOutsideTheThreeChangesNothing_data() {
        return [ { tag: "3", tab: 3 }, { tag: "-1", tab: -1 }, { tag: "one and a half", tab: 1.5 } ]
    }

    function test_aTabOutsideTheThreeChangesNothing(data) {
        detailsPanel().selectTab(1)
        compare(shownTab(), "tab1/tabPanelForReview_")
        detailsPanel().selectTab(data.tab)
        compare(shownTab(), "tab1/tabPanelForReview_")
    }

    // Each showing of the Context panel reads the list again from the
    // database, with an empty filter.
    function test_panelsReloadWhenShown() {
        detailsPanel().selectTab(2)
        picker().keyPressed("Ho")
        tryCompare(picker(), "text", "Ho")
        compare(rowsOfPicker().length, 1)
        var model = picker().contextModel
        detailsPanel().selectTab(0)
        detailsPanel().selectTab(2)
        compare(picker().text, "")
        verify(picker().contextModel !== model, "a fresh list")
        compare(rowsOfPicker().length, 2)
    }

    function test_clearEmptiesTitleNoteReminderAndContextsOnly() {
        fillEverythingBut("buy")
        compare(shownTab(), "tab2/tabPanelForContext_")
        mouseClick(part(root, "clearButton"))
        compare(titleInput().text, "")
        compare(titleInput().showPlaceholder, false, "the field stays editing")
        compare(noteText().length, 0)
        compare(libraryFixture.linkedContexts(placeholder), [])
        compare([root.itemSQLDTS, quickAddFixture.pendingReviewDate(window)], ["", ""])
        compare(shownTab(), "tab2/tabPanelForContext_", "the tab stays")
        verify(rowsOfPicker().every(function(row) { return part(row, "triangleOpenImage").source.toString()
                                                        .indexOf("Unchecked") > 0 }), "the list shows no tick")
        compare(part(root, "projectTag").text, "Add to: House")
        compare(addSpy.count, 0)
    }

    function test_anEmptyTitleIsRefusedAndKeepsEverything() {
        fillEverythingBut("")
        var box = part(titleInput(), "titleInputBox")
        mouseClick(box, 40, box.height / 2)
        qmlTestHarness.pressKey(part(titleInput(), "addInput_"), Qt.Key_Return, 0, "\r")
        compare(quickAddFixture.shownMessages(), [["Empty Task Title", "Empty Task Title",
            "Please enter a task title. Quick Add will not create tasks with empty titles.", "Close"]])
        compare(addSpy.count, 0)
        verify(noteText().text.indexOf("milk") > 0)
        verify(root.itemSQLDTS !== "")
        compare(libraryFixture.linkedContexts(placeholder), ["c-desk", "c-home"])
    }

    // One task a Return: its list, the title as typed, the note, the
    // reminder and the contexts; then the window is empty again.
    function test_addHandsOneTaskOverAndClears_data() {
        return [
            { tag: "untouched note", note: "", title: "x" },
            { tag: "typed note", note: "milk", title: "x" },
            { tag: "a title of spaces", note: "", title: "  " }
        ]
    }

    function test_addHandsOneTaskOverAndClears(data) {
        pickReminder()
        tickBothContexts()
        if (data.note !== "")
            typeNote(data.note)
        typeTitle(data.title)
        var review = root.itemSQLDTS
        qmlTestHarness.pressKey(part(titleInput(), "addInput_"), Qt.Key_Return, 0, "\r")
        compare(addSpy.count, 1)
        var args = addSpy.signalArguments[0]
        compare([args[0], args[1], args[3], args[4], args[5]], ["p-house", data.title, review, "", ""])
        if (data.note === "") {
            compare(args[2], "", "an untouched editor hands no note over")
        } else {
            verify(args[2].indexOf("<html>") >= 0 && args[2].indexOf(data.note) > 0, args[2])
        }
        compare(linkedAtAdd, ["c-desk", "c-home"])
        compare(quickAddFixture.shownMessages(), [])
        compare([titleInput().text, root.itemSQLDTS, noteText().length], ["", "", 0])
        compare(libraryFixture.linkedContexts(placeholder), [])
    }

    function test_removeShowsOnlyWithAReminder() {
        detailsPanel().selectTab(1)
        compare(shows(root, "removeLabel"), false)
        compare(part(root, "footerLabel").text, "No Reminder")
        pickReminder()
        compare(shows(root, "removeLabel"), true)
        compare(part(root, "footerLabel").text.indexOf("Reminder on "), 0)
        mouseClick(part(root, "removeLabel"))
        compare([root.itemSQLDTS, quickAddFixture.pendingReviewDate(window)], ["", ""])
        compare(shows(root, "removeLabel"), false)
        compare(part(root, "footerLabel").text, "No Reminder")
    }

    // The calls the title bar, the tabs, the pickers and the note ribbon
    // make on the window are answered (the run fails on a warning): the
    // strip moves the window, Return in the filter makes a context and
    // links it, and the three ways out hide the window.
    // A window made hidden holds its note editor and pickers back until it
    // is first shown; a reminder taken before shows in the picker made
    // later, and the parts then work as the others do. The pop-over is
    // made here, hidden.
    function test_theHiddenWindowMakesItsPartsWhenFirstShown() {
        var popover = quickAddFixture.window(1)
        var doc = quickAddFixture.document(popover)
        verify(!popover.visible)
        compare(["commentInput", "taskReviewPicker", "footerLabel", "pickerContextInlinePicker_"]
                .filter(function(name) { return findChild(doc, name) !== null }), [])
        popover.dateChanged("review_dt", "2026-03-19 09:00:00")
        compare(doc.itemSQLDTS, "2026-03-19 09:00:00")

        quickAddFixture.show(popover, "p-house", 300)
        tryVerify(function() { return popover.visible })
        verify(waitForRendering(doc))
        compare(part(doc, "tabPanelForComment_").visible, true, "the note shows first")
        verify(part(doc, "commentInput").visible)
        verify(part(part(doc, "commentInput"), "ribbonBarForNotes").visible)

        part(doc, "detailsPanel").selectTab(1)
        compare(part(part(doc, "taskReviewPicker"), "xld31").visible, true)
        compare(part(doc, "footerLabel").text.indexOf("Reminder on "), 0)
        compare(shows(doc, "removeLabel"), true)
        mouseClick(part(doc, "removeLabel"))
        compare([doc.itemSQLDTS, quickAddFixture.pendingReviewDate(popover)], ["", ""])
        compare(part(doc, "footerLabel").text, "No Reminder")

        part(doc, "detailsPanel").selectTab(2)
        verify(waitForRendering(doc))
        var list = part(part(doc, "pickerContextInlinePicker_"), "pickerContextInlineList")
        verify(list.count >= 2, "the contexts of the library")
        var row = list.itemAtIndex(0)
        mouseClick(row, row.width / 2, row.height / 2)
        compare(libraryFixture.linkedContexts(placeholder).length, 1)
        doc.doOp("clear", "")
        compare(libraryFixture.linkedContexts(placeholder), [])
        popover.hide()
    }

    function test_theControlsCallsAreAnswered_data() {
        return [
            { tag: "the title bar's close", hide: function() { mouseClick(part(root, "titlebarCloseFrame")) } },
            { tag: "the note ribbon's Close",
              hide: function() { part(part(root, "commentInput"), "ribbonBarForNotes").saveAndClose() } },
            { tag: "an Escape nothing takes",
              hide: function() { qmlTestHarness.pressKey(root, Qt.Key_Escape, 0, "") } }
        ]
    }

    function test_theControlsCallsAreAnswered(data) {
        var before = Qt.point(window.x, window.y)
        var strip = part(root, "titlebarDragArea")
        mousePress(strip, 100, 5)
        mouseMove(strip, 130, 15, -1, Qt.LeftButton)
        mouseRelease(strip, 130, 15)
        tryVerify(function() { return window.x === before.x + 30 && window.y === before.y + 10 })

        detailsPanel().selectTab(2)
        var name = "Errands " + data.tag
        picker().keyPressed(name)
        picker().keyReturnPressed()
        compare(picker().text, "")
        compare(libraryFixture.linkedContexts(placeholder).length, 1, "the new context is linked")
        window.endEdit(true)

        data.hide()
        tryVerify(function() { return !window.visible })
    }
}
