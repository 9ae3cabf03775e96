import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A tall ribbon button: the icon above a centred caption that wraps. The
// button does not clip, so a long caption may run on below it.
Rectangle {
    id: ribbonUILargeButton

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string label: ""
    property string iconSource: ""
    property bool showDivisionBar: false
    property color divisionBarColor: "#e6e6e6"
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property color labelColor: "black"

    signal clicked()

    width: 46 * pixelScaleFactor
    height: 78 * pixelScaleFactor
    color: "transparent"

    Image {
        id: buttonIcon
        objectName: "buttonIcon"
        y: 4 * pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32 * pixelScaleFactor
        height: 32 * pixelScaleFactor
        source: iconSource
        visible: iconSource !== ""
    }

    Text {
        objectName: "buttonLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 56 * pixelScaleFactor
        color: labelColor
        font: labelFont
        text: label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        elide: Text.ElideMiddle
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    Rectangle {
        objectName: "divisionBar"
        x: parent.width - width
        y: 2 * pixelScaleFactor
        width: 1 * pixelScaleFactor
        height: parent.height - y
        color: divisionBarColor
        visible: showDivisionBar
    }

    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: ribbonUILargeButton.clicked()
    }
}
