import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0
import "qrc:/QMLUI/Map"

// The inspectors' small controls: the context pill and what its click
// asks, the inline mouse area's swipes, clicks and passed-on wheel turns,
// the panel section rows, and the tooltip with its area.
DocumentTestCase {
    id: testCase
    name: "InspectorSmallControls"
    width: 500
    height: 400

    // The pill reads the scale of the document that places it.
    property real pixelScaleFactor: 1
    property var log: []

    function init() {
        resetHarness()
        pixelScaleFactor = 1
        log = []
        mouseMove(testCase, width - 1, height - 1)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    // ---------------------------------------------------------------- pill

    Component {
        id: pillComponent
        MapExtInspectorContextPicker {
            x: 30
            y: 40
            onPickerRequested: testCase.log.push("pickerRequested")
        }
    }

    // A controller that offers the pop-over pickers.
    QtObject {
        id: offeringController
        function displayContextPickerAt(x, y, anchor, contextType, attached, index) {
            testCase.log.push(["displayContextPickerAt", x, y, anchor, contextType, attached, index])
        }
        function displayProjectContextPickerAt(x, y, anchor, contextType, attached, uid) {
            testCase.log.push(["displayProjectContextPickerAt", x, y, anchor, contextType, attached, uid])
        }
    }

    function test_pillCaption_data() {
        return [
            { tag: "plain contexts", type: "", caption: "@", platform: "windows", scale: 1, offset: -1 },
            { tag: "a role", type: "R", caption: "R", platform: "windows", scale: 1, offset: -1 },
            { tag: "a longer text, whole", type: "ABCDEFGHIJ", caption: "ABCDEFGHIJ", platform: "windows", scale: 1,
              offset: -1, wider: true },
            { tag: "three letters", type: "ABC", caption: "ABC", platform: "windows", scale: 1, offset: -1 },
            { tag: "the host's scale", type: "C", caption: "C", platform: "windows", scale: 2, offset: -2 },
            { tag: "ios", type: "C", caption: "C", platform: "ios", scale: 2, offset: 0 }
        ]
    }

    function test_pillCaption(data) {
        qmlTestHarness.usePlatform(data.platform)
        pixelScaleFactor = data.scale
        var pill = createRendered(pillComponent, { contextType: data.type })
        var label = part(pill, "contextPickerLabel")
        compare([pill.width, pill.height, pill.radius], [24, 24, 0])
        compare([label.text, label.truncated], [data.caption, false])
        // Centring keeps the caption on whole pixels.
        fuzzyCompare(label.x + label.width / 2, pill.width / 2, 0.5)
        fuzzyCompare(label.y + label.height / 2, pill.height / 2 + data.offset, 0.5)
        if (data.wider)
            verify(label.width > pill.width, "the caption is not cut to the button")
    }

    function clickPill(pill) {
        mouseClick(part(pill, "contextPickerMouseArea"), 12, 12)
    }

    function test_pillWithoutThePopOverOnlySignals() {
        var pill = createRendered(pillComponent, { contextType: "R", showPickerAsPopover: false })
        qmlTestHarness.setContextProperty("QtHandler", offeringController)
        clickPill(pill)
        compare(log, ["pickerRequested"])
    }

    function test_pillAsksAnOfferingController_data() {
        var index = { row: 7 }
        return [
            { tag: "a task", properties: { contextType: "R", itemModelIndex: index },
              call: ["displayContextPickerAt", 35, 47, "R", true, index] },
            { tag: "a project", properties: { contextType: "O", displayForItemModelIndex: false, projectUID: "P-1" },
              call: ["displayProjectContextPickerAt", 35, 47, "O", true, "P-1"] }
        ]
    }

    function test_pillAsksAnOfferingController(data) {
        var properties = { displayOffsetX: 5, displayOffsetY: 7 }
        for (var key in data.properties)
            properties[key] = data.properties[key]
        var pill = createRendered(pillComponent, properties)
        qmlTestHarness.setContextProperty("QtHandler", offeringController)
        clickPill(pill)
        compare(log.length, 2)
        compare(log[0], "pickerRequested")
        var call = log[1]
        verify(call[3] === pill, "the pill is the anchor")
        compare([call[0], call[1], call[2], call[4], call[5]], data.call.slice(0, 5))
        verify(call[6] === data.call[5], "the task's index or the project's uid")
    }

    function test_pillAsksNothingOfAControllerWithoutThePopOver_data() {
        return [{ tag: "a task", forIndex: true }, { tag: "a project", forIndex: false }]
    }

    function test_pillAsksNothingOfAControllerWithoutThePopOver(data) {
        var pill = createRendered(pillComponent, { displayForItemModelIndex: data.forIndex })
        qmlTestHarness.takeWarnings()
        clickPill(pill)
        compare(log, ["pickerRequested"])
        compare(QtHandler.callNames(), [])
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    // --------------------------------------------------------- mouse area

    // The area lies over a scrolled list, as over an inspector's rows.
    Component {
        id: areaHostComponent
        Item {
            property alias area: area_
            property alias list: list_
            width: 300
            height: 260
            Flickable {
                id: list_
                anchors.fill: parent
                contentWidth: 2000
                contentHeight: 2000
                contentX: 500
                contentY: 500
            }
            MapExtInspectorInlineMouseArea {
                id: area_
                anchors.fill: parent
            }
        }
    }

    // Each step: a press, moves with the button held, a release, or a
    // wheel turn in pixels (the angle follows them).
    function test_areaInput_data() {
        var clickTrace = ["MapExtInspectorInlineMouseArea onClicked"]
        function wheelTrace(x) { return ["MapExtInspectorInlineMouseArea onWheel wheel.angleDelta.x " + x] }
        return [
            { tag: "a move of 32", steps: [["press", 100, 100], ["move", 132, 100], ["release"]],
              swipes: 0, triggers: 1, trace: clickTrace },
            { tag: "a move of 32.5", steps: [["press", 100, 100], ["move", 132.5, 100], ["release"]],
              swipes: 1, triggers: 0, trace: [] },
            { tag: "a move of 33 to the left", steps: [["press", 100, 100], ["move", 67, 100], ["release"]],
              swipes: 1, triggers: 0, trace: [] },
            { tag: "five steps of 20, then back", steps: [["press", 20, 100], ["move", 40, 100], ["move", 60, 100],
                ["move", 80, 100], ["move", 100, 100], ["move", 120, 100], ["move", 30, 100], ["release"]],
              swipes: 1, triggers: 0, trace: [] },
            { tag: "a release back at the press", steps: [["press", 100, 100], ["move", 150, 100],
                ["move", 100, 100], ["release"]], swipes: 1, triggers: 0, trace: [] },
            { tag: "200 down", steps: [["press", 100, 20], ["move", 100, 120], ["move", 100, 220], ["release"]],
              swipes: 0, triggers: 1, trace: clickTrace },
            { tag: "scale 1.25, a move of 40", scale: 1.25, steps: [["press", 100, 100], ["move", 140, 100],
                ["release"]], swipes: 0, triggers: 1, trace: clickTrace },
            { tag: "scale 1.25, a move of 41", scale: 1.25, steps: [["press", 100, 100], ["move", 141, 100],
                ["release"]], swipes: 1, triggers: 0, trace: [] },
            { tag: "wheel x 15", steps: [["wheel", 15, 0]], swipes: 0, triggers: 0, trace: wheelTrace(15),
              scrolled: "x" },
            { tag: "wheel x 16", steps: [["wheel", 16, 0]], swipes: 1, triggers: 0, trace: wheelTrace(16) },
            { tag: "wheel x -120", steps: [["wheel", -120, 0]], swipes: 0, triggers: 0, trace: wheelTrace(-120),
              scrolled: "x" },
            { tag: "wheel down", steps: [["wheel", 0, -120]], swipes: 0, triggers: 0, trace: wheelTrace(0),
              scrolled: "y" }
        ]
    }

    function test_areaInput(data) {
        var host = createRendered(areaHostComponent)
        var area = host.area
        if (data.scale)
            area.pixelScaleFactor = data.scale
        compare(area.dragThreshold, data.scale ? 40 : 32)
        var swipes = spy(area, "swipedRight")
        var triggers = spy(area, "triggered")
        qmlTestHarness.traceDocuments(true)
        var at = [0, 0]
        data.steps.forEach(function(step) {
            if (step[0] === "press") {
                at = [step[1], step[2]]
                mousePress(area, at[0], at[1])
            } else if (step[0] === "move") {
                at = [step[1], step[2]]
                mouseMove(area, at[0], at[1], -1, Qt.LeftButton)
            } else if (step[0] === "release") {
                mouseRelease(area, at[0], at[1])
            } else {
                qmlPointerEvents.wheel(area, 150, 130, step[1], step[2])
            }
        })
        compare([swipes.count, triggers.count], [data.swipes, data.triggers])
        var trace = qmlTestHarness.traceLines().filter(function(line) {
            return line.indexOf("MapExtInspectorInlineMouseArea") === 0
        })
        compare(trace, data.trace)
        tryCompare(host.list, "moving", false)
        compare([host.list.contentX !== 500, host.list.contentY !== 500],
                [data.scrolled === "x", data.scrolled === "y"], "the list beneath scrolls for a passed-on turn")
    }

    // ----------------------------------------------------------- panel rows

    property var infoComponent: Qt.createComponent("qrc:/QMLUI/Map/PanelSectionInfo.qml")
    property var headerComponent: Qt.createComponent("qrc:/QMLUI/Map/PanelSectionHeader.qml")
    property var spacerComponent: Qt.createComponent("qrc:/QMLUI/Map/PanelSectionSpacer.qml")

    Rectangle {
        id: panel
        y: 100
        width: 320
        height: 200
        color: "#f0f0f0"
        property int presses: 0
        property int clicks: 0
        property int wheels: 0
        MouseArea {
            anchors.fill: parent
            onPressed: ++panel.presses
            onClicked: ++panel.clicks
            onWheel: ++panel.wheels
        }
    }

    function panelRow(component, properties) {
        compare(component.status, Component.Ready, component.errorString())
        var row = createTemporaryObject(component, panel, properties || {})
        verify(row !== null)
        row.y = 84
        verify(waitForRendering(row))
        return row
    }

    function test_panelRowSizes_data() {
        return [
            { tag: "information", document: "info", scale: 1, height: 32, font: 15, start: 24 },
            { tag: "information at 2", document: "info", scale: 2, height: 64, font: 30, start: 48 },
            { tag: "information, own indent", document: "info", scale: 1, leftSpacing: 20, height: 32, font: 15,
              start: 40 },
            { tag: "heading", document: "header", scale: 1, height: 32, font: 17, start: 12 },
            { tag: "heading at 2", document: "header", scale: 2, height: 64, font: 34, start: 24 },
            { tag: "spacer", document: "spacer", scale: 1, height: 32, font: 17, start: 12 },
            { tag: "spacer at 2", document: "spacer", scale: 2, height: 64, font: 34, start: 24 }
        ]
    }

    function test_panelRowSizes(data) {
        var component = { info: infoComponent, header: headerComponent, spacer: spacerComponent }[data.document]
        var properties = { pixelScaleFactor: data.scale, label: "Version" }
        if (data.leftSpacing)
            properties.leftSpacing = data.leftSpacing
        var row = panelRow(component, properties)
        var title = part(row, "settingsLabelTitle")
        compare([row.width, row.height, row.objectName], [panel.width, data.height, "settingsMenuOption"])
        compare([title.font.pixelSize, title.font.family], [data.font, KDTheme.lightFont(data.font).family])
        compare(title.mapToItem(row, 0, 0).x, data.start)
        compare(title.height, data.height)
    }

    // The picture of a long label and of a spacer: tst_controls_pixels.
    function test_aLongInformationWraps() {
        var row = panelRow(infoComponent, { label: "Tollibar keeps the tasks of one person in projects, contexts and reviews" })
        var title = part(row, "settingsLabelTitle")
        verify(title.lineCount >= 2, "wrapped at word boundaries")
        compare([row.height, title.height], [32, 32])
        verify(title.contentHeight > row.height)
        verify(title.contentWidth <= title.width)
    }

    function test_panelRowsLetInputThroughOnlyOnOsx_data() {
        return [
            { tag: "windows", platform: "windows", through: false },
            { tag: "osx", platform: "osx", through: true },
            { tag: "linux", platform: "linux", through: false }
        ]
    }

    function test_panelRowsLetInputThroughOnlyOnOsx(data) {
        qmlTestHarness.usePlatform(data.platform)
        panel.presses = panel.clicks = panel.wheels = 0
        var row = panelRow(headerComponent, { label: "About" })
        mouseClick(row, 100, 16)
        mouseWheel(row, 100, 16, 0, -120)
        var expected = data.through ? 1 : 0
        compare([panel.presses, panel.clicks, panel.wheels], [expected, expected, expected])
    }

    // ------------------------------------------------------------- tooltip

    Component {
        id: tipHostComponent
        Rectangle {
            property alias area: area_
            x: 40
            y: 60
            width: 120
            height: 40
            color: "#f0f0f0"
            ToolTipArea {
                id: area_
            }
        }
    }

    function tipArea(properties) {
        var host = createRendered(tipHostComponent)
        for (var key in properties || {})
            host.area[key] = properties[key]
        return host.area
    }

    function enter(area) {
        mouseMove(area, 60, 20)
    }

    function leave() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    // What runs: the show timer, the hide timer, the fade-in, the fade-out.
    function runs(area) {
        return [part(area, "showTimer").running, part(area, "hideTimer").running,
                part(area.tip, "fadein").running, part(area.tip, "fadeout").running]
    }

    function test_theTipBoxFollowsItsText() {
        var area = tipArea()
        var tip = area.tip
        var text = part(tip, "textContainer")
        compare(area.text, "Gering geding ding ding!")
        compare([tip.visible, tip.opacity, tip.color.toString()], [false, 1, "#aa999999"])
        area.text = "Save the list"
        compare([tip.width, tip.height], [text.width + 10, text.height + 2])
        tip.horizontalPadding = 7
        tip.verticalPadding = 3
        compare([tip.width, tip.height], [text.width + 14, text.height + 6])
        compare(tip.mapToItem(area.parent, 0, 0), Qt.point(0, 0))
        compare([text.x, text.y], [7, 3])
    }

    function test_theTipFollowsThePointer() {
        var area = tipArea({ showDelay: 300, hideDelay: 300 })
        var tip = area.tip
        enter(area)
        compare(runs(area), [true, false, false, false], "entered")
        leave()
        compare(runs(area), [false, false, false, false], "left before the delay")
        enter(area)
        compare(runs(area), [true, false, false, false], "back")
        tryCompare(tip, "visible", true)
        compare(runs(area)[0], false)
        tryCompare(tip, "opacity", 1)
        compare(runs(area), [false, false, false, false], "shown")
        leave()
        compare(runs(area), [false, true, false, false], "left while shown")
        tryCompare(part(tip, "fadeout"), "running", true)
        compare(runs(area), [false, false, false, true], "fading out")
        enter(area)
        compare(runs(area), [false, false, false, true], "back during the fade-out")
        tryCompare(tip, "visible", false)
        compare([runs(area)[0], tip.opacity], [true, 0], "faded out under the pointer: a new wait starts")
        tryCompare(tip, "visible", true)
        leave()
        tryCompare(tip, "visible", false)
        compare(runs(area), [false, false, false, false], "faded out")
    }

    function test_noDelays() {
        var area = tipArea({ showDelay: 0, hideDelay: 0 })
        enter(area)
        tryCompare(area.tip, "visible", true)
        leave()
        tryCompare(part(area.tip, "fadeout"), "running", true)
        tryCompare(area.tip, "visible", false)
    }

    function test_aReturnWithinTheHideDelayKeepsTheTip() {
        var area = tipArea({ showDelay: 0, hideDelay: 60000 })
        var tip = area.tip
        enter(area)
        tryCompare(tip, "visible", true)
        tryCompare(tip, "opacity", 1)
        tryCompare(part(tip, "fadein"), "running", false)
        leave()
        compare(runs(area), [false, true, false, false])
        enter(area)
        compare(runs(area), [false, false, false, false], "no fade")
        compare([tip.visible, tip.opacity], [true, 1])
    }

    function test_aShowDuringTheFadeOutKeepsTheTip() {
        var area = tipArea()
        var tip = area.tip
        tip.show()
        tryCompare(part(tip, "fadein"), "running", false)
        tip.hide()
        compare(runs(area).slice(2), [false, true])
        tip.show()
        compare(runs(area).slice(2), [true, false])
        tryCompare(part(tip, "fadein"), "running", false)
        compare([tip.visible, tip.opacity], [true, 1])
    }

    function test_ourTipThroughAQualifiedImport() {
        var document = 'import QtQuick 2.10\n'
            + 'import QtQuick.Controls 2.5\n'
            + 'import "qrc:/QMLUI/Map" as Map\n'
            + 'Item {\n'
            + '    property var controlsTip: controlsTip_\n'
            + '    property var ourTip: ourTip_\n'
            + '    ToolTip { id: controlsTip_ }\n'
            + '    Map.ToolTip { id: ourTip_ }\n'
            + '}\n'
        var made = Qt.createQmlObject(document, testCase, "qrc:/QMLUI/Map/TipImports.qml")
        verify(made !== null)
        verify("delay" in made.controlsTip, "the plain name is the Controls tip")
        verify(!("delay" in made.ourTip))
        compare([made.ourTip.text, made.ourTip.verticalPadding], ["Gering geding ding ding!", 1])
        made.destroy()
    }
}
