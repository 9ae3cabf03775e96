import QtQuick 2.10

// The text functions of an editing stub (a row, a card, the inspector):
// the selected text and the undo state are set by a test; every call is
// recorded on the owner.
QtObject {
    property var owner
    property string selected: ""
    property bool undoAvailable: false
    property bool redoAvailable: false

    function hasSelectedText() { return selected.length > 0 }
    function selectedText() { return selected }
    function deleteSelectedText() { owner.record("deleteSelectedText"); selected = "" }
    function pasteText(text) { owner.record("pasteText", [text]) }
    function selectAll() { owner.record("selectAll") }
    function undo() { owner.record("undo") }
    function redo() { owner.record("redo") }
    function isUndoAvailable() { return undoAvailable }
    function isRedoAvailable() { return redoAvailable }
}
