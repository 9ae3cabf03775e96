import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0

// The filter bar's month calendar with its date script and cells: the grid
// of a month, navigation, today's underline and the chosen day, the date
// text a click on a day reports in fixed zones, the cells' opcodes and the
// clock helpers, the cells' colours, sizes and pressed look, and the clicks
// on labels and blank cells, which report nothing.
DocumentTestCase {
    id: testCase
    name: "FilterBarCalendar"
    width: 400
    height: 400

    property var calendarComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtBarCalendarPicker.qml")
    property var cellComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtBarCalendarPickerButton.qml")

    function cleanup() {
        qmlTestHarness.useTimeZone("")
        Date.timeZoneUpdated()
    }

    function createCalendar(properties) {
        compare(calendarComponent.status, Component.Ready, calendarComponent.errorString())
        var props = { width: 300 }
        for (var key in properties || {})
            props[key] = properties[key]
        return createRendered(calendarComponent, props)
    }

    // Row-major, Sunday first, as the grid holds them.
    function dayCell(calendar, position) {
        return part(calendar, "calendarGrid").children[position - 1]
    }

    function labelCell(calendar, column) {
        return part(calendar, "calendarLabelGrid").children[column - 1]
    }

    function cellsWhere(calendar, flag) {
        var found = []
        for (var p = 1; p <= 42; ++p) {
            if (dayCell(calendar, p)[flag])
                found.push(dayCell(calendar, p).operation)
        }
        return found
    }

    function cellState(cell) {
        return [cell.operation, cell.enabled, cell.opcode, cell.selected, cell.framed].join("|")
    }

    function allCells(calendar) {
        var states = []
        for (var c = 1; c <= 7; ++c)
            states.push(cellState(labelCell(calendar, c)))
        for (var p = 1; p <= 42; ++p)
            states.push(cellState(dayCell(calendar, p)))
        return states
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.join(",") + ")" })
    }

    function pad(n) { return (n < 10 ? "0" : "") + n }

    // ---------------------------------------------------------- the grid

    // first: the position of the 1st (its weekday plus one).
    function test_monthGrid_data() {
        return [
            { tag: "starting on a Sunday", year: 2024, month: 9, name: "September", first: 1, days: 30 },
            { tag: "31 days starting on a Saturday", year: 2025, month: 3, name: "March", first: 7, days: 31 },
            { tag: "February 1900", year: 1900, month: 2, name: "February", first: 5, days: 28 },
            { tag: "February 2000", year: 2000, month: 2, name: "February", first: 3, days: 29 },
            { tag: "February 2015, four rows", year: 2015, month: 2, name: "February", first: 1, days: 28 },
            { tag: "February 2023", year: 2023, month: 2, name: "February", first: 4, days: 28 },
            { tag: "February 2024", year: 2024, month: 2, name: "February", first: 5, days: 29 },
            { tag: "February 2100", year: 2100, month: 2, name: "February", first: 2, days: 28 },
            // Beyond the texts' four digits: stepped to from January.
            { tag: "February 10000", year: 10000, month: 2, name: "February", first: 3, days: 29, stepped: true }
        ]
    }

    function test_monthGrid(data) {
        var calendar = createCalendar()
        if (data.stepped) {
            calendar.displayYear = data.year
            calendar.displayMonth = data.month - 1
            calendar.nextMonth()
        } else {
            calendar.preselectDTS(data.year + "-" + pad(data.month) + "-10 09:00:00 +0000")
        }
        var chosen = data.stepped ? 0 : 10
        compare([calendar.currentMonth, calendar.currentYear], [data.name, "" + data.year])
        compare([calendar.displayMonth, calendar.displayYear], [data.month, data.year])
        for (var p = 1; p <= 42; ++p) {
            var d = p - data.first + 1
            var inMonth = d >= 1 && d <= data.days
            compare(cellState(dayCell(calendar, p)),
                    [inMonth ? "" + d : "", inMonth, inMonth ? "d" : "", inMonth && d === chosen, false].join("|"),
                    "position " + p)
        }
        compare(["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"].map(function(label, i) {
            return labelCell(calendar, i + 1).operation
        }), ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"])
        compare(dayCell(calendar, 1).width, (300 - 6) / 7)
        compare(labelCell(calendar, 1).height, dayCell(calendar, 1).height / 2)
        if (data.stepped) {
            // The year stays whole in the text of a day clicked there.
            mouseClick(dayCell(calendar, data.first))
            compare(QtHandler.calls()[0].args[0].substr(0, 12), data.year + "-" + pad(data.month) + "-01 ")
        }
    }

    // Across both year ends; navigation shows another month and reports
    // nothing, the chosen day and its text stay.
    function test_navigationAcrossTheYearEnds_data() {
        return [
            { tag: "December to January", from: "2024-12-05", step: "nextMonth", month: 1, year: 2025,
              name: "January" },
            { tag: "January to December", from: "2025-01-05", step: "prevMonth", month: 12, year: 2024,
              name: "December" },
            { tag: "within a year", from: "2024-05-05", step: "prevMonth", month: 4, year: 2024, name: "April" }
        ]
    }

    function test_navigationAcrossTheYearEnds(data) {
        var calendar = createCalendar()
        calendar.preselectDTS(data.from + " 09:00:00 +0000")
        calendar.sqlDTS = "kept"
        calendar[data.step]()
        compare([calendar.displayMonth, calendar.displayYear, calendar.currentMonth, calendar.currentYear],
                [data.month, data.year, data.name, "" + data.year])
        compare(calendar.enabled, true)
        compare(calendar.theDay, 5)
        compare(calendar.sqlDTS, "kept")
        compare(calls(), [])
    }

    function test_todayIsUnderlinedOnlyInItsMonth() {
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0000")
        calendar.loadNow()
        var today = new Date()
        compare([calendar.displayMonth, calendar.displayYear], [today.getMonth() + 1, today.getFullYear()])
        compare(calendar.enabled, false)
        compare([calendar.theYear, calendar.theMonth, calendar.theDay],
                [today.getFullYear(), today.getMonth() + 1, today.getDate()])
        compare(calls(), [], "an empty text reports nothing")
        compare(cellsWhere(calendar, "framed"), ["" + today.getDate()])
        compare(cellsWhere(calendar, "selected"), [], "no day is chosen")
        calendar.nextMonth()
        compare(cellsWhere(calendar, "framed"), [])
        calendar.prevMonth()
        compare(cellsWhere(calendar, "framed"), ["" + today.getDate()])
    }

    function test_chosenDayOnlyInItsMonthAndWhileChosen() {
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0100")
        compare([calendar.theYear, calendar.theMonth, calendar.theDay, calendar.enabled], [2024, 3, 15, true])
        compare(cellsWhere(calendar, "selected"), ["15"])
        calendar.nextMonth()
        compare(cellsWhere(calendar, "selected"), [])
        calendar.prevMonth()
        compare(cellsWhere(calendar, "selected"), ["15"])
        // The same day number a year later is another day.
        calendar.preselectDTS("2023-03-01 09:00:00 +0100")
        for (var i = 0; i < 12; ++i)
            calendar.nextMonth()
        compare(cellsWhere(calendar, "selected"), [])
        calendar.preselectDTS("")
        compare(calendar.enabled, false)
        compare(cellsWhere(calendar, "selected"), [])
    }

    // A chosen day past its month's end marks the day it rolls over to.
    function test_aChosenDayPastTheMonthsEndRollsOver() {
        var calendar = createCalendar()
        calendar.preselectDTS("2024-04-30 09:00:00 +0000")
        calendar.theDay = 31
        calendar.prevMonth()
        calendar.nextMonth()
        compare(cellsWhere(calendar, "selected"), [], "no 31 April")
        calendar.nextMonth()
        compare(cellsWhere(calendar, "selected"), ["1"])
    }

    // A load sets the clock time; the text of a clicked day keeps the
    // hour and minute of that load, seconds "00", and the zone's offset.
    function test_clickedDayReportsItsText_data() {
        return [
            { tag: "UTC", zone: "UTC", offsets: [" -0000"] },
            { tag: "Europe/Berlin", zone: "Europe/Berlin", offsets: [" +0100", " +0200"] },
            { tag: "Asia/Kolkata", zone: "Asia/Kolkata", offsets: [" +0530"] },
            { tag: "America/St_Johns", zone: "America/St_Johns", offsets: [" -0330", " -0230"] },
            { tag: "America/Regina", zone: "America/Regina", offsets: [" -0600"] }
        ]
    }

    function test_clickedDayReportsItsText(data) {
        qmlTestHarness.useTimeZone(data.zone)
        Date.timeZoneUpdated()
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0100")
        var now = new Date()
        var loadTime = calendar.theTime
        verify(/^\d\d:\d\d:\d\d$/.test(loadTime), loadTime)
        verify(Math.abs(Number(loadTime.substr(0, 2)) * 60 + Number(loadTime.substr(3, 2))
                        - (now.getHours() * 60 + now.getMinutes())) <= 1, "the clock time of the load")
        // March 2024 begins on a Friday: the 20th is at position 25.
        var cell = dayCell(calendar, 25)
        compare(cell.operation, "20")
        mouseClick(cell)
        // The offset in force now, whichever half of the year it is; the
        // minutes are written as they are.
        var sent = QtHandler.calls()
        compare(sent.length, 1)
        var text = sent[0].args[0]
        compare(text.length, 25)
        compare(text.substr(0, 19), "2024-03-20 " + loadTime.substr(0, 5) + ":00")
        verify(data.offsets.indexOf(text.substr(19)) >= 0, text)
        compare(calls(), ["pickerbarCalendarSelectionChanged(" + text + ")"])
        compare(calendar.sqlDTS, text)
        compare(cellsWhere(calendar, "selected"), ["20"])
        compare(calendar.theDay, 20)
        // A click on the chosen day reports it again.
        mouseClick(cell)
        compare(calls().length, 2)
        compare(QtHandler.calls()[1].args[0].substr(0, 10), "2024-03-20")
    }

    // The fault: the chosen day's number would be reported in the month
    // shown, a day that may not exist there (31 February).
    function test_labelsAndBlankCellsReportNothing_data() {
        return [
            { tag: "weekday label", cell: "label" },
            { tag: "blank cell before the 1st", cell: 1 },
            { tag: "blank cell after the last day", cell: 42 }
        ]
    }

    function test_labelsAndBlankCellsReportNothing(data) {
        var calendar = createCalendar()
        calendar.preselectDTS("2024-01-31 09:00:00 +0000")
        calendar.nextMonth()
        var before = allCells(calendar)
        var cell = data.cell === "label" ? labelCell(calendar, 3) : dayCell(calendar, data.cell)
        compare(cell.enabled, false)
        mouseClick(cell)
        compare(calls(), [])
        compare(allCells(calendar), before)
        compare(calendar.sqlDTS, "")
        // A day of the month reports as before: February 2024 begins on a
        // Thursday, the 2nd is at position 6.
        mouseClick(dayCell(calendar, 6))
        compare(QtHandler.calls().length, 1)
        compare(QtHandler.calls()[0].args[0].substr(0, 10), "2024-02-02")
    }

    // Each kind of cell in both styles: background, text colour, underline.
    function test_cellLooks_data() {
        var rows = []
        ;[false, true].forEach(function(dark) {
            var text = dark ? "white" : "black"
            var style = dark ? "dark" : "light"
            rows.push({ tag: "label, " + style, dark: dark, cell: "label", background: "transparent", text: text,
                        underline: false })
            rows.push({ tag: "day, " + style, dark: dark, cell: "day", background: "#50b5b5b5", text: text,
                        underline: false })
            rows.push({ tag: "chosen day, " + style, dark: dark, cell: "chosen", background: "#0068d9",
                        text: "white", underline: false })
            rows.push({ tag: "today, " + style, dark: dark, cell: "today", background: "#50b5b5b5", text: text,
                        underline: true, underlineColour: text })
            rows.push({ tag: "blank, " + style, dark: dark, cell: "blank", background: "transparent",
                        underline: false })
        })
        return rows
    }

    function test_cellLooks(data) {
        var calendar = createCalendar({ filterBarDarkUIStyle: data.dark })
        calendar.loadNow()
        var today = new Date()
        var first = new Date(today.getFullYear(), today.getMonth(), 1).getDay() + 1
        var todayCell = dayCell(calendar, first + today.getDate() - 1)
        var otherCell = dayCell(calendar, today.getDate() === 1 ? first + 1 : first)
        if (data.cell === "chosen")
            mouseClick(otherCell)
        var cell = { label: labelCell(calendar, 1), day: otherCell, chosen: otherCell, today: todayCell,
                     blank: dayCell(calendar, 42) }[data.cell]
        compareColor(part(cell, "shade").color, data.background)
        if (data.text)
            compareColor(part(cell, "buttonText").color, data.text)
        var underline = part(cell, "todayMarker")
        compare(underline.visible, data.underline)
        if (data.underline) {
            compareColor(underline.color, data.underlineColour)
            compare([underline.x, underline.height, cell.height - underline.y - underline.height], [3, 1, 3])
        }
        compare(cell.opacity, 0.9)
        compare(part(cell, "buttonText").font.pixelSize, 14)
    }

    // ------------------------------------------------- the script's moves

    // From 15 March 2024 at 09:38 the sent text carries the opcode's day or
    // time; a day is chosen after each of the five, and an unknown opcode
    // sends the selection as it was.
    function test_eachOpcodeSendsItsDayOrTime_data() {
        return [
            { tag: "d", opcode: "d", operation: "20", text: "2024-03-20 09:38", day: 20 },
            { tag: "h", opcode: "h", operation: "14", text: "2024-03-15 14:38", day: 15 },
            { tag: "a 12", opcode: "a", operation: "12", text: "2024-03-15 00:38", day: 15 },
            { tag: "a 1", opcode: "a", operation: "1", text: "2024-03-15 01:38", day: 15 },
            { tag: "p 12", opcode: "p", operation: "12", text: "2024-03-15 12:38", day: 15 },
            { tag: "p 1", opcode: "p", operation: "1", text: "2024-03-15 13:38", day: 15 },
            { tag: "m", opcode: "m", operation: "5", text: "2024-03-15 09:05", day: 15 },
            { tag: "unknown", opcode: "x", operation: "20", text: "2024-03-15 09:38", day: 15 },
            { tag: "empty opcode", opcode: "", operation: "", text: "2024-03-15 09:38", day: 15 },
            { tag: "d with no day chosen", opcode: "d", operation: "20", empty: true, text: "2024-03-20 09:38",
              day: 20 },
            { tag: "unknown with no day chosen", opcode: "x", operation: "20", empty: true, text: "" }
        ]
    }

    function test_eachOpcodeSendsItsDayOrTime(data) {
        qmlTestHarness.useTimeZone("UTC")
        Date.timeZoneUpdated()
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0000")
        if (data.empty) {
            calendar.enabled = false
            calendar.displayMonth = 3
            calendar.displayYear = 2024
        }
        calendar.theTime = "09:38:00"
        calendar.doOp(data.opcode, data.operation)
        var sent = data.text === "" ? "" : data.text + ":00 -0000"
        compare(calls(), ["pickerbarCalendarSelectionChanged(" + sent + ")"])
        compare([calendar.sqlDTS, calendar.enabled], [sent, sent !== ""])
        if (data.day)
            compare([calendar.theYear, calendar.theMonth, calendar.theDay], [2024, 3, data.day])
    }

    // The hour now with the minutes rounded down to five, or midnight; either
    // is sent at once.
    function test_switchTimeSelection_data() {
        return [
            { tag: "on", on: true, minutes: "35" },
            { tag: "off", on: false, hour: "00", minutes: "00" },
            { tag: "anything but true", on: 1, hour: "00", minutes: "00" }
        ]
    }

    function test_switchTimeSelection(data) {
        qmlTestHarness.useTimeZone("UTC")
        Date.timeZoneUpdated()
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0000")
        calendar.theTime = "09:38:00"
        var hour = data.hour || pad(new Date().getHours())
        calendar.script.switchTimeSelection(data.on)
        compare(calls(), ["pickerbarCalendarSelectionChanged(2024-03-15 " + hour + ":" + data.minutes + ":00 -0000)"])
    }

    function test_clockHelpersTellNow() {
        var calendar = createCalendar()
        var before = new Date()
        var clock = calendar.script.getClockTime()
        var date = calendar.script.getCalendarDate()
        var after = new Date()
        verify(/^\d\d:\d\d:\d\d$/.test(clock), clock)
        var seconds = Number(clock.substr(0, 2)) * 3600 + Number(clock.substr(3, 2)) * 60 + Number(clock.substr(6, 2))
        var from = before.getHours() * 3600 + before.getMinutes() * 60 + before.getSeconds()
        var to = after.getHours() * 3600 + after.getMinutes() * 60 + after.getSeconds()
        verify(seconds >= from && seconds <= to || to < from, clock)
        var names = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
                     "October", "November", "December"]
        compare(date, names[after.getMonth()] + " " + after.getDate() + ", " + after.getFullYear())
        compare(calls(), [])
    }

    // A month above 12 leaves no day chosen and the grid as it was.
    function test_aMonthAboveTwelveChoosesNoDay() {
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0000")
        var before = allCells(calendar)
        calendar.theMonth = 13
        calendar.script.loadSelectedMonth()
        compare(calendar.enabled, false)
        compare([calendar.displayMonth, calendar.displayYear, calendar.currentMonth], [3, 2024, "March"])
        compare(allCells(calendar), before)
        compare(calls(), [])
    }

    // ---------------------------------------------------------- the cells

    function createCell(properties) {
        compare(cellComponent.status, Component.Ready, cellComponent.errorString())
        return createRendered(cellComponent, properties)
    }

    // The looks each flag gives, in both styles and after a switch of style;
    // the frames draw nothing once styled.
    function test_cellColours_data() {
        var rows = []
        ;[false, true].forEach(function(dark) {
            ;[false, true].forEach(function(switched) {
                var style = (dark ? "dark" : "light") + (switched ? " after a switch" : "")
                var text = dark ? "white" : "black"
                var row = function(tag, enabled, selected, background, colour) {
                    rows.push({ tag: tag + ", " + style, dark: dark, switched: switched, enabled: enabled,
                                selected: selected, background: background, text: colour })
                }
                row("day", true, false, "#50b5b5b5", text)
                row("selected day", true, true, "#0068d9", "white")
                row("blank", false, false, "transparent", text)
                row("selected blank", false, true, "#717171", "white")
                rows.push({ tag: "label, " + style, dark: dark, switched: switched, label: true, enabled: false,
                            selected: true, background: "transparent", text: text })
            })
        })
        return rows
    }

    function test_cellColours(data) {
        var cell = createCell({ width: 30, height: 20, filterBarDarkUIStyle: data.switched ? !data.dark : data.dark,
                                buttonMode: !data.label, enabled: data.enabled, framed: true })
        cell.selected = data.selected
        if (data.switched)
            cell.filterBarDarkUIStyle = data.dark
        compareColor(part(cell, "shade").color, data.background)
        compareColor(cell.textColor, data.text)
        compare(part(cell, "todayMarker").visible, !data.label)
        compareColor(part(cell, "todayMarker").color, data.dark ? "white" : "black")
        compare([part(cell, "outerFrame").border.width, part(cell, "innerFrame").border.width], [0, 0])
        compareColor(part(cell, "innerFrame").border.color, KDTheme.uiLightTableBackgroundColor())
        compare(cell.font.pixelSize, 14)
    }

    // The text's size from the cell's smaller side, and the image tag.
    function test_cellSizes_data() {
        return [
            { tag: "wide", width: 40, height: 30, autoscale: true, scale: 1, size: 18, hidpi: "" },
            { tag: "high", width: 30, height: 40, autoscale: true, scale: 1, size: 18, hidpi: "" },
            { tag: "square at 1.1", width: 20, height: 20, autoscale: true, scale: 1.1, size: 12, hidpi: "@2x" },
            { tag: "fixed at 2", width: 40, height: 30, autoscale: false, scale: 2, size: 28, hidpi: "@2x" }
        ]
    }

    function test_cellSizes(data) {
        var cell = createCell({ width: data.width, height: data.height, autoscaleFontSize: data.autoscale,
                                pixelScaleFactor: data.scale })
        cell.selected = true
        compare([cell.font.pixelSize, cell.hidpi], [data.size, data.hidpi])
        var marker = part(cell, "todayMarker")
        cell.framed = true
        compare([marker.x, marker.width, marker.height, cell.height - marker.y - marker.height],
                [3 * data.scale, data.width - 6 * data.scale, data.scale, 3 * data.scale])
    }

    // Held down, a day cell dims its ground; a blank cell and a label do not.
    function test_pressedDimsOnlyDays_data() {
        return [
            { tag: "day", cell: "day", opacity: 0.4 },
            { tag: "blank", cell: "blank", opacity: 1 },
            { tag: "label", cell: "label", opacity: 1 }
        ]
    }

    function test_pressedDimsOnlyDays(data) {
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0000")
        var cell = { day: dayCell(calendar, 10), blank: dayCell(calendar, 1), label: labelCell(calendar, 2) }[data.cell]
        mousePress(cell)
        compare(part(cell, "shade").opacity, data.opacity)
        mouseRelease(cell)
        compare(part(cell, "shade").opacity, 1)
    }

    function test_aCellWithoutItsOperationStillTurnsSelected() {
        var calendar = createCalendar()
        calendar.preselectDTS("2024-03-15 09:00:00 +0000")
        var cell = dayCell(calendar, 10)
        cell.runOp = false
        var clicks = 0
        cell.clicked.connect(function() { clicks += 1 })
        mouseClick(cell)
        compare([cell.selected, clicks], [true, 1])
        compareColor(part(cell, "shade").color, "#0068d9")
        compare([calls(), calendar.theDay], [[], 15])
    }
}
