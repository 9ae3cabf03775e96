import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "../Map"

// The note field of the quick-add window: the note of a task not created
// yet, reported on each change with the whole HTML.
Item {
    id: maincomponent
    objectName: "CommentInput"

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string itemComment: ""
    property alias placeholder: commentField.placeholder
    property alias text: commentField.text
    // The characters of the note as plain text: 0 for an editor nobody
    // typed into, whose text is still an empty document's HTML.
    property alias length: commentField.length
    // Declared for hosts; the field stays editable.
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool ribbonBarVisible: true
    property bool showBorderFrame: false
    property int iconIndent: 44
    property int iconSpacer: 2
    property int iconGroupSpacer: 16

    signal updated(string newComment)
    signal itemClicked()
    signal focusRequested()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    onItemCommentChanged: {
        trace("QML onItemCommentChanged: " + itemComment)
        commentField.text = itemComment
    }

    function activateFocus() {
        commentField.activateFocus()
        focusRequested()
    }

    Rectangle {
        id: detailsPanel
        anchors.fill: parent
        color: "transparent"

        HTMLEditorItem {
            id: commentField
            objectName: "commentField"
            anchors.fill: parent
            pixelScaleFactor: maincomponent.pixelScaleFactor
            ribbonBarVisible: maincomponent.ribbonBarVisible
            showBorderFrame: maincomponent.showBorderFrame
            onEditorTextChanged: {
                maincomponent.trace("AIActionDetailsCommentInput onEditorTextChanged")
                maincomponent.updated(commentField.text)
                maincomponent.isModified = true
            }
            onEditorDeactivated: {
                maincomponent.trace("AIActionDetailsCommentInput onEditorDeactivated")
                commentField.focus = false
            }
        }
    }
}
