import QtQuick 2.10

// A row's icon, white in the dark style.
Image {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    property string baseName: ""
    anchors.left: parent.left
    anchors.leftMargin: 8 * inspector.pixelScaleFactor
    anchors.verticalCenter: parent.verticalCenter
    width: 24 * inspector.pixelScaleFactor
    height: 24 * inspector.pixelScaleFactor
    // No image while the name is empty.
    source: baseName === "" ? "" : "qrc:/Elements/png/" + baseName + (inspector.inspectorDarkUIStyle ? "White" : "")
            + inspector.hidpi + ".png"
}
