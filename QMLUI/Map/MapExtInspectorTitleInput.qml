import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The task inspector's header: the completion circle and the task's title,
// edited in place. A commit reports a changed text and a click on the
// circle asks for the completion toggle; the inspector decides what
// reaches the controller. The band grows with the wrapped title.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: Text.NativeRendering
    property color backgroundColor: "#ebebeb"
    property color labelColor: "black"
    property font font: KDTheme.lightFont(13 * pixelScaleFactor)
    property alias itemTitle: itemTitleInput.text
    // The text to restore: the title as last loaded or last committed.
    property alias defaultText: itemTitleInput.defaultText
    property bool itemCompleted: false
    property bool itemFlag: false
    property bool isEditable: false
    property bool isEditing: false
    // Any change since the last commit, a load's and a restore's included.
    property bool isModified: false

    signal titleUpdated(string title)
    signal completedTriggered()

    width: parent ? parent.width : 0
    height: itemTitleInput.effectiveHeight + itemTitleInput.anchors.topMargin + itemTitleInput.anchors.bottomMargin

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function edit() {
        startEdit()
    }

    // A field that refuses to activate (a read-only task) starts no edit.
    function startEdit() {
        trace("MapExtInspectorTitleInput startEdit()")
        if (isEditing) {
            trace("ALREADY IN EDITING MODE - BAILING OUT.")
            return
        }
        itemTitleInput.activateControl(true)
        if (itemTitleInput.isActive)
            isEditing = true
    }

    // Taking the field's focus away calls this once more before isEditing
    // clears: after a commit it finds nothing modified, after a restore it
    // reports the restored text, which equals the stored title.
    function endEdit(success) {
        trace("MapExtInspectorTitleInput endEdit(success) " + success)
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
    }

    function deactivateEdit() { itemTitleInput.deactivateEdit() }
    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function deleteSelectedText() { itemTitleInput.deleteSelectedText() }
    function pasteText(text) { itemTitleInput.pasteText(text) }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function selectAll() { itemTitleInput.selectAll() }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: maincomponent.backgroundColor

        Rectangle {
            id: itemCompletedCheckbox
            objectName: "itemCompletedCheckbox"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            width: 28 * maincomponent.pixelScaleFactor
            height: 28 * maincomponent.pixelScaleFactor
            radius: width
            color: "transparent"
            border.width: 1
            border.color: "#89919B"
        }

        Image {
            id: itemCompletedImage
            objectName: "itemCompletedImage"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            width: 25 * maincomponent.pixelScaleFactor
            height: 22 * maincomponent.pixelScaleFactor
            visible: maincomponent.itemCompleted
            source: maincomponent.itemCompleted
                    ? "qrc:Elements/png/ActionCheckboxTaskOn25" + maincomponent.hidpi + ".png" : ""
            smooth: true
        }

        MouseArea {
            id: itemCompletedMouseArea
            objectName: "itemCompletedMouseArea"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: itemCompletedCheckbox.anchors.leftMargin + itemCompletedCheckbox.width
            acceptedButtons: Qt.LeftButton
            onClicked: {
                if (maincomponent.isEditable)
                    maincomponent.completedTriggered()
            }
        }

        // The preview of the field lets presses through to here.
        MouseArea {
            id: itemTitleInputActivationArea
            objectName: "itemTitleInputActivationArea"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: itemTitleInput.left
            anchors.right: itemTitleInput.right
            onClicked: itemTitleInput.activateControl(true)
        }

        ItemViewTextInput {
            id: itemTitleInput
            objectName: "itemTitleInput"
            holdsName: true

            property string defaultText: ""

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.left: itemCompletedCheckbox.right
            anchors.topMargin: 14 * maincomponent.pixelScaleFactor
            anchors.bottomMargin: 11 * maincomponent.pixelScaleFactor
            anchors.leftMargin: 4 * maincomponent.pixelScaleFactor
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            heightAdjustedByFontSize: true
            visible: true
            enabled: true
            editable: maincomponent.isEditable
            font: maincomponent.font
            textColor: maincomponent.labelColor
            activatedColor: "white"
            deactivatedColor: "transparent"
            clip: true
            pixelScaleFactor: maincomponent.pixelScaleFactor
            _globalFontRenderType: maincomponent._globalFontRenderType

            onInputTextChanged: maincomponent.isModified = true
            onReturnPressed: {
                maincomponent.trace("MapExtInspectorTitleInput onReturnPressed")
                maincomponent.endEdit(true)
            }
            onEscapePressed: maincomponent.endEdit(false)
            onFocusReceived: {
                maincomponent.trace("MapExtInspectorTitleInput onFocusReceived")
                maincomponent.startEdit()
            }
            onFocusLost: {
                maincomponent.trace("MapExtInspectorTitleInput onFocusLost")
                maincomponent.endEdit(true)
            }
        }
    }
}
