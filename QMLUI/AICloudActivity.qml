import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDPopOverItem 1.0
import "PopOverInsets.js" as PopOverInsets

// A pop-over of its own window with the cloud account's share invitations,
// a page asking to log in first, and a banner for the log-in message. The
// window publishes the values read here and a QtHandler that answers the
// invitations and hides the window. Sizes are plain pixels.
Item {
    id: cloudActivityRect

    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string baseEmail: qtBaseEmail
    property string baseLoginMessage: qtBaseLoginMessage
    property int memberType: 0
    // The flag's first value, "0", arrives while the document is made: no change.
    property bool _made: false

    property int headerFontSize: 28
    property bool headerFontBold: true
    property string headerFontFamily: "Open Sans"
    property int buttonFontSize: 22
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int termsbuttonFontSize: 12
    property bool termsbuttonFontBold: false
    property string termsbuttonFontFamily: "Open Sans"
    property int infobuttonFontSize: 12
    property bool infobuttonFontBold: false
    property string infobuttonFontFamily: "Open Sans"
    property int messageFontSize: 12
    property bool messageFontBold: false
    property string messageFontFamily: "Open Sans"
    property int inputFontSize: 18
    property bool inputFontBold: false
    property string inputFontFamily: "Open Sans"

    enabled: true

    function showPage(page) {
        if (page === "INVITATIONS") {
            page1.visible = true
            page2.visible = false
        } else if (page === "NOT-LOGGED-IN") {
            page1.visible = false
            page2.visible = true
        }
    }

    // The model gives its number of rows as count; without one it reads as none.
    function updateHeader() {
        var count = invitationModel ? Number(invitationModel.count) : 0
        pageHeaderInvitations.text = count > 0 ? count + " " + qsTr("INVITATIONS") : qsTr("NO INVITATIONS")
    }

    function memberTypePressed(pressedType) {
        memberType = pressedType
    }

    function onPresetValuesCompleted() {
        trace("QML::AICloudActivity::onPresetValuesCompleted: " + baseEmail)
    }

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    Component.onCompleted: {
        showPage("INVITATIONS")
        _made = true
    }

    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "") {
            inputAlertRect.visible = false
        } else {
            inputAlertRect.visible = true
            inputAlertRect.text = baseLoginMessage
        }
    }

    // The window publishes "1" when activated and "0" when deactivated.
    onWindowGotFocusChanged: {
        trace("QML::AICloudActivity: focus changed: " + windowGotFocus)
        if (_made && windowGotFocus === "0")
            QtHandler.hide()
    }

    // Typed keys stay out of the trace.
    Keys.enabled: true
    Keys.onPressed: {
        trace("QML::AICloudActivity: key pressed.")
        event.accepted = false
    }

    KDPopOverItem {
        objectName: "popOverItem"
        anchors.fill: parent
        color: "white"
        direction: cloudActivityRect.pickerDirection
        showHandle: cloudActivityRect.pickerShowHandle

        // The inset widens the side opposite the pointer's number.
        Item {
            objectName: "popOverContent"
            anchors.fill: parent
            anchors.topMargin: PopOverInsets.margin(1, cloudActivityRect.pickerShowHandle,
                                                    cloudActivityRect.pickerDirection, 1)
            anchors.bottomMargin: PopOverInsets.margin(2, cloudActivityRect.pickerShowHandle,
                                                       cloudActivityRect.pickerDirection, 1)
            anchors.leftMargin: PopOverInsets.margin(4, cloudActivityRect.pickerShowHandle,
                                                     cloudActivityRect.pickerDirection, 1)
            anchors.rightMargin: PopOverInsets.margin(3, cloudActivityRect.pickerShowHandle,
                                                      cloudActivityRect.pickerDirection, 1)

            Rectangle {
                id: selectionRect
                objectName: "selectionRect"
                anchors.fill: parent
                anchors.topMargin: 1
                color: "transparent"

                Rectangle {
                    id: titleBarRect
                    objectName: "titleBarRect"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.leftMargin: 1
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    height: 32
                    color: "white"

                    Text {
                        anchors.fill: parent
                        text: qsTr("KANDROVELL NIMBA4")
                        textFormat: Text.PlainText
                        color: "#dddddd"
                        opacity: 0.7
                        font.family: "Open Sans"
                        font.pixelSize: 16
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Item {
                    id: page1
                    objectName: "page1"
                    anchors.fill: parent
                    anchors.topMargin: 32
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    anchors.bottomMargin: 10

                    Rectangle {
                        id: pageHeaderRect
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 42
                        color: "white"

                        Text {
                            id: pageHeaderInvitations
                            objectName: "pageHeaderInvitations"
                            anchors.fill: parent
                            text: qsTr("INVITATIONS")
                            textFormat: Text.PlainText
                            color: "#c1403d"
                            font.pixelSize: cloudActivityRect.headerFontSize
                            font.family: cloudActivityRect.headerFontFamily
                            font.bold: cloudActivityRect.headerFontBold
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    Rectangle {
                        anchors.top: parent.top
                        anchors.topMargin: 42
                        anchors.left: parent.left
                        anchors.leftMargin: 1
                        anchors.right: parent.right
                        anchors.rightMargin: 1
                        height: 1
                        color: "#803875d7"
                    }

                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: 43
                        anchors.bottomMargin: 12
                        color: "white"

                        // Rows are made only near the view.
                        GridView {
                            id: memberList
                            objectName: "memberList"
                            anchors.fill: parent
                            cellWidth: width
                            cellHeight: 48
                            clip: true
                            cacheBuffer: 0
                            model: invitationModel
                            delegate: memberListDelegate
                            highlight: Item {
                                Rectangle {
                                    objectName: "backgroundMemberListSelection"
                                    anchors.fill: parent
                                    anchors.leftMargin: 1
                                    anchors.rightMargin: 1
                                    color: "#f0f0f0f0"
                                }
                            }

                            Component {
                                id: memberListDelegate
                                AICloudActivityMemberBrowserDelegate {
                                    width: memberList.cellWidth
                                    height: memberList.cellHeight
                                }
                            }
                        }
                    }
                }

                Item {
                    id: page2
                    objectName: "page2"
                    anchors.fill: parent
                    anchors.topMargin: 32
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    anchors.bottomMargin: 10

                    Rectangle {
                        anchors.fill: parent
                        color: "white"

                        // Our own markup: a bold first line.
                        Text {
                            objectName: "page2Text"
                            anchors.fill: parent
                            text: qsTr("<b>NOT LOGGED IN</b><br/>Please log in first.")
                            textFormat: Text.RichText
                            color: "black"
                            font.family: "Open Sans"
                            font.pixelSize: 19
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            clip: true
                            smooth: true
                        }
                    }
                }

                // Lower right; grows leftwards with its text.
                Rectangle {
                    id: inputAlertRect
                    objectName: "inputAlertRect"
                    property alias text: inputAlertRectText.text
                    anchors.right: parent.right
                    anchors.rightMargin: 9
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 130
                    width: inputAlertRectText.paintedWidth + 10
                    height: 20
                    color: "#B12B2E"
                    border.width: 1
                    border.color: "white"
                    visible: false

                    Text {
                        id: inputAlertRectText
                        objectName: "inputAlertRectText"
                        anchors.fill: parent
                        text: ""
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: "Open Sans"
                        font.pixelSize: 13
                        font.bold: false
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
