import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The repeat pattern editor in a host that lends it its labelFont, and in
// its pop-over: reading texts into choices and composing them back, every
// control by real clicks, the Remove and Set bar, and the pop-over storing
// each click.
DocumentTestCase {
    id: testCase
    name: "RepeatPicker"
    width: 420
    height: 360

    property var popoverComponent: Qt.createComponent("qrc:/QMLUI/Map/PickerRepeat.qml")

    // The in-place host: the editor reads the font of that name from it.
    Component {
        id: hostComponent
        Item {
            width: 320
            height: 220
            property font labelFont: Qt.font({ family: "DejaVu Sans", pixelSize: 17 })
            property int closes: 0
            readonly property alias editor: hostedEditor
            PickerRepeatInline {
                id: hostedEditor
                anchors.fill: parent
                color: "transparent"
                onSetButtonPressed: parent.closes += 1
                onClearButtonPressed: parent.closes += 1
            }
        }
    }

    SignalSpy { id: composed; signalName: "repeatStringResultUpdated" }
    SignalSpy { id: setSpy; signalName: "setButtonPressed" }
    SignalSpy { id: clearSpy; signalName: "clearButtonPressed" }

    readonly property var sections: ["repeatDaySpecifierControl", "repeatWeeklyDetailControl",
                                     "repeatMonthlyCycleSegmentControl", "repeatMonthlyDetailControl",
                                     "repeatYearlyCycleSegmentControl", "repeatMonthInYearlyDetailControl",
                                     "repeatYearlyDetailControl"]

    function makeEditor(properties) {
        var host = createRendered(hostComponent, {})
        var editor = host.editor
        for (var key in properties || {})
            editor[key] = properties[key]
        composed.target = editor
        setSpy.target = editor
        clearSpy.target = editor
        composed.clear()
        setSpy.clear()
        clearSpy.clear()
        return editor
    }

    function load(editor, text) {
        editor.dtsRepeatString = text
        composed.clear()
        QtHandler.clear()
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    function shownSections(editor) {
        return sections.filter(function(name) { return part(editor, name).visible })
    }

    function clickCell(editor, gridName, index) {
        var cell = part(editor, gridName).itemAtIndex(index)
        verify(cell !== null, gridName + " has no cell " + index)
        mouseClick(cell)
    }

    function clickKind(editor, index) { clickCell(editor, "segmentGrid", index) }

    function row(editor, listName, index) {
        var list = part(editor, listName)
        list.positionViewAtIndex(index, ListView.Contain)
        var item = list.itemAtIndex(index)
        verify(item !== null, listName + " has no row " + index)
        return item
    }

    function clickRow(editor, listName, index) {
        var item = row(editor, listName, index)
        waitForRendering(item)
        mouseClick(item)
    }

    // The rows of a list that show a tick.
    function tickedRows(editor, listName) {
        var list = part(editor, listName)
        var ticked = []
        for (var i = 0; i < list.count; ++i)
            if (row(editor, listName, i).ticked)
                ticked.push(i)
        return ticked
    }

    // ------------------------------------------------ reading and composing

    function test_readsAndComposesBack_data() {
        var interval = ["repeatDaySpecifierControl"]
        var monthly = interval.concat(["repeatMonthlyCycleSegmentControl", "repeatMonthlyDetailControl"])
        var yearly = interval.concat(["repeatYearlyCycleSegmentControl", "repeatMonthInYearlyDetailControl",
                                      "repeatYearlyDetailControl"])
        return [
            { tag: "empty", text: "", kind: 0, interval: 1, sections: [], back: "" },
            { tag: "daily", text: "d05", kind: 1, interval: 5, sections: interval, unit: "Days", back: "d05" },
            { tag: "weekly", text: "w01:1000000", kind: 2, interval: 1, weekdays: "1000000",
              sections: interval.concat(["repeatWeeklyDetailControl"]), unit: "Weeks", back: "w01:1000000" },
            { tag: "weekly too short", before: "w02:0100010", text: "w01:01", kind: 2, interval: 1,
              weekdays: "0100010", sections: interval.concat(["repeatWeeklyDetailControl"]), back: "w01:0100010" },
            { tag: "monthly day", text: "m02:0:14", kind: 3, interval: 2, cycle: 0, day: 15, rows: 31,
              sections: monthly, unit: "Months", back: "m02:0:14" },
            { tag: "monthly 2nd Monday", text: "m01:2:01", kind: 3, interval: 1, cycle: 2, day: 2, rows: 7,
              sections: monthly, back: "m01:2:01" },
            { tag: "monthly 5th Saturday", text: "m01:5:06", kind: 3, interval: 1, cycle: 5, day: 7, rows: 7,
              sections: monthly, back: "m01:5:06" },
            { tag: "yearly 25 December", text: "y01:0:11:24", kind: 4, interval: 1, cycle: 0, month: 12, day: 25,
              rows: 31, sections: yearly, unit: "Years", back: "y01:0:11:24" },
            { tag: "unknown letter", text: "x07", kind: 0, interval: 7, sections: [], back: "" },
            { tag: "interval without digits", before: "d05", text: "dxy", kind: 1, interval: 5, sections: interval,
              back: "d05" },
            { tag: "cycle without digits", before: "m01:3:02", text: "m02:x:04", kind: 3, interval: 2, cycle: 3,
              day: 5, rows: 7, sections: monthly, back: "m02:3:04" },
            { tag: "empty day field", text: "m01:2:", kind: 3, interval: 1, cycle: 2, day: 0, rows: 7,
              sections: monthly, back: "m01:2:" }
        ]
    }

    function test_readsAndComposesBack(data) {
        var editor = makeEditor()
        load(editor, data.before || "y01:1:00:00")
        load(editor, data.text)
        compare(composed.count, 0, "reading composes nothing")
        compare([editor.repeaterTypeSegmentSelected, editor.repeatInterval, part(editor, "segmentGrid").currentIndex],
                [data.kind, data.interval, data.kind])
        compare(part(editor, "repeatDaySpecifierInputNumber").text, "" + data.interval)
        compare(shownSections(editor), data.sections)
        if (data.unit)
            compare(part(editor, "periodeQualifierText").text, data.unit)
        if (data.weekdays) {
            compare(editor.weekdayCheckPattern, data.weekdays)
            compare(tickedRows(editor, "treeView").join(""),
                    data.weekdays.split("").map(function(c, i) { return c === "1" ? "" + i : "" }).join(""))
        }
        if (data.kind === 3) {
            compare([editor.monthlySegmentSelected, part(editor, "segmentGridMonthlyCycle").currentIndex,
                     editor.dayOfMonthCheck], [data.cycle, data.cycle, data.day])
            compare(part(editor, "treeViewMonthly").count, data.rows)
            compare(tickedRows(editor, "treeViewMonthly"), data.day > 0 ? [data.day - 1] : [])
        }
        if (data.kind === 4) {
            compare([editor.yearlySegmentSelected, part(editor, "segmentGridYearlyCycle").currentIndex,
                     editor.monthInYearCheck, editor.dayInYearCheck], [data.cycle, data.cycle, data.month, data.day])
            compare(part(editor, "treeViewYearly").count, data.rows)
            compare(tickedRows(editor, "treeViewMonthInYearly"), [data.month - 1])
            compare(tickedRows(editor, "treeViewYearly"), [data.day - 1])
        }
        // The bar follows the current cell of each shown strip.
        ["segmentGrid", "segmentGridMonthlyCycle", "segmentGridYearlyCycle"].forEach(function(name) {
            var grid = part(editor, name)
            if (grid.visible)
                compare(grid.highlightItem.x, grid.currentItem.x, name)
        })
        editor.updateDtsRepeatString()
        compare([editor.dtsRepeatChanged, composed.count], [data.back, 1])
    }

    function test_pad_data() {
        return [
            { tag: "7", number: 7, text: "07" },
            { tag: "0", number: 0, text: "00" },
            { tag: "123", number: 123, text: "123" },
            { tag: "-1", number: -1, text: "" }
        ]
    }

    function test_pad(data) {
        compare(makeEditor().pad(data.number, 2), data.text)
    }

    function test_choiceTexts() {
        var editor = makeEditor()
        clickKind(editor, 3)
        compare(part(editor, "segmentGrid").itemAtIndex(0).label.text, "None")
        compare(part(editor, "segmentGridMonthlyCycle").itemAtIndex(5).label.text, "5th")
        compare(row(editor, "treeViewMonthly", 6).label.text, "Saturday")
        clickCell(editor, "segmentGridMonthlyCycle", 0)
        compare(row(editor, "treeViewMonthly", 30).label.text, "31")
    }

    // ---------------------------------------------------------- the controls

    // Each click ends by composing; steps: [kind] a kind cell, "<" or ">",
    // [list, row] a list row, [grid, cell] a cycle cell.
    function test_controlsCompose_data() {
        return [
            { tag: "none hides every section", text: "w02:0100010", steps: [[0]], result: "", sections: [] },
            { tag: "daily 3 then weekly", before: "w01:0010000", text: "d03", steps: [[2]], result: "w03:0010000" },
            { tag: "< at 1", text: "d01", steps: ["<"], result: "d01" },
            { tag: "> at 98", text: "d98", steps: [">"], result: "d99" },
            { tag: "> at 99", text: "d99", steps: [">"], result: "d99" },
            { tag: "several weekdays", text: "w01:1000000", steps: [["treeView", 1], ["treeView", 5]],
              result: "w01:1100010", ticked: ["treeView", [0, 1, 5]] },
            { tag: "no weekday", text: "w01:1100000", steps: [["treeView", 0], ["treeView", 1]],
              result: "w01:0000000", ticked: ["treeView", []] },
            { tag: "ordinal to ordinal keeps the weekday", text: "m01:2:01", steps: [["segmentGridMonthlyCycle", 4]],
              result: "m01:4:01", ticked: ["treeViewMonthly", [1]], rows: ["treeViewMonthly", 7] },
            { tag: "ordinal to day resets it", text: "m01:2:01", steps: [["segmentGridMonthlyCycle", 0]],
              result: "m01:0:", ticked: ["treeViewMonthly", []], rows: ["treeViewMonthly", 31] },
            { tag: "day to ordinal resets it", text: "m01:0:14", steps: [["segmentGridMonthlyCycle", 3]],
              result: "m01:3:", ticked: ["treeViewMonthly", []], rows: ["treeViewMonthly", 7] },
            { tag: "a day after the reset", text: "m01:2:01",
              steps: [["segmentGridMonthlyCycle", 0], ["treeViewMonthly", 14]], result: "m01:0:14" },
            { tag: "yearly ordinal to day", text: "y01:2:02:01", steps: [["segmentGridYearlyCycle", 0]],
              result: "y01:0:02:", ticked: ["treeViewYearly", []], rows: ["treeViewYearly", 31] },
            { tag: "yearly month and day", text: "y01:0:00:00",
              steps: [["treeViewMonthInYearly", 11], ["treeViewYearly", 24]], result: "y01:0:11:24" },
            { tag: "monthly defaults", steps: [[3]], result: "m01:1:00", ticked: ["treeViewMonthly", [0]],
              rows: ["treeViewMonthly", 7] },
            { tag: "yearly defaults", steps: [[4]], result: "y01:1:00:00", ticked: ["treeViewMonthInYearly", [0]],
              rows: ["treeViewYearly", 7] }
        ]
    }

    function test_controlsCompose(data) {
        var editor = makeEditor()
        if (data.before)
            load(editor, data.before)
        if (data.text !== undefined)
            load(editor, data.text)
        data.steps.forEach(function(step) {
            if (step === "<" || step === ">")
                mouseClick(part(editor, step === "<" ? "repeatDaySpecifierButtonLeftControl"
                                                     : "repeatDaySpecifierButtonRightControl"))
            else if (step.length === 1)
                clickKind(editor, step[0])
            else if (/Cycle$/.test(step[0]))
                clickCell(editor, step[0], step[1])
            else
                clickRow(editor, step[0], step[1])
        })
        compare([editor.dtsRepeatChanged, composed.count], [data.result, data.steps.length])
        compare(part(editor, "repeatDaySpecifierInputNumber").text, "" + editor.repeatInterval)
        if (data.sections)
            compare(shownSections(editor), data.sections)
        if (data.ticked)
            compare(tickedRows(editor, data.ticked[0]), data.ticked[1])
        if (data.rows)
            compare(part(editor, data.rows[0]).count, data.rows[1])
        if (data.tag === "monthly defaults" || data.tag === "yearly defaults")
            compare(part(editor, data.tag === "monthly defaults" ? "segmentGridMonthlyCycle"
                                                                 : "segmentGridYearlyCycle").currentIndex, 1)
    }

    function test_currentCellsClickedAgain_data() {
        return [
            { tag: "kind", text: "w01:0100010", grid: "segmentGrid", cell: 2, composes: 1, result: "w01:0100010" },
            { tag: "cycle", text: "m01:2:01", grid: "segmentGridMonthlyCycle", cell: 2, composes: 0,
              result: "m01:2:01" }
        ]
    }

    // The current kind composes again without rebuilding its sections; the
    // current cycle does nothing at all.
    function test_currentCellsClickedAgain(data) {
        var editor = makeEditor()
        load(editor, data.text)
        var rebuilt = createTemporaryObject(signalSpyComponent, testCase,
                                            { target: part(editor, "repeatDaySpecifierControl"),
                                              signalName: "visibleChanged" })
        var hidden = createTemporaryObject(signalSpyComponent, testCase,
                                           { target: part(editor, "repeatWeeklyDetailControl"),
                                             signalName: "visibleChanged" })
        var day = editor.dayOfMonthCheck
        clickCell(editor, data.grid, data.cell)
        compare([composed.count, editor.dtsRepeatChanged, editor.dayOfMonthCheck], [data.composes, data.result, day])
        compare([rebuilt.count, hidden.count], [0, 0])
    }

    Component { id: signalSpyComponent; SignalSpy {} }

    function test_ticksFollowStyleAndScale_data() {
        return [
            { tag: "light", dark: false, scale: 1, on: "CheckBox2DarkChecked16px.png",
              off: "CheckBox2DarkUnchecked16px.png" },
            { tag: "dark", dark: true, scale: 1, on: "CheckBox2WhiteChecked16px.png",
              off: "CheckBox2WhiteUnchecked16px.png" },
            { tag: "dark at 2", dark: true, scale: 2, on: "CheckBox2WhiteChecked16px@2x.png",
              off: "CheckBox2WhiteUnchecked16px@2x.png" }
        ]
    }

    function test_ticksFollowStyleAndScale(data) {
        var editor = makeEditor()
        load(editor, "w01:1000000")
        editor.darkBackgroundUIStyle = data.dark
        editor.pixelScaleFactor = data.scale
        var ticked = row(editor, "treeView", 0).tick
        var unticked = row(editor, "treeView", 1).tick
        compare([ticked.source, unticked.source],
                ["qrc:/Elements/png/" + data.on, "qrc:/Elements/png/" + data.off])
        compare([ticked.status, unticked.status], [Image.Ready, Image.Ready])
        compare(ticked.width, 16 * data.scale)
    }

    function test_yearlyHalvesAtAnOddWidth() {
        var editor = makeEditor({ insetContent: false, showInlineButtons: false })
        editor.parent.width = 321
        clickKind(editor, 4)
        var months = part(editor, "repeatMonthInYearlyDetailControl")
        var days = part(editor, "repeatYearlyDetailControl")
        compare([months.x, months.width, days.x, days.width], [0, 161, 160, 161])
        // Six cells of 53 fit the 321 of the strip; 54 would not.
        compare(part(editor, "segmentGridYearlyCycle").cellWidth, 53)
        compare(part(editor, "segmentGrid").cellWidth, 63)
    }

    // Day and 1st to 5th stand in one row inside the strip, whatever its
    // width and the scale.
    function test_cycleStripsShowAllSixCells_data() {
        var rows = []
        ;[1, 1.25, 1.5, 2].forEach(function(scale) {
            ;[300, 317, 320, 321, 333, 359].forEach(function(width) {
                ;[3, 4].forEach(function(kind) {
                    rows.push({ tag: (kind === 3 ? "monthly" : "yearly") + " " + width + " at " + scale,
                                scale: scale, width: width, kind: kind,
                                grid: kind === 3 ? "segmentGridMonthlyCycle" : "segmentGridYearlyCycle" })
                })
            })
        })
        return rows
    }

    function test_cycleStripsShowAllSixCells(data) {
        var editor = makeEditor({ insetContent: false, showInlineButtons: false })
        editor.pixelScaleFactor = data.scale
        editor.parent.width = data.width
        clickKind(editor, data.kind)
        var grid = part(editor, data.grid)
        grid.forceLayout()
        compare(grid.count, 6)
        for (var i = 0; i < 6; ++i) {
            var cell = grid.itemAtIndex(i)
            verify(cell !== null, "no cell " + i)
            compare(cell.y, 0, "cell " + i + " wraps")
            verify(cell.x + cell.width <= grid.width, "cell " + i + " ends past " + grid.width)
        }
    }

    // ---------------------------------------------------------- the buttons

    function test_buttons_data() {
        return [
            { tag: "set with none", text: "d05", steps: [0], button: "repeatSetButtonArea",
              calls: ["repeatStringChanged()"], set: 1, clear: 0 },
            { tag: "remove", text: "d05", button: "repeatRemoveButtonArea", calls: ["repeatStringChanged()"],
              set: 0, clear: 1 },
            { tag: "unchanged set", text: "m01:2:01", button: "repeatSetButtonArea",
              calls: ["repeatStringChanged(m01:2:01)"], set: 1, clear: 0 },
            { tag: "unchanged set of an unknown text", text: "x07", button: "repeatSetButtonArea",
              calls: ["repeatStringChanged(x07)"], set: 1, clear: 0 },
            // A composition made for an earlier task must not go out for this one.
            { tag: "unchanged set after another task", before: "d05", beforeSteps: [">"], text: "w01:0100010",
              button: "repeatSetButtonArea", calls: ["repeatStringChanged(w01:0100010)"], set: 1, clear: 0 },
            { tag: "changed set", text: "d05", steps: [">"], button: "repeatSetButtonArea",
              calls: ["repeatStringChanged(d06)"], set: 1, clear: 0 },
            { tag: "set with no day ticked", text: "m01:2:01", steps: ["cycle"], button: "repeatSetButtonArea",
              calls: [], set: 0, clear: 0 },
            { tag: "set with no yearly day ticked", text: "y01:0:11:24", steps: ["yearly cycle"],
              button: "repeatSetButtonArea", calls: [], set: 0, clear: 0 },
            { tag: "set with no weekday ticked", text: "w01:0010000", steps: ["weekday 2"],
              button: "repeatSetButtonArea", calls: [], set: 0, clear: 0 },
            { tag: "unchanged set with no weekday ticked", text: "w02:0000000", button: "repeatSetButtonArea",
              calls: [], set: 0, clear: 0 },
            { tag: "set with a weekday ticked again", text: "w01:0010000", steps: ["weekday 2", "weekday 4"],
              button: "repeatSetButtonArea", calls: ["repeatStringChanged(w01:0000100)"], set: 1, clear: 0 },
            { tag: "remove with no weekday ticked", text: "w01:0010000", steps: ["weekday 2"],
              button: "repeatRemoveButtonArea", calls: ["repeatStringChanged()"], set: 0, clear: 1 }
        ]
    }

    function test_buttons(data) {
        var editor = makeEditor()
        var run = function(steps) {
            (steps || []).forEach(function(step) {
                if (step === ">")
                    mouseClick(part(editor, "repeatDaySpecifierButtonRightControl"))
                else if (step === "cycle")
                    clickCell(editor, "segmentGridMonthlyCycle", 0)
                else if (step === "yearly cycle")
                    clickCell(editor, "segmentGridYearlyCycle", 3)
                else if (String(step).indexOf("weekday ") === 0)
                    clickRow(editor, "treeView", Number(step.substr(8)))
                else
                    clickKind(editor, step)
            })
        }
        if (data.before) {
            load(editor, data.before)
            run(data.beforeSteps)
        }
        load(editor, data.text)
        run(data.steps)
        QtHandler.clear()
        mouseClick(part(editor, data.button))
        compare(calls(), data.calls)
        compare([setSpy.count, clearSpy.count, editor.parent.closes], [data.set, data.clear, data.set + data.clear])
    }

    function test_buttonBar() {
        var editor = makeEditor()
        var bar = part(editor, "contentButtonBar")
        var content = part(editor, "contentPickerRect")
        compare([bar.visible, bar.height, content.x, content.height], [true, 48, 38, 220 - 48])
        compare(part(editor, "repeatSetLabel").font.pixelSize, 17, "the host's labelFont")
        compare(part(editor, "repeatRemoveLabel").font.pixelSize, 17)
        compareColor(part(editor, "repeatSetLabel").color, "#4d9ade")
        editor.showInlineButtons = false
        editor.insetContent = false
        compare([bar.visible, content.x, content.width, content.height], [false, 0, 320, 220])
    }

    // ---------------------------------------------------------- the pop-over

    function createPopover(properties) {
        compare(popoverComponent.status, Component.Ready, popoverComponent.errorString())
        var props = { width: 380, height: 320, visible: true, manualPositioning: true }
        for (var key in properties || {})
            props[key] = properties[key]
        var popover = createRendered(popoverComponent, props)
        composed.target = part(popover, "kdqmlrepeatdatepicker")
        return popover
    }

    function opened(popover, pattern, description) {
        popover.dtsrepeat = pattern
        popover.dtsrepeathr = description
        popover.initFromPattern()
        QtHandler.clear()
    }

    // Each click stores at once; a cycle switch that unticks the day, and
    // a weekly choice without a weekday, wait for the day.
    function test_popoverStoresEachClick_data() {
        var kind = function(index) { return function(editor) { clickKind(editor, index) } }
        var weekday = function(index) { return function(editor) { clickRow(editor, "treeView", index) } }
        var longer = function(editor) { mouseClick(part(editor, "repeatDaySpecifierButtonRightControl")) }
        var cycle = function(editor) { clickCell(editor, "segmentGridMonthlyCycle", 0) }
        var day = function(index) { return function(editor) { clickRow(editor, "treeViewMonthly", index) } }
        return [
            { tag: "each click", pattern: "", steps: [
                  [kind(2), "w01:1000000"], [longer, "w02:1000000"], [weekday(1), "w02:1100000"],
                  [weekday(5), "w02:1100010"], [kind(3), "m02:1:00"], [cycle, null], [day(14), "m02:0:14"],
                  [kind(0), ""]] },
            { tag: "no weekday ticked", pattern: "w01:0010000", steps: [
                  [weekday(2), null], [longer, null], [weekday(4), "w02:0000100"]] },
            { tag: "no weekday ticked, kind switched away and back", pattern: "w01:0010000", steps: [
                  [weekday(2), null], [kind(1), "d01"], [kind(2), null], [weekday(0), "w01:1000000"]] }
        ]
    }

    function test_popoverStoresEachClick(data) {
        var popover = createPopover()
        var editor = part(popover, "kdqmlrepeatdatepicker")
        opened(popover, data.pattern, "")
        compare([editor.showInlineButtons, part(editor, "contentButtonBar").visible,
                 part(editor, "contentPickerRect").x], [false, false, 0])
        compare(part(popover, "removeLabel").visible, data.pattern !== "")
        var stored = data.pattern
        data.steps.forEach(function(step, index) {
            QtHandler.clear()
            step[0](editor)
            if (step[1] !== null)
                stored = step[1]
            compare(calls(), step[1] === null ? [] : ["repeatStringChanged(" + step[1] + ")"], "step " + index)
            compare([popover.dtsrepeat, popover.visible], [stored, true], "step " + index)
            compare(part(popover, "removeLabel").visible, stored !== "", "step " + index)
        })
    }

    function test_popoverRemove() {
        var popover = createPopover()
        opened(popover, "d01", "Every day")
        var remove = part(popover, "removeLabel")
        compare(remove.visible, true)
        mouseClick(part(popover, "removeLabelArea"))
        compare(calls(), ["repeatStringChanged()"])
        compare([popover.dtsrepeat, remove.visible], ["d01", true], "until the host's update")
        popover.dtsrepeat = ""
        popover.initFromPattern()
        compare([remove.visible, part(popover, "kdqmlrepeatdatepicker").repeaterTypeSegmentSelected], [false, 0])
    }

    function test_popoverOpensOnThePattern() {
        var popover = createPopover()
        opened(popover, "m01:2:01", "Every month on the 2nd Monday")
        var editor = part(popover, "kdqmlrepeatdatepicker")
        compare([editor.dtsRepeatString, editor.repeaterTypeSegmentSelected, editor.dayOfMonthCheck],
                ["m01:2:01", 3, 2])
        compare(composed.count, 0)
        compare(calls(), [])
    }

    function test_popoverGeometry_data() {
        return [
            { tag: "windows with title", platform: "windows", title: true, side: 1, frame: 4 },
            { tag: "windows without title", platform: "windows", title: false, side: 1, frame: 4 },
            { tag: "osx", platform: "osx", title: true, side: 4, frame: 2 }
        ]
    }

    function test_popoverGeometry(data) {
        qmlTestHarness.usePlatform(data.platform)
        var popover = createPopover({ title: "Repeat Reminder", displayTitle: data.title })
        var frame = part(popover, "contentFrame_")
        var content = part(popover, "contentRectangle")
        var footer = part(popover, "pickerFooter")
        compare(findChild(popover, "popoverTitleText_").text, "REPEAT REMINDER")
        compare(part(popover, "popoverTitle_").visible, data.title)
        compare(frame.anchors.margins, data.frame)
        compare(content.mapToItem(frame, 0, 0).x, data.side)
        compare(frame.width - content.width - data.side, data.side)
        compare(content.mapToItem(frame, 0, 0).y, (data.title ? 28 : 0) + 4)
        compare(footer.height, 24)
        compare(footer.mapToItem(frame, 0, 0).y - (content.mapToItem(frame, 0, 0).y + content.height), 4)
        var editor = part(popover, "kdqmlrepeatdatepicker")
        compare([editor.width, editor.height, editor.insetContent], [content.width, content.height, false])
        compare(part(editor, "contentPickerRect").height, editor.height)
        compare(popover.labelFont.pixelSize, data.platform === "windows" ? 12 : 13)
    }

    function test_popoverElidesALongDescription() {
        var popover = createPopover()
        var words = []
        for (var i = 0; i < 30; ++i)
            words.push("every second Tuesday")
        opened(popover, "m01:2:02", words.join(" "))
        var footer = part(popover, "footerLabel")
        var remove = part(popover, "removeLabel")
        verify(footer.truncated, "the description is cut")
        compare(remove.width, remove.implicitWidth)
        compare(footer.mapToItem(popover, footer.width, 0).x, remove.mapToItem(popover, 0, 0).x)
        opened(popover, "", "No repeat")
        compare(footer.width, part(popover, "pickerFooter").width)
    }
}
