import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// An outlined field with an icon, a caption and a marker strip with a
// downward chevron at its right end; the strip lights up under the pointer.
// It opens nothing: what drops down is the host's business.
Item {
    id: ribbonUIPullDownButton

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string label: ""
    property string iconSource: ""
    property bool showHoverMarker: false
    property color hoverMarkerColor: "#0064dc"
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property color labelColor: "black"

    signal clicked()

    width: 160 * pixelScaleFactor
    height: 38 * pixelScaleFactor

    // The bands above and below the frame take no pointer events.
    Rectangle {
        id: itemFrame
        objectName: "itemFrame"
        anchors.fill: parent
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottomMargin: 4 * pixelScaleFactor
        color: "transparent"
        border.width: 1 * pixelScaleFactor
        border.color: hoverMarkerColor

        Image {
            id: buttonIcon
            objectName: "buttonIcon"
            x: 4 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * pixelScaleFactor
            height: 18 * pixelScaleFactor
            source: iconSource
            visible: iconSource !== ""
        }

        Text {
            id: buttonLabel
            objectName: "buttonLabel"
            anchors.left: parent.left
            anchors.leftMargin: buttonIcon.visible ? buttonIcon.width + 8 * pixelScaleFactor : 4 * pixelScaleFactor
            anchors.right: pullDownMarker.left
            anchors.rightMargin: 4 * pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            clip: true
            color: labelColor
            font: labelFont
            text: label
        }

        Rectangle {
            id: pullDownMarker
            objectName: "pullDownMarker"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 16 * pixelScaleFactor
            color: showHoverMarker ? hoverMarkerColor : "transparent"

            Image {
                id: buttonPullDownIcon
                objectName: "buttonPullDownIcon"
                x: 4 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 8 * pixelScaleFactor
                height: 8 * pixelScaleFactor
                source: "qrc:/Elements/png/kdMenuFlapDown" + hidpi + ".png"
            }
        }

        MouseArea {
            id: buttonMouse
            objectName: "buttonMouse"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: showHoverMarker = true
            onExited: showHoverMarker = false
            onClicked: ribbonUIPullDownButton.clicked()
        }
    }
}
