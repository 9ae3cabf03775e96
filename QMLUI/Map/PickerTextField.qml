import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One line of input in the pop-over panels, with a grey hint while empty.
// Return emits accepted(); a password field shows dots only.
Rectangle {
    id: pickerTextField

    property alias text: pickerTextFieldInput_.text
    property alias font: pickerTextFieldInput_.font
    property alias passwordCharacter: pickerTextFieldInput_.passwordCharacter
    property string placeholder: ""
    property bool password: false
    property real pixelScaleFactor: 1.0
    property int fontRenderType: Text.QtRendering

    signal accepted()

    function takeFocus() {
        pickerTextFieldInput_.forceActiveFocus()
    }

    height: 28 * pixelScaleFactor
    color: "white"
    border.width: 1
    border.color: pickerTextFieldInput_.activeFocus ? "#2167e5" : "#cccccc"
    radius: 2 * pixelScaleFactor

    TextInput {
        id: pickerTextFieldInput_
        objectName: "pickerTextFieldInput_"
        anchors.fill: parent
        anchors.leftMargin: 6 * pixelScaleFactor
        anchors.rightMargin: 6 * pixelScaleFactor
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        selectByMouse: true
        echoMode: pickerTextField.password ? TextInput.Password : TextInput.Normal
        font: KDTheme.regularFont(13 * pickerTextField.pixelScaleFactor)
        renderType: pickerTextField.fontRenderType
        onAccepted: pickerTextField.accepted()
    }

    Text {
        anchors.fill: pickerTextFieldInput_
        verticalAlignment: Text.AlignVCenter
        visible: pickerTextFieldInput_.text === ""
        text: pickerTextField.placeholder
        textFormat: Text.PlainText
        color: "#a0a0a0"
        font: pickerTextFieldInput_.font
        renderType: pickerTextField.fontRenderType
    }
}
