import QtQuick 2.10

// Three dots in a bar button that open an automate picker; its mouse area is
// named after the button without the trailing underscore.
Item {
    id: automateDotsButton

    property real pixelScaleFactor: 1
    property bool darkUIStyle: false
    property int dotSize: 4 * pixelScaleFactor
    property int dotSpacing: 2 * pixelScaleFactor
    property color dotColor: darkUIStyle ? "white" : "black"

    signal clicked()

    Row {
        anchors.centerIn: parent
        spacing: automateDotsButton.dotSpacing
        Repeater {
            model: 3
            Rectangle {
                width: automateDotsButton.dotSize
                height: width
                radius: width
                color: automateDotsButton.dotColor
            }
        }
    }

    MouseArea {
        objectName: automateDotsButton.objectName.replace(/_$/, "") + "MouseArea"
        anchors.fill: parent
        onClicked: automateDotsButton.clicked()
    }
}
