import QtQuick 2.10

// A filled button of the cloud list rows: a label on its colour, another
// colour while pressed (back on release, inside or not); a click counts
// only when released inside.
Rectangle {
    id: rowButton

    property real pixelScaleFactor: 1
    property color normalColor: "#feff0000"
    property color pressColor: normalColor
    property alias text: rowButtonLabel.text
    property alias labelColor: rowButtonLabel.color
    property alias renderType: rowButtonLabel.renderType

    signal clicked()

    color: rowButtonArea.pressed ? pressColor : normalColor

    Text {
        id: rowButtonLabel
        anchors.fill: parent
        color: "white"
        textFormat: Text.PlainText
        font.family: "Open Sans"
        font.pixelSize: 13 * rowButton.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: rowButtonArea
        anchors.fill: parent
        onClicked: rowButton.clicked()
    }
}
