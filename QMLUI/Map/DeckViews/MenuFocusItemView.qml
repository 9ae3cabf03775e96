import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "LibraryRowDrop.js" as LibraryRowDrop

// An older library row for focus areas and built-in lists: icon, name and
// task count, the selected look, a click that opens the list, and drops,
// of which only the Inbox row files any. The host sets the properties
// below and publishes `acceptDrop` and `hidpi` in the row's context; it
// also gives the size. Lengths are logical pixels times pixelScaleFactor.
Rectangle {
    id: menuFocusItemView

    property real pixelScaleFactor: 1
    property int uiStyle: -1
    property string itemUID: ""
    property string itemLabel: ""
    property string itemIconPath: ""
    property string itemIconPathSelected: ""
    property int itemCount: 0
    property string sharedProjectPublishedByMe: ""
    property string currentSelectionUID: ""
    property color selectionBackgroundColor: "blue"
    property color fontColor: "white"
    property color selectionFontColor: "white"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property font itemFont
    property font itemCounterFont
    property int itemLeftInset: 12 * pixelScaleFactor
    property bool showDragOverMarker: false

    readonly property bool selected: currentSelectionUID === itemUID
    readonly property bool isInbox: itemUID === "GLOBAL INBOX"

    color: selected ? selectionBackgroundColor : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: "SidebarMenuShowFromFocusItem " + (itemUID === "" ? KDTheme.getNextAccessibleCount() : itemUID)
    Accessible.onPressAction: QtHandler.projectSelectionChanged(itemUID)

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    Image {
        id: menu_item_icon_
        objectName: "menu_item_icon_"
        anchors.left: parent.left
        anchors.leftMargin: itemLeftInset
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * pixelScaleFactor
        height: 24 * pixelScaleFactor
        source: selected ? itemIconPathSelected : itemIconPath

        Image {
            objectName: "menu_item_shared_by_me"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 10 * pixelScaleFactor
            height: 10 * pixelScaleFactor
            visible: sharedProjectPublishedByMe !== ""
            source: "qrc:/Elements/png/RunStatusSharedGrey10px" + hidpi + ".png"
        }
    }

    Text {
        objectName: "menu_item_title_"
        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: menu_item_counter_frame_.visible ? menu_item_counter_frame_.width : 0
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: itemLabel
        textFormat: Text.PlainText
        clip: true
        wrapMode: TextEdit.NoWrap
        color: selected ? selectionFontColor : fontColor
        font: itemFont
        style: selected ? Text.Normal : fontStyle
        styleColor: fontStyleColor
        renderType: fontRenderType
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.leftMargin: -1 * pixelScaleFactor
        clip: true
        color: showDragOverMarker ? "#400354bd" : "transparent"
        border.color: showDragOverMarker ? "#0354bd" : "transparent"
        border.width: showDragOverMarker ? 2 * pixelScaleFactor : 0
    }

    Rectangle {
        id: menu_item_counter_frame_
        objectName: "menu_item_counter_frame_"
        anchors.right: parent.right
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * pixelScaleFactor
        height: 16 * pixelScaleFactor
        radius: 3 * pixelScaleFactor
        color: uiStyle === 0 ? "#434343" : uiStyle === 1 ? "#181818" : "#9ba8c8"
        visible: itemCount > 0

        Text {
            objectName: "menu_item_counter_label_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: itemCount
            textFormat: Text.PlainText
            color: "white"
            font: itemCounterFont
            renderType: fontRenderType
        }
    }

    MenuInlineMouseArea {
        id: menu_item_ma_
        objectName: "menu_item_ma_"
        anchors.fill: parent
        pixelScaleFactor: menuFocusItemView.pixelScaleFactor

        onClicked: QtHandler.projectSelectionChanged(itemUID)
        onSwipedLeft: {
            trace("MenuFocusItemView MenuInlineMouseArea onSwipedLeft")
            QtHandler.setProjectDockVisible(false)
        }
    }

    DropArea {
        id: mapDropArea
        objectName: "mapDropArea"
        anchors.fill: parent
        visible: acceptDrop
        keys: LibraryRowDrop.keys

        Rectangle {
            anchors.fill: parent
            color: "#400000ff"
            visible: QtHandler.featureCheckDebugMode()
        }

        onEntered: {
            LibraryRowDrop.traceFormats("MenuFocusItemView", "onEntered", drag)
            showDragOverMarker = isInbox
        }
        onExited: {
            LibraryRowDrop.traceFormats("MenuFocusItemView", "onExited", drag)
            showDragOverMarker = false
        }
        onDropped: {
            LibraryRowDrop.traceFormats("MenuFocusItemView", "onDropped", drop)
            showDragOverMarker = false
            if (LibraryRowDrop.isTask(drop))
                dropTask(drop)
            else if (isInbox)
                LibraryRowDrop.dispatch(QtHandler, drop, itemUID, 0, trace)
            else
                drop.accepted = false
        }
    }

    // A task moves into the Inbox; on another row only the drag's marker
    // goes. A drag from another window or program has no marker: its uid
    // comes from the data alone.
    function dropTask(drop) {
        var source = drop.source
        var mobile = KDTheme.uiFeatureMobileDrag()
        if (source)
            trace("MenufocusItemView MOVE TASK TO PROJECT: " + source.myName + "(" + source.myUID + ")")
        else
            trace("MenufocusItemView MOVE TASK TO PROJECT without a source item")
        var sourceUID
        var sourceProjectUID
        if (mobile && source) {
            sourceUID = source.myUID
            sourceProjectUID = source.myProjectUID
        } else {
            sourceUID = drop.getDataAsString("vantorelle/aiitems_id")
            sourceProjectUID = drop.getDataAsString("vantorelle/drag/source/aiprojects_uid")
        }
        if (isInbox)
            QtHandler.moveAIItemToAIProject(sourceUID, itemUID, sourceProjectUID)
        if (source && sourceProjectUID !== itemUID)
            source.visible = false
        if (mobile)
            drop.accepted = false
        else
            drop.accept()
    }
}
