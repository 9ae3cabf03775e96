import QtQuick 2.10
import QtQuick.Controls 2.3

// The rich-text note editor: the note as HTML in a scrolling text area,
// reporting every change of its text unless a load is running.
// Not built yet: the notes ribbon with its font, style, list, alignment and
// quick-style buttons (the strip above the text only holds its place), the
// border frame, and the links of the text.
FocusScope {
    id: htmlEditorItem

    property alias text: editorTextArea.text
    property alias placeholder: editorTextArea.placeholderText
    property alias textDocument: editorTextArea.textDocument
    property bool isEditable: true
    property bool editModeEnabled: kdPlatformOS !== "android" && kdPlatformOS !== "ios"
    property real pixelScaleFactor: 1.0
    property bool ribbonBarEnabled: true
    property bool ribbonBarVisible: true
    property bool showBorderFrame: false
    property bool _isLoading: false
    // The text area sets its empty document up while it is made: that is
    // no change of the note.
    property bool _made: false

    signal editorTextChanged()
    signal editorDeactivated()

    Component.onCompleted: _made = true

    function commentHandler() {
        return typeof QtCommentHandler !== "undefined" ? QtCommentHandler : null
    }

    function activateFocus() {
        editorTextArea.forceActiveFocus()
        editorTextArea.cursorVisible = true
    }

    function setFontSize(size) {
        if (commentHandler())
            commentHandler().formatSetFontSize(editorTextArea.textDocument, size, editorTextArea.selectionStart,
                                               editorTextArea.selectionEnd)
    }

    function setFontFamily(family) {
        if (commentHandler())
            commentHandler().formatSetFontFamily(editorTextArea.textDocument, family, editorTextArea.selectionStart,
                                                 editorTextArea.selectionEnd)
    }

    function updateRibbonUIForSelection() {}

    function setupInputForEmptyComment() {
        if (commentHandler())
            commentHandler().formatSetDefaultFont(editorTextArea.textDocument, "Open Sans", 13, false)
    }

    Item {
        id: notesRibbon
        objectName: "notesRibbon"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? 32 * htmlEditorItem.pixelScaleFactor : 0
        visible: htmlEditorItem.ribbonBarEnabled && htmlEditorItem.ribbonBarVisible
    }

    Flickable {
        id: editorFlickable
        objectName: "editorFlickable"
        anchors.top: notesRibbon.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        flickableDirection: Flickable.VerticalFlick

        TextArea.flickable: TextArea {
            id: editorTextArea
            objectName: "editorTextArea"
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            focus: true
            readOnly: !(htmlEditorItem.isEditable && htmlEditorItem.editModeEnabled)
            font.pixelSize: 13 * htmlEditorItem.pixelScaleFactor
            onTextChanged: {
                if (htmlEditorItem._made && !htmlEditorItem._isLoading)
                    htmlEditorItem.editorTextChanged()
            }
        }
    }
}
