import QtQuick 2.10

// Stub of the completion chart.
Item {
    property real pixelScaleFactor: 1
    property var openTasks: []
    property var completedTasks: []
    property var deletedTasks: []
    property int targetTimespanOpenTasks: 0
    property int targetTimespanCompletedTasks: 0
    property int targetTimespanDeletedTasks: 0
    property string label: ""
    property int xValueCount: 0
    property var xLabel: []
    property var xDueTasks: []
    property var xCompletedTasks: []
    function reanchor() {}
    function reloadBarChart() {}
}
