import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0

// The rows of the list menus: the fill and label colour of a row button by
// style, platform and state, what pointer input it takes and reports, its
// fonts and sizes; and names with markup, entities or great length shown
// as typed in every list, with no request leaving for a picture they name.
DocumentTestCase {
    id: testCase
    name: "ListMenus"
    width: 600
    height: 700

    property var stringButtonComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForStringListButton.qml")
    property var actionButtonComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForActionListButton.qml")
    property var stringComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForStringList.qml")
    property var actionComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerForActionList.qml")
    property var fontSizeComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerFontSize.qml")
    property var fontFamilyComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerFontFamily.qml")

    SignalSpy { id: clickSpy; signalName: "clicked" }

    TextMetrics { id: metrics }

    readonly property var buttons: [
        { name: "string", trace: "pickerForStringListButton" },
        { name: "action", trace: "pickerForActionListButton" }
    ]

    function buttonComponent(name) {
        return name === "action" ? actionButtonComponent : stringButtonComponent
    }

    function createButton(name, platform, properties) {
        var component = buttonComponent(name)
        compare(component.status, Component.Ready, component.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var props = { width: 200, height: 28, text: "Alphabet", showMouseOverIndicator: true }
        // null leaves a default out.
        for (var key in properties) {
            if (properties[key] === null)
                delete props[key]
            else
                props[key] = properties[key]
        }
        var button = createItem(component, props)
        verify(waitForRendering(button))
        clickSpy.clear()
        clickSpy.target = button
        return button
    }

    function labelOf(item) {
        return part(item, "buttonLabelText")
    }

    // ------------------------------------------------------------ the look

    // Fill and label by style, platform and state: pressed over selected
    // over hovered over idle; a touch platform never hovers.
    readonly property var looks: [
        { style: "blue, windows", platform: "windows", blue: true, ui: 0,
          idle: ["transparent", "#404040"], hovered: ["#3fa3ff", "white"], pressed: ["#1f83fb", "white"],
          selected: ["#0064dc", "white"] },
        { style: "blue, style 1, windows", platform: "windows", blue: true, ui: 1,
          idle: ["transparent", "white"], hovered: ["#3fa3ff", "white"], pressed: ["#1f83fb", "white"],
          selected: ["#0064dc", "white"] },
        { style: "grey, style 0, windows", platform: "windows", blue: false, ui: 0,
          idle: ["transparent", "#404040"], hovered: ["#f0f0f0", "white"], pressed: ["#e5e5e5", "white"],
          selected: ["#838283", "white"] },
        { style: "grey, style 1, winrt", platform: "winrt", blue: false, ui: 1,
          idle: ["transparent", "white"], hovered: ["#f0f0f0", "white"], pressed: ["#707070", "white"],
          selected: ["#545454", "white"] },
        { style: "grey, style 2, osx", platform: "osx", blue: false, ui: 2,
          idle: ["transparent", "#404040"], hovered: ["#f0f0f0", "white"], pressed: ["#e5e5e5", "white"],
          selected: ["#838283", "white"] },
        { style: "blue, android", platform: "android", blue: true, ui: 0,
          idle: ["transparent", "black"], hovered: ["transparent", "black"], pressed: ["#1f83fb", "white"],
          selected: ["#0064dc", "white"] },
        { style: "grey, style 1, ios", platform: "ios", blue: false, ui: 1,
          idle: ["transparent", "white"], hovered: ["transparent", "white"], pressed: ["#707070", "white"],
          selected: ["#545454", "white"] },
        { style: "blue, any other platform", platform: "linux", blue: true, ui: 0,
          idle: ["transparent", "#404040"], hovered: ["#3fa3ff", "white"], pressed: ["#1f83fb", "white"],
          selected: ["#0064dc", "white"] }
    ]

    function test_look_data() {
        var rows = []
        buttons.forEach(function(button) {
            looks.forEach(function(look) {
                ["idle", "hovered", "pressed", "selected"].forEach(function(state) {
                    rows.push({ tag: button.name + ", " + look.style + ", " + state, button: button.name,
                                look: look, state: state, fill: look[state][0], label: look[state][1] })
                })
                // Pressed goes over selected, selected over hovered.
                rows.push({ tag: button.name + ", " + look.style + ", selected and pressed", button: button.name,
                            look: look, state: "selected pressed", fill: look.pressed[0], label: "white" })
                rows.push({ tag: button.name + ", " + look.style + ", selected and hovered", button: button.name,
                            look: look, state: "selected hovered", fill: look.selected[0], label: "white" })
            })
        })
        return rows
    }

    function test_look(data) {
        var button = createButton(data.button, data.look.platform,
                                  { blueSelectorStyle: data.look.blue, uiStyle: data.look.ui })
        if (data.state.indexOf("selected") >= 0)
            button.selected = true
        if (data.state.indexOf("hovered") >= 0)
            mouseMove(button, 20, 10)
        if (data.state.indexOf("pressed") >= 0)
            mousePress(button, 20, 10)
        compareColor(button.color, data.fill, "fill")
        compareColor(labelOf(button).color, data.label, "label")
        if (data.state.indexOf("pressed") >= 0)
            mouseRelease(button, 20, 10)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    // ------------------------------------------------------ pointer input

    // Press, release, enter and leave; a click selects the row and reports
    // it, after its trace line; leaving clears the press, and a release
    // outside reports nothing.
    function test_pointer_data() {
        var rows = []
        buttons.forEach(function(button) {
            rows.push({ tag: button.name + ": click", button: button.name, trace: button.trace,
                        steps: ["press", "release"], clicks: 1, selected: true },
                      { tag: button.name + ": press, leave, release outside", button: button.name, trace: button.trace,
                        steps: ["press", "leave", "release outside"], clicks: 0, selected: false },
                      { tag: button.name + ": a selected row clicked again", button: button.name, trace: button.trace,
                        selectedBefore: true, steps: ["press", "release"], clicks: 1, selected: true },
                      { tag: button.name + ": a selected row pressed and left", button: button.name,
                        trace: button.trace, selectedBefore: true, steps: ["press", "leave", "release outside"],
                        clicks: 0, selected: true },
                      { tag: button.name + ": an empty row", button: button.name, trace: button.trace, text: "",
                        steps: ["hover", "press", "release"], clicks: 0, selected: false })
        })
        return rows
    }

    function test_pointer(data) {
        var button = createButton(data.button, "windows",
                                  { text: data.text !== undefined ? data.text : "Alphabet",
                                    selected: !!data.selectedBefore })
        var area = part(button, "pikerButtonMouseArea")
        compare(area.visible, button.text !== "")
        compare(area.hoverEnabled, button.text !== "")
        qmlTestHarness.traceDocuments(true)
        data.steps.forEach(function(step) {
            if (step === "hover") {
                mouseMove(button, 20, 10)
                compare(button.mouseOver, false, "an empty row never hovers")
            } else if (step === "press") {
                mousePress(button, 20, 10)
                compare(button.pressed, button.text !== "", "pressed")
            } else if (step === "leave") {
                mouseMove(button, 20, 60, -1, Qt.LeftButton)
                compare([button.pressed, button.mouseOver], [false, false], "left")
            } else if (step === "release outside") {
                mouseRelease(button, 20, 60)
            } else if (step === "release") {
                mouseRelease(button, 20, 10)
            }
        })
        compare([clickSpy.count, button.selected, button.pressed], [data.clicks, data.selected, false])
        var line = data.trace + " onClicked for Alphabet"
        compare(qmlTestHarness.traceLines().filter(function(l) { return l === line }).length, data.clicks)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    // The pointer over a row and off it again; without hover indication the
    // row keeps its idle fill.
    function test_hover_data() {
        return [{ tag: "string, indicated", button: "string", indicator: true, over: "#3fa3ff" },
                { tag: "action, indicated", button: "action", indicator: true, over: "#3fa3ff" },
                { tag: "string, not indicated", button: "string", indicator: false, over: "transparent" }]
    }

    function test_hover(data) {
        var button = createButton(data.button, "windows", { showMouseOverIndicator: data.indicator })
        mouseMove(button, 20, 10)
        compare(button.mouseOver, data.indicator)
        compareColor(button.color, data.over)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        compare(button.mouseOver, false)
        compareColor(button.color, "transparent")
    }

    // -------------------------------------------------- fonts and sizes

    function test_metrics_data() {
        var rows = []
        buttons.forEach(function(button) {
            rows.push({ tag: button.name + " windows at 1.5", button: button.name, platform: "windows", s: 1.5,
                        size: 19, regular: false, radius: 0, margin: 12 },
                      { tag: button.name + " windows at 1.25", button: button.name, platform: "windows", s: 1.25,
                        size: 16, regular: false, radius: 0, margin: 10 },
                      { tag: button.name + " osx", button: button.name, platform: "osx", s: 1, size: 13,
                        regular: false, radius: 3, margin: 8 },
                      { tag: button.name + " winrt", button: button.name, platform: "winrt", s: 1, size: 15,
                        regular: false, radius: 0, margin: 8 },
                      { tag: button.name + " ios at 2", button: button.name, platform: "ios", s: 2, size: 34,
                        regular: true, radius: 6, margin: 16 },
                      { tag: button.name + " android", button: button.name, platform: "android", s: 1, size: 17,
                        regular: true, radius: 0, margin: 8 },
                      { tag: button.name + " any other", button: button.name, platform: "linux", s: 1, size: 17,
                        regular: false, radius: 3, margin: 8 })
        })
        return rows
    }

    function test_metrics(data) {
        var button = createButton(data.button, data.platform,
                                  { pixelScaleFactor: data.s, fontRenderType: Text.NativeRendering })
        var label = labelOf(button)
        var font = data.regular ? KDTheme.regularFont(data.size) : KDTheme.lightFont(data.size)
        compare([button.labelFontSize, label.font.pixelSize, label.font.family, label.font.weight],
                [data.size, data.size, font.family, font.weight])
        compare([button.radius, label.x, button.width - label.x - label.width], [data.radius, data.margin, data.margin])
        compare([label.renderType, label.horizontalAlignment], [Text.NativeRendering, Text.AlignLeft])
        button.adjustCentered = true
        compare(label.horizontalAlignment, Text.AlignHCenter)
        // On its own the row is as wide as its label and both margins.
        var free = createButton(data.button, data.platform, { pixelScaleFactor: data.s, width: null })
        compare(free.width, labelOf(free).implicitWidth + 16 * data.s)
    }

    // ------------------------------------------------------ hostile names

    // Names arrive by sync and import; every list shows them as typed and
    // fetches nothing they name.
    function hostileNames() {
        return [
            { tag: "bold markup", name: "<b>x</b>" },
            { tag: "remote picture", name: "<img src=\"" + qmlStandInService.baseUrl + "/p.png\">" },
            { tag: "entity", name: "&amp;" },
            { tag: "5,000 characters", name: "<u>" + new Array(4994).join("n") + "</u>" }
        ]
    }

    function test_hostileNames_data() {
        var rows = []
        ;[{ kind: "string", entry: function(name) { return name } },
          { kind: "action", entry: function(name) { return { label: name, action: "A", option: "" } } },
          { kind: "font size", entry: function(name) { return name } },
          { kind: "font family", entry: function(name) { return name } },
          { kind: "string button", entry: null },
          { kind: "action button", entry: null }].forEach(function(list) {
            hostileNames().forEach(function(name) {
                rows.push({ tag: list.kind + ": " + name.tag, kind: list.kind, entry: list.entry, name: name.name })
            })
        })
        return rows
    }

    function test_hostileNames(data) {
        qmlStandInService.clear()
        qmlTestHarness.usePlatform("windows")
        var button
        if (data.entry === null) {
            button = createButton(data.kind === "action button" ? "action" : "string", "windows", { text: data.name })
        } else {
            var component = { "string": stringComponent, "action": actionComponent, "font size": fontSizeComponent,
                              "font family": fontFamilyComponent }[data.kind]
            var picker = createItem(component, { width: 280, height: 160, visible: true,
                                                 model: [data.entry(data.name), data.entry("Next")] })
            verify(waitForRendering(picker))
            var rows = findChild(picker, "pickerForStringListRows_") || findChild(picker, "pickerForActionListRows_")
                    || findChild(picker, "pickerFontSizeRows_") || findChild(picker, "pickerFontFamilyRows_")
            rows.forceLayout()
            var row = rows.itemAtIndex(0)
            button = findChild(row, "_pickerButton") || row
        }
        var label = labelOf(button)
        metrics.font = label.font
        metrics.text = data.name
        verify(label.text === data.name, "the label holds the name")
        compare(label.lineCount, 1)
        wait(150)
        compare(qmlStandInService.requests(), [])
        verify(Math.abs(label.contentWidth - metrics.advanceWidth) < 1,
               label.contentWidth + " drawn for " + metrics.advanceWidth + " typed")
    }
}
