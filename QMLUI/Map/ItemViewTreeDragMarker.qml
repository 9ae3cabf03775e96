import QtQuick 2.10

// The picture a list row's touch drag carries across the list
// (ItemViewTree.qml): it moves onto the scene root for the drag and comes
// back after it. Drop areas read the task from it and the controller the
// levels of the drop. Only the touch style drags it, so the row's touch
// area makes it, into the row, which keeps it.
Item {
    id: dragMarker_

    property Item row
    property string mySourceType: "T"
    readonly property string myName: row.itemTitle
    readonly property string myUID: row.itemUID
    readonly property string myProjectUID: row.itemProjectUID
    readonly property string mySuperUID: row.itemSuperUID
    property int defaultTargetLevel: myLevel
    property int _mobileDragInsetStartX: 0
    property int _mobileDragInsetCurrentX: 0
    property int _mobileDragInsetDragItemStartX: 0
    property int _mobileDragInsetLevelSpacing: 0
    property int _mobileDragInsetLevelMin: 0
    property int _mobileDragInsetLevelMax: 0
    property int _mobileDragInsetLevelDefault: 0
    property int _mobileDragInsetLevelCurrent: 0
    property int insetOptionsAvailable: 0
    readonly property bool myItemHasChildren: row.itemHasChildren
    readonly property Item myItemView: row
    readonly property int myLevel: row._itemLevel

    // Escape while the drag runs: the row's touch area ends it.
    signal cancelRequested()

    width: row.width
    height: row.height
    visible: false

    // Off the row, the keys come here while the drag runs.
    onVisibleChanged: {
        if (visible)
            forceActiveFocus()
    }
    Keys.onEscapePressed: {
        if (!visible) {
            event.accepted = false
            return
        }
        row.trace("DRAG ESC >> CANCEL DRAG")
        cancelRequested()
    }

    Loader {
        anchors.fill: parent
        active: dragMarker_.visible
        // The drag marker's strip across the list, the row's frame shifted by
        // the chosen level, and guides at the lowest and highest level allowed.
        sourceComponent: Item {
            readonly property int spacing: dragMarker_._mobileDragInsetLevelSpacing
            readonly property int level: dragMarker_.myLevel

            Rectangle {
                objectName: "dragMarkerBackground_"
                anchors.fill: parent
                anchors.leftMargin: -dragMarker_.row.x + Math.min(dragMarker_._mobileDragInsetCurrentX, 0)
                anchors.rightMargin: -(dragMarker_.row._itemContainerWidth - (dragMarker_.row.x + dragMarker_.row.width))
                anchors.topMargin: -2 * dragMarker_.row.pixelScaleFactor
                anchors.bottomMargin: -2 * dragMarker_.row.pixelScaleFactor
                color: "#a0ffffff"

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.top
                    height: 1
                    color: "#82000000"
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.bottom
                    height: 1
                    color: "#82000000"
                }
            }

            Rectangle {
                objectName: "dragMarkerTaskFrame_"
                anchors.fill: parent
                anchors.leftMargin: (dragMarker_._mobileDragInsetLevelCurrent - level) * spacing
                color: "#20ffffff"
                border.width: 1 * dragMarker_.row.pixelScaleFactor
                border.color: "#0354bd"
            }

            Rectangle {
                objectName: "dragMarkerLevelMinGuide"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.leftMargin: (dragMarker_._mobileDragInsetLevelMin - level) * spacing
                width: 1 * dragMarker_.row.pixelScaleFactor
                color: "#42424242"
                visible: dragMarker_._mobileDragInsetLevelMin !== 0
            }

            Rectangle {
                objectName: "dragMarkerLevelMaxGuide"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.leftMargin: (dragMarker_._mobileDragInsetLevelMax - level) * spacing
                width: 1 * dragMarker_.row.pixelScaleFactor
                color: "#42424242"
                visible: dragMarker_._mobileDragInsetLevelMax !== 0
            }
        }
    }
}
