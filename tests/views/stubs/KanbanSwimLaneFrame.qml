import QtQuick 2.10

// Stub of a kanban lane: its content item follows the lane's place and
// records its layout runs; the lane's own height is its header (48) and
// the content, and its scrolling can be set by a test.
Item {
    id: lane
    property real pixelScaleFactor: 1
    property string uid: ""
    property string label: ""
    property int backgroundColorId: 0
    property var model
    property real laneMaxHeight: 48 * pixelScaleFactor + content.height
    property real laneContentHeight: content.height
    property bool enableLeftNav: false
    property bool enableRightNav: false
    property real sandwichButtonPointToX: 250
    property real sandwichButtonPointToY: 20
    property bool inDragOperation: false
    property var calls: []
    // The lane's scrolling as the drag auto-scroll reads it.
    property real contentY: 0
    property real contentHeight: content.height
    property real contentViewAreaHeight: 400
    function record(name) { calls = calls.concat([name]) }
    function editLabel() { record("editLabel") }
    function cancelDrag() {}
    height: laneMaxHeight
    // Enough to be seen in the live window's pictures.
    Rectangle {
        anchors.fill: parent
        color: "#e6eaf0"
        border.color: "#b8c2d0"
        radius: 4
    }
    Text {
        x: 10
        y: 14
        text: lane.label
        textFormat: Text.PlainText
        font.bold: true
    }
    Item {
        id: content
        y: 48 * lane.pixelScaleFactor
        objectName: "swimLaneContent_"
        property string uid: lane.uid
        property real kanbanSwimLaneX: lane.x
        property real kanbanSwimLaneY: lane.y
        property real kanbanSwimLaneContentY: 0
        property real kanbanSwimLaneContentVisibleHeight: lane.contentViewAreaHeight
        property real laneMaxHeight: lane.laneMaxHeight
        property int layoutRuns: 0
        width: lane.width
        function layoutSwimLane() { layoutRuns += 1 }
    }
    Item {
        objectName: "swimLaneContentFlickable_"
        property bool interactive: true
    }
}
