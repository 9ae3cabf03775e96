import QtQuick 2.10

// A coloured text that shrinks a little while pressed and reports a click:
// the buttons of the progress picker.
Rectangle {
    id: button

    property real pixelScaleFactor: 1
    property string text: ""
    // Kept for the hosts that hand it over; the button shows no picture.
    property string hidpi: ""

    signal clicked()

    implicitWidth: 107 * pixelScaleFactor
    implicitHeight: 32 * pixelScaleFactor
    color: "transparent"
    radius: 3
    scale: buttonMouse.pressed ? 0.95 : 1

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    Text {
        objectName: "buttonLabel"
        anchors.fill: parent
        text: button.text
        textFormat: Text.PlainText
        font.family: "Helvetica Neue"
        font.pixelSize: 13 * button.pixelScaleFactor
        color: "#4d9adf"
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        smooth: buttonMouse.pressed
    }

    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
