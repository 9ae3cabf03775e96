.pragma library

// The month and weekday names and the date arithmetic both month calendars share: the filter bar's and the
// review-date picker's scripts import it, each keeping its own cells and
// state. No state of its own.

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
function switchedTime(time, enabled) {
    if (enabled !== true)
        return "00:00:00"
    return clockTime().substr(0, 2) + ":" + zeroPad(Math.floor(parseInt(time.substr(3, 2), 10) / 5) * 5, 2) + ":00"
}
