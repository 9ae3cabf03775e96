import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The completion chart as the scene controller fills it: the value axis,
// the bucket labels by width, the legend box and its totals, and width
// changes before any data.
DocumentTestCase {
    id: testCase
    name: "DashboardGraphCompletion"
    width: 700
    height: 400

    Component {
        id: tileComponent
        Item { width: 600; height: 300 }
    }

    Component {
        id: chartComponent
        DashboardGraphCompletion {}
    }

    // In the controller's order: parent, scale, reanchor, data, reload.
    function filledChart(tileWidth, values) {
        var tile = createItem(tileComponent, { width: tileWidth })
        var chart = createItem(chartComponent)
        chart.parent = tile
        chart.pixelScaleFactor = 1
        chart.reanchor()
        values = values || {}
        var count = values.count === undefined ? (values.due || []).length : values.count
        chart.openTasks = 40
        chart.completedTasks = 30
        chart.deletedTasks = 2
        chart.targetTimespanOpenTasks = values.open || 0
        chart.targetTimespanCompletedTasks = values.completed || 0
        chart.targetTimespanDeletedTasks = values.deleted || 0
        chart.label = "Weekly Statistics"
        chart.xValueCount = count
        var labels = []
        for (var i = 0; i < count; ++i)
            labels.push("d" + i)
        chart.xLabel = labels
        chart.xDueTasks = values.due || []
        chart.xCompletedTasks = values.completedSeries || values.due || []
        chart.reloadBarChart()
        return chart
    }

    function lineChart(chart) {
        return part(chart, "completionChartMonthBar_")
    }

    function test_valueAxis_data() {
        return [
            { tag: "no data", due: [], completed: [], step: 1 },
            { tag: "all zero", due: [0, 0], completed: [0, 0], step: 1 },
            { tag: "largest 3", due: [1, 3], completed: [0, 2], step: 1 },
            { tag: "largest 7", due: [7, 1], completed: [2, 2], step: 2 },
            { tag: "largest 100", due: [100], completed: [4], step: 20 },
            { tag: "largest 101", due: [101], completed: [4], step: 30 },
            { tag: "largest 150", due: [3], completed: [150], step: 30 },
            { tag: "largest 151", due: [151], completed: [0], step: 40 },
            { tag: "due counts lead", due: [40, 38], completed: [1, 2], step: 8 }
        ]
    }

    function test_valueAxis(data) {
        var chart = filledChart(600, { due: data.due, completedSeries: data.completed, count: data.due.length })
        compare(chart.scaleStepWidth_, data.step)
        compare(chart.scaleMinValue_, 0)
        compare(chart.scaleMaxValue_, Math.max(5, Math.max.apply(null, data.due.concat(data.completed, [0]))))
        var options = lineChart(chart).chartOptions
        compare([options.scaleStartValue, options.scaleSteps, options.scaleStepWidth], [0, 5, data.step])
        compare(options.scaleOverride, true)
    }

    function test_lineOptionsHaveTheFifteenKeys() {
        var keys = Object.keys(lineChart(filledChart(600)).chartOptions).sort()
        compare(keys, ["bezierCurve", "datasetFill", "datasetStrokeWidth", "pointDotRadius", "pointDotStrokeWidth",
                       "scaleFontColor", "scaleFontFamily", "scaleFontSize", "scaleGridLineWidth", "scaleLineColor",
                       "scaleOverride", "scaleShowGridLines", "scaleStartValue", "scaleStepWidth", "scaleSteps"])
        compare(lineChart(filledChart(600)).chartOptions.scaleFontFamily, "'Arial'")
    }

    // 38 pixels a label: 13 buckets need 494.
    function test_labelsByWidth_data() {
        return [
            { tag: "494 wide", width: 494, shown: true },
            { tag: "493 wide", width: 493, shown: false },
            { tag: "quarter, 600 wide", width: 600, count: 91, shown: false }
        ]
    }

    function test_labelsByWidth(data) {
        var count = data.count || 13
        var due = []
        for (var i = 0; i < count; ++i)
            due.push(i % 4)
        var chart = filledChart(data.width, { due: due })
        var labels = lineChart(chart).chartData.labels
        compare(labels.length, count)
        compare(labels[0], data.shown ? "d0" : "")
        compare(labels[count - 1], data.shown ? "d" + (count - 1) : "")
        // Widened past the limit, the texts come back.
        chart.parent.width = count * 38
        compare(lineChart(chart).chartData.labels[count - 1], "d" + (count - 1))
    }

    function test_legendOnWideTilesOnly_data() {
        return [{ tag: "240", width: 240, shown: false }, { tag: "241", width: 241, shown: true }]
    }

    function test_legendOnWideTilesOnly(data) {
        var chart = filledChart(data.width, { due: [1, 2] })
        compare(part(chart, "comletionStatsPanel_").visible, data.shown)
    }

    function test_totalsInTheLegend() {
        var chart = filledChart(600, { due: [1, 2], open: 3, completed: 5, deleted: 2 })
        compare(part(chart, "completionChartLabelCompleted_").text, "Completed: 7")
        compare(part(chart, "completionChartLabelOpen_").text, "Open: 3")
        compare(part(chart, "completionChartLabelCompleted_").textFormat, Text.PlainText)
        var segments = part(chart, "completionChartPie_").chartData
        compare(segments.map(function(segment) { return segment.value }), [7, 3])
        compare(segments.map(function(segment) { return segment.color }), ["#804286f4", "rgba(220,220,220,1)"])
        var legend = part(chart, "comletionStatsPanel_")
        compare([legend.x + legend.width, legend.y], [600 - 8, 8])
        compare(part(chart, "completionChartPie_").width, 42)
    }

    // The series follow the arrays the controller sets.
    function test_lineDataFollowsTheArrays() {
        var chart = filledChart(600, { due: [4, 5, 6], completedSeries: [1, 2, 3] })
        var sets = lineChart(chart).chartData.datasets
        compare(sets[0].data, [4, 5, 6])
        compare(sets[1].data, [1, 2, 3])
        compare(sets[1].fillColor, "rgba(66, 134, 244,0.5)")
        compare(lineChart(chart).chartAnimated, true)
    }

    function test_widthChangesBeforeTheData() {
        var tile = createItem(tileComponent, { width: 300 })
        var chart = createItem(chartComponent)
        chart.parent = tile
        chart.reanchor()
        tile.width = 420
        tile.width = 180
        compare(lineChart(chart).chartData.labels, [])
        compare(chart.scaleStepWidth_, 1)
        verify(waitForRendering(chart))
    }
}
