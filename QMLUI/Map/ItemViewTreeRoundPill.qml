import QtQuick 2.10

// A round pill with a picture in a list row's strip (ItemViewTree.qml),
// made only while it shows: the row's loader gives its fill and picture.
Rectangle {
    id: pill

    property Item row
    property string picture
    property int pictureSize: 12

    height: row.pillHeight + 2
    width: height
    radius: height
    border.width: 1
    border.color: row.pillBorderColor

    Image {
        anchors.centerIn: parent
        width: pill.pictureSize * pill.row.pixelScaleFactor
        height: width
        source: pill.picture
    }
}
