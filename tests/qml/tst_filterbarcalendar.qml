import QtQuick 2.10
import QtTest 1.2

// The filter bar's month calendar with its date script and cells: the grid
// of a month, navigation, today's underline and the chosen day, the date
// text a click on a day reports in fixed zones, the cells' colours, and the
// clicks on labels and blank cells, which report nothing.
DocumentTestCase {
    id: testCase
    name: "FilterBarCalendar"
    width: 400
    height: 400

    property var calendarComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtBarCalendarPicker.qml")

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
            { tag: "February 2024", year: 2024, month: 2, name: "February", first: 5, days: 29 }
        ]
    }

    function test_monthGrid(data) {
        var calendar = createCalendar()
        calendar.preselectDTS(data.year + "-" + pad(data.month) + "-10 09:00:00 +0000")
        compare([calendar.currentMonth, calendar.currentYear], [data.name, "" + data.year])
        compare([calendar.displayMonth, calendar.displayYear], [data.month, data.year])
        for (var p = 1; p <= 42; ++p) {
            var d = p - data.first + 1
            var inMonth = d >= 1 && d <= data.days
            compare(cellState(dayCell(calendar, p)),
                    [inMonth ? "" + d : "", inMonth, inMonth ? "d" : "", inMonth && d === 10, false].join("|"),
                    "position " + p)
        }
        compare(["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"].map(function(label, i) {
            return labelCell(calendar, i + 1).operation
        }), ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"])
        compare(dayCell(calendar, 1).width, (300 - 6) / 7)
        compare(labelCell(calendar, 1).height, dayCell(calendar, 1).height / 2)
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

    // A load sets the clock time; the text of a clicked day keeps the
    // hour and minute of that load, seconds "00", and the zone's offset.
    function test_clickedDayReportsItsText_data() {
        return [
            { tag: "UTC", zone: "UTC", offset: " -0000" },
            { tag: "Asia/Kolkata", zone: "Asia/Kolkata", offset: " +0530" },
            { tag: "America/Regina", zone: "America/Regina", offset: " -0600" }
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
        var text = "2024-03-20 " + loadTime.substr(0, 5) + ":00" + data.offset
        compare(text.length, 25)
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
}
