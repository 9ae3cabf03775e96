.pragma library

// The month and weekday names, the date arithmetic and the filling of the
// month and clock cells the month calendars share: the filter bar's, the
// review-date picker's and the stand-alone calendar's scripts import it,
// each keeping its own cells and state. No state of its own.

function monthNames() {
    return [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"), qsTr("June"),
            qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
            qsTr("December")]
}

// Sunday first.
function weekdayLabels() {
    return [qsTr("Su"), qsTr("Mo"), qsTr("Tu"), qsTr("We"), qsTr("Th"), qsTr("Fr"), qsTr("Sa")]
}

function zeroPad(num, count) {
    var text = "" + num
    while (text.length < count)
        text = "0" + text
    return text
}

function daysInMonth(m, y) {
    if (m === 2)
        return (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0 ? 29 : 28
    return [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][m - 1]
}

// Local midnight of that day; setFullYear keeps years below 100 as they are.
function localDay(y, m, d) {
    var date = new Date(2000, 0, 1)
    date.setFullYear(y, m - 1, d)
    return date
}

// The zone's distance from UTC at the local moment given, " +hhmm" east of
// UTC and " -hhmm" otherwise, so UTC itself reads " -0000".
function offsetSuffix(date) {
    var o = date.getTimezoneOffset()
    if (o < 0)
        return " +" + zeroPad(Math.floor(o / -60), 2) + zeroPad((-o) % 60, 2)
    return " -" + zeroPad(Math.floor(o / 60), 2) + zeroPad(o % 60, 2)
}

// The local time of day of date, "HH:mm:ss".
function clockTimeOf(date) {
    return [date.getHours(), date.getMinutes(), date.getSeconds()].map(function(n) { return zeroPad(n, 2) }).join(":")
}

function clockTime() {
    return clockTimeOf(new Date())
}

// Today as the month's translated name, the day and the full year: "March 5, 2025".
function calendarDate() {
    var now = new Date()
    return monthNames()[now.getMonth()] + " " + now.getDate() + ", " + now.getFullYear()
}

// The time of day a switch of the time selection gives: the hour now with
// the minutes of time rounded down to five, or midnight.
function switchedTime(time, enabled, now) {
    if (enabled !== true)
        return "00:00:00"
    var switched = clockTimeOf(now || new Date()).substr(0, 2) + ":"
        + zeroPad(Math.floor(parseInt(time.substr(3, 2), 10) / 5) * 5, 2) + ":00"
    // Midnight is stored as "no time": switched on just after it, the time
    // takes the clock's next step so that it stays on.
    return switched === "00:00:00" ? "00:05:00" : switched
}

// The chosen day at the time given ("HH:mm..."), as stored text with the
// offset in force then: a summer date picked in winter keeps its summer
// offset.
function storedText(y, m, d, time) {
    var hours = parseInt(time.substr(0, 2), 10)
    var minutes = parseInt(time.substr(3, 2), 10)
    var local = localDay(y, m, d)
    local.setHours(hours, minutes, 0, 0)
    return zeroPad(y, 4) + "-" + zeroPad(m, 2) + "-" + zeroPad(d, 2) + " " + zeroPad(hours, 2) + ":"
            + zeroPad(minutes, 2) + ":00" + offsetSuffix(local)
}

// A stored text names a moment by its offset ("+0000" from the container,
// "+0530" from a picker): read it as that moment in local time. A text
// without an offset is local time already.
function dateOfStoredText(text) {
    var match = /^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?\s*([+-])(\d{2}):?(\d{2})$/.exec(text)
    if (match) {
        var utc = Date.UTC(+match[1], +match[2] - 1, +match[3], +match[4], +match[5], +(match[6] || 0))
        var offset = (+match[8] * 60 + +match[9]) * (match[7] === "-" ? -1 : 1)
        return new Date(utc - offset * 60000)
    }
    var date = new Date()
    date.setFullYear(parseInt(text.substr(0, 4), 10), parseInt(text.substr(5, 2), 10) - 1,
                     parseInt(text.substr(8, 2), 10))
    date.setHours(parseInt(text.substr(11, 2), 10))
    date.setMinutes(parseInt(text.substr(14, 2), 10))
    date.setSeconds(parseInt(text.substr(17, 2), 10))
    return date
}

// The weekday headings and the 42 day cells (row by row, Sunday first) of
// month m of year y, today framed and the picker's chosen day marked; the
// picker's title names the month.
function fillMonth(picker, labelCells, dayCells, m, y) {
    var first = localDay(y, m, 1).getDay()
    var days = daysInMonth(m, y)
    var now = new Date()
    var today = now.getFullYear() === y && now.getMonth() + 1 === m ? now.getDate() : 0
    var chosen = 0
    if (picker.enabled) {
        var selected = localDay(picker.theYear, picker.theMonth, picker.theDay)
        if (selected.getFullYear() === y && selected.getMonth() + 1 === m)
            chosen = selected.getDate()
    }
    picker.currentMonth = monthNames()[m - 1]
    picker.currentYear = "" + y
    var labels = weekdayLabels()
    labelCells.forEach(function(cell, i) { cell.operation = labels[i] })
    dayCells.forEach(function(cell, i) {
        var k = i - first
        if (k >= 0 && k < days) {
            cell.operation = k + 1
            cell.opcode = "d"
            cell.enabled = true
            cell.framed = today !== 0 && today === k + 1
            cell.selected = chosen !== 0 && chosen === k + 1
        } else {
            cell.operation = ""
            cell.opcode = ""
            cell.enabled = false
            cell.selected = false
            cell.framed = false
        }
    })
}

// The 24 hour cells (two rows before noon, two from noon) and the twelve
// five-minute cells, the time marked when shown.
function fillClock(hourCells, minuteCells, time, shown) {
    var h = -1
    var s = -1
    if (shown && time !== "") {
        h = parseInt(time.substr(0, 2), 10)
        s = Math.floor(parseInt(time.substr(3, 2), 10) / 5)
    }
    hourCells.forEach(function(cell, i) {
        var v = i >= 12 ? i - 12 : i
        cell.operation = v === 0 ? 12 : v
        cell.opcode = i >= 12 ? "p" : "a"
        cell.enabled = true
        cell.framed = false
        cell.selected = i === h
    })
    minuteCells.forEach(function(cell, j) {
        cell.operation = j * 5
        cell.opcode = "m"
        cell.enabled = true
        cell.framed = false
        cell.selected = j === s
    })
}

function isClockOp(opcode) {
    return opcode === "h" || opcode === "a" || opcode === "p" || opcode === "m"
}

// The time of day a clock cell's press gives: an hour of the day ("h"),
// before noon ("a") or after ("p"), or the minutes ("m").
function timeAfterClockOp(time, opcode, value) {
    if (opcode === "m")
        return time.substr(0, 2) + ":" + zeroPad(value, 2) + ":00"
    var hour = opcode === "a" ? (value === 12 ? 0 : value) : opcode === "p" ? (value === 12 ? 12 : value + 12) : value
    return zeroPad(hour, 2) + ":" + time.substr(3, 2) + ":00"
}
