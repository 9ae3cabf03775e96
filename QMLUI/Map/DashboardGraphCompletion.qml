import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "QChart.js" as Charts

// The content of a statistics tile on the project dashboard: the due and
// the completed tasks of each bucket as two filled lines, and in the top
// right corner the span's totals as a doughnut and two lines of text. The
// scene controller fills it once, when it builds the dashboard.
Rectangle {
    id: dashboardGraphCompletionFrame_

    property real pixelScaleFactor: qtPixelScaleFactor
    property string label: ""
    property int openTasks: 0
    property int completedTasks: 0
    property int deletedTasks: 0
    property int targetTimespanOpenTasks: 0
    property int targetTimespanCompletedTasks: 0
    property int targetTimespanDeletedTasks: 0
    property int xValueCount: 0
    property var xLabel: []
    property var xDueTasks: []
    property var xCompletedTasks: []
    property var activeLabel: []

    property int scaleMaxValue_: 0
    property int scaleMinValue_: 0
    property int scaleSteps_: 5
    property int scaleStepWidth_: 0
    property string scaleFontFamily_: kdPlatformOS === "winrt" ? "'Segoe UI'"
                                      : (kdPlatformOS === "android" ? "'Roboto'" : "'Arial'")

    readonly property int spanCompletedTasks: targetTimespanCompletedTasks + targetTimespanDeletedTasks

    property var chartLineData: ({
        labels: activeLabel,
        datasets: [
            { fillColor: "rgba(220,220,220,0.5)", strokeColor: "rgba(220,220,220,1)",
              pointColor: "rgba(220,220,220,1)", pointStrokeColor: "#ffffff", data: xDueTasks },
            { fillColor: "rgba(66, 134, 244,0.5)", strokeColor: "rgba(66, 134, 244,1)",
              pointColor: "rgba(66, 134, 244,1)", pointStrokeColor: "#ffffff", data: xCompletedTasks }
        ]
    })

    color: "white"

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function reanchor() {
        trace("DashboardGraphCompletion reanchor() with pixelScaleFactor " + pixelScaleFactor)
        anchors.fill = parent
    }

    // Five steps from 0 that reach the largest value: a multiple of 5, and
    // of 50 above 100.
    function setValueBounds() {
        trace("DashboardGraphCompletion setValueBounds V5")
        var largest = Number.MIN_VALUE
        var smallest = Number.MAX_VALUE
        var datasets = completionChartMonthBar_.chartData.datasets
        for (var i = 0; i < datasets.length; ++i) {
            var values = datasets[i].data
            for (var j = 0; j < values.length; ++j) {
                if (values[j] > largest)
                    largest = values[j]
                if (values[j] < smallest)
                    smallest = values[j]
            }
        }
        scaleMinValue_ = smallest
        scaleMaxValue_ = largest
        scaleMinValue_ = 0
        if (scaleMaxValue_ < 5)
            scaleMaxValue_ = 5
        if (largest > 100)
            scaleStepWidth_ = 10 * Math.ceil(largest / scaleSteps_ / 10)
        else
            scaleStepWidth_ = Math.ceil(largest / scaleSteps_)
        if (scaleStepWidth_ < 1)
            scaleStepWidth_ = 1
        trace("scaleMinValue_ " + scaleMinValue_)
        trace("scaleMaxValue_ " + scaleMaxValue_)
        trace("scaleSteps_ " + scaleSteps_)
        trace("scaleStepWidth_ " + scaleStepWidth_)
    }

    // One label slot per bucket, blank where 38 pixels a label do not fit.
    function reloadBarChart() {
        trace("DashboardGraphCompletion reloadBarChart() for " + label + " with pixelScaleFactor " + pixelScaleFactor)
        setValueBounds()
        var labelsFit = !(xValueCount * 38 * pixelScaleFactor > width)
        var lineData = completionChartMonthBar_.chartData
        trace("PARSE CHART WITH " + xDueTasks.length + "/" + xCompletedTasks.length + " DATA ENTRIES FOR COUNT "
              + xValueCount)
        lineData.labels = []
        var i
        for (i = 0; i < xValueCount; ++i)
            lineData.labels[i] = ""
        if (labelsFit) {
            trace("PARSE CHART RELOADS LABELS")
            for (i = 0; i < xValueCount; ++i)
                lineData.labels[i] = xLabel[i]
        }
        completionChartMonthBar_.repaint()
        completionChartMonthBar_.requestPaint()
    }

    onWidthChanged: reloadBarChart()

    QChart {
        id: completionChartMonthBar_
        objectName: "completionChartMonthBar_"
        anchors.fill: parent
        chartType: Charts.ChartType.LINE
        chartData: dashboardGraphCompletionFrame_.chartLineData
        chartOptions: ({
            bezierCurve: true,
            datasetFill: true,
            datasetStrokeWidth: 1 * pixelScaleFactor,
            pointDotRadius: 3 * pixelScaleFactor,
            pointDotStrokeWidth: 1 * pixelScaleFactor,
            scaleFontColor: "#000000",
            scaleFontFamily: scaleFontFamily_,
            scaleFontSize: 10 * pixelScaleFactor,
            scaleGridLineWidth: 1,
            scaleLineColor: "#ca000000",
            scaleOverride: true,
            scaleShowGridLines: true,
            scaleStartValue: scaleMinValue_,
            scaleStepWidth: scaleStepWidth_,
            scaleSteps: scaleSteps_
        })
        chartAnimated: kdPlatformOS === "osx" || kdPlatformOS === "windows" || kdPlatformOS === "winrt"
        chartAnimationEasing: Easing.OutBounce
        chartAnimationDuration: 2000
    }

    Rectangle {
        id: comletionStatsPanel_
        objectName: "comletionStatsPanel_"
        color: "#80000000"
        anchors.top: dashboardGraphCompletionFrame_.top
        anchors.right: dashboardGraphCompletionFrame_.right
        anchors.topMargin: 8 * pixelScaleFactor
        anchors.rightMargin: 8 * pixelScaleFactor
        width: completionStats_.width + 16 * pixelScaleFactor + completionChartPie_.width + 8 * pixelScaleFactor
        height: completionStats_.height + 16 * pixelScaleFactor
        visible: 240 * pixelScaleFactor < dashboardGraphCompletionFrame_.width

        Item {
            id: completionStats_
            objectName: "completionStats_"
            property int indicatorSize: 11 * pixelScaleFactor
            anchors.top: comletionStatsPanel_.top
            anchors.right: comletionStatsPanel_.right
            anchors.topMargin: 8 * pixelScaleFactor
            anchors.rightMargin: 8 * pixelScaleFactor
            width: 100 * pixelScaleFactor
            height: 42 * pixelScaleFactor

            Column {
                anchors.right: completionStats_.right
                anchors.verticalCenter: completionStats_.verticalCenter

                Row {
                    id: completedRow_
                    Rectangle {
                        width: completionStats_.indicatorSize
                        height: completionStats_.indicatorSize
                        anchors.verticalCenter: completedRow_.verticalCenter
                        color: "#804286f4"
                        border.width: 1
                        border.color: "white"
                    }
                    Item {
                        width: 4 * pixelScaleFactor
                        height: 4 * pixelScaleFactor
                    }
                    Text {
                        id: completionChartLabelCompleted_
                        objectName: "completionChartLabelCompleted_"
                        color: "white"
                        font: KDTheme.lightFont(11 * pixelScaleFactor)
                        textFormat: Text.PlainText
                        text: qsTr("Completed: ") + dashboardGraphCompletionFrame_.spanCompletedTasks
                    }
                }

                Row {
                    id: openRow_
                    Rectangle {
                        width: completionStats_.indicatorSize
                        height: completionStats_.indicatorSize
                        anchors.verticalCenter: openRow_.verticalCenter
                        color: "#dcdcdc"
                        border.width: 1
                        border.color: "white"
                    }
                    Item {
                        width: 4 * pixelScaleFactor
                        height: 4 * pixelScaleFactor
                    }
                    Text {
                        id: completionChartLabelOpen_
                        objectName: "completionChartLabelOpen_"
                        color: "white"
                        font: KDTheme.lightFont(11 * pixelScaleFactor)
                        textFormat: Text.PlainText
                        text: qsTr("Open: ") + dashboardGraphCompletionFrame_.targetTimespanOpenTasks
                    }
                }
            }
        }

        QChart {
            id: completionChartPie_
            objectName: "completionChartPie_"
            anchors.right: completionStats_.left
            anchors.top: completionStats_.top
            anchors.bottom: completionStats_.bottom
            anchors.rightMargin: 12 * pixelScaleFactor
            width: height
            chartType: Charts.ChartType.DOUGHNUT
            chartAnimated: false
            chartOptions: ({ cutoutPercentage: 50, segmentStrokeWidth: 1 * pixelScaleFactor })
            chartData: [
                { color: "#804286f4", value: dashboardGraphCompletionFrame_.spanCompletedTasks },
                { color: "rgba(220,220,220,1)", value: dashboardGraphCompletionFrame_.targetTimespanOpenTasks }
            ]
        }
    }
}
