import QtQuick 2.10

// "<" or ">" of the repeat editor's interval row.
Item {
    id: intervalButton

    property Item editor: null
    property alias rectName: buttonRect.objectName
    property alias label: buttonLabel.text

    signal clicked()

    y: 3 * editor.pixelScaleFactor
    width: 21 * editor.pixelScaleFactor
    height: 21 * editor.pixelScaleFactor

    Rectangle {
        id: buttonRect
        anchors.fill: parent
        color: "#40ffffff"
        border.color: "white"
        border.width: 1
        radius: 1
        antialiasing: true

        Text {
            id: buttonLabel
            anchors.centerIn: parent
            font: intervalButton.editor.tabLabelFont
            color: intervalButton.editor.tabLabelColor
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: intervalButton.clicked()
    }
}
