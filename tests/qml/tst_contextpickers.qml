import QtQuick 2.10
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The in-place context picker and its popover: the modes with what a click
// and Return send, parent choice, the rows and the popover's reloads. The
// list is a list model with the context list's roles and operations.
DocumentTestCase {
    id: testCase
    name: "ContextPickers"

    Component {
        id: contextPicker
        PickerContextInline {
            objectName: "contextPickerUnderTest"
            width: 300
            height: 250
            pixelScaleFactor: 1
        }
    }
    Component {
        id: contextPopover
        PickerContext {
            width: 380
            height: 272
            displayTitle: true
        }
    }
    Component {
        id: listComponent
        ListModel {
            property var calls: []
            property bool failing: false
            function appendContext(tag) {
                calls = calls.concat(["appendContext(" + tag + ")"])
                if (failing)
                    return ""
                append({ uid: "N" + count, subject: tag, level: 0, isSelected: false, viewsettings: 0 })
                return "N" + (count - 1)
            }
            function assignContextToSelectedTask(uid) { calls = calls.concat(["assignContextToSelectedTask(" + uid + ")"]) }
            function switchSelectionOnItem(index) {
                calls = calls.concat(["switchSelectionOnItem(" + index + ")"])
                setProperty(index, "isSelected", !get(index).isSelected)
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

    // A parent list as the controller builds it: "Top Level" first.
    readonly property var contexts: [
        { uid: "", subject: "Top Level", level: 0, isSelected: false, viewsettings: 0 },
        { uid: "C1", subject: "Home", level: 0, isSelected: false, viewsettings: 0 },
        { uid: "C2", subject: "Desk", level: 1, isSelected: true, viewsettings: 0 },
        { uid: "C3", subject: "Phone", level: 0, isSelected: false, viewsettings: 0 }
    ]

    function listOf(rows) {
        var list = createTemporaryObject(listComponent, testCase)
        rows.forEach(function(row) { list.append(row) })
        return list
    }

    function create(properties, rows) {
        var picker = createItem(contextPicker, properties)
        picker.contextModel = listOf(rows || contexts)
        verify(waitForRendering(picker))
        QtHandler.clear()
        return picker
    }

    function rowOf(picker, index) {
        return part(picker, "pickerContextInlineList").itemAtIndex(index)
    }

    function clickRow(picker, index) {
        var row = rowOf(picker, index)
        mouseClick(row, row.width / 2, row.height / 2)
    }

    // --------------------------------------------------------------- modes

    readonly property var modes: ({
        task: { properties: {}, reload: "filterDisplayContentBy(contextPickerUnderTest,,,true)",
                told: "contextAssignmentChanged(UID)" },
        project: { properties: { projectUID: "P1", contextType: "R" },
                   reload: "filterDisplayContentBy(contextPickerUnderTest,R,,false)",
                   told: "contextAssignmentForCurrentProjectChanged(R)" },
        parent: { properties: { processTaskAssignmentOnTrigger: false, processContextParentAssignmentOnTrigger: true,
                                parentUID: "C1", itemUID: "C2" },
                  reload: "resetContextModelForSelector(contextPickerUnderTest,,,false,true)",
                  told: "contextAssignmentChanged(UID)" },
        neither: { properties: { processTaskAssignmentOnTrigger: false },
                   reload: "filterDisplayContentBy(contextPickerUnderTest,,,true)",
                   told: "contextAssignmentChanged(UID)" }
    })

    function test_theModesMakeTheirCalls_data() {
        var clicked = {
            task: { calls: ["endEdit(true)", "contextAssignmentChanged(C3)"], model: ["switchSelectionOnItem(3)"] },
            project: { calls: ["endEdit(true)", "contextAssignmentForCurrentProjectChanged(R)"],
                       model: ["switchSelectionOnItem(3)"] },
            parent: { calls: ["endEdit(true)", "moveAIContextToAIContext(C3,C2)"], model: [], triggered: 1 },
            neither: { calls: ["endEdit(true)"], model: [] }
        }
        var rows = []
        Object.keys(modes).forEach(function(mode) {
            var m = modes[mode]
            rows.push({ tag: mode + ", a click", mode: mode, act: "click", calls: clicked[mode].calls,
                        model: clicked[mode].model, triggered: clicked[mode].triggered || 0 })
            // A new context is linked in every mode, then the lists reload.
            rows.push({ tag: mode + ", Return with Home", mode: mode, act: "Home",
                        calls: [m.told.replace("UID", "N4"), "setContextModelInvalidated", m.reload],
                        model: ["appendContext(Home)", "assignContextToSelectedTask(N4)"], triggered: 0 })
            rows.push({ tag: mode + ", Return with nothing", mode: mode, act: "", calls: [], model: [], triggered: 0 })
            rows.push({ tag: mode + ", a failed creation", mode: mode, act: "fail", calls: [],
                        model: ["appendContext(Home)"], triggered: 0, kept: "Home" })
        })
        return rows
    }

    function test_theModesMakeTheirCalls(data) {
        var picker = create(modes[data.mode].properties)
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "triggered" })
        if (data.act === "click") {
            clickRow(picker, 3)
        } else {
            picker.contextModel.failing = data.act === "fail"
            picker.text = data.act === "fail" ? "Home" : data.act
            QtHandler.clear()
            part(picker, "filterTextInput").forceActiveFocus()
            keyClick(Qt.Key_Return)
        }
        compare(recorded(), data.calls)
        compare(picker.contextModel.calls, data.model)
        compare([spy.count, picker.text], [data.triggered, data.kept || ""])
    }

    function test_theFilterAsksForItsMode_data() {
        return Object.keys(modes).map(function(mode) {
            return { tag: mode, mode: mode, calls: [modes[mode].reload.replace(",,,", ",,H,").replace(",R,,", ",R,H,")] }
        })
    }

    // Typing in a parent list asks for a parent list again, so "Top Level"
    // stays; the other modes ask for the task's or project's list.
    function test_theFilterAsksForItsMode(data) {
        var picker = create(modes[data.mode].properties)
        picker.keyPressed("H")
        compare(recorded(), data.calls)
    }

    function test_resetReloadsTwiceWithAFilter() {
        var picker = create()
        picker.text = "Ho"
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        picker.resetFilterAndReload()
        compare(recorded(), ["filterDisplayContentBy(contextPickerUnderTest,,,true)",
                             "filterDisplayContentBy(contextPickerUnderTest,,,true)"])
        compare(qmlTestHarness.traceLines(), ["PickerContext resetFilterAndReload()",
                                              "PickerContext reloadContextListForCurrentFilter()",
                                              "PickerContext reloadContextListForCurrentFilter()"])
    }

    function test_aParentClickMovesUnlessOnTheCurrentParent_data() {
        return [
            { tag: "the current parent", parentUID: "C1", itemUID: "C3", row: 1, calls: ["endEdit(true)"], emitted: [] },
            { tag: "Top Level", parentUID: "C1", itemUID: "C3", row: 0,
              calls: ["endEdit(true)", "moveAIContextToAIContext(,C3)"], emitted: [""] },
            { tag: "Top Level of a top context", parentUID: "", itemUID: "C3", row: 0, calls: ["endEdit(true)"],
              emitted: [] },
            { tag: "a descendant", parentUID: "", itemUID: "C1", row: 2,
              calls: ["endEdit(true)", "moveAIContextToAIContext(C2,C1)"], emitted: ["C2"] }
        ]
    }

    function test_aParentClickMovesUnlessOnTheCurrentParent(data) {
        var picker = create({ processTaskAssignmentOnTrigger: false, processContextParentAssignmentOnTrigger: true,
                              parentUID: data.parentUID, itemUID: data.itemUID })
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "triggered" })
        clickRow(picker, data.row)
        compare(recorded(), data.calls)
        compare(spy.signalArguments.map(function(args) { return args[0] }), data.emitted)
    }

    // ------------------------------------------------------------------ rows

    function test_parentModeHidesTheCheckBoxesAndMarksTheParent_data() {
        return [
            { tag: "assignment", parent: false, parentUID: "C9", boxes: true, nameX: 38, marked: [false, false, false, false] },
            { tag: "parent", parent: true, parentUID: "C1", boxes: false, nameX: 18, marked: [false, true, false, false] },
            { tag: "parent of a top context", parent: true, parentUID: "", boxes: false, nameX: 18,
              marked: [true, false, false, false] }
        ]
    }

    function test_parentModeHidesTheCheckBoxesAndMarksTheParent(data) {
        var picker = create({ processTaskAssignmentOnTrigger: !data.parent,
                              processContextParentAssignmentOnTrigger: data.parent, parentUID: data.parentUID })
        var row = rowOf(picker, 2)
        compare(findChild(row, "triangleOpenImage").visible, data.boxes)
        compare(findChild(row, "nameTextElement").x, data.nameX, "level 1: 3 + 5 + 10 (+ 20 for the box)")
        data.marked.forEach(function(marked, index) {
            compareColor(findChild(rowOf(picker, index), "selectionBackground").color,
                         marked ? "#4d9ade" : "transparent", "row " + index)
        })
    }

    function test_theMarkerFollowsViewsettings_data() {
        var colours = ["", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff", "transparent"]
        var rows = colours.map(function(colour, code) {
            return { tag: "" + code, code: code, visible: code > 0, colour: colour || "transparent" }
        })
        rows.push({ tag: "\"3\" as text", code: "3", visible: true, colour: "#af7129" })
        return rows
    }

    function test_theMarkerFollowsViewsettings(data) {
        var picker = create({}, [{ uid: "C1", subject: "Home", level: 0, isSelected: false, viewsettings: data.code }])
        var marker = findChild(rowOf(picker, 0), "menu_item_colormarker_")
        compare(marker.visible, data.visible)
        if (data.visible)
            compareColor(marker.color, data.colour)
        compare([marker.width, marker.height], [3, 22])
    }

    function test_rowsIndentByTheirLevel_data() {
        return [
            { tag: "0", level: 0, box: 8, name: 28 }, { tag: "5", level: 5, box: 58, name: 78 },
            { tag: "6", level: 6, box: 68, name: 88 }, { tag: "8", level: 8, box: 68, name: 88 },
            { tag: "8 at 1.5", level: 8, box: 102, name: 132, scale: 1.5 }
        ]
    }

    function test_rowsIndentByTheirLevel(data) {
        var picker = create({ pixelScaleFactor: data.scale || 1 },
                            [{ uid: "C9", subject: "Deep", level: data.level, isSelected: false, viewsettings: 0 }])
        var row = rowOf(picker, 0)
        compare([findChild(row, "nodeOpenElement").x, findChild(row, "nameTextElement").x], [data.box, data.name])
    }

    function test_theCheckBoxFollowsTheTickAndStyle_data() {
        return [
            { tag: "light, ticked", dark: false, row: 2, image: "CheckBox2DarkChecked16px" },
            { tag: "light, empty", dark: false, row: 1, image: "CheckBox2DarkUnchecked16px" },
            { tag: "dark, ticked", dark: true, row: 2, image: "CheckBox2WhiteChecked16px" },
            { tag: "dark, empty at 1.5", dark: true, row: 1, image: "CheckBox2WhiteUnchecked16px@2x", scale: 1.5 }
        ]
    }

    function test_theCheckBoxFollowsTheTickAndStyle(data) {
        var picker = create({ darkBackgroundUIStyle: data.dark, pixelScaleFactor: data.scale || 1 })
        var box = findChild(rowOf(picker, data.row), "triangleOpenImage")
        compare(box.source.toString(), "qrc:/Elements/png/" + data.image + ".png")
        compare(box.status, Image.Ready)
    }

    function test_aClickTicksTheRow() {
        var picker = create()
        var box = findChild(rowOf(picker, 1), "triangleOpenImage")
        clickRow(picker, 1)
        compare(box.source.toString(), "qrc:/Elements/png/CheckBox2DarkChecked16px.png")
    }

    function test_aMarkupNameShowsLiterally() {
        var picker = create({}, [{ uid: "C1", subject: "<b>Home</b>", level: 0, isSelected: false, viewsettings: 0 }])
        var name = findChild(rowOf(picker, 0), "nameTextElement")
        compare([name.text, name.textFormat], ["<b>Home</b>", Text.PlainText])
    }

    function test_withoutRowsTheLabelShows_data() {
        return [
            { tag: "no model", rows: null, label: true },
            { tag: "an empty model", rows: [], label: true },
            { tag: "rows", rows: contexts, label: false }
        ]
    }

    function test_withoutRowsTheLabelShows(data) {
        var picker = createItem(contextPicker)
        if (data.rows)
            picker.contextModel = listOf(data.rows)
        verify(waitForRendering(picker))
        var label = part(picker, "noSelectionLabel")
        compare([label.visible, part(picker, "pickerContextInlineList").visible], [data.label, !data.label])
        compare(label.text, "No context available")
    }

    // A touch-optimised theme disables the bar; the list then has none.
    function test_aDisabledScrollBarIsNotTheList() {
        var picker = create()
        var bar = part(picker, "treeViewVerticalScrollbar_")
        var list = part(picker, "pickerContextInlineList")
        compare([bar.visible, list.ScrollBar.vertical], [true, bar])
        bar.enabled = false
        compare([bar.visible, bar.interactive, list.ScrollBar.vertical], [false, false, null])
    }

    // The host's key functions edit the field, each reload asked by the text.
    function test_theKeyFunctionsEditTheField_data() {
        return [
            { tag: "typed", call: "keyPressed", arg: "X", expect: "abXcd", at: 3 },
            { tag: "backspace", call: "keyBackspacePressed", expect: "acd", at: 1 },
            { tag: "delete", call: "keyDeletePressed", expect: "abd", at: 2 },
            { tag: "left", call: "keyLeftPressed", expect: "abcd", at: 1 },
            { tag: "right", call: "keyRightPressed", expect: "abcd", at: 3 },
            { tag: "escape", call: "keyEscapePressed", expect: "", at: 0 }
        ]
    }

    function test_theKeyFunctionsEditTheField(data) {
        var picker = create()
        var input = part(picker, "filterTextInput")
        picker.text = "abcd"
        input.cursorPosition = 2
        QtHandler.clear()
        picker[data.call](data.arg)
        compare([input.text, input.cursorPosition], [data.expect, data.at])
        compare(recorded(), data.expect === "abcd" ? []
                                                   : ["filterDisplayContentBy(contextPickerUnderTest,," + data.expect + ",true)"])
    }

    function test_activateFocusSelectsTheText() {
        var picker = create()
        picker.text = "Ho"
        picker.activateFocus()
        compare([part(picker, "filterTextInput").activeFocus, part(picker, "filterTextInput").selectedText], [true, "Ho"])
    }

    function test_escapeEmptiesTheFieldAndReloads() {
        var picker = create()
        picker.text = "Ho"
        QtHandler.clear()
        part(picker, "filterTextInput").forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare([picker.text, recorded()], ["", ["filterDisplayContentBy(contextPickerUnderTest,,,true)"]])
    }

    // -------------------------------------------------------------- popover

    function test_thePopoverReloadsItsInlinePicker() {
        var popover = createItem(contextPopover)
        var inline = part(popover, "pickerContextInlinePicker_")
        popover.contextType = "R"
        inline.contextModel = listOf(contexts)
        popover.visible = true
        verify(waitForRendering(popover))
        compare(inline.contextType, "R")
        popover.text = "Ho"
        QtHandler.clear()
        for (var i = 0; i < 5; ++i)
            popover.reloadContextListForCurrentFilter()
        compare(recorded(), new Array(6).join("x").split("").map(function() {
            return "filterDisplayContentBy(pickerContextInlinePicker_,R,Ho,true)"
        }))
        compare([popover.text, popover.contextType], ["Ho", "R"])
        QtHandler.clear()
        popover.resetFilterAndReload()
        compare(popover.text, "")
        compare(recorded(), ["filterDisplayContentBy(pickerContextInlinePicker_,R,,true)",
                             "filterDisplayContentBy(pickerContextInlinePicker_,R,,true)"])
        compareColor(part(inline, "filterBarFrame").color, "#12000000")
    }

    function test_picksLeaveThePopoverOpen() {
        var popover = createItem(contextPopover)
        var inline = part(popover, "pickerContextInlinePicker_")
        inline.contextModel = listOf(contexts)
        popover.visible = true
        verify(waitForRendering(popover))
        QtHandler.clear()
        var list = part(inline, "pickerContextInlineList")
        for (var i = 1; i < 4; ++i) {
            var row = list.itemAtIndex(i)
            mouseClick(row, row.width / 2, row.height / 2)
        }
        compare(recorded(), ["endEdit(true)", "contextAssignmentChanged(C1)", "endEdit(true)",
                             "contextAssignmentChanged(C2)", "endEdit(true)", "contextAssignmentChanged(C3)"])
        compare(popover.visible, true)
    }
}
