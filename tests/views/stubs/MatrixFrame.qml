import QtQuick 2.10

// Stub of an Eisenhower quadrant: its content scrolls inside, its scroll
// position set by a test.
Item {
    property string uid: ""
    property int loadflag: 0
    property string label: ""
    property string shortLabel: ""
    property string sublabel: ""
    property var model
    property var selectionModel
    property bool isSelected: false
    property real pixelScaleFactor: 1
    Item {
        objectName: "dashboardContentFlickable_"
        property real contentY: 0
        anchors.fill: parent
        Item { objectName: "matrixContent_" }
    }
}
