.pragma library
.import com.kandrovell.DropFormats 1.0 as Drop

// The tasks of a dragged selection: the drop names their number under
// "kd-uidcount" and carries each uid under "kd-uid-" and its index.

// The uids of the indexes below the count, in index order. They are read
// from the formats the drop carries rather than counted up to a number
// another program chose, so a huge count costs no more than a small one;
// a count that is no number gives the empty list.
function selectionUIDs(drop) {
    var count = parseInt(drop.getDataAsString("kd-uidcount"), 10)
    // Indexes without leading zeros, grouped by their number of digits:
    // within a group the engine's own text sort is the order of numbers.
    var byLength = []
    Drop.DropFormats.formats(drop).forEach(function(format) {
        var match = /^kd-uid-(0|[1-9][0-9]*)$/.exec(format)
        if (!match || !(Number(match[1]) < count))
            return
        var digits = match[1]
        if (!byLength[digits.length])
            byLength[digits.length] = []
        byLength[digits.length].push(digits)
    })
    var uids = []
    byLength.forEach(function(group) {
        if (group) {
            group.sort().forEach(function(digits) {
                uids.push(drop.getDataAsString("kd-uid-" + digits))
            })
        }
    })
    return uids
}
