import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The title line of the project and context settings inspectors: the
// record's name, edited in place, and a bookmark flag at the right edge. A
// commit reports a changed name and a click on the flag reports its new
// state; the host stores both. The line grows with the title's font.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: Text.NativeRendering
    property color backgroundColor: "#ebebeb"
    property color labelColor: "black"
    property font font
    property alias itemTitle: itemTitleInput.text
    // The last committed title, which Escape returns to.
    property alias defaultText: itemTitleInput.defaultText
    property bool itemIsFlagged: false
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property var toolTip

    signal titleUpdated(string title)
    signal setFlagged(bool isFlagged)

    width: parent ? parent.width : 0
    height: itemTitleInput.effectiveHeight + 25 * pixelScaleFactor

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function deleteSelectedText() { itemTitleInput.deleteSelectedText() }
    function pasteText(text) { itemTitleInput.pasteText(text) }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function selectAll() { itemTitleInput.selectAll() }

    function edit() {
        startEdit()
    }

    // The flags are set even when the field refuses to activate; the next
    // endEdit clears them.
    function startEdit() {
        trace("MapExtInspectorProjectTitleInput startEdit()")
        itemTitleInput.activateControl(true)
        isSelected = true
        isEditing = true
    }

    // Taking the field's focus away calls this once more before isEditing
    // clears: after a commit it finds nothing modified, after a restore it
    // reports the restored title, which the hosts compare with the stored
    // name.
    function endEdit(success) {
        trace("MapExtInspectorProjectTitleInput endEdit(success) " + success)
        if (!isEditing) {
            trace("NOT IN EDITING MODE - BAILING OUT.")
            return
        }
        if (success) {
            if (isModified) {
                titleUpdated(itemTitleInput.text)
                defaultText = itemTitleInput.text
            }
            isModified = false
        } else {
            itemTitle = defaultText
        }
        if (itemTitleInput.isActive)
            itemTitleInput.deactivateControl()
        isEditing = false
        isSelected = false
    }

    function deactivateEdit() {
        trace("MapExtInspectorProjectTitleInput deactivateEdit()")
        endEdit(true)
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: maincomponent.backgroundColor

        // The preview of the field lets presses through to here.
        MouseArea {
            id: itemTitleInputActivationArea
            objectName: "itemTitleInputActivationArea"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: itemTitleInput.left
            anchors.right: itemTitleInput.right
            onClicked: maincomponent.startEdit()
        }

        ItemViewTextInput {
            id: itemTitleInput
            objectName: "itemTitleInput"
            holdsName: true

            property string defaultText: ""

            // Before the sizes that read them: bound later, they change
            // under the frame's height while it is worked out.
            pixelScaleFactor: maincomponent.pixelScaleFactor
            font: maincomponent.font
            // As high as its frame: the line's height follows the frame,
            // so the field takes its height from there rather than from an
            // anchor to the line's bottom, which reads it back.
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: itemFlaggedImage.left
            anchors.topMargin: 14 * maincomponent.pixelScaleFactor
            anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            height: effectiveHeight
            _globalFontRenderType: maincomponent._globalFontRenderType
            heightAdjustedByFontSize: true
            visible: true
            enabled: true
            editable: maincomponent.isEditable
            smooth: true
            textColor: maincomponent.labelColor
            activatedColor: "white"
            deactivatedColor: "transparent"
            clip: true

            onInputTextChanged: maincomponent.isModified = true
            onReturnPressed: maincomponent.endEdit(true)
            onEscapePressed: maincomponent.endEdit(false)
            onFocusLost: {
                maincomponent.trace("MapExtInspectorProjectTitleInput onFocusLost")
                maincomponent.endEdit(true)
            }
            onFocusReceived: {
                maincomponent.trace("Focus Received with " + maincomponent.defaultText)
                maincomponent.startEdit()
            }
        }

        Image {
            id: itemFlaggedImage
            objectName: "itemFlaggedImage"
            anchors.top: parent.top
            anchors.topMargin: -1 * maincomponent.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 7 * maincomponent.pixelScaleFactor
            width: 22 * maincomponent.pixelScaleFactor
            height: 32 * maincomponent.pixelScaleFactor
            smooth: true
            source: "qrc:Elements/png/PreviewFlagNew" + (maincomponent.itemIsFlagged ? "On" : "Off") + "32px"
                    + maincomponent.hidpi + ".png"

            // Takes no focus, so a click here leaves an edit going.
            MouseArea {
                id: itemFlaggedMouseArea
                objectName: "itemFlaggedMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onClicked: {
                    maincomponent.itemIsFlagged = !maincomponent.itemIsFlagged
                    maincomponent.setFlagged(maincomponent.itemIsFlagged)
                }
            }
        }
    }
}
