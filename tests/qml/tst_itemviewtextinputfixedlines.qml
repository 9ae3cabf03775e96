import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

DocumentTestCase {
    id: testCase
    name: "ItemViewTextInputFixedLines"

    readonly property string longTitle: "A long title that needs far more than two lines of this narrow editor to be shown in full"

    Component {
        id: editorComponent
        ItemViewTextInputFixedLines { width: 160; height: 40; pixelScaleFactor: 1; text: "abcde"; font.pixelSize: 12 }
    }

    // An editor set up as a card sets it up, over something that counts the
    // presses reaching it.
    Component {
        id: cardComponent
        MouseArea {
            property int presses: 0
            property alias editor: editor
            width: 160
            height: 60
            onPressed: presses++
            ItemViewTextInputFixedLines {
                id: editor
                anchors.left: parent.left
                anchors.right: parent.right
                height: effectiveHeight
                pixelScaleFactor: 1
                previewMaximumLineCount: 2
                previewWrapMode: Text.WordWrap
                previewElide: Text.ElideRight
                font.pixelSize: 12
                text: "Water the plants"
            }
        }
    }

    SignalSpy { id: returnSpy; signalName: "returnPressed" }
    SignalSpy { id: tabSpy; signalName: "tabPressed" }
    SignalSpy { id: backtabSpy; signalName: "backtabPressed" }
    SignalSpy { id: escapeSpy; signalName: "escapePressed" }
    SignalSpy { id: focusLostSpy; signalName: "focusLost" }
    SignalSpy { id: focusReceivedSpy; signalName: "focusReceived" }

    function watched(properties) {
        var editor = createItem(editorComponent, properties)
        ;[returnSpy, tabSpy, backtabSpy, escapeSpy, focusLostSpy, focusReceivedSpy].forEach(function(spy) {
            spy.target = editor
            spy.clear()
        })
        return editor
    }

    function preview(editor) {
        return part(editor, "textPreview")
    }

    function frame(editor) {
        return part(editor, "textFieldBorderRect")
    }

    function test_theDefaultsShowOneElidedLine_data() {
        return [
            { tag: "scale 1", scale: 1, lines: 1, frame: 34 },
            { tag: "scale 1.5 cuts the line count", scale: 1.5, lines: 1, frame: 31 },
            { tag: "scale 2", scale: 2, lines: 2, frame: 12 * 2 + 8 + 16 }
        ]
    }

    function test_theDefaultsShowOneElidedLine(data) {
        var editor = watched({ pixelScaleFactor: data.scale, text: longTitle })
        compare(editor.previewMaximumLineCount, data.lines)
        compare(preview(editor).wrapMode, Text.NoWrap)
        compare(preview(editor).elide, Text.ElideRight)
        compare(preview(editor).lineCount, 1)
        verify(preview(editor).truncated)
        compare(editor.effectiveHeight, data.frame)
    }

    function test_aCardTitleTakesTwoLinesAndAnInputOfTheirRoom_data() {
        return [
            { tag: "scale 1", scale: 1, pixels: 12 },
            { tag: "scale 2", scale: 2, pixels: 24 }
        ]
    }

    function test_aCardTitleTakesTwoLinesAndAnInputOfTheirRoom(data) {
        var card = createRendered(cardComponent, {})
        var editor = card.editor
        editor.pixelScaleFactor = data.scale
        editor.font.pixelSize = data.pixels
        editor.text = longTitle
        var s = data.scale
        compare(preview(editor).lineCount, 2)
        verify(preview(editor).truncated)
        compare(editor.effectiveHeight, 2 * data.pixels + 4 * s + 8 * s, "the frame was sized before the input existed")
        compare(preview(editor).y, 0)

        editor.activateControl(true)
        var input = editor.textField
        compare(input.height, 2 * data.pixels + 4 * s)
        compare(input.wrapMode, TextInput.WordWrap)
        compare(input.y, 0)
        compare(origin(editor, input).x, origin(editor, preview(editor)).x, "the input stands where the preview stood")
        compare(editor.effectiveHeight, input.height + 8 * s)
        compare(input.Accessible.name, "ItemViewTreeTextInput")
    }

    function test_editingOpensTheInputFullySelectedAndEndsWithTwoFocusLosses() {
        var editor = watched({})
        editor.setFocus()
        compare(focusReceivedSpy.count, 2, "setFocus announces itself, then the input gains the active focus")
        verify(editor.isEditing)
        verify(!preview(editor).visible)
        verify(editor.textField.cursorVisible)
        compare(editor.selectedText(), "abcde")
        compareColor(frame(editor).color, "white")
        compareColor(frame(editor).border.color, "#4d9adf")

        editor.deactivateEdit()
        verify(!editor.isEditing && preview(editor).visible)
        compareColor(frame(editor).color, "transparent")
        compareColor(editor.textField.color, "lightgray")
        compare(focusLostSpy.count, 2)
    }

    function test_anEditorThatMayNotBeEditedStaysAtRest() {
        var editor = watched({ editable: false })
        editor.activateControl(true)
        verify(!editor.isActive)
        verify(preview(editor).visible)
        compareColor(frame(editor).color, "transparent")
    }

    function test_keysAreTakenBeforeTheInput_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, spy: "return" },
            { tag: "keypad Enter on windows", key: Qt.Key_Enter, spy: "" },
            { tag: "keypad Enter on winrt", os: "winrt", key: Qt.Key_Enter, spy: "return" },
            { tag: "Tab", key: Qt.Key_Tab, spy: "tab" },
            { tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, spy: "backtab" },
            { tag: "Escape", key: Qt.Key_Escape, spy: "escape" },
            { tag: "Up goes to the scene controller", key: Qt.Key_Up, spy: "", handler: ["keysUpPressed"] },
            { tag: "Down is left to the input", key: Qt.Key_Down, spy: "", inputs: true }
        ]
    }

    function test_keysAreTakenBeforeTheInput(data) {
        if (data.os)
            qmlTestHarness.usePlatform(data.os)
        // Two lines, as on a card.
        var title = "Water the plants on the balcony every morning"
        var editor = watched({ previewMaximumLineCount: 2, text: title })
        editor.activateControl(true)
        verify(editor.textField.contentHeight > 24, "the title takes one line")
        editor.textField.cursorPosition = 2
        QtHandler.clear()
        keyClick(data.key, data.modifiers || Qt.NoModifier)
        var counts = { "return": returnSpy.count, tab: tabSpy.count, backtab: backtabSpy.count,
                       escape: escapeSpy.count }
        for (var name in counts)
            compare(counts[name], name === data.spy ? 1 : 0, name)
        compare(QtHandler.callNames(), data.handler || [])
        if (!data.inputs)
            compare(editor.textField.cursorPosition, 2, "the cursor moved")
        compare(editor.text, title)
        verify(editor.isActive && editor.textField.activeFocus, "the focus moved on")
    }

    function test_pasteAndDelete_data() {
        return [
            { tag: "paste over a selection", from: 1, to: 4, paste: "XYZ", text: "aXYZe", cursor: 4 },
            { tag: "paste at the cursor", from: 2, to: 2, paste: "XYZ", text: "abXYZcde", cursor: 5 },
            { tag: "delete a selection", from: 1, to: 4, text: "ae", cursor: 1 },
            { tag: "delete without a selection", from: 2, to: 2, text: "abcde", cursor: 2 }
        ]
    }

    function test_pasteAndDelete(data) {
        var editor = watched({})
        editor.activateControl()
        editor.textField.select(data.from, data.to)
        if (data.paste !== undefined)
            editor.pasteText(data.paste)
        else
            editor.deleteSelectedText()
        compare(editor.text, data.text)
        compare(editor.textField.cursorPosition, data.cursor)
        verify(!editor.hasSelectedText())
    }

    function test_fillPadAndEchoModes_data() {
        return [
            { tag: "three dots", pad: "\u2022", count: 3, result: "\u2022\u2022\u2022" },
            { tag: "a count of 0", pad: "\u2022", count: 0, result: "" },
            { tag: "a negative count", pad: "x", count: -2, result: "" },
            { tag: "password preview", mode: TextInput.Password, result: "\u2022\u2022\u2022\u2022\u2022" },
            { tag: "no-echo preview", mode: TextInput.NoEcho, result: "" },
            { tag: "echo-on-edit preview", mode: TextInput.PasswordEchoOnEdit, result: "" },
            { tag: "normal preview", mode: TextInput.Normal, result: "abcde" }
        ]
    }

    function test_fillPadAndEchoModes(data) {
        if (data.mode === undefined) {
            compare(watched({}).fillPad(data.pad, data.count), data.result)
            return
        }
        var editor = watched({ echoMode: data.mode })
        compare(preview(editor).text, data.result)
    }

    // A synced title is shown as it stands, never as markup.
    function test_thePreviewShowsMarkupAsText() {
        var editor = watched({ text: "<b>bold</b><img src='x.png'>" })
        compare(preview(editor).textFormat, Text.PlainText)
    }

    function test_aPressOnTheCardsPreviewReachesTheCard() {
        var card = createRendered(cardComponent, {})
        mousePress(card, 20, 10, Qt.LeftButton)
        mouseRelease(card, 20, 10, Qt.LeftButton)
        compare(card.presses, 1)
        verify(!card.editor.isActive)
    }
}
