import QtQuick 2.10

// Stub of a dashboard panel.
Item {
    property string uid: ""
    property string label: ""
    property string shortLabel: ""
    property int maxEntries: 0
    property var model
    property var selectionModel
    property bool isSelected: false
    property real pixelScaleFactor: 1
    property real sandwichButtonPointToX: 0
    property real sandwichButtonPointToY: 0
    Item { objectName: "dashboardContent_" }
}
