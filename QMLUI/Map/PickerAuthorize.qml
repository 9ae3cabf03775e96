import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "Widgets"

// Unlocks the protection levels of the library. Locked (level 0) it takes
// a password, unlocked it names the level and locks again. The typed text
// goes only to the signal: the host asks the controller, which alone
// compares it, and empties the field after every try.
PopOver4Picker {
    id: pickerCloudLogin

    // pixelScaleFactor is the frame's: the host binds one scale for both.
    property int authenticationLevel: 0
    property string message: ""
    property font signatureFont: KDTheme.headerFontForDialog()
    property color signatureColor: "#c1403d"
    property font headerFont: KDTheme.headerFontForDialog()
    property color headerColor: "black"
    property font subheaderFont: KDTheme.regularFont(18 * pixelScaleFactor)
    property font buttonFont: KDTheme.buttonFontForDialog()
    property font infobuttonFont: KDTheme.regularFont(12 * pixelScaleFactor)
    property font messageFont: KDTheme.lightFont(12 * pixelScaleFactor)
    property font inputFont: KDTheme.lightFont(18 * pixelScaleFactor)
    property int buttonRadius: kdPlatformOS === "osx" ? pixelScaleFactor * 2
                             : kdPlatformOS === "ios" ? pixelScaleFactor * 3 : 0

    signal authorizeButtonPressed(string password)
    signal deauthorizeButtonPressed()
    signal supportButtonPressed()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function authorizePressed() {
        if (authenticationLevel === 0)
            authorizeButtonPressed(inputPasswordTextField.text)
        else
            deauthorizeButtonPressed()
    }

    function resetInput() {
        inputPasswordTextField.text = ""
    }

    function onPresetValuesCompleted() {
        trace("QML::PickerAuthorize::onPresetValuesCompleted: ")
    }

    function levelName(level) {
        var names = { 1: qsTr("L1: Controlled Unclassified"), 2: qsTr("L2: Restricted"), 3: qsTr("L3: Confidential"),
                      4: qsTr("L4: Secret"), 5: qsTr("L5: Top Secret"), 99: qsTr("L99: Universal") }
        return names[level] !== undefined ? names[level] : qsTr("L0: Unclassified")
    }

    // Only a trace line: no key text, so a typed password never reaches it.
    Keys.enabled: true
    Keys.onPressed: trace("QML::PickerAuthorize::Keys.onPressed: ")

    PopOverTitledContent {
        popOver: pickerCloudLogin

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2 * pickerCloudLogin.pixelScaleFactor
            color: "transparent"

            Rectangle {
                id: selectionRect
                anchors.fill: parent
                anchors.topMargin: 1 * pickerCloudLogin.pixelScaleFactor
                color: "transparent"

                Rectangle {
                    id: titleBarRect
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 1 * pickerCloudLogin.pixelScaleFactor
                    anchors.rightMargin: 2 * pickerCloudLogin.pixelScaleFactor
                    height: 32 * pickerCloudLogin.pixelScaleFactor
                    color: "transparent"

                    Text {
                        objectName: "authorizeTitle_"
                        anchors.fill: parent
                        text: qsTr("AUTHORIZE")
                        font: pickerCloudLogin.headerFont
                        color: pickerCloudLogin.headerColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType
                    }
                }

                Item {
                    id: page1
                    anchors.fill: parent
                    anchors.topMargin: 32 * pickerCloudLogin.pixelScaleFactor
                    anchors.leftMargin: 10 * pickerCloudLogin.pixelScaleFactor
                    anchors.rightMargin: 10 * pickerCloudLogin.pixelScaleFactor
                    anchors.bottomMargin: 10 * pickerCloudLogin.pixelScaleFactor

                    Rectangle {
                        id: pageHeaderRect
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 42 * pickerCloudLogin.pixelScaleFactor
                        color: "transparent"

                        Text {
                            objectName: "authorizePageHeader_"
                            anchors.fill: parent
                            text: pickerCloudLogin.authenticationLevel === 0 ? qsTr("SECURITY") : qsTr("AUTHORIZED")
                            font: pickerCloudLogin.signatureFont
                            color: pickerCloudLogin.signatureColor
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            renderType: pickerCloudLogin.fontRenderType
                        }
                    }

                    Text {
                        objectName: "authorizeLevelName_"
                        anchors.top: parent.top
                        anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 42 * pickerCloudLogin.pixelScaleFactor
                        visible: pickerCloudLogin.authenticationLevel !== 0
                        text: pickerCloudLogin.levelName(pickerCloudLogin.authenticationLevel)
                        color: "#444444"
                        font: pickerCloudLogin.subheaderFont
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType
                    }

                    PickerCloudInputField {
                        id: inputPasswordTextField
                        objectName: "inputPasswordTextField"
                        anchors.top: parent.top
                        anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 42 * pickerCloudLogin.pixelScaleFactor
                        visible: pickerCloudLogin.authenticationLevel === 0
                        passwordInput: true
                        placeholder: qsTr("password")
                        text: ""
                        font: pickerCloudLogin.inputFont
                        pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                        _globalFontRenderType: pickerCloudLogin.fontRenderType
                        onReturnPressed: pickerCloudLogin.authorizePressed()
                    }

                    PickerCloudButton {
                        id: signupButton
                        objectName: "authorizeButton_"
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 24 * pickerCloudLogin.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 42 * pickerCloudLogin.pixelScaleFactor
                        text: pickerCloudLogin.authenticationLevel === 0 ? qsTr("AUTHORIZE") : qsTr("DE-AUTHORIZE")
                        labelFont: pickerCloudLogin.buttonFont
                        labelColor: "white"
                        radius: pickerCloudLogin.buttonRadius
                        pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                        renderType: pickerCloudLogin.fontRenderType
                        onTriggered: pickerCloudLogin.authorizePressed()
                    }

                    Rectangle {
                        id: signupInfoButtonRect
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 14 * pickerCloudLogin.pixelScaleFactor
                        color: "transparent"

                        Text {
                            id: signupInfoButtonText
                            objectName: "authorizeSupportLink_"
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.right: parent.right
                            text: qsTr("Problem authenticating?")
                            color: "#5291d2"
                            font: pickerCloudLogin.infobuttonFont
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            renderType: pickerCloudLogin.fontRenderType

                            MouseArea {
                                anchors.fill: parent
                                onPressed: signupInfoButtonText.color = "#0354bd"
                                onReleased: signupInfoButtonText.color = "#5291d2"
                                onClicked: pickerCloudLogin.supportButtonPressed()
                            }
                        }
                    }
                }

                Rectangle {
                    id: inputAlertRect
                    objectName: "authorizeMessage_"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 84 * pickerCloudLogin.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 9 * pickerCloudLogin.pixelScaleFactor
                    anchors.rightMargin: 9 * pickerCloudLogin.pixelScaleFactor
                    height: 48 * pickerCloudLogin.pixelScaleFactor
                    color: "#B12B2E"
                    border.width: 1
                    border.color: "white"
                    visible: inputAlertRectText.text.length > 0

                    Text {
                        id: inputAlertRectText
                        objectName: "inputAlertRectText"
                        anchors.fill: parent
                        text: pickerCloudLogin.message
                        textFormat: Text.PlainText
                        color: "white"
                        font: pickerCloudLogin.messageFont
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType
                    }
                }
            }
        }
    }
}
