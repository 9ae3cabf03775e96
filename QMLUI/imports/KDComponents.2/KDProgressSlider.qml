import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// Eleven segments for a percentage in steps of ten; a click on segment i sets
// the value to i * 10. The value is not clamped.
Item {
    id: component

    property real pixelScaleFactor: qtPixelScaleFactor
    property int value: 0
    property bool darkBackgroundStyle: false
    property color baseColor: darkBackgroundStyle ? "#30ffffff" : "#30000000"
    property color markerActiveColor: "blue"
    property color markerActiveBorderColor: darkBackgroundStyle ? "white" : "black"
    property int segmentRadius: 0
    property int adjustedValue_: Math.floor(value / 10)
    property int segWidth_: Math.floor(width / 11)

    width: 180 * pixelScaleFactor
    height: 32 * pixelScaleFactor

    Rectangle {
        id: background_
        anchors.fill: parent
        color: "transparent"

        Row {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: 11

                Item {
                    width: component.segWidth_
                    height: component.height

                    Rectangle {
                        objectName: "segment" + index
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 3 * component.pixelScaleFactor
                        anchors.rightMargin: 3 * component.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: 22 * component.pixelScaleFactor
                        radius: component.segmentRadius
                        color: component.adjustedValue_ !== 0 && index <= component.adjustedValue_
                               ? component.markerActiveColor : component.baseColor
                        border.width: index >= component.adjustedValue_ ? 1 : 0
                        border.color: index === component.adjustedValue_ ? component.markerActiveBorderColor
                                                                         : "#20000000"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (component.enabled)
                                component.value = index * 10
                        }
                    }
                }
            }
        }
    }
}
