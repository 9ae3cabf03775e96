import QtQuick 2.10

// Stub of a kanban lane.
Item {
    property real pixelScaleFactor: 1
    property string uid: ""
    property string label: ""
    property int backgroundColorId: 0
    property var model
    property real laneMaxHeight: 0
    property real laneContentHeight: 0
    property bool enableLeftNav: false
    property bool enableRightNav: false
    property real sandwichButtonPointToX: 0
    property real sandwichButtonPointToY: 0
    property bool inDragOperation: false
    function editLabel() {}
    function cancelDrag() {}
    Item {
        objectName: "swimLaneContent_"
        property string uid: ""
        property real kanbanSwimLaneX: 0
        property real kanbanSwimLaneY: 0
        property real kanbanSwimLaneContentY: 0
        property real kanbanSwimLaneContentVisibleHeight: 0
        property real laneMaxHeight: 0
        function layoutSwimLane() {}
    }
    Item {
        objectName: "swimLaneContentFlickable_"
        property bool interactive: true
    }
}
