import QtQuick 2.10

// A month step or today button of the stand-alone calendar: a 12-unit
// picture that reports its clicks.
Image {
    property real pixelScaleFactor: 1

    signal clicked()

    y: 4 * pixelScaleFactor
    width: 12 * pixelScaleFactor
    height: 12 * pixelScaleFactor

    MouseArea {
        anchors.fill: parent
        onClicked: parent.clicked()
    }
}
