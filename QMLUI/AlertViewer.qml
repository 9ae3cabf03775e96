import QtQuick 2.10

// The content of the small alert window: a dark panel with a title strip
// and a centred message, such as the pairing code of a new sync partner.
// The window publishes itself as QtHandler and the two texts; the strip
// reports presses and moves in its own coordinates and the window moves
// itself. Sizes are plain pixels.
Item {
    id: alertViewer
    objectName: "alertViewer"

    property string alertTitle: qtAlertTitle
    property string alertMessage: qtAlertMessage

    width: 300
    height: 140
    focus: false

    // Acts only when the window gives the root the keyboard.
    Keys.enabled: true
    Keys.onEscapePressed: QtHandler.hide()

    Rectangle {
        id: rectangle1
        objectName: "rectangle1"
        anchors.fill: parent
        color: "black"

        Rectangle {
            id: titlebarRect
            objectName: "titlebarRect"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 18
            color: "#222222"
            radius: 8

            // Squares the strip's lower corners.
            Rectangle {
                id: titleBarBottomRect
                objectName: "titleBarBottomRect"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 9
                height: 9
                color: "#222222"
            }

            Text {
                id: labelWindowTitle
                objectName: "labelWindowTitle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: kdPlatformOS === "osx" ? 25 : 0
                height: 20
                text: alertViewer.alertTitle
                textFormat: Text.PlainText
                color: "#a8a8a8"
                font.family: "Arial Black"
                font.pixelSize: 9
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                clip: true
                smooth: true
            }

            MouseArea {
                id: titlebarDragArea
                objectName: "titlebarDragArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 18
                acceptedButtons: Qt.LeftButton
                onPressed: QtHandler.startMoveTrigger(mouseX, mouseY)
                onPositionChanged: QtHandler.moveTrigger(mouseX, mouseY)
            }

            Image {
                id: titlebarCloseImage
                objectName: "titlebarCloseImage"
                x: 8
                y: 4
                width: 11
                height: 11
                source: "qrc:/Elements/png/PanelCloseButton14.png"
                visible: kdPlatformOS === "osx"

                MouseArea {
                    id: titlebarCloseImageMouseArea
                    objectName: "titlebarCloseImageMouseArea"
                    anchors.fill: parent
                    onClicked: QtHandler.hide()
                }
            }
        }

        Text {
            id: alertText
            objectName: "alertText"
            anchors.fill: parent
            anchors.topMargin: 20
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.bottomMargin: 10
            text: alertViewer.alertMessage
            textFormat: Text.PlainText
            color: "#a8a8a8"
            font.family: "AppleGothic"
            font.pixelSize: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            smooth: true
        }
    }
}
