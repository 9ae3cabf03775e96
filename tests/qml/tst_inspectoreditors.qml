import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The inspector's stand-alone editors, which hosts place themselves: the
// context picker button, the line input in its five modes, the note-paper
// list input with its scroll bar, and the toolbar button.
DocumentTestCase {
    id: testCase
    name: "InspectorEditors"
    width: 400
    height: 300

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
    }

    // No controller shows this picker: the host stands in as QtHandler.
    QtObject {
        id: recordingHost
        property var requests: []
        function displayContextPickerAt(contextType, x, y, attachedToPopover) {
            requests.push([contextType, x, y, attachedToPopover])
        }
    }

    QtObject {
        id: recordingToolTip
        property string text: ""
        property var moves: []
        property int exits: 0
        function mouseMovedXY(x, y) { moves.push([x, y]) }
        function mouseExited() { exits += 1 }
    }

    Component {
        id: contextPickerComponent
        Item {
            property alias picker: picker_
            width: 200
            height: 100
            AIInspectorContextPicker { id: picker_; x: 30; y: 40 }
        }
    }

    // ---------------------------------------------------- context picker

    function createPicker(properties) {
        var host = createRendered(contextPickerComponent)
        for (var key in properties || {})
            host.picker[key] = properties[key]
        recordingHost.requests = []
        qmlTestHarness.setContextProperty("QtHandler", recordingHost)
        return host.picker
    }

    function test_eachPressRequestsThePickerAtTheButtonPlusItsOffsets() {
        var picker = createPicker({ contextType: "A", displayOffsetX: 100, displayOffsetY: 7, attachedToPopover: true })
        var order = []
        picker.pickerRequested.connect(function() { order.push("signal:" + recordingHost.requests.length) })
        mousePress(picker, 5, 5)
        compare(order, ["signal:0"], "the signal goes out before the controller is asked")
        compare(recordingHost.requests, [["A", 130, 47, true]])
        mouseRelease(picker, 5, 5)
        compare(recordingHost.requests.length, 1, "the request goes out on the press")
        mouseClick(picker)
        compare(order.length, 2)
        compare(recordingHost.requests.length, 2)
    }

    function test_theLabelAndTooltipByType_data() {
        var context = "<b>Context</b><br/>Assign one or more contexts (people, locations, events)."
        return [
            { tag: "contexts", type: "", label: "@", tip: context },
            { tag: "R", type: "R", label: "R", tip: "<b>RACI: Responsible</b><br/>Set the responsible for this task." },
            { tag: "A", type: "A", label: "A", tip: "<b>RACI: Accountable</b><br/>Set the accountable for this task." },
            { tag: "C", type: "C", label: "C", tip: "<b>RACI: Consulted</b><br/>Set the consulted for this task." },
            { tag: "I", type: "I", label: "I", tip: "<b>RACI: Informed</b><br/>Set the informed for this task." },
            { tag: "another", type: "X", label: "X", tip: context }
        ]
    }

    function test_theLabelAndTooltipByType(data) {
        recordingToolTip.text = ""
        recordingToolTip.moves = []
        recordingToolTip.exits = 0
        var picker = createPicker({ contextType: data.type, toolTip: recordingToolTip, displayOffsetX: 1000 })
        var label = part(picker, "contextPickerText")
        compare(label.text, data.label)
        compareColor(label.color, "white")
        compare([picker.width, picker.height, label.font.pixelSize], [24, 24, 16])
        // A first move may only settle the pointer.
        mouseMove(picker, 3, 5)
        mouseMove(picker, 4, 6)
        compare(recordingToolTip.text, data.tip)
        verify(recordingToolTip.moves.length > 0)
        compare(recordingToolTip.moves[recordingToolTip.moves.length - 1], [1034, 46])
        mouseMove(testCase, 390, 290)
        compare(recordingToolTip.exits, 1)
    }

    function test_hoveringWithoutATooltipShowsNothingAndWarnsNothing() {
        var picker = createPicker()
        mouseMove(picker, 3, 5)
        mouseMove(picker, 4, 6)
        mouseMove(picker, 8, 9)
        mouseMove(testCase, 390, 290)
        compare(qmlTestHarness.takeWarnings(), [])
        mouseClick(picker)
        compare(recordingHost.requests.length, 1, "presses still ask the host")
    }

    function test_theFontFollowsItsAliases() {
        var picker = createPicker({ fontSize: 20, fontFamily: "Liberation Sans", fontBold: true })
        var label = part(picker, "contextPickerText")
        compare([label.font.pixelSize, label.font.family, label.font.bold], [20, "Liberation Sans", true])
    }

    // -------------------------------------------------------- line input

    Component {
        id: lineInputComponent
        Item {
            width: 400
            height: 60
            property alias input: input_
            AIActionDetailsLineInput { id: input_ }
            TextInput { objectName: "otherField"; y: 50; width: 100; height: 10 }
        }
    }

    function createLineInput(properties) {
        var values = {}
        for (var key in properties || {})
            values[key] = properties[key]
        var host = createRendered(lineInputComponent)
        for (key in values)
            host.input[key] = values[key]
        return host.input
    }

    Component {
        id: lineInputWithType
        AIActionDetailsLineInput {}
    }

    function test_theModes_data() {
        return [
            { tag: "text", type: 0, shown: "itemTextInput" },
            { tag: "date", type: 1, shown: "itemDateInput", placeholder: "Click to select date",
              icon: "qrc:/Elements/png/PickerTabClock14px", signal: "displayDatePickerAt", field: "review_dt" },
            { tag: "contexts", type: 2, shown: "itemContextInput", placeholder: "Click to select context",
              plainIcon: "qrc:/Elements/png/PreviewIconContext12px.png", signal: "displayContextPickerAt", field: "" },
            { tag: "role", type: 2, role: "C", shown: "itemContextInput", placeholder: "Click to select context",
              icon: "qrc:/Elements/png/PreviewIconRACI_C_12px", signal: "displayContextPickerAt", field: "C" },
            { tag: "protection", type: 3, shown: "itemSecurityLevelInput", placeholder: "Click to select security level",
              icon: "qrc:/Elements/png/PickerTabSecurity14px", signal: "displaySecurityLevelPickerAt",
              field: "protectionlevel" },
            { tag: "repeat", type: 4, shown: "itemRepeatInput", placeholder: "Click to select repetition",
              icon: "qrc:/Elements/png/PickerTabRepeat14px", signal: "displayRepeatPickerAt", field: "repeat" },
            { tag: "outside the modes", type: 7, shown: "" }
        ]
    }

    function test_theModes(data) {
        var inputs = ["itemTextInput", "itemDateInput", "itemContextInput", "itemSecurityLevelInput", "itemRepeatInput"]
        ;[1, 2].forEach(function(scale) {
            var row = createTemporaryObject(lineInputWithType, testCase,
                                            { lineInputType: data.type, contextInputType: data.role || "",
                                              pixelScaleFactor: scale, itemPlaceholder: "Title" })
            waitForRendering(row)
            compare(inputs.filter(function(name) { return part(row, name).visible }),
                    data.shown === "" ? [] : [data.shown], "scale " + scale)
            row.lineInputType = (data.type + 1) % 5
            compare(part(row, inputs[0]).visible, data.type === 0, "a later type changes nothing")
            if (!data.signal)
                return
            var tag = scale === 2 ? "@2x" : ""
            var icon = part(row, data.shown + "PickerIcon")
            compare(icon.source, data.icon ? data.icon + tag + ".png" : data.plainIcon)
            compare(part(row, data.shown + "Placeholder").text, data.placeholder)
            verify(part(row, data.shown + "Placeholder").visible)
            verify(!part(row, data.shown + "Text").visible)
            var spy = spyOn(row, data.signal)
            mouseClick(part(row, data.shown), 10, 10)
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), [data.field, icon.x, icon.y])
            verify(icon.x > 0)
            verify(part(row, data.shown + "Text").focus, "the value takes the focus")
            row.itemText = "Tomorrow"
            verify(part(row, data.shown + "Text").visible)
            verify(!part(row, data.shown + "Placeholder").visible)
        })
    }

    function test_theContextIconFollowsTheRole() {
        var row = createTemporaryObject(lineInputWithType, testCase, { lineInputType: 2, pixelScaleFactor: 2 })
        var icon = part(row, "itemContextInputPickerIcon")
        compare(icon.source, "qrc:/Elements/png/PreviewIconContext12px.png", "the plain mark has no tag")
        row.contextInputType = "R"
        compare(icon.source, "qrc:/Elements/png/PreviewIconRACI_R_12px@2x.png")
        var spy = spyOn(row, "displayContextPickerAt")
        mouseClick(part(row, "itemContextInput"), 5, 5)
        compare(spy.signalArguments[0][0], "R")
    }

    function test_returnEmitsOnlyAChangedTextAndFocusLossEmitsIt() {
        var row = createLineInput({ itemText: "Call" })
        var updates = spyOn(row, "textUpdated")
        var clicks = spyOn(row, "itemClicked")
        var field = part(row, "itemTextInput")
        mouseClick(field)
        compare(clicks.count, 1)
        verify(field.activeFocus)
        compare(field.selectedText, "Call", "the whole text is selected")
        compareColor(part(row, "inputRect").border.color, "lightsteelblue")
        row.isEditing = true
        keyClick(Qt.Key_Return)
        compare(updates.count, 0, "an unchanged text emits nothing")
        compare(row.isEditing, false)

        keyClick(Qt.Key_End)
        keyClick(Qt.Key_S)
        compare(updates.count, 1, "every change emits")
        compare(updates.signalArguments[0][0], "Calls")
        compare(row.isModified, true)
        row.isEditing = true
        part(row.parent, "otherField").forceActiveFocus()
        compare(updates.count, 2)
        compare(updates.signalArguments[1][0], "Calls")
        compare(row.isEditing, false)
        compareColor(part(row, "inputRect").border.color, "transparent")
    }

    function test_afterEscapeTheTextNoLongerFollowsItemText() {
        var row = createLineInput({ itemText: "Call" })
        var updates = spyOn(row, "textUpdated")
        row.itemText = "Call back"
        compare(row.text, "Call back")
        compare(updates.count, 1, "a new value from the host emits as typing does")
        var field = part(row, "itemTextInput")
        mouseClick(field)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Escape)
        compare(row.text, "Call back")
        verify(field.activeFocus, "the focus stays")
        row.itemText = "Other"
        compare(row.text, "Call back")
    }

    function test_theCaptionAndItsAbsence() {
        var row = createLineInput({ itemLabelText: "Title", pixelScaleFactor: 1.5, itemPlaceholder: "<b>hint</b>" })
        compare([row.height, row.itemLabelWidth, row.inputInset, row.labelFont.pixelSize, row.inputFont.pixelSize],
                [73.5, 180, 18, 18, 21])
        var label = part(row, "itemLabel")
        var input = part(row, "inputRect")
        compare(label.text, "Title")
        compare(input.x, 18 + 180 + 18)
        compare(part(row, "itemTextInputPlaceholder").textFormat, Text.PlainText)
        verify(part(row, "itemTextInputPlaceholder").visible)
        row.itemShowLabel = false
        verify(!label.visible)
        compare([input.x, input.width], [18, 400 - 36])
    }

    // -------------------------------------------------------- list input

    Component {
        id: listInputComponent
        Item {
            width: 300
            height: 140
            property alias input: input_
            // Its own focus scope: a slice press gives the text the focus
            // of the scope, a press on the text the window's active focus.
            FocusScope {
                anchors.fill: parent
                AIActionDetailsListInput { id: input_; anchors.fill: parent }
            }
            TextInput { objectName: "otherField"; y: 150; width: 10; height: 10 }
        }
    }

    function createListInput() {
        return createRendered(listInputComponent).input
    }

    function manyLines(count) {
        var lines = []
        for (var i = 0; i < count; ++i)
            lines.push("Line " + i)
        return lines.join("\n")
    }

    function test_theCursorStaysInViewOnBothSidesAndTheBarFollowsTheText() {
        var field = createListInput()
        var flick = part(field, "flickArea")
        var edit = part(field, "commentField")
        var bar = part(field, "scroller1")
        verify(!bar.visible)
        field.itemComment = manyLines(20)
        verify(bar.visible)
        compare(bar.width, 12)
        field.activateFocus()
        edit.cursorPosition = edit.length
        var cursor = edit.cursorRectangle
        compare(flick.contentY, cursor.y + cursor.height - flick.height)
        edit.cursorPosition = 0
        compare(flick.contentY, 0)
        edit.cursorPosition = edit.length
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(flick.contentY, edit.cursorRectangle.y + edit.cursorRectangle.height - flick.height + 2 * cursor.height,
                "a cursor still in view moves nothing")
        field.itemComment = "short"
        verify(!bar.visible)
    }

    function test_thePressAreas_data() {
        return [
            { tag: "top slice", area: "topSlicePressArea", active: false },
            { tag: "bottom slice", area: "bottomSlicePressArea", active: false },
            { tag: "the text", area: "textPressArea", active: true },
            { tag: "below the text", area: "emptyPressArea", active: true }
        ]
    }

    function test_thePressAreas(data) {
        var field = createListInput()
        var edit = part(field, "commentField")
        field.itemComment = "one"
        var clicks = spyOn(field, "itemClicked")
        part(field.parent.parent, "otherField").forceActiveFocus()
        mousePress(part(field, data.area), 2, 2)
        mouseRelease(part(field, data.area), 2, 2)
        compare(clicks.count, 1)
        verify(edit.focus)
        compare(edit.activeFocus, data.active)
        if (data.active) {
            verify(!part(field, "textPressArea").visible, "presses now reach the text")
            verify(!part(field, "emptyPressArea").visible)
        }
    }

    function test_itemCommentReplacesTheTextOnlyWhenItDiffers() {
        var field = createListInput()
        var updates = spyOn(field, "updated")
        field.itemComment = "<b>note</b>"
        compare(updates.count, 1)
        compare(updates.signalArguments[0][0], "<b>note</b>")
        compare(field.isModified, true)
        field.itemComment = "x"
        field.itemComment = "x"
        compare(updates.count, 2)
        field.itemPlaceholder = "Results"
        compare(part(field, "backgroundTitlePlaceholder").text, "Results")
        compare(part(field, "backgroundTitlePlaceholder").textFormat, Text.PlainText)
    }

    function test_aFieldThatIsNotEditableTakesNoTyping() {
        var field = createListInput()
        field.itemComment = "fixed"
        field.isEditable = false
        var clicks = spyOn(field, "itemClicked")
        mouseClick(part(field, "bottomSlicePressArea"))
        compare(clicks.count, 1)
        keyClick(Qt.Key_A)
        compare(field.text, "fixed")
        verify(!part(field, "commentField").enabled)
    }

    // ---------------------------------------------------- toolbar button

    Component {
        id: toolbarButtonComponent
        AIInspectorToolbarButton { width: 120; height: 22 }
    }

    function test_theGroupIsCentredWithItsGap_data() {
        var icon = "qrc:/Elements/png/PickerTabSubtasks14px.png"
        return [
            { tag: "icon only", icon: icon, text: "", textVisible: false, width: 14, titleX: 24 },
            { tag: "title only", icon: "", text: "Notes", textVisible: true, width: -1, titleX: 0 },
            { tag: "both", icon: icon, text: "Notes", textVisible: true, width: -10, titleX: 24 },
            { tag: "neither", icon: "", text: "", textVisible: false, width: 0, titleX: 0 }
        ]
    }

    function test_theGroupIsCentredWithItsGap(data) {
        var button = createRendered(toolbarButtonComponent, { icon: data.icon, text: data.text,
                                                               textVisible: data.textVisible })
        var content = part(button, "selectionPanelContent")
        var title = part(button, "selectionPanelTitle")
        var expected = data.width >= 0 ? data.width : (data.width === -1 ? title.width : 14 + 10 + title.width)
        compare(content.width, expected)
        compare(content.x, (120 - expected) / 2)
        compare(title.x, data.titleX)
    }

    function test_aPressEmitsOnce() {
        var button = createRendered(toolbarButtonComponent, { text: "Go" })
        var spy = spyOn(button, "triggered")
        mousePress(button)
        compare(spy.count, 1)
        mouseRelease(button)
        compare(spy.count, 1)
    }
}
