import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The one-line input of the account forms: a pale framed box with an
// optional icon cell and a grey hint. Tab, Shift+Tab, Return and Enter
// only report their signal; the form moves the focus and submits. A
// password shows one "*" a character, while `text` keeps what was typed.
Rectangle {
    id: inputFieldRect

    property real pixelScaleFactor: 1
    // Users put it between an icon's base name and ".png".
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool passwordInput: false
    property int _globalFontRenderType: Text.NativeRendering
    property alias iconSource21px: inputFieldIcon.source
    property alias placeholder: inputPlaceholder.text
    property alias text: inputField.text
    property alias font: inputField.font

    signal tabPressed()
    signal backtabPressed()
    signal returnPressed()

    // The placeholder goes even on an empty field that already has the keys.
    function setFocus() {
        inputField.forceActiveFocus()
        inputPlaceholder.visible = false
    }

    function selectAll() {
        inputField.selectAll()
    }

    color: "#f8f8f8"
    border.width: 1
    border.color: "#d4d4d4"
    focus: true

    Item {
        id: inputFieldIconFrame
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: height
        visible: inputFieldIcon.source != ""

        Image {
            id: inputFieldIcon
            anchors.centerIn: parent
            height: 21 * inputFieldRect.pixelScaleFactor
            width: height
        }

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: inputFieldRect.border.color
        }
    }

    FocusScope {
        objectName: "inputFieldTextArea"
        anchors.fill: parent
        anchors.leftMargin: 8 * inputFieldRect.pixelScaleFactor
                            + (inputFieldIconFrame.visible ? inputFieldIconFrame.width : 0)
        anchors.rightMargin: 8 * inputFieldRect.pixelScaleFactor

        TextInput {
            id: inputField
            objectName: "inputField"
            anchors.fill: parent
            color: "black"
            selectionColor: "#b9d4fe"
            renderType: inputFieldRect._globalFontRenderType
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignLeft
            echoMode: inputFieldRect.passwordInput ? TextInput.Password : TextInput.Normal
            passwordCharacter: "*"
            selectByMouse: true
            activeFocusOnPress: true
            focus: false
            enabled: true
            smooth: true
            clip: true
            cursorVisible: activeFocus

            Keys.onTabPressed: inputFieldRect.tabPressed()
            Keys.onBacktabPressed: inputFieldRect.backtabPressed()
            Keys.onReturnPressed: inputFieldRect.returnPressed()
            Keys.onEnterPressed: inputFieldRect.returnPressed()

            onTextChanged: inputPlaceholder.visible = text.length === 0
            // The trace names the field, never its text.
            onActiveFocusChanged: {
                DocumentTrace.write("QML::PickerCloudInputField::onActiveFocusChanged: " + activeFocus + " "
                                    + inputFieldRect.objectName)
                inputPlaceholder.visible = text.length > 0 ? false : !activeFocus
            }
        }

        Text {
            id: inputPlaceholder
            objectName: "inputPlaceholder"
            anchors.fill: parent
            color: "#d4d4d4"
            font: inputField.font
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
        }
    }
}
