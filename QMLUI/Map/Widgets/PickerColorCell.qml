import QtQuick 2.4

// A swatch that reports a click; its owner sets the colour and reads it
// back from the cell, so the signal carries nothing. Fixed at 50 by 50
// whatever the scale: an owner that wants another size sets it.
Rectangle {
    id: rectangle

    signal clicked()

    width: 50
    height: 50

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        onClicked: rectangle.clicked()
    }
}
