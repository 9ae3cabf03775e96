import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The note editor of a task, project or context.
// Not built yet: the title bar, the rich-text editor with its toolbar and
// the pin and resize strip; this form keeps the values its hosts write,
// shows the note as plain text and reports a changed itemComment to its
// note window.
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

    function setComment(comment) {
        _isLoading = true
        itemComment = comment
        _isLoading = false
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
    onItemCommentChanged: reportEdit()

    function updateRibbonUIForSelection() {}
    function activateInputFocus() {}
    function setupInputForEmptyComment() {}

    color: "white"
    border.color: "#c8c7cc"

    Text {
        objectName: "commentInspectorTitle_"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 * commentInspector_.pixelScaleFactor }
        text: commentInspector_.windowTitle
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    Text {
        anchors { fill: parent; margins: 8 * commentInspector_.pixelScaleFactor; topMargin: 32 * commentInspector_.pixelScaleFactor }
        text: commentInspector_.itemComment
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
}
