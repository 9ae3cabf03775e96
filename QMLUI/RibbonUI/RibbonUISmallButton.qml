import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A lower, narrower form of the medium button, faded while disabled. Its
// width always counts the caption's share, also without a caption. It
// accepts the division bar's properties but has no bar.
Rectangle {
    id: ribbonUISmallButton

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

    width: buttonLabel.implicitWidth + 8 * pixelScaleFactor + buttonLabel.anchors.leftMargin
    height: 26 * pixelScaleFactor
    color: "transparent"
    opacity: enabled ? 1 : 0.7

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
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: labelColor
        font: labelFont
        text: label
    }

    // A disabled button gets no pointer events, so it never emits.
    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: ribbonUISmallButton.clicked()
    }
}
