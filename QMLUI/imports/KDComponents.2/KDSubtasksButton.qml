import QtQuick 2.10

// A list symbol: one full-width line over three indented ones.
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property bool hoverEnabled: true
    property color cellBorderNormal: "#6D7783"
    property color cellBorderHover: "#4d9adf"
    property color currentCellBorderColor: cellBorderNormal

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Item {
        id: cellFrame
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: 0

            Repeater {
                model: 4

                Item {
                    width: cellFrame.width
                    height: 2 * container.pixelScaleFactor

                    Rectangle {
                        objectName: "listLine" + index
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: index === 0 ? 0 : 4 * container.pixelScaleFactor
                        height: 1 * container.pixelScaleFactor
                        color: container.currentCellBorderColor
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: container.hoverEnabled
        onEntered: container.currentCellBorderColor = container.cellBorderHover
        onExited: container.currentCellBorderColor = container.cellBorderNormal
        onClicked: {
            container.currentCellBorderColor = container.cellBorderNormal
            container.clicked()
        }
    }
}
