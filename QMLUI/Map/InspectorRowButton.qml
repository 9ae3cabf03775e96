import QtQuick 2.10

// A round picker button with an image; its mouse area is named by the row.
Rectangle {
    id: pickerButton
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    property string imageName
    property alias mouseAreaName: pickerButtonMouseArea.objectName
    signal clicked()
    anchors.verticalCenter: parent.verticalCenter
    width: inspector.pickerButtonSize
    height: width
    color: "#4d9adf"
    radius: inspector.pickerButtonRadius
    visible: !inspector.itemIsReadOnly
    Image {
        anchors.centerIn: parent
        width: 14 * inspector.pixelScaleFactor
        height: width
        // No image while the name is empty.
        source: pickerButton.imageName === "" ? "" : "qrc:/Elements/png/" + pickerButton.imageName + inspector.hidpi + ".png"
    }
    MouseArea {
        id: pickerButtonMouseArea
        anchors.fill: parent
        onClicked: pickerButton.clicked()
    }
}
