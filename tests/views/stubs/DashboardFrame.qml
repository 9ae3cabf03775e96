import QtQuick 2.10

// Stub of a dashboard panel: its values, its selection and the point of
// its menu button.
Item {
    property string uid: ""
    property string label: ""
    property string shortLabel: ""
    property int maxEntries: 0
    property var model
    property var selectionModel
    property bool isSelected: false
    property real pixelScaleFactor: 1
    property real sandwichButtonPointToX: 280
    property real sandwichButtonPointToY: 8
    Item { objectName: "dashboardContent_" }
}
