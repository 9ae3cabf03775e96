import QtQuick 2.10

// The image inside a round picker button.
Image {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    property string baseName: ""
    anchors.centerIn: parent
    width: 14 * inspector.pixelScaleFactor
    height: 14 * inspector.pixelScaleFactor
    // No image while the name is empty.
    source: baseName === "" ? "" : "qrc:/Elements/png/" + baseName + inspector.hidpi + ".png"
}
