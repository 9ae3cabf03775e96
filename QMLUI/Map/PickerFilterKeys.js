.pragma library

// The key functions of the pickers' search field, for hosts that receive
// key presses elsewhere and drive the field through the picker.

function commitInput(inputMethod) {
    if (inputMethod.visible)
        inputMethod.commit()
}

function activateFocus(input) {
    input.focus = true
    input.forceActiveFocus()
    input.selectAll()
}

// A selection is not replaced: the text goes in at the cursor.
function keyPressed(input, text) {
    input.insert(input.cursorPosition, text)
}

function keyBackspacePressed(input) {
    if (input.selectedText.length > 0)
        input.remove(input.selectionStart, input.selectionEnd)
    else if (input.cursorPosition > 0)
        input.remove(input.cursorPosition - 1, input.cursorPosition)
}

function keyDeletePressed(input) {
    if (input.selectedText.length > 0)
        input.remove(input.selectionStart, input.selectionEnd)
    else if (input.cursorPosition < input.length)
        input.remove(input.cursorPosition, input.cursorPosition + 1)
}

function keyLeftPressed(input) {
    if (input.selectedText.length > 0) {
        var start = input.selectionStart
        input.deselect()
        input.cursorPosition = start
    } else if (input.cursorPosition > 0) {
        input.cursorPosition = input.cursorPosition - 1
    }
}

function keyRightPressed(input) {
    if (input.selectedText.length > 0) {
        var end = input.selectionEnd
        input.deselect()
        input.cursorPosition = end
    } else if (input.cursorPosition < input.length) {
        input.cursorPosition = input.cursorPosition + 1
    }
}

// Emptying the text reloads the unfiltered list through the picker's
// text-change reaction. True when there was text to empty: an empty field
// leaves Escape to the pop-over around it, which closes.
function keyEscapePressed(input) {
    if (input.text === "")
        return false
    input.text = ""
    return true
}
