import QtQuick 2.10
import QtQuick.Window 2.2

Window {
    id: mainWindow
    objectName: "mainWindow"
    title: "Tollibar:Me 4"
    width: 1024
    height: 700
    visible: true
    color: "white"

    Text {
        anchors.centerIn: parent
        text: "Tollibar"
        font.pixelSize: 24
    }
}
