import QtQuick 2.10

// One tab of the My Day tab bar: its label, underlined while selected, and
// a click anywhere on it.
Text {
    id: tab

    property bool selected: false

    signal clicked()

    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Rectangle {
        objectName: "underline"
        anchors.left: tab.left
        anchors.right: tab.right
        anchors.bottom: tab.bottom
        height: 1
        color: tab.color
        visible: tab.selected
    }

    MouseArea {
        anchors.fill: tab
        onClicked: tab.clicked()
    }
}
