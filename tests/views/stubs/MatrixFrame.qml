import QtQuick 2.10

// Stub of an Eisenhower quadrant.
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
    Item { objectName: "matrixContent_" }
}
