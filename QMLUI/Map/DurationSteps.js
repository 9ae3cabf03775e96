.pragma library

// A duration as the duration pickers show it: whole days, hours and
// 5-minute steps.

function split(minutes) {
    return { days: Math.floor(minutes / 1440), hours: Math.floor(minutes % 1440 / 60),
             steps: Math.floor(minutes % 60 / 5) }
}

function minutes(days, hours, steps) {
    return days * 1440 + hours * 60 + steps * 5
}
