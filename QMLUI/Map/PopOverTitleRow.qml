import QtQuick 2.10

// A popover's title row: the title in capitals, centred, over a divider.
Item {
    id: popoverTitle_
    objectName: "popoverTitle_"

    property string title: ""
    property font font
    property color color: "#909090"
    property int renderType: Text.QtRendering
    property real dividerHeight: 1
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2

    Text {
        objectName: "popoverTitleText_"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: popoverTitle_.title.toUpperCase()
        color: popoverTitle_.color
        font: popoverTitle_.font
        renderType: popoverTitle_.renderType
    }

    Rectangle {
        objectName: "popoverTitleDivider_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: popoverTitle_.dividerHeight
        color: popoverTitle_.dividerColor
        opacity: popoverTitle_.dividerOpacity
    }
}
