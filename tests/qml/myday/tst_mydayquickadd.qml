import QtQuick 2.10
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"
import ".."

// The My Day quick-add field in the real My Day window with the real
// handler: each way of ending an entry, read back as tasks in the database
// and as the field's state, and a refused add keeping what was typed.
DocumentTestCase {
    id: testCase
    name: "MyDayQuickAdd"
    width: 1200
    height: 700

    Component {
        id: windowComponent
        KDMyDayOverlay { width: 1200; height: 700 }
    }

    function init() {
        resetHarness()
        myDay.reset()
    }

    function createPanel() {
        var window = createItem(windowComponent)
        myDay.attach(window)
        window.showAsOverlay("INBOX")
        verify(waitForRendering(window))
        return part(window, "quickAddPanel_")
    }

    function names() {
        return myDay.droppedTasks().map(function(task) { return task.name })
    }

    function startTyping(panel, text) {
        mouseClick(part(panel, "quickAddBox_"))
        var input = part(panel, "addInput_")
        compare([panel.showPlaceholder, input.activeFocus, input.text], [false, true, ""])
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        return input
    }

    // end: how the entry ends. stored: the task names afterwards.
    function test_endingAnEntry_data() {
        return [
            { tag: "Return", typed: "Call Anna", end: "return", stored: ["Call Anna"] },
            { tag: "Enter", typed: "Call Anna", end: "enter", stored: ["Call Anna"] },
            { tag: "ADD", typed: "Call Anna", end: "add", stored: ["Call Anna"] },
            { tag: "focus loss", typed: "Call Anna", end: "blur", stored: ["Call Anna"] },
            { tag: "Escape", typed: "Call Anna", end: "escape", stored: [] },
            { tag: "X", typed: "Call Anna", end: "clear", stored: [] },
            { tag: "empty", typed: "", end: "return", stored: [] },
            { tag: "blanks", typed: "   ", end: "return", stored: ["   "] },
            { tag: "pending composition", typed: "Call ", compose: "Anna", end: "return", stored: ["Call Anna"] }
        ]
    }

    function test_endingAnEntry(data) {
        var panel = createPanel()
        var input = startTyping(panel, data.typed)
        if (data.compose)
            myDay.compose(input, data.compose)
        var ends = {
            return: function() { keyClick(Qt.Key_Return) },
            enter: function() { keyClick(Qt.Key_Enter) },
            escape: function() { keyClick(Qt.Key_Escape) },
            add: function() { mouseClick(part(panel, "addAction_")) },
            clear: function() { mouseClick(part(panel, "clearAction_")) },
            blur: function() { input.focus = false }
        }
        ends[data.end]()

        compare(names(), data.stored)
        compare([panel.showPlaceholder, input.text, input.visible], [true, "", false])
        myDay.droppedTasks().forEach(function(task) { compare(task.project, "GLOBAL INBOX") })
    }

    function test_aRefusedAddKeepsTheText() {
        var panel = createPanel()
        var input = startTyping(panel, "Call Anna")
        verify(myDay.refuseAllQueueRows())
        keyClick(Qt.Key_Return)
        compare(names(), [])
        compare([panel.showPlaceholder, input.text, input.activeFocus], [false, "Call Anna", true])
    }
}
