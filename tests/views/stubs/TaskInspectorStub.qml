import QtQuick 2.10

// Stub of the task inspector: the node contract with its pill areas, the
// counts of its role rows and the text functions of its editors.
NodeContract {
    id: inspector

    property bool useInPlacePickers: false
    property bool inspectorDarkUIStyle: false
    // Where the inspector's origin lies in the window.
    property int windowX: 0
    property int windowY: 0
    function mapItemX(x) { return x + windowX }
    function mapItemY(y) { return y + windowY }
    property int raci_R_PillCount: -1
    property int raci_A_PillCount: -1
    property int raci_C_PillCount: -1
    property int raci_I_PillCount: -1

    TextFunctions { id: textStub; owner: inspector }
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
    function editTitle() { record("editTitle") }
    function deactivateEdit() { record("deactivateEdit") }

    Item { objectName: "extInspectorContextPillRect" }
    Item { objectName: "extInspectorRACI_R_PillRect" }
    Item { objectName: "extInspectorRACI_A_PillRect" }
    Item { objectName: "extInspectorRACI_C_PillRect" }
    Item { objectName: "extInspectorRACI_I_PillRect" }
}
