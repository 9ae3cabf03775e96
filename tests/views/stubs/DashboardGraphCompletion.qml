import QtQuick 2.10

// Stub of the completion chart: every value it receives and every function
// called on it, in order, as "name=value" and "name()".
Item {
    id: chart
    property real pixelScaleFactor: 1
    property int openTasks: 0
    property int completedTasks: 0
    property int deletedTasks: 0
    property int targetTimespanOpenTasks: 0
    property int targetTimespanCompletedTasks: 0
    property int targetTimespanDeletedTasks: 0
    property string label: ""
    property int xValueCount: 0
    property var xLabel: []
    property var xDueTasks: []
    property var xCompletedTasks: []

    // What the chart's context gives it.
    readonly property var receivedHandler: QtHandler
    readonly property var receivedGlobals: kdGlobalsHandler
    readonly property real receivedScale: qtPixelScaleFactor

    property var received: []
    function note(entry) { received = received.concat([entry]) }

    onPixelScaleFactorChanged: note("pixelScaleFactor=" + pixelScaleFactor)
    onOpenTasksChanged: note("openTasks=" + openTasks)
    onCompletedTasksChanged: note("completedTasks=" + completedTasks)
    onDeletedTasksChanged: note("deletedTasks=" + deletedTasks)
    onTargetTimespanOpenTasksChanged: note("targetTimespanOpenTasks=" + targetTimespanOpenTasks)
    onTargetTimespanCompletedTasksChanged: note("targetTimespanCompletedTasks=" + targetTimespanCompletedTasks)
    onTargetTimespanDeletedTasksChanged: note("targetTimespanDeletedTasks=" + targetTimespanDeletedTasks)
    onLabelChanged: note("label=" + label)
    onXValueCountChanged: note("xValueCount=" + xValueCount)
    onXLabelChanged: note("xLabel=" + xLabel.join("|"))
    onXDueTasksChanged: note("xDueTasks=" + xDueTasks.join("|"))
    onXCompletedTasksChanged: note("xCompletedTasks=" + xCompletedTasks.join("|"))
    function reanchor() { note("reanchor()") }
    function reloadBarChart() { note("reloadBarChart()") }
}
