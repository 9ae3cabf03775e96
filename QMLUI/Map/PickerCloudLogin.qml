import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Widgets"

// The cloud account pop-over: logging in or signing up while no account is
// logged in, otherwise the account's status, with the task-by-mail page
// behind it. It sends nothing itself: the requests leave as signals, the
// handler's texts come in through the properties the host binds, and the
// handler drives it back through showPage(), resetLogin() and
// resetLoginWithEmail(). Passwords and the token never reach a trace line.
PopOver4Picker {
    id: pickerCloudLogin

    // pixelScaleFactor and hidpi are the frame's: the host assigns the scale.
    property string baseEmail: ""
    property string baseToken: ""
    // Every write counts, the same text again included: a failure repeated
    // after its banner went shows again.
    property var baseLoginMessage: ""
    // The handler's message tells of a success.
    property bool baseLoginMessageIsNotice: false
    property string taskByMailAddress: ""
    property alias invitationModel: invitationList.model
    property alias activityModel: activityList.model
    readonly property bool loggedIn: baseToken !== "" && baseToken !== "deactivated"
    property bool headerBackEndabled: false
    property string headerBackToPage_: "DEFAULT"
    property string lastPage_: "DEFAULT"

    property font headerFont: KDTheme.headerFontForDialog()
    property color headerColor: "black"
    property font subheaderFont: KDTheme.lightFont(17 * pixelScaleFactor)
    property font tabButtonFont: KDTheme.buttonFontForDialog()
    property font buttonFont: KDTheme.buttonFontForDialog()
    property font actionFont: KDTheme.lightFont(14 * pixelScaleFactor)
    property font termsbuttonFont: KDTheme.lightFont(12 * pixelScaleFactor)
    property font taskbymailbuttonFont: KDTheme.thinFont(12 * pixelScaleFactor)
    property font infobuttonFont: KDTheme.regularFont(12 * pixelScaleFactor)
    property color infoColor: "#5291d2"
    property color alertColor: "#c1403d"
    property color alertHoverColor: "#c6514e"
    property color alertPressColor: "#b03b38"
    readonly property bool touchPlatform: kdPlatformOS === "ios" || kdPlatformOS === "android"
    property int infobuttonInset: touchPlatform ? 0 : 8 * pixelScaleFactor
    property int infobuttonHeight: (touchPlatform ? 32 : 14) * pixelScaleFactor
    property font messageFont: KDTheme.lightFont(12 * pixelScaleFactor)
    property font inputFont: KDTheme.lightFont(18 * pixelScaleFactor)
    property int buttonRadius: kdPlatformOS === "osx" ? 2 * pixelScaleFactor
                             : kdPlatformOS === "ios" ? 3 * pixelScaleFactor : 0

    // The terms page at the site's root, whatever the setting ends with.
    readonly property string termsAddress: kdGlobalsHandler.serviceAddress("web").replace(/\/+$/, "") + "/privacy.php"

    // Our own sentence around the address; what could end the link's
    // attribute or start markup goes percent-encoded.
    function termsSentence() {
        var address = termsAddress.replace(/[&"<>' ]/g, function(c) {
            return "%" + c.charCodeAt(0).toString(16).toUpperCase()
        })
        return qsTr("Please confirm that you have read and accept Kandrovell's <a href=\"%1\">Terms of Service</a>")
               .arg(address)
    }

    signal signupButtonPressed(string email, string password)
    signal loginButtonPressed(string email, string password)
    signal logoutButtonPressed()
    signal optionsButtonPressed()
    signal supportButtonPressed()
    signal retrieveTaskByMailAddressButtonPressed(string email, string token)

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function showPage(page) {
        trace("QML::PickerCloudLogin::showPage: " + page)
        headerBackEndabled = false
        if (page === "SIGNUP") {
            showGetinForm(1)
        } else if (page === "LOGIN") {
            showGetinForm(0)
        } else if (page === "TASKBYMAIL") {
            getinPage_.visible = false
            page1.visible = false
            page2.visible = false
            statusPage_.visible = false
            taskByMailPage_.visible = true
            headerBackEndabled = true
            headerBackToPage_ = lastPage_
        } else if (page === "INVITATIONS" || loggedIn) {
            getinPage_.visible = false
            if (page === "INVITATIONS")
                page2.visible = false
            statusPage_.visible = true
            taskByMailPage_.visible = false
        } else {
            showGetinForm(0)
        }
        lastPage_ = page
    }

    function showGetinForm(segment) {
        getinPage_.visible = true
        getinPageSegmentedButton_.segmentSelected = segment
        page1.visible = segment === 0
        page2.visible = segment === 1
        statusPage_.visible = false
        taskByMailPage_.visible = false
    }

    function loginPressed() {
        if (loggedIn)
            return
        if (inputEmailTextField.text.length < 6) {
            showFormMessage(qsTr("Email not valid."))
            return
        }
        if (inputPasswordTextField.text.length < 6) {
            showFormMessage(qsTr("Password not valid."))
            return
        }
        hideAlert()
        loginButton.showProgressIndicator = true
        loginButtonPressed(inputEmailTextField.text, inputPasswordTextField.text)
    }

    function signupPressed() {
        registerSignupButton.showProgressIndicator = true
        hideAlert()
        signupButtonPressed(inputSignupEmailTextField.text, inputSignupPasswordTextField.text)
    }

    // The checks of REGISTER, in order; only the first failure shows.
    function registerPressed() {
        var email = inputSignupEmailTextField.text
        var password = inputSignupPasswordTextField.text
        var confirmation = inputSignupConfirmPasswordTextField.text
        trace("QML::PickerCloudLogin::registerPressed: " + email.length + " " + password.length + " "
              + confirmation.length)
        if (email.length < 6)
            showFormMessage(qsTr("Email not valid."))
        else if (password.length < 6)
            showFormMessage(qsTr("Password not valid."))
        else if (confirmation.length < 6)
            showFormMessage(qsTr("Confirmation not valid."))
        else if (confirmation !== password)
            showFormMessage(qsTr("Passwords don't match."))
        else if (!inputSignupConfirmTermsSelection.termsAccepted)
            showFormMessage(qsTr("Terms not accepted."))
        else
            signupPressed()
    }

    function resetLogin() {
        trace("QML::PickerCloudLogin::resetLogin")
        hideAlert()
        loginButton.showProgressIndicator = false
        inputPasswordTextField.text = ""
    }

    function resetLoginWithEmail(email, activate) {
        trace("QML::PickerCloudLogin::resetLoginWithEmail: " + email + " " + activate)
        inputEmailTextField.text = email
        inputPasswordTextField.text = ""
        if (activate === true)
            inputEmailTextField.setFocus()
        showPage("LOGIN")
    }

    function initFocus() {
        trace("QML::PickerCloudLogin::initFocus")
        inputEmailTextField.setFocus()
        inputEmailTextField.selectAll()
    }

    function signatureBackPressed() {
        trace("QML::PickerCloudLogin::signatureBackPressed")
        showPage(headerBackToPage_)
    }

    function onPresetValuesCompleted() {
        trace("QML::PickerCloudLogin::onPresetValuesCompleted: " + baseEmail)
    }

    // A form's message stays until something hides it: a running timer of
    // an earlier handler message must not take it away.
    function showFormMessage(message) {
        inputAlertRectTimer.stop()
        inputAlertRect.text = message
        inputAlertRect.visible = true
    }

    function hideAlert() {
        inputAlertRectTimer.stop()
        inputAlertRect.visible = false
    }

    // The confirmation takes the banner's way without writing
    // baseLoginMessage, which the host binds to the handler's: it shows
    // for 2000 ms at every copy, also after an earlier banner went.
    function copyTaskByMailAddress() {
        trace("QML::PickerCloudLogin::copyTaskByMailAddress")
        QtHandler.copyTextToClipboard(taskByMailAddress)
        inputAlertRect.text = qsTr("Copied to clipboard")
        inputAlertRect.visible = true
        inputAlertRectTimer.restart()
    }

    // The recipient encoded as the mail links of the program encode it
    // (RFC 6068, "@" kept), so an address from the service adds no header
    // field. The pop-over stays open.
    function createTaskByMail() {
        trace("QML::PickerCloudLogin::createTaskByMail")
        Qt.openUrlExternally("mailto:" + mailtoRecipient(taskByMailAddress) + "?subject=Task%20Title")
    }

    function mailtoRecipient(address) {
        return encodeURIComponent(address).replace(/%40/g, "@").replace(/[!'()*]/g, function(c) {
            return "%" + c.charCodeAt(0).toString(16).toUpperCase()
        })
    }

    function stopProgress() {
        loginButton.showProgressIndicator = false
        registerSignupButton.showProgressIndicator = false
    }

    function segmentTriggered(newSegment) {
        if (loggedIn)
            return
        showPage(newSegment === 1 ? "SIGNUP" : "LOGIN")
        getinPageSegmentedButton_.segmentSelected = newSegment
    }

    // A handler message shows for 2000 ms, each one anew; one that arrives
    // while the pop-over is closed, or is there when it opens, shows not.
    onBaseLoginMessageChanged: {
        var message = baseLoginMessage === undefined || baseLoginMessage === null ? "" : String(baseLoginMessage)
        trace("QML::PickerCloudLogin::onBaseLoginMessageChanged: " + message)
        if (message == "" || !visible) {
            hideAlert()
            return
        }
        inputAlertRect.text = message
        inputAlertRect.visible = true
        inputAlertRectTimer.restart()
        stopProgress()
    }

    onBaseTokenChanged: {
        if (baseToken.length > 0) {
            hideAlert()
            stopProgress()
        }
    }

    onTaskByMailAddressChanged: {
        trace("QML::PickerCloudLogin::onTaskByMailAddressChanged")
        taskByMailAddressLabel.text = taskByMailAddress
    }

    onVisibleChanged: {
        if (!visible)
            hideAlert()
    }

    readonly property alias inputAlertRect: pickerCloudFrame.inputAlertRect

    // Only hides the banner: the bound message stays the handler's.
    Timer {
        id: inputAlertRectTimer
        objectName: "inputAlertRectTimer"
        interval: 2000
        repeat: false
        onTriggered: inputAlertRect.visible = false
    }

    Component.onCompleted: showPage("LOGIN")

    // Only a trace line: no key text or code, so a typed password never
    // reaches it.
    Keys.enabled: true
    Keys.onPressed: trace("QML::PickerCloudLogin::Keys.onPressed")

    // The fields ask for the keys within the pop-over, not the window.
    FocusScope {
        objectName: "pickerCloudLoginFocusScope_"
        anchors.fill: parent

        PickerCloudFrame {
            id: pickerCloudFrame
            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
            hidpi: pickerCloudLogin.hidpi
            fontRenderType: pickerCloudLogin.fontRenderType
            backEnabled: pickerCloudLogin.headerBackEndabled
            title: pickerCloudLogin.loggedIn ? pickerCloudLogin.baseEmail.toUpperCase() : qsTr("KANDROVELL NIMBA4")
            headerFont: pickerCloudLogin.headerFont
            headerColor: pickerCloudLogin.headerColor
            messageFont: pickerCloudLogin.messageFont
            // Only while the banner shows that message: a form's check or
            // the copy confirmation written over it is an alert.
            bannerIsNotice: pickerCloudLogin.baseLoginMessageIsNotice
                            && inputAlertRect.text === String(pickerCloudLogin.baseLoginMessage)
            noticeColor: pickerCloudLogin.headerColor
            noticeFill: pickerCloudLogin.fillColor
            onBackPressed: pickerCloudLogin.signatureBackPressed()

            Item {
                id: getinPage_
                objectName: "getinPage_"
                anchors.fill: parent

                PickerCloudSegmentedButton {
                    id: getinPageSegmentedButton_
                    objectName: "getinPageSegmentedButton_"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                    segment0Title: qsTr("Log In")
                    segment1Title: qsTr("Sign Up")
                    pickerButtonFont: pickerCloudLogin.subheaderFont
                    pickerButtonColor: pickerCloudLogin.infoColor
                    tabPanelMarkerColor: pickerCloudLogin.infoColor
                    selectedSegmentColor: "transparent"
                    deselectedSegmentColor: "transparent"
                    onTriggered: pickerCloudLogin.segmentTriggered(newSegment)
                }

                Item {
                    id: getinPanelContainer_
                    objectName: "getinPanelContainer_"
                    anchors.fill: parent
                    anchors.topMargin: 48 * pickerCloudLogin.pixelScaleFactor

                    Item {
                        id: page1
                        objectName: "page1"
                        anchors.fill: parent

                        PickerCloudInputField {
                            id: inputEmailTextField
                            objectName: "inputEmailTextField"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            iconSource21px: "qrc:/Elements/png/mail" + hidpi + ".png"
                            placeholder: qsTr("email address")
                            text: pickerCloudLogin.baseEmail
                            font: pickerCloudLogin.inputFont
                            _globalFontRenderType: pickerCloudLogin.fontRenderType
                            onTabPressed: inputPasswordTextField.setFocus()
                            onBacktabPressed: inputPasswordTextField.setFocus()
                            onReturnPressed: pickerCloudLogin.loginPressed()
                        }

                        PickerCloudInputField {
                            id: inputPasswordTextField
                            objectName: "inputPasswordTextField"
                            anchors.top: inputEmailTextField.bottom
                            anchors.topMargin: 4 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            iconSource21px: "qrc:/Elements/png/padlock" + hidpi + ".png"
                            placeholder: qsTr("password")
                            text: ""
                            passwordInput: true
                            font: pickerCloudLogin.inputFont
                            _globalFontRenderType: pickerCloudLogin.fontRenderType
                            onTabPressed: inputEmailTextField.setFocus()
                            onBacktabPressed: inputEmailTextField.setFocus()
                            onReturnPressed: pickerCloudLogin.loginPressed()
                        }

                        Rectangle {
                            id: optionForgotButtonRect
                            anchors.top: inputPasswordTextField.bottom
                            anchors.topMargin: 12 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: pickerCloudLogin.infobuttonHeight
                            color: "transparent"

                            Text {
                                id: optionsForgotButton
                                objectName: "optionsForgotButton"
                                anchors.fill: parent
                                text: qsTr("Forgot Password?")
                                textFormat: Text.PlainText
                                color: pickerCloudLogin.infoColor
                                font: pickerCloudLogin.actionFont
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                renderType: pickerCloudLogin.fontRenderType

                                MouseArea {
                                    anchors.fill: parent
                                    onPressed: optionsForgotButton.color = "#0354bd"
                                    onReleased: optionsForgotButton.color = pickerCloudLogin.infoColor
                                    onClicked: QtHandler.manageCloudOpenInWebPage(inputEmailTextField.text)
                                }
                            }
                        }

                        PickerCloudOptionsLink {
                            objectName: "loginOptionsButton"
                            anchors.bottom: loginButton.top
                            anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                            picker: pickerCloudLogin
                        }

                        PickerCloudButton {
                            id: loginButton
                            objectName: "loginButton"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            radius: pickerCloudLogin.buttonRadius
                            text: qsTr("LOG IN")
                            labelFont: pickerCloudLogin.buttonFont
                            labelColor: "white"
                            renderType: pickerCloudLogin.fontRenderType
                            onTriggered: pickerCloudLogin.loginPressed()
                        }
                    }

                    Item {
                        id: page2
                        objectName: "page2"
                        anchors.fill: parent

                        PickerCloudInputField {
                            id: inputSignupEmailTextField
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            iconSource21px: "qrc:/Elements/png/mail" + hidpi + ".png"
                            placeholder: qsTr("email address")
                            text: ""
                            font: pickerCloudLogin.inputFont
                            _globalFontRenderType: pickerCloudLogin.fontRenderType
                            onTabPressed: inputSignupPasswordTextField.setFocus()
                            onBacktabPressed: inputSignupConfirmPasswordTextField.setFocus()
                        }

                        PickerCloudInputField {
                            id: inputSignupPasswordTextField
                            anchors.top: inputSignupEmailTextField.bottom
                            anchors.topMargin: 4 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            iconSource21px: "qrc:/Elements/png/padlock" + hidpi + ".png"
                            placeholder: qsTr("password")
                            text: ""
                            passwordInput: true
                            font: pickerCloudLogin.inputFont
                            _globalFontRenderType: pickerCloudLogin.fontRenderType
                            onTabPressed: inputSignupConfirmPasswordTextField.setFocus()
                            onBacktabPressed: inputSignupEmailTextField.setFocus()
                        }

                        PickerCloudInputField {
                            id: inputSignupConfirmPasswordTextField
                            anchors.top: inputSignupPasswordTextField.bottom
                            anchors.topMargin: 4 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            iconSource21px: "qrc:/Elements/png/padlock" + hidpi + ".png"
                            placeholder: qsTr("confirm password")
                            text: ""
                            passwordInput: true
                            font: pickerCloudLogin.inputFont
                            _globalFontRenderType: pickerCloudLogin.fontRenderType
                            onTabPressed: inputSignupEmailTextField.setFocus()
                            onBacktabPressed: inputSignupPasswordTextField.setFocus()
                        }

                        Rectangle {
                            anchors.top: inputSignupConfirmPasswordTextField.bottom
                            anchors.topMargin: 8 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            color: "transparent"

                            Image {
                                id: inputSignupConfirmTermsSelection
                                objectName: "inputSignupConfirmTermsSelection"

                                property bool termsAccepted: false

                                anchors.left: parent.left
                                anchors.leftMargin: 8 * pickerCloudLogin.pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                width: (pickerCloudLogin.touchPlatform ? 32 : 16) * pickerCloudLogin.pixelScaleFactor
                                height: width
                                source: "qrc:/Elements/png/" + (termsAccepted ? "checkOnFat" : "checkOffFat")
                                        + (pickerCloudLogin.touchPlatform ? "32px" : "") + pickerCloudLogin.hidpi + ".png"

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: inputSignupConfirmTermsSelection.termsAccepted =
                                               !inputSignupConfirmTermsSelection.termsAccepted
                                }
                            }

                            // The one rich text of the pop-over.
                            Text {
                                objectName: "termsText_"
                                anchors.left: inputSignupConfirmTermsSelection.right
                                anchors.leftMargin: 8 * pickerCloudLogin.pixelScaleFactor
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: pickerCloudLogin.termsSentence()
                                color: "black"
                                font: pickerCloudLogin.termsbuttonFont
                                wrapMode: Text.WordWrap
                                smooth: true
                                renderType: pickerCloudLogin.fontRenderType
                                onLinkActivated: Qt.openUrlExternally(link)
                            }
                        }

                        PickerCloudOptionsLink {
                            objectName: "registerOptionsButton"
                            anchors.bottom: registerSignupButton.top
                            anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                            picker: pickerCloudLogin
                        }

                        PickerCloudButton {
                            id: registerSignupButton
                            objectName: "registerSignupButton"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            radius: pickerCloudLogin.buttonRadius
                            text: qsTr("REGISTER")
                            labelFont: pickerCloudLogin.buttonFont
                            labelColor: "white"
                            renderType: pickerCloudLogin.fontRenderType
                            onTriggered: pickerCloudLogin.registerPressed()
                        }
                    }
                }
            }

            Item {
                id: taskByMailPage_
                objectName: "taskByMailPage_"
                anchors.fill: parent

                Rectangle {
                    id: page3HeaderRect
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    color: "transparent"

                    Text {
                        anchors.fill: parent
                        text: qsTr("TASK BY MAIL")
                        textFormat: Text.PlainText
                        font: pickerCloudLogin.subheaderFont
                        color: pickerCloudLogin.infoColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType
                    }
                }

                Text {
                    id: taskByMailDescription
                    objectName: "taskByMailDescription"
                    anchors.top: parent.top
                    anchors.topMargin: 48 * pickerCloudLogin.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 2 * pickerCloudLogin.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 2 * pickerCloudLogin.pixelScaleFactor
                    text: qsTr("Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.")
                    textFormat: Text.PlainText
                    color: "black"
                    font: pickerCloudLogin.termsbuttonFont
                    wrapMode: Text.WordWrap
                    smooth: true
                    renderType: pickerCloudLogin.fontRenderType
                }

                // The service's address: shown as it comes, never markup.
                Text {
                    id: taskByMailAddressLabel
                    objectName: "taskByMailAddressLabel"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: taskByMailDescription.bottom
                    anchors.topMargin: 8 * pickerCloudLogin.pixelScaleFactor
                    anchors.bottom: taskByMailActionCopy.top
                    anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                    text: pickerCloudLogin.taskByMailAddress
                    textFormat: Text.PlainText
                    color: "#444444"
                    font: pickerCloudLogin.taskbymailbuttonFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    clip: true
                    smooth: true
                    renderType: pickerCloudLogin.fontRenderType
                }

                Text {
                    id: taskByMailActionCopy
                    objectName: "taskByMailActionCopy"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: taskByMailActionCreateMail.top
                    anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                    visible: pickerCloudLogin.taskByMailAddress !== ""
                    text: qsTr("Copy")
                    textFormat: Text.PlainText
                    font: pickerCloudLogin.actionFont
                    color: pickerCloudLogin.infoColor
                    horizontalAlignment: Text.AlignHCenter
                    renderType: pickerCloudLogin.fontRenderType

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: taskByMailActionCopy.color = "#5291d2"
                        onExited: taskByMailActionCopy.color = pickerCloudLogin.infoColor
                        onClicked: pickerCloudLogin.copyTaskByMailAddress()
                    }
                }

                PickerCloudButton {
                    id: taskByMailActionCreateMail
                    objectName: "taskByMailActionCreateMail"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                    radius: pickerCloudLogin.buttonRadius
                    visible: pickerCloudLogin.taskByMailAddress !== ""
                    text: qsTr("Create Mail")
                    labelFont: pickerCloudLogin.buttonFont
                    labelColor: "white"
                    renderType: pickerCloudLogin.fontRenderType
                    onTriggered: pickerCloudLogin.createTaskByMail()
                }

                PickerCloudButton {
                    id: taskByMailRetrieveButton
                    objectName: "taskByMailRetrieveButton"
                    anchors.fill: taskByMailActionCreateMail
                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                    radius: pickerCloudLogin.buttonRadius
                    visible: pickerCloudLogin.taskByMailAddress === ""
                    text: qsTr("GET ADDRESS")
                    labelFont: pickerCloudLogin.buttonFont
                    labelColor: "white"
                    renderType: pickerCloudLogin.fontRenderType
                    onTriggered: pickerCloudLogin.retrieveTaskByMailAddressButtonPressed(
                                     pickerCloudLogin.baseEmail, pickerCloudLogin.baseToken)
                }
            }

            Item {
                id: statusPage_
                objectName: "statusPage_"
                anchors.fill: parent

                PickerCloudSegmentedButton {
                    id: statusPageSegmentedButton_
                    objectName: "statusPageSegmentedButton_"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                    segment0Title: qsTr("Invitations")
                    segment1Title: qsTr("Activity")
                    pickerButtonFont: pickerCloudLogin.tabButtonFont
                    pickerButtonColor: pickerCloudLogin.infoColor
                    tabPanelMarkerColor: pickerCloudLogin.infoColor
                    selectedSegmentColor: "transparent"
                    deselectedSegmentColor: "transparent"
                    onTriggered: segmentSelected = newSegment
                }

                Item {
                    id: statusPanelContainer_
                    objectName: "statusPanelContainer_"
                    anchors.fill: parent
                    anchors.topMargin: 48 * pickerCloudLogin.pixelScaleFactor

                    Item {
                        id: statusPageNotification_
                        objectName: "statusPageNotification_"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: statusTaskByMailButton.top
                        anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                        visible: statusPageSegmentedButton_.segmentSelected === 0

                        GridView {
                            id: invitationList
                            objectName: "invitationList"
                            anchors.fill: parent
                            cellWidth: width
                            cellHeight: 48 * pickerCloudLogin.pixelScaleFactor
                            clip: true
                            pixelAligned: true
                            delegate: invitationListDelegate
                            highlight: statusListHighlight
                            ScrollBar.vertical: invitationListVerticalScrollbar_.enabled
                                                ? invitationListVerticalScrollbar_ : null

                            ScrollBar {
                                id: invitationListVerticalScrollbar_
                                objectName: "invitationListVerticalScrollbar_"
                                parent: invitationList
                                enabled: !KDTheme.uiFeatureTouchOptimized()
                                visible: enabled
                                interactive: enabled
                            }

                            Component {
                                id: invitationListDelegate
                                PickerCloudInvitationBrowserDelegate {
                                    width: invitationList.cellWidth
                                    height: invitationList.cellHeight
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                                    onClicked: {
                                        invitationList.currentIndex = index
                                        selection = true
                                    }
                                    onAcceptInvitation: QtCloudLoginHandler.acceptInvitation(aisyncmembers_uid,
                                                                                             targetdbname)
                                    onDeclineInvitation: QtCloudLoginHandler.declineInvitation(aisyncmembers_uid,
                                                                                               targetdbname)
                                    onRemoveInvitation: QtCloudLoginHandler.removeInvitation(aisyncmembers_uid,
                                                                                             targetdbname)
                                }
                            }
                        }
                    }

                    Item {
                        id: statusPageActivity_
                        objectName: "statusPageActivity_"
                        anchors.fill: statusPageNotification_
                        visible: statusPageSegmentedButton_.segmentSelected === 1

                        GridView {
                            id: activityList
                            objectName: "activityList"
                            anchors.fill: parent
                            cellWidth: width
                            cellHeight: 48 * pickerCloudLogin.pixelScaleFactor
                            clip: true
                            delegate: activityListDelegate
                            highlight: statusListHighlight
                            ScrollBar.vertical: activityListVerticalScrollbar_.enabled
                                                ? activityListVerticalScrollbar_ : null

                            ScrollBar {
                                id: activityListVerticalScrollbar_
                                objectName: "activityListVerticalScrollbar_"
                                parent: activityList
                                enabled: !KDTheme.uiFeatureTouchOptimized()
                                visible: enabled
                                interactive: enabled
                            }

                            Component {
                                id: activityListDelegate
                                PickerCloudActivityBrowserDelegate {
                                    width: activityList.cellWidth
                                    height: activityList.cellHeight
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                                    onClicked: {
                                        activityList.currentIndex = index
                                        selection = true
                                    }
                                }
                            }
                        }
                    }

                    Component {
                        id: statusListHighlight
                        Item {
                            Rectangle {
                                anchors.fill: parent
                                anchors.leftMargin: 1 * pickerCloudLogin.pixelScaleFactor
                                anchors.rightMargin: 1 * pickerCloudLogin.pixelScaleFactor
                                color: "#f0f0f0f0"
                            }
                        }
                    }

                    Text {
                        id: statusTaskByMailButton
                        objectName: "statusTaskByMailButton"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: logoutButton.top
                        anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                        text: qsTr("Task-by-Mail >")
                        textFormat: Text.PlainText
                        font: pickerCloudLogin.actionFont
                        color: pickerCloudLogin.infoColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: statusTaskByMailButton.color = "#5291d2"
                            onExited: statusTaskByMailButton.color = pickerCloudLogin.infoColor
                            onClicked: pickerCloudLogin.showPage("TASKBYMAIL")
                        }
                    }

                    PickerCloudButton {
                        id: logoutButton
                        objectName: "logoutButton"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                        height: 42 * pickerCloudLogin.pixelScaleFactor
                        pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                        radius: pickerCloudLogin.buttonRadius
                        normalColor: pickerCloudLogin.alertColor
                        hoverColor: pickerCloudLogin.alertHoverColor
                        pressColor: pickerCloudLogin.alertPressColor
                        text: qsTr("LOG OUT")
                        labelFont: pickerCloudLogin.buttonFont
                        labelColor: "white"
                        renderType: pickerCloudLogin.fontRenderType
                        onTriggered: pickerCloudLogin.logoutButtonPressed()
                    }
                }
            }
        }
    }
}
