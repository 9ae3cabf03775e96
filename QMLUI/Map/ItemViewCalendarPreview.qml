import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDQuickItemViewDrag 1.0
import com.kandrovell.KDTheme 1.0
import "CalendarEntryDragData.js" as EntryDrag

// One calendar event of the preview: its title over its time text, a colour
// dot where the event has a colour, and a faint rule at the bottom. The row
// is a drag source that carries the event to the task area, where the
// controller makes a task of it. The values come from the preview's loader,
// this document's context object, by their plain names; `uid` from the
// list's row.
Rectangle {
    id: menu_item_frame_

    property bool inDragOperation: false

    // Title and time line sit centred together, one s lower.
    readonly property real textBlockHeight: multiLine ? fontPixelSize + subtitleFontPixelSize + 2 * pixelScaleFactor
                                                      : fontPixelSize
    readonly property real titleTop: Math.floor((height - textBlockHeight) / 2) + 1 * pixelScaleFactor

    color: "transparent"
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
        QtHandler.showEventInCalendar(uid)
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
        onDragStarted: {
            menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag.onDragStarted")
            menu_item_frame_.inDragOperation = true
        }
        onDragFinished: {
            menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag.onDragFinished")
            menu_item_frame_.inDragOperation = false
        }
        onDoubleClicked: {
            menu_item_frame_.trace("QML::CalendarGridItemView::KDQuickItemViewDrag onDoubleClicked")
            menu_item_frame_.showInCalendar()
        }
    }

    Rectangle {
        id: menu_item_title_frame_
        objectName: "menu_item_title_frame_"
        anchors.left: parent.left
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 12 * pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: menu_item_frame_.titleTop
        height: fontPixelSize
        color: "transparent"
        border.width: 0

        Text {
            id: menu_item_title_
            objectName: "menu_item_title_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            font: KDTheme.lightFont(fontPixelSize)
            color: fontColor
            style: fontStyle
            styleColor: fontStyleColor
            renderType: sectionHeaderFontRenderType
            textFormat: Text.PlainText
            text: name
        }
    }

    Rectangle {
        id: menu_item_colormarker_
        objectName: "menu_item_colormarker_"
        x: 4 * pixelScaleFactor
        anchors.verticalCenter: menu_item_subtitle_.verticalCenter
        height: subtitleFontPixelSize - 2 * pixelScaleFactor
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
        anchors.leftMargin: menu_item_colormarker_.visible ? menu_item_colormarker_.width + 4 * pixelScaleFactor : 0
        anchors.right: menu_item_title_frame_.right
        anchors.top: parent.top
        anchors.topMargin: fontPixelSize + menu_item_frame_.titleTop + 2 * pixelScaleFactor
        height: subtitleFontPixelSize
        visible: multiLine
        opacity: 0.6
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        clip: true
        font: KDTheme.thinFont(subtitleFontPixelSize)
        color: fontColor
        style: fontStyle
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
