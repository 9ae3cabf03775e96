import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "../Map"

// The note editor of the note window and the project inspector: it shows
// the note it is given and reports each change with the whole HTML; its
// host decides what to save. A wheel turn over it scrolls nothing behind.
Item {
    id: maincomponent
    objectName: "CommentEditor"

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string itemComment: ""
    // Declared for hosts; the editor shows no placeholder of it.
    property string itemPlaceholder: ""
    property alias text: commentField.text
    property alias isEditable: commentField.isEditable
    property alias editModeEnabled: commentField.editModeEnabled
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool showToolbar: true
    property alias _isLoading: commentField._isLoading

    signal updated(string newComment)
    signal itemClicked()
    signal zoomRequested()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    onItemCommentChanged: {
        trace("QML onItemCommentChanged: " + itemComment)
        commentField.text = itemComment
    }

    function activateFocus() { commentField.activateFocus() }

    function showNote(html) { commentField.showNote(html) }

    function setFontSize(size) {
        trace("setFontSize " + size)
        commentField.setFontSize(size)
    }

    function setFontFamily(family) {
        trace("setFontFamily " + family)
        commentField.setFontFamily(family)
    }

    function updateRibbonUIForSelection() {
        trace("updateRibbonUIForSelection")
        commentField.updateRibbonUIForSelection()
    }

    function setupInputForEmptyComment() { commentField.setupInputForEmptyComment() }

    Rectangle {
        id: detailsPanel
        anchors.fill: parent
        color: "transparent"

        Item {
            id: backgroundImageMiddle
            anchors.fill: parent

            MouseArea {
                objectName: "commentEditorWheelTrap"
                anchors.fill: parent
                propagateComposedEvents: false
                preventStealing: true
                hoverEnabled: true
                onWheel: wheel.accepted = true
            }

            HTMLEditorItem {
                id: commentField
                objectName: "commentField"
                anchors.fill: parent
                pixelScaleFactor: maincomponent.pixelScaleFactor
                ribbonBarEnabled: maincomponent.showToolbar
                onEditorTextChanged: {
                    maincomponent.updated(commentField.text)
                    maincomponent.isModified = true
                }
            }
        }
    }
}
