import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Widgets"

// The pop-over that shares the selected project, or the inbox: its
// members, the invite form, and a message when the list cannot be shared
// or no account is signed in. It records nothing itself: an invitation
// leaves as a signal, the handler supplies the members and asks for the
// page through showPage(), also while the pop-over is hidden. Names,
// addresses and the handler's messages are shown as typed.
PopOver4Picker {
    id: pickerCloudShare

    // pixelScaleFactor, hidpi and fontRenderType are the frame's: the host
    // assigns the scale.
    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property alias memberModel: memberList.model
    property int memberType: 0
    readonly property bool loggedIn: baseToken !== "" && baseToken !== "deactivated"
    property bool signatureBackEnabled: false
    property string signatureBackToPage_: "DEFAULT"
    property string lastPage_: "DEFAULT"

    property font headerFont: KDTheme.headerFontForDialog()
    property color headerColor: "black"
    property font subheaderFont: KDTheme.buttonFontForDialog()
    property font buttonFont: KDTheme.buttonFontForDialog()
    property color infoColor: "#5291d2"
    property int messageFontSize: kdPlatformOS === "ios" || kdPlatformOS === "android" ? 17 * pixelScaleFactor
                                                                                       : 13 * pixelScaleFactor
    property font messageFont: KDTheme.lightFont(messageFontSize)
    property font inputFont: KDTheme.lightFont(18 * pixelScaleFactor)
    property int buttonRadius: kdPlatformOS === "osx" ? 2 * pixelScaleFactor
                             : kdPlatformOS === "ios" ? 3 * pixelScaleFactor : 0
    property color memberTypeColorSelected: "#335291d2"
    property color memberTypeBorderColorSelected: "#5291d2"
    property color memberTypeColorDeselected: "#f8f8f8"

    readonly property alias inputAlertRect: pickerCloudFrame.inputAlertRect

    signal inviteButtonPressed(string name, string email, string memberType)

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function showPage(page) {
        trace("QML::PickerCloudShare::showPage: " + page)
        signatureBackEnabled = false
        var pages = ["INVITE", "MEMBERS", "NON-SHAREABLE", "NOT-LOGGED-IN"]
        var shown = pages.indexOf(page)
        if (shown < 0)
            shown = loggedIn ? 1 : 3
        var items = [page2, page1, page3, page4]
        for (var i = 0; i < items.length; ++i)
            items[i].visible = i === shown
        if (page === "INVITE") {
            signatureBackEnabled = true
            signatureBackToPage_ = lastPage_
        }
        lastPage_ = page
    }

    // The checks in order; the first that fails shows its message and
    // leaves the form as it is.
    function invitePressed() {
        var email = inputInviteEmailTextField.text
        var name = inputInviteNameTextField.text
        trace("QML::PickerCloudShare::invitePressed: " + name.length + " " + email.length + " " + memberType)
        if (name.length < 3)
            showAlert(qsTr("Name too short."))
        else if (email.length < 6 || email.indexOf("@") < 0 || email.indexOf(".") < 0)
            showAlert(qsTr("Email not valid."))
        else if (email.toLowerCase() === baseEmail.toLowerCase())
            showAlert(qsTr("Invitation to self."))
        else if (QtCloudLoginHandler.isCurrentProjectSharedForMember(email))
            showAlert(qsTr("Already invited."))
        else
            sendInvitation(name, email)
    }

    // The form clears whatever the handler records.
    function sendInvitation(name, email) {
        inviteButtonPressed(name, email, "" + memberType)
        inputInviteNameTextField.text = ""
        inputInviteEmailTextField.text = ""
        memberType = 0
        memberTypeButton_.segmentSelected = 0
        inputAlertRect.visible = false
        showPage("MEMBERS")
    }

    function showAlert(message) {
        inputAlertRect.text = message
        inputAlertRect.visible = true
    }

    function signatureBackPressed() {
        trace("QML::PickerCloudShare::signatureBackPressed")
        showPage(signatureBackToPage_)
    }

    // The banner stays until an empty message.
    onBaseLoginMessageChanged: {
        if (baseLoginMessage == "") {
            inputAlertRect.visible = false
            return
        }
        inputAlertRect.visible = true
        inputAlertRect.text = baseLoginMessage
    }

    Component.onCompleted: showPage("MEMBERS")

    // Only a trace line: no key text or code.
    Keys.enabled: true
    Keys.onPressed: trace("QML::PickerCloudShare::Keys.onPressed")

    FocusScope {
        objectName: "pickerCloudShareFocusScope_"
        anchors.fill: parent

        PickerCloudFrame {
            id: pickerCloudFrame
            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
            hidpi: pickerCloudShare.hidpi
            fontRenderType: pickerCloudShare.fontRenderType
            backEnabled: pickerCloudShare.signatureBackEnabled
            title: pickerCloudShare.loggedIn ? pickerCloudShare.baseEmail.toUpperCase() : qsTr("KANDROVELL NIMBA4")
            headerFont: pickerCloudShare.headerFont
            headerColor: pickerCloudShare.headerColor
            messageFont: pickerCloudShare.messageFont
            oneLineBanner: true
            onBackPressed: pickerCloudShare.signatureBackPressed()

            Item {
                id: page1
                objectName: "page1"
                anchors.fill: parent

                Rectangle {
                    id: pageHeaderRect
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    color: "transparent"

                    Text {
                        anchors.fill: parent
                        text: qsTr("PROJECT MEMBERS")
                        textFormat: Text.PlainText
                        font: pickerCloudShare.subheaderFont
                        color: pickerCloudShare.infoColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudShare.fontRenderType
                    }
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 1 * pickerCloudShare.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 1 * pickerCloudShare.pixelScaleFactor
                    height: 1 * pickerCloudShare.pixelScaleFactor
                    color: "#803875d7"
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 43 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 76 * pickerCloudShare.pixelScaleFactor
                    color: "transparent"

                    GridView {
                        id: memberList
                        objectName: "memberList"
                        anchors.fill: parent
                        cellWidth: width
                        cellHeight: 48 * pickerCloudShare.pixelScaleFactor
                        clip: true
                        delegate: memberListDelegate
                        highlight: Item {
                            Rectangle {
                                id: backgroundMemberListSelection
                                objectName: "backgroundMemberListSelection"
                                anchors.fill: parent
                                anchors.leftMargin: 1 * pickerCloudShare.pixelScaleFactor
                                anchors.rightMargin: 1 * pickerCloudShare.pixelScaleFactor
                                color: "#f0f0f0f0"
                            }
                        }

                        Component {
                            id: memberListDelegate
                            PickerCloudShareMemberBrowserDelegate {
                                width: memberList.cellWidth
                                height: memberList.cellHeight
                                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            }
                        }
                    }
                }

                PickerCloudButton {
                    id: inviteButton
                    objectName: "inviteButton"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    radius: pickerCloudShare.buttonRadius
                    text: qsTr("INVITE >")
                    labelFont: pickerCloudShare.buttonFont
                    labelColor: "white"
                    renderType: pickerCloudShare.fontRenderType
                    onTriggered: pickerCloudShare.showPage("INVITE")
                }
            }

            Item {
                id: page2
                objectName: "page2"
                anchors.fill: parent

                Rectangle {
                    id: page2HeaderRect
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    color: "transparent"

                    Text {
                        anchors.fill: parent
                        text: qsTr("INVITE")
                        textFormat: Text.PlainText
                        font: pickerCloudShare.subheaderFont
                        color: pickerCloudShare.infoColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudShare.fontRenderType
                    }
                }

                PickerCloudInputField {
                    id: inputInviteEmailTextField
                    objectName: "inputInviteEmailTextField"
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    iconSource21px: "qrc:/Elements/png/mail" + hidpi + ".png"
                    placeholder: qsTr("email address")
                    text: ""
                    font: pickerCloudShare.inputFont
                    onTabPressed: inputInviteNameTextField.setFocus()
                    onBacktabPressed: inputInviteNameTextField.setFocus()
                    onReturnPressed: pickerCloudShare.invitePressed()
                }

                PickerCloudInputField {
                    id: inputInviteNameTextField
                    objectName: "inputInviteNameTextField"
                    anchors.top: parent.top
                    anchors.topMargin: 96 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    iconSource21px: "qrc:/Elements/png/user-id" + hidpi + ".png"
                    placeholder: qsTr("name")
                    text: ""
                    font: pickerCloudShare.inputFont
                    onTabPressed: inputInviteEmailTextField.setFocus()
                    onBacktabPressed: inputInviteEmailTextField.setFocus()
                    onReturnPressed: pickerCloudShare.invitePressed()
                }

                PickerCloudSegmentedButton {
                    id: memberTypeButton_
                    objectName: "memberTypeButton_"
                    anchors.top: parent.top
                    anchors.topMargin: 150 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    layoutStyleFramed: true
                    segment0Title: qsTr("Team Member")
                    segment1Title: qsTr("Project Manager")
                    pickerButtonFont: pickerCloudShare.subheaderFont
                    pickerButtonColor: pickerCloudShare.infoColor
                    pickerButtonDeselectedColor_: pickerCloudShare.infoColor
                    selectedSegmentColor: pickerCloudShare.memberTypeColorSelected
                    deselectedSegmentColor: "transparent"
                    frameBorderColor: pickerCloudShare.memberTypeBorderColorSelected
                    frameBackgroundColor: pickerCloudShare.memberTypeColorDeselected
                    tabPanelMarkerColor: pickerCloudShare.memberTypeColorDeselected
                    segmentSelected: 0
                    onTriggered: {
                        segmentSelected = newSegment
                        pickerCloudShare.memberType = newSegment
                    }
                }

                PickerCloudButton {
                    id: taskByMailRetrieveButton
                    objectName: "taskByMailRetrieveButton"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4 * pickerCloudShare.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudShare.pixelScaleFactor
                    pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                    radius: pickerCloudShare.buttonRadius
                    text: qsTr("INVITE NOW!")
                    labelFont: pickerCloudShare.buttonFont
                    labelColor: "white"
                    renderType: pickerCloudShare.fontRenderType
                    onTriggered: pickerCloudShare.invitePressed()
                }
            }

            PickerCloudShareMessagePage {
                id: page3
                objectName: "page3"
                messageObjectName: "page3Message"
                picker: pickerCloudShare
                text: qsTr("<b>NOT SHAREABLE</b><br/><br/>This list cannot be shared with other users.")
            }

            PickerCloudShareMessagePage {
                id: page4
                objectName: "page4"
                messageObjectName: "page4Message"
                picker: pickerCloudShare
                text: qsTr("<b>NOT LOGGED IN</b><br/><br/>Please log in with Kandrovell NIMBA4 first.")
            }
        }
    }
}
