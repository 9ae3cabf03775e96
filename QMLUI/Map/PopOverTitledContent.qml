import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The inside of a picker that has no title row of its own: its title along
// the top while the picker's displayTitle is set and the title is not
// empty, and its items below, kept 8 from the frame's edges and clipped.
Item {
    id: popOverTitledContent
    objectName: "popOverTitledContent_"

    // The picker whose title, scale and render type this part shows.
    property Item popOver: null
    readonly property real pixelScaleFactor: popOver ? popOver.pixelScaleFactor : 1
    readonly property int titleHeight: popOver && popOver.displayTitle && popOver.title !== ""
                                       ? 28 * pixelScaleFactor : 0
    readonly property int contentMargin: 8 * pixelScaleFactor
    default property alias content: popOverContent_.data

    anchors.fill: parent

    Text {
        id: popOverTitle_
        objectName: "popOverTitle_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: popOverTitledContent.titleHeight
        visible: popOverTitledContent.titleHeight > 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: popOver ? popOver.title : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: KDTheme.regularFont(13 * popOverTitledContent.pixelScaleFactor)
        renderType: popOver ? popOver.fontRenderType : Text.QtRendering
    }

    Item {
        id: popOverContent_
        objectName: "popOverContent_"
        anchors.fill: parent
        anchors.margins: popOverTitledContent.contentMargin
        anchors.topMargin: popOverTitledContent.contentMargin + popOverTitledContent.titleHeight
        clip: true
    }
}
