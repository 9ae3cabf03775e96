.pragma library

// The tasks of a dragged selection: the drop names their number under
// "kd-uidcount" and carries each uid under "kd-uid-" and its index.

// The uids of the indexes below the count, in index order. They are read
// from the formats the drop carries rather than counted up to a number
// another program chose, so a huge count costs no more than a small one;
// a count that is no number gives the empty list.
function selectionUIDs(drop) {
    var count = parseInt(drop.getDataAsString("kd-uidcount"), 10)
    var indexes = []
    drop.formats.forEach(function(format) {
        var match = /^kd-uid-(0|[1-9][0-9]*)$/.exec(format)
        if (match && Number(match[1]) < count)
            indexes.push(Number(match[1]))
    })
    indexes.sort(function(a, b) { return a - b })
    return indexes.map(function(i) {
        return drop.getDataAsString("kd-uid-" + i)
    })
}
