import QtQuick 2.10
import QtTest 1.2

// The task inspector's contexts row with its chips and in-place list, and
// its note row with the open and clear buttons and the preview box.
InspectorRowsTestCase {
    id: testCase
    name: "MapExtInspectorContextsNote"

    Component {
        id: chipComponent
        Rectangle {
            property string pillUID: ""
            width: 40
            height: 13
        }
    }

    property var linkChip: Qt.createComponent("qrc:/QMLUI/Map/ItemContextPill.qml")
    // A context name of the most characters a name may have.
    readonly property string longestName: new Array(256).join("W")

    // Chips as the controller puts them into the chip line.
    function addChips(inspector, uids) {
        var line = part(inspector, "extInspectorContextPillRect")
        uids.forEach(function(uid) { createTemporaryObject(chipComponent, line, { pillUID: uid, objectName: uid }) })
        load(inspector, { contextPillCount: uids.length })
        verify(waitForRendering(inspector))
        QtHandler.clear()
        return line
    }

    function contextRow(inspector) {
        return part(inspector, "extInspectorContext")
    }

    function tapLabelLine(inspector, name) {
        var area = part(inspector, name)
        mouseClick(area, 60, area.height / 2)
    }

    // ---------------------------------------------------------- contexts

    function test_theContextRowsHeights_data() {
        return [
            { tag: "no chips", chips: [], open: false, height: 32, line: false, label: "#9a9a9a" },
            { tag: "two chips", chips: ["C1", "C2"], open: false, height: 50, line: true, label: "black" },
            { tag: "two chips, list open", chips: ["C1", "C2"], open: true, height: 252, line: false, label: "black" },
            { tag: "list open, no chips", chips: [], open: true, height: 252, line: false, label: "#9a9a9a" },
            { tag: "two chips at 1.5", scale: 1.5, chips: ["C1", "C2"], open: false, height: 75, line: true,
              label: "black" }
        ]
    }

    function test_theContextRowsHeights(data) {
        var inspector = inspectTask("windows", {}, { pixelScaleFactor: data.scale || 1 })
        var line = addChips(inspector, data.chips)
        var row = contextRow(inspector)
        row.inPlacePickerVisible = data.open
        compare(row.height, data.height)
        compare(line.visible, data.line)
        compareColor(part(inspector, "extInspectorContextLabel").color, data.label)
        var list = part(inspector, "extInspectorContextInPlacePicker")
        compare(list.visible, data.open)
        compare(part(inspector, "extInspectorContextTriangle").visible, data.open)
        if (data.open)
            compare(list.y, part(inspector, "extInspectorContextLabelFrame").height - 1, "under the label line")
        if (data.line && data.chips.length)
            compare(part(line, "C2").x, part(line, "C1").width + 4 * (data.scale || 1), "one line of chips")
    }

    function test_aLongChipIsElidedAndTheOthersStayInTheLine_data() {
        var longest = testCase.longestName
        return [
            { tag: "long first", subjects: [longest, "Home", "Phone"], elided: [true, false, false] },
            { tag: "long last", subjects: ["Home", "Phone", longest], elided: [false, false, true] },
            { tag: "two long", subjects: [longest, "Home", longest], elided: [true, false, true] },
            { tag: "all short", subjects: ["Home", "Phone", "Office"], elided: [false, false, false] },
            { tag: "long at 1.5", scale: 1.5, subjects: ["Home", longest, "Phone"], elided: [false, true, false] }
        ]
    }

    // Real link chips, one with a role letter: each ends inside the line
    // and the inspector, the ones that fit keep their whole subject.
    function test_aLongChipIsElidedAndTheOthersStayInTheLine(data) {
        var inspector = inspectTask("windows", {}, { pixelScaleFactor: data.scale || 1 })
        var line = part(inspector, "extInspectorContextPillRect")
        var chips = data.subjects.map(function(subject, i) {
            return createTemporaryObject(linkChip, line, { pillSubject: subject, pillUID: "C" + i,
                                                           pillType: i === 1 ? "R" : "", itemUID: "T1" })
        })
        load(inspector, { contextPillCount: chips.length })
        verify(waitForRendering(inspector))
        chips.forEach(function(chip, i) {
            var text = part(chip, "pillText")
            verify(chip.x + chip.width <= line.width + 0.5, "chip " + i + " ends inside the line")
            verify(chip.mapToItem(inspector, chip.width, 0).x <= inspector.width, "chip " + i + " inside the inspector")
            compare(text.truncated, data.elided[i], "chip " + i + " elided")
            if (!data.elided[i])
                compare(chip.width, chip.naturalWidth, "chip " + i + " keeps its width")
        })
        if (data.tag === "two long")
            compare(chips[0].width, chips[2].width, "the long ones share evenly")
    }

    function test_theAtButtonTogglesTheListAndOnlyTheOpeningResetsIt_data() {
        return [
            { tag: "the button", area: "" },
            { tag: "the label line", area: "extInspectorContextLabelLineMouseArea" }
        ]
    }

    function test_theAtButtonTogglesTheListAndOnlyTheOpeningResetsIt(data) {
        var inspector = inspectTask("windows", {})
        var row = contextRow(inspector)
        var selector = part(inspector, "extInspectorContextInPlacePickerSelector")
        selector.text = "off"
        QtHandler.clear()
        qmlTestHarness.traceDocuments(true)
        var click = function() {
            if (data.area === "")
                clickPart(inspector, "extInspectorContextDefaultPicker")
            else
                tapLabelLine(inspector, data.area)
        }
        click()
        compare(row.inPlacePickerVisible, true)
        compare(selector.text, "")
        // The emptied field reloads, and so does the reset.
        compare(recorded(), ["endEdit(true)", "filterDisplayContentBy(extInspectorContextInPlacePickerSelector,,,true)",
                             "filterDisplayContentBy(extInspectorContextInPlacePickerSelector,,,true)"])
        var triangle = part(inspector, "extInspectorContextTriangle")
        var button = part(inspector, "extInspectorContextDefaultPicker")
        compare(triangle.x + triangle.width / 2, button.x + button.width / 2)
        compare(triangle.y, button.y + button.height - 2)

        selector.text = "kept"
        QtHandler.clear()
        click()
        compare([row.inPlacePickerVisible, selector.text], [false, "kept"])
        compare(recorded(), ["endEdit(true)"])
        var toggles = qmlTestHarness.traceLines().filter(function(line) { return line === "TOGGLE CONTEXT PICKER" })
        compare(toggles.length, 2)
    }

    function test_thePopOverModeAsksTheHostForTheContextPicker() {
        var inspector = inspectTask("windows", {}, { useInPlacePickers: false })
        var spy = spyOn(inspector, "showContextPicker")
        clickPart(inspector, "extInspectorContextDefaultPicker")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "")
        compare(contextRow(inspector).inPlacePickerVisible, false)
        compare(recorded(), ["endEdit(true)"])
    }

    function test_aReadOnlyTaskOpensNoContextList() {
        var inspector = inspectTask("windows", {})
        var row = contextRow(inspector)
        row.inPlacePickerVisible = true
        load(inspector, { itemIsReadOnly: true })
        compare(row.inPlacePickerVisible, false, "the list left open closes")
        compare(shows(inspector, "extInspectorContextDefaultPicker"), false)
        QtHandler.clear()
        tapLabelLine(inspector, "extInspectorContextLabelLineMouseArea")
        compare(row.inPlacePickerVisible, false)
        compare(recorded(), [])
    }

    // -------------------------------------------------------------- note

    function test_theNoteRowsLayout_data() {
        return [
            { tag: "no note", task: { itemHasNote: false }, height: 32, clear: false, openRight: 8, label: "#9a9a9a" },
            { tag: "a note", task: { itemHasNote: true, itemNotePreview: "Call <b>Ann</b> first" }, height: 132,
              clear: true, openRight: 8 + 20 + 2, label: "black" },
            { tag: "a note at 2", scale: 2, task: { itemHasNote: true, itemNotePreview: "x" }, height: 264,
              clear: true, openRight: 16 + 40 + 4, label: "black" }
        ]
    }

    function test_theNoteRowsLayout(data) {
        var inspector = inspectTask("windows", data.task, { pixelScaleFactor: data.scale || 1 })
        var row = part(inspector, "extInspectorNote")
        compare(row.height, data.height)
        compareColor(part(inspector, "extInspectorNoteLabel").color, data.label)
        compare(shows(inspector, "extInspectorNoteClearPicker"), data.clear)
        compare(shows(inspector, "extInspectorNotePreviewBox"), data.clear)
        var open = part(inspector, "extInspectorNotePicker")
        compare(row.width - open.x - open.width, data.openRight, "the open button's place")
        var preview = part(inspector, "extInspectorNotePreview")
        compare([preview.text, preview.textFormat], [data.task.itemNotePreview || "", Text.PlainText])
        if (data.clear) {
            var clear = part(inspector, "extInspectorNoteClearPicker")
            compare(row.width - clear.x - clear.width, 8 * (data.scale || 1))
            compare(part(inspector, "extInspectorNotePreviewBox").height, 92 * (data.scale || 1))
        }
    }

    function test_eachOpeningEndsTheEditAndOpensTheNote_data() {
        return [
            { tag: "the button", target: "extInspectorNoteDefaultMouseArea" },
            { tag: "the label line", target: "extInspectorNoteLabelLineMouseArea" },
            { tag: "the preview", target: "extInspectorNotePreviewMouseArea" },
            { tag: "a read-only task", target: "extInspectorNoteDefaultMouseArea", readOnly: true }
        ]
    }

    function test_eachOpeningEndsTheEditAndOpensTheNote(data) {
        var inspector = inspectTask("windows", { itemHasNote: true, itemNotePreview: "n", itemIsReadOnly: data.readOnly === true })
        if (data.target === "extInspectorNoteLabelLineMouseArea")
            tapLabelLine(inspector, data.target)
        else
            clickPart(inspector, data.target)
        compare(recorded(), ["endEdit(true)", "showCommentInspectorForItem(T1)"])
    }

    function test_clearingAsksTheControllerOnlyForANote_data() {
        return [
            { tag: "a note", task: { itemHasNote: true }, calls: ["endEdit(true)", "clearCommentForItem(T1)"] },
            { tag: "a read-only note", task: { itemHasNote: true, itemIsReadOnly: true },
              calls: ["endEdit(true)", "clearCommentForItem(T1)"] }
        ]
    }

    function test_clearingAsksTheControllerOnlyForANote(data) {
        var inspector = inspectTask("windows", data.task)
        clickPart(inspector, "extInspectorNoteClearDefaultMouseArea")
        compare(recorded(), data.calls)
        load(inspector, { itemHasNote: false })
        compare(shows(inspector, "extInspectorNoteClearPicker"), false, "a cleared note hides the button")
        compare(part(inspector, "extInspectorNote").height, 32)
    }
}
