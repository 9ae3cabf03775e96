import QtQuick 2.10
import QtWebEngine 1.4
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDPopOverItem 1.0
import "PopOverInsets.js" as PopOverInsets
import "Google/google_oauth.js" as OAuth

// A pop-over of its own window that shows Google's consent page for Google
// Tasks and signs in there: the return to the loopback redirect with this
// sign-in's state starts the code exchange, whose access token lands in
// accessToken and whose refresh token goes to the host's settingsManager
// (which keeps it in the secret store). Sizes are plain pixels.
Item {
    id: googleImportRect

    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string baseEmail: qtBaseEmail
    property string baseLoginMessage: qtBaseLoginMessage
    property string oauth_link: ""
    property string accessToken: ""
    readonly property bool authorized: accessToken !== ""
    // The flag's first value, "0", is set while the view is made: no change.
    property bool _made: false

    signal loginDone()

    function login() {
        loginView.url = oauth_link
    }

    function refreshAccessToken(refresh_token) {
        OAuth.refreshAccessToken(refresh_token)
    }

    function onPresetValuesCompleted() {
        trace("QML::AIGoogleImport::onPresetValuesCompleted: " + baseEmail)
    }

    function trace(line) {
        DocumentTrace.write(line)
    }

    function keepRefreshToken(token) {
        settingsManager.refreshToken = token
    }

    Component.onCompleted: {
        OAuth.setUp(googleImportRect, settingsManager.signIn())
        oauth_link = OAuth.authorizationLink()
        _made = true
    }
    onAccessTokenChanged: {
        trace("onAccessTokenChanged")
        if (accessToken === "")
            return
        Qt.inputMethod.hide()
        loginDone()
    }
    onWindowGotFocusChanged: {
        trace("QML::AIGoogleImport: focus changed.")
        if (_made && windowGotFocus === "0")
            QtHandler.hide()
    }

    KDPopOverItem {
        objectName: "popOverItem"
        anchors.fill: parent
        color: "white"
        direction: googleImportRect.pickerDirection
        showHandle: googleImportRect.pickerShowHandle
    }

    Item {
        objectName: "popOverContent"
        anchors.fill: parent
        anchors.topMargin: PopOverInsets.margin(1, googleImportRect.pickerShowHandle, googleImportRect.pickerDirection, 1)
        anchors.bottomMargin: PopOverInsets.margin(2, googleImportRect.pickerShowHandle, googleImportRect.pickerDirection,
                                                   1)
        anchors.leftMargin: PopOverInsets.margin(3, googleImportRect.pickerShowHandle, googleImportRect.pickerDirection, 1)
        anchors.rightMargin: PopOverInsets.margin(4, googleImportRect.pickerShowHandle, googleImportRect.pickerDirection,
                                                  1)

        Item {
            id: selectionRect
            objectName: "selectionRect"
            anchors.fill: parent
            anchors.topMargin: 1

            Rectangle {
                objectName: "titleBarRect"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                height: 32
                color: "white"

                Text {
                    objectName: "titleBarText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("GOOGLE TASKS IMPORT")
                    color: "#dddddd"
                    opacity: 0.7
                    font.family: "Open Sans"
                    font.bold: true
                    font.pixelSize: 16
                }
            }

            // Never shown: taking the focus away from the page through it
            // takes the on-screen keyboard with it.
            TextEdit {
                id: textEditToHideKeyboard
                objectName: "textEditToHideKeyboard"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                height: 32
                visible: false
            }

            Item {
                id: page1
                objectName: "page1"
                anchors.fill: parent
                anchors.topMargin: 32
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10

                Flickable {
                    objectName: "web_view_window"
                    anchors.fill: parent
                    clip: true
                    contentWidth: Math.max(width, loginView.width)
                    contentHeight: Math.max(height, loginView.height)

                    WebEngineView {
                        id: loginView
                        objectName: "loginView"
                        width: page1.width
                        height: page1.height
                        zoomFactor: 1.75
                        profile: signInProfile

                        onUrlChanged: OAuth.urlChanged(url)
                        onLoadingChanged: googleImportRect.trace(loadRequest.status === WebEngineView.LoadStartedStatus
                                                                     ? "onLoadStarted" : "onLoadFinished")
                        // Nothing listens on the loopback redirect: its
                        // address is read, never loaded.
                        onNavigationRequested: {
                            if (!OAuth.isRedirect(request.url))
                                return
                            request.action = WebEngineNavigationRequest.IgnoreRequest
                            OAuth.urlChanged(request.url)
                        }
                        onCertificateError: error.rejectCertificate()
                    }
                }
            }

            Rectangle {
                id: inputAlertRect
                objectName: "inputAlertRect"
                property alias text: inputAlertRectText.text
                visible: googleImportRect.baseLoginMessage !== ""
                color: "#B12B2E"
                border.color: "white"
                border.width: 1
                height: 20
                width: inputAlertRectText.paintedWidth + 10
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130
                anchors.right: parent.right
                anchors.rightMargin: 9

                Text {
                    id: inputAlertRectText
                    objectName: "inputAlertRectText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: googleImportRect.baseLoginMessage
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 13
                    font.bold: false
                }
            }
        }
    }

    // Nothing of one sign-in outlives it: no cookies or cache on disk.
    WebEngineProfile {
        id: signInProfile
        offTheRecord: true
    }
}
