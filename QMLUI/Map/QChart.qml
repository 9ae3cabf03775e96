import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import "QChart.js" as Charts

// A canvas that draws one chart of the chart kit. Every paint builds the
// chart afresh from the data and options and draws it at the animator's
// stage; the animator runs the progress from where it stands to 100.
Canvas {
    id: canvas

    property var chart
    property var chartData
    property int chartType: 0
    property bool chartAnimated: true
    property int chartAnimationProgress: 0
    property var chartOptions: ({})
    property alias chartAnimationEasing: chartAnimator.easing.type
    property alias chartAnimationDuration: chartAnimator.duration

    function builtChart(context) {
        var kit = new Charts.Chart(canvas, context)
        switch (chartType) {
        case Charts.ChartType.BAR: return kit.Bar(chartData, chartOptions)
        case Charts.ChartType.DOUGHNUT: return kit.Doughnut(chartData, chartOptions)
        case Charts.ChartType.LINE: return kit.Line(chartData, chartOptions)
        case Charts.ChartType.PIE: return kit.Pie(chartData, chartOptions)
        case Charts.ChartType.POLAR: return kit.PolarArea(chartData, chartOptions)
        case Charts.ChartType.RADAR: return kit.Radar(chartData, chartOptions)
        }
        return null
    }

    // Plays the entry animation again from the start.
    function repaint() {
        chartAnimationProgress = 0
        chartAnimator.start()
    }

    onPaint: {
        var context = getContext("2d")
        context.reset()
        var built = builtChart(context)
        if (built) {
            chart = built
        } else {
            if (DocumentTrace.isOn())
                DocumentTrace.write("Chart type should be specified.")
            if (!chart) {
                context.clearRect(0, 0, width, height)
                return
            }
        }
        chart.init()
        if (chartAnimated)
            chartAnimator.start()
        else
            chartAnimationProgress = 100
        chart.draw(chartAnimationProgress / 100)
    }

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onChartAnimationProgressChanged: requestPaint()

    PropertyAnimation {
        id: chartAnimator
        objectName: "chartAnimator"
        target: canvas
        property: "chartAnimationProgress"
        to: 100
        duration: 500
        easing.type: Easing.InOutElastic
    }
}
