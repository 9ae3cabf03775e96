import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.LongNoteLoader 1.0
import "../RibbonUI"
import "../imports/KDComponents.2"

// The rich-text note editor: the notes ribbon over a scrolling text area
// that holds the note as HTML, a link dialog under the ribbon's URL button
// and the two font pickers under its font buttons. The editor keeps no
// copy of the note and does no text work: every command goes to the
// window's note-formatting handler with the text area's document and the
// selection bounds read at the call. A long note shown with showNote comes
// in a screen at a time; every command puts the rest in first.
Rectangle {
    id: kdHTMLEditorRectangle
    objectName: "kdHTMLEditorRectangle"

    property real pixelScaleFactor: 1
    property alias text: textArea.text
    property alias length: textArea.length
    property alias placeholder: textArea.placeholderText
    property alias textDocument: textArea.textDocument
    property alias noteLoading: noteLoader.loading
    property bool isEditable: true
    property bool editModeEnabled: true
    property bool ribbonBarEnabled: true
    property bool ribbonBarVisible: true
    property bool _showRibbonBarExpanded: editModeEnabled
    property bool showBorderFrame: false
    property color linecolor: "#e6e6e6"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property string quickTitleFontFamily: "Open Sans"
    property int quickTitleFontSizePoints: 16
    property bool quickTitleFontBold: true
    property string quickHeadingFontFamily: "Open Sans"
    property int quickHeadingFontSizePoints: 14
    property bool quickHeadingFontBold: true
    property string quickBodyFontFamily: "Open Sans"
    property int quickBodyFontSizePoints: 13
    property bool quickBodyFontBold: false
    property int titleFontSize: 11 * pixelScaleFactor
    property int buttonFontSize: 11 * pixelScaleFactor
    property font dialogTitleFont: KDTheme.lightFont(titleFontSize)
    property font dialogButtonFont: KDTheme.lightFont(buttonFontSize)
    property bool _isLoading: false
    // The text area sets its empty document up while it is made: that is
    // no change of the note.
    property bool _made: false

    signal editorTextChanged()
    // For hosts to connect to; the editor never raises it.
    signal editorDeactivated()

    anchors.fill: parent
    color: "transparent"

    Component.onCompleted: {
        _made = true
        if (editModeEnabled)
            activateFocus()
    }
    onVisibleChanged: {
        if (visible && editModeEnabled)
            activateFocus()
    }

    // What a command works on: the whole note, the rest put in first.
    function _whole() {
        noteLoader.finish()
        return textArea
    }

    function _document() { return _whole().textDocument }

    // The note as the text, a long one a screen at a time.
    function showNote(html) {
        if (!noteLoader.show(html))
            textArea.text = html
    }

    LongNoteLoader {
        id: noteLoader
        editor: textArea
    }

    // Replaces the text area's focus and cursor bindings for good.
    function activateFocus() {
        textArea.focus = true
        textArea.forceActiveFocus()
        textArea.cursorVisible = true
    }

    function setupInputForEmptyComment() {
        QtCommentHandler.formatSetDefaultFont(_document(), quickBodyFontFamily, quickBodyFontSizePoints,
                                              quickBodyFontBold)
    }

    function setFontSize(size) {
        QtCommentHandler.formatSetFontSize(_document(), size, textArea.selectionStart, textArea.selectionEnd)
    }

    function setFontFamily(family) {
        QtCommentHandler.formatSetFontFamily(_document(), family, textArea.selectionStart, textArea.selectionEnd)
    }

    // Each step reads the bounds afresh: the handler refreshes the ribbon
    // inside every call, and an empty selection stands for the caret's
    // paragraph.
    function _setQuickFormat(family, points, bold) {
        QtCommentHandler.formatClearFormat(_document(), textArea.selectionStart, textArea.selectionEnd, true)
        QtCommentHandler.formatSetFontFamily(_document(), family, textArea.selectionStart, textArea.selectionEnd,
                                             true)
        QtCommentHandler.formatSetFontSize(_document(), points, textArea.selectionStart, textArea.selectionEnd, true)
        QtCommentHandler.formatSetBold(_document(), textArea.selectionStart, textArea.selectionEnd, bold, true)
    }

    function setQuickTitle() { _setQuickFormat(quickTitleFontFamily, quickTitleFontSizePoints, quickTitleFontBold) }

    function setQuickHeading() {
        _setQuickFormat(quickHeadingFontFamily, quickHeadingFontSizePoints, quickHeadingFontBold)
    }

    function setQuickBody() { _setQuickFormat(quickBodyFontFamily, quickBodyFontSizePoints, quickBodyFontBold) }

    function updateRibbonUIForSelection() {
        if (!ribbonBarForNotes.visible)
            return
        var handler = QtCommentHandler
        var doc = textArea.textDocument
        var start = textArea.selectionStart
        var end = textArea.selectionEnd
        var ribbon = ribbonBarForNotes
        ribbon.selectionFontFamily = handler.formatFontFamily(doc, start, end)
        ribbon.selectionFontSize = handler.formatFontSize(doc, start, end)
        ribbon.textIsSelected = start !== end
        ribbon.selectionIsBold = handler.formatIsBold(doc, start, end)
        ribbon.selectionIsItalic = handler.formatIsItalic(doc, start, end)
        ribbon.selectionIsUnderlined = handler.formatIsUnderlined(doc, start, end)
        ribbon.selectionIsBulletedList = handler.formatIsBulletList(doc, start, end)
        ribbon.selectionIsNumberedList = handler.formatIsNumberedList(doc, start, end)
        var alignment = handler.formatAlignment(doc, start, end)
        ribbon.selectionIsAlignedLeft = (alignment & Text.AlignLeft) !== 0
        ribbon.selectionIsAlignedCenter = (alignment & Text.AlignHCenter) !== 0
        ribbon.selectionIsAlignedRight = (alignment & Text.AlignRight) !== 0
        ribbon.selectionIsQuickTitle = _isQuickFormat(quickTitleFontFamily, quickTitleFontSizePoints,
                                                      quickTitleFontBold)
        ribbon.selectionIsQuickHeading = _isQuickFormat(quickHeadingFontFamily, quickHeadingFontSizePoints,
                                                        quickHeadingFontBold)
        ribbon.selectionIsQuickBody = _isQuickFormat(quickBodyFontFamily, quickBodyFontSizePoints, quickBodyFontBold)
    }

    // By value: the ribbon holds the size as text.
    function _isQuickFormat(family, points, bold) {
        var ribbon = ribbonBarForNotes
        return ribbon.selectionFontFamily === family && Number(ribbon.selectionFontSize) === points
            && ribbon.selectionIsBold === bold
    }

    function linkActionShowInput() {
        linkActionInputFrame.visible = true
        linkActionInputField.forceActiveFocus()
    }

    // The field's text goes on as typed: the handler makes one anchor of
    // it, and a click on a link is the handler's to allow.
    function createLinkFromDialog() {
        linkActionInputFrame.visible = false
        QtCommentHandler.formatInsertLink(_document(), textArea.selectionStart, textArea.selectionEnd,
                                          linkActionInputField.text)
    }

    RibbonBarForNotes {
        id: ribbonBarForNotes
        objectName: "ribbonBarForNotes"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: -3 * pixelScaleFactor
        anchors.rightMargin: -3 * pixelScaleFactor
        height: implicitHeight
        pixelScaleFactor: kdHTMLEditorRectangle.pixelScaleFactor
        fontRenderType: kdHTMLEditorRectangle.fontRenderType
        visible: ribbonBarEnabled && ribbonBarVisible
        showRibbonExpanded: _showRibbonBarExpanded
        optimizeForTouch: KDTheme.uiFeatureTouchOptimized()

        onBold: QtCommentHandler.formatSetBold(_document(), textArea.selectionStart, textArea.selectionEnd,
                                               !selectionIsBold)
        onItalic: QtCommentHandler.formatSetItalic(_document(), textArea.selectionStart, textArea.selectionEnd,
                                                   !selectionIsItalic)
        onUnderlined: QtCommentHandler.formatSetUnderlined(_document(), textArea.selectionStart,
                                                           textArea.selectionEnd, !selectionIsUnderlined)
        onQuickFormatTitle: setQuickTitle()
        onQuickFormatHeading: setQuickHeading()
        onQuickFormatBody: setQuickBody()
        onQuickFormatBulletedList: QtCommentHandler.formatSetBulletList(_document(), textArea.selectionStart,
                                                                        textArea.selectionEnd,
                                                                        !selectionIsBulletedList)
        onQuickFormatNumberedList: QtCommentHandler.formatSetNumberedList(_document(), textArea.selectionStart,
                                                                          textArea.selectionEnd,
                                                                          !selectionIsNumberedList)
        onAlignLeft: QtCommentHandler.formatSetAlignment(_document(), textArea.selectionStart,
                                                         textArea.selectionEnd, Text.AlignLeft)
        onAlignCenter: QtCommentHandler.formatSetAlignment(_document(), textArea.selectionStart,
                                                           textArea.selectionEnd, Text.AlignHCenter)
        onAlignRight: QtCommentHandler.formatSetAlignment(_document(), textArea.selectionStart,
                                                          textArea.selectionEnd, Text.AlignRight)
        onOutdent: QtCommentHandler.formatOutdent(_document(), textArea.selectionStart, textArea.selectionEnd)
        onIndent: QtCommentHandler.formatIndent(_document(), textArea.selectionStart, textArea.selectionEnd)
        onInsertDateAndTime: QtCommentHandler.formatInsertDate(_document(), textArea.selectionStart,
                                                               textArea.selectionEnd)
        onInsertURL: linkActionShowInput()
        onPaste: _whole().paste()
        onCut: _whole().cut()
        onCopy: _whole().copy()
        onDeselectAll: textArea.deselect()
        onSelectAll: _whole().selectAll()
        onShowFontFamilyPicker: fontFamilyPicker.visible = true
        onShowFontSizePicker: fontSizePicker.visible = true
        onRibbonBarExpandedChanged: editModeEnabled = showExpanded
        onSaveAndClose: QtWindowHandler.hideCommentInspector()
    }

    Rectangle {
        id: borderFrame
        objectName: "borderFrame"
        anchors.top: ribbonBarForNotes.visible ? ribbonBarForNotes.bottom : parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: parent.width
        color: "transparent"
        border.width: showBorderFrame ? 1 * pixelScaleFactor : 0
        border.color: textArea.activeFocus ? "lightsteelblue" : "transparent"

        // The text is laid out at scale 1 and magnified as a whole, so the
        // note's point sizes stay as written at every interface scale. The
        // flickable carries the magnification: it sizes the text area it
        // scrolls to itself, which would undo a width given to the text.
        Flickable {
            id: flickable
            objectName: "flickable"
            x: 0
            y: 0
            width: borderFrame.width / textArea.textScaleFactor
            height: borderFrame.height / textArea.textScaleFactor
            transform: Scale { xScale: textArea.textScaleFactor; yScale: textArea.textScaleFactor }
            clip: true
            flickableDirection: Flickable.VerticalFlick
            ScrollBar.vertical: flickableVerticalScrollbar_.enabled ? flickableVerticalScrollbar_ : null

            ScrollBar {
                id: flickableVerticalScrollbar_
                objectName: "flickableVerticalScrollbar_"
                enabled: !KDTheme.uiFeatureTouchOptimized()
                visible: enabled
                interactive: enabled
            }

            TextArea.flickable: TextArea {
                id: textArea
                objectName: "textArea"

                property real textScaleFactor: kdHTMLEditorRectangle.pixelScaleFactor

                smooth: textScaleFactor !== 1
                textFormat: Qt.RichText
                // A note's relative addresses resolve outside, where the
                // engine answers with nothing, never into the program's
                // own documents.
                baseUrl: "http://note.invalid/"
                wrapMode: TextArea.Wrap
                // A note that may not change can still be selected and
                // copied; out of edit mode the click area takes the press.
                selectByMouse: !readOnly || !isEditable
                selectByKeyboard: true
                // The link dialog's field takes the focus; its link replaces
                // the selection made before.
                persistentSelection: true
                selectionColor: "#5291d2"
                enabled: true
                readOnly: !(isEditable && editModeEnabled)
                focus: editModeEnabled
                cursorVisible: editModeEnabled

                onLinkActivated: QtCommentHandler.linkClicked(link)
                onTextChanged: {
                    if (kdHTMLEditorRectangle._made && !_isLoading && !noteLoader.loading)
                        editorTextChanged()
                }
                onSelectedTextChanged: updateRibbonUIForSelection()
                onSelectionStartChanged: {
                    if (selectedText === "")
                        updateRibbonUIForSelection()
                }
                onSelectionEndChanged: {
                    if (selectedText === "")
                        updateRibbonUIForSelection()
                }
            }
        }

        // Out of edit mode a click enters it, where the note may change;
        // any other click goes on to the host below. A note that may not
        // change leaves the presses to the text, for selecting.
        MouseArea {
            id: editModeClickArea
            objectName: "editModeClickArea"
            anchors.fill: parent
            propagateComposedEvents: true
            visible: isEditable && !editModeEnabled
            enabled: visible
            onClicked: {
                if (editModeEnabled) {
                    mouse.accepted = false
                    return
                }
                if (ribbonBarEnabled)
                    ribbonBarForNotes.showRibbonExpanded = true
                editModeEnabled = true
                activateFocus()
            }
        }
    }

    Rectangle {
        id: linkActionInputFrame
        objectName: "linkActionInputFrame"
        visible: false
        anchors.left: ribbonBarForNotes.left
        anchors.leftMargin: ribbonBarForNotes.ribbonInsertURLInset
        anchors.top: ribbonBarForNotes.bottom
        width: 220 * pixelScaleFactor
        height: 106 * pixelScaleFactor
        color: linecolor

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 12 * pixelScaleFactor
            anchors.rightMargin: 12 * pixelScaleFactor
            anchors.topMargin: 8 * pixelScaleFactor
            anchors.bottomMargin: 8 * pixelScaleFactor
            color: "transparent"

            Text {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 22 * pixelScaleFactor
                text: qsTr("Link")
                font: dialogTitleFont
                renderType: fontRenderType
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 20 * pixelScaleFactor
                height: 32 * pixelScaleFactor
                color: "white"
                border.width: 1 * pixelScaleFactor
                border.color: "#4d9adf"

                TextInput {
                    id: linkActionInputField
                    objectName: "linkActionInputField"
                    anchors.fill: parent
                    anchors.margins: 2 * pixelScaleFactor
                    text: "http://"
                    selectionColor: "#4d9adf"
                    selectByMouse: true
                    mouseSelectionMode: TextInput.SelectCharacters
                    verticalAlignment: Text.AlignVCenter
                    renderType: fontRenderType
                    clip: true
                    onAccepted: createLinkFromDialog()
                }
            }

            KDDialogButton {
                id: cancelButton
                objectName: "cancelButton"
                anchors.right: confirmButton.left
                anchors.rightMargin: 12 * pixelScaleFactor
                anchors.bottom: parent.bottom
                width: 74 * pixelScaleFactor
                height: 28 * pixelScaleFactor
                text: qsTr("Cancel")
                pixelScaleFactor: kdHTMLEditorRectangle.pixelScaleFactor
                wideDisplaySize: false
                buttonFont: dialogButtonFont
                onClicked: {
                    linkActionInputFrame.visible = false
                    linkActionInputField.text = ""
                }
            }

            KDDialogButton {
                id: confirmButton
                objectName: "confirmButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 74 * pixelScaleFactor
                height: 28 * pixelScaleFactor
                text: qsTr("Create Link")
                isDefault: true
                pixelScaleFactor: kdHTMLEditorRectangle.pixelScaleFactor
                wideDisplaySize: false
                buttonFont: dialogButtonFont
                onClicked: createLinkFromDialog()
            }
        }
    }

    Rectangle {
        id: pickerBackgroundOverlay
        objectName: "pickerBackgroundOverlay"
        anchors.fill: parent
        anchors.leftMargin: -3 * pixelScaleFactor
        anchors.rightMargin: -3 * pixelScaleFactor
        color: "#0a000000"
        visible: fontFamilyPicker.visible || fontSizePicker.visible

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: {
                fontFamilyPicker.visible = false
                fontSizePicker.visible = false
            }
        }
    }

    PickerFontFamily {
        id: fontFamilyPicker
        objectName: "fontFamilyPicker"
        x: ribbonBarForNotes.ribbonFontFamilyInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: Math.max(160 * pixelScaleFactor, ribbonBarForNotes.ribbonFontFamilyWidth)
        height: 160 * pixelScaleFactor
        pointToX: ribbonBarForNotes.ribbonFontFamilyInset + Math.round(ribbonBarForNotes.ribbonFontFamilyWidth / 2)
        pointToY: y
        pixelScaleFactor: kdHTMLEditorRectangle.pixelScaleFactor
        visible: false
        model: typeof QtCommentHandler !== "undefined" && QtCommentHandler ? QtCommentHandler.getFontFamilyList() : 0
        onFontFamilySelectionChanged: {
            visible = false
            setFontFamily(fontFamily)
            resetSelection()
        }
    }

    PickerFontSize {
        id: fontSizePicker
        objectName: "fontSizePicker"
        x: ribbonBarForNotes.ribbonFontSizeInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: ribbonBarForNotes.ribbonFontSizeWidth
        height: 160 * pixelScaleFactor
        pointToX: ribbonBarForNotes.ribbonFontSizeInset + Math.round(ribbonBarForNotes.ribbonFontSizeWidth / 2)
        pointToY: y
        pixelScaleFactor: kdHTMLEditorRectangle.pixelScaleFactor
        visible: false
        model: typeof QtCommentHandler !== "undefined" && QtCommentHandler ? QtCommentHandler.getFontSizeList() : 0
        onFontSizeSelectionChanged: {
            visible = false
            setFontSize(fontSize)
            resetSelection()
        }
    }
}
