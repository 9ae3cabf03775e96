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
    readonly property int holeDiameter_: Math.floor(cellFrameLeft_.width / 2)
    readonly property real lineWidth_: cellFrameRight_.width - 1 * pixelScaleFactor - 2 * cellFrameBorder_.border.width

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

                // Plain items, not repeaters: lists show one symbol a row.
                Rectangle {
                    objectName: "cellFrameHole0"
                    anchors.horizontalCenter: cellFrameLeft_.horizontalCenter
                    y: 3 * container.pixelScaleFactor
                    width: container.holeDiameter_
                    height: width
                    radius: width / 2
                    color: container.fillColor
                    visible: cellFrameLeft_.width / 2 >= 1
                }

                Rectangle {
                    objectName: "cellFrameHole1"
                    anchors.horizontalCenter: cellFrameLeft_.horizontalCenter
                    y: cellFrameLeft_.height - 3 * container.pixelScaleFactor - width
                    width: container.holeDiameter_
                    height: width
                    radius: width / 2
                    color: container.fillColor
                    visible: cellFrameLeft_.width / 2 >= 1
                }
            }

            Item {
                id: cellFrameRight_
                objectName: "cellFrameRight_"
                anchors.left: cellFrameLeft_.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: cellFrameBorder_.border.width + 1 * container.pixelScaleFactor
                height: 6 * container.pixelScaleFactor

                Rectangle {
                    objectName: "cellFrameLine0"
                    x: cellFrameBorder_.border.width
                    y: 0
                    width: container.lineWidth_
                    height: 1
                    color: container.currentCellBorderColor
                }

                Rectangle {
                    objectName: "cellFrameLine1"
                    x: cellFrameBorder_.border.width
                    y: 2 * container.pixelScaleFactor
                    width: container.lineWidth_
                    height: 1
                    color: container.currentCellBorderColor
                }

                Rectangle {
                    objectName: "cellFrameLine2"
                    x: cellFrameBorder_.border.width
                    y: 4 * container.pixelScaleFactor
                    width: container.lineWidth_
                    height: 1
                    color: container.currentCellBorderColor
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
