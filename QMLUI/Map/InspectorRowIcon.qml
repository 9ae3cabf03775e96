import QtQuick 2.10

// The icon of the timeline, people, project and lane rows.
Image {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    x: 8 * inspector.pixelScaleFactor
    anchors.verticalCenter: parent.verticalCenter
    width: 24 * inspector.pixelScaleFactor
    height: width
}
