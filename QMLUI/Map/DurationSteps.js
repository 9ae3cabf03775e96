.pragma library

// A duration as the duration pickers show it: whole days, hours and
// 5-minute steps.

// The rows of the duration wheels' day column: 0 to 89 days.
var wheelDayRows = 90

// What a picker opens on: the task's whole minutes, or zero for a task
// without a duration or with one no picker can show (not a number, below
// zero), which the wheels would otherwise turn to a row counted back from
// their end.
function loadable(minutes) {
    var value = Number(minutes)
    return minutes === null || minutes === "" || !isFinite(value) || value < 0 ? 0 : Math.floor(value)
}

function split(minutes) {
    return { days: Math.floor(minutes / 1440), hours: Math.floor(minutes % 1440 / 60),
             steps: Math.floor(minutes % 60 / 5) }
}

// As split, with the days held to the wheels' last day row.
function splitForWheels(minutes) {
    var parts = split(minutes)
    parts.days = Math.min(parts.days, wheelDayRows - 1)
    return parts
}

function minutes(days, hours, steps) {
    return days * 1440 + hours * 60 + steps * 5
}

// What Set writes. The split drops a remainder below five minutes and days
// past the wheels' end, so a picker left as it was loaded writes the loaded
// minutes back unchanged; once changed, the shown parts joined.
function toWrite(loaded, changed, days, hours, steps) {
    return changed ? minutes(days, hours, steps) : loaded
}
