import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "../imports/KDComponents.2"

// Unlocks the protection levels of the library. While no level is open
// the button and Return in the field send the typed password; once one is,
// the button locks again. The password goes nowhere but the signal.
//
// Not built yet: the lock picture and the description of each level; the
// panel tells the state in one line.
PopOver4Picker {
    id: pickerAuthorize

    property int authenticationLevel: 0
    property string message: ""

    signal authorizeButtonPressed(string password)
    signal deauthorizeButtonPressed()
    signal supportButtonPressed()

    function resetInput() {
        authorizePasswordField_.text = ""
    }

    function pressButton() {
        if (authenticationLevel === 0)
            authorizeButtonPressed(authorizePasswordField_.text)
        else
            deauthorizeButtonPressed()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 8 * pixelScaleFactor
        spacing: 12 * pixelScaleFactor

        Text {
            objectName: "authorizeStateText_"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font: KDTheme.regularFont(14 * pixelScaleFactor)
            renderType: fontRenderType
            text: authenticationLevel === 0
                  ? qsTr("Enter the password of a protection level to show its tasks.")
                  : qsTr("Protection level %1 is unlocked.").arg(authenticationLevel)
        }

        PickerTextField {
            id: authorizePasswordField_
            objectName: "authorizePasswordField_"
            width: parent.width
            visible: authenticationLevel === 0
            password: true
            placeholder: qsTr("Password")
            pixelScaleFactor: pickerAuthorize.pixelScaleFactor
            fontRenderType: pickerAuthorize.fontRenderType
            onAccepted: pressButton()
        }

        KDDialogButton {
            objectName: "authorizeButton_"
            anchors.horizontalCenter: parent.horizontalCenter
            isDefault: true
            pixelScaleFactor: pickerAuthorize.pixelScaleFactor
            text: authenticationLevel === 0 ? qsTr("Authorize") : qsTr("Deauthorize")
            onClicked: pressButton()
        }

        Text {
            objectName: "authorizeMessage_"
            width: parent.width
            visible: message !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: "#d0021b"
            font: KDTheme.regularFont(12 * pixelScaleFactor)
            renderType: fontRenderType
            text: message
        }

        PickerLinkText {
            objectName: "authorizeSupportLink_"
            anchors.horizontalCenter: parent.horizontalCenter
            pixelScaleFactor: pickerAuthorize.pixelScaleFactor
            renderType: fontRenderType
            text: qsTr("Problem authenticating?")
            onClicked: supportButtonPressed()
        }
    }
}
