.pragma library

// The fitting of a ribbon panel row to its width. A row too narrow for its
// children at full width turns them to icon-only one at a time from the
// right end, measuring again after each step, until it fits or every child
// is flagged; nothing is hidden and nothing is clipped, so a row too narrow
// even for its icons runs on past its right edge. Every child counts in the
// sums, shown or not. A child offers width, fullWidth and showIconOnly.

function barWidth(row) {
    var sum = 0
    for (var i = 0; i < row.children.length; ++i)
        sum += row.children[i].width
    return sum
}

function fullbarWidth(row) {
    var sum = 0
    for (var i = 0; i < row.children.length; ++i)
        sum += row.children[i].fullWidth
    return sum
}

function resetAdjustedRibbon(row) {
    for (var i = 0; i < row.children.length; ++i)
        row.children[i].showIconOnly = false
}

function adjustRibbonSize(row) {
    var available = row.width
    // Taken before the reset, as the row stands.
    var full = fullbarWidth(row)
    resetAdjustedRibbon(row)
    if (available === 0 || full < available)
        return
    for (var i = row.children.length - 1; i >= 0 && barWidth(row) > available; --i)
        row.children[i].showIconOnly = true
}
