.pragma library
.import com.kandrovell.KDTheme 1.0 as Theme

// A small chart kit for a Qt Quick canvas. Chart(canvas, context) offers
// one builder per chart type; each takes the data and the options and
// returns an object whose init() measures the canvas and whose draw(stage)
// draws the chart at that stage of its entry animation (0 nothing, 1 the
// finished chart; an elastic easing may pass either end).

var ChartType = {
    BAR: 1,
    DOUGHNUT: 2,
    LINE: 3,
    PIE: 4,
    POLAR: 5,
    RADAR: 6
}

var scaleDefaults = {
    scaleOverride: false,
    scaleSteps: 5,
    scaleStepWidth: 1,
    scaleStartValue: 0,
    scaleLineColor: "rgba(0,0,0,0.1)",
    scaleLineWidth: 1,
    scaleShowLabels: true,
    scaleFontFamily: "'Arial'",
    scaleFontSize: 12,
    scaleFontColor: "#666666",
    scaleShowGridLines: true,
    scaleGridLineColor: "rgba(0,0,0,0.1)",
    scaleGridLineWidth: 1
}

var lineDefaults = {
    bezierCurve: true,
    pointDot: true,
    pointDotRadius: 4,
    pointDotStrokeWidth: 2,
    datasetStroke: true,
    datasetStrokeWidth: 2,
    datasetFill: true
}

var barDefaults = {
    barStrokeWidth: 1,
    barValueSpacing: 5,
    barDatasetSpacing: 1
}

var segmentDefaults = {
    segmentShowStroke: true,
    segmentStrokeColor: "#ffffff",
    segmentStrokeWidth: 2,
    cutoutPercentage: 50
}

function merged() {
    var result = {}
    for (var i = 0; i < arguments.length; ++i) {
        var source = arguments[i]
        if (!source)
            continue
        for (var key in source)
            result[key] = source[key]
    }
    return result
}

function largestValue(datasets) {
    var largest = 0
    datasets.forEach(function(set) {
        (set.data || []).forEach(function(value) { largest = Math.max(largest, Number(value) || 0) })
    })
    return largest
}

function segmentTotal(segments) {
    return segments.reduce(function(sum, segment) { return sum + Math.max(0, Number(segment.value) || 0) }, 0)
}

// The value axis: the options' fixed one, or five steps over the data.
function valueScale(options, datasets) {
    if (options.scaleOverride)
        return { start: options.scaleStartValue, steps: options.scaleSteps, step: options.scaleStepWidth }
    var steps = 5
    return { start: 0, steps: steps, step: Math.max(1, Math.ceil(largestValue(datasets) / steps)) }
}

