import QtQuick 2.10

// A preview line of the people row, holding a role's label and pills.
Rectangle {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.top: parent.top
    anchors.left: parent.left
    anchors.right: parent.right
    height: 15 * inspector.pixelScaleFactor
    color: "transparent"
}
