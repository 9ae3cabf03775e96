import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// An earlier, flat library row: marker strip, icon, the entry's name with
// its counter badge, the selected entry in the selection colours; a click
// on the name opens the entry. Every value without a definition here is
// the host's, read by its name. The host gives the size; sizes are logical
// pixels times pixelScaleFactor.
Rectangle {
    id: menuGridFocusItemView

    property font itemFont
    property font itemCounterFont

    readonly property bool selected: currentSelectionUID === itemUID

    color: selected ? selectionBackgroundColor : "transparent"

    // The deck asks every cell after a swipe; this row has no button.
    function verifyAccessoryButtonsAfterSwipe() {}

    Rectangle {
        id: menu_item_colormarker_
        objectName: "menu_item_colormarker_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * pixelScaleFactor
        width: 3 * pixelScaleFactor
        visible: colorMarker > 0
        // Only the first seven marker colours have a strip here.
        color: colorMarker <= 7 ? KDTheme.markerColorForIndex(colorMarker) : "transparent"
    }

    // Drawn over the strip where the two overlap.
    Image {
        id: menu_item_icon_
        objectName: "menu_item_icon_"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * pixelScaleFactor
        height: 24 * pixelScaleFactor
        source: selected ? itemIconPathSelected : itemIconPath
    }

    Text {
        id: menu_item_title_
        objectName: "menu_item_title_"
        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: 12 * pixelScaleFactor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: itemLabel
        textFormat: Text.PlainText
        clip: true
        wrapMode: TextEdit.NoWrap
        color: selected ? selectionFontColor : fontColor
        font: itemFont
        renderType: fontRenderType

        Rectangle {
            id: menu_item_counter_frame_
            objectName: "menu_item_counter_frame_"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: 16 * pixelScaleFactor
            color: "#9ba8c8"
            radius: 3 * pixelScaleFactor
            visible: itemCount > 0

            Text {
                objectName: "menu_item_counter_label_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: itemCount
                textFormat: Text.PlainText
                color: selected ? selectionFontColor : fontColor
                font: itemCounterFont
                renderType: fontRenderType
            }
        }

        MouseArea {
            objectName: "menu_item_title_ma_"
            anchors.fill: parent
            onClicked: QtHandler.projectSelectionChanged(itemUID)
        }
    }
}
