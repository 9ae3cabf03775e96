import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The scope bar's text toggle button: its colours by platform pair, marker
// colour and state, its label sizes, width and corners, and what the mouse
// does to it.
DocumentTestCase {
    id: testCase
    name: "ScopeBarButton"
    width: 400
    height: 200

    Component { id: buttonComponent; MapExtScopeBarButton { height: 24 } }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    // Each test starts with the pointer away from the buttons it makes.
    function init() {
        resetHarness()
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function createButton(platform, properties) {
        qmlTestHarness.usePlatform(platform || "windows")
        var button = createRendered(buttonComponent, properties || {})
        clickSpy.target = button
        clickSpy.clear()
        return button
    }

    function label(button) {
        return part(button, "buttonLabelText")
    }

    // Background and label colour for each platform pair, marker colour and
    // state; a press wins over the selection, the selection over the hover,
    // which shows only with the indicator on.
    function test_colours_data() {
        var states = {
            rest: {},
            selected: { selected: true },
            pressed: { pressed: true },
            "selected and pressed": { selected: true, pressed: true },
            "hovered, indicator on": { mouseOver: true, showMouseOverIndicator: true },
            "hovered, indicator off": { mouseOver: true },
            "selected and hovered": { selected: true, mouseOver: true, showMouseOverIndicator: true }
        }
        var expected = {
            "windows white": { rest: ["transparent", "white"], selected: ["#545454", "white"],
                               pressed: ["#707070", "white"], hovered: ["#0064dc", "white"] },
            "windows dark": { rest: ["transparent", "#404040"], selected: ["#838283", "white"],
                              pressed: ["#e5e5e5", "white"], hovered: ["#0064dc", "white"] },
            "android white": { rest: ["transparent", "white"], selected: ["#20ffffff", "white"],
                               pressed: ["#12ffffff", "white"], hovered: ["#0064dc", "white"] },
            "android dark": { rest: ["transparent", "black"], selected: ["#20000000", "black"],
                              pressed: ["#12000000", "black"], hovered: ["#0064dc", "black"] },
            "ios dark": { rest: ["transparent", "black"], selected: ["#20000000", "black"],
                          pressed: ["#12000000", "black"], hovered: ["#0064dc", "black"] },
            "osx white": { rest: ["transparent", "white"], selected: ["#545454", "white"],
                           pressed: ["#707070", "white"], hovered: ["#0064dc", "white"] }
        }
        var look = {
            rest: "rest", selected: "selected", pressed: "pressed", "selected and pressed": "pressed",
            "hovered, indicator on": "hovered", "hovered, indicator off": "rest", "selected and hovered": "selected"
        }
        var rows = []
        for (var pair in expected) {
            for (var state in states) {
                var properties = { markerIsWhite: pair.indexOf("white") > 0 }
                for (var key in states[state])
                    properties[key] = states[state][key]
                var colours = expected[pair][look[state]]
                rows.push({ tag: pair + ", " + state, platform: pair.split(" ")[0], properties: properties,
                            background: colours[0], text: colours[1] })
            }
        }
        return rows
    }

    function test_colours(data) {
        var button = createButton(data.platform, data.properties)
        compareColor(button.color, data.background, "background")
        compareColor(label(button).color, data.text, "label")
        compareColor(button._currentTextColor, data.text, "current text")
    }

    // The marker follows the dark style on the desktop, and is always white
    // on touch platforms.
    function test_markerIsWhite_data() {
        return [
            { tag: "windows light", platform: "windows", uiStyle: 0, white: false },
            { tag: "windows dark", platform: "windows", uiStyle: 1, white: true },
            { tag: "windows style 2", platform: "windows", uiStyle: 2, white: false },
            { tag: "osx dark", platform: "osx", uiStyle: 1, white: true },
            { tag: "android light", platform: "android", uiStyle: 0, white: true },
            { tag: "ios light", platform: "ios", uiStyle: 0, white: true }
        ]
    }

    function test_markerIsWhite(data) {
        compare(createButton(data.platform, { uiStyle: data.uiStyle }).markerIsWhite, data.white)
    }

    // Only the text colour users read changes while disabled; the label
    // keeps its colour and the button still takes clicks.
    function test_disabledStillClicks_data() {
        return [
            { tag: "windows", platform: "windows", label: "#404040", current: "white" },
            { tag: "android dark", platform: "android", markerIsWhite: false, label: "black", current: "#80000000" },
            { tag: "ios white", platform: "ios", markerIsWhite: true, label: "white", current: "#80ffffff" }
        ]
    }

    function test_disabledStillClicks(data) {
        var properties = { text: "All", enabled: false }
        if (data.markerIsWhite !== undefined)
            properties.markerIsWhite = data.markerIsWhite
        var button = createButton(data.platform, properties)
        compareColor(button._currentTextColor, data.current)
        compareColor(label(button).color, data.label)
        mouseClick(button)
        compare(clickSpy.count, 1)
        compare(button.selected, true)
    }

    function test_labelSizes_data() {
        return [
            { tag: "windows desktop", platform: "windows", code: 1, desktop: true, scale: 1, size: 9 },
            { tag: "windows desktop S1.5", platform: "windows", code: 1, desktop: true, scale: 1.5, size: 13 },
            { tag: "windows", platform: "windows", code: 1, desktop: false, scale: 1, size: 10 },
            { tag: "windows S1.5", platform: "windows", code: 1, desktop: false, scale: 1.5, size: 15 },
            { tag: "osx desktop", platform: "osx", code: 0, desktop: true, scale: 1, size: 11 },
            { tag: "osx desktop S1.5", platform: "osx", code: 0, desktop: true, scale: 1.5, size: 16 },
            { tag: "osx", platform: "osx", code: 0, desktop: false, scale: 1, size: 13 },
            { tag: "android desktop S1.5", platform: "android", code: 2, desktop: true, scale: 1.5, size: 19 },
            { tag: "android", platform: "android", code: 2, desktop: false, scale: 1, size: 15 },
            { tag: "ios desktop", platform: "ios", code: 3, desktop: true, scale: 1, size: 13 },
            { tag: "ios S1.5", platform: "ios", code: 3, desktop: false, scale: 1.5, size: 19 },
            { tag: "winrt is unlisted", platform: "winrt", code: 0, desktop: true, scale: 1, size: 11 },
            { tag: "linux is unlisted", platform: "linux", code: 0, desktop: false, scale: 1, size: 13 }
        ]
    }

    function test_labelSizes(data) {
        var button = createButton(data.platform, { desktopStyle: data.desktop, pixelScaleFactor: data.scale })
        compare(button.runsOnPlatform, data.code)
        compare(button.titleFontSize, data.size)
        compare(label(button).font.pixelSize, data.size)
    }

    TextMetrics { id: metrics }

    // As wide as the label plus 8 on each side; rounder on iOS, where it
    // also keeps 2 from the edges it is anchored to.
    function test_geometry_data() {
        var longText = "A scope of a rather long project name"
        return [
            { tag: "empty S1", platform: "windows", text: "", scale: 1, radius: 3, margin: 0 },
            { tag: "empty S1.5", platform: "windows", text: "", scale: 1.5, radius: 3, margin: 0 },
            { tag: "long S1", platform: "windows", text: longText, scale: 1, radius: 3, margin: 0 },
            { tag: "long S1.5", platform: "windows", text: longText, scale: 1.5, radius: 3, margin: 0 },
            { tag: "ios long S1.5", platform: "ios", text: longText, scale: 1.5, radius: 6, margin: 2 }
        ]
    }

    function test_geometry(data) {
        var button = createButton(data.platform, { text: data.text, pixelScaleFactor: data.scale })
        metrics.font = button.titleFont
        metrics.text = data.text
        if (data.text === "")
            compare(button.width, 16 * data.scale)
        else
            fuzzyCompare(button.width, metrics.advanceWidth + 16 * data.scale, 1)
        compare(label(button).x, 8 * data.scale)
        compare(button.radius, data.radius * data.scale)
        compare([button.anchors.topMargin, button.anchors.bottomMargin], [data.margin * data.scale, data.margin * data.scale])
    }

    // Pressed while held, selected after the release; a second click keeps
    // it selected and is heard again.
    function test_clicks() {
        var button = createButton("windows", { text: "Projects" })
        mousePress(button)
        compare(button.pressed, true)
        compareColor(button.color, "#e5e5e5")
        compare(clickSpy.count, 0)
        mouseRelease(button)
        compare([button.pressed, button.selected, clickSpy.count], [false, true, 1])
        compareColor(button.color, "#838283")
        mousePress(button)
        compareColor(button.color, "#e5e5e5")
        mouseRelease(button)
        compare([button.selected, clickSpy.count], [true, 2])
        compareColor(button.color, "#838283")
    }

    // The pointer is tracked only with the indicator on.
    function test_hover_data() {
        return [
            { tag: "indicator on", indicator: true, over: true, background: "#0064dc", text: "white" },
            { tag: "indicator off", indicator: false, over: false, background: "transparent", text: "#404040" }
        ]
    }

    function test_hover(data) {
        var button = createButton("windows", { text: "Contexts", showMouseOverIndicator: data.indicator })
        mouseMove(button, button.width / 2, button.height / 2)
        compare(button.mouseOver, data.over)
        compareColor(button.color, data.background)
        compareColor(label(button).color, data.text)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        compare(button.mouseOver, false)
        compareColor(button.color, "transparent")
    }
}
