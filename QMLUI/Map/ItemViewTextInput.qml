import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// A text shown as a plain label until the view activates it; then an
// editable input takes the label's place. The field reports what the user
// does and leaves every consequence to the view that embeds it; only the Up
// key goes straight to the scene controller.
//
// A list shows thousands of these and edits one at a time, so the input is
// made the first time something needs it; until then the label holds the
// text alone and no text is selected.
Item {
    id: rectangle

    property real pixelScaleFactor
    property int _globalFontRenderType: Text.NativeRendering
    property color textColor: "gray"
    property color deactivatedTextColor: "lightgray"
    property color deactivatedColor: "transparent"
    property color deactivatedBorderColor: "transparent"
    property color activatedTextColor: "black"
    property color activatedColor: "white"
    property color activatedBorderColor: "#4d9adf"
    property int tabOrder: -1
    property bool editable: true
    property bool autoActivateOnClick: false
    property bool heightAdjustedByFontSize: false
    property int backgroundRadius: 0
    property bool isActive: false
    property bool isEditing: isActive
    property int effectiveLeftInset: Math.floor(1 + 2 * pixelScaleFactor)

    // What the input holds; the input keeps them once it is made.
    property string text
    property font font
    property int horizontalAlignment: TextInput.AlignLeft
    property int echoMode: TextInput.Normal
    // A name editor's edit stops at the most characters the data layer
    // stores in a name (kdMostNameCharacters); a longer name stored before
    // keeps its length, so opening it to edit loses nothing.
    property bool holdsName: false
    property int _lengthAtActivation: 0
    property alias effectiveHeight: textFieldBorderRect.height

    // The input, null until first needed.
    property TextInput textField: null
    // A name editor's note that the limit is reached, made with its input.
    property Item _limitHint: null
    readonly property bool _atNameLimit: holdsName && isActive && textField !== null
                                         && textField.length >= textField.maximumLength

    // Layout an editor built on this one may change: the preview's lines,
    // and an input of a fixed number of lines standing at the frame's top.
    property int _previewLines: (heightAdjustedByFontSize ? 8 : 1) * pixelScaleFactor
    property int _previewWrap: heightAdjustedByFontSize ? Text.WordWrap : Text.NoWrap
    property int _previewElide: heightAdjustedByFontSize ? Text.ElideNone : Text.ElideRight
    property bool _fixedLines: false
    property string _accessibleName
    readonly property bool _inputAtTop: _fixedLines && !heightAdjustedByFontSize
    readonly property real _fixedInputHeight: font.pixelSize * _previewLines + 4 * pixelScaleFactor

    signal inputTextChanged()
    signal selectReceived()
    signal focusReceived()
    signal focusLost()
    signal returnPressed()
    signal tabPressed()
    signal backtabPressed()
    signal escapePressed()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // A text the field hides (a password) stays out of the trace.
    function tracedText(value) {
        return echoMode === TextInput.Normal ? value : "(hidden)"
    }

    function ensureField() {
        if (!textField) {
            textField = textFieldComponent.createObject(textFieldBorderRect)
            if (holdsName)
                _limitHint = limitHintComponent.createObject(textFieldBorderRect)
        }
        return textField
    }

    function activateControl(cursorVisible) {
        trace("QML++ ItemViewTextInput activateControl: " + tracedText(text) + " editable:" + editable)
        if (!editable) {
            trace("ALERT: NON-EDITABLE ITEM")
            return
        }
        _lengthAtActivation = text.length
        isActive = true
        var field = ensureField()
        field.color = activatedTextColor
        textFieldBorderRect.color = activatedColor
        textFieldBorderRect.border.color = activatedBorderColor
        field.enabled = true
        field.visible = true
        field.focus = true
        field.forceActiveFocus()
        // After the focus: the input shows its cursor when it gains it.
        field.cursorVisible = cursorVisible === true
        field.selectAll()
        if (kdPlatformOS === "ios")
            QtHandler.showInputMethod()
        trace("QML++ ItemViewTextInput activateControl.")
    }

    function deactivateControl() {
        trace("QML++ ItemViewTextInput deactivateControl: " + tracedText(text) + " editable:" + editable)
        isActive = false
        if (textField) {
            textField.enabled = false
            textField.visible = false
            textField.focus = false
            textField.cursorVisible = false
            textField.color = deactivatedTextColor
        }
        showInactiveFrame()
        if (kdPlatformOS === "ios")
            QtHandler.hideInputMethod()
        trace("QML++ ItemViewTextInput deactivateControl.")
    }

    function deactivateEdit() {
        deactivateControl()
    }

    function setFocus() {
        focusReceived()
        activateControl(true)
    }

    function showInactiveFrame() {
        textFieldBorderRect.color = deactivatedColor
        textFieldBorderRect.border.color = deactivatedBorderColor
    }

    function hasSelectedText() {
        return textField !== null && textField.selectedText.length > 0
    }

    function selectedText() {
        return textField ? textField.selectedText : ""
    }

    function deleteSelectedText() {
        var field = ensureField()
        var start = field.selectionStart
        field.remove(start, field.selectionEnd)
        field.select(start, start)
    }

    function pasteText(pasted) {
        trace("ItemViewTextInput pasteText")
        var field = ensureField()
        var start = field.selectionStart
        var end = field.selectionEnd
        if (end > start)
            field.remove(start, end)
        field.insert(start, pasted)
        field.select(start + pasted.length, start + pasted.length)
    }

    function undo() {
        ensureField().undo()
    }

    function redo() {
        ensureField().redo()
    }

    function isUndoAvailable() {
        return textField !== null && textField.canUndo
    }

    function isRedoAvailable() {
        return textField !== null && textField.canRedo
    }

    function selectAll() {
        ensureField().selectAll()
    }

    // padChar in front until the text is count long; an empty padChar
    // would never get there and gives the empty text.
    function fillPad(padChar, count) {
        var padded = ""
        if (padChar.length === 0)
            return padded
        while (padded.length < count)
            padded = padChar + padded
        return padded
    }

    onTextChanged: {
        trace("ItemViewTextInput onTextChanged")
        inputTextChanged()
    }

    // A field that grows with its text measures the input's wrapping.
    onHeightAdjustedByFontSizeChanged: {
        if (heightAdjustedByFontSize)
            ensureField()
    }
    Component.onCompleted: {
        if (heightAdjustedByFontSize)
            ensureField()
    }

    Rectangle {
        id: textFieldBorderRect
        objectName: "textFieldBorderRect"
        // Sized rather than anchored at both sides: a list makes a field for
        // every row, and each anchor is a binding of its own.
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        height: {
            var s = rectangle.pixelScaleFactor
            if (rectangle.heightAdjustedByFontSize)
                return (rectangle.textField ? rectangle.textField.height : textPreview.implicitHeight) + 8 * s
            if (rectangle._inputAtTop && rectangle._previewLines > 1)
                return rectangle._fixedInputHeight + 8 * s
            return rectangle.height - 6 * s
        }
        color: rectangle.deactivatedColor
        border.width: Math.floor(1 * rectangle.pixelScaleFactor)
        border.color: rectangle.deactivatedBorderColor
        radius: rectangle.backgroundRadius
        clip: true
        antialiasing: false

        Text {
            id: textPreview
            objectName: "textPreview"
            // Where the input stands, placed and sized as the frame above.
            x: rectangle.effectiveLeftInset
            width: parent.width - x - 2 * rectangle.pixelScaleFactor
            // On the input's top; a single line sits where the input would.
            y: rectangle.textField ? rectangle.textField.y
               : rectangle._inputAtTop ? 0 : (parent.height - height) / 2
            visible: !rectangle.textField || !rectangle.textField.visible
            text: rectangle.echoMode === TextInput.Normal ? rectangle.text
                  : rectangle.echoMode === TextInput.Password ? rectangle.fillPad("\u2022", rectangle.text.length)
                  : ""
            textFormat: Text.PlainText
            color: rectangle.textColor
            font: rectangle.font
            horizontalAlignment: Text.AlignLeft
            wrapMode: rectangle._previewWrap
            elide: rectangle._previewElide
            maximumLineCount: rectangle._previewLines
            renderType: rectangle._globalFontRenderType
            clip: true
            smooth: true

            // Only a field that opens on a press needs to see presses;
            // otherwise they reach what lies beneath.
            Loader {
                anchors.fill: parent
                active: rectangle.autoActivateOnClick
                sourceComponent: MouseArea {
                    objectName: "textFieldMouseArea"
                    acceptedButtons: Qt.LeftButton
                    propagateComposedEvents: false
                    onPressed: {
                        rectangle.trace("ItemViewTextInput textFieldMouseArea onPressed")
                        if (rectangle.editable && rectangle.autoActivateOnClick) {
                            mouse.accepted = true
                            rectangle.activateControl(true)
                        } else {
                            mouse.accepted = false
                        }
                    }
                }
            }
        }
    }

    Component {
        id: textFieldComponent

        TextInput {
            objectName: "textField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: rectangle.effectiveLeftInset
            // The text ends before the limit note.
            anchors.rightMargin: rectangle._atNameLimit && rectangle._limitHint
                                 ? rectangle._limitHint.width + 4 * rectangle.pixelScaleFactor
                                 : 2 * rectangle.pixelScaleFactor
            y: rectangle._inputAtTop ? 0 : (parent.height - height) / 2
            height: rectangle._inputAtTop ? rectangle._fixedInputHeight : implicitHeight
            visible: false
            text: rectangle.text
            color: rectangle.activatedTextColor
            selectionColor: "#b9d4fe"
            horizontalAlignment: rectangle.horizontalAlignment
            wrapMode: rectangle.heightAdjustedByFontSize || (rectangle._inputAtTop && rectangle._previewLines > 1)
                      ? TextInput.WordWrap : TextInput.NoWrap
            echoMode: rectangle.echoMode
            // Only while an edit is open, so that a text given meanwhile is
            // never cut; the input's own default otherwise.
            maximumLength: rectangle.holdsName && rectangle.isActive
                           ? Math.max(kdMostNameCharacters, rectangle._lengthAtActivation) : 32767
            font: rectangle.font
            cursorVisible: false
            selectByMouse: true
            focus: rectangle.focus
            enabled: rectangle.editable
            activeFocusOnPress: rectangle.editable
            renderType: rectangle._globalFontRenderType
            clip: true
            smooth: true
            Accessible.name: rectangle._accessibleName
            Accessible.role: Accessible.EditableText
            Accessible.editable: true

            // Handled before the input sees them, and consumed there.
            Keys.onReturnPressed: {
                rectangle.trace("ItemViewTextInput::Keys -> RETURN KEY PRESS ItemViewTextInput")
                event.accepted = true
                rectangle.returnPressed()
            }
            Keys.onEnterPressed: {
                rectangle.trace("ItemViewTextInput::Keys -> ENTER KEY PRESS ItemViewTextInput")
                event.accepted = true
                if (kdPlatformOS === "winrt")
                    rectangle.returnPressed()
            }
            Keys.onTabPressed: {
                event.accepted = true
                rectangle.tabPressed()
            }
            Keys.onBacktabPressed: {
                event.accepted = true
                rectangle.backtabPressed()
            }
            Keys.onEscapePressed: {
                event.accepted = true
                rectangle.escapePressed()
            }
            Keys.onUpPressed: {
                event.accepted = true
                QtHandler.keysUpPressed()
            }

            // The binding above stays: the text it gets back is the same.
            onTextChanged: rectangle.text = text
            onAccepted: rectangle.trace("ItemViewTextInput onAccepted")
            onEditingFinished: {
                rectangle.trace("ItemViewTextInput onEditingFinished")
                Qt.inputMethod.commit()
                if (kdPlatformOS === "ios")
                    rectangle.returnPressed()
            }
            onActiveFocusChanged: {
                rectangle.trace("QML++ ItemViewTextInput onActiveFocusChanged > " + activeFocus)
                if (activeFocus) {
                    rectangle.focusReceived()
                } else {
                    rectangle.showInactiveFrame()
                    rectangle.focusLost()
                }
            }
            onFocusChanged: {
                if (!focus) {
                    rectangle.showInactiveFrame()
                    rectangle.focusLost()
                }
            }
        }
    }

    // Said in the editor's own font and grey, at the end of the input's
    // last line, while a name editor takes no more characters.
    Component {
        id: limitHintComponent

        Text {
            objectName: "nameLimitHint"
            anchors.right: parent.right
            anchors.rightMargin: 2 * rectangle.pixelScaleFactor
            // A narrow editor keeps most of its width for the name.
            width: Math.min(implicitWidth, parent.width * 0.6)
            elide: Text.ElideRight
            y: rectangle.textField ? rectangle.textField.y + rectangle.textField.height - height : 0
            visible: rectangle._atNameLimit
            text: qsTr("Names are limited to %1 characters.").arg(kdMostNameCharacters)
            textFormat: Text.PlainText
            color: rectangle.textColor
            font: rectangle.font
            renderType: rectangle._globalFontRenderType
        }
    }
}