// The canvas warns at every paint of a family the font database does not
// hold (a substituted one such as Arial), and a generic one costs it two
// font look-ups a font: it is given the installed family the font is drawn
// in, which the theme's family cache knows until the font database changes.
function canvasFamily(family) {
    var name = String(family).replace(/^['"]|['"]$/g, "")
    return "'" + Theme.KDTheme.drawnFontFamily(name) + "'"
}

function fontOf(options) {
    return options.scaleFontSize + "px " + canvasFamily(options.scaleFontFamily)
}

// The plot area of a chart with a value axis on the left and the bucket
// labels below, and the mapping of values and buckets into it.
function AxisFrame(canvas, context, data, options, centred) {
    var frame = this
    frame.labels = data.labels || []
    frame.scale = valueScale(options, data.datasets || [])

    frame.init = function() {
        context.font = fontOf(options)
        var widest = 0
        for (var i = 0; i <= frame.scale.steps; ++i)
            widest = Math.max(widest, context.measureText(frame.valueLabel(i)).width)
        var size = options.scaleFontSize
        frame.left = Math.round(options.scaleShowLabels ? widest + 10 : 5)
        frame.right = canvas.width - 5
        frame.top = Math.round(size / 2 + 4)
        frame.bottom = Math.round(canvas.height - size - 8)
        var count = Math.max(1, frame.labels.length)
        frame.slot = (frame.right - frame.left) / (centred ? count : Math.max(1, count - 1))
    }

    frame.valueLabel = function(i) {
        return String(frame.scale.start + i * frame.scale.step)
    }

    frame.span = function() {
        return Math.max(1e-9, frame.scale.steps * frame.scale.step)
    }

    frame.xFor = function(index) {
        if (centred)
            return frame.left + frame.slot * (index + 0.5)
        return frame.labels.length < 2 ? (frame.left + frame.right) / 2 : frame.left + frame.slot * index
    }

    frame.yFor = function(value, stage) {
        var part = (value - frame.scale.start) / frame.span()
        part = Math.max(0, Math.min(1, part))
        return frame.bottom - part * (frame.bottom - frame.top) * (stage === undefined ? 1 : stage)
    }

    // The font is the one init() set in the same paint: each font set asks
    // the font database.
    frame.drawScale = function() {
        context.fillStyle = options.scaleFontColor
        context.lineWidth = options.scaleGridLineWidth
        context.strokeStyle = options.scaleGridLineColor
        var i
        for (i = 0; i <= frame.scale.steps; ++i) {
            var y = Math.round(frame.yFor(frame.scale.start + i * frame.scale.step)) + 0.5
            if (options.scaleShowGridLines && i > 0)
                line(context, frame.left, y, frame.right, y)
            if (options.scaleShowLabels) {
                context.textAlign = "right"
                context.textBaseline = "middle"
                context.fillText(frame.valueLabel(i), frame.left - 5, y)
            }
        }
        for (i = 0; i < frame.labels.length; ++i) {
            var x = Math.round(frame.xFor(i)) + 0.5
            if (options.scaleShowGridLines && (centred || i > 0))
                line(context, x, frame.top, x, frame.bottom)
            context.textAlign = "center"
            context.textBaseline = "top"
            context.fillText(frame.labels[i], x, frame.bottom + 4)
        }
        context.lineWidth = options.scaleLineWidth
        context.strokeStyle = options.scaleLineColor
        line(context, frame.left + 0.5, frame.top, frame.left + 0.5, frame.bottom + 0.5)
        line(context, frame.left, frame.bottom + 0.5, frame.right, frame.bottom + 0.5)
    }
}

function line(context, x1, y1, x2, y2) {
    context.beginPath()
    context.moveTo(x1, y1)
    context.lineTo(x2, y2)
    context.stroke()
}

function clear(canvas, context) {
    context.clearRect(0, 0, canvas.width, canvas.height)
}

function LineChart(canvas, context, data, options) {
    options = merged(scaleDefaults, lineDefaults, options)
    var chart = new AxisFrame(canvas, context, data, options, false)

    function points(set, stage) {
        return (set.data || []).map(function(value, index) {
            return { x: chart.xFor(index), y: chart.yFor(Number(value) || 0, stage) }
        })
    }

    // Through the points, by curves with level tangents or straight.
    function trace(spots) {
        context.moveTo(spots[0].x, spots[0].y)
        for (var i = 1; i < spots.length; ++i) {
            var from = spots[i - 1]
            var to = spots[i]
            if (options.bezierCurve) {
                var half = (to.x - from.x) / 2
                context.bezierCurveTo(from.x + half, from.y, to.x - half, to.y, to.x, to.y)
            } else {
                context.lineTo(to.x, to.y)
            }
        }
    }

    chart.draw = function(stage) {
        clear(canvas, context)
        chart.drawScale()
        ;(data.datasets || []).forEach(function(set) {
            var spots = points(set, stage)
            if (spots.length === 0)
                return
            if (options.datasetFill) {
                context.beginPath()
                trace(spots)
                context.lineTo(spots[spots.length - 1].x, chart.bottom)
                context.lineTo(spots[0].x, chart.bottom)
                context.closePath()
                context.fillStyle = set.fillColor
                context.fill()
            }
            if (options.datasetStroke) {
                context.beginPath()
                trace(spots)
                context.lineWidth = options.datasetStrokeWidth
                context.strokeStyle = set.strokeColor
                context.stroke()
            }
            if (options.pointDot) {
                context.lineWidth = options.pointDotStrokeWidth
                spots.forEach(function(spot) {
                    context.beginPath()
                    context.arc(spot.x, spot.y, options.pointDotRadius, 0, 2 * Math.PI, false)
                    context.fillStyle = set.pointColor
                    context.fill()
                    context.strokeStyle = set.pointStrokeColor
                    context.stroke()
                })
            }
        })
    }
    return chart
}

function BarChart(canvas, context, data, options) {
    options = merged(scaleDefaults, barDefaults, options)
    var chart = new AxisFrame(canvas, context, data, options, true)
    chart.draw = function(stage) {
        clear(canvas, context)
        chart.drawScale()
        var sets = data.datasets || []
        var width = Math.max(1, (chart.slot - 2 * options.barValueSpacing
                                 - (sets.length - 1) * options.barDatasetSpacing) / Math.max(1, sets.length))
        sets.forEach(function(set, setIndex) {
            context.fillStyle = set.fillColor
            context.strokeStyle = set.strokeColor
            context.lineWidth = options.barStrokeWidth
            ;(set.data || []).forEach(function(value, index) {
                var left = chart.left + chart.slot * index + options.barValueSpacing
                           + setIndex * (width + options.barDatasetSpacing)
                var top = chart.yFor(Number(value) || 0, stage)
                context.fillRect(left, top, width, chart.bottom - top)
                context.strokeRect(left, top, width, chart.bottom - top)
            })
        })
    }
    return chart
}

// Doughnut and pie: the segments in proportion to their values, drawn
// clockwise from the top as the stage turns them open.
function SegmentChart(canvas, context, data, options, cutout) {
    options = merged(segmentDefaults, options)
    var chart = { segments: data || [] }
    chart.init = function() {
        chart.centerX = canvas.width / 2
        chart.centerY = canvas.height / 2
        chart.outer = Math.max(0, Math.min(canvas.width, canvas.height) / 2
                               - (options.segmentShowStroke ? options.segmentStrokeWidth / 2 : 0))
        chart.inner = chart.outer * (cutout === undefined ? options.cutoutPercentage : cutout) / 100
        chart.total = segmentTotal(chart.segments)
    }
    chart.draw = function(stage) {
        clear(canvas, context)
        if (chart.total <= 0)
            return
        var angle = -Math.PI / 2
        // A segment of the full turn has both rims running the same way.
        context.fillRule = Qt.OddEvenFill
        chart.segments.forEach(function(segment) {
            var sweep = Math.max(0, Number(segment.value) || 0) / chart.total * 2 * Math.PI * stage
            context.beginPath()
            context.arc(chart.centerX, chart.centerY, chart.outer, angle, angle + sweep, false)
            context.arc(chart.centerX, chart.centerY, chart.inner, angle + sweep, angle, true)
            context.closePath()
            context.fillStyle = segment.color
            context.fill()
            if (options.segmentShowStroke && options.segmentStrokeWidth > 0) {
                context.lineWidth = options.segmentStrokeWidth
                context.strokeStyle = options.segmentStrokeColor
                context.stroke()
            }
            angle += sweep
        })
    }
    return chart
}

// Polar area: equal angles, the radius by the value.
function PolarAreaChart(canvas, context, data, options) {
    options = merged(segmentDefaults, options)
    var chart = { segments: data || [] }
    chart.init = function() {
        chart.centerX = canvas.width / 2
        chart.centerY = canvas.height / 2
        chart.outer = Math.max(0, Math.min(canvas.width, canvas.height) / 2 - 2)
        chart.largest = chart.segments.reduce(function(most, segment) {
            return Math.max(most, Number(segment.value) || 0)
        }, 0)
    }
    chart.draw = function(stage) {
        clear(canvas, context)
        if (chart.largest <= 0 || chart.segments.length === 0)
            return
        var sweep = 2 * Math.PI / chart.segments.length
        chart.segments.forEach(function(segment, index) {
            var radius = chart.outer * Math.max(0, Number(segment.value) || 0) / chart.largest * Math.max(0, stage)
            var start = -Math.PI / 2 + index * sweep
            context.beginPath()
            context.moveTo(chart.centerX, chart.centerY)
            context.arc(chart.centerX, chart.centerY, radius, start, start + sweep, false)
            context.closePath()
            context.fillStyle = segment.color
            context.fill()
        })
    }
    return chart
}

// Radar: one spoke per label, each series a closed polygon.
function RadarChart(canvas, context, data, options) {
    options = merged(scaleDefaults, lineDefaults, options)
    var chart = { labels: data.labels || [], scale: valueScale(options, data.datasets || []) }
    chart.init = function() {
        chart.centerX = canvas.width / 2
        chart.centerY = canvas.height / 2
        chart.outer = Math.max(0, Math.min(canvas.width, canvas.height) / 2 - options.scaleFontSize - 4)
    }
    function spot(index, value, stage) {
        var count = Math.max(1, chart.labels.length)
        var angle = -Math.PI / 2 + index * 2 * Math.PI / count
        var part = Math.max(0, (value - chart.scale.start) / Math.max(1e-9, chart.scale.steps * chart.scale.step))
        var radius = chart.outer * Math.min(1, part) * stage
        return { x: chart.centerX + Math.cos(angle) * radius, y: chart.centerY + Math.sin(angle) * radius }
    }
    chart.draw = function(stage) {
        clear(canvas, context)
        context.lineWidth = options.scaleLineWidth
        context.strokeStyle = options.scaleLineColor
        for (var i = 0; i < chart.labels.length; ++i) {
            var end = spot(i, chart.scale.start + chart.scale.steps * chart.scale.step, 1)
            line(context, chart.centerX, chart.centerY, end.x, end.y)
        }
        ;(data.datasets || []).forEach(function(set) {
            var values = set.data || []
            if (values.length === 0)
                return
            context.beginPath()
            values.forEach(function(value, index) {
                var at = spot(index, Number(value) || 0, stage)
                if (index === 0)
                    context.moveTo(at.x, at.y)
                else
                    context.lineTo(at.x, at.y)
            })
            context.closePath()
            context.fillStyle = set.fillColor
            context.fill()
            context.lineWidth = options.datasetStrokeWidth
            context.strokeStyle = set.strokeColor
            context.stroke()
        })
    }
    return chart
}

function Chart(canvas, context) {
    this.Line = function(data, options) { return LineChart(canvas, context, data || {}, options) }
    this.Bar = function(data, options) { return BarChart(canvas, context, data || {}, options) }
    this.Doughnut = function(data, options) { return SegmentChart(canvas, context, data, options) }
    this.Pie = function(data, options) { return SegmentChart(canvas, context, data, options, 0) }
    this.PolarArea = function(data, options) { return PolarAreaChart(canvas, context, data, options) }
    this.Radar = function(data, options) { return RadarChart(canvas, context, data || {}, options) }
}
