import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "../imports/KDComponents.2"

// Shares the current project: a person's name and e-mail go out with the
// member type as an invitation.
//
// Not built yet: the choice of the member type (memberType goes out as
// set), the member list (the panel tells how many rows memberModel holds)
// and pages other than the invitation.
PopOver4Picker {
    id: pickerCloudShare

    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property int memberType: 0
    property var memberModel: null
    property string currentPage: "INVITE"

    signal inviteButtonPressed(string name, string email, int memberType)
    signal optionsButtonPressed()
    signal supportButtonPressed()

    function showPage(page) {
        currentPage = page
    }

    PopOverTitledContent {
        popOver: pickerCloudShare

        Column {
            anchors.fill: parent
            anchors.margins: 8 * pixelScaleFactor
            spacing: 10 * pixelScaleFactor

            Text {
                width: parent.width
                textFormat: Text.PlainText
                font: KDTheme.semiBoldFont(15 * pixelScaleFactor)
                renderType: fontRenderType
                text: qsTr("Share this Project")
            }

            PickerTextField {
                id: cloudShareNameField_
                objectName: "cloudShareNameField_"
                width: parent.width
                placeholder: qsTr("Name")
                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                fontRenderType: pickerCloudShare.fontRenderType
                onAccepted: cloudShareEmailField_.takeFocus()
            }

            PickerTextField {
                id: cloudShareEmailField_
                objectName: "cloudShareEmailField_"
                width: parent.width
                placeholder: qsTr("E-Mail")
                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                fontRenderType: pickerCloudShare.fontRenderType
                onAccepted: cloudShareInviteButton_.click()
            }

            KDDialogButton {
                id: cloudShareInviteButton_
                objectName: "cloudShareInviteButton_"
                anchors.horizontalCenter: parent.horizontalCenter
                isDefault: true
                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                text: qsTr("Invite")
                onClicked: inviteButtonPressed(cloudShareNameField_.text, cloudShareEmailField_.text, memberType)
            }

            Text {
                objectName: "cloudShareMessage_"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font: KDTheme.regularFont(12 * pixelScaleFactor)
                renderType: fontRenderType
                text: baseLoginMessage !== "" ? baseLoginMessage
                      : qsTr("Members: %1").arg(memberModel && memberModel.rowCount ? memberModel.rowCount() : 0)
            }

            PickerLinkText {
                objectName: "cloudShareSupportLink_"
                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                renderType: fontRenderType
                text: qsTr("Problem sharing?")
                onClicked: supportButtonPressed()
            }
        }
    }
}
