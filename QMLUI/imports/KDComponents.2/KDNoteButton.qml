import QtQuick 2.10

// A notepad symbol: a frame with a binding strip holding two holes, and three
// text lines beside it.
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property bool hoverEnabled: true
    property color cellBorderNormal: "#c0c0c0"
    property color cellBorderHover: "#4d9adf"
    property color fillColor: "white"
    property color currentCellBorderColor: cellBorderNormal

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Item {
        id: cellFrame
        anchors.fill: parent

        Rectangle {
            id: cellFrameBorder_
            width: cellFrame.width
            height: cellFrame.height
            color: "transparent"
            border.width: 1
            border.color: container.currentCellBorderColor

            Rectangle {
                id: cellFrameLeft_
                objectName: "cellFrameLeft_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Math.floor(cellFrame.width / 3)
                color: container.currentCellBorderColor

                Repeater {
                    model: 2

                    Rectangle {
                        objectName: "cellFrameHole" + index
                        readonly property int diameter: Math.floor(cellFrameLeft_.width / 2)
                        anchors.horizontalCenter: cellFrameLeft_.horizontalCenter
                        y: index === 0 ? 3 * container.pixelScaleFactor
                                       : cellFrameLeft_.height - 3 * container.pixelScaleFactor - diameter
                        width: diameter
                        height: diameter
                        radius: diameter / 2
                        color: container.fillColor
                        visible: cellFrameLeft_.width / 2 >= 1
                    }
                }
            }

            Column {
                id: cellFrameRight_
                objectName: "cellFrameRight_"
                anchors.left: cellFrameLeft_.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: cellFrameBorder_.border.width + 1 * container.pixelScaleFactor

                Repeater {
                    model: 3

                    Item {
                        width: cellFrameRight_.width - 1 * container.pixelScaleFactor
                        height: 2 * container.pixelScaleFactor

                        Rectangle {
                            objectName: "cellFrameLine" + index
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.leftMargin: cellFrameBorder_.border.width
                            anchors.rightMargin: cellFrameBorder_.border.width
                            height: 1
                            color: container.currentCellBorderColor
                        }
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
