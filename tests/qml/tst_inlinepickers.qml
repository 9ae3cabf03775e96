import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The in-place project and lane pickers: their modes, search-or-create,
// hostile names, the key functions and the rows. The lists are list models
// with the project list's roles and its two create calls.
DocumentTestCase {
    id: testCase
    name: "InlinePickers"

    Component {
        id: projectPicker
        PickerProjectInline {
            objectName: "projectPickerUnderTest"
            width: 300
            height: 250
            pixelScaleFactor: 1
            itemUID: "T1"
            projectUID: "P1"
        }
    }
    Component {
        id: lanePicker
        PickerKanbanInline {
            objectName: "lanePickerUnderTest"
            width: 300
            height: 250
            pixelScaleFactor: 1
            itemUID: "T1"
            projectUID: "P1"
            kanbanUID: "L1"
        }
    }
    Component {
        id: listComponent
        ListModel {
            property var created: []
            // A store that refuses the row answers "".
            property bool refuses: false
            function appendProject(tag) {
                created.push(tag)
                return stored(tag)
            }
            function appendSwimlane(tag, superUID, projectUID) {
                created.push([tag, superUID, projectUID].join("|"))
                return stored(tag)
            }
            function stored(tag) {
                if (refuses)
                    return ""
                append({ uid: "N" + count, subject: tag, level: 0 })
                return "N" + (count - 1)
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function listOf(rows) {
        var list = createTemporaryObject(listComponent, testCase)
        rows.forEach(function(row) { list.append(row) })
        return list
    }

    readonly property var projects: [
        { uid: "GLOBAL INBOX", subject: "Inbox", level: 0 },
        { uid: "P1", subject: "Office", level: 0 },
        { uid: "P2", subject: "Garden", level: 1 }
    ]

    function create(component, properties, rows) {
        var picker = createItem(component, properties)
        var list = listOf(rows || projects)
        picker[component === lanePicker ? "kanbanModel" : "projectModel"] = list
        verify(waitForRendering(picker))
        QtHandler.clear()
        return picker
    }

    function rowOf(picker, index) {
        var list = part(picker, picker.objectName === "lanePickerUnderTest" ? "pickerKanbanInlineList"
                                                                            : "pickerProjectInlineList")
        return list.itemAtIndex(index)
    }

    function clickRow(picker, index) {
        var row = rowOf(picker, index)
        mouseClick(row, row.width / 2, row.height / 2)
    }

    // --------------------------------------------------------------- modes

    function test_theModesMakeTheirCalls_data() {
        var modes = [
            { mode: "task", task: true, project: false },
            { mode: "project", task: false, project: true },
            { mode: "both", task: true, project: true },
            { mode: "neither", task: false, project: false }
        ]
        var calls = {
            text: { task: ["resetProjectModelForSelector(projectPickerUnderTest,Gar)"],
                    project: ["resetProjectModelForSelector(projectPickerUnderTest,Gar,false,true)"] },
            reset: { task: ["resetProjectModelForSelector(projectPickerUnderTest)"],
                     project: ["resetProjectModelForSelector(projectPickerUnderTest,,false,true)"] },
            marked: { task: [], project: [] },
            other: { task: ["moveAIItemToAIProject(T1,P2,P1)"], project: ["moveAIProjectToAIProject(P2,T1)"] }
        }
        var triggers = { text: 0, reset: 0, marked: 0, other: 1 }
        var rows = []
        modes.forEach(function(mode) {
            Object.keys(calls).forEach(function(action) {
                var expected = (mode.task ? calls[action].task : []).concat(mode.project ? calls[action].project : [])
                var count = triggers[action] * ((mode.task ? 1 : 0) + (mode.project ? 1 : 0))
                var uid = action === "marked" ? "P1" : "P2"
                var clicked = action === "marked" || action === "other"
                var traces = clicked ? (mode.task ? ["processTaskAssignmentOnTrigger - MOVE TO PROJECT " + uid] : [])
                                       .concat(mode.project ? ["processProjectAssignmentOnTrigger - MOVE TO PROJECT " + uid]
                                                            : []) : []
                rows.push({ tag: mode.mode + ", " + action, task: mode.task, project: mode.project, action: action,
                            calls: expected, triggered: count, traces: traces })
            })
        })
        return rows
    }

    function test_theModesMakeTheirCalls(data) {
        var picker = create(projectPicker, { processTaskAssignmentOnTrigger: data.task,
                                             processProjectAssignmentOnTrigger: data.project })
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "triggered" })
        qmlTestHarness.traceDocuments(true)
        if (data.action === "text")
            picker.text = "Gar"
        else if (data.action === "reset")
            picker.resetFilterAndReload()
        else
            clickRow(picker, data.action === "marked" ? 1 : 2)
        compare(recorded(), data.calls)
        compare(spy.count, data.triggered)
        compare(qmlTestHarness.traceLines(), data.traces)
        compare(picker.projectUID, "P1", "the picker never moves its marker itself")
    }

    function test_theMarkerIsOnTheCurrentUidOnly_data() {
        return [
            { tag: "a project", projectUID: "P2", marked: [false, false, true] },
            { tag: "top level", projectUID: "", marked: [true, false, false] },
            { tag: "nothing like it", projectUID: "p2", marked: [false, false, false] }
        ]
    }

    function test_theMarkerIsOnTheCurrentUidOnly(data) {
        var picker = create(projectPicker, { projectUID: data.projectUID },
                            [{ uid: "", subject: "Top Level", level: 0 }].concat(projects.slice(1)))
        data.marked.forEach(function(marked, index) {
            compareColor(findChild(rowOf(picker, index), "selectionBackground").color,
                         marked ? "#4d9ade" : "transparent", "row " + index)
        })
    }

    // ------------------------------------------------------ search or create

    function test_returnCreatesAProjectAndEmptiesTheField_data() {
        return [
            { tag: "empty", text: "", created: [], calls: [], traces: [] },
            { tag: "a name", text: "Alpha", created: ["Alpha"],
              calls: ["setProjectModelInvalidated", "resetProjectModelForSelector(projectPickerUnderTest,)"],
              traces: ["CREATED PROJECT: N3"] },
            { tag: "a listed name", text: "Office", created: ["Office"],
              calls: ["setProjectModelInvalidated", "resetProjectModelForSelector(projectPickerUnderTest,)"],
              traces: ["CREATED PROJECT: N3"] },
            { tag: "a refused name", text: "Alpha", refuses: true, created: ["Alpha"], calls: [],
              traces: ["CREATED PROJECT: "], kept: "Alpha" }
        ]
    }

    function test_returnCreatesAProjectAndEmptiesTheField(data) {
        var picker = create(projectPicker)
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "triggered" })
        picker.projectModel.refuses = data.refuses === true
        picker.text = data.text
        QtHandler.clear()
        var input = part(picker, "filterTextInput")
        input.forceActiveFocus()
        qmlTestHarness.traceDocuments(true)
        keyClick(Qt.Key_Return)
        compare(picker.projectModel.created, data.created)
        compare(recorded(), data.calls)
        compare(qmlTestHarness.traceLines(), data.traces)
        compare([picker.text, spy.count], [data.kept || "", 0])
    }

    // Names typed, created and listed back exactly, and never as markup.
    function test_hostileNamesAreKeptAsTyped_data() {
        return [
            { tag: "blanks", name: " Alpha " },
            { tag: "percent", name: "50%" },
            { tag: "underscore", name: "a_b" },
            { tag: "sql", name: "'); drop table aiprojects; --" },
            { tag: "markup", name: "<b>x</b>" },
            { tag: "image", name: "<img src=\"http://127.0.0.1:9/x.png\">" },
            { tag: "right-to-left override", name: "\u202Eabc" },
            { tag: "300 characters", name: new Array(301).join("x") }
        ]
    }

    function test_hostileNamesAreKeptAsTyped(data) {
        var picker = create(projectPicker, {}, [])
        picker.keyPressed(data.name)
        compare(recorded(), ["resetProjectModelForSelector(projectPickerUnderTest," + data.name + ")"])
        picker.keyReturnPressed()
        compare(picker.projectModel.created, [data.name])
        verify(waitForRendering(picker))
        var name = findChild(rowOf(picker, 0), "nameTextElement")
        compare([name.text, name.textFormat], [data.name, Text.PlainText])
    }

    // ------------------------------------------------------------------ keys

    function test_theKeyFunctionsEditTheField_data() {
        return [
            { tag: "backspace at 0", text: "abcd", cursor: 0, call: "keyBackspacePressed", expect: "abcd", at: 0 },
            { tag: "backspace", text: "abcd", cursor: 2, call: "keyBackspacePressed", expect: "acd", at: 1 },
            { tag: "backspace on a selection", text: "abcd", select: [1, 3], call: "keyBackspacePressed",
              expect: "ad", at: 1 },
            { tag: "delete at the end", text: "abcd", cursor: 4, call: "keyDeletePressed", expect: "abcd", at: 4 },
            { tag: "delete", text: "abcd", cursor: 1, call: "keyDeletePressed", expect: "acd", at: 1 },
            { tag: "left on a selection", text: "abcd", select: [1, 3], call: "keyLeftPressed", expect: "abcd", at: 1 },
            { tag: "left at 0", text: "abcd", cursor: 0, call: "keyLeftPressed", expect: "abcd", at: 0 },
            { tag: "right on a selection", text: "abcd", select: [1, 3], call: "keyRightPressed", expect: "abcd",
              at: 3 },
            { tag: "right at the end", text: "abcd", cursor: 4, call: "keyRightPressed", expect: "abcd", at: 4 },
            { tag: "typed over a selection", text: "abcd", select: [1, 3], call: "keyPressed", arg: "X",
              expect: "abcXd", at: 4, selected: "bcX" },
            { tag: "escape", text: "abcd", cursor: 2, call: "keyEscapePressed", expect: "", at: 0 }
        ]
    }

    function test_theKeyFunctionsEditTheField(data) {
        var picker = create(projectPicker)
        var input = part(picker, "filterTextInput")
        picker.text = data.text
        if (data.select)
            input.select(data.select[0], data.select[1])
        else
            input.cursorPosition = data.cursor
        picker[data.call](data.arg)
        compare([input.text, input.cursorPosition, input.selectedText], [data.expect, data.at, data.selected || ""])
    }

    // Escape empties a field with text and ends there; on an empty field it
    // goes on to the picker's host, whose pop-over then closes.
    function test_escapeEmptiesTheFieldOrGoesToTheHost_data() {
        return [
            { tag: "field with text", text: "Gar", reaches: 0 },
            { tag: "empty field", text: "", reaches: 1 }
        ]
    }

    function test_escapeEmptiesTheFieldOrGoesToTheHost(data) {
        var picker = create(projectPicker)
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker.Keys, signalName: "escapePressed" })
        var input = part(picker, "filterTextInput")
        compare(input.focus, true, "the field has focus at creation")
        picker.text = data.text
        input.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare([spy.count, input.text], [data.reaches, ""])
    }

    function test_activateFocusSelectsTheText() {
        var picker = create(projectPicker)
        picker.text = "Gar"
        picker.activateFocus()
        compare([part(picker, "filterTextInput").activeFocus, part(picker, "filterTextInput").selectedText],
                [true, "Gar"])
    }

    // ------------------------------------------------------------------ rows

    function test_rowsIndentByTheirLevel_data() {
        return [
            { tag: "0", level: 0, x: 25 }, { tag: "5", level: 5, x: 75 }, { tag: "6", level: 6, x: 85 },
            { tag: "7", level: 7, x: 85 }, { tag: "12", level: 12, x: 85 },
            { tag: "12 at 1.5", level: 12, x: 127.5, scale: 1.5 }
        ]
    }

    function test_rowsIndentByTheirLevel(data) {
        var picker = create(projectPicker, { pixelScaleFactor: data.scale || 1 },
                            [{ uid: "P9", subject: "Deep", level: data.level }])
        compare(findChild(rowOf(picker, 0), "nameTextElement").x, data.x)
    }

    function test_withoutRowsTheLabelShows_data() {
        return [
            { tag: "project, no model", component: projectPicker, rows: null, label: "No project available" },
            { tag: "project, empty model", component: projectPicker, rows: [], label: "No project available" },
            { tag: "lane, no model", component: lanePicker, rows: null, label: "No swim lane available" },
            { tag: "lane, empty model", component: lanePicker, rows: [], label: "No swim lane available" },
            { tag: "project, rows", component: projectPicker, rows: projects, label: "" }
        ]
    }

    function test_withoutRowsTheLabelShows(data) {
        var picker = createItem(data.component)
        if (data.rows)
            picker[data.component === lanePicker ? "kanbanModel" : "projectModel"] = listOf(data.rows)
        verify(waitForRendering(picker))
        var label = part(picker, "noSelectionLabel")
        var list = part(picker, data.component === lanePicker ? "pickerKanbanInlineList" : "pickerProjectInlineList")
        compare([label.visible, list.visible, part(picker, "treeViewVerticalScrollbar_").visible],
                [data.label !== "", data.label === "", data.label === ""])
        if (data.label !== "")
            compare(label.text, data.label)
    }

    function test_theColoursFollowTheBackground_data() {
        return [
            { tag: "light", dark: false, frame: "#82ffffff", names: "black",
              icon: "qrc:/IconSetScreenDark/Small/png/isbFind.png" },
            { tag: "dark", dark: true, frame: "#42000000", names: "white",
              icon: "qrc:/IconSetScreenLight/Small/png/isbFindWhite.png" }
        ]
    }

    function test_theColoursFollowTheBackground(data) {
        var picker = create(projectPicker, { darkBackgroundUIStyle: data.dark })
        compareColor(part(picker, "filterBarFrame").color, data.frame)
        compareColor(findChild(rowOf(picker, 0), "nameTextElement").color, data.names)
        compare(part(picker, "filterBarSearchIcon").source.toString(), data.icon)
    }

    function test_theImagesFollowTheScale_data() {
        return [ { tag: "1", scale: 1, tag2: "" }, { tag: "1.5", scale: 1.5, tag2: "@2x" } ]
    }

    function test_theImagesFollowTheScale(data) {
        var picker = create(projectPicker, { pixelScaleFactor: data.scale })
        picker.text = "x"
        compare([part(picker, "filterBarSearchIcon").source.toString(),
                 part(picker, "filterBarClearButton").source.toString()],
                ["qrc:/IconSetScreenDark/Small/png/isbFind" + data.tag2 + ".png",
                 "qrc:/Elements/png/SearchFieldClearButton15px" + data.tag2 + ".png"])
        compare(part(picker, "filterBarSearchIcon").status, Image.Ready)
        compare(part(picker, "filterBarClearButton").status, Image.Ready)
    }

    function test_theClearButtonEmptiesTheField() {
        var picker = create(projectPicker)
        picker.text = "Gar"
        var clear = part(picker, "filterBarClearButton")
        QtHandler.clear()
        mouseClick(clear, clear.width / 2, clear.height / 2)
        compare([picker.text, recorded()], ["", ["resetProjectModelForSelector(projectPickerUnderTest,)"]])
    }

    // ------------------------------------------------------------ lane picker

    readonly property var lanes: [
        { uid: "L1", subject: "Doing", level: 0 },
        { uid: "L2", subject: "Done", level: 0 }
    ]

    function test_theLanePickerCreatesMovesAndTraces_data() {
        return [
            { tag: "empty return", act: "return", text: "", created: [], calls: [], traces: ["CREATE SWIMLANE "],
              triggered: 0 },
            { tag: "return", act: "return", text: "Review", created: ["Review||P1"],
              calls: ["setKanbanModelInvalidated", "resetKanbanModelForSelector(lanePickerUnderTest,)"],
              traces: ["CREATE SWIMLANE Review", "CREATED SWIMLANE: N2"], triggered: 0 },
            { tag: "refused return", act: "return", text: "Review", refuses: true, created: ["Review||P1"], calls: [],
              traces: ["CREATE SWIMLANE Review", "CREATED SWIMLANE: "], triggered: 0, kept: "Review" },
            { tag: "the marked lane", act: 0, created: [], calls: [], traces: ["MOVE TO KANBAN SWIM LANE L1"],
              triggered: 0 },
            { tag: "another lane", act: 1, created: [], calls: ["moveAIItemToKanbanSwimLane(T1,L2,L1)"],
              traces: ["MOVE TO KANBAN SWIM LANE L2"], triggered: 1 },
            { tag: "reset", act: "reset", created: [], calls: ["resetKanbanModelForSelector(lanePickerUnderTest)"],
              traces: [], triggered: 0 }
        ]
    }

    function test_theLanePickerCreatesMovesAndTraces(data) {
        var picker = create(lanePicker, {}, lanes)
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "triggered" })
        picker.kanbanModel.refuses = data.refuses === true
        if (data.act === "return") {
            picker.text = data.text
            QtHandler.clear()
        }
        qmlTestHarness.traceDocuments(true)
        if (data.act === "return")
            picker.keyReturnPressed()
        else if (data.act === "reset")
            picker.resetFilterAndReload()
        else
            clickRow(picker, data.act)
        compare(picker.kanbanModel.created, data.created)
        compare(recorded(), data.calls)
        compare(qmlTestHarness.traceLines(), data.traces)
        compare([spy.count, picker.text, picker.kanbanUID], [data.triggered, data.kept || "", "L1"])
    }

    function test_theLaneFilterAsksForTheText() {
        var picker = create(lanePicker, {}, lanes)
        picker.keyPressed("Do")
        compare(recorded(), ["resetKanbanModelForSelector(lanePickerUnderTest,Do)"])
    }
}
