.pragma library

// The fitting of a ribbon panel row to its width. A row too narrow for its
// children at full width turns them to icon-only one at a time from the
// right end, measuring again after each step, until it fits or every child
// is flagged; nothing is hidden and nothing is clipped, so a row too narrow
// even for its icons runs on past its right edge. Every child counts in the
// sums, shown or not. A child offers width, fullWidth and showIconOnly.
// The row's child list is read once a call: each read makes a new list
// object, and the container's engine is large to collect.

function widthOf(children) {
    var sum = 0
    for (var i = 0; i < children.length; ++i)
        sum += children[i].width
    return sum
}

function fullWidthOf(children) {
    var sum = 0
    for (var i = 0; i < children.length; ++i)
        sum += children[i].fullWidth
    return sum
}

function resetChildren(children) {
    for (var i = 0; i < children.length; ++i) {
        if (children[i].showIconOnly)
            children[i].showIconOnly = false
    }
}

function barWidth(row) {
    return widthOf(row.children)
}

function fullbarWidth(row) {
    return fullWidthOf(row.children)
}

function resetAdjustedRibbon(row) {
    resetChildren(row.children)
}

function adjustRibbonSize(row) {
    var children = row.children
    var available = row.width
    // Taken before the reset, as the row stands.
    var full = fullWidthOf(children)
    resetChildren(children)
    if (available === 0 || full < available)
        return
    for (var i = children.length - 1; i >= 0 && widthOf(children) > available; --i)
        children[i].showIconOnly = true
}
