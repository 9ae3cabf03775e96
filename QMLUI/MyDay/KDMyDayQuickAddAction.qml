import QtQuick 2.10

// A text button of the quick-add field, with a line along its left edge.
Text {
    id: action

    property color lineColor: "transparent"

    signal clicked()

    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Rectangle {
        anchors.left: action.left
        anchors.top: action.top
        anchors.bottom: action.bottom
        width: 1
        color: action.lineColor
    }

    MouseArea {
        anchors.fill: action
        onClicked: action.clicked()
    }
}
