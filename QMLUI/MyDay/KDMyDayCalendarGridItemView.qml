import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDQuickItemViewDrag 1.0
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map/CalendarEntryDragData.js" as EntryDrag

// One calendar entry of the My Day calendar list: its title over its time
// text, a dot in its calendar's colour, the selected look and a faint rule
// at the bottom. The row can be dragged out of the list (task views take
// it as a calendar entry) and double-clicked to bring up the calendar. The
// values come by name from the grid's loader, this document's context
// object; `uid` from the list's row.
Rectangle {
    id: menu_item_frame_

    readonly property real textBlockHeight: multiLine ? fontPixelSize + subtitleFontPixelSize + 2 * pixelScaleFactor
                                                      : fontPixelSize

    color: itemIsSelected ? selectionBackgroundColor : "transparent"
    clip: true

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function composeDragMimeData() {
        return EntryDrag.composeDragMimeData(name, uid)
    }

    function composeDragKeys() {
        return EntryDrag.composeDragKeys()
    }

    function showInCalendar() {
        QtMyDayHandler.showEventInCalendar(uid)
    }

    Component.onCompleted: trace("QML CalendarGridItemView loaded at " + x + "," + y + " size: " + width + "x" + height
                                 + " desktopStyle: " + desktopStyle)

    // Takes double clicks only where the drag item is hidden.
    MouseArea {
        objectName: "calendarEntryMouseArea"
        anchors.fill: parent
        onDoubleClicked: menu_item_frame_.showInCalendar()
    }

    KDQuickItemViewDrag {
        id: kdQuickItemViewDrag
        objectName: "kdQuickItemViewDrag"
        anchors.fill: parent
        label: name
        multiSelection: false
        inSwipeAction: false
        dragEnabled: kdPlatformOS !== "ios" && kdPlatformOS !== "android"
        visible: dragEnabled

        onClicked: menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag onClicked")
        onNeedsMimeDataForDrag: {
            menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag onNeedsMimeDataForDrag")
            mimeData = menu_item_frame_.composeDragMimeData()
            keys = menu_item_frame_.composeDragKeys()
        }
        onDragStarted: menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag onDragStarted")
        onDragFinished: menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag onDragFinished")
        onDoubleClicked: {
            menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag onDoubleClicked")
            menu_item_frame_.showInCalendar()
        }
    }

    Item {
        id: itemContent_
        objectName: "itemContent_"
        anchors.fill: parent
        anchors.leftMargin: 36 * pixelScaleFactor

        Rectangle {
            id: menu_item_title_frame_
            objectName: "menu_item_title_frame_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: Math.floor((menu_item_frame_.height - menu_item_frame_.textBlockHeight) / 2)
            anchors.rightMargin: (itemIsSelected && itemIsEditable ? 40 : 12) * pixelScaleFactor
            height: fontPixelSize
            color: itemIsSelected ? "#60ffffff" : "transparent"
            border.color: "#4d9adf"
            border.width: itemIsSelected ? 1 * pixelScaleFactor : 0

            Text {
                id: menu_item_title_
                objectName: "menu_item_title_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font: KDTheme.regularFont(fontPixelSize)
                color: itemIsSelected ? selectionFontColor : fontColor
                style: itemIsSelected ? Text.Normal : fontStyle
                styleColor: fontStyleColor
                renderType: sectionHeaderFontRenderType
                textFormat: Text.PlainText
                text: name
            }
        }

        Rectangle {
            id: menu_item_colormarker_
            objectName: "menu_item_colormarker_"
            anchors.left: parent.left
            anchors.verticalCenter: menu_item_subtitle_.verticalCenter
            height: menu_item_subtitle_.height - 2 * pixelScaleFactor
            width: height
            radius: height
            opacity: 0.72
            visible: realColorMarker.length > 0
            color: markerColor()

            function markerColor() {
                menu_item_frame_.trace("MARKER: " + realColorMarker + " FOR " + name)
                return realColorMarker.length > 0 ? realColorMarker : "transparent"
            }
        }

        Text {
            id: menu_item_subtitle_
            objectName: "menu_item_subtitle_"
            anchors.left: menu_item_title_frame_.left
            anchors.right: menu_item_title_frame_.right
            anchors.top: parent.top
            anchors.topMargin: menu_item_title_frame_.height + menu_item_title_frame_.anchors.topMargin
                               + 2 * pixelScaleFactor
            anchors.leftMargin: menu_item_colormarker_.visible ? menu_item_colormarker_.width + 4 * pixelScaleFactor : 0
            height: subtitleFontPixelSize
            visible: multiLine
            opacity: 0.72
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            clip: true
            font: KDTheme.thinFont(subtitleFontPixelSize)
            color: itemIsSelected ? selectionFontColor : fontColor
            style: itemIsSelected ? Text.Normal : fontStyle
            styleColor: fontStyleColor
            renderType: sectionHeaderFontRenderType
            textFormat: Text.PlainText
            text: subtitle
        }

        Rectangle {
            objectName: "menu_item_bottom_line_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            opacity: 0.2
            color: backgroundColor
            visible: !desktopStyle
        }
    }
}
