import QtQuick 2.10

// Stub of the list row: the shared contract with drop mode and the text
// functions.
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
    function endSwipeAction() { record("endSwipeAction") }
    function hideAccessoryButtons() { record("hideAccessoryButtons") }
    property bool accessoryButtonVisible: false
    property real _itemContainerWidth: 0
    Item { objectName: "contextPillRect" }
}
