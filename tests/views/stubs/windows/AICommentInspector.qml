import QtQuick 2.10

// Test stand-in for the note window document: the root members the window
// writes and calls, and a rich-text editor that reports each edit to the
// window by the item's kind, as the real document does.
Rectangle {
    id: noteStub_
    objectName: "noteStub_"

    property real pixelScaleFactor: 1
    property bool displayInplace: false
    property string windowTitle: ""
    property bool itemIsReadOnly: false
    property bool windowGotFocus: false
    property string itemUID: ""
    property int itemType: 0
    property bool _isLoading: false

    function setComment(comment) {
        _isLoading = true
        noteEditor_.text = comment
        _isLoading = false
    }
    function activateInputFocus() {
        noteEditor_.forceActiveFocus()
    }
    function updateRibbonUIForSelection() {}

    color: windowGotFocus ? "white" : "#eeeeee"
    border.color: "#808080"

    Text {
        id: title_
        objectName: "noteTitle_"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        text: noteStub_.windowTitle
        textFormat: Text.PlainText
        font.bold: true
    }

    TextEdit {
        id: noteEditor_
        objectName: "noteEditor_"
        anchors { left: parent.left; right: parent.right; top: title_.bottom; bottom: parent.bottom; margins: 8 }
        textFormat: TextEdit.RichText
        readOnly: noteStub_.itemIsReadOnly
        wrapMode: TextEdit.Wrap
        onTextChanged: {
            if (noteStub_._isLoading || noteStub_.displayInplace || noteStub_.itemUID === "")
                return
            if (noteStub_.itemType === 0)
                QtHandler.cachedCommentChanged(noteStub_.itemUID, text)
            else if (noteStub_.itemType === 1)
                QtHandler.cachedProjectCommentChanged(noteStub_.itemUID, text)
            else
                QtHandler.cachedContextCommentChanged(noteStub_.itemUID, text)
        }
    }
}
