import QtQuick 2.10

// Stub of the kanban card: the list row's contract.
StubNodeBase {
    function disableDropMode() { record("disableDropMode") }
    function hasSelectedText() { return false }
    function selectedText() { return "" }
    function deleteSelectedText() { record("deleteSelectedText") }
    function pasteText(text) { record("pasteText", [text]) }
    function selectAll() { record("selectAll") }
    function undo() { record("undo") }
    function redo() { record("redo") }
    function isUndoAvailable() { return false }
    function isRedoAvailable() { return false }
    Item { objectName: "contextPillRect" }
}
