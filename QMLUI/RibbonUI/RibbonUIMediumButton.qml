import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A ribbon button with its icon left of a one-line caption, which can be
// shown as selected. Its width follows the caption and the icon.
Rectangle {
    id: ribbonUIMediumButton

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string label: ""
    property string iconSource: ""
    property bool selected: false
    property color selectionColor: "#4d9adf"
    property bool showDivisionBar: false
    property color divisionBarColor: "#e6e6e6"
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property color labelColor: "black"

    signal clicked()

    width: (label !== "" ? buttonLabel.implicitWidth + 8 * pixelScaleFactor : 0) + buttonLabel.anchors.leftMargin
    height: 38 * pixelScaleFactor
    color: selected ? selectionColor : "transparent"

    Image {
        id: buttonIcon
        objectName: "buttonIcon"
        x: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 22 * pixelScaleFactor
        height: 22 * pixelScaleFactor
        source: iconSource
        visible: iconSource !== ""
    }

    Text {
        id: buttonLabel
        objectName: "buttonLabel"
        anchors.left: parent.left
        anchors.leftMargin: buttonIcon.visible ? buttonIcon.width + 8 * pixelScaleFactor : 4 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: labelColor
        font: labelFont
        text: label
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
        onClicked: ribbonUIMediumButton.clicked()
    }
}
