import QtQuick 2.10

// Stub of the kanban card: the list row's contract.
StubNodeBase {
    id: row
    property bool hasThumbnail: false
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
    Item { objectName: "contextPillRect" }
    // Enough to be seen in the live window's pictures.
    Rectangle {
        anchors.fill: parent
        color: "white"
        border.color: "#9aa6b8"
        radius: 3
    }
    Text {
        x: 8
        y: 10
        text: row.itemTitle
        textFormat: Text.PlainText
    }
}
