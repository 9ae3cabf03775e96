.import "CalendarCommonJS.js" as KDCalCommon

// The month grid of the filter bar's calendar and the date text of its
// chosen day. Imported without ".pragma library": it runs in the scope of
// the calendar document and keeps everything in the calendar's root
// properties (barCalendarPicker) and cells (xlwd1 ... xlwd7, xld01 ... xld57).
// Dates are local, through the script engine's Date.

function labelCells() {
    return [xlwd1, xlwd2, xlwd3, xlwd4, xlwd5, xlwd6, xlwd7]
}

// Row-major, Sunday first: position i (1 to 42) is cell i - 1.
function dayCells() {
    return [xld01, xld02, xld03, xld04, xld05, xld06, xld07,
            xld11, xld12, xld13, xld14, xld15, xld16, xld17,
            xld21, xld22, xld23, xld24, xld25, xld26, xld27,
            xld31, xld32, xld33, xld34, xld35, xld36, xld37,
            xld41, xld42, xld43, xld44, xld45, xld46, xld47,
            xld51, xld52, xld53, xld54, xld55, xld56, xld57]
}

function loadMonth(m, y) {
    buildCal(m, y)
}

function buildCal(m, y) {
    var w = KDCalCommon.localDay(y, m, 1).getDay()
    var days = KDCalCommon.daysInMonth(m, y)
    var now = new Date()
    var today = now.getFullYear() === y && now.getMonth() + 1 === m ? now.getDate() : 0
    // A chosen day past its month's end is the day it rolls over to.
    var chosen = 0
    if (barCalendarPicker.enabled) {
        var selected = KDCalCommon.localDay(barCalendarPicker.theYear, barCalendarPicker.theMonth,
                                            barCalendarPicker.theDay)
        if (selected.getFullYear() === y && selected.getMonth() + 1 === m)
            chosen = selected.getDate()
    }
    barCalendarPicker.currentMonth = KDCalCommon.monthNames()[m - 1]
    barCalendarPicker.currentYear = "" + y
    var labels = KDCalCommon.weekdayLabels()
    labelCells().forEach(function(cell, i) { cell.operation = labels[i] })
    dayCells().forEach(function(cell, i) {
        var d = i + 1 - w
        var inMonth = d >= 1 && d <= days
        cell.operation = inMonth ? "" + d : ""
        cell.enabled = inMonth
        cell.opcode = inMonth ? "d" : ""
        cell.framed = inMonth && d === today
        cell.selected = inMonth && d === chosen
    })
}

function loadNow() {
    var now = new Date()
    barCalendarPicker.displayMonth = now.getMonth() + 1
    barCalendarPicker.displayYear = now.getFullYear()
    loadMonth(barCalendarPicker.displayMonth, barCalendarPicker.displayYear)
}

function setDatePicker(d) {
    barCalendarPicker.theYear = d.getFullYear()
    barCalendarPicker.theMonth = d.getMonth() + 1
    barCalendarPicker.theDay = d.getDate()
    loadSelectedMonth()
    barCalendarPicker.theTime = KDCalCommon.clockTimeOf(d)
}

function loadSelectedMonth() {
    if (barCalendarPicker.theMonth > 12) {
        barCalendarPicker.enabled = false
        return
    }
    buildCal(barCalendarPicker.theMonth, barCalendarPicker.theYear)
    barCalendarPicker.displayMonth = barCalendarPicker.theMonth
    barCalendarPicker.displayYear = barCalendarPicker.theYear
}

// The day at the fixed positions of the text, at the clock time of now;
// an invalid date where the text names none.
function dateOfText(text) {
    var now = new Date()
    var date = new Date(now.getTime())
    date.setFullYear(parseInt(text.substr(0, 4), 10), parseInt(text.substr(5, 2), 10) - 1,
                     parseInt(text.substr(8, 2), 10))
    return date
}

// A text that names no date loads as the empty one does.
function setDatePickerFromString(text) {
    var date = text ? dateOfText("" + text) : null
    if (!date || isNaN(date.getTime())) {
        barCalendarPicker.enabled = false
        loadNow()
        setDatePicker(new Date())
        return
    }
    barCalendarPicker.enabled = true
    setDatePicker(date)
}

function withHour(hour) {
    return KDCalCommon.zeroPad(hour, 2) + ":" + barCalendarPicker.theTime.substr(3, 2) + ":00"
}

function doOp(opcode, operation) {
    var value = parseInt(operation, 10)
    if (opcode === "d") {
        barCalendarPicker.theDay = value
    } else if (opcode === "h") {
        barCalendarPicker.theTime = withHour(value)
    } else if (opcode === "a") {
        barCalendarPicker.theTime = withHour(value === 12 ? 0 : value)
    } else if (opcode === "p") {
        barCalendarPicker.theTime = withHour(value === 12 ? value : value + 12)
    } else if (opcode === "m") {
        barCalendarPicker.theTime = barCalendarPicker.theTime.substr(0, 2) + ":" + KDCalCommon.zeroPad(value, 2)
                + ":00"
    }
    if (["d", "h", "a", "p", "m"].indexOf(opcode) >= 0)
        barCalendarPicker.enabled = true
    dateSelected()
}

function dateSelected() {
    var text = composeDTSFromSelection()
    barCalendarPicker.sqlDTS = text
    if (QtHandler)
        QtHandler.pickerbarCalendarSelectionChanged(text)
    updatePickerByIndexSelected()
}

// Local wall-clock time of the chosen day with the zone's offset now;
// UTC itself reads " -0000".
function composeDTSFromSelection() {
    if (!barCalendarPicker.enabled)
        return ""
    return KDCalCommon.zeroPad(barCalendarPicker.displayYear, 4) + "-"
            + KDCalCommon.zeroPad(barCalendarPicker.displayMonth, 2) + "-"
            + KDCalCommon.zeroPad(barCalendarPicker.theDay, 2) + " " + barCalendarPicker.theTime.substr(0, 2) + ":"
            + barCalendarPicker.theTime.substr(3, 2) + ":00" + KDCalCommon.offsetSuffix(new Date())
}

function updatePickerByIndexSelected() {
    setDatePickerFromString(barCalendarPicker.sqlDTS)
    updateFooter()
}

function updateFooter() {
}

function zeroPad(num, count) {
    return KDCalCommon.zeroPad(num, count)
}

// The hour now with the chosen minutes rounded down to five (or midnight),
// reported at once.
function switchTimeSelection(enabled) {
    barCalendarPicker.theTime = KDCalCommon.switchedTime(barCalendarPicker.theTime, enabled)
    dateSelected()
}

function getClockTime() {
    return KDCalCommon.clockTime()
}

function getCalendarDate() {
    return KDCalCommon.calendarDate()
}
