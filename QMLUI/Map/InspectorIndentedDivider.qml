import QtQuick 2.10

// The line under a row, indented to the rows' text.
Rectangle {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.left: parent.left
    anchors.right: parent.right
    height: 1
    color: inspector.labelLineBackgroundColor
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 38 * inspector.pixelScaleFactor
        anchors.right: parent.right
        height: 1
        color: inspector.divisionLineColor
    }
}
