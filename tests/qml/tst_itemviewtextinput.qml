import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

DocumentTestCase {
    id: testCase
    name: "ItemViewTextInput"

    Component {
        id: fieldComponent
        ItemViewTextInput { width: 200; height: 40; pixelScaleFactor: 1; text: "Water the plants" }
    }

    // A field over something that counts the presses reaching it.
    Component {
        id: underneathComponent
        MouseArea {
            property int presses: 0
            property alias field: field
            property alias autoActivateOnClick: field.autoActivateOnClick
            width: 200
            height: 40
            onPressed: presses++
            ItemViewTextInput { id: field; anchors.fill: parent; pixelScaleFactor: 1; text: "Water the plants" }
        }
    }

    SignalSpy { id: returnSpy; signalName: "returnPressed" }
    SignalSpy { id: tabSpy; signalName: "tabPressed" }
    SignalSpy { id: backtabSpy; signalName: "backtabPressed" }
    SignalSpy { id: escapeSpy; signalName: "escapePressed" }
    SignalSpy { id: focusLostSpy; signalName: "focusLost" }
    SignalSpy { id: focusReceivedSpy; signalName: "focusReceived" }
    SignalSpy { id: textSpy; signalName: "inputTextChanged" }

    function watched(properties) {
        var field = createItem(fieldComponent, properties)
        var spies = [returnSpy, tabSpy, backtabSpy, escapeSpy, focusLostSpy, focusReceivedSpy, textSpy]
        spies.forEach(function(spy) {
            spy.target = field
            spy.clear()
        })
        return field
    }

    function label(field) {
        return part(field, "textPreview")
    }

    function frame(field) {
        return part(field, "textFieldBorderRect")
    }

    function test_activationOpensTheInputAndDeactivationTheLabel_data() {
        return [
            { tag: "without an argument", args: [], cursor: false },
            { tag: "with a visible cursor", args: [true], cursor: true }
        ]
    }

    function test_activationOpensTheInputAndDeactivationTheLabel(data) {
        var field = watched({})
        verify(label(field).visible)
        compareColor(label(field).color, "gray")
        compareColor(frame(field).color, "transparent")
        compareColor(frame(field).border.color, "transparent")
        verify(!field.isEditing)

        field.activateControl.apply(field, data.args)
        verify(field.isEditing)
        verify(!label(field).visible)
        verify(field.textField.visible && field.textField.activeFocus)
        compare(field.textField.cursorVisible, data.cursor)
        compare(field.selectedText(), "Water the plants")
        compareColor(frame(field).color, "white")
        compareColor(frame(field).border.color, "#4d9adf")
        compareColor(field.textField.color, "black")

        field.deactivateControl()
        verify(!field.isEditing)
        verify(label(field).visible && !field.textField.visible)
        compareColor(frame(field).color, "transparent")
        compareColor(field.textField.color, "lightgray")
        // Both the focus and the active focus went.
        compare(focusLostSpy.count, 2)
    }

    function test_aFieldThatIsNotEditableStaysClosed() {
        var field = watched({ editable: false })
        field.setFocus()
        compare(focusReceivedSpy.count, 1)
        verify(!field.isActive)
        verify(label(field).visible)
    }

    function test_keysAreTakenBeforeTheInput_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, spy: "return" },
            { tag: "keypad Enter on windows", key: Qt.Key_Enter, spy: "" },
            { tag: "keypad Enter on winrt", os: "winrt", key: Qt.Key_Enter, spy: "return" },
            { tag: "Tab", key: Qt.Key_Tab, spy: "tab" },
            { tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, spy: "backtab" },
            { tag: "Escape", key: Qt.Key_Escape, spy: "escape" },
            { tag: "Up", key: Qt.Key_Up, spy: "", handler: ["keysUpPressed"] },
            { tag: "Down is the input's", key: Qt.Key_Down, spy: "" }
        ]
    }

    function test_keysAreTakenBeforeTheInput(data) {
        if (data.os)
            qmlTestHarness.usePlatform(data.os)
        var field = watched({})
        field.activateControl(true)
        field.textField.cursorPosition = 5
        QtHandler.clear()
        keyClick(data.key, data.modifiers || Qt.NoModifier)
        var counts = { "return": returnSpy.count, tab: tabSpy.count, backtab: backtabSpy.count,
                       escape: escapeSpy.count }
        for (var name in counts)
            compare(counts[name], name === data.spy ? 1 : 0, name)
        compare(QtHandler.callNames(), data.handler || [])
        compare(field.textField.cursorPosition, 5, "the cursor moved")
        compare(field.text, "Water the plants")
        verify(field.isActive)
    }

    function test_typingChangesTheTextAndCanBeUndone() {
        var field = watched({})
        field.activateControl(true)
        keyClick(Qt.Key_End)
        keyClick("s")
        compare(field.text, "Water the plantss")
        compare(textSpy.count, 1)
        verify(field.isUndoAvailable())
        field.undo()
        compare(field.text, "Water the plants")
        verify(field.isRedoAvailable())
        field.redo()
        compare(field.text, "Water the plantss")
    }

    function test_activeColoursAreTakenAtActivation() {
        var field = watched({})
        field.deactivatedColor = "#eeeeee"
        compareColor(frame(field).color, "#eeeeee", "the inactive frame follows its colour until the first change")
        field.activateControl()
        field.activatedColor = "yellow"
        field.activatedBorderColor = "red"
        compareColor(frame(field).color, "white")
        compareColor(frame(field).border.color, "#4d9adf")
        field.deactivateControl()
        field.deactivatedColor = "transparent"
        compareColor(frame(field).color, "#eeeeee", "an inactive frame keeps the colour it was given")
        field.activateControl()
        compareColor(frame(field).color, "yellow")
        compareColor(frame(field).border.color, "red")
    }

    function test_echoModeChoosesTheLabel_data() {
        return [
            { tag: "Normal", mode: TextInput.Normal, shown: "abcde" },
            { tag: "Password", mode: TextInput.Password, shown: "\u2022\u2022\u2022\u2022\u2022" },
            { tag: "NoEcho", mode: TextInput.NoEcho, shown: "" }
        ]
    }

    function test_echoModeChoosesTheLabel(data) {
        var field = watched({ echoMode: data.mode, text: "abcde" })
        compare(label(field).text, data.shown)
    }

    function test_pasteAndDelete_data() {
        return [
            { tag: "paste over a selection", from: 1, to: 4, paste: "XYZ", text: "aXYZe", cursor: 4 },
            { tag: "paste at the cursor", from: 0, to: 0, paste: "XYZ", text: "XYZabcde", cursor: 3 },
            { tag: "delete a selection", from: 1, to: 4, text: "ae", cursor: 1 },
            { tag: "delete without a selection", from: 2, to: 2, text: "abcde", cursor: 2 }
        ]
    }

    function test_pasteAndDelete(data) {
        var field = watched({ text: "abcde" })
        field.activateControl()
        field.textField.select(data.from, data.to)
        if (data.paste !== undefined)
            field.pasteText(data.paste)
        else
            field.deleteSelectedText()
        compare(field.text, data.text)
        compare(field.textField.cursorPosition, data.cursor)
        verify(!field.hasSelectedText())
    }

    // A name editor stops at the most characters a name holds, typed or
    // pasted; a name stored longer before keeps its length; other fields
    // take the input's own default.
    function test_aNameEditorStopsAtTheNameLimit_data() {
        var a = function(count) { return new Array(count + 1).join("a") }
        return [
            { tag: "another field, typed", holdsName: false, text: a(254), typed: "bcd", limit: 32767,
              expect: a(254) + "bcd" },
            { tag: "a name, typed", holdsName: true, text: a(254), typed: "bcd", limit: 255, expect: a(254) + "b" },
            { tag: "a name, pasted", holdsName: true, text: "Feed", pasted: a(10000), limit: 255,
              expect: "Feed" + a(251) },
            { tag: "a name stored longer, typed", holdsName: true, text: a(300), typed: "b", limit: 300,
              expect: a(300) }
        ]
    }

    function test_aNameEditorStopsAtTheNameLimit(data) {
        var field = watched({ text: data.text, holdsName: data.holdsName })
        field.activateControl(true)
        keyClick(Qt.Key_End)
        if (data.pasted)
            field.pasteText(data.pasted)
        for (var i = 0; data.typed && i < data.typed.length; ++i)
            keyClick(data.typed[i])
        compare([field.textField.maximumLength, field.text.length, field.text],
                [data.limit, data.expect.length, data.expect])
    }

    // The note shows only while a name editor is open at its limit, and the
    // input ends before it; an edit that shortens the name hides it again.
    function test_aNameEditorAtItsLimitSaysWhy_data() {
        var a = function(count) { return new Array(count + 1).join("a") }
        return [
            { tag: "a name, typed to the limit", holdsName: true, text: a(254), typed: "bc", shown: true },
            { tag: "a name, pasted past it", holdsName: true, text: "Feed", pasted: a(10000), shown: true },
            { tag: "a name stored longer", holdsName: true, text: a(300), typed: "b", shown: true },
            { tag: "a name under the limit", holdsName: true, text: a(100), typed: "b", shown: false },
            { tag: "another field past 255", holdsName: false, text: a(254), typed: "bcd", shown: false }
        ]
    }

    function test_aNameEditorAtItsLimitSaysWhy(data) {
        var field = watched({ text: data.text, holdsName: data.holdsName, width: 400 })
        field.activateControl(true)
        keyClick(Qt.Key_End)
        if (data.pasted)
            field.pasteText(data.pasted)
        for (var i = 0; data.typed && i < data.typed.length; ++i)
            keyClick(data.typed[i])
        var hint = findChild(frame(field), "nameLimitHint")
        compare(hint !== null && hint.visible, data.shown)
        if (!data.shown)
            return
        compare(hint.text, "Names are limited to 255 characters.")
        compareColor(hint.color, field.textColor)
        compare(hint.font.family, field.font.family)
        verify(hint.x + hint.width <= frame(field).width, "inside the frame")
        verify(field.textField.x + field.textField.width <= hint.x, "the input ends before the note")
        keyClick(Qt.Key_Backspace)
        verify(!hint.visible, "hidden once there is room again")
        keyClick("z")
        verify(hint.visible)
        field.deactivateControl()
        verify(!hint.visible, "hidden with the input")
    }

    // A field never opened takes a paste too and shows it in its label.
    function test_aChangeWhileInactiveShowsInTheLabel() {
        var field = watched({ text: "abcde" })
        verify(!field.hasSelectedText())
        verify(field.textField === null, "the input was made before it was needed")
        field.pasteText("!")
        compare(field.text, "abcde!")
        compare(label(field).text, "abcde!")
        compare(textSpy.count, 1)
        verify(!field.isActive)
    }

    function test_fillPad_data() {
        return [
            { tag: "three dots", pad: "\u2022", count: 3, result: "\u2022\u2022\u2022" },
            { tag: "two characters to three", pad: "ab", count: 3, result: "abab" },
            { tag: "none", pad: "\u2022", count: 0, result: "" },
            { tag: "an empty pad", pad: "", count: 3, result: "" }
        ]
    }

    function test_fillPad(data) {
        compare(watched({}).fillPad(data.pad, data.count), data.result)
    }

    function test_geometryByScaleAndGrowth_data() {
        return [
            { tag: "scale 1", scale: 1, adjusted: false, inset: 3, border: 1, rightInset: 2 },
            { tag: "scale 2", scale: 2, adjusted: false, inset: 5, border: 2, rightInset: 4 },
            { tag: "growing with its text", scale: 1, adjusted: true, inset: 3, border: 1, rightInset: 2 }
        ]
    }

    function test_geometryByScaleAndGrowth(data) {
        var longTitle = "A long title that cannot fit on one line of this narrow field at all"
        var field = watched({ pixelScaleFactor: data.scale, heightAdjustedByFontSize: data.adjusted, text: longTitle })
        compare(field.effectiveLeftInset, data.inset)
        compare(frame(field).border.width, data.border)
        compare(label(field).x, data.inset)
        compare(frame(field).width - label(field).x - label(field).width, data.rightInset)
        if (data.adjusted) {
            verify(label(field).lineCount > 1)
            compare(label(field).truncated, false)
            compare(field.effectiveHeight, field.textField.height + 8)
        } else {
            compare(label(field).lineCount, 1)
            verify(label(field).truncated)
            compare(field.effectiveHeight, field.height - 6 * data.scale)
        }
    }

    function test_aPressOnTheLabelOpensOnlyWhenAsked_data() {
        return [
            { tag: "asked", auto: true, opened: true, reached: 0 },
            { tag: "not asked", auto: false, opened: false, reached: 1 }
        ]
    }

    function test_aPressOnTheLabelOpensOnlyWhenAsked(data) {
        var underneath = createRendered(underneathComponent, { autoActivateOnClick: data.auto })
        mousePress(underneath, 20, 20, Qt.LeftButton)
        mouseRelease(underneath, 20, 20, Qt.LeftButton)
        compare(underneath.field.isActive, data.opened)
        compare(underneath.presses, data.reached)
    }
}
