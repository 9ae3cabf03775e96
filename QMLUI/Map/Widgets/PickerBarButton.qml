import QtQuick 2.10

// A text button of a picker's button bar: its label fills it, a click on
// it reports `clicked`.
Item {
    id: pickerBarButton

    property real pixelScaleFactor: 1.0
    property alias label: pickerBarButtonText.text
    property alias labelColor: pickerBarButtonText.color
    property alias font: pickerBarButtonText.font
    property alias renderType: pickerBarButtonText.renderType

    signal clicked()

    width: 80 * pixelScaleFactor

    Text {
        id: pickerBarButtonText
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        onClicked: pickerBarButton.clicked()
    }
}
