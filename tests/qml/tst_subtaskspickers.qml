import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The inline subtask picker and its popover: the rows' marker, box and
// indentation, what a click, Return and a reset ask of the controller,
// the press look, and the popover's shell around the picker. The lists
// are list models with the subtask list's roles.
DocumentTestCase {
    id: testCase
    name: "SubtasksPickers"

    Component {
        id: pickerComponent
        PickerSubtasksInline {
            objectName: "subtasksPickerUnderTest"
            width: 300
            height: 250
            pixelScaleFactor: 1
            itemUID: "T1"
            projectUID: "P1"
        }
    }
    Component {
        id: listComponent
        ListModel {}
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    readonly property string reload: "filterSubtasksDisplayContentBy(subtasksPickerUnderTest,T1,P1,)"

    function row(values) {
        var entry = { subject: "Call back", isSelected: false, uid: "S1", level: 0, viewsettings: 0 }
        for (var key in values)
            entry[key] = values[key]
        return entry
    }

    function create(properties, rows) {
        var picker = createItem(pickerComponent, properties)
        var list = createTemporaryObject(listComponent, testCase)
        ;(rows || [row({})]).forEach(function(entry) { list.append(entry) })
        picker.subtasksModel = list
        verify(waitForRendering(picker))
        QtHandler.clear()
        return picker
    }

    function rowOf(picker, index) {
        return part(picker, "pickerSubtasksList_").itemAtIndex(index)
    }

    // ------------------------------------------------------------------ rows

    function test_theMarkerFollowsTheFlags_data() {
        return [
            { tag: "0", flags: 0, shown: false }, { tag: "1", flags: 1, colour: "#ffff9c" },
            { tag: "2", flags: 2, colour: "#ff2b36" }, { tag: "3", flags: 3, colour: "#af7129" },
            { tag: "3 as text", flags: "3", colour: "#af7129" }, { tag: "4", flags: 4, colour: "#b2ff33" },
            { tag: "5", flags: 5, colour: "#56b1ff" }, { tag: "6", flags: 6, colour: "#ffa2f8" },
            { tag: "7", flags: 7, colour: "#d37fff" }, { tag: "8", flags: 8, colour: "transparent" }
        ]
    }

    function test_theMarkerFollowsTheFlags(data) {
        var picker = create({}, [row({ viewsettings: data.flags })])
        var marker = findChild(rowOf(picker, 0), "menu_item_colormarker_")
        compare(marker.visible, data.shown !== false)
        if (data.shown !== false) {
            compareColor(marker.color, data.colour)
            compare([marker.x, marker.width, marker.height], [0, 3, 22])
        }
    }

    // The box 3 px in after 5 px and 10 per level up to 6, the title 20 px
    // after the box's place.
    function test_rowsIndentByTheirLevel_data() {
        return [
            { tag: "0", level: 0, box: 8, name: 28 }, { tag: "5", level: 5, box: 58, name: 78 },
            { tag: "6", level: 6, box: 68, name: 88 }, { tag: "8", level: 8, box: 68, name: 88 },
            { tag: "8 at 1.5", level: 8, box: 102, name: 132, scale: 1.5 }
        ]
    }

    function test_rowsIndentByTheirLevel(data) {
        var picker = create({ pixelScaleFactor: data.scale || 1 }, [row({ level: data.level })])
        var box = findChild(rowOf(picker, 0), "triangleOpenImage")
        var name = findChild(rowOf(picker, 0), "nameTextElement")
        compare([box.x, name.x], [data.box, data.name])
        compare([box.width, box.y + box.height / 2], [16 * (data.scale || 1), (22 / 2 - 1) * (data.scale || 1)])
    }

    function test_theBoxShowsTheStateOnEitherBackground_data() {
        return [
            { tag: "open, light", done: false, dark: false, image: "CheckBox2DarkUnchecked16px" },
            { tag: "done, light", done: true, dark: false, image: "CheckBox2DarkChecked16px" },
            { tag: "open, dark", done: false, dark: true, image: "CheckBox2WhiteUnchecked16px" },
            { tag: "done, dark", done: true, dark: true, image: "CheckBox2WhiteChecked16px" },
            { tag: "done, dark, 2", done: true, dark: true, image: "CheckBox2WhiteChecked16px@2x", scale: 2 }
        ]
    }

    function test_theBoxShowsTheStateOnEitherBackground(data) {
        var picker = create({ darkBackgroundUIStyle: data.dark, pixelScaleFactor: data.scale || 1 },
                            [row({ isSelected: data.done, subject: "<i>Call</i> back" })])
        var box = findChild(rowOf(picker, 0), "triangleOpenImage")
        compare(String(box.source), "qrc:/Elements/png/" + data.image + ".png")
        compare(box.status, Image.Ready)
        var name = findChild(rowOf(picker, 0), "nameTextElement")
        compare([name.text, name.textFormat], ["<i>Call</i> back", Text.PlainText])
        compareColor(name.color, data.dark ? "white" : "black", "a done title looks like an open one")
    }

    function test_aPressedRowIsTinted() {
        var picker = create()
        var pressed = findChild(rowOf(picker, 0), "pressedBackground")
        compare(pressed.visible, false)
        mousePress(rowOf(picker, 0), 150, 11)
        compare([pressed.visible, pressed.x, pressed.width, pressed.opacity], [true, 3, 294, 0.42])
        compareColor(pressed.color, "#4d9ade")
        mouseRelease(rowOf(picker, 0), 150, 11)
        compare(pressed.visible, false)
    }

    function test_theListScrollsWithABarAndShowsTheLabelWhenEmpty_data() {
        return [
            { tag: "no model", rows: null, label: true },
            { tag: "empty", rows: [], label: true },
            { tag: "rows", rows: [row({})], label: false }
        ]
    }

    function test_theListScrollsWithABarAndShowsTheLabelWhenEmpty(data) {
        var picker = createItem(pickerComponent)
        if (data.rows) {
            var list = createTemporaryObject(listComponent, testCase)
            data.rows.forEach(function(entry) { list.append(entry) })
            picker.subtasksModel = list
        }
        verify(waitForRendering(picker))
        var label = part(picker, "noSelectionLabel")
        compare([label.visible, part(picker, "pickerSubtasksList_").visible,
                 part(picker, "treeViewVerticalScrollbar_").visible], [data.label, !data.label, !data.label])
        compare(label.text, "No subtasks available")
    }

    // ---------------------------------------------------------------- calls

    // A click asks the controller to change the state and to read the
    // ticks of the open list again; the box waits for the list.
    function test_aClickCompletesOrReopensThenRefreshesInPlace_data() {
        return [
            { tag: "open", done: false, calls: ["completeItem(S1,true)"] },
            { tag: "completed", done: true, calls: ["uncompleteItem(S1,true)"] }
        ]
    }

    function test_aClickCompletesOrReopensThenRefreshesInPlace(data) {
        var picker = create({}, [row({ isSelected: data.done })])
        var box = findChild(rowOf(picker, 0), "triangleOpenImage")
        var source = box.source
        mouseClick(rowOf(picker, 0))
        compare(recorded(), data.calls.concat(["refreshSubtasksOfSelector(subtasksPickerUnderTest)"]))
        compare(box.source, source)
    }

    function test_returnPassesTheTitleAsTyped_data() {
        var added = function(title) { return ["addSubtaskForTask(P1,T1," + title + ")", reload, reload] }
        return [
            { tag: "empty", title: "", calls: [] },
            { tag: "blanks", title: " x ", calls: added(" x ") },
            { tag: "a listed title", title: "Call back", calls: added("Call back") }
        ]
    }

    function test_returnPassesTheTitleAsTyped(data) {
        var picker = create()
        picker.keyPressed(data.title)
        QtHandler.clear()
        part(picker, "filterTextInput").forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(recorded(), data.calls)
        compare(picker.text, "")
        compare(part(picker, "filterTextInput").activeFocus, true, "the field is ready for the next title")
    }

    function test_aResetEmptiesTheFilterAndReloads_data() {
        return [
            { tag: "no filter", text: "", calls: [reload] },
            { tag: "a filter", text: "ab", calls: [reload, reload] }
        ]
    }

    function test_aResetEmptiesTheFilterAndReloads(data) {
        var picker = create()
        picker.text = data.text
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        picker.resetFilterAndReload()
        compare(recorded(), data.calls)
        compare(qmlTestHarness.traceLines(), ["pickerSubtasks resetFilterAndReload()"])
        compare(picker.text, "")
    }

    function test_everyKeystrokeAsksForTheTextAsTyped() {
        var picker = create()
        picker.keyPressed(" 5")
        picker.keyPressed("0%")
        picker.keyBackspacePressed()
        compare(recorded(), ["filterSubtasksDisplayContentBy(subtasksPickerUnderTest,T1,P1, 5)",
                             "filterSubtasksDisplayContentBy(subtasksPickerUnderTest,T1,P1, 50%)",
                             "filterSubtasksDisplayContentBy(subtasksPickerUnderTest,T1,P1, 50)"])
    }

    // ---------------------------------------------------------------- popover

    function createPopover(properties) {
        var component = Qt.createComponent("qrc:/QMLUI/Map/PickerSubtasks.qml")
        compare(component.status, Component.Ready, component.errorString())
        var values = { width: 380, height: 272, pixelScaleFactor: 1, visible: true }
        for (var key in properties)
            values[key] = properties[key]
        var popover = createItem(component, values)
        verify(waitForRendering(popover))
        QtHandler.clear()
        return popover
    }

    function test_thePopoverHoldsThePickerUnderItsTitle() {
        var popover = createPopover({ title: "Subtasks", displayTitle: true })
        var inline = part(popover, "pickerSubtasksInlinePicker_")
        compare(part(popover, "popoverTitleText_").text, "SUBTASKS")
        var area = part(popover, "contentRectangle")
        compare([inline.width, inline.height], [area.width, area.height])
        compareColor(part(inline, "filterBarFrame").color, "#12000000")
        compare(inline.color, "#00000000")
        compare(typeof inline.triggered, "undefined", "the list tells nobody about its changes")
        compare(typeof popover.triggered, "undefined")
    }

    function test_thePopoverForwardsToItsPicker() {
        var popover = createPopover()
        var inline = part(popover, "pickerSubtasksInlinePicker_")
        popover.itemUID = "T2"
        popover.projectUID = "P2"
        popover.text = "ab"
        compare([inline.itemUID, inline.projectUID, inline.text], ["T2", "P2", "ab"])
        var list = createTemporaryObject(listComponent, testCase)
        popover.subtasksModel = list
        compare(inline.subtasksModel, list)
        QtHandler.clear()
        popover.resetFilterAndReload()
        var reload = "filterSubtasksDisplayContentBy(pickerSubtasksInlinePicker_,T2,P2,)"
        compare([recorded(), popover.text], [[reload, reload], ""])
    }
}
