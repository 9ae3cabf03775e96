import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Inspector"

// The note editor of a task, project or context.
// Not built yet: the title bar and the pin and resize strip; this form
// keeps the values its hosts write, edits the note in the note editor and
// reports a changed itemComment to its note window.
Rectangle {
    id: commentInspector_
    objectName: "commentInspector_"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string windowTitle: qsTr("Note")
    property bool windowGotFocus: false
    property int itemType: 0
    property string itemUID: ""
    property bool itemIsReadOnly: false
    property bool displayInplace: false
    property bool _isLoading: false
    property string itemComment: ""

    // Set only while the editor itself hands over its text: the editor
    // already shows it and keeps its cursor.
    property bool _fromEditor: false

    function setComment(comment) {
        _isLoading = true
        itemComment = comment
        _isLoading = false
    }

    function showInEditor(comment) {
        if (_fromEditor || commentInput.text === comment)
            return
        var loading = _isLoading
        _isLoading = true
        commentInput.text = comment
        _isLoading = loading
    }

    // The window caches the edit by kind; the editor inside the main
    // window (displayInplace) is saved by its host instead.
    function reportEdit() {
        if (_isLoading || displayInplace || itemUID === "")
            return
        if (itemType === 0)
            QtHandler.cachedCommentChanged(itemUID, itemComment)
        else if (itemType === 1)
            QtHandler.cachedProjectCommentChanged(itemUID, itemComment)
        else if (itemType === 2)
            QtHandler.cachedContextCommentChanged(itemUID, itemComment)
    }
    onItemCommentChanged: {
        showInEditor(itemComment)
        reportEdit()
    }

    function updateRibbonUIForSelection() { commentInput.updateRibbonUIForSelection() }
    function setFontSize(size) { commentInput.setFontSize(size) }
    function setFontFamily(family) { commentInput.setFontFamily(family) }
    function activateInputFocus() { commentInput.activateFocus() }
    function setupInputForEmptyComment() { commentInput.setupInputForEmptyComment() }

    color: "white"
    border.color: "#c8c7cc"

    Text {
        objectName: "commentInspectorTitle_"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 * commentInspector_.pixelScaleFactor }
        text: commentInspector_.windowTitle
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    AIActionDetailsCommentEditor {
        id: commentInput
        objectName: "commentInput"
        anchors { fill: parent; margins: 8 * commentInspector_.pixelScaleFactor; topMargin: 32 * commentInspector_.pixelScaleFactor }
        pixelScaleFactor: commentInspector_.pixelScaleFactor
        showToolbar: !commentInspector_.itemIsReadOnly
        _isLoading: commentInspector_._isLoading
        onUpdated: {
            commentInspector_._fromEditor = true
            commentInspector_.itemComment = newComment
            commentInspector_._fromEditor = false
        }
    }
}
