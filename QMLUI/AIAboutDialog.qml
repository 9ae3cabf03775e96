import QtQuick 2.10

// The about window's document.
// Not built yet: the product picture, the credits and the links; this
// form names the program and its version.
Rectangle {
    id: aboutRoot

    property real pixelScaleFactor: qtPixelScaleFactor

    color: "#ffffff"

    Column {
        anchors.centerIn: parent
        spacing: 8 * aboutRoot.pixelScaleFactor

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 24 * aboutRoot.pixelScaleFactor
            color: "#333333"
            text: "Tollibar"
        }
        Text {
            objectName: "aboutVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 13 * aboutRoot.pixelScaleFactor
            color: "#666666"
            text: qsTr("Version %1").arg(Qt.application.version)
        }
    }
}
