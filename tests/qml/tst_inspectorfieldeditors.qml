import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The inspectors' small field editors: the tab in its two modes, the
// priority and colour inputs, and the note editor and note input.
DocumentTestCase {
    id: testCase
    name: "InspectorFieldEditors"
    width: 400
    height: 300

    Component { id: tabComponent; AIInspectorTabPanelTab {} }
    Component { id: priorityComponent; AIActionDetailsPriorityInput { width: 300; height: 32 } }
    Component { id: colorComponent; AIActionDetailsColorInput { width: 300; height: 28 } }
    Component { id: editorComponent; AIActionDetailsCommentEditor { width: 300; height: 200 } }
    Component { id: inputComponent; AIActionDetailsCommentInput { width: 300; height: 200 } }
    Component { id: spyComponent; SignalSpy {} }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function clickCentre(item) {
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function reported(spy) {
        var values = []
        for (var i = 0; i < spy.count; ++i)
            values.push(spy.signalArguments[i][0])
        return values
    }

    // --------------------------------------------------------------- tab

    function test_theTabsTwoModes_data() {
        return [
            { tag: "text, selected", block: false, selected: true, title: true, bar: true, colorBlock: false },
            { tag: "text", block: false, selected: false, title: true, bar: false, colorBlock: false },
            { tag: "block, selected", block: true, selected: true, title: false, bar: false, colorBlock: true, size: 22 },
            { tag: "block", block: true, selected: false, title: false, bar: false, colorBlock: true, size: 11 }
        ]
    }

    function test_theTabsTwoModes(data) {
        var tab = createRendered(tabComponent, { width: 28, height: 28, text: "Tab", displayAsColorBlock: data.block,
                                                 isSelected: data.selected })
        var spy = spyOn(tab, "triggered")
        compare([part(tab, "selectionPanelTitle").visible, part(tab, "selectionPanelBottomLine").visible,
                 part(tab, "selectionPanelColorBlock").visible], [data.title, data.bar, data.colorBlock])
        compare(part(tab, "selectionPanelIcon").visible, false, "no picture: no icon")
        var content = part(tab, "selectionPanelContent")
        if (data.block) {
            compare(content.width, 28)
            var block = part(tab, "selectionPanelColorBlock")
            compare([block.width, block.height, block.radius], [data.size, data.size, data.size])
        } else {
            compare(content.width, part(tab, "selectionPanelTitle").width, "a title alone takes no gap")
        }
        clickCentre(tab)
        clickCentre(tab)
        compare(spy.count, 2, "every click, selected or not")
        compare(tab.isSelected, data.selected, "the tab does not select itself")
    }

    function test_aTabSwitchedBackToTextShowsTheBarByItsSelection() {
        var tab = createRendered(tabComponent, { text: "Tab", displayAsColorBlock: true, isSelected: true })
        tab.displayAsColorBlock = false
        compare([part(tab, "selectionPanelTitle").visible, part(tab, "selectionPanelBottomLine").visible,
                 part(tab, "selectionPanelColorBlock").visible], [true, true, false])
        tab.isSelected = false
        compare(part(tab, "selectionPanelBottomLine").visible, false)
    }

    function test_theSelectedBlockIsTheFullTabOnTouchPlatforms() {
        qmlTestHarness.usePlatform("android")
        var tab = createRendered(tabComponent, { width: 28, height: 28, displayAsColorBlock: true, isSelected: true })
        compare(part(tab, "selectionPanelColorBlock").height, 28)
    }

    // ---------------------------------------------------------- priority

    function test_priorityClicks_data() {
        return [
            { tag: "another value", editable: true, value: 2, click: 6, emitted: [6] },
            { tag: "the selected value again", editable: true, value: 4, click: 4, emitted: [4] },
            { tag: "read-only", editable: false, value: 2, click: 6, emitted: [] }
        ]
    }

    function test_priorityClicks(data) {
        var input = createRendered(priorityComponent, { isEditable: data.editable, itemPriority: data.value })
        var spy = spyOn(input, "triggered")
        clickCentre(part(input, "priorityButton" + data.click))
        compare(reported(spy), data.emitted)
        compare(input.itemPriority, data.value, "the host stores the value")
    }

    function test_priorityButtonsShowTheValue_data() {
        return [
            { tag: "0", value: 0, selected: [0] },
            { tag: "8", value: 8, selected: [8] },
            { tag: "out of range", value: 9, selected: [] },
            { tag: "negative", value: -1, selected: [] }
        ]
    }

    function test_priorityButtonsShowTheValue(data) {
        var input = createRendered(priorityComponent, { itemPriority: data.value, darkBackgroundStyle: true })
        var selected = []
        for (var i = 0; i < 9; ++i) {
            var button = part(input, "priorityButton" + i)
            compare([button.priority, button.width, button.darkBackgroundStyle], [i, 32, true])
            if (button.selected)
                selected.push(i)
        }
        compare(selected, data.selected)
    }

    // ------------------------------------------------------------ colour

    function test_colourChanges_data() {
        return [
            { tag: "a click selects and reports", editable: true, start: 2, click: 5, end: 5, emitted: [5] },
            { tag: "the selected block reports nothing", editable: true, start: 5, click: 5, end: 5, emitted: [] },
            { tag: "read-only", editable: false, start: 2, click: 5, end: 2, emitted: [] }
        ]
    }

    function test_colourChanges(data) {
        var input = createRendered(colorComponent, { isEditable: data.editable, itemColor: data.start })
        var spy = spyOn(input, "triggered")
        clickCentre(part(input, "colorBlock" + data.click))
        compare(input.itemColor, data.end)
        compare(reported(spy), data.emitted)
    }

    function test_anOutsideChangeOfTheColourIsReportedToo() {
        var input = createRendered(colorComponent, { itemColor: 1 })
        var spy = spyOn(input, "triggered")
        input.itemColor = 7
        input.itemColor = 7
        compare(reported(spy), [7], "once per change")
    }

    function test_theBlocksShowTheColoursAndTheSelection() {
        var input = createRendered(colorComponent, { itemColor: 3 })
        var colours = ["#f0eff5", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff",
                       "#999999", "#444444"]
        for (var i = 0; i < 10; ++i) {
            var block = part(input, "colorBlock" + i)
            compareColor(block.colorBlockColor, colours[i], "block " + i)
            compareColor(block.colorBlockBorder, i === 0 ? "#c8c7cc" : "transparent", "border " + i)
            compare([block.width, part(block, "selectionPanelColorBlock").height], [28, i === 3 ? 22 : 11])
        }
        input.itemColor = 10
        for (var j = 0; j < 10; ++j)
            compare(part(input, "colorBlock" + j).isSelected, false, "a code outside 0 to 9 selects none")
    }

    // ------------------------------------------------------- note editor

    function test_anItemCommentIsReportedUnlessLoading_data() {
        return [
            { tag: "a host's write", loading: false, reports: 1 },
            { tag: "a load", loading: true, reports: 0 }
        ]
    }

    function test_anItemCommentIsReportedUnlessLoading(data) {
        var editor = createRendered(editorComponent)
        var spy = spyOn(editor, "updated")
        qmlTestHarness.traceDocuments(true)
        editor._isLoading = data.loading
        editor.itemComment = "<p>first <b>note</b></p>"
        verify(editor.text.indexOf("note</span>") > 0 || editor.text.indexOf("note</b>") > 0, editor.text)
        compare(spy.count, data.reports)
        compare(editor.isModified, data.reports > 0)
        if (data.reports)
            compare(spy.signalArguments[0][0], editor.text, "the whole HTML")
        verify(qmlTestHarness.traceLines().indexOf("QML onItemCommentChanged: <p>first <b>note</b></p>") >= 0)
    }

    function test_oneTypedCharacterIsOneReportWithTheWholeNote_data() {
        return [
            { tag: "editor", component: editorComponent },
            { tag: "input", component: inputComponent }
        ]
    }

    function test_oneTypedCharacterIsOneReportWithTheWholeNote(data) {
        var field = createRendered(data.component)
        field.text = "<p>Buy</p>"
        var spy = spyOn(field, "updated")
        field.activateFocus()
        keyClick(Qt.Key_End, Qt.ControlModifier)
        keyClick(Qt.Key_S)
        compare(spy.count, 1)
        verify(spy.signalArguments[0][0].indexOf("<html>") >= 0, "rich text")
        verify(spy.signalArguments[0][0].indexOf("Buys") > 0, spy.signalArguments[0][0])
        compare(field.isModified, true)
    }

    function test_withoutToolbarTheEditorShowsNoRibbon() {
        var editor = createRendered(editorComponent)
        compare(shows(editor, "ribbonBarForNotes"), true)
        editor.showToolbar = false
        compare(shows(editor, "ribbonBarForNotes"), false)
        var input = createRendered(inputComponent, { ribbonBarVisible: false })
        compare(shows(input, "ribbonBarForNotes"), false)
    }

    Component {
        id: scrollingHost
        Flickable {
            width: 300
            height: 200
            contentHeight: 1000
            property alias editor: hostedEditor
            AIActionDetailsCommentEditor {
                id: hostedEditor
                width: 300
                height: 150
            }
        }
    }

    function test_theWheelOverTheNoteScrollsNothingBehindIt() {
        var host = createRendered(scrollingHost)
        mouseWheel(host.editor, 150, 75, 0, -120)
        wait(50)
        compare(host.contentY, 0)
        mouseWheel(host, 150, 180, 0, -120)
        tryVerify(function() { return host.contentY > 0 }, 1000, "beside the note the view scrolls")
    }

    function test_theInputsFocusRequestIsOnePerCall() {
        var input = createRendered(inputComponent)
        var spy = spyOn(input, "focusRequested")
        input.activateFocus()
        compare(spy.count, 1)
        verify(part(input, "textArea").activeFocus)
    }
}
