import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A transparent ribbon panel with its caption along the foot and a division
// bar at the right edge. It lays out nothing and takes no pointer events;
// clicked() is declared for the set's common interface and never emitted.
Rectangle {
    id: ribbonUISection

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string label: ""
    property bool showDivisionBar: true
    property color divisionBarColor: "#e6e6e6"
    property int labelFontSize: 11 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property color labelColor: "#444444"

    signal clicked()

    height: 96 * pixelScaleFactor
    color: "transparent"

    Text {
        objectName: "sectionLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * pixelScaleFactor
        color: labelColor
        font: labelFont
        text: label
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
    }

    Rectangle {
        objectName: "divisionBar"
        x: parent.width - width
        y: 2 * pixelScaleFactor
        width: 1 * pixelScaleFactor
        height: parent.height - 2 * y
        color: divisionBarColor
        visible: showDivisionBar
    }
}
