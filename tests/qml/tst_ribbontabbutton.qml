import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The ribbon's tab button in its eight variants and the canvas that paints
// a tab's background.
DocumentTestCase {
    id: tabTest
    name: "RibbonBarTabButton"
    width: 400
    height: 200

    readonly property color blue: "#0068d8"
    readonly property color black: "#222222"

    Component { id: tabButton; RibbonBarTabButton {} }
    Component { id: tabBackground; RibbonBarTabButtonBackground { width: 60; height: 20 } }

    // Each test starts with the pointer away from the items it makes.
    function init() {
        resetHarness()
        mouseMove(tabTest, tabTest.width - 1, tabTest.height - 1)
    }

    SignalSpy { id: triggeredSpy; signalName: "triggered" }
    SignalSpy { id: paintCount; signalName: "painted" }

    // Name, flags, and what shows: label, icon, glyph, fill background;
    // `wide` the width without the label, `label` whether it counts.
    readonly property var variants: [
        { name: "text", flags: {}, label: true, icon: false, glyph: false, fill: true, wide: 48, counts: true },
        { name: "file", flags: { fileButton: true }, label: true, icon: false, glyph: false, fill: false,
          wide: 48, counts: true },
        { name: "library", flags: { showLibraryButton: true }, label: false, icon: false, glyph: true,
          fill: true, wide: 48, counts: false },
        { name: "toggle", flags: { toggleRibbonButton: true }, label: true, icon: true, glyph: false,
          fill: false, wide: 48, counts: true, caret: "carretUp" },
        { name: "menu", flags: { showMenuButton: true }, label: false, icon: true, glyph: false, fill: false,
          wide: 48, counts: true, caret: "carretRight" },
        { name: "search", flags: { searchButton: true }, label: false, icon: true, glyph: false, fill: false,
          wide: 48, counts: false },
        { name: "settings", flags: { settingsButton: true }, label: false, icon: false, glyph: true,
          fill: false, wide: 48, counts: false },
        { name: "done", flags: { doneButton: true }, label: true, icon: false, glyph: false, fill: false,
          wide: 32, counts: true }
    ]

    function expectedIcon(variant, dark, tag) {
        if (variant.name === "search")
            return dark ? "qrc:/IconSetScreenDark/Small/png/isbFind" + tag + ".png"
                        : "qrc:/IconSetScreenLight/Small/png/isbFindWhite" + tag + ".png"
        if (variant.caret)
            return "qrc:Elements/png/" + variant.caret + (dark ? "" : "White") + tag + ".png"
        return ""
    }

    function expectedLabelColor(variant, dark, selected) {
        if (variant.name === "file")
            return "white"
        if (variant.name === "done")
            return blue
        if (selected)
            return dark ? black : "white"
        return black
    }

    function expectedBackground(variant, selected) {
        if (variant.name === "file")
            return blue
        return selected ? "white" : "transparent"
    }

    function test_variants_data() {
        var rows = []
        variants.forEach(function(variant) {
            [true, false].forEach(function(dark) {
                [1, 1.5].forEach(function(scale) {
                    [false, true].forEach(function(selected) {
                        rows.push({ tag: variant.name + (dark ? " dark" : " light") + " @" + scale
                                         + (selected ? " selected" : ""),
                                    variant: variant, dark: dark, scale: scale, selected: selected })
                    })
                })
            })
        })
        return rows
    }

    function test_variants(data) {
        var properties = { text: "Tab", darkColorMode: data.dark, pixelScaleFactor: data.scale,
                           isSelected: data.selected }
        for (var flag in data.variant.flags)
            properties[flag] = data.variant.flags[flag]
        var button = createItem(tabButton, properties)
        var label = part(button, "ribbonTabText")
        var icon = part(button, "ribbonTabImage")

        var width = Math.floor(data.variant.wide * data.scale) + (data.variant.counts ? label.implicitWidth : 0)
        compare(button.implicitWidth, width)
        compare(button.width, width)
        compare(button.height, 32 * data.scale)

        var tag = data.scale > 1.1 ? "@2x" : ""
        compare(String(icon.source), expectedIcon(data.variant, data.dark, tag))
        if (data.variant.icon)
            tryCompare(icon, "status", Image.Ready)

        compare(label.visible, data.variant.label)
        compare(icon.visible, data.variant.icon)
        compare(part(button, "indicatorDotsAndLines").visible, data.variant.glyph)
        compare(part(button, "buttonFillBackground").visible, data.variant.fill)
        compare(part(button, "barBottomBorder").visible, !data.selected)
        compareColor(button.__regularTextColor, expectedLabelColor(data.variant, data.dark, data.selected))
        compareColor(label.color, button.__regularTextColor)
        compareColor(button.selectionBackgroundColor, expectedBackground(data.variant, data.selected))
        compareColor(part(button, "buttonContentArea_").color,
                     data.variant.name === "file" ? blue : "transparent")
        compareColor(part(button, "buttonFillBackground").color, button.selectionBackgroundColor)
        compare(label.font.pixelSize, Math.floor(13 * data.scale))
    }

    function test_labelAndIconPlacement_data() {
        return [
            { tag: "toggle without label", flags: { toggleRibbonButton: true }, text: "", label: false },
            { tag: "toggle with label", flags: { toggleRibbonButton: true }, text: "Ribbon", label: true },
            { tag: "text tab", flags: {}, text: "TASKS", label: true, alone: true },
            { tag: "menu", flags: { showMenuButton: true }, text: "", label: false }
        ]
    }

    function test_labelAndIconPlacement(data) {
        var properties = { text: data.text }
        for (var flag in data.flags)
            properties[flag] = data.flags[flag]
        var button = createItem(tabButton, properties)
        var label = part(button, "ribbonTabText")
        var icon = part(button, "ribbonTabImage")
        compare(label.visible, data.label)
        if (data.alone) {
            compare(origin(button, label).x, (button.width - label.width) / 2)
        } else if (!data.label) {
            compare(button.width, 48)
            compare(origin(button, icon).x, 16)
        } else {
            compare(button.width, 48 + label.implicitWidth)
            compare(origin(button, icon).x, 8)
            compare(origin(button, label).x, 8 + 16 + 8)
        }
        compare(origin(button, icon).y, 8)
    }

    function test_glyph_data() {
        return [
            { tag: "settings", flags: { settingsButton: true }, scale: 1, values: [4, 4, 4, 4] },
            { tag: "library", flags: { showLibraryButton: true }, scale: 1, values: [18, 2, 3, 18] },
            { tag: "both", flags: { settingsButton: true, showLibraryButton: true }, scale: 1, values: [4, 4, 4, 4] },
            { tag: "library @1.5", flags: { showLibraryButton: true }, scale: 1.5, values: [27, 3, 4, 27] }
        ]
    }

    function test_glyph(data) {
        var properties = { pixelScaleFactor: data.scale, darkColorMode: false }
        for (var flag in data.flags)
            properties[flag] = data.flags[flag]
        var button = createItem(tabButton, properties)
        var glyph = part(button, "indicatorDotsAndLines")
        compare([glyph.indicatorWidth, glyph.indicatorHeight, glyph.indicatorSpacing, glyph.indicatorRadius],
                data.values)
        var centre = button.height / 2
        for (var i = 0; i < 3; ++i) {
            var mark = part(glyph, "indicatorMark" + i)
            compare(mark.y + mark.height / 2, centre + (1 - i) * 2 * glyph.indicatorSpacing)
            compare(mark.x + mark.width / 2, button.width / 2)
            compareColor(mark.color, "white")
        }
    }

    // Several flags: the first match of each rule wins.
    function test_precedence_data() {
        return [
            { tag: "icon: search before toggle and menu",
              flags: { searchButton: true, toggleRibbonButton: true, showMenuButton: true },
              icon: "qrc:/IconSetScreenDark/Small/png/isbFind.png" },
            { tag: "icon: toggle before menu", flags: { toggleRibbonButton: true, showMenuButton: true,
                                                        toggleRibbonDirectionDown: true },
              icon: "qrc:Elements/png/carretDown.png" },
            { tag: "width: settings before done", flags: { settingsButton: true, doneButton: true }, width: 48 },
            { tag: "width: library before done", flags: { showLibraryButton: true, doneButton: true }, width: 48 },
            { tag: "colour: file before done and hover", flags: { fileButton: true, doneButton: true },
              hover: true, colour: "white" },
            { tag: "colour: done before selected", flags: { doneButton: true, isSelected: true },
              colour: "#0068d8" },
            { tag: "colour: hover before selected", flags: { isSelected: true, darkColorMode: false },
              hover: true, colour: "#0068d8" },
            { tag: "colour: dark style", flags: { uiStyle: 1 }, colour: "white" },
            { tag: "background: file before selected", flags: { fileButton: true, isSelected: true,
                                                                selectionBackgroundOverrideColor: "red" },
              background: "#0068d8" }
        ]
    }

    function test_precedence(data) {
        var properties = { text: "Close" }
        for (var flag in data.flags)
            properties[flag] = data.flags[flag]
        var button = createItem(tabButton, properties)
        if (data.hover)
            button.__inMouseHover = true
        if (data.icon !== undefined)
            compare(String(part(button, "ribbonTabImage").source), data.icon)
        if (data.width !== undefined)
            compare(button.width, data.width)
        if (data.colour !== undefined)
            compareColor(button.__regularTextColor, data.colour)
        if (data.background !== undefined)
            compareColor(button.selectionBackgroundColor, data.background)
    }

    function test_selectionOverride_data() {
        return [
            { tag: "alpha 0, light style", style: 0, override: Qt.rgba(1, 0, 0, 0), background: "white" },
            { tag: "alpha 0, dark style", style: 1, override: Qt.rgba(1, 0, 0, 0), background: "#a3a3a3" },
            { tag: "no override, dark style", style: 1, override: "transparent", background: "#a3a3a3" },
            { tag: "half red, light style", style: 0, override: "#80ff0000", background: "#80ff0000" },
            { tag: "white, dark style", style: 1, override: "white", background: "white" }
        ]
    }

    function test_selectionOverride(data) {
        var button = createItem(tabButton, { text: "VIEW", isSelected: true, uiStyle: data.style,
                                             selectionBackgroundOverrideColor: data.override })
        compareColor(button.selectionBackgroundColor, data.background)
        compareColor(part(button, "buttonFillBackground").color, data.background)
        createItem(tabButton, { text: "VIEW", uiStyle: data.style,
                                selectionBackgroundOverrideColor: data.override })
    }

    function test_outlineOfASelectedTab() {
        var button = createItem(tabButton, { text: "TASKS", isSelected: true, strokeButton: true,
                                             pixelScaleFactor: 2, borderColor: "#123456" })
        var w = button.width
        var lines = [
            { name: "ribbonTabStrokeBottomLeft", x: 0, y: 63, width: 5, height: 1 },
            { name: "ribbonTabStrokeBottomRight", x: w - 5, y: 63, width: 5, height: 1 },
            { name: "ribbonTabStrokeLeft", x: 4, y: 0, width: 1, height: 64 },
            { name: "ribbonTabStrokeRight", x: w - 5, y: 0, width: 1, height: 64 },
            { name: "ribbonTabStrokeTop", x: 4, y: 0, width: w - 8, height: 1 }
        ]
        lines.forEach(function(line) {
            var item = part(button, line.name)
            verify(item.visible, line.name)
            compare([origin(button, item).x, origin(button, item).y, item.width, item.height],
                    [line.x, line.y, line.width, line.height], line.name)
            compareColor(item.color, "#123456", line.name)
        })
        verify(!part(button, "barBottomBorder").visible)
        var fill = part(button, "buttonFillBackground")
        compare([origin(button, fill).x, fill.width, fill.height], [4, w - 8, 64])
        compare(fill._topRadius, 0)
        compare(fill._stroke, false)

        button.strokeButton = false
        lines.forEach(function(line) { verify(!part(button, line.name).visible, line.name) })
        button.drawBarBottomBorder = false
        button.isSelected = false
        verify(!part(button, "barBottomBorder").visible)
    }

    function test_hoverOnASelectedTab() {
        var button = createItem(tabButton, { text: "VIEW", isSelected: true, darkColorMode: false })
        var label = part(button, "ribbonTabText")
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(button, "__inMouseHover", true)
        compareColor(label.color, blue)
        mouseMove(tabTest, tabTest.width - 1, tabTest.height - 1)
        tryCompare(button, "__inMouseHover", false)
        compareColor(label.color, "white")
    }

    function test_clickEmitsOnceAndClearsTheHover() {
        var button = createItem(tabButton, { text: "TASKS" })
        triggeredSpy.target = button
        triggeredSpy.clear()
        var seenHover = []
        button.triggered.connect(function() { seenHover.push(button.__inMouseHover) })
        mouseMove(button, 10, 10)
        tryCompare(button, "__inMouseHover", true)
        mouseClick(button, 10, 10)
        compare(triggeredSpy.count, 1)
        compare(seenHover, [false])
        compareColor(part(button, "ribbonTabText").color, black)
        mouseClick(button, 10, 10, Qt.RightButton)
        compare(triggeredSpy.count, 1)
    }

    function test_fileTabFadesWhileHovered() {
        var button = createItem(tabButton, { text: "FILE", fileButton: true })
        var content = part(button, "buttonContentArea_")
        var border = part(button, "barBottomBorder")
        mouseMove(button, 10, 10)
        tryCompare(content, "opacity", 0.8)
        compare(border.opacity, 1)
        compareColor(content.color, blue)
        mouseClick(button, 10, 10)
        compare(button.__inMouseHover, false)
        compare(content.opacity, 0.8)
        mouseMove(tabTest, tabTest.width - 1, tabTest.height - 1)
        tryCompare(content, "opacity", 1)
        button.isSelected = true
        compareColor(content.color, blue)
        compareColor(part(button, "ribbonTabText").color, "white")
    }

    // ------------------------------------------------------------ background

    readonly property color fill: "#ff0000"
    readonly property color stroke: "#0000ff"

    function paintedBackground(properties) {
        var item = createItem(tabBackground, properties)
        var canvas = part(item, "ribbonTabButtonBackgroundCanvas")
        tryVerify(function() { return canvas.available })
        waitForPaint(canvas, function() { canvas.requestPaint() })
        return item
    }

    function pixel(item, x, y) {
        return canvasPixel(part(item, "ribbonTabButtonBackgroundCanvas"), x, y)
    }

    function hasStroke(item, x, y) {
        var p = pixel(item, x, y)
        return p.b > 0.3 && p.a > 0.3
    }

    function test_backgroundPixels_data() {
        var clear = Qt.rgba(0, 0, 0, 0)
        return [
            { tag: "radius 0, fill", radius: 0, fill: true, stroke: false,
              probes: [[0, 10, fill], [59, 10, fill], [0, 0, fill], [59, 19, fill], [30, 10, fill]] },
            { tag: "radius 0, neither", radius: 0, fill: false, stroke: false,
              probes: [[0, 10, clear], [30, 10, clear], [30, 0, clear]] },
            { tag: "radius 0, outline", radius: 0, fill: false, stroke: true,
              probes: [[30, 10, clear], [30, 19, clear]], strokes: [[1, 10], [30, 1], [58, 10], [1, 19], [58, 19]] },
            { tag: "radius 0, both", radius: 0, fill: true, stroke: true,
              probes: [[30, 10, fill], [30, 19, fill], [10, 10, fill]], strokes: [[1, 10], [30, 1]] },
            { tag: "radius 4, fill", radius: 4, fill: true, stroke: false,
              probes: [[0, 10, clear], [59, 10, clear], [1, 0, clear], [58, 0, clear], [30, 0, fill],
                       [1, 10, fill], [58, 10, fill], [1, 19, fill], [58, 19, fill]] },
            { tag: "radius 4, neither", radius: 4, fill: false, stroke: false,
              probes: [[30, 10, clear], [1, 19, clear]] },
            { tag: "radius 4, outline", radius: 4, fill: false, stroke: true,
              probes: [[30, 10, clear], [0, 0, clear], [30, 19, clear]],
              strokes: [[1, 12], [30, 1], [58, 12], [1, 19]] },
            { tag: "radius 4, both", radius: 4, fill: true, stroke: true,
              probes: [[30, 10, fill], [30, 19, fill], [0, 0, clear]], strokes: [[1, 12], [30, 1]] }
        ]
    }

    function test_backgroundPixels(data) {
        var item = paintedBackground({ color: fill, strokeColor: stroke, _topRadius: data.radius,
                                       _fill: data.fill, _stroke: data.stroke })
        data.probes.forEach(function(probe) {
            compareColorNear(pixel(item, probe[0], probe[1]), probe[2], "at " + probe[0] + "," + probe[1])
        })
        ;(data.strokes || []).forEach(function(at) {
            verify(hasStroke(item, at[0], at[1]), "outline at " + at[0] + "," + at[1] + ": " + pixel(item, at[0], at[1]))
        })
    }

    function test_backgroundHidingClearsIt() {
        var item = paintedBackground({ color: fill, _stroke: false })
        var canvas = part(item, "ribbonTabButtonBackgroundCanvas")
        waitForPaint(canvas, function() { item.visible = false })
        compareColorNear(pixel(item, 30, 10), Qt.rgba(0, 0, 0, 0))
        // A colour change while hidden shows with the next showing.
        item.color = "#00ff00"
        waitForPaint(canvas, function() { item.visible = true })
        compareColorNear(pixel(item, 30, 10), "#00ff00")
    }

    function test_backgroundRepaintTriggers_data() {
        return [
            { tag: "colour", change: { color: "#00ff00" }, paints: true },
            { tag: "outline colour", change: { strokeColor: "#00ff00" }, paints: true },
            { tag: "outline flag", change: { _stroke: true }, paints: true },
            { tag: "radius", change: { _topRadius: 4 }, paints: false },
            { tag: "fill flag", change: { _fill: false }, paints: false },
            { tag: "border width", change: { borderWidth: 3 }, paints: false },
            { tag: "scale", change: { pixelScaleFactor: 2 }, paints: false }
        ]
    }

    function test_backgroundRepaintTriggers(data) {
        var item = paintedBackground({ color: fill, _stroke: false })
        var canvas = part(item, "ribbonTabButtonBackgroundCanvas")
        paintCount.target = canvas
        paintCount.clear()
        for (var key in data.change)
            item[key] = data.change[key]
        if (data.paints) {
            paintCount.wait()
        } else {
            wait(100)
            compare(paintCount.count, 0)
            // The old picture stays until a resize paints again.
            compareColorNear(pixel(item, 0, 10), fill)
            item.width = 61
            paintCount.wait()
        }
    }

    function test_backgroundRadiusShowsAfterAResize() {
        var item = paintedBackground({ color: fill, _stroke: false })
        var canvas = part(item, "ribbonTabButtonBackgroundCanvas")
        item._topRadius = 4
        wait(50)
        compareColorNear(pixel(item, 0, 10), fill)
        waitForPaint(canvas, function() { item.height = 21 })
        compareColorNear(pixel(item, 0, 10), Qt.rgba(0, 0, 0, 0))
        compareColorNear(pixel(item, 1, 0), Qt.rgba(0, 0, 0, 0))
    }
}
