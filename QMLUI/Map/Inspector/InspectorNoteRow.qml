import QtQuick 2.10
import ".."

// The task inspector's note row: the note's preview box and the buttons
// that open the note in its window and clear it.
Item {
    id: extInspectorNote
    objectName: "extInspectorNote"
    // The inspector whose task and style the row takes.
    property Item inspector: null
    property bool showNotePreview: false
    property bool previewIsEditable: false
    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelLineHeight + (showNotePreview ? 100 * inspector.pixelScaleFactor : 0)

    // The note opens in its window, also for a read-only task: the window
    // decides what may be edited.
    function openNote() {
        inspector.trace("MapExtInspector extInspectorNoteDefaultMouseArea onClicked")
        QtHandler.endEdit(true)
        QtHandler.showCommentInspectorForItem(inspector.itemUID)
    }

    function clearNote() {
        QtHandler.endEdit(true)
        if (inspector.itemHasNote)
            QtHandler.clearCommentForItem(inspector.itemUID)
    }

    function load() {
        inspector.showsValue(extInspectorNoteLabel, inspector.itemHasNote)
        extInspectorNoteLabel.text = qsTr("Note")
        showNotePreview = inspector.itemHasNote
        previewIsEditable = inspector.itemNoteInplaceEditEnabled
        extInspectorNotePreview.text = inspector.itemHasNote ? inspector.itemNotePreview : ""
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }
    Rectangle {
        id: extInspectorNoteLabelFrame
        objectName: "extInspectorNoteLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight
        color: "transparent"

        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorNoteLabelLineMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: {
                inspector.trace("MapExtInspector MapExtInspectorInlineMouseArea extInspectorNote")
                extInspectorNoteDefaultMouseArea.clicked(mouse)
            }
            onSwipedRight: inspector._requestSlideOut()
        }
        InspectorThemedRowIcon { inspector: extInspectorNote.inspector; baseName: "kdComment" }
        InspectorRowLabel {
            id: extInspectorNoteLabel
            inspector: extInspectorNote.inspector
            objectName: "extInspectorNoteLabel"
            anchors.rightMargin: 8 * extInspectorNote.inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
        }
        InspectorPickerButton {
            id: extInspectorNotePicker
            inspector: extInspectorNote.inspector
            objectName: "extInspectorNotePicker"
            anchors.right: extInspectorNoteClearPicker.visible ? extInspectorNoteClearPicker.left : parent.right
            anchors.rightMargin: (extInspectorNoteClearPicker.visible ? 2 : 8) * extInspectorNote.inspector.pixelScaleFactor
            InspectorButtonText { inspector: extInspectorNote.inspector; text: "..." }
            MouseArea {
                id: extInspectorNoteDefaultMouseArea
                objectName: "extInspectorNoteDefaultMouseArea"
                anchors.fill: parent
                onClicked: extInspectorNote.openNote()
            }
        }
        InspectorPickerButton {
            id: extInspectorNoteClearPicker
            inspector: extInspectorNote.inspector
            objectName: "extInspectorNoteClearPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorNote.inspector.pixelScaleFactor
            color: extInspectorNote.inspector.itemHasNote ? "#4d9adf" : "#c8c7cc"
            visible: extInspectorNote.inspector.itemHasNote
            InspectorButtonText { inspector: extInspectorNote.inspector; text: "X" }
            MouseArea {
                objectName: "extInspectorNoteClearDefaultMouseArea"
                anchors.fill: parent
                onClicked: extInspectorNote.clearNote()
            }
        }
    }
    Rectangle {
        objectName: "extInspectorNotePreviewBox"
        anchors.top: extInspectorNoteLabelFrame.bottom
        anchors.left: parent.left
        anchors.leftMargin: 44 * inspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * inspector.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * inspector.pixelScaleFactor
        color: "#d0feffd3"
        clip: true
        visible: extInspectorNote.showNotePreview

        Text {
            id: extInspectorNotePreview
            objectName: "extInspectorNotePreview"
            x: 8 * inspector.pixelScaleFactor
            y: 4 * inspector.pixelScaleFactor
            width: parent.width - 16 * inspector.pixelScaleFactor
            height: parent.height - 8 * inspector.pixelScaleFactor
            textFormat: Text.PlainText
            font: inspector.notePreviewFont
            wrapMode: Text.WordWrap
            // The box shows some six lines: a long note is
            // laid out no further than that.
            maximumLineCount: 10
            clip: true
            opacity: 0.8
            renderType: Text.QtRendering
            visible: !extInspectorNote.previewIsEditable
        }
        MouseArea {
            objectName: "extInspectorNotePreviewMouseArea"
            anchors.fill: parent
            visible: !extInspectorNote.previewIsEditable
            onClicked: extInspectorNoteDefaultMouseArea.clicked(mouse)
        }
    }
}
