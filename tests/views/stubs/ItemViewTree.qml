import QtQuick 2.10

// Stub of the list row: the shared contract with drop mode and the text
// functions.
StubNodeBase {
    id: row
    function disableDropMode() { record("disableDropMode") }
    TextFunctions { id: textStub; owner: row }
    property alias stubSelectedText: textStub.selected
    property alias stubUndoAvailable: textStub.undoAvailable
    function hasSelectedText() { return textStub.hasSelectedText() }
    function selectedText() { return textStub.selectedText() }
    function deleteSelectedText() { textStub.deleteSelectedText() }
    function pasteText(pasted) { textStub.pasteText(pasted) }
    function selectAll() { textStub.selectAll() }
    function undo() { textStub.undo() }
    function redo() { textStub.redo() }
    function isUndoAvailable() { return textStub.isUndoAvailable() }
    function isRedoAvailable() { return textStub.isRedoAvailable() }
    function endSwipeAction() { record("endSwipeAction") }
    function hideAccessoryButtons() { record("hideAccessoryButtons") }
    property bool accessoryButtonVisible: false
    property real _itemContainerWidth: 0
    Item { objectName: "contextPillRect" }
}
