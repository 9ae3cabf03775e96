import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "../imports/KDComponents.2"

// The cloud account: signing up or in while no account is set, otherwise
// the account's status with signing out, the sync options and the address
// for tasks by mail. Each page is one column; showPage() picks it. The
// e-mail, password and token go out through the signals only.
//
// Not built yet: the invitation and activity lists (their pages tell how
// many rows the models hold) and the pictures of the pages.
PopOver4Picker {
    id: pickerCloudLogin

    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property string taskByMailAddress: ""
    property var invitationModel: null
    property var activityModel: null
    readonly property bool loggedIn: baseEmail !== "" && baseToken !== ""
    property string currentPage: "LOGIN"
    readonly property var pages: ["SIGNUP", "LOGIN", "STATUS", "TASKBYMAIL", "INVITATIONS", "ACTIVITY"]

    signal signupButtonPressed(string email, string password)
    signal loginButtonPressed(string email, string password)
    signal logoutButtonPressed()
    signal optionsButtonPressed()
    signal supportButtonPressed()
    signal retrieveTaskByMailAddressButtonPressed(string email, string token)

    // Any other name shows the status while signed in, else signing in.
    function showPage(page) {
        currentPage = pages.indexOf(page) >= 0 ? page : (loggedIn ? "STATUS" : "LOGIN")
    }

    function resetLogin() {
        cloudLoginEmailField_.text = ""
        cloudLoginPasswordField_.text = ""
    }

    function resetLoginWithEmail(email, activate) {
        cloudLoginEmailField_.text = email
        cloudLoginPasswordField_.text = ""
        if (activate) {
            showPage("LOGIN")
            cloudLoginPasswordField_.takeFocus()
        }
    }

    function rowCount(model) {
        return model && model.rowCount ? model.rowCount() : 0
    }

    PopOverTitledContent {
        popOver: pickerCloudLogin

        Column {
            objectName: "cloudLoginFormPage_"
            anchors.fill: parent
            anchors.margins: 8 * pixelScaleFactor
            spacing: 10 * pixelScaleFactor
            visible: currentPage === "LOGIN" || currentPage === "SIGNUP"

            Text {
                objectName: "cloudLoginPageTitle_"
                width: parent.width
                textFormat: Text.PlainText
                font: KDTheme.semiBoldFont(15 * pixelScaleFactor)
                renderType: fontRenderType
                text: currentPage === "SIGNUP" ? qsTr("Create a Cloud Account") : qsTr("Sign in to the Cloud")
            }

            PickerTextField {
                id: cloudLoginEmailField_
                objectName: "cloudLoginEmailField_"
                width: parent.width
                placeholder: qsTr("E-Mail")
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                fontRenderType: pickerCloudLogin.fontRenderType
                onAccepted: cloudLoginPasswordField_.takeFocus()
            }

            PickerTextField {
                id: cloudLoginPasswordField_
                objectName: "cloudLoginPasswordField_"
                width: parent.width
                password: true
                placeholder: qsTr("Password")
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                fontRenderType: pickerCloudLogin.fontRenderType
                onAccepted: cloudLoginSubmitButton_.click()
            }

            KDDialogButton {
                id: cloudLoginSubmitButton_
                objectName: "cloudLoginSubmitButton_"
                anchors.horizontalCenter: parent.horizontalCenter
                isDefault: true
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: currentPage === "SIGNUP" ? qsTr("Create Account") : qsTr("Sign In")
                onClicked: {
                    if (currentPage === "SIGNUP")
                        signupButtonPressed(cloudLoginEmailField_.text, cloudLoginPasswordField_.text)
                    else
                        loginButtonPressed(cloudLoginEmailField_.text, cloudLoginPasswordField_.text)
                }
            }

            Text {
                objectName: "cloudLoginMessage_"
                width: parent.width
                visible: baseLoginMessage !== ""
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "#d0021b"
                font: KDTheme.regularFont(12 * pixelScaleFactor)
                renderType: fontRenderType
                text: baseLoginMessage
            }

            PickerLinkText {
                objectName: "cloudLoginSwitchLink_"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                renderType: fontRenderType
                text: currentPage === "SIGNUP" ? qsTr("I have an account") : qsTr("Create an account")
                onClicked: showPage(currentPage === "SIGNUP" ? "LOGIN" : "SIGNUP")
            }

            PickerLinkText {
                objectName: "cloudLoginSupportLink_"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                renderType: fontRenderType
                text: qsTr("Problem signing in?")
                onClicked: supportButtonPressed()
            }
        }

        Column {
            objectName: "cloudLoginStatusPage_"
            anchors.fill: parent
            anchors.margins: 8 * pixelScaleFactor
            spacing: 10 * pixelScaleFactor
            visible: !(currentPage === "LOGIN" || currentPage === "SIGNUP")

            Text {
                objectName: "cloudLoginAccountText_"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font: KDTheme.regularFont(14 * pixelScaleFactor)
                renderType: fontRenderType
                text: qsTr("Signed in as %1").arg(baseEmail)
            }

            Text {
                objectName: "cloudLoginPageText_"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font: KDTheme.regularFont(13 * pixelScaleFactor)
                renderType: fontRenderType
                text: currentPage === "TASKBYMAIL"
                      ? (taskByMailAddress !== "" ? taskByMailAddress : qsTr("No address for tasks by mail yet."))
                      : currentPage === "INVITATIONS" ? qsTr("Invitations: %1").arg(rowCount(invitationModel))
                      : currentPage === "ACTIVITY" ? qsTr("Activities: %1").arg(rowCount(activityModel)) : ""
            }

            KDDialogButton {
                objectName: "cloudLoginTaskByMailButton_"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: qsTr("Tasks by Mail")
                onClicked: {
                    showPage("TASKBYMAIL")
                    retrieveTaskByMailAddressButtonPressed(baseEmail, baseToken)
                }
            }

            KDDialogButton {
                objectName: "cloudLoginOptionsButton_"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: qsTr("Sync Options")
                onClicked: optionsButtonPressed()
            }

            KDDialogButton {
                objectName: "cloudLoginLogoutButton_"
                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                text: qsTr("Logout")
                onClicked: logoutButtonPressed()
            }
        }
    }
}
