import QtQuick 2.10
import QtTest 1.2
import ".."
import "qrc:/QMLUI/Map"

// The inline subtask picker over real subtask lists of the test database:
// the controller stand-in builds a fresh list for every reload, writes what
// a click or Return asks for and reads the open list's ticks again, so the
// picker is seen rebuilding or keeping its list.
DocumentTestCase {
    id: testCase
    name: "SubtasksPickers"

    Component {
        id: pickerComponent
        PickerSubtasksInline {
            objectName: "subtasksPickerOverTheDatabase"
            width: 300
            height: 120
            pixelScaleFactor: 1
            projectUID: "p1"
        }
    }

    // Answers the picker's calls as the scene controller does, on the
    // fixture database, and keeps them in order.
    Component {
        id: controllerComponent
        QtObject {
            property Item picker
            property var calls: []
            function filterSubtasksDisplayContentBy(selector, itemUID, projectUID, text) {
                calls.push("filter(" + [selector, itemUID, projectUID, text].join(",") + ")")
                picker.subtasksModel = libraryFixture.subtasksPickerModel(itemUID, projectUID, text)
            }
            function addSubtaskForTask(projectUID, superUID, title) {
                calls.push("add(" + [projectUID, superUID, title].join(",") + ")")
                libraryFixture.addSubtask(projectUID, superUID, title)
            }
            function completeItem(uid, subs) {
                calls.push("complete(" + uid + "," + subs + ")")
                libraryFixture.setCompleted(uid, true)
            }
            function uncompleteItem(uid, supers) {
                calls.push("uncomplete(" + uid + "," + supers + ")")
                libraryFixture.setCompleted(uid, false)
            }
            function refreshSubtasksOfSelector(selector) {
                calls.push("refresh(" + selector + ")")
                libraryFixture.refreshSubtasks(picker.subtasksModel)
            }
        }
    }

    function cleanup() {
        qmlTestHarness.publishQtHandler(true)
    }

    // A picker on the task, its list loaded as a host loads it.
    function open(taskUID) {
        var picker = createItem(pickerComponent, { itemUID: taskUID })
        var controller = createTemporaryObject(controllerComponent, testCase, { picker: picker })
        qmlTestHarness.setContextProperty("QtHandler", controller)
        picker.resetFilterAndReload()
        verify(waitForRendering(picker))
        controller.calls = []
        return picker
    }

    function calls() { return QtHandler.calls }

    function list(picker) { return part(picker, "pickerSubtasksList_") }

    function shown(picker) {
        var view = list(picker)
        view.forceLayout()
        var rows = []
        for (var i = 0; i < view.count; ++i) {
            view.positionViewAtIndex(i, ListView.Contain)
            var row = view.itemAtIndex(i)
            var name = findChild(row, "nameTextElement")
            compare(name.textFormat, Text.PlainText)
            rows.push([name.text, name.x, String(findChild(row, "triangleOpenImage").source).indexOf("Unchecked") < 0])
        }
        view.positionViewAtBeginning()
        return rows
    }

    // A typed filter lists the task's direct subtasks holding it, flat;
    // emptied, the list nests them again.
    function test_aFilterShowsDirectSubtasksOnly() {
        var picker = open("t-trip")
        compare(shown(picker), [["Book train", 28, true], ["Pack bags", 28, false], ["Pack socks", 38, false],
                                ["Unpack", 28, false]])
        picker.keyPressed("pack")
        compare(calls(), ["filter(subtasksPickerOverTheDatabase,t-trip,p1,pack)"])
        compare(shown(picker), [["Pack bags", 28, false], ["Unpack", 28, false]])
        picker.keyEscapePressed()
        compare(shown(picker).map(function(row) { return row[0] }), ["Book train", "Pack bags", "Pack socks", "Unpack"])
        compare(part(picker, "noSelectionLabel").visible, false)
        picker.keyPressed("socks")
        compare(shown(picker), [], "a subtask of a subtask never shows filtered")
        compare([part(picker, "noSelectionLabel").visible, list(picker).visible], [true, false])
    }

    // A click in a list scrolled down stores the other state and shows it
    // in the same list, left where it was.
    function test_aClickInAScrolledListTogglesAndKeepsThePlace_data() {
        return [
            { tag: "open", title: "Step 07", call: "complete", ticked: true },
            { tag: "completed", title: "Step 07", call: "uncomplete", ticked: false, completedFirst: true }
        ]
    }

    function test_aClickInAScrolledListTogglesAndKeepsThePlace(data) {
        var task = "t-steps-" + data.tag
        for (var i = 0; i < 12; ++i)
            libraryFixture.addSubtask("p1", task, "Step " + (i < 10 ? "0" : "") + i)
        var picker = open(task)
        var view = list(picker)
        var index = 7
        view.contentY = 100
        verify(waitForRendering(picker))
        if (data.completedFirst) {
            mouseClick(view.itemAtIndex(index))
            verify(waitForRendering(picker))
            QtHandler.calls = []
        }
        var row = view.itemAtIndex(index)
        compare(findChild(row, "nameTextElement").text, data.title)
        var before = view.model
        mouseClick(row, row.width / 2, row.height / 2)
        compare(calls().length, 2, JSON.stringify(calls()))
        verify(calls()[0].indexOf(data.call + "(") === 0, calls()[0])
        compare(calls()[1], "refresh(subtasksPickerOverTheDatabase)")
        verify(view.model === before, "the list was kept")
        compare(view.contentY, 100)
        verify(waitForRendering(picker))
        compare(view.contentY, 100)
        compare(shown(picker)[index], [data.title, 28, data.ticked])
    }

    // Return makes a subtask of the title exactly as typed, listed back as
    // plain text; the field empties and the list reloads twice.
    function test_returnAddsASubtaskAsTyped_data() {
        return [
            { tag: "blanks", title: " x " },
            { tag: "percent", title: "50%" },
            { tag: "sql", title: "'); drop table aiitems; --" },
            { tag: "markup", title: "<b>Pack</b>" },
            { tag: "image", title: "<img src=\"http://127.0.0.1:1/\">" },
            { tag: "right-to-left override", title: "\u202Eabc" }
        ]
    }

    function test_returnAddsASubtaskAsTyped(data) {
        var task = "t-new-" + data.tag
        var picker = open(task)
        compare(shown(picker), [])
        picker.keyPressed(data.title)
        QtHandler.calls = []
        picker.keyReturnPressed()
        var reload = "filter(subtasksPickerOverTheDatabase," + task + ",p1,)"
        compare(calls(), ["add(p1," + task + "," + data.title + ")", reload, reload])
        compare(picker.text, "")
        compare(shown(picker), [[data.title, 28, false]])
        picker.keyPressed(data.title)
        compare(shown(picker).map(function(row) { return row[0] }), [data.title], "the filter matches it literally")
    }
}
