import QtQuick 2.10
import QtTest 1.2
import ".."
import "qrc:/QMLUI/Map"

// The context, subtask, progress and calendar models as their documents
// read them: a view over the published model and its role names; the
// project picker over the project list it is given.
DocumentTestCase {
    name: "PickerModels"

    Component {
        id: listComponent
        ListView {
            width: 200; height: 400
            delegate: Item {
                property var row: model
            }
        }
    }

    function rowsOf(model, role) {
        var view = createItem(listComponent, { model: model })
        var values = []
        for (var i = 0; i < view.count; ++i) {
            view.currentIndex = i
            values.push(view.currentItem.row[role])
        }
        return values
    }

    function test_contextPickerTicksLinkedContexts() {
        compare(rowsOf(contextModel, "subject"), ["Home", "Desk"])
        compare(rowsOf(contextModel, "level"), [0, 1])
        compare(rowsOf(contextModel, "isSelected"), [false, true])
        compare(rowsOf(contextModel, "isSelectedImagePath")[1], "qrc:/Elements/png/CheckBox2WhiteChecked16px.png")
        contextModel.switchSelectionOnItem(0)
        compare(rowsOf(contextModel, "isSelected"), [true, true])
        contextModel.switchSelectionOnItem(0)
        contextModel.setNeedsRefresh()
        compare(rowsOf(contextModel, "isSelected"), [false, true])
    }

    function test_subtaskPickerTicksCompletedSubtasks() {
        compare(rowsOf(subtasksModel, "name"), ["Book van", "Pack"])
        compare(rowsOf(subtasksModel, "isSelected"), [false, true])
    }

    function test_progressHistoryListsEntries() {
        compare(rowsOf(progressHistoryModel, "results"), ["Boxes bought"])
        compare(rowsOf(progressHistoryModel, "progressPercent"), ["40"])
        verify(rowsOf(progressHistoryModel, "entryDTS")[0] !== "")
    }

    function test_calendarListsTheDaysEvents() {
        compare(rowsOf(calendarSelectionModel, "subject"), ["Call Anna"])
        compare(rowsOf(calendarSelectionModel, "level"), [0])
        compare(rowsOf(calendarSelectionModel, "day"), [new Date().getDate()])
        compare(rowsOf(calendarSelectionModel, "realColorMarker"), ["#ff0000"])
        verify(rowsOf(calendarSelectionModel, "subtitle")[0].indexOf(" - ") > 0)
    }

    Component {
        id: projectPickerComponent
        PickerProjectInline {
            objectName: "projectPickerOverTheDatabase"
            width: 300
            height: 400
            pixelScaleFactor: 1
        }
    }

    function rowNamed(list, name) {
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            var row = list.itemAtIndex(i)
            if (findChild(row, "nameTextElement").text === name)
                return row
        }
        return null
    }

    // Over the stored projects each mode lists its own first row and makes
    // its own calls; the current project's row calls nothing.
    function test_theModesOverTheStoredProjects_data() {
        var modes = [
            { mode: "task", task: true, project: false, first: ["Inbox", "GLOBAL INBOX"],
              other: ["moveAIItemToAIProject(t1,p-roof,p-house)"] },
            { mode: "project", task: false, project: true, first: ["Top Level", ""],
              other: ["moveAIProjectToAIProject(p-roof,t1)"] },
            { mode: "both", task: true, project: true, first: ["Inbox", "GLOBAL INBOX"],
              other: ["moveAIItemToAIProject(t1,p-roof,p-house)", "moveAIProjectToAIProject(p-roof,t1)"] },
            { mode: "neither", task: false, project: false, first: ["House", "p-house"], other: [] }
        ]
        var rows = []
        modes.forEach(function(mode) {
            rows.push({ tag: mode.mode + ", the current project", mode: mode, click: "House", calls: [], triggered: 0 })
            rows.push({ tag: mode.mode + ", another project", mode: mode, click: "Roof", calls: mode.other,
                        triggered: mode.other.length })
        })
        return rows
    }

    function test_theModesOverTheStoredProjects(data) {
        var picker = createItem(projectPickerComponent, { itemUID: "t1", projectUID: "p-house",
                                                          processTaskAssignmentOnTrigger: data.mode.task,
                                                          processProjectAssignmentOnTrigger: data.mode.project })
        picker.projectModel = libraryFixture.projectPickerModel("", data.mode.task, data.mode.project)
        verify(waitForRendering(picker))
        var list = findChild(picker, "pickerProjectInlineList")
        list.positionViewAtIndex(0, ListView.Beginning)
        compare(findChild(list.itemAtIndex(0), "nameTextElement").text, data.mode.first[0])
        var spy = createTemporaryObject(spyComponent, picker, { target: picker, signalName: "triggered" })
        QtHandler.clear()
        var row = rowNamed(list, data.click)
        verify(row !== null, data.click)
        mouseClick(row, row.width / 2, row.height / 2)
        compare(QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" }),
                data.calls)
        compare(spy.count, data.triggered)
        // A list over the same model, made last: it lies over the picker.
        compare(rowsOf(picker.projectModel, "uid")[0], data.mode.first[1])
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Project mode marks "Top Level" for a project at the top.
    function test_topLevelIsMarkedForATopLevelProject() {
        var picker = createItem(projectPickerComponent, { itemUID: "p-roof", projectUID: "",
                                                          processTaskAssignmentOnTrigger: false,
                                                          processProjectAssignmentOnTrigger: true })
        picker.projectModel = libraryFixture.projectPickerModel("", false, true)
        verify(waitForRendering(picker))
        var list = findChild(picker, "pickerProjectInlineList")
        compareColor(findChild(rowNamed(list, "Top Level"), "selectionBackground").color, "#4d9ade")
        compareColor(findChild(rowNamed(list, "Roof"), "selectionBackground").color, "transparent")
    }

    // Names created through the field are stored as typed (up to the 255
    // characters a name holds) and listed back exactly, as plain text; a filter holding LIKE's wildcards matches them
    // literally.
    function test_hostileProjectNamesAreCreatedAndListedBack_data() {
        return [
            { tag: "blanks", name: " Alpha " },
            { tag: "percent", name: "50%", decoy: "500 boxes" },
            { tag: "underscore", name: "a_b", decoy: "aXb" },
            { tag: "sql", name: "'); drop table aiprojects; --" },
            { tag: "markup", name: "<b>x</b>" },
            { tag: "image", name: "<img src=\"http://127.0.0.1:9/x.png\">" },
            { tag: "right-to-left override", name: "\u202Eabc" },
            { tag: "300 characters", name: new Array(301).join("y") }
        ]
    }

    function test_hostileProjectNamesAreCreatedAndListedBack(data) {
        var picker = createItem(projectPickerComponent)
        picker.projectModel = libraryFixture.projectPickerModel("")
        ;[data.decoy, data.name].forEach(function(name) {
            if (name === undefined)
                return
            picker.keyPressed(name)
            picker.keyReturnPressed()
        })
        // A name holds 255 characters on both engines: a longer one is
        // stored cut (its whole text in the note) and listed so.
        var stored = data.name.substring(0, 255)
        picker.projectModel = libraryFixture.projectPickerModel(stored)
        verify(waitForRendering(picker))
        var list = findChild(picker, "pickerProjectInlineList")
        compare(picker.text, "")
        var names = []
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            var name = findChild(list.itemAtIndex(i), "nameTextElement")
            compare(name.textFormat, Text.PlainText)
            names.push(name.text)
        }
        verify(names.indexOf(stored) >= 0, JSON.stringify(names))
        names.forEach(function(listed) {
            verify(listed.indexOf(stored) >= 0, listed + " does not hold " + stored)
        })
    }

    Component {
        id: lanePickerComponent
        PickerKanbanInline {
            objectName: "lanePickerOverTheDatabase"
            width: 300
            height: 400
            pixelScaleFactor: 1
            projectUID: "p-house"
        }
    }

    function laneNames(picker) {
        verify(waitForRendering(picker))
        var list = findChild(picker, "pickerKanbanInlineList")
        var names = []
        for (var i = 0; i < list.count; ++i)
            names.push(findChild(list.itemAtIndex(i), "nameTextElement").text)
        return names
    }

    // A lane made from the field belongs to the picker's project only.
    function test_aNewLaneBelongsToThePickersProject() {
        var picker = createItem(lanePickerComponent)
        picker.kanbanModel = libraryFixture.lanePickerModel("p-house", "")
        picker.keyPressed("<i>Shed</i> 50%")
        picker.keyReturnPressed()
        picker.kanbanModel = libraryFixture.lanePickerModel("p-house", "50%")
        compare(laneNames(picker), ["<i>Shed</i> 50%"])
        picker.kanbanModel = libraryFixture.lanePickerModel("p-roof", "")
        verify(laneNames(picker).indexOf("<i>Shed</i> 50%") < 0)
    }
}
