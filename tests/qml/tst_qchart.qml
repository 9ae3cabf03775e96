import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/QChart.js" as Charts

// The chart canvas and its kit, read back from the canvas's pixels: the
// line chart's grid and fill, the doughnut's and pie's segments in
// proportion, the finished chart at once without animation, the animator
// and an unknown chart type.
DocumentTestCase {
    id: testCase
    name: "QChart"
    width: 400
    height: 300

    readonly property color blue: Qt.rgba(66 / 255, 134 / 255, 244 / 255, 1)
    readonly property color red: Qt.rgba(1, 0, 0, 1)

    Component {
        id: canvasComponent
        QChart { width: 300; height: 200; chartAnimated: false }
    }

    function lineData(completed) {
        return {
            labels: ["a", "b", "c", "d"],
            datasets: [
                { fillColor: "rgba(220,220,220,0.5)", strokeColor: "rgba(220,220,220,1)",
                  pointColor: "rgba(220,220,220,1)", pointStrokeColor: "#ffffff", data: [0, 0, 0, 0] },
                { fillColor: "rgba(66, 134, 244,0.5)", strokeColor: "rgba(66, 134, 244,1)",
                  pointColor: "rgba(66, 134, 244,1)", pointStrokeColor: "#ffffff", data: completed }
            ]
        }
    }

    // Axis 0 to 10 in five steps, as the completion chart fixes it.
    readonly property var lineOptions: ({ scaleOverride: true, scaleStartValue: 0, scaleSteps: 5,
                                          scaleStepWidth: 2, bezierCurve: true, datasetFill: true,
                                          scaleShowGridLines: true, scaleGridLineWidth: 1,
                                          scaleGridLineColor: "rgba(0,0,0,0.5)" })

    function painted(properties) {
        var canvas = createItem(canvasComponent, properties)
        tryVerify(function() { return canvas.available && canvas.chart !== undefined })
        waitForPaint(canvas, function() { canvas.requestPaint() })
        return canvas
    }

    function alphaAt(canvas, x, y) {
        return canvasPixel(canvas, Math.round(x), Math.round(y)).a
    }

    // Points at an angle from the top, clockwise, halfway into the ring.
    function ringPoint(canvas, degrees, part) {
        var chart = canvas.chart
        var radius = chart.inner + (chart.outer - chart.inner) * part
        var angle = (degrees - 90) * Math.PI / 180
        return { x: chart.centerX + Math.cos(angle) * radius, y: chart.centerY + Math.sin(angle) * radius }
    }

    function colourAt(canvas, point) {
        return canvasPixel(canvas, Math.round(point.x), Math.round(point.y))
    }

    function test_chartTypes() {
        compare([Charts.ChartType.BAR, Charts.ChartType.DOUGHNUT, Charts.ChartType.LINE, Charts.ChartType.PIE,
                 Charts.ChartType.POLAR, Charts.ChartType.RADAR], [1, 2, 3, 4, 5, 6])
    }

    // Grid lines above the series, the completed series' fill below its
    // line, nothing between the grid lines above it.
    function test_lineGridAndFill() {
        var canvas = painted({ chartType: Charts.ChartType.LINE, chartData: lineData([5, 5, 5, 5]),
                               chartOptions: lineOptions })
        var chart = canvas.chart
        var between = (chart.xFor(1) + chart.xFor(2)) / 2
        verify(alphaAt(canvas, between, Math.round(chart.yFor(8))) > 0.3, "grid line at 8")
        verify(alphaAt(canvas, between, Math.round(chart.yFor(6))) > 0.3, "grid line at 6")
        compare(alphaAt(canvas, between, chart.yFor(9)), 0, "clear between the lines")
        compare(alphaAt(canvas, between, chart.yFor(7)), 0, "clear above the series")
        var fill = canvasPixel(canvas, Math.round(between), Math.round(chart.yFor(3)))
        compareColorNear(Qt.rgba(fill.r, fill.g, fill.b, 1), blue, "fill under the completed series")
        fuzzyCompare(fill.a, 0.5, 0.03)
        // The dot on the first point in its colour.
        compareColorNear(canvasPixel(canvas, Math.round(chart.xFor(0)), Math.round(chart.yFor(5))), blue, "dot")
    }

    function test_lineStraightWithoutFill() {
        var options = Object.assign({}, lineOptions, { datasetFill: false, bezierCurve: false, pointDot: false })
        var canvas = painted({ chartType: Charts.ChartType.LINE, chartData: lineData([0, 10, 0, 10]),
                               chartOptions: options })
        var chart = canvas.chart
        var between = (chart.xFor(0) + chart.xFor(1)) / 2
        // A straight line runs through the middle between two points.
        var onLine = canvasPixel(canvas, Math.round(between), Math.round(chart.yFor(5)))
        verify(onLine.a > 0.5, "the line halfway")
        compare(alphaAt(canvas, between, chart.yFor(2.5)), 0, "no fill below")
    }

    // 1 against 3: the first segment covers the first quarter turn.
    function test_segmentsInProportion_data() {
        return [
            { tag: "doughnut", type: 2, centre: 0 },
            { tag: "pie", type: 4, centre: 1 }
        ]
    }

    function test_segmentsInProportion(data) {
        var canvas = painted({ chartType: data.type, width: 200, height: 200,
                               chartData: [{ value: 1, color: "#ff0000" }, { value: 3, color: "#4286f4" }],
                               chartOptions: { cutoutPercentage: 50, segmentStrokeWidth: 1 } })
        compareColorNear(colourAt(canvas, ringPoint(canvas, 45, 0.5)), red, "first quarter")
        ;[135, 225, 315].forEach(function(degrees) {
            compareColorNear(colourAt(canvas, ringPoint(canvas, degrees, 0.5)), blue, degrees + " degrees")
        })
        // Left of and below the centre: the hole, or the pie's second segment.
        compare(canvasPixel(canvas, 95, 105).a, data.centre, "near the centre")
        compare(canvasPixel(canvas, 2, 2).a, 0, "corner")
    }

    function test_noAnimationDrawsTheFinishedChart() {
        var canvas = painted({ chartType: Charts.ChartType.BAR, chartOptions: lineOptions,
                               chartData: { labels: ["a"], datasets: [{ fillColor: "#ff0000", strokeColor: "#ff0000",
                                                                         data: [10] }] } })
        compare(canvas.chartAnimationProgress, 100)
        var chart = canvas.chart
        compareColorNear(canvasPixel(canvas, Math.round(chart.xFor(0)), chart.top + 3), red, "bar at full height")
    }

    function test_animatorRunsToTheEnd() {
        var canvas = painted({ chartType: Charts.ChartType.PIE, chartAnimated: true, chartAnimationDuration: 300,
                               chartData: [{ value: 1, color: "#ff0000" }] })
        tryCompare(canvas, "chartAnimationProgress", 100)
        canvas.repaint()
        compare(canvas.chartAnimationProgress, 0)
        verify(part(canvas, "chartAnimator").running)
        tryCompare(canvas, "chartAnimationProgress", 100)
    }

    function test_typeZeroStaysEmpty() {
        qmlTestHarness.traceDocuments(true)
        var canvas = createItem(canvasComponent, { chartData: [{ value: 1, color: "#ff0000" }] })
        tryVerify(function() { return qmlTestHarness.traceLines().indexOf("Chart type should be specified.") >= 0 })
        compare(canvas.chart, undefined)
        compare(canvasPixel(canvas, 150, 100).a, 0)
    }

    // A later type takes the same data at the next paint, here a resize.
    function test_typeChangeShowsAtTheNextPaint() {
        var canvas = painted({ chartType: Charts.ChartType.PIE, width: 200, height: 200,
                               chartData: [{ value: 1, color: "#ff0000" }] })
        compare(canvasPixel(canvas, 100, 90).a, 1)
        canvas.chartType = Charts.ChartType.DOUGHNUT
        waitForPaint(canvas, function() { canvas.width = 210 })
        compare(canvasPixel(canvas, 105, 100).a, 0)
        compareColorNear(colourAt(canvas, ringPoint(canvas, 90, 0.5)), red, "ring")
    }
}
