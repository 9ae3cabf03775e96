import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The one-line field of the inspectors' rows: a framed preview that turns
// into an editor on a click or the focus, and reports an edited text once
// when the edit ends with a commit. The host stores what it receives and
// hands the stored value back through text and defaultText; editText is
// the field's content as typed so far, before any commit.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property font font: KDTheme.lightFont(13 * pixelScaleFactor)
    property string text
    property alias editText: itemTitleInput.text
    property alias defaultText: itemTitleInput.defaultText
    property alias echoMode: itemTitleInput.echoMode
    property bool isEditable: true
    property bool isEditing: false
    property bool isSelected: false
    property bool isModified: false
    property alias activatedColor: itemTitleInput.activatedColor
    property alias activatedBorderColor: itemTitleInput.activatedBorderColor
    property alias deactivatedColor: itemTitleInput.deactivatedColor
    property alias deactivatedBorderColor: itemTitleInput.deactivatedBorderColor

    signal titleUpdated(string title)

    onTextChanged: itemTitleInput.text = text

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function edit() {
        startEdit()
    }

    function startEdit() {
        trace("MapExtInspectorInlineTextInput startEdit()")
        if (!isEditable)
            return
        itemTitleInput.activateControl(true)
        isSelected = true
        isEditing = true
    }

    // A cancelled edit restores the stored text before the field lets go:
    // the commit its focus loss runs then finds nothing new to report. Only
    // a text that differs from the stored one is reported, so entering and
    // leaving a field writes nothing.
    function endEdit(success) {
        trace("MapExtInspectorInlineTextInput endEdit(success) " + success)
        if (!success) {
            trace("RELOAD DEFAULT TEXT " + itemTitleInput.tracedText(defaultText))
            itemTitleInput.text = defaultText
        }
        if (itemTitleInput.isActive)
            itemTitleInput.deactivateControl()
        isEditing = false
        isSelected = false
        if (!success)
            return
        if (isModified && itemTitleInput.text !== defaultText)
            titleUpdated(itemTitleInput.text)
        isModified = false
    }

    function deactivateEdit() {
        endEdit(true)
    }

    function activateControl(cursorVisible) {
        trace("MapExtInspectorInlineTextInput activateControl()")
        itemTitleInput.activateControl(cursorVisible)
    }

    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function deleteSelectedText() { itemTitleInput.deleteSelectedText() }
    function pasteText(text) { itemTitleInput.pasteText(text) }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function selectAll() { itemTitleInput.selectAll() }

    ItemViewTextInput {
        id: itemTitleInput
        objectName: "itemTitleInput"

        property string defaultText: ""

        // Before the sizes that read them: bound later, they change under
        // the frame's height while it is worked out.
        pixelScaleFactor: maincomponent.pixelScaleFactor
        font: maincomponent.font
        anchors.fill: parent
        editable: maincomponent.isEditable
        // A hidden text is one line of marks and keeps the row's height:
        // grown with it, a password's frame and its marks read each
        // other's height.
        heightAdjustedByFontSize: echoMode === TextInput.Normal
        autoActivateOnClick: true
        textColor: editable ? "black" : "#444444"
        deactivatedTextColor: "orange"
        activatedColor: "white"
        deactivatedColor: KDTheme.uiLightTableBackgroundColor()
        deactivatedBorderColor: editable ? "#42444444" : "transparent"
        visible: true
        enabled: true
        smooth: true
        clip: true

        onInputTextChanged: maincomponent.isModified = true
        onReturnPressed: maincomponent.endEdit(true)
        onEscapePressed: maincomponent.endEdit(false)
        onFocusLost: {
            maincomponent.trace("MapExtInspectorInlineTextInput onFocusLost")
            maincomponent.endEdit(true)
        }
        onFocusReceived: {
            maincomponent.trace("MapExtInspectorInlineTextInput Focus Received with "
                                + tracedText(maincomponent.defaultText))
            if (!maincomponent.isEditing)
                maincomponent.startEdit()
        }
    }
}
