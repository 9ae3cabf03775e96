import QtQuick 2.10

// A transparent cell of the filter bar's header with a centred square image.
Item {
    // The filter bar whose scale the image takes.
    property Item bar: null

    property alias source: headerImage.source
    property alias imageName: headerImage.objectName
    property real imageSize: 16 * bar.pixelScaleFactor

    signal clicked()

    Image {
        id: headerImage
        anchors.centerIn: parent
        width: parent.imageSize
        height: parent.imageSize
    }

    MouseArea {
        anchors.fill: parent
        onClicked: parent.clicked()
    }
}
