import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DropFormats 1.0
import "DropSelection.js" as DropSelection
import com.kandrovell.DocumentTrace 1.0

// One entry of the filter bar: a small title alone, or a large number over
// its title with three counter dots. A click makes it the bar's current
// entry and tells the scene controller; tasks, links, files and calendar
// entries dropped on it go to the controller with the entry's span.
// It reads its CalendarBarObject's values (title, action, number, start,
// end, duration, durationEnd, marker and the counters) and its index from
// the delegate's scope, and the host's list view filterBarListView by id.
Rectangle {
    id: menu_item_frame_

    property real pixelScaleFactor: 1
    property bool filterBarDarkUIStyle: false
    property int sideBarPosition: 0
    property bool enhancedDotStyle: true
    property int autoSize: (smallDisplaySize ? 24 : 68) * pixelScaleFactor
    property int baseSizeSmall: 24 * pixelScaleFactor
    property int baseSizeBig: 68 * pixelScaleFactor
    property color textColor: filterBarDarkUIStyle ? "white" : "black"
    property color currentTextColor: "white"
    property color backgroundColor: "transparent"
    property color currentBackgroundColor: "#0068d9"
    property color counterColor: KDTheme.addAlphaToColor(isCurrentEntry ? currentTextColor : textColor, 128)
    property color separatorColor: filterBarDarkUIStyle ? "black" : "white"
    property int fontPixelSize: 12 * pixelScaleFactor
    property int fontPixelSizeLarge: 23 * pixelScaleFactor
    property font titleFont: KDTheme.lightFont(fontPixelSize)
    property font numberFont: KDTheme.thinFont(fontPixelSizeLarge)
    property bool showDragOverMarker: false
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle

    readonly property bool isCurrentEntry: index === filterBarListView.currentIndex
    readonly property color entryTextColor: isCurrentEntry ? currentTextColor : textColor
    readonly property color ringColor: KDTheme.addAlphaToColor(counterColor, 42)

    color: "transparent"
    height: autoSize
    width: parent ? parent.width : 0

    MouseArea {
        anchors.fill: parent
        onClicked: {
            DocumentTrace.write("QML::MapExtButtonFilterBarItemView CLICKED: " + menu_item_title_.text)
            filterBarListView.currentIndex = index
            if (QtHandler)
                QtHandler.pickerbarSelectionChanged(action, index)
        }
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.bottomMargin: 1 * pixelScaleFactor
        anchors.rightMargin: sideBarPosition === 1 ? 1 * pixelScaleFactor : 0
        color: showDragOverMarker ? "#400354bd" : "transparent"
        border.width: showDragOverMarker ? 2 * pixelScaleFactor : 0
        border.color: showDragOverMarker ? "#0354bd" : "transparent"
        clip: true
    }

    Rectangle {
        id: menu_item_title_frame_
        objectName: "menu_item_title_frame_"
        anchors.fill: parent
        color: isCurrentEntry ? currentBackgroundColor : backgroundColor

        Text {
            id: menu_item_title_
            objectName: "menu_item_title_"
            anchors.centerIn: parent
            visible: smallDisplaySize
            text: title
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font: titleFont
            color: entryTextColor
            renderType: _globalFontRenderType
            rotation: sideBarPosition === 0 ? -90 : 0
        }

        Text {
            id: menu_item_number_large_
            objectName: "menu_item_number_large_"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -(fontPixelSizeLarge / 2 + 1 * pixelScaleFactor)
            visible: !smallDisplaySize
            text: number
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font: numberFont
            color: entryTextColor
            renderType: _globalFontRenderType
        }

        FilterBarCounterDot {
            id: menu_item_counter
            pixelScaleFactor: menu_item_frame_.pixelScaleFactor
            counterColor: menu_item_frame_.counterColor
            ringColor: menu_item_frame_.ringColor
            objectName: "menu_item_counter"
            anchors.top: menu_item_number_large_.bottom
            anchors.topMargin: -2 * pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !smallDisplaySize
            count: counter
        }

        FilterBarCounterDot {
            id: menu_item_left_counter_
            pixelScaleFactor: menu_item_frame_.pixelScaleFactor
            counterColor: menu_item_frame_.counterColor
            ringColor: menu_item_frame_.ringColor
            objectName: "menu_item_left_counter_"
            anchors.verticalCenter: menu_item_counter.verticalCenter
            anchors.horizontalCenter: menu_item_counter.horizontalCenter
            anchors.horizontalCenterOffset: -10 * pixelScaleFactor
            visible: !smallDisplaySize && enhancedDotStyle
            count: leftCounter
        }

        FilterBarCounterDot {
            id: menu_item_right_counter_
            pixelScaleFactor: menu_item_frame_.pixelScaleFactor
            counterColor: menu_item_frame_.counterColor
            ringColor: menu_item_frame_.ringColor
            objectName: "menu_item_right_counter_"
            anchors.verticalCenter: menu_item_counter.verticalCenter
            anchors.horizontalCenter: menu_item_counter.horizontalCenter
            anchors.horizontalCenterOffset: 10 * pixelScaleFactor
            visible: !smallDisplaySize && enhancedDotStyle
            count: rightCounter
        }

        Text {
            id: menu_item_title_large_
            objectName: "menu_item_title_large_"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: fontPixelSize / 2 + 10 * pixelScaleFactor
            visible: !smallDisplaySize
            text: title
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font: titleFont
            color: entryTextColor
            renderType: _globalFontRenderType
        }

        // Today's entry; placed under the large title even where that is hidden.
        Rectangle {
            objectName: "menu_item_marker_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.top: menu_item_title_large_.bottom
            anchors.topMargin: 2 * pixelScaleFactor
            height: 2 * pixelScaleFactor
            color: textColor
            visible: marker
        }
    }

    Rectangle {
        objectName: "menu_item_separator_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * pixelScaleFactor
        color: separatorColor
        visible: sideBarPosition === 1
    }

    // Without keys: every drag enters, whatever it carries.
    DropArea {
        id: mapExtButtonBackgroundDropArea
        objectName: "mapExtButtonBackgroundDropArea"
        anchors.fill: parent

        function hover(what, drag) {
            // The format list is read only while it is written.
            if (DocumentTrace.isOn())
                DocumentTrace.write("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea " + what + " "
                                    + DropFormats.formats(drag))
            drag.accept(Qt.LinkAction)
            showDragOverMarker = true
        }

        onEntered: hover("onEntered", drag)
        onPositionChanged: hover("onPositionChanged", drag)
        onExited: {
            DocumentTrace.write("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onExited")
            showDragOverMarker = false
        }
        onDropped: {
            if (DocumentTrace.isOn())
                DocumentTrace.write("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onDropped "
                                    + DropFormats.formats(drop))
            showDragOverMarker = false
            DocumentTrace.write([number, start, end, duration, durationEnd, title].join("/"))
            if (menu_item_frame_.dispatchDrop(drop)) {
                drop.accept()
                return
            }
            if (DocumentTrace.isOn()) {
                DocumentTrace.write("DROP IS NOT RECOGNIZED")
                DocumentTrace.write(drop.getDataAsString("application/x-kandrovell-promised-file-url-list"))
                DocumentTrace.write(drop.getDataAsString("application/x-kandrovell-promised-file-content-type"))
            }
            drop.accepted = false
        }
    }

    // The first rule whose test the drop passes makes its call, with the
    // entry's span first; false when none does. The drop's formats are
    // read once.
    function dispatchDrop(drop) {
        if (!QtHandler)
            return false
        var names = "application/x-kandrovell-url-name-list"
        var text = function(format) { return drop.getDataAsString(format) }
        var has = DropSelection.carried(drop, ["vantorelle/aiitems_id", "vantorelle/aicalendar_entry_notes",
                                               "kd-uidcount", names, "text/uri-list",
                                               "application/x-kandrovell-promised-file-urls"])
        if (has("vantorelle/aiitems_id")) {
            DocumentTrace.write("barButtonBackgroundDropArea dropItemOnSidebar")
            QtHandler.dropItemOnSidebar(start, end, duration, durationEnd, text("vantorelle/aiitems_id"),
                                        text("vantorelle/drag/source/aiprojects_uid"), true)
        } else if (has("vantorelle/aicalendar_entry_notes")) {
            DocumentTrace.write("barButtonBackgroundDropArea dropKDCALOnSidebar")
            QtHandler.dropKDCALOnSidebar(start, end, duration, durationEnd, text("vantorelle/aicalendar_entry_notes"),
                                         text(names))
        } else if (has("kd-uidcount")) {
            DocumentTrace.write("barButtonBackgroundDropArea dropItemListOnSidebar")
            DocumentTrace.write(text("kd-uidcount"))
            QtHandler.dropItemListOnSidebar(start, end, duration, durationEnd, DropSelection.selectionUIDs(drop), true)
        } else if (has(names)) {
            DocumentTrace.write(names)
            DocumentTrace.write(text("text/uri-list"))
            DocumentTrace.write(text(names))
            QtHandler.dropURLOnSidebar(start, end, duration, durationEnd, text("text/uri-list"), text(names))
        } else if (has("text/uri-list")) {
            DocumentTrace.write(text("text/uri-list"))
            DocumentTrace.write(text(names))
            QtHandler.dropURLOnSidebar(start, end, duration, durationEnd, text("text/uri-list"), text(names),
                                       text("application/x-kandrovell-public-url-name"))
        } else if (has("application/x-kandrovell-promised-file-urls")) {
            QtHandler.dropPromisedFileOnSidebar(start, end, duration, durationEnd,
                                                text("application/x-kandrovell-promised-file-url-count"),
                                                text("application/x-kandrovell-promised-file-content-type"),
                                                text("application/x-kandrovell-promised-file-urls"))
        } else if (DropSelection.carriesKey(drop, "vantorelle/aiitems_id") && drop.source) {
            var task = drop.source
            DocumentTrace.write("barButtonBackgroundDropArea MOVE TASK: " + task.myName + "(" + task.myUID + ")")
            QtHandler.dropItemOnSidebar(start, end, duration, durationEnd, task.myUID, task.myProjectUID, true)
        } else {
            return false
        }
        return true
    }
}
