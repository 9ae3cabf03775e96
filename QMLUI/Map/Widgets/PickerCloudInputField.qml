import QtQuick 2.10
import ".."

// The one-line input of the account pop-overs on their pale field; Return
// and Enter both report `returnPressed`. A password shows one "*" a
// character.
//
// Not built yet: the icon before the text (`iconSource21px`) and the
// field's other account-view settings.
PickerTextField {
    id: pickerCloudInputField

    property bool passwordInput: false
    property int _globalFontRenderType: Text.QtRendering

    signal returnPressed()

    color: "#f8f8f8"
    password: passwordInput
    passwordCharacter: "*"
    fontRenderType: _globalFontRenderType
    onAccepted: returnPressed()
}
