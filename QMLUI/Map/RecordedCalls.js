.pragma library

// The calls a picker that is not built yet records for its tests. The
// program calls some of them on every close of the pickers, so only the
// latest are kept.
var kept = 16

function appended(calls, call) {
    return calls.slice(1 - kept).concat([call])
}
